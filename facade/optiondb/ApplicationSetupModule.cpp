/*
 * Describes the set-up, timer, picture-in-picture, guide and recording options as one constant
 * table and supplies the handlers for rows whose items are known only at run time. Those handlers
 * work on the record that is passed as sender: an initialise step sets how many items it offers,
 * two conversions go between item Id and setting value, and a last step puts text and value into a
 * courier for the row on screen. The input and channel handlers each serve two records and tell
 * them apart by comparing the sender with the record at a fixed index. Initialising has to come
 * before the conversions, because it fills the input list or channel table they look things up in.
 */
#include "facade/optiondb/ApplicationSetupModule.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/ChannelListData.h"
#include "facade/utility/WrapperUtility.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <cstdio>

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;
using A = ApplicationSetupModule;

// These four indices are named because the input and channel rows use them in the table, and the
// constructor or the shared handlers use three of them to find a record again.
constexpr int32_t OnTimerInputIndex = IndexOf(OPTION_TYPE_ONTIMER_INPUT);
constexpr int32_t OnTimerChannelIndex = IndexOf(OPTION_TYPE_ONTIMER_CHANNEL);
constexpr int32_t GuideChannelIndex = IndexOf(OPTION_TYPE_GUIDE_CHANNEL);
constexpr int32_t PipInputIndex = IndexOf(OPTION_TYPE_PIP_INPUT);
// The sleep timer and the on-timer count 0 to 720 minutes.
constexpr int32_t TimerMinutes = 721;
// The window of picture-in-picture.
constexpr int32_t PipWindow = 1;
// The entry that stands for no channel.
constexpr int32_t NoChannel = -2;

// Here the value equals the position, counted from 0. Lists whose values do not follow that
// pattern are used below with the kinds TextListCoded or CodedList.
constexpr OptionItem CountryItems[] = {
    {&OptionTexts::CountryUS, 0}, {&OptionTexts::CountryCanada, 1}, {&OptionTexts::CountryMexico, 2}};
constexpr OptionItem LocationItems[] = {{&OptionTexts::LocationHome, 0}, {&OptionTexts::LocationStore, 1}};
constexpr OptionItem TuningModeItems[] = {
    {&OptionTexts::TuningStandard, 0}, {&OptionTexts::TuningAuto, 1}, {&OptionTexts::TuningDigital, 2}};
// Caption state: 2 is off, 1 on.
constexpr OptionItem CaptionStateItems[] = {{&OptionTexts::Off, 2}, {&OptionTexts::On, 1}};
// The middle caption comes from Strings::Medium, a text, and has nothing to do with the antenna or
// cable medium of MediumItems.
constexpr OptionItem PipSizeItems[] = {{&Strings::SID_SMALL, 0}, {&Strings::Medium, 1}, {&Strings::SID_LARGE, 2}};
constexpr OptionItem PipModeItems[] = {
    {&Strings::SID_OFF, 0}, {&OptionTexts::PipModePIP, 1}, {&OptionTexts::PipModePOP, 2}};
// Timer repeat types 1 to 5.
constexpr OptionItem TimesTypeItems[] = {
    {&OptionTexts::TimesEveryday, 1}, {&OptionTexts::TimesMonFri, 2}, {&OptionTexts::TimesSatSun, 3},
    {&OptionTexts::TimesOnce, 4},     {&OptionTexts::TimesWeekly, 5},
};
// The values are the positions 0 to 4, not durations, unlike the two recording margin lists below,
// which hold seconds.
constexpr OptionItem TimeshiftItems[] = {
    {&OptionTexts::Timeshift5, 0},   {&OptionTexts::Timeshift30, 1},  {&OptionTexts::Timeshift60, 2},
    {&OptionTexts::Timeshift120, 3}, {&OptionTexts::Timeshift240, 4},
};
// The timer's map id uses the same numbers: Channel_Initialize passes on whether it is other than
// 0, so 0 loads the timer channels for antenna and 1 those for cable.
constexpr OptionItem MediumItems[] = {{&Strings::SID_ANTENNA, 0}, {&Strings::SID_CABLE, 1}};
// Recording margins in seconds.
constexpr OptionItem StartEarlyItems[] = {
    {&OptionTexts::OnTime, 0},   {&OptionTexts::Early1, 60},  {&OptionTexts::Early2, 120},  {&OptionTexts::Early3, 180},
    {&OptionTexts::Early4, 240}, {&OptionTexts::Early5, 300}, {&OptionTexts::Early6, 360},  {&OptionTexts::Early7, 420},
    {&OptionTexts::Early8, 480}, {&OptionTexts::Early9, 540}, {&OptionTexts::Early10, 600},
};
// The steps are uneven, so a value cannot be calculated from its position: item 5 is 300 seconds,
// item 6 is 600 and item 9 is 3600. The row therefore needs the coded kind.
constexpr OptionItem EndDelayItems[] = {
    {&OptionTexts::OnTime, 0},     {&OptionTexts::Delay1, 60},   {&OptionTexts::Delay2, 120},
    {&OptionTexts::Delay3, 180},   {&OptionTexts::Delay4, 240},  {&OptionTexts::Delay5, 300},
    {&OptionTexts::Delay10, 600},  {&OptionTexts::Delay15, 900}, {&OptionTexts::Delay30, 1800},
    {&OptionTexts::Delay60, 3600},
};
// Two presentations of the guide's data service.
constexpr OptionItem EPGServiceItems[] = {{&OptionTexts::FreeOTAGuide, 0}, {&OptionTexts::ThirdPartyGuide, 1}};
// This list and EPGServiceItems are two sets of texts for one setting: both rows bind
// OnGetEPGSelection and OnSetEPGSelection, so a choice made in one also changes the other.
constexpr OptionItem EPGSelectionItems[] = {{&OptionTexts::GuidePSIP, 0}, {&OptionTexts::GuideGILDO, 1}};

// The rows whose option ids have no named constant.
constexpr int32_t OnTimerLEDRow = 9;
// Literal row numbers do not pass through Row, so the check of the module byte does not cover
// them. They have to match the place of their row in the table.
constexpr int32_t TimerMediumRow = 25;
constexpr int32_t EPGSelectionRow = 32;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(ApplicationSetupModule::ModuleIdByte, id);
}

// The four handlers at the end of a row stand in the order initialise, Id to value, value to Id,
// get data. The two minute timers fill just the last place, since their Id already is the number
// of minutes. The on-timer input shares its handlers with the picture-in-picture input, and the
// on-timer channel shares its handlers with the guide channel.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_MANUAL_TUNING_CHANNEL),
     nullptr,
     K::Slider,
     {},
     Bind<&W::OnGetCurrentPhysicalChannel, &W::OnSetCurrentPhysicalChannel>},
    {Row(OPTION_TYPE_COUNTRY), &Strings::SID_COUNTRY, K::TextList, CountryItems,
     Bind<&W::OnGetCountry, &W::OnSetCountry>},
    {Row(OPTION_TYPE_LOCATION), &Strings::SID_LOCATION, K::TextList, LocationItems,
     Bind<&W::OnGetLocation, &W::OnSetLocation>},
    {Row(OPTION_TYPE_SLEEP_TIMER),
     &Strings::SID_SLEEP_TIMER,
     K::TextList,
     {},
     Bind<&W::OnGetSleepIndex, &W::OnSetSleepIndex>,
     0,
     nullptr,
     nullptr,
     nullptr,
     Handler<&A::TimerTime_GetData>},
    {Row(OPTION_TYPE_CHANNEL_TUNING_MODE), &Strings::SID_CHANNEL_TUNING_MODE, K::TextList, TuningModeItems,
     Bind<&W::OnGetChannelTuningMode, &W::OnSetChannelTuningMode>},
    {Row(OPTION_TYPE_SYSINFO_ORVEL_DCR),
     &Strings::SID_ORVEL_DCR,
     K::OffOn,
     {},
     Bind<&W::OnGetOrvelDCR, &W::OnSetOrvelDCR>},
    {Row(OPTION_TYPE_USB_AUTO_START),
     &Strings::SID_USB_SD_AUTO_START,
     K::OffOn,
     {},
     Bind<&W::OnGetUSBSDAutoStart, &W::OnSetUSBSDAutoStart>},
    {Row(OPTION_TYPE_STICKER_DEMO),
     &Strings::SID_STICKER_DEMO,
     K::OffOn,
     {},
     Bind<&W::OnGetStickerDemo, &W::OnSetStickerDemo>},
    {OnTimerInputIndex,
     &Strings::SID_INPUT,
     K::TextList,
     {},
     Bind<&W::OnGetTimerSource, &W::OnSetTimerSource>,
     0,
     Handler<&A::OnTimerInput_Initialize>,
     Handler<&A::OnTimerInput_Id2Val>,
     Handler<&A::OnTimerInput_Val2Id>,
     Handler<&A::OnTimerInput_GetData>},
    {OnTimerLEDRow, &Strings::SID_ON_TIMER_LED, K::OffOn, {}, Bind<&W::OnGetOnTimerLED, &W::OnSetOnTimerLED>},
    {OnTimerChannelIndex,
     &Strings::SID_CH,
     K::TextList,
     {},
     Bind<&W::OnGetTimerChannel, &W::OnSetTimerChannel>,
     0,
     Handler<&A::Channel_Initialize>,
     Handler<&A::Channel_Id2Val>,
     Handler<&A::Channel_Val2Id>,
     Handler<&A::Channel_GetData>},
    {Row(OPTION_TYPE_ONTIMER_VOLUME),
     &Strings::SID_VOLUME,
     K::Slider,
     {},
     Bind<&W::OnGetOnTimerVolume, &W::OnSetOnTimerVolume>},
    {Row(OPTION_TYPE_ONTIMER_TIME),
     &Strings::SID_TILL_POWER_ON,
     K::TextList,
     {},
     Bind<&W::OnGetOnTimerTime, &W::OnSetOnTimerTime>,
     0,
     nullptr,
     nullptr,
     nullptr,
     Handler<&A::TimerTime_GetData>},
    {GuideChannelIndex,
     &Strings::SID_CHANNEL,
     K::TextList,
     {},
     Bind<&W::OnGetCurrentChannel, &W::OnSetCurrentChannel>,
     0,
     Handler<&A::Channel_Initialize>,
     Handler<&A::Channel_Id2Val>,
     Handler<&A::Channel_Val2Id>,
     Handler<&A::Channel_GetData>},
    {Row(OPTION_TYPE_CLOSED_CAPTION_STATE), &Strings::SID_CLOSED_CAPTIONS, K::TextListCoded, CaptionStateItems,
     Bind<&W::OnGetClosedCaptionState, &W::OnSetClosedCaptionState>},
    {PipInputIndex,
     &Strings::SID_INPUT,
     K::TextList,
     {},
     Bind<&W::OnGetPipSource, &W::OnSetPipSource>,
     0,
     Handler<&A::OnTimerInput_Initialize>,
     Handler<&A::OnTimerInput_Id2Val>,
     Handler<&A::OnTimerInput_Val2Id>,
     Handler<&A::OnTimerInput_GetData>},
    {Row(OPTION_TYPE_PIP_SIZE), &Strings::PIPMenuSize, K::TextList, PipSizeItems,
     Bind<&W::OnGetPipSize, &W::OnSetPipSize>},
    {Row(OPTION_TYPE_PIP_MODE), &Strings::SID_MODE, K::TextList, PipModeItems,
     Bind<&W::OnGetPipMode, &W::OnSetPipMode>},
    {Row(OPTION_TYPE_PIP_AUDIO), &Strings::SID_AUDIO, K::OffOn, {}, Bind<&W::OnGetPipAudio, &W::OnSetPipAudio>},
    {Row(OPTION_TYPE_TIMER_TIMES_TYPE), &Strings::SID_TYPE, K::CodedList, TimesTypeItems,
     Bind<&W::OnGetTimerTimesType, &W::OnSetTimerTimesType>, 1},
    {Row(OPTION_TYPE_TIMESHIFT_DURATION), &OptionTexts::TimeshiftDuration, K::TextList, TimeshiftItems,
     Bind<&W::OnGetTimeshiftDuration, &W::OnSetTimeshiftDuration>},
    {Row(OPTION_TYPE_WINDOW_HPOS),
     &OptionTexts::WindowHPosition,
     K::Slider,
     {},
     Bind<&W::OnGetWindowHPos, &W::OnSetWindowHPos>},
    {Row(OPTION_TYPE_WINDOW_VPOS),
     &OptionTexts::WindowVPosition,
     K::Slider,
     {},
     Bind<&W::OnGetWindowVPos, &W::OnSetWindowVPos>},
    {Row(OPTION_TYPE_WINDOW_HSIZE), &Strings::HSize, K::Slider, {}, Bind<&W::OnGetWindowHSize, &W::OnSetWindowHSize>},
    {Row(OPTION_TYPE_WINDOW_VSIZE), &Strings::VSize, K::Slider, {}, Bind<&W::OnGetWindowVSize, &W::OnSetWindowVSize>},
    {TimerMediumRow, &OptionTexts::TimerMedium, K::TextList, MediumItems,
     Bind<&W::OnGetTimerMapId, &W::OnSetTimerMapId>},
    {Row(OPTION_TYPE_TIMER_START_EARLY), &OptionTexts::StartEarly, K::TextListCoded, StartEarlyItems,
     Bind<&W::OnGetTimerStartEarly, &W::OnSetTimerStartEarly>},
    {Row(OPTION_TYPE_TIMER_END_DELAY), &OptionTexts::EndDelay, K::TextListCoded, EndDelayItems,
     Bind<&W::OnGetTimerEndDelay, &W::OnSetTimerEndDelay>},
    {Row(OPTION_TYPE_TUNER1_RECORD_ALL),
     nullptr,
     K::OffOn,
     {},
     Bind<&W::OnGetTuner1RecordAll, &W::OnSetTuner1RecordAll>},
    {Row(OPTION_TYPE_TUNER2_RECORD_ALL),
     nullptr,
     K::OffOn,
     {},
     Bind<&W::OnGetTuner2RecordAll, &W::OnSetTuner2RecordAll>},
    {Row(OPTION_TYPE_EPG_TUNING_MODE), nullptr, K::OffOn, {}, Bind<&W::OnGetEPGTuningMode, &W::OnSetEPGTuningMode>},
    {Row(OPTION_TYPE_EPG_SERVICE), &OptionTexts::EPGDataService, K::TextList, EPGServiceItems,
     Bind<&W::OnGetEPGSelection, &W::OnSetEPGSelection>},
    {EPGSelectionRow, &OptionTexts::EPGSelection, K::TextList, EPGSelectionItems,
     Bind<&W::OnGetEPGSelection, &W::OnSetEPGSelection>},
    {Row(OPTION_TYPE_DISPLAY_LED),
     &OptionTexts::FrontPanelLED,
     K::OffOn,
     {},
     Bind<&W::OnGetDisplayLED, &W::OnSetDisplayLED>},
};
// This also covers the rows with literal numbers: putting a row in the wrong place stops the build
// instead of shifting options at run time.
static_assert(RowsFit(Rows, ApplicationSetupModule::OptionCount),
              "the rows are in order and within the module's table");

}  // namespace

// Build comes first, because the counts below are written into the records it sets up. The rows of
// the two timers and the on-timer input carry no items, so their counts have to be given here. The
// picture-in-picture input and both channel options get theirs from their initialise handlers.
ApplicationSetupModule::ApplicationSetupModule(Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
    // With 721 items the ids run from 0 to 720, both ends included.
    Options.At(IndexOf(OPTION_TYPE_SLEEP_TIMER))->Num = TimerMinutes;
    Options.At(IndexOf(OPTION_TYPE_ONTIMER_TIME))->Num = TimerMinutes;
    Options.At(OnTimerInputIndex)->Num = 2;
}

// The Id is the time in minutes, so no list of texts is stored: 90 becomes "01 : 30" and 720
// becomes "12 : 00".
void ApplicationSetupModule::TimerTime_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    auto* courier = Kit::New<OptionCourier>();
    courier->Value = record->Id;
    // An Id outside the range, such as that of an unknown value, still gets a courier, but one
    // whose text is not set.
    if (record->Id >= 0 && record->Id < record->Num) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d : %02d", record->Id / 60, record->Id % 60);
        courier->Text = text;
    }
    record->Courier = courier;
}

// ---- Inputs ------------------------------------------------------------------------

int32_t ApplicationSetupModule::InputIndexOf(OptionDataClass* record, int32_t id)
{
    // The upper limit is the record's current Num, so the answer depends on the initialise step
    // having run for a record whose count varies.
    if (id < 0 || id >= record->Num)
        return -1;
    // The small window offers a selection, so its ids go through PipSourceList: with the list 0,
    // 2, 4, item 1 is input 2. The test against the capacity keeps the read inside the array
    // whatever Num holds.
    if (record == Options.At(PipInputIndex))
        return id < PipSourceCapacity ? PipSourceList[id] : -1;
    // The on-timer offers the first inputs directly, so item 1 is input 1.
    return id;
}

// Sets the number of items for either input record; for picture-in-picture it also rebuilds
// PipSourceList, which InputIndexOf reads afterwards. Run it again when the selectable or hidden
// inputs change, or the list stays as it was.
void ApplicationSetupModule::OnTimerInput_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    if (record != Options.At(PipInputIndex)) {
        record->Num = 2;
        return;
    }
    // The small window's inputs, in input order, as far as the list holds.
    const int32_t sources = Settings->GetValidSourceNum();
    int32_t count = 0;
    // Stops at the end of the inputs or at eight entries, whichever comes first, so the write
    // below cannot pass the end of the list.
    for (int32_t index = 0; index < sources && count < PipSourceCapacity; ++index) {
        const int32_t source = Settings->GetSourceId(index);
        // The list stores the input index and not the source id, because InputIndexOf hands out
        // indices and its callers translate them. If inputs 1 and 3 of five fail this test, the
        // list becomes 0, 2, 4 and the count 3.
        if (Settings->IsSourceSelectable(PipWindow, source) && !Settings->GetSourceDisable(source))
            PipSourceList[count++] = index;
    }
    // Entries past the count may be left from an earlier run; InputIndexOf never reaches them,
    // since it checks Num first. With no usable input the count is 0 and every id is refused.
    record->Num = count;
}

// Goes from item to input index to source id. An Id the record does not offer leaves Value as it
// was.
void ApplicationSetupModule::OnTimerInput_Id2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    const int32_t index = InputIndexOf(record, record->Id);
    if (index >= 0)
        record->Value = Settings->GetSourceId(index);
}

// The reverse of OnTimerInput_Id2Val: the source id becomes an input index, which is then searched
// for among the offered items. With the list 0, 2, 4, a source at index 4 gives Id 2, and one at
// index 3 stays unknown.
void ApplicationSetupModule::OnTimerInput_Val2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    const int32_t index = Settings->GetSourceIndex(record->Value);
    // An input the record does not offer is shown as unknown.
    record->Id = OptionDataClass::UnknownId;
    for (int32_t id = 0; id < record->Num; ++id) {
        if (InputIndexOf(record, id) == index) {
            record->Id = id;
            return;
        }
    }
}

void ApplicationSetupModule::OnTimerInput_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    auto* courier = Kit::New<OptionCourier>();
    // The record's own value is the fallback, so an unknown input still passes its value on,
    // without a name.
    courier->Value = record->Value;
    const int32_t index = InputIndexOf(record, record->Id);
    if (index >= 0) {
        const int32_t source = Settings->GetSourceId(index);
        courier->Text = Settings->GetSourceName(source);
        courier->Value = source;
    }
    record->Courier = courier;
}

// ---- Channels --------------------------------------------------------------------

Structures::ChannelData* ApplicationSetupModule::ChannelOf(OptionDataClass* record, int32_t id)
{
    // The table belongs to the settings object and is shared by the on-timer and guide records, so
    // an id refers to whichever list was loaded last. Initialise a record again before using it if
    // the other one has been initialised since.
    ChannelListData* table = Settings ? Settings->OnGetTimerChannelList() : nullptr;
    if (!table || id < 0 || id >= record->Num)
        return nullptr;
    return table->Entries.At(id);
}

// Loads the channels of the record that asks into the shared table and takes the item count from
// it. The timer's list depends on the timer's input and map, so it has to be loaded again after
// either of them changes.
void ApplicationSetupModule::Channel_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    ChannelListData* table = Settings->OnGetTimerChannelList();
    // The first caller creates the table and stores it in the settings object, where ChannelOf and
    // later calls find it.
    if (!table) {
        table = Kit::New<ChannelListData>(Settings.Get());
        Settings->OnSetTimerChannelList(table);
    }
    // The guide record gets the guide's list; the other record that uses this handler, the
    // on-timer channel, gets the timer's. Timer source 1 with map id 0 loads with true and false.
    if (record == Options.At(GuideChannelIndex))
        table->LoadGuideChannelTable(false);
    else
        table->LoadTimerChannelTable(Settings->OnGetTimerSource() != 0, Settings->OnGetTimerMapId() != 0);
    // The cap keeps the ids within the table's capacity even if it reports more channels.
    record->Num = std::min(table->GetNumChannels(), ChannelListData::Capacity);
    if (record->Num >= 1)
        return;
    // No channel: one entry that stands for none.
    record->Num = 1;
    // Selects the single entry, as an Id kept from a longer list would lie outside the new count
    // of 1.
    record->Id = 0;
    // An entry object already in slot 0 is reused and overwritten; a new one is made only when the
    // slot is empty.
    ChannelData* none = table->Entries.At(0);
    if (!none) {
        none = Kit::New<ChannelData>();
        table->Entries.Set(0, none);
    }
    // The negative major number is the mark that Channel_GetData tests for.
    none->Major = NoChannel;
    none->Minor = NoChannel;
}

// Packs the major and minor number of the chosen entry into one value. When ChannelOf finds no
// entry, Value keeps what it held.
void ApplicationSetupModule::Channel_Id2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    if (Structures::ChannelData* channel = ChannelOf(record, record->Id))
        record->Value = ::Wrapper::UniteChannelNum(channel->Major, channel->Minor);
}

void ApplicationSetupModule::Channel_Val2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    // A channel the table does not hold is shown as unknown.
    record->Id = OptionDataClass::UnknownId;
    // Compares packed numbers from the start of the table, so if two entries have the same number,
    // the first one wins. Empty slots are skipped.
    for (int32_t id = 0; id < record->Num; ++id) {
        Structures::ChannelData* channel = ChannelOf(record, id);
        if (channel && ::Wrapper::UniteChannelNum(channel->Major, channel->Minor) == record->Value) {
            record->Id = id;
            return;
        }
    }
}

// Fills the courier from the table entry of the current Id. Without such an entry, the courier
// carries the record's value and no text.
void ApplicationSetupModule::Channel_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    auto* courier = Kit::New<OptionCourier>();
    courier->Value = record->Value;
    // The entry that stands for no channel reads "---"; comparing the entry
    // rather than the value keeps a value a previous client left from
    // turning the first channel of a list into "---".
    if (Structures::ChannelData* channel = ChannelOf(record, record->Id)) {
        // Any negative major number counts as no channel, and the lines below then use NoChannel
        // for both parts, so text and value come out the same whatever the entry's minor number
        // is.
        const bool none = channel->Major < 0;
        courier->Text =
            Settings->GetChannelNumberStr(!none, none ? NoChannel : channel->Major, none ? NoChannel : channel->Minor);
        courier->Value = none ? ::Wrapper::UniteChannelNum(NoChannel, NoChannel)
                              : ::Wrapper::UniteChannelNum(channel->Major, channel->Minor);
    }
    record->Courier = courier;
}

}  // namespace RuziRiv
