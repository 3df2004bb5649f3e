#include "factory/system/ModeIndicator.h"

#include "factory/system/FactoryWindows.h"
#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/winids/WinIDs.h"

namespace FactorySystem {

ModeIndicator::ModeIndicator()
{
    OnSetBounds({0, 0, 32, 32});
    WidgetOrigin = {870, 32};
    OnSetWinID(WinIDs::WIN_ID_ModeIndicator);
    OnSetLayer(FactoryTopLayer);
    CaptionText = AddText({0, 0, 32, 32}, "M", Colors::StandardTextColor, Views::AlignCenter, Views::AlignMiddle);
    Caption = Kit::String("M");
}

void ModeIndicator::OnSetCaption(const Kit::String& text)
{
    Caption = text;
    CaptionText->OnSetString(text);
}

}  // namespace FactorySystem
