/*
 * Describes the media player's options as constant data: item lists that pair a text with a
 * setting value, and a row table that ties each list, switch or slider to its `Wrapper` accessors.
 * The constructor passes the table to the base class's `Build`. Row numbers come from the public
 * option ids at compile time, and a static assertion checks the finished table. The yes/no choice
 * is the one row with an Initialize handler, which presets its value because no setting is bound
 * to it.
 */
#include "facade/optiondb/MediaPlayerModule.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/MediaSettings.h"
#include "resources/strings/Strings.h"

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// "Yes" has the value 0, which `SelectYesNo_Initialize` relies on to preselect it.
constexpr OptionItem YesNoItems[] = {{&Strings::SID_YES, 0}, {&Strings::SID_NO, 1}};

// The browser's sort modes; mode 1 is never offered.
constexpr OptionItem SortModeItems[] = {
    {&Strings::SID_DLNA_CONTENT_FILE_NAME, 0},
    {&Strings::SID_NEW, 2},
    {&Strings::SID_DLNA_OLD, 3},
};

// The value is the position in the list, not the number of seconds: 10 seconds is stored as 2.
constexpr OptionItem IntervalItems[] = {
    {&Strings::SID_3_SECONDS, 0},  {&Strings::SID_5_SECONDS, 1},  {&Strings::SID_10_SECONDS, 2},
    {&Strings::SID_15_SECONDS, 3}, {&Strings::SID_30_SECONDS, 4}, {&Strings::SID_60_SECONDS, 5},
    {&Strings::SID_90_SECONDS, 6},
};

// Repeat modes of the movie, music and recorded-show players: off, all, one.
constexpr OptionItem RepeatItems[] = {
    {&Strings::SID_OFF, RuziRiv::RepeatChoice::Off},
    {&Strings::SID_ALL, RuziRiv::RepeatChoice::All},
    {&Strings::SID_1, RuziRiv::RepeatChoice::One},
};

// Values are positions, not durations: off is 0, 30 minutes is 1 and 12 hours is 6. Inserting an
// entry in the middle would change the meaning of settings already stored.
constexpr OptionItem AutoPowerOffItems[] = {
    {&OptionTexts::PowerTimerOff, 0},      {&Strings::SID_DIGITAL_TIME_30_MIN, 1}, {&Strings::SID_DIGITAL_TIME_1_HR, 2},
    {&Strings::SID_DIGITAL_TIME_2_HR, 3},  {&Strings::SID_DIGITAL_TIME_4_HR, 4},   {&Strings::SID_DIGITAL_TIME_6_HR, 5},
    {&Strings::SID_DIGITAL_TIME_12_HR, 6},
};

constexpr OptionItem BrowseModeItems[] = {{&OptionTexts::BrowseThumbnail, 0}, {&OptionTexts::BrowseList, 1}};

// Forward and backward skips share one list: 20, 30, 60 and 120 seconds.
constexpr OptionItem SkipTimeItems[] = {
    {&OptionTexts::Skip20Seconds, 0},
    {&OptionTexts::Skip30Seconds, 1},
    {&OptionTexts::Skip60Seconds, 2},
    {&OptionTexts::Skip120Seconds, 3},
};

// The values pair up by sort field: half the value picks time, title or channel, and an odd value
// means ascending. Title ascending is 1 * 2 + 1 = 3.
constexpr OptionItem PlaybackSortItems[] = {
    {&OptionTexts::PlaybackSortTimeDesc, 0},    {&OptionTexts::PlaybackSortTimeAsc, 1},
    {&OptionTexts::PlaybackSortTitleDesc, 2},   {&OptionTexts::PlaybackSortTitleAsc, 3},
    {&OptionTexts::PlaybackSortChannelDesc, 4}, {&OptionTexts::PlaybackSortChannelAsc, 5},
};

// The rows whose option ids have no named constant.
constexpr int32_t TVAutoPowerOnRow = 6;
// This row has a kind but neither a caption nor accessors; it holds its place in the table between
// the maximum volume and the background music.
constexpr int32_t UnboundSwitchRow = 9;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    // Being `consteval`, this runs only in the compiler, so a wrong id stops the build instead of
    // filling a wrong row.
    return RowOf(MediaPlayerModule::ModuleIdByte, id);
}

// The `TextList` rows use lists whose values equal the item positions, while the `CodedList` rows
// use lists with values of their own: in the sort list, position 1 stands for the value 2. Choose
// the kind to suit the list when adding a row. Photo repeat is a plain off/on switch, unlike the
// other repeat rows, which offer three modes.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_SELECT_YESNO), nullptr, K::TextList, YesNoItems, nullptr, 0,
     Handler<&MediaPlayerModule::SelectYesNo_Initialize>},
    {Row(OPTION_TYPE_MM_SORT), &Strings::SID_SORT, K::CodedList, SortModeItems,
     Bind<&W::OnGetMM_SortMode, &W::OnSetMM_SortMode>},
    {Row(OPTION_TYPE_MM_INTERVAL_TIME), &Strings::SID_INTERVAL_TIME, K::TextList, IntervalItems,
     Bind<&W::OnGetMM_IntervalTime, &W::OnSetMM_IntervalTime>},
    {Row(OPTION_TYPE_PHOTO_REPEAT),
     &Strings::SID_REPEAT,
     K::OffOn,
     {},
     Bind<&W::OnGetPhoto_Repeat, &W::OnSetPhoto_Repeat>},
    {Row(OPTION_TYPE_MOVIE_REPEAT), &OptionTexts::MediaRepeat, K::CodedList, RepeatItems,
     Bind<&W::OnGetMovie_Repeat, &W::OnSetMovie_Repeat>},
    {Row(OPTION_TYPE_MUSIC_REPEAT), &OptionTexts::MediaRepeat, K::CodedList, RepeatItems,
     Bind<&W::OnGetMusic_Repeat, &W::OnSetMusic_Repeat>},
    {TVAutoPowerOnRow,
     &OptionTexts::TVAutoPowerOn,
     K::OffOn,
     {},
     Bind<&W::OnGetTV_Auto_PowerOn, &W::OnSetTV_Auto_PowerOn>},
    {Row(OPTION_TYPE_TV_AUTO_POWEROFF), &Strings::SID_AUTO_POWER_OFF, K::TextList, AutoPowerOffItems,
     Bind<&W::OnGetTV_Auto_PowerOff, &W::OnSetTV_Auto_PowerOff>},
    {Row(OPTION_TYPE_MAX_VOLUME_SETUP),
     &Strings::SID_MAX_VOL_SETUP,
     K::Slider,
     {},
     Bind<&W::OnGetMax_Volume_Setup, &W::OnSetMax_Volume_Setup>},
    {UnboundSwitchRow, nullptr, K::OffOn},
    {Row(OPTION_TYPE_BGM_ONOFF),
     &Strings::SID_BACKGROUND_MUSIC,
     K::OffOn,
     {},
     Bind<&W::OnGetBackgroundMusicOnOff, &W::OnSetBackgroundMusicOnOff>},
    {Row(OPTION_TYPE_PHOTO_BROWSE), &Strings::SID_BROWSE_MODE, K::TextList, BrowseModeItems,
     Bind<&W::OnGetPhotoBrowseMode, &W::OnSetPhotoBrowseMode>},
    {Row(OPTION_TYPE_POP_MESSAGE),
     &OptionTexts::PopMessage,
     K::OffOn,
     {},
     Bind<&W::OnGetEnablePopMessage, &W::OnSetEnablePopMessage>},
    {Row(OPTION_TYPE_FORWARD_SKIP_TIME), nullptr, K::TextList, SkipTimeItems,
     Bind<&W::OnGetForwardSkipTime, &W::OnSetForwardSkipTime>},
    {Row(OPTION_TYPE_BACKWARD_SKIP_TIME), nullptr, K::TextList, SkipTimeItems,
     Bind<&W::OnGetBackwardSkipTime, &W::OnSetBackwardSkipTime>},
    {Row(OPTION_TYPE_PLAYBACK_SORT_TYPE), &OptionTexts::PlaybackSort, K::TextList, PlaybackSortItems,
     Bind<&W::OnGetPlaybackSortType, &W::OnSetPlaybackSortType>},
    {Row(OPTION_TYPE_PLAYBACK_REPEAT), &OptionTexts::MediaRepeat, K::CodedList, RepeatItems,
     Bind<&W::OnGetPlayback_Repeat, &W::OnSetPlayback_Repeat>},
};
// Stops the build when a row is inserted out of order or lies beyond `OptionCount`, so a new last
// row needs a higher count.
static_assert(RowsFit(Rows, MediaPlayerModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

MediaPlayerModule::MediaPlayerModule(Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

void MediaPlayerModule::SelectYesNo_Initialize(Kit::XObject* sender)
{
    // The record is shared between uses, so an earlier "No" could still be in it; resetting the
    // value here makes each use start afresh. A sender that is not an option record is ignored.
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        record->Value = 0;
}

}  // namespace RuziRiv
