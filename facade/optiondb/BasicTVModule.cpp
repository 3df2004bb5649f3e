/*
 * Defines the general set-up options as a table of rows, checks the table during the build and
 * gives it to Build in the constructor. A row with a Bind reads and writes its value through a
 * getter and setter pair of the settings wrapper; the sleep timer and the Yes/No choice have none.
 * Several rows share one item list, such as the caption colours, and the two time zone rows share
 * one setting under different lists. The only run-time code besides the constructor is the handler
 * that puts the Yes/No record on its starting value.
 */
#include "facade/optiondb/BasicTVModule.h"

#include "resources/strings/Strings.h"

namespace OptionDatabase {

namespace {

using W = RuziRiv::Wrapper;
using K = OptionKind;

// The codes are positions, not minutes: the entry SleepTimer30 has code 2. The screen saver list
// further down does the opposite and stores the minutes themselves, so the two cannot be read by
// the same rule.
constexpr OptionItem SleepTimerItems[] = {
    {&OptionTexts::Off, 0},          {&OptionTexts::SleepTimer10, 1},  {&OptionTexts::SleepTimer30, 2},
    {&OptionTexts::SleepTimer60, 3}, {&OptionTexts::SleepTimer120, 4},
};

// The list starts with Eastern; the setting holds the zone code
// (0 Alaska, 1 Hawaii, 2 Pacific, 3 Mountain, 4 Central, 5 Eastern,
// 6 Atlantic, 7 Newfoundland).
constexpr OptionItem TimeZoneItems[] = {
    {&OptionTexts::TimeZoneEastern, 5},  {&OptionTexts::TimeZoneNewfoundland, 7}, {&OptionTexts::TimeZoneAtlantic, 6},
    {&OptionTexts::TimeZoneHawaii, 1},   {&OptionTexts::TimeZoneAlaska, 0},       {&OptionTexts::TimeZonePacific, 2},
    {&OptionTexts::TimeZoneMountain, 3}, {&OptionTexts::TimeZoneCentral, 4},
};

// The same setting in code order, with Samoa as code 8.
constexpr OptionItem ZornTimeZoneItems[] = {
    {&OptionTexts::ZornTimeZoneAlaska, 0},   {&OptionTexts::ZornTimeZoneHawaii, 1},
    {&OptionTexts::ZornTimeZonePacific, 2},  {&OptionTexts::ZornTimeZoneMountain, 3},
    {&OptionTexts::ZornTimeZoneCentral, 4},  {&OptionTexts::ZornTimeZoneEastern, 5},
    {&OptionTexts::ZornTimeZoneAtlantic, 6}, {&OptionTexts::ZornTimeZoneNewfoundland, 7},
    {&OptionTexts::ZornTimeZoneSamoa, 8},
};

constexpr OptionItem MenuLanguageItems[] = {
    {&OptionTexts::LanguageEnglish, 0},
    {&OptionTexts::LanguageSpanish, 1},
    {&OptionTexts::LanguageFrench, 2},
};

constexpr OptionItem AntCableInItems[] = {{&OptionTexts::Antenna, 0}, {&OptionTexts::Cable, 1}};

// Three states, not a switch: On is 2, and 1 is the state that is off only until standby. Code
// that takes 1 for "on" would pick the wrong state.
constexpr OptionItem ParentalLocksItems[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::OffUntilStandby, 1},
    {&OptionTexts::On, 2},
};

// One numbering runs through both groups: CC1 to CC4 are 0 to 3 and T1 to T4 are 4 to 7, so T2 is
// 4 + 1 = 5.
constexpr OptionItem BasicCCModeItems[] = {
    {&OptionTexts::CaptionCC1, 0}, {&OptionTexts::CaptionCC2, 1}, {&OptionTexts::CaptionCC3, 2},
    {&OptionTexts::CaptionCC4, 3}, {&OptionTexts::CaptionT1, 4},  {&OptionTexts::CaptionT2, 5},
    {&OptionTexts::CaptionT3, 6},  {&OptionTexts::CaptionT4, 7},
};

// "Auto" comes last in this list with code 3. Its code depends on the list: 7 for the font style,
// 6 for the edge type, 4 for the opacity and 0xFF000000 for the colours. No single constant can
// stand for it across the caption options.
constexpr OptionItem CCFontSizeItems[] = {
    {&OptionTexts::FontSmall, 0},
    {&OptionTexts::FontStandard, 1},
    {&OptionTexts::FontLarge, 2},
    {&OptionTexts::Auto, 3},
};

constexpr OptionItem CCFontStyleItems[] = {
    {&OptionTexts::FontMonoSansSerif, 0}, {&OptionTexts::FontPropSansSerif, 1},
    {&OptionTexts::FontMonoSerif, 2},     {&OptionTexts::FontPropSerif, 3},
    {&OptionTexts::FontCursive, 4},       {&OptionTexts::FontCasual, 5},
    {&OptionTexts::FontSmallCapitals, 6}, {&OptionTexts::Auto, 7},
};

constexpr OptionItem CCEdgeTypeItems[] = {
    {&OptionTexts::EdgeNone, 0},    {&OptionTexts::EdgeRaised, 1},         {&OptionTexts::EdgeDepressed, 2},
    {&OptionTexts::EdgeUniform, 3}, {&OptionTexts::EdgeLeftDropShadow, 4}, {&OptionTexts::EdgeRightDropShadow, 5},
    {&OptionTexts::Auto, 6},
};

// Caption colours are 24-bit RGB values whose primaries are 0x00 or 0xAB;
// "Auto" lies outside the RGB range.
constexpr OptionItem CCColorItems[] = {
    {&OptionTexts::Auto, static_cast<int32_t>(0xFF000000u)},
    {&OptionTexts::ColorBlack, 0x000000},
    {&OptionTexts::ColorWhite, 0xABABAB},
    {&OptionTexts::ColorGreen, 0x00AB00},
    {&OptionTexts::ColorBlue, 0x0000AB},
    {&OptionTexts::ColorRed, 0xAB0000},
    {&OptionTexts::ColorCyan, 0x00ABAB},
    {&OptionTexts::ColorYellow, 0xABAB00},
    {&OptionTexts::ColorMagenta, 0xAB00AB},
};

// Also the texts of the caption window's justification.
constexpr OptionItem CCOpacityItems[] = {
    {&OptionTexts::OpacitySolid, 0},
    {&OptionTexts::OpacityFlashing, 1},
    {&OptionTexts::OpacityTranslucent, 2},
    {&OptionTexts::OpacityTransparent, 3},
    {&OptionTexts::Auto, 4},
};

// The order is the reverse of a boolean: Yes is 0 and No is 1. Code that uses the answer must
// compare it with these codes and not test it for non-zero.
constexpr OptionItem YesNoItems[] = {{&OptionTexts::Yes, 0}, {&OptionTexts::No, 1}};

// The code is one less than the number in the name: AdvancedCS1 is 0 and AdvancedCS6 is 5.
constexpr OptionItem AdvancedCCModeItems[] = {
    {&OptionTexts::AdvancedCS1, 0}, {&OptionTexts::AdvancedCS2, 1}, {&OptionTexts::AdvancedCS3, 2},
    {&OptionTexts::AdvancedCS4, 3}, {&OptionTexts::AdvancedCS5, 4}, {&OptionTexts::AdvancedCS6, 5},
};

constexpr OptionItem CCPreferenceItems[] = {
    {&OptionTexts::CaptionBasic, 0},
    {&OptionTexts::CaptionAdvanced, 1},
    {&OptionTexts::CaptionAutomatic, 2},
};

// Minutes before the screen saver starts; 0 is off.
constexpr OptionItem ScreenSaverDelayItems[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::ScreenSaver1, 1},
    {&OptionTexts::ScreenSaver2, 2},
    {&OptionTexts::ScreenSaver3, 3},
    {&OptionTexts::ScreenSaver5, 5},
    {&OptionTexts::ScreenSaver10, 10},
    {&OptionTexts::ScreenSaver15, 15},
    {&OptionTexts::ScreenSaver30, 30},
};

// The rows whose option ids have no named constant.
constexpr int32_t SleepTimerRow = 0;
// These positions are plain numbers, so the module check made by Row does not cover them. Each
// must equal the place of its row in the table, counted from 0: nine rows stand before the
// parental locks, which gives 9.
constexpr int32_t ParentalLocksRow = 9;
constexpr int32_t ClosedCaptionsRow = 10;
// The three caption window rows follow the background opacity, which is row 19, and take 20 to 22.
// They have no caption text of their own and reuse the opacity and colour lists.
constexpr int32_t CCWindowJustificationRow = 20;
constexpr int32_t CCWindowColorRow = 21;
constexpr int32_t CCWindowOpacityRow = 22;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(BasicTVModule::ModuleIdByte, id);
}

// The kind has to suit the item codes. TextList rows use lists whose codes equal the positions;
// where the two differ, the row is a CodedList or TextListCoded. In the time zone list, for
// example, Eastern stands at position 0 but has code 5, so storing the position would select
// Alaska. The Zorn list is in code order and can be a plain TextList, though it is bound to the
// same getter and setter; a zone chosen through one row is therefore what the other reads.
constexpr OptionRow Rows[] = {
    {SleepTimerRow, &Strings::SID_SLEEP_TIMER, K::TextList, SleepTimerItems},
    {Row(OPTION_TYPE_ENABLE_ON_TIMER),
     &Strings::SID_ENABLE_ON_TIMER,
     K::OffOn,
     {},
     Bind<&W::OnGetEnableTimer, &W::OnSetEnableTimer>},
    {Row(OPTION_TYPE_TIME_ZONE), &Strings::SID_TIME_ZONE, K::TextListCoded, TimeZoneItems,
     Bind<&W::OnGetTimeZone, &W::OnSetTimeZone>},
    {Row(OPTION_TYPE_DAYLIGHT_SAVING_TIME),
     &Strings::SID_DAYLIGHT_SAVINGS,
     K::OffOn,
     {},
     Bind<&W::OnGetDaylightSavingTime, &W::OnSetDaylightSavingTime>},
    {Row(OPTION_TYPE_MENU_LANGUAGE), &Strings::SID_MENU_LANGUAGE, K::TextList, MenuLanguageItems,
     Bind<&W::OnGetMenuLanguage, &W::OnSetMenuLanguage>},
    {Row(OPTION_TYPE_ANT_CABLE_IN), &Strings::SID_ANT_CABLE_IN, K::TextList, AntCableInItems,
     Bind<&W::OnGetAntCableIn, &W::OnSetAntCableIn>},
    {Row(OPTION_TYPE_AUTO_ASPECT),
     &Strings::SID_AUTO_ASPECT,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoAspect, &W::OnSetAutoAspect>},
    {Row(OPTION_TYPE_4_3_STRETCH),
     &Strings::SID_4_3_STRETCH,
     K::OffOn,
     {},
     Bind<&W::OnGetStretch43, &W::OnSetStretch43>},
    {Row(OPTION_TYPE_PANEL_LOCK), &Strings::SID_PANEL_LOCK, K::OffOn, {}, Bind<&W::OnGetPanelLock, &W::OnSetPanelLock>},
    {ParentalLocksRow, &Strings::SID_ENABLE_RATING_BLOCKING, K::TextList, ParentalLocksItems,
     Bind<&W::OnGetParentalLocks, &W::OnSetParentalLocks>},
    {ClosedCaptionsRow,
     &Strings::SID_CLOSED_CAPTIONS,
     K::OffOn,
     {},
     Bind<&W::OnGetClosedCaptionState, &W::OnSetClosedCaptionState>},
    {Row(OPTION_TYPE_BASIC_CC_MODE), &Strings::SID_ANALOG_CC_MODE, K::TextList, BasicCCModeItems,
     Bind<&W::OnGetBasicCCMode, &W::OnSetBasicCCMode>},
    {Row(OPTION_TYPE_CC_FONT_SIZE), &Strings::SID_CAPTION_SIZE, K::TextList, CCFontSizeItems,
     Bind<&W::OnGetCC708_FontSize, &W::OnSetCC708_FontSize>},
    {Row(OPTION_TYPE_CC_FONT_STYLE), &Strings::SID_CC_TEXT_TYPE, K::TextList, CCFontStyleItems,
     Bind<&W::OnGetCC708_FontStyle, &W::OnSetCC708_FontStyle>},
    {Row(OPTION_TYPE_CC_EDGE_TYPE), &Strings::SID_CC_TEXT_EDGE, K::TextList, CCEdgeTypeItems,
     Bind<&W::OnGetCC708_EdgeType, &W::OnSetCC708_EdgeType>},
    {Row(OPTION_TYPE_CC_EDGE_COLOR), &Strings::SID_CAPTION_TEXT_EDGE_COLOR, K::CodedList, CCColorItems,
     Bind<&W::OnGetCC708_EdgeColor, &W::OnSetCC708_EdgeColor>},
    {Row(OPTION_TYPE_CC_FG_COLOR), &Strings::SID_CC_TEXT_COLOR, K::CodedList, CCColorItems,
     Bind<&W::OnGetCC708_FontColor, &W::OnSetCC708_FontColor>},
    {Row(OPTION_TYPE_CC_FG_OPACITY), &Strings::SID_DTVCC_FG_OPACITY, K::TextList, CCOpacityItems,
     Bind<&W::OnGetCC708_FontOpacity, &W::OnSetCC708_FontOpacity>},
    {Row(OPTION_TYPE_CC_BG_COLOR), &Strings::SID_CC_BG_COLOR, K::CodedList, CCColorItems,
     Bind<&W::OnGetCC708_BgColor, &W::OnSetCC708_BgColor>},
    {Row(OPTION_TYPE_CC_BG_OPACITY), &Strings::SID_DTVCC_BG_OPACITY, K::TextList, CCOpacityItems,
     Bind<&W::OnGetCC708_BgOpacity, &W::OnSetCC708_BgOpacity>},
    {CCWindowJustificationRow, nullptr, K::TextList, CCOpacityItems,
     Bind<&W::OnGetCC708_WinJustification, &W::OnSetCC708_WinJustification>},
    {CCWindowColorRow, nullptr, K::CodedList, CCColorItems, Bind<&W::OnGetCC708_WinColor, &W::OnSetCC708_WinColor>},
    {CCWindowOpacityRow, nullptr, K::TextList, CCOpacityItems,
     Bind<&W::OnGetCC708_WinOpacity, &W::OnSetCC708_WinOpacity>},
    {Row(OPTION_TYPE_YES_NO), nullptr, K::TextList, YesNoItems, nullptr, 0,
     Handler<&BasicTVModule::SelectYesNo_Initialize>},
    {Row(OPTION_TYPE_ADDITIVE_SCAN),
     &Strings::ChannelsMenuAdditiveScan,
     K::OffOn,
     {},
     Bind<&W::OnGetAdditiveScan, &W::OnSetAdditiveScan>},
    {Row(OPTION_TYPE_ADD_ANALOG),
     &Strings::ChannelsMenuAddAnalog,
     K::OffOn,
     {},
     Bind<&W::OnGetAddAnalog, &W::OnSetAddAnalog>},
    {Row(OPTION_TYPE_ADD_DIGITAL),
     &Strings::ChannelsMenuAddDigital,
     K::OffOn,
     {},
     Bind<&W::OnGetAddDigital, &W::OnSetAddDigital>},
    {Row(OPTION_TYPE_ADVANCED_CC_MODE), &Strings::CCMenuAdvancedSelection, K::TextList, AdvancedCCModeItems,
     Bind<&W::OnGetAdvancedCCMode, &W::OnSetAdvancedCCMode>},
    {Row(OPTION_TYPE_CC_PREFERENCE), &Strings::CCMenuCaptionPreference, K::TextList, CCPreferenceItems,
     Bind<&W::OnGetCCPreference, &W::OnSetCCPreference>},
    {Row(OPTION_TYPE_BLOCK_UNRATED_CONTENT),
     &Strings::RatingLocksMenuBlockUnratedShows,
     K::OffOn,
     {},
     Bind<&W::OnGetBlockUnratedContent, &W::OnSetBlockUnratedContent>},
    {Row(OPTION_TYPE_TIME_ZONE_ZORN), &Strings::SID_TIME_ZONE, K::TextList, ZornTimeZoneItems,
     Bind<&W::OnGetTimeZone, &W::OnSetTimeZone>},
    {Row(OPTION_TYPE_SCREEN_SAVER_DELAY), &Strings::SettingsMenuScreenSaver, K::TextListCoded, ScreenSaverDelayItems,
     Bind<&W::OnGetScreenSaverDelay, &W::OnSetScreenSaverDelay>},
};
// The table has 32 rows at positions 0 to 31, which fills OptionCount exactly. Another option
// needs a larger count as well as a row in the right place, and the plain row numbers above must
// still agree with the order.
static_assert(RowsFit(Rows, BasicTVModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

BasicTVModule::BasicTVModule(RuziRiv::Wrapper* settings)
{
    // Build must get the same module byte that Row checks the ids against, otherwise the ids and
    // the built records would belong to different modules.
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

// The row of this choice has a null binding, so there is no stored setting to take a value from.
// The handler writes 1, the code of "No" in YesNoItems, each time it runs, and a "Yes" from an
// earlier dialog is not carried over. Reordering that list means changing this number too.
void BasicTVModule::SelectYesNo_Initialize(Kit::XObject* sender)
{
    // The handler takes a general object, so the cast comes first; a sender that is not an option
    // record is ignored.
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        record->Value = 1;
}

}  // namespace OptionDatabase
