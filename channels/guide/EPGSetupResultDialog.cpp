/*
 * Shows the chosen country and code for confirmation, with one button to store them and one to go
 * back. Initialize builds both texts anew from the settings, since the constructor has only their
 * lead words. Refresh lets the base lay the page out and then moves the controls for two buttons
 * and a taller information area. The base's NextSlot reaches this page's EnterNextState, which
 * writes the line-up.
 */
#include "channels/guide/EPGSetupResultDialog.h"

#include "channels/guide/EPGCountrySelectDialog.h"
#include "facade/ruziriv/Settings.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

constexpr int32_t WarningRoom = 190;
constexpr Graphics::Color CodeColor = 0xFFC8C8C8;
// Three lines of the information font under the separator.
constexpr int32_t InfoBand = 78;
// Three lines of 24; with the 5 pixels above them they use 77 of the 78 pixels of InfoBand.
constexpr int32_t InfoHeight = 72;
constexpr int32_t ButtonGap = 60;
Kit::String Text(const Resources::StringConstant& text)
{
    return Kit::String(text.Get(Kit::GetLanguage()));
}

// 0 stands for the first country and every other value for the second. The same text is shown and
// handed to SetCountryLineup, so a change of wording also changes what is passed on.
Kit::String CountryName()
{
    return Text(MainApp::Settings().OnGetEPGCountry() == 0 ? Strings::EPGCountryUsa : Strings::EPGCountryCanada);
}

}  // namespace

EPGSetupResultDialog::EPGSetupResultDialog()
{
    OnSetBounds({0, 0, 580, 290});
    OnSetFrameWidth(0);
    OnSetPrevState(&EPGCountrySelectDialog::ClassOf());
    OnSetCaption(Text(Strings::EPGLineupCaption));
    EPGSetupResultDialog::OnSetWarningInfo(Text(Strings::EPGLocationIs));
    InfoText->OnSetString(Text(Strings::EPGLineupInfo));
    NextButton->OnSetText(Kit::String(Strings::SID_DONE.Get(Kit::GetLanguage())));
    NextButton->OnFocus = Kit::SlotOf(this, &EPGSetupResultDialog::DoFocus);
    NextButton->HelpString = Text(Strings::EPGLineupDoneHelp);
    CodeText->OnSetBounds({20, 90, 490, 116});
    CodeText->OnSetString(Text(Strings::EPGCodeIs));
    CodeText->OnSetFont(Fonts::MediumFont);
    CodeText->OnSetColor(CodeColor);
    BackButton->OnSetBounds({300, 210, 410, 237});
    BackButton->OnSetText(Kit::String(Strings::SID_BACK.Get(Kit::GetLanguage())));
    BackButton->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    BackButton->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    BackButton->OnActivate = Kit::SlotOf(this, &EPGSetupResultDialog::BackSlot);
    BackButton->OnFocus = Kit::SlotOf(this, &EPGSetupResultDialog::DoFocus);
    BackButton->HelpString = Text(Strings::EPGLineupBackHelp);
    Add(CodeText);
    Add(BackButton);
}

void EPGSetupResultDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    EPGSetupDialogClass::Initialize(parameter);
    OnSetWarningInfo(Text(Strings::EPGLocationIs) + CountryName());
    CodeText->OnSetString(Text(Strings::EPGCodeIs) + MainApp::Settings().EPGLineupCode);
    // Called by hand so that the information line fits the focused button before the focus first
    // moves.
    DoFocus(GetFocusedCtrl());
}

void EPGSetupResultDialog::Refresh()
{
    // The base goes first: it places the controls for one button and a 54-pixel band, and would
    // undo the positions below if it ran later.
    EPGSetupDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    const int32_t lineY = size.Y - frame - InfoBand;
    Separator->OnSetPoint1({2, lineY});
    Separator->OnSetPoint2({size.X - frame - 2, lineY});
    const Kit::Rect icon = InfoIcon->OnGetBounds();
    InfoIcon->OnSetOrigin({icon.Left, lineY + 15});
    const Kit::Rect info = InfoText->OnGetBounds();
    InfoText->OnSetBounds({info.Left, lineY + 5, info.Right, lineY + 5 + InfoHeight});
    // With buttons 110 wide the pair takes 2 * 110 + 60 = 280; on a page 580 wide Done starts at
    // 150 and Back at 320.
    const int32_t pair = 2 * ItemWidth + ButtonGap;
    const int32_t left = (size.X - pair) / 2;
    const int32_t top = lineY - 48;
    NextButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
    const int32_t backLeft = left + ItemWidth + ButtonGap;
    BackButton->OnSetBounds({backLeft, top, backLeft + ItemWidth, top + ItemHeight});
    const Kit::Rect warning = Warning->OnGetBounds();
    const int32_t warningTop = Divider->OnGetBounds().Bottom + 15;
    Warning->OnSetBounds({warning.Left, warningTop, warning.Right, warningTop + warning.Height()});
}

void EPGSetupResultDialog::EnterNextState()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The base's EnterNextState is not called: this is the last page, so storing is followed by
    // closing and not by another state.
    settings.SetCountryLineup(CountryName(), settings.EPGLineupCode);
    if (settings.OnGetIsEPGZIPCodeSetup() != 1)
        settings.OnSetIsEPGZIPCodeSetup(1);
    ClearAll();
}

void EPGSetupResultDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, WarningRoom);
}

void EPGSetupResultDialog::DoFocus(Kit::XObject* sender)
{
    // A sender that is not a button leaves the line as it is.
    if (auto* button = Kit::Cast<RuziRiv::Button>(sender))
        InfoText->OnSetString(button->HelpString);
}

void EPGSetupResultDialog::BackSlot(Kit::XObject*)
{
    EnterPrevState();
}

}  // namespace Channels
