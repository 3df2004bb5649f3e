/*
 * Lets the viewer pick a country and type a postal code, and keeps both in the shared settings.
 * Initialize fills the controls from the settings and registers for messages; Close ends that
 * registration. OK on the code button opens the key pad, whose text arrives later in
 * HandleMessage. Activating a box writes the country at once, without waiting for Next.
 */
#include "channels/guide/EPGCountrySelectDialog.h"

#include "channels/guide/EPGLoginAccountDialog.h"
#include "channels/guide/EPGSetupResultDialog.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

constexpr int32_t WarningRoom = 240;
// These numbers are written to the settings and compared on reading, so changing one would change
// the meaning of a stored country.
constexpr int32_t Usa = 0;
constexpr int32_t Canada = 1;

}  // namespace

EPGCountrySelectDialog::EPGCountrySelectDialog()
{
    OnSetBounds({0, 0, 540, 290});
    OnSetFrameWidth(0);
    OnSetPrevState(&EPGLoginAccountDialog::ClassOf());
    OnSetNextState(&EPGSetupResultDialog::ClassOf());
    OnSetCaption(Kit::String(Strings::EPGLineupCaption.Get(Kit::GetLanguage())));
    // A virtual call in a constructor stops at this class, and the qualified name makes that
    // plain: a derived class's override does not run here.
    EPGCountrySelectDialog::OnSetWarningInfo(Kit::String(Strings::EPGCountryPrompt.Get(Kit::GetLanguage())));
    InfoText->OnSetString(Kit::String(Strings::EPGLineupInfo.Get(Kit::GetLanguage())));
    UsaBox->OnSetBounds({70, 80, 200, 107});
    UsaBox->OnSetText(Kit::String(Strings::EPGCountryUsa.Get(Kit::GetLanguage())));
    // Only a start state: Initialize sets both boxes from the settings.
    UsaBox->OnSetIsChecked(true);
    UsaBox->OnActivate = Kit::SlotOf(this, &EPGCountrySelectDialog::UpdateCountry);
    CanadaBox->OnSetBounds({270, 80, 400, 107});
    CanadaBox->OnSetText(Kit::String(Strings::EPGCountryCanada.Get(Kit::GetLanguage())));
    CanadaBox->OnActivate = Kit::SlotOf(this, &EPGCountrySelectDialog::UpdateCountry);
    // The prompt and the label take one line each, across the page.
    CodePrompt->OnSetBounds({20, 118, 452, 144});
    CodePrompt->OnSetString(Kit::String(Strings::EPGCodePrompt.Get(Kit::GetLanguage())));
    CodePrompt->OnSetFont(Fonts::MediumFont);
    CodePrompt->OnSetColor(Colors::StandardTextColor);
    CodeLabel->OnSetBounds({40, 161, 240, 187});
    CodeLabel->OnSetString(Kit::String(Strings::EPGCodeLabel.Get(Kit::GetLanguage())));
    CodeLabel->OnSetFont(Fonts::MediumFont);
    CodeLabel->OnSetColor(Colors::StandardTextColor);
    CodeLabel->OnSetAlignH(Views::AlignLeft);
    CodeLabel->OnSetAlignV(Views::AlignMiddle);
    CodeButton->OnSetBounds({250, 160, 400, 187});
    CodeButton->OnActivate = Kit::SlotOf(this, &EPGCountrySelectDialog::DoActivate);
    Add(UsaBox);
    Add(CanadaBox);
    Add(CodePrompt);
    Add(CodeLabel);
    Add(CodeButton);
    OnSetFocus(CodeButton);
}

void EPGCountrySelectDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    EPGSetupDialogClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Any stored value other than 0, not just 1, checks Canada.
    const bool usa = settings.OnGetEPGCountry() == Usa;
    UsaBox->OnSetIsChecked(usa);
    CanadaBox->OnSetIsChecked(!usa);
    CodeButton->OnSetText(settings.OnGetIsEPGZIPCodeSetup() == 1 ? settings.GetCountryLineup() : Kit::String());
    // The working code starts equal to the button's text, so a code typed earlier but not set up
    // is replaced by an empty one.
    settings.EPGLineupCode = CodeButton->OnGetText();
}

Kit::XObject* EPGCountrySelectDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    const bool onBox = focused == UsaBox.Get() || focused == CanadaBox.Get();
    switch (key.Code) {
    case Core::KEY_DOWN:
        // USA spans x 70 to 200 and the code button 250 to 400, so the button is not straight
        // below it and is named as the target. Canada, at 270 to 400, stands above the button and
        // uses the normal search.
        if (focused == UsaBox.Get())
            OnSetFocus(CodeButton);
        else
            SelectLower();
        break;
    case Core::KEY_UP:
        if (focused == NextButton.Get())
            OnSetFocus(CodeButton);
        else
            SelectUpper();
        break;
    case Core::KEY_LEFT:
        // Off the boxes the key moves nothing, but it is still handled and restarts the time-out.
        if (onBox)
            SelectLeft();
        break;
    case Core::KEY_RIGHT:
        if (onBox)
            SelectRight();
        break;
    default:
        // Returns at once, so the ResetTimeout below is not reached for these keys.
        return EPGSetupDialogClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void EPGCountrySelectDialog::HandleMessage(Structures::Message* message)
{
    Structures::RefString* label = TakeLabel(message);
    // A text that arrives while another control has the focus changes neither the button nor the
    // setting.
    if (!label || GetFocusedCtrl() != CodeButton.Get())
        return;
    CodeButton->OnSetText(label->Value);
    MainApp::Settings().EPGLineupCode = label->Value;
}

void EPGCountrySelectDialog::Close()
{
    EPGSetupDialogClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void EPGCountrySelectDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, WarningRoom);
}

void EPGCountrySelectDialog::DoActivate(Kit::XObject* sender)
{
    if (sender == CodeButton.Get())
        OpenKeyPad(CodeKeyPadLength, CodeButton->OnGetText());
}

void EPGCountrySelectDialog::UpdateCountry(Kit::XObject* sender)
{
    // Any sender but the USA box counts as Canada. Both boxes are set outright, not toggled, so OK
    // on a checked box leaves it checked.
    const bool usa = sender == UsaBox.Get();
    UsaBox->OnSetIsChecked(usa);
    CanadaBox->OnSetIsChecked(!usa);
    MainApp::Settings().OnSetEPGCountry(usa ? Usa : Canada);
}

}  // namespace Channels
