#include "channels/tuning/ScanChoice.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/graphics/Color.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

constexpr Graphics::Color MessageColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);

}  // namespace

ScanKinds ChosenScanKinds()
{
    RuziRiv::Wrapper* settings = MainApp::Wrapper.Get();
    if (settings->GetSourceType(settings->GetCurrentSource(0)) == VELK_SOURCE_TYPE_RF_DIGITAL)
        return {false, true};
    return {settings->OnGetAddAnalog() != 0, settings->OnGetAddDigital() != 0};
}

void SetUpNoSignalPage(Views::MultilineText* message, RuziRiv::Button* ok, RuziRiv::Button* exit)
{
    message->OnSetString(OptionDatabase::TextOf(&Strings::SID_NO_CHANNELS_WARNING));
    message->OnSetFont(Fonts::MediumFont);
    message->OnSetColor(MessageColor);
    message->OnSetAlignH(Views::AlignLeft);
    message->OnSetAlignV(Views::AlignMiddle);
    message->OnSetAutoSize(true);
    ok->OnSetBounds({146, 71, 256, 98});
    ok->OnSetText(OptionDatabase::TextOf(&Strings::SID_OK));
    exit->OnSetBounds({276, 71, 386, 98});
    exit->OnSetText(OptionDatabase::TextOf(&Strings::SID_EXIT));
    for (RuziRiv::Button* button : {ok, exit}) {
        button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    }
}

Kit::String SelectEnterBackLabels()
{
    return RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK);
}

void MoveBetweenButtons(Forms::Form* form, bool right, Forms::Ctrl* left, Forms::Ctrl* rightButton)
{
    Forms::Ctrl* focused = form->GetFocusedCtrl();
    if (right)
        form->OnSetFocus(focused == left ? rightButton : left);
    else
        form->OnSetFocus(focused == rightButton ? left : rightButton);
}

}  // namespace Channels
