/*
 * Holds the looks of the wizard's pages as constant tables, which a page's constructor hands to
 * Build, as TunerSelectDialog does with TunerSelect. A layout only points at its control array
 * through a span, so the arrays are static and live as long as the layouts. The position in an
 * array matters: the header's index enumerators and the layouts' Focus values count along it, and
 * pages compare a sender with ControlAt of such an index. Moving, adding or removing a row means
 * adjusting those numbers too.
 */
#include "channels/initialsetup/SetupPageLayout.h"

#include "kit/runtime/Runtime.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace InitialSetup {

// Looks the translated part up on each call, so a text fetched after a language change comes out
// in the new language. The parts are joined without a space: SID_TUNER and "1" give "Tuner1" where
// the word is "Tuner". Without a translated part only Fixed is left.
Kit::String PageText::Get() const
{
    Kit::String text = Translated ? Kit::String(Translated->Get(Kit::GetLanguage())) : Kit::String();
    return text + Kit::String(Fixed);
}

namespace PageLayouts {

namespace {

using enum PageControlKind;

// The rows run Language1, Language3, Language2, so a row's index is not the number in its string's
// name.
constexpr PageControl LanguageControls[] = {
    {Button, {316, 66, 426, 93}, {&Strings::Language1}},
    {Button, {316, 96, 426, 123}, {&Strings::Language3}},
    {Button, {316, 126, 426, 153}, {&Strings::Language2}},
};

constexpr PageControl DaylightSavingControls[] = {
    {Button, {286, 66, 396, 93}, {&Strings::SID_YES}},
    {Button, {286, 96, 396, 123}, {&Strings::SID_NO}},
};

// Wider than the other pages' buttons: "Sintonizador1" needs the room.
constexpr PageControl TunerSelectControls[] = {
    {Button, {266, 66, 420, 93}, {&Strings::SID_TUNER, "1"}},
    {Button, {266, 96, 420, 123}, {&Strings::SID_TUNER, "2"}},
    {Button, {266, 126, 420, 153}, {nullptr, "Both"}},
};

constexpr PageControl AntennaCableControls[] = {
    {Button, {286, 66, 396, 93}, {&Strings::SID_ANTENNA}},
    {Button, {286, 96, 396, 123}, {&Strings::SID_CABLE}},
};

// The rows lie 8 pixels lower than on the original page, so that the notice
// above them keeps its two lines clear of the check boxes; the labels are 33
// pixels wider (and the page with them), so that "Sintonizador1:" shows
// whole, and "Next" stays centred.
constexpr PageControl BothMediumControls[] = {
    {Label, {23, 98, 133, 125}, {&Strings::SID_TUNER, "1:"}},
    {Label, {23, 138, 133, 165}, {&Strings::SID_TUNER, "2:"}},
    {CheckBox, {133, 98, 263, 125}, {&Strings::SID_ANTENNA}},
    {CheckBox, {263, 98, 393, 125}, {&Strings::SID_CABLE}},
    {CheckBox, {133, 138, 263, 165}, {&Strings::SID_ANTENNA}},
    {CheckBox, {263, 138, 393, 165}, {&Strings::SID_CABLE}},
    {Button, {161, 178, 271, 205}, {&Strings::SID_NEXT}},
};

constexpr PageControl ScanConfirmControls[] = {
    {Button, {140, 130, 300, 157}, {&Strings::SID_START_SCAN}},
};

// The order must match ScanErrorOk (0) and ScanErrorExit (1).
constexpr PageControl ScanErrorControls[] = {
    {Button, {180, 105, 290, 132}, {&Strings::SID_OK}},
    {Button, {310, 105, 420, 132}, {&Strings::SID_EXIT}},
};

// Shared by both medium pages; with no translated part it reads the same in every menu language.
constexpr PageText MediumInfo {nullptr, "Please select medium for your television signal."};

}  // namespace

const PageLayout Language {
    {0, 0, 540, 270}, {&Strings::SID_QUICK_SETUP}, {&Strings::Lang_Instructions}, 290, false, LanguageControls, 0,
    Fonts::SmallFont};
// No controls and no focus here: TimeZoneDialog adds its own list and focuses it. The info ends at
// 210, clear of that list's left edge at 250.
const PageLayout TimeZone {{0, 0, 530, 320}, {&Strings::SID_TIME_ZONE}, {&Strings::TimeZone_Msg}, 210, false, {}, -1};
// Focus 1 starts the page on "No", the second row.
const PageLayout DaylightSaving {{0, 0, 500, 230},
                                 {&Strings::SID_DAYLIGHT_SAVINGS},
                                 {&Strings::DaylightSaving_Msg},
                                 260,
                                 false,
                                 DaylightSavingControls,
                                 1};
const PageLayout TunerSelect {{0, 0, 500, 250},
                              {nullptr, "Tuner Source Select"},
                              {nullptr, "Which tuner(s) do you use to scan channels?"},
                              260,
                              false,
                              TunerSelectControls,
                              0};
const PageLayout AntennaCable {
    {0, 0, 500, 230}, {nullptr, "Tuner Medium Select"}, MediumInfo, 260, false, AntennaCableControls, 0};
// The info runs above the rows instead of beside them, hence InfoRight 0. The focus starts on
// "Next", the seventh control, so BothMediumNext must stay 6 while two labels and four check boxes
// precede it.
const PageLayout BothMedium {
    {0, 0, 500, 290}, {nullptr, "Tuner Medium Select"}, MediumInfo, 0, true, BothMediumControls, BothMediumNext,
    Fonts::SmallFont};

const PageLayout ScanConfirm {
    {0, 0, 450, 180}, {&Strings::SID_AUTO_TUNING}, {&Strings::SID_AUTO_TUNE_WARNING}, 0, true, ScanConfirmControls, 0};
// Only the bounds say anything here: title and info are empty and there are no controls to focus.
const PageLayout Scan {{0, 0, 596, 210}, {nullptr, ""}, {nullptr, ""}, 0, false, {}, -1};
const PageLayout ScanComplete {{0, 0, 428, 350}, {nullptr, ""}, {nullptr, ""}, 0, false, {}, -1};
const PageLayout ScanError {
    {0, 0, 596, 186}, {nullptr, ""}, {&Strings::SID_NO_CHANNELS_WARNING}, 0, false, ScanErrorControls, 0};

}  // namespace PageLayouts

}  // namespace InitialSetup
