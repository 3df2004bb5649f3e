// Property backings of the settings object: settings-file keys, the
// register table and product properties, and the properties whose setters do
// more than store the value.

#include "facade/ruziriv/MediaSortView.h"
#include "facade/ruziriv/Wrapper.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/FactoryServices.h"
#include "facade/ruziriv/MediaIntervalView.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/Slot.h"
#include "platform/narb/Narb.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace RuziRiv {

namespace {

// The channel-browser lists shown, one bit per list. A store that has lost
// the key (an older or a damaged file that was otherwise read) shows the lists
// of a new set, not none.
constexpr const char* CBListMaskKey = "CBListMask";
uint32_t CBListMask(::PersistentData::PersistentData& store)
{
    if (store.IsStringExist(CBListMaskKey))
        return static_cast<uint32_t>(store.GetInteger(CBListMaskKey));
    for (const PersistentKey& key : PersistentKeys)
        if (std::string_view(key.Key) == CBListMaskKey)
            return static_cast<uint32_t>(key.First.Value);
    return 0;
}

// The register-table codes and the three-letter code of a menu language.
struct LanguageCodes {
    const char* TwoLetters;
    const char* ThreeLetters;
};
LanguageCodes CodesOfLanguage(int32_t language)
{
    if (language == 1)
        return {"es", "spa"};
    if (language == 2)
        return {"fr", "fre"};
    return {"en", "eng"};
}

constexpr int32_t ProductPropertyBacklightReset = 0x32;
constexpr int32_t ProductPropertyWhiteBalanceReset = 0x38;
// Store mode of the main window: 1 in the store, 0 at home.
constexpr int32_t ProductPathPropertyStoreMode = 0x32;

}  // namespace

// ---- Settings-file keys -----------------------------------------------------------

int32_t Wrapper::ReadKey(int32_t& field, const char* key)
{
    if (PersistentData)
        field = PersistentData->GetInteger(key);
    return field;
}

// A value the file could not take is taken back by the store: the field
// keeps what the store holds.
void Wrapper::WriteKey(int32_t& field, const char* key, int32_t value)
{
    field = value;
    if (PersistentData && PersistentData->PutInteger(key, value) == UDSM_OPEN_ERROR)
        field = PersistentData->GetInteger(key);
}

bool Wrapper::ReadKey(bool& field, const char* key)
{
    if (PersistentData)
        field = PersistentData->GetBool(key);
    return field;
}

void Wrapper::WriteKey(bool& field, const char* key, bool value)
{
    field = value;
    if (PersistentData && PersistentData->PutBool(key, value) == UDSM_OPEN_ERROR)
        field = PersistentData->GetBool(key);
}

int32_t Wrapper::ReadProductProperty(int32_t& field, int32_t id)
{
    int32_t value = 0;
    VELK_GetExtOemProperty(id, &value);
    field = value;
    return field;
}

void Wrapper::WriteProductProperty(int32_t& field, int32_t id, int32_t value)
{
    field = value;
    VELK_SetExtOemProperty(id, value);
}

void Wrapper::DispatchToEveryone(int32_t messageId)
{
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(messageId), nullptr);
}

// ---- Changes that could not be written ----------------------------------------------

namespace {

// MSG_OPTION_CHANGE's Param when settings the set could not write were taken
// back: the open menu pages show the stored values again.
constexpr int32_t OptionChangeTakenBack = 1;

}  // namespace

void Wrapper::ChangeNotKept(Kit::XObject*)
{
    // The failure is found inside the setter that a row or a bar called;
    // the screens are told once that work is done.
    if (ChangeNotKeptPending_)
        return;
    ChangeNotKeptPending_ = true;
    Kit::IdleSignal(Kit::SlotOf(this, &Wrapper::TellChangeNotKept), this);
}

void Wrapper::TellChangeNotKept(Kit::XObject*)
{
    ChangeNotKeptPending_ = false;
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE, nullptr, OptionChangeTakenBack), nullptr);
    const Kit::String text(Strings::SID_CHANGE_NOT_KEPT.Get(Kit::GetLanguage()));
    SendToNonMenuSystem(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, Kit::New<Structures::RefString>(text), 0), true);
}

// ---- Channel-browser lists -------------------------------------------------------------

bool Wrapper::IsCBListEnabled(int32_t list)
{
    if (!PersistentData || list < 0 || list > 31)
        return false;
    return (CBListMask(*PersistentData) >> list & 1u) != 0;
}

void Wrapper::SetCBListStatus(int32_t list, bool enabled)
{
    if (!PersistentData || list < 0 || list > 31)
        return;
    const uint32_t bit = 1u << list;
    const uint32_t mask = CBListMask(*PersistentData);
    PersistentData->PutInteger(CBListMaskKey, static_cast<int32_t>(enabled ? mask | bit : mask & ~bit));
}

// ---- Media player settings -----------------------------------------------------------

const Wrapper::MediaView Wrapper::IntervalViews[1] = {
    {WinIDs::WIN_ID_PhotoSingleView, "MediaPlayer::PhotoSingleView"},
};
const Wrapper::MediaView Wrapper::SortViews[4] = {
    {WinIDs::WIN_ID_PhotoMultiView, "MediaPlayer::PhotoMultiView"},
    {WinIDs::WIN_ID_PhotoMultiView, "MediaPlayer::PhotoListView"},
    {WinIDs::WIN_ID_MovieListView, "MediaPlayer::MovieListView"},
    {WinIDs::WIN_ID_MusicListView, "MediaPlayer::MusicListView"},
};

Kit::XObject* Wrapper::OpenMediaView(std::span<const MediaView> views)
{
    for (const MediaView& view : views) {
        Kit::XObject* form = MainApp::WidgetManager.Get()->FindForm(view.WinId);
        if (form && std::string_view(form->GetClass().Name) == view.ClassName)
            return form;
    }
    return nullptr;
}

int32_t Wrapper::OnGetMM_IntervalTime()
{
    return ReadKey(MM_IntervalTime, "MM_IntervalTime");
}

void Wrapper::OnSetMM_IntervalTime(int32_t value)
{
    WriteKey(MM_IntervalTime, "MM_IntervalTime", value);
    if (auto* view = dynamic_cast<MediaIntervalView*>(OpenMediaView(IntervalViews)))
        view->ApplyIntervalChange();
}

int32_t Wrapper::OnGetMM_SortMode()
{
    return ReadKey(MM_SortMode, "MM_SortMode");
}

void Wrapper::OnSetMM_SortMode(int32_t value)
{
    WriteKey(MM_SortMode, "MM_SortMode", value);
    // An open browse screen re-sorts its list at once.
    if (auto* view = dynamic_cast<MediaSortView*>(OpenMediaView(SortViews)))
        view->ApplySortChange();
}

int32_t Wrapper::OnGetEnableDlna()
{
    return ReadKey(EnableDlna, "EnableDlna");
}

void Wrapper::OnSetEnableDlna(int32_t value)
{
    WriteKey(EnableDlna, "EnableDlna", value);
    if (MediaBridge)
        MediaBridge->EnableDlna(value);
}

// ---- Channels and inputs ------------------------------------------------------------

int32_t Wrapper::OnGetChannelTuningMode()
{
    return ReadKey(ChannelTuningMode, "ChannelTuningMode");
}

void Wrapper::OnSetChannelTuningMode(int32_t value)
{
    WriteKey(ChannelTuningMode, "ChannelTuningMode", value);
    History->DeleteRFChannelHistory(OnGetAntCableIn() == 1);
}

int32_t Wrapper::OnGetInputLock()
{
    return ReadKey(InputLock, "InputLock");
}

void Wrapper::OnSetInputLock(int32_t value)
{
    WriteKey(InputLock, "InputLock", value);
    // Every input the middleware lists except the tuners and the types 7 and
    // 9, then the analogue channels 3-0 and 4-0 where players come in.
    const int32_t count = GetNumSources();
    for (int32_t index = 0; index < count; ++index) {
        const int32_t source = GetSourceId(index);
        const int32_t type = GetSourceType(source);
        if (type == 1 || type == 7 || type == 9 || type == 12)
            continue;
        SetSourceLock(source, value != 0);
    }
    for (int32_t major : {3, 4})
        SetChannelLock(Kit::New<Structures::VirtualChannel>(major, 0), value == 2);
}

int32_t Wrapper::OnGetThreeD_EnableTimer()
{
    return ReadKey(ThreeD_EnableTimer, "ThreeD_EnableTimer");
}

// ---- Power-down, store mode and the on-timer --------------------------------------------

int32_t Wrapper::OnGetAutomaticPowerDown()
{
    return ReadKey(AutomaticPowerDown, "AutomaticPowerDown");
}

void Wrapper::OnSetAutomaticPowerDown(int32_t value)
{
    WriteKey(AutomaticPowerDown, "AutomaticPowerDown", value);
    if (PersistentData)
        PersistentData->RemoveString("AutomaticPowerDown_User");
    StartAutoPowerTimer();
}

int32_t Wrapper::OnGetStickerDemo()
{
    return ReadKey(StickerDemo, "StickerDemo");
}

void Wrapper::OnSetStickerDemo(int32_t value)
{
    StickerDemo = value;
    if (PersistentData && PersistentData->GetInteger("StickerDemo") != value)
        PersistentData->PutInteger("StickerDemo", value);
    if (value != 0)
        StartAutoDemoTimer();
    else
        StopAutoDemoTimer();
}

int32_t Wrapper::OnGetLocation()
{
    Location = OnGetRetailMode() ? 1 : 0;
    return Location;
}

void Wrapper::OnSetLocation(int32_t value)
{
    // While in the store the viewer's automatic power-down choice is kept
    // aside as choice + 1, so that a choice of 0 differs from none.
    constexpr const char* SavedChoice = "AutomaticPowerDown_User";
    Location = value;
    if (value == 0) {
        OnSetRetailMode(false);
        if (PersistentData) {
            const int32_t saved = PersistentData->GetInteger(SavedChoice);
            if (saved > 0)
                OnSetAutomaticPowerDown(saved - 1);
        }
        OnSetStickerDemo(0);
        VELK_SetExtOemPathProperty(0, ProductPathPropertyStoreMode, 0);
        return;
    }
    const bool alreadyInStore = OnGetRetailMode();
    OnSetRetailMode(true);
    int32_t choice = OnGetAutomaticPowerDown();
    // Already in the store, the choice kept aside is still the viewer's: the
    // forced 0 must not replace it.
    if (alreadyInStore && PersistentData && PersistentData->GetInteger(SavedChoice) > 0)
        choice = PersistentData->GetInteger(SavedChoice) - 1;
    OnSetAutomaticPowerDown(0);
    if (PersistentData)
        PersistentData->PutInteger(SavedChoice, choice + 1);
    OnSetStickerDemo(1);
    VELK_SetExtOemPathProperty(0, ProductPathPropertyStoreMode, 1);
}

int32_t Wrapper::OnGetOnTimerTime()
{
    // Shown while the on-timer is off, and what it falls back to.
    constexpr int32_t OffMinutes = 10;
    // The on-timer reaches at most 12 hours ahead.
    constexpr int64_t MostMinutes = 720;
    if (OnGetEnableTimer() == 0) {
        OnTimerTime = OffMinutes;
        return OnTimerTime;
    }
    const int64_t stored = PersistentData ? PersistentData->GetInteger("OnTimer_Time") : 0;
    const int64_t now = GetCurrentTime()->GetTicks();
    Kit::Trace("currtick", now, "tick", stored);
    const int64_t ahead = stored - now;
    const int64_t minutes = ahead > 0 ? (ahead + 59) / 60 : 0;
    // A moment that has come or passed, or lies too far ahead, switches the
    // on-timer off.
    if (minutes < 1 || minutes > MostMinutes) {
        OnSetEnableTimer(0);
        OnTimerTime = OffMinutes;
        return OnTimerTime;
    }
    OnTimerTime = static_cast<int32_t>(minutes);
    return OnTimerTime;
}

void Wrapper::OnSetOnTimerTime(int32_t value)
{
    OnTimerTime = value;
    if (value < 1)
        return;
    Structures::LocalTime* now = GetCurrentTime();
    const int32_t seconds = static_cast<int32_t>(std::min<int64_t>(int64_t {value} * 60, INT32_MAX));
    Structures::LocalTime* target = now->AddTicks(seconds);
    Kit::Trace("curr timer", now->Hour, now->Minute);
    Kit::Trace("new timer", target->Hour, target->Minute);
    TimerHour = target->Hour;
    TimerMin = target->Minute;
    // The moment is also the on-timer's start in its timer record, which the
    // page writes to the set: the set wakes at the start its record holds.
    OnSetTimerStartTime(target);
    if (PersistentData)
        PersistentData->PutInteger("OnTimer_Time", target->GetTicks());
}

// ---- Menu language ----------------------------------------------------------------

int32_t Wrapper::GetMenuLanguage()
{
    return PersistentData ? PersistentData->GetInteger("Language") : 0;
}

void Wrapper::SetMenuLanguage(int32_t value)
{
    // A language the settings file cannot keep is not taken: the screens
    // stay in the one the set starts with.
    if (PersistentData && PersistentData->GetInteger("Language") != value &&
        PersistentData->PutInteger("Language", value) == UDSM_OPEN_ERROR)
        value = PersistentData->GetInteger("Language");
    MenuLanguage = value;
    SetLanguage(value);
    SetPreferRatingLanguage(value);
    SetHdmiCecLanguage(value);
    const LanguageCodes codes = CodesOfLanguage(value);
    if (GetStringFromRegisterTable("LANGUAGE_1") != Kit::String(codes.TwoLetters))
        PutStringToRegisterTable("LANGUAGE_1", codes.TwoLetters);
    if (GetStringFromRegisterTable("LANGUAGE_2") != Kit::String(codes.ThreeLetters))
        PutStringToRegisterTable("LANGUAGE_2", codes.ThreeLetters);
}

int32_t Wrapper::OnGetMenuLanguage()
{
    MenuLanguage = GetMenuLanguage();
    return MenuLanguage;
}

void Wrapper::OnSetMenuLanguage(int32_t value)
{
    MenuLanguage = value;
    SetMenuLanguage(value);
}

void Wrapper::SetHdmiCecLanguage(int32_t language)
{
    Kit::Trace("Set HDMI CEC language", language);
    ::Wrapper::AnsiText<4> code(CodesOfLanguage(language).ThreeLetters);
    VELK_SetUILanguage(code.Get());
}

// ---- Network type and game timer ------------------------------------------------------

int32_t Wrapper::OnGetNetworkType()
{
    return ReadKey(NetworkType, "NetworkType");
}

void Wrapper::OnSetNetworkType(int32_t value)
{
    NetworkType = value;
    if (PersistentData && PersistentData->GetInteger("NetworkType") != value)
        PersistentData->PutInteger("NetworkType", value);
    if (value == 1) {
        NetworkSetup->LAN_Enable(false);
        NetworkSetup->WLAN_Enable(true);
    } else {
        NetworkSetup->WLAN_Enable(false);
        NetworkSetup->LAN_Enable(true);
    }
}

void Wrapper::OnSetGameTimerIndex(int32_t index)
{
    GameTimerIndex = index;
    const int32_t minutes = TimerChoiceMinutes(index);
    Kit::Trace("Set game time", minutes);
    SetApplicationTimer(APPTIMER_ID_GAME, minutes,
                        Kit::LinkTo(this, &Wrapper::OnGetRemainGameTime, &Wrapper::OnSetRemainGameTime));
    const bool running = minutes != 0;
    if (PersistentData && PersistentData->GetBool("GameTimerActivated") != running)
        PersistentData->PutBool("GameTimerActivated", running);
}

int32_t Wrapper::OnGetCountry()
{
    const Kit::String code = GetStringFromRegisterTable("COUNTRY_3");
    Country = code == "CAN" ? 1 : (code == "MEX" ? 2 : 0);
    return Country;
}

void Wrapper::OnSetCountry(int32_t value)
{
    Country = value;
    const char* twoLetters = value == 1 ? "CA" : (value == 2 ? "MX" : "US");
    const char* threeLetters = value == 1 ? "CAN" : (value == 2 ? "MEX" : "USA");
    if (GetStringFromRegisterTable("COUNTRY_2") != Kit::String(twoLetters))
        PutStringToRegisterTable("COUNTRY_2", twoLetters);
    if (GetStringFromRegisterTable("COUNTRY_3") != Kit::String(threeLetters))
        PutStringToRegisterTable("COUNTRY_3", threeLetters);
}

// ---- Product properties ------------------------------------------------------------------

void Wrapper::WB_Reset()
{
    // The white balance of the current picture mode on the main window's source.
    int32_t record[2] = {OnGetVideoPreset(), GetCurrentSource(0)};
    VELK_SetExtOemProperty(ProductPropertyWhiteBalanceReset, reinterpret_cast<intptr_t>(record));
}

void Wrapper::ResetBacklightAdjustment()
{
    VELK_SetExtOemProperty(ProductPropertyBacklightReset, 0);
}

void Wrapper::ForceApplyQuelpix()
{
    FactoryServices* factory = BoundFactoryServices();
    if (QuelpixRunning && factory)
        factory->ForceApplyQuelpix();
}

// ---- Network applications ----------------------------------------------------------------

void Wrapper::DeactivateNetworkApp(int32_t kind)
{
    Kit::Trace("Deactivate Network App", kind);
    NARB_ResetConnectedApps(kind);
}

}  // namespace RuziRiv
