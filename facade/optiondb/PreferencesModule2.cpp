/*
 * Supplies the texts, value bindings and conversion handlers for one settings module whose lists
 * partly depend on the current inputs and channel. Rows is the fixed description; the constructor
 * builds the records from it and then patches those whose lists live in the module. For the
 * automatic inputs and the caption key, an Initialize handler sizes the list, Id2Val and Val2Id
 * translate between list position and stored value, and GetData packs the shown text. These
 * handlers share the record's Num and, for captions, the arrays CCKeyTexts and CCKeyValues, so the
 * list has to be current before a position or value is converted.
 */
#include "facade/optiondb/PreferencesModule2.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// Bare row numbers without the module byte, because Options.At is addressed by row. They also let
// a handler tell which record called it by comparing pointers.
constexpr int32_t RearAudioIndex = IndexOf(OPTION_TYPE_REAR_AUDIO);
constexpr int32_t AutoInputTVIndex = IndexOf(OPTION_TYPE_AUTO_INPUT_TV);
constexpr int32_t AutoInputCableSatIndex = IndexOf(OPTION_TYPE_AUTO_INPUT_CABLE_SAT);
constexpr int32_t AutoInputBDDVDIndex = IndexOf(OPTION_TYPE_AUTO_INPUT_BD_DVD);
constexpr int32_t AutoInputAUXIndex = IndexOf(OPTION_TYPE_AUTO_INPUT_AUX);
constexpr int32_t CCKeyIndex = IndexOf(OPTION_TYPE_CC_KEY);
// "--": the device starts on no particular input.
constexpr int32_t NoInputValue = -1;

constexpr OptionItem SideAudioItems[] = {
    {&Strings::SID_TAVRIN_HD1, 0}, {&Strings::SID_VIDEO_1A, 1}, {&Strings::SID_HDMI_3, 2}};
constexpr OptionItem PCInputItems[] = {{&Strings::SID_PC, 0}, {&Strings::SID_TAVRIN_HD2, 1}};
// This list and SideAudioItems are bound to the same setting, so 0 and 1 must keep matching
// meanings in both. PCHDMI3AudioItems shares the rear setting with RearSharedList in the same way.
constexpr OptionItem Video1HD1AudioItems[] = {{&OptionTexts::TavrinHD1, 0}, {&OptionTexts::Video1, 1}};
constexpr OptionItem PCHDMI3AudioItems[] = {{&OptionTexts::PCInput, 0}, {&OptionTexts::HDMI3, 1}};
constexpr OptionItem RGBRangeItems[] = {{&Strings::SID_AUTO, 0}, {&Strings::SID_FULL, 1}, {&Strings::SID_LIMIT, 2}};
constexpr OptionItem HDMIInputModeItems[] = {
    {&Strings::SID_MODE1, 0}, {&Strings::SID_MODE2, 1}, {&Strings::SID_MODE3, 2}};
constexpr OptionItem DigitalOutputItems[] = {{&Strings::SID_PCM, 0}, {&OptionTexts::Auto, 1}};

// The factory menu's model codes; the menu shows its own texts.
constexpr OptionItem TVModelIdItems[] = {
    {nullptr, 0x21}, {nullptr, 0x22}, {nullptr, 0x23}, {nullptr, 0x24}, {nullptr, 0x31},
    {nullptr, 0x32}, {nullptr, 0x33}, {nullptr, 0x41}, {nullptr, 0x42}, {nullptr, 0x43},
    {nullptr, 0x44}, {nullptr, 0x51}, {nullptr, 0x52}, {nullptr, 0x53},
};

// Analogue caption services: CC1 to CC4 and text services T1 to T4.
constexpr OptionItem AnalogCaptions[] = {
    {&OptionTexts::FixedOff, 0}, {&Strings::SID_CC1, 1}, {&Strings::SID_CC2, 2},
    {&Strings::SID_CC3, 3},      {&Strings::SID_CC4, 4}, {&Strings::SID_T1, 5},
    {&Strings::SID_T2, 6},       {&Strings::SID_T3, 7},  {&Strings::SID_T4, 8},
};
// Digital channels: the basic services CC1 to CC4 (values 1 to 4) and the
// advanced services 1 to 6 (values 5 to 10).
constexpr OptionItem DigitalCaptions[PreferencesModule2::CCKeyCapacity] = {
    {&OptionTexts::FixedOff, 0},  {&Strings::SID_CC1, 1},        {&Strings::SID_CC2, 2},
    {&Strings::SID_CC3, 3},       {&Strings::SID_CC4, 4},        {&Strings::SID_SERVICE_1, 5},
    {&Strings::SID_SERVICE_2, 6}, {&Strings::SID_SERVICE_3, 7},  {&Strings::SID_SERVICE_4, 8},
    {&Strings::SID_SERVICE_5, 9}, {&Strings::SID_SERVICE_6, 10},
};
// What a digital channel offers when the programme reports no service.
constexpr OptionItem FallbackCaptions[] = {
    {&OptionTexts::FixedOff, 0},  {&Strings::SID_CC1, 1},       {&Strings::SID_CC3, 3},
    {&Strings::SID_SERVICE_1, 5}, {&Strings::SID_SERVICE_2, 6}, {&Strings::SID_SERVICE_3, 7},
    {&Strings::SID_SERVICE_4, 8}, {&Strings::SID_SERVICE_5, 9}, {&Strings::SID_SERVICE_6, 10},
};
// Splits the digital values into two ranges: 1 to 4 are basic and 5 to 10 advanced. Subtracting it
// gives the zero-based advanced index, so value 7 is advanced index 2.
constexpr int32_t FirstAdvancedService = 5;

using P = PreferencesModule2;

// The rows whose option ids have no named constant.
constexpr int32_t ContentTypeRow = 5;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(PreferencesModule2::ModuleIdByte, id);
}

// A row with an empty item list gets its entries elsewhere: rear audio from RearSharedList, the
// automatic inputs and the caption key through their GetData handler and Num. The TV row has no
// Initialize handler because its two entries never change with the number of inputs.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_SIDE_AUDIO), &Strings::SID_SIDE_AUDIO, K::TextList, SideAudioItems,
     Bind<&W::OnGetSideSharedAudio, &W::OnSetSideSharedAudio>},
    {RearAudioIndex,
     &Strings::SID_REAR_AUDIO,
     K::TextList,
     {},
     Bind<&W::OnGetRearSharedAudio, &W::OnSetRearSharedAudio>,
     0,
     Handler<&P::RearShared_Initialize>},
    {Row(OPTION_TYPE_PC_INPUT), &Strings::SID_PC_INPUT, K::TextList, PCInputItems,
     Bind<&W::OnGetSharedPCInput, &W::OnSetSharedPCInput>},
    {Row(OPTION_TYPE_VIDEO1_HD1_AUDIO), &Strings::SID_VIDEO1_HD1_AUDIO, K::TextList, Video1HD1AudioItems,
     Bind<&W::OnGetSideSharedAudio, &W::OnSetSideSharedAudio>},
    {Row(OPTION_TYPE_PC_HDMI3_AUDIO), &Strings::SID_PC_HDMI3_AUDIO, K::TextList, PCHDMI3AudioItems,
     Bind<&W::OnGetRearSharedAudio, &W::OnSetRearSharedAudio>},
    {ContentTypeRow,
     &Strings::SID_AUTO_CONTENT_ENHANCEMENT,
     K::OffOn,
     {},
     Bind<&W::OnGetHDMI_EnableContentType, &W::OnSetHDMI_EnableContentType>},
    {Row(OPTION_TYPE_HOPLET), &Strings::SID_HOPLET, K::OffOn, {}, Bind<&W::OnGetHDMI_Hoplet, &W::OnSetHDMI_Hoplet>},
    {Row(OPTION_TYPE_RGB_RANGE), &Strings::SID_RGB_RANGE, K::TextList, RGBRangeItems,
     Bind<&W::OnGetHDMI_RGBRange, &W::OnSetHDMI_RGBRange>},
    {Row(OPTION_TYPE_HDMI_INPUT_MODE), &Strings::SID_HDMI_INPUT_MODE, K::TextList, HDMIInputModeItems,
     Bind<&W::OnGetHDMI_InputMode, &W::OnSetHDMI_InputMode>},
    {Row(OPTION_TYPE_DIGITAL_OUTPUT), &Strings::SID_DIGITAL_OUTPUT, K::TextList, DigitalOutputItems,
     Bind<&W::OnGetDigitalAudioOutput, &W::OnSetDigitalAudioOutput>},
    {Row(OPTION_TYPE_AUTO_INPUT_ENABLE),
     &Strings::SID_AUTO_INPUT_ENABLE,
     K::OffOn,
     {},
     Bind<&W::OnGetEnableAutoInput, &W::OnSetEnableAutoInput>},
    {Row(OPTION_TYPE_AUTOMATIC_POWER_DOWN),
     &Strings::SID_AUTOMATIC_POWER_DOWN,
     K::OffOn,
     {},
     Bind<&W::OnGetAutomaticPowerDown, &W::OnSetAutomaticPowerDown>},
    {AutoInputTVIndex,
     &Strings::SID_TV,
     K::TextList,
     {},
     Bind<&W::OnGetAutoInputTV, &W::OnSetAutoInputTV>,
     0,
     nullptr,
     Handler<&P::AutoInput_Id2Val>,
     Handler<&P::AutoInput_Val2Id>,
     Handler<&P::AutoInput_GetData>},
    {AutoInputCableSatIndex,
     &Strings::SID_CABLE_SAT,
     K::TextList,
     {},
     Bind<&W::OnGetAutoInputCableSat, &W::OnSetAutoInputCableSat>,
     0,
     Handler<&P::AutoInput_Initialize>,
     Handler<&P::AutoInput_Id2Val>,
     Handler<&P::AutoInput_Val2Id>,
     Handler<&P::AutoInput_GetData>},
    {AutoInputBDDVDIndex,
     &Strings::SID_BD_DVD,
     K::TextList,
     {},
     Bind<&W::OnGetAutoInputBDDVD, &W::OnSetAutoInputBDDVD>,
     0,
     Handler<&P::AutoInput_Initialize>,
     Handler<&P::AutoInput_Id2Val>,
     Handler<&P::AutoInput_Val2Id>,
     Handler<&P::AutoInput_GetData>},
    {AutoInputAUXIndex,
     &Strings::SID_AUX,
     K::TextList,
     {},
     Bind<&W::OnGetAutoInputAUX, &W::OnSetAutoInputAUX>,
     0,
     Handler<&P::AutoInput_Initialize>,
     Handler<&P::AutoInput_Id2Val>,
     Handler<&P::AutoInput_Val2Id>,
     Handler<&P::AutoInput_GetData>},
    {Row(OPTION_TYPE_TV_MODEL_ID), nullptr, K::CodedList, TVModelIdItems, Bind<&W::OnGetTVModelId, &W::OnSetTVModelId>},
    {CCKeyIndex,
     &Strings::SID_CLOSED_CAPTION,
     K::TextList,
     {},
     Bind<&W::OnGetCCKey, &W::OnSetCCKey>,
     0,
     Handler<&P::CCKey_Initialize>,
     Handler<&P::CCKey_Id2Val>,
     Handler<&P::CCKey_Val2Id>,
     Handler<&P::CCKey_GetData>},
    // The screen that shows it keeps one value per input itself.
    {Row(OPTION_TYPE_NO_SIGNAL_POWERDOWN), nullptr, K::OffOn},
};
static_assert(RowsFit(Rows, PreferencesModule2::OptionCount), "the rows are in order and within the module's table");

}  // namespace

PreferencesModule2::PreferencesModule2(Wrapper* settings)
{
    // Build comes first: the lines after it adjust records that it sets up from Rows.
    Build(ModuleIdByte, settings, OptionCount, Rows);
    RearSharedList[0] = {&Strings::SID_PC, 0};
    RearSharedList[1] = {&Strings::SID_HDMI_4, 1};
    // The record uses the module's own array instead of a constant table, so that
    // RearShared_Initialize can exchange the first text in place.
    Options.At(RearAudioIndex)->Items = RearSharedList;
    Options.At(RearAudioIndex)->Num = static_cast<int32_t>(std::size(RearSharedList));
    // The TV's list: "--" and input 0.
    Options.At(AutoInputTVIndex)->Num = 2;
    // Gives the caption record a usable list of nine entries before CCKey_Initialize has looked at
    // the current channel.
    OfferCaptionServices(AnalogCaptions);
}

void PreferencesModule2::RearShared_Initialize(Kit::XObject*)
{
    // Only the text changes; the item's value stays 0, so the stored choice keeps its meaning. The
    // 1 compared here is the Tavrin HD2 entry of PCInputItems.
    if (Settings)
        RearSharedList[0].Text = Settings->OnGetSharedPCInput() == 1 ? &Strings::SID_TAVRIN_HD2 : &Strings::SID_PC;
}

// ---- Automatic input per device ----------------------------------------------

int32_t PreferencesModule2::AutoInputSourceIndex(OptionDataClass* record, int32_t id)
{
    // The TV has one real item, so it maps to input 0 whatever the id.
    if (record == Options.At(AutoInputTVIndex))
        return 0;
    // Item 0 is "--" and input 0 is not offered, so the two shifts cancel out and item 2 is input
    // 2.
    if (record == Options.At(AutoInputBDDVDIndex))
        return id;
    // Here only "--" precedes the inputs: item 1 is input 0 and item 3 is input 2. Item 0 would
    // give -1, so callers deal with "--" before asking.
    return id - 1;
}

void PreferencesModule2::AutoInput_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    // The TV's Num is fixed by the constructor and must not be overwritten with the number of
    // inputs.
    if (!record || !Settings || record == Options.At(AutoInputTVIndex))
        return;
    const int32_t sources = std::max(Settings->GetValidSourceNum(), 0);
    // With four inputs BD/DVD gets 4 entries ("--" and inputs 1 to 3), while CABLE/SAT and AUX get
    // 5 ("--" and inputs 0 to 3).
    record->Num = record == Options.At(AutoInputBDDVDIndex) ? sources : sources + 1;
}

void PreferencesModule2::AutoInput_Id2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    // The stored value is a source id from the settings object, not the list position. A position
    // outside the list leaves Value as it was.
    if (record->Id == 0)
        record->Value = NoInputValue;
    else if (record->Id > 0 && record->Id < record->Num)
        record->Value = Settings->GetSourceId(AutoInputSourceIndex(record, record->Id));
}

void PreferencesModule2::AutoInput_Val2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    // Any negative value counts as "--", not just NoInputValue.
    if (record->Value < 0) {
        record->Id = 0;
        return;
    }
    // Reverses AutoInputSourceIndex: input index 2 becomes item 2 for BD/DVD and item 3 for AUX.
    // For the TV, index 0 becomes item 1, and index 1 becomes item 2, which its Num of 2 rejects.
    const int32_t index = Settings->GetSourceIndex(record->Value);
    const int32_t id = record == Options.At(AutoInputBDDVDIndex) ? index : index + 1;
    // An input the list does not offer (input 0 for BD/DVD, an input the set
    // no longer has) is shown as unknown, never as "--".
    record->Id = id >= 1 && id < record->Num ? id : OptionDataClass::UnknownId;
}

void PreferencesModule2::AutoInput_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    auto* courier = Kit::New<OptionCourier>();
    // Set first so that an unknown item still carries the stored value; the branches below replace
    // it for "--" and for offered inputs.
    courier->Value = record->Value;
    if (record->Id == 0) {
        courier->Text = "--";
        courier->Value = NoInputValue;
    } else if (record->Id > 0 && record->Id < record->Num) {
        const int32_t source = Settings->GetSourceId(AutoInputSourceIndex(record, record->Id));
        courier->Text = Settings->GetSourceName(source);
        courier->Value = source;
    }
    record->Courier = courier;
}

// ---- Closed-caption key ---------------------------------------------------------

void PreferencesModule2::OfferCaptionServices(std::span<const OptionItem> table)
{
    // The cap keeps a longer table from running past the two arrays, which hold text and value of
    // the same item at the same position.
    const size_t count = std::min(table.size(), static_cast<size_t>(CCKeyCapacity));
    for (size_t i = 0; i < count; ++i) {
        CCKeyTexts[i] = TextOf(table[i].Text);
        CCKeyValues[i] = table[i].Value;
    }
    // Entries left over from a longer earlier list stay in the arrays; Num is what hides them from
    // the handlers.
    Options.At(CCKeyIndex)->Num = static_cast<int32_t>(count);
}

int32_t PreferencesModule2::OfferReportedServices()
{
    // Slot 0 is not written here and Num is not set: the caller puts "Off" there and sizes the
    // list. The caller must also have checked Settings, which is used below without a test.
    int32_t count = 0;
    for (int32_t value = 1; value < CCKeyCapacity; ++value) {
        const bool advanced = value >= FirstAdvancedService;
        // Basic and advanced services are each asked for by an index from 0: value 3 asks for
        // basic index 2, value 6 for advanced index 1.
        Structures::CaptionServiceInfo* info =
            Settings->GetCaptionServiceInfo(advanced, advanced ? value - FirstAdvancedService : value - 1);
        if (!info)
            continue;
        // Counting before storing leaves slot 0 free and packs the services without gaps. If only
        // values 1 and 6 are reported, they land in slots 1 and 2; all ten would end in slot 10,
        // the last one.
        ++count;
        const Kit::String entry = TextOf(DigitalCaptions[value].Text);
        const Kit::String language = Settings->GetFullLangName(info->Language);
        Kit::String text = entry;
        // A basic service shows the language followed by its own name, as several can share a
        // language. An advanced one shows the language alone, with " ER" added when Flag2 is set.
        // Without a language name the entry's own name remains.
        if (language.Length() > 0 && !advanced)
            text = language + u' ' + entry;
        else if (language.Length() > 0)
            text = info->Flag2 ? language + Kit::String(" ER") : language;
        CCKeyTexts[count] = text;
        CCKeyValues[count] = value;
    }
    return count;
}

void PreferencesModule2::CCKey_Initialize(Kit::XObject*)
{
    // The record is taken from the table, not from the sender, so the handler works on the caption
    // row whoever calls it.
    OptionDataClass* record = Options.At(CCKeyIndex);
    if (!record || !Settings)
        return;
    const int32_t type = Settings->GetSourceType(Settings->GetCurrentSource(0));
    const bool tuner = type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL;
    // The source type is tested first, so channel information is read only when the current source
    // is a tuner.
    if (!tuner || !Settings->GetCurrentChannelInfo()->IsDigital) {
        // Binding and list have to change together, because the same number means different
        // services: 5 is T1 in the analogue list but service 1 in the digital one.
        record->RefValue = Bind<&W::OnGetCCKey, &W::OnSetCCKey>(Settings.Get());
        OfferCaptionServices(AnalogCaptions);
        return;
    }
    record->RefValue = Bind<&W::OnGetCCKeyDigital, &W::OnSetCCKeyDigital>(Settings.Get());
    // Must be filled before Num is set below, since OfferReportedServices starts at slot 1.
    CCKeyTexts[0] = TextOf(DigitalCaptions[0].Text);
    CCKeyValues[0] = DigitalCaptions[0].Value;
    const int32_t reported = OfferReportedServices();
    // The fallback table brings its own "Off" and sets Num itself. Otherwise Num counts the
    // reported services plus "Off", so two services give 3.
    if (reported == 0)
        OfferCaptionServices(FallbackCaptions);
    else
        record->Num = reported + 1;
}

void PreferencesModule2::CCKey_Id2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    // Checked against both Num and the array size, so a Num larger than the arrays cannot lead to
    // a read beyond them.
    if (record && record->Id >= 0 && record->Id < std::min(record->Num, CCKeyCapacity))
        record->Value = CCKeyValues[record->Id];
}

void PreferencesModule2::CCKey_Val2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    // A service the programme does not carry selects "Off".
    record->Id = 0;
    const int32_t count = std::min(record->Num, CCKeyCapacity);
    // Searches by value because positions shift with the reported services: with the values 0, 1
    // and 6 offered, 6 is item 2, while 3 is not found and leaves item 0. Value itself is not
    // changed here.
    for (int32_t i = 0; i < count; ++i) {
        if (CCKeyValues[i] == record->Value) {
            record->Id = i;
            return;
        }
    }
}

void PreferencesModule2::CCKey_GetData(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    auto* courier = Kit::New<OptionCourier>();
    courier->Value = record->Value;
    // Text and value come from the module's arrays, since this record has no item table. For a
    // position outside the list the courier carries just the record's value.
    if (record->Id >= 0 && record->Id < std::min(record->Num, CCKeyCapacity)) {
        courier->Text = CCKeyTexts[record->Id];
        courier->Value = CCKeyValues[record->Id];
    }
    record->Courier = courier;
}

}  // namespace RuziRiv
