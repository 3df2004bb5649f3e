// Construction of the settings object, its factory reset and the group
// resets, and the reset marks of the three picture-option groups.

#include "facade/ruziriv/Wrapper.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/ResetKeys.h"

#include "platform/velk/Velk.h"
#include "resources/bitmaps/ChannelLogoBitmaps.h"

#include <cstdio>
#include <span>
#include <string>
#include <unordered_set>

namespace RuziRiv {

namespace {

// Source names by source id: language-variant texts, or fixed texts that
// stay the same in every language. Ids 25 to 28 have none.
const Kit::LangText SourceNameTexts[Wrapper::SourceCount] = {
    {"Tuner 1", "Syntoniseur 1", "Sintonizador 1"},
    {"CVBS"},
    {"CVBS/SVideo 2"},
    {"CVBS/SVideo 3"},
    {"CVBS/SVideo 4"},
    {"CVBS"},
    {"Video 2", "Vidéo 2", "Video 2"},
    {"Video 3"},
    {"Video 4"},
    {"SVideo 1"},
    {"SVideo 2"},
    {"SVideo 3"},
    {"Component", "Composante", "Componente"},
    {"Tavrin HD2", "Tavrin HD2", "Tavrin HD2"},
    {"Component 3"},
    {"HDMI"},
    {"HDMI 2", "HDMI 2", "HDMI 2"},
    {"HDMI 3", "HDMI 3", "HDMI 3"},
    {"HDMI 4", "HDMI 4", "HDMI 4"},
    {"HDMI 5"},
    {"HDMI 6"},
    {"VGA"},
    {"EXT"},
    {"USB"},
    {"MM"},
    {""},
    {""},
    {""},
    {""},
    {"Tuner 2", "Syntoniseur 2", "Sintonizador 2"},
};

const Kit::LangText UnknownSourceText {"Unknown", "Inconnu", "Desconocido"};

// The big channel logos, slot by slot: the resource "ChannelLogoBig_" + the
// two digits.
constexpr const char* BigChannelLogoDigits[Wrapper::BigChannelLogoCount] = {
    "72", "74", "17", "69", "02", "37", "68", "44", "39", "35", "49", "38", "36", "64", "55",
    "18", "63", "71", "70", "57", "04", "75", "51", "50", "23", "22", "58", "27", "13", "47",
    "61", "24", "07", "20", "48", "62", "19", "59", "01", "34", "52", "33", "25", "73", "60",
    "56", "53", "76", "65", "54", "29", "43", "66", "11", "06", "30", "15", "67"};

// Removes the keys of a reset, in its order.
void RemoveKeys(::PersistentData::PersistentData& store, std::span<const ResetKeys::Removed> keys)
{
    // The caller turns the store's automatic saving off around this loop, so that a long list of
    // keys does not cost one file write for each.
    for (const ResetKeys::Removed& removed : keys) {
        if (removed.Prefix)
            store.RemoveStrings(removed.Key);
        else
            store.RemoveString(removed.Key);
    }
}

// The picture options whose changes are marked, by group; `Reapply` options
// also make the light-sensor picture mode apply the picture again.
struct MarkedOption {
    // Ids come from two sets, the common ones of OptionDatabase and the product's own, and are
    // matched by exact value.
    int32_t Id;
    // Must be one of the three names IsMarkGroup accepts, otherwise SetOptionChange drops the mark
    // without a message.
    const char* Group;
    // For example, a contrast change only sets the mark, while a backlight change also calls
    // ForceApplyQuelpix.
    bool Reapply;
};
// An option without a row here leaves no mark when it changes, except for the base colours, which
// MarkOptionChange handles as a range.
constexpr MarkedOption MarkedOptions[] = {
    {OptionDatabase::OPTION_TYPE_BACKLIGHT, Wrapper::CommonPicture, true},
    {OptionDatabase::OPTION_TYPE_CONTRAST, Wrapper::CommonPicture, false},
    {OptionDatabase::OPTION_TYPE_BRIGHTNESS, Wrapper::CommonPicture, false},
    {OptionDatabase::OPTION_TYPE_SHARPNESS, Wrapper::CommonPicture, true},
    {RuziRiv::OPTION_TYPE_PANDREL, Wrapper::CommonPicture, false},
    {RuziRiv::OPTION_TYPE_BACKLIGHT_AUTO, Wrapper::CommonPicture, true},
    {OptionDatabase::OPTION_TYPE_DIGITAL_NR, Wrapper::AdvancedPicture, false},
    {OptionDatabase::OPTION_TYPE_ANALOG_NR, Wrapper::AdvancedPicture, false},
    {OptionDatabase::OPTION_TYPE_DYNAMIC_CONTRAST, Wrapper::AdvancedPicture, true},
    {OptionDatabase::OPTION_TYPE_SUPER_RESOLUTION, Wrapper::AdvancedPicture, true},
    {OptionDatabase::OPTION_TYPE_COLOR_MANAGER, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_GLIMROD, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_DNR, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_DYNAMIC_CONTRAST_AUTO, Wrapper::AdvancedPicture, true},
    {RuziRiv::OPTION_TYPE_SHARNIX_240, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_SHARNIX, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_FILM_STABILIZATION_240, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_FILM_STABILIZATION_AUTO, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_FILM_STABILIZATION, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE_AUTO, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL, Wrapper::AdvancedPicture, true},
    {RuziRiv::OPTION_TYPE_STATIC_GAMMA, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO, Wrapper::AdvancedPicture, true},
    {RuziRiv::OPTION_TYPE_VEMBA_CINEMA_MODE, Wrapper::AdvancedPicture, false},
    {RuziRiv::OPTION_TYPE_MOTREL_X_240, Wrapper::AdvancedPicture, false},
    {OptionDatabase::OPTION_TYPE_COLOR, Wrapper::ExpertPicture, true},
    {OptionDatabase::OPTION_TYPE_TINT, Wrapper::ExpertPicture, true},
    {OptionDatabase::OPTION_TYPE_RED_OFFSET, Wrapper::ExpertPicture, false},
    {OptionDatabase::OPTION_TYPE_GREEN_OFFSET, Wrapper::ExpertPicture, false},
    {OptionDatabase::OPTION_TYPE_BLUE_OFFSET, Wrapper::ExpertPicture, false},
    {OptionDatabase::OPTION_TYPE_RED_GAIN, Wrapper::ExpertPicture, false},
    {OptionDatabase::OPTION_TYPE_GREEN_GAIN, Wrapper::ExpertPicture, false},
    {OptionDatabase::OPTION_TYPE_BLUE_GAIN, Wrapper::ExpertPicture, false},
};
// The eighteen base-colour adjustments (red hue to cyan brightness).
constexpr int32_t BaseColorFirst = RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE;
// Both ends belong to the range, so the ids between them must stay consecutive and free of
// unrelated options.
constexpr int32_t BaseColorLast = RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_CYAN_BRIGHTNESS;

// Keeps unknown group names from becoming part of a key in the store.
bool IsMarkGroup(const Kit::String& group)
{
    return group == Wrapper::CommonPicture || group == Wrapper::AdvancedPicture || group == Wrapper::ExpertPicture;
}

// Where ResetChannelLocks gives up on a middleware that never reports the end
// of the ring: far beyond any channel map.
constexpr int32_t MaxRingWalk = 65536;

}  // namespace

Wrapper::Wrapper()
    : WrapperPictureOperations(this), WrapperAdjustBarRange(this), WrapperRatings(this), WrapperDisplayTexts(this),
      WrapperAudioNames(this), WrapperProgramInfo(this), WrapperNetApps(this), WrapperServiceOperations(this),
      WrapperScheduleCalls(this)
{
    FillSourceNames();
    // The page's rows read their values through this reference, so it must be set before the first
    // Refresh.
    SystemInfo->Settings = this;
    SeriesType = 4;
    NoSignalPowerDown = 0xFFFF;
    // A frozen picture is released after 15 minutes.
    FreezeTimer->OnSetBegin(900000);
    FreezeTimer->OnSetPeriod(0);
    // The timer is only prepared here; the constructor does not enable it.
    FreezeTimer->OnTrigger = Kit::SlotOf(this, &Wrapper::FreezeSlot);
    TZ707Active = true;
    for (int32_t slot = 0; slot < BigChannelLogoCount; ++slot)
        BigChannelLogos[slot] = Bitmaps::ChannelLogoBig(BigChannelLogoDigits[slot]);
}

// SourceNames holds texts already chosen for one language, so they must be fetched again after a
// language change. The logos stay as the constructor loaded them.
void Wrapper::ReInit()
{
    Super::ReInit();
    FillSourceNames();
    SystemInfo->Settings = this;
}

// The timers are stopped before the base class is taken down, so that FreezeSlot is not triggered
// on an object that is half dismantled.
void Wrapper::Done()
{
    if (FreezeTimer)
        FreezeTimer->OnSetEnabled(false);
    StopAutoDemoTimer();
    Super::Done();
}

void Wrapper::FillSourceNames()
{
    for (int32_t source = 0; source < SourceCount; ++source)
        SourceNames[source] = SourceNameTexts[source].Get();
}

// An id outside the table, such as -1, or one without a name gives the text for an unknown source.
// That text is looked up at each call, while the others come from the stored names.
Kit::String Wrapper::GetSourceName(int32_t source)
{
    if (source < 0 || source >= SourceCount || SourceNames[source].IsEmpty())
        return UnknownSourceText.Get();
    return SourceNames[source];
}

// The index is a slot of the digits table, not the number in the resource name: slot 0 holds logo
// 72 and slot 2 holds logo 17. Outside the table the result is null, which callers must expect.
Resources::Bitmap* Wrapper::GetBigChannelLogo(int32_t index)
{
    return index >= 0 && index < BigChannelLogoCount ? BigChannelLogos[index] : nullptr;
}

void Wrapper::FreezeSlot(Kit::XObject*)
{
    OnSetIsFrozen(false);
}

// ---- Factory reset ----------------------------------------------------------------

void Wrapper::ResetAll()
{
    OnSetTVForceOn(true);
    // This call saves the store by itself before the removal below begins, so a factory reset goes
    // through two such batches.
    ResetMMSettings();
    if (EventAgent)
        EventAgent->Clear();
    DynamicRating->ResetRegion();
    WB_Reset();
    ResetBacklightAdjustment();
    OnSetGameTimerIndex(0);
    OnSetNetworkType(0);

    // Without a store only the stored keys are skipped; the steps before and after still run.
    if (::PersistentData::PersistentData* store = PersistentData) {
        // One write of the settings file for the whole removal and the
        // default keys the root puts back.
        store->OnSetAutoSyncData(false);
        // The keys must go before the defaults are loaded, since the removal could otherwise
        // delete defaults just put back.
        RemoveKeys(*store, ResetKeys::FactoryReset);
        Kit::Signal(store->OnLoadDefaultData, this);
        // Automatic saving comes back only after the defaults are in; SyncData then writes the
        // collected changes.
        store->OnSetAutoSyncData(true);
        store->SyncData();
    }

    History->DeleteAllHistory();
    DeactivateNetworkApp(2);
    DeactivateNetworkApp(3);
    // Set after the removal and the loading of defaults, so that neither can replace these values.
    OnSetMenuLanguage(0);
    OnSetCountry(0);
    OnSetDisplayLED(1);
    Super::ResetAll();
}

// Clears the media keys in one batch of its own, so it works alone as well as within ResetAll. The
// media bridge is reset even when there is no store.
void Wrapper::ResetMMSettings()
{
    Kit::Trace("Reset Multimedia Module");
    if (::PersistentData::PersistentData* store = PersistentData) {
        store->OnSetAutoSyncData(false);
        RemoveKeys(*store, ResetKeys::MediaReset);
        Kit::Signal(store->OnLoadDefaultData, this);
        store->OnSetAutoSyncData(true);
        store->SyncData();
    }
    // The bridge may not exist, in which case the reset ends with the stored keys.
    if (MediaBridge) {
        MediaBridge->ResetDmcAccessControl();
        MediaBridge->ResetDmrName();
    }
}

void Wrapper::ResetChannelLocks()
{
    // Every channel of the master ring is visited; the walk ends when the
    // middleware reports the end (or fails), and also when it names a channel
    // a second time or never ends, so that a misbehaving middleware cannot
    // hold the set in this loop.
    std::unordered_set<int32_t> visited;
    // The pair -1, -1 stands for no current channel and makes the first request start the walk.
    VelkChannel channel {-1, -1};
    for (int32_t step = 0; step < MaxRingWalk; ++step) {
        VelkChannel next {-1, -1};
        // A result other than 0 ends the whole walk, and locks already removed stay removed.
        if (VELK_GetNextChannel(-1, -1, 0, channel.Major, channel.Minor, &next, 4, 0, 0) != 0)
            return;
        // Major and minor are united into one number for the set. If the ring gives 5.1, 5.2, 7.1
        // and then 5.1 again, the fourth step fails to insert and the walk ends.
        if (!visited.insert(::Wrapper::UniteChannelNum(next.Major, next.Minor)).second)
            return;
        // Moves on before the lock is looked at, so that the continue below cannot ask for the
        // same successor again.
        channel = next;
        int8_t locked = 0;
        // A channel whose lock cannot be read is passed over like an unlocked one, and the walk
        // goes on.
        if (VELK_GetChannelLock(channel.Major, channel.Minor, &locked) != 0 || locked == 0)
            continue;
        std::printf("Unlock Channel %d.%d\n", static_cast<int>(channel.Major), static_cast<int>(channel.Minor));
        VELK_SetChannelLock(channel.Major, channel.Minor, 0);
    }
}

// The middleware does the whole reset; a failure is printed and not returned to the caller.
void Wrapper::ResetAudioVideoSettings()
{
    const int32_t result = VELK_ResetAudioVideoProperties();
    if (result != 0)
        std::printf("VELK_ResetAudioVideoProperties Error 0x%x\n", static_cast<unsigned>(result));
}

// ---- Option-change marks ----------------------------------------------------------

int32_t Wrapper::CurrentPresetBit()
{
    // The remainder keeps the shift within 0 to 31: preset 3 gives 8, and -1, taken as unsigned,
    // gives bit 31. Presets 32 apart would share a bit.
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(OnGetVideoPreset()) % 32u));
}

// Each group has one stored integer with a bit for each video preset, and only the current
// preset's bit changes. With 5 stored (presets 0 and 2), marking under preset 1 gives 7; clearing
// under preset 0 then gives 6.
void Wrapper::SetOptionChange(const Kit::String& group, bool changed)
{
    ::PersistentData::PersistentData* store = PersistentData;
    if (!store || !IsMarkGroup(group))
        return;
    // The group name is part of the stored key, so renaming a group loses the marks saved under
    // the old name. IsOptionChanged must build the same key.
    const Kit::String key = Kit::String("ResetMark_") + group;
    const int32_t bit = CurrentPresetBit();
    const int32_t value = store->GetInteger(key);
    store->PutInteger(key, changed ? value | bit : value & ~bit);
}

// Answers for the current video preset only, so the result can change when the preset does. No
// store or an unknown group counts as unchanged.
bool Wrapper::IsOptionChanged(const Kit::String& group)
{
    ::PersistentData::PersistentData* store = PersistentData;
    if (!store || !IsMarkGroup(group))
        return false;
    return (store->GetInteger(Kit::String("ResetMark_") + group) & CurrentPresetBit()) != 0;
}

void Wrapper::MarkOptionChange(int32_t optionId)
{
    // Without a store the reapplying is skipped too, not just the mark.
    if (!PersistentData)
        return;
    // Product ids have bit 31 set: compared unsigned, the base-colour ids
    // form one range.
    const auto id = static_cast<uint32_t>(optionId);
    // Base colours count as advanced picture options, and a change to them does not call
    // ForceApplyQuelpix.
    if (id >= static_cast<uint32_t>(BaseColorFirst) && id <= static_cast<uint32_t>(BaseColorLast)) {
        SetOptionChange(AdvancedPicture, true);
        return;
    }
    for (const MarkedOption& option : MarkedOptions) {
        if (option.Id != optionId)
            continue;
        // The mark goes to the store before the picture is applied again.
        SetOptionChange(option.Group, true);
        if (option.Reapply)
            ForceApplyQuelpix();
        // The first matching row decides, so a second row with the same id would have no effect.
        // An id found in no row leaves the loop without a mark.
        return;
    }
}

}  // namespace RuziRiv
