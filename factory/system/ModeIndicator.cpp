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
    // It only shows the mode: never the focus of the factory's group, so
    // that when a notice or a test's result over it closes, the keys go back
    // to the screen under it rather than stay with the letter.
    OnSetEnabled(false);
}

void ModeIndicator::OnSetCaption(const Kit::String& text)
{
    Caption = text;
    CaptionText->OnSetString(text);
}

}  // namespace FactorySystem
