// The answers of the confirmations: what Yes, No or the time-out of each
// type does to the settings, the stored keys, the recordings and the power.

#include "nonmenu/system/ConfirmMultiOptionDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Root.h"
#include "nonmenu/system/ConfirmTypes.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"

#include <array>
#include <cstring>
#include <string>

namespace NonMenuSystem {

namespace {

using Setter = void (RuziRiv::Wrapper::*)(int32_t);
using F = ::NonMenuSystem::Form;

using MainApp::Settings;

// The pointer is dereferenced unchecked, so the store has to exist before an answer reads, writes
// or removes a key.
PersistentData::PersistentData& Store()
{
    return *MainApp::PersistentData.Get();
}

// Open screens read their values again.
void OptionsChanged()
{
    // Declared first so that it is in scope while the message is made and while it is dispatched.
    // The null receiver addresses no single class, as with the deletions that go to every
    // listener.
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
}

// ---- The advanced picture reset, as data --------------------------------

constexpr int32_t PresetCount = ConfirmMultiOptionDialog::PictureModeCount;
// These numbers are indexes into Presets as well as values of OnGetVideoPreset, so a change in the
// order of the rows has to be matched here.
constexpr int32_t PresetQuelpix = 0;
constexpr int32_t PresetMovie1 = 3;
constexpr int32_t PresetGame = 6;
constexpr int32_t PresetPC = 7;
// Each of the three write tables has one row per series, 0 to 3. A series outside that range gets
// no row and is only traced.
constexpr int32_t SeriesCount = 4;

// Colour temperature, dynamic contrast and super-resolution level by preset
// (the level is left alone for Game and PC).
struct PresetDefaults {
    int32_t ColorTemperature;
    int32_t DynamicContrast;
    // Read only for presets other than Game and PC, so the 3 in those two rows has no effect.
    int32_t SuperResolutionLevel;
};
// Indexed directly by the preset number: preset 3 takes {2, 3, 3}, which is colour temperature 2,
// dynamic contrast 3 and level 3. The index must be checked against PresetCount first.
constexpr std::array<PresetDefaults, PresetCount> Presets {{
    {5, 5, 0},    // Quelpix
    {10, 10, 3},  // Sports
    {7, 7, 3},    // Standard
    {2, 3, 3},    // Movie 1
    {2, 5, 3},    // Movie 2
    {10, 10, 4},  // Store
    {7, 7, 3},    // Game
    {7, 5, 3},    // PC
}};

// One setting to write: a member function of the wrapper and its argument. Only setters that take
// a single int32_t and return nothing fit. Rows shorter than five are filled up with
// value-initialised entries whose Set is null, and the loop that writes them skips those.
struct Write {
    Setter Set;
    int32_t Value;
};
using Writes = std::array<Write, 5>;

// The noise-reduction, sharpness, film and cinema settings, in the order they
// are written, by kind of reset and the set's series. Unused places are null.
constexpr Write DNR(int32_t v)
{
    // The small builders below keep the tables readable and, being constexpr, let them be built at
    // compile time.
    return {&RuziRiv::Wrapper::OnSetDigitalNR, v};
}
constexpr Write ANR(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetAnalogNR, v};
}
constexpr Write SRS(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetSuperResolutionStatus, v};
}
// Sharpness has two setters: the tables use this one for series 1 and Sharp240 for series 2 and 3.
// Series 0 has no sharpness write.
constexpr Write Sharp(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetSharnix, v};
}
constexpr Write Sharp240(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetSharnix240, v};
}
constexpr Write Film(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetFilmStabilization, v};
}
// Used by series 3 alone; series 1 and 2 write Film, and series 0 writes Cinema instead. Its value
// is not just on or off: the tables pass 0, 1 and 3.
constexpr Write Film240(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetFilmStabilization240, v};
}
constexpr Write Cinema(int32_t v)
{
    return {&RuziRiv::Wrapper::OnSetVEMBA_CinemaMode, v};
}

// Game and PC presets.
constexpr std::array<Writes, SeriesCount> GameWrites {{
    {DNR(0), ANR(0), Cinema(0)},
    {DNR(0), ANR(0), Sharp(0), Film(0)},
    {DNR(0), ANR(0), Sharp240(0), Film(0)},
    {DNR(0), ANR(0), Sharp240(0), Film240(0)},
}};
// Other presets on the PC input: processing off, cinema mode on.
constexpr std::array<Writes, SeriesCount> PCInputWrites {{
    {DNR(0), ANR(0), SRS(0), Cinema(1)},
    {Sharp(0), DNR(0), ANR(0), SRS(0), Film(0)},
    {Sharp240(0), DNR(0), ANR(0), SRS(0), Film(0)},
    {Sharp240(0), DNR(0), ANR(0), SRS(0), Film240(1)},
}};
// Other presets on the other inputs.
constexpr std::array<Writes, SeriesCount> OtherWrites {{
    {DNR(1), ANR(4), SRS(1), Cinema(1)},
    {Sharp(1), DNR(1), ANR(4), SRS(1), Film(1)},
    {Sharp240(1), DNR(1), ANR(4), SRS(1), Film(1)},
    {Sharp240(1), DNR(1), ANR(4), SRS(1), Film240(3)},
}};

// ---- The deletions, as data ---------------------------------------------

struct Deletion {
    // Compared by text with the YesAction of the confirmation's row, so the spelling must be the
    // same in both places.
    const char* Action;
    // Sent as the message's parameter; it is how a receiver tells one kind of deletion from
    // another.
    int32_t Param;
    // Form::Count: every receiver.
    F Receiver;
};
// The five names also stand in the table of Action, where they all lead to DeleteItem. A new kind
// of deletion needs an entry in both tables: without the one here, DeleteItem finds no match and
// sends nothing.
constexpr Deletion Deletions[] = {
    {"DeleteMovieFile", 1, F::MovieListView},
    {"DeleteRecordedShow", 2, F::Count},
    {"DeleteScheduledRecord", 3, F::ScheduledRecordDialog},
    {"DeleteEPGRecord", 4, F::Count},
    {"DeleteChannelLogo", 5, F::Count},
};

// Pairs the text a confirmation row uses for an answer with the method that carries it out. Every
// method takes the sender, so one slot type serves them all.
struct NamedAction {
    const char* Name;
    void (ConfirmMultiOptionDialog::*Method)(Kit::XObject*);
};

}  // namespace

// Walks the table and binds the first method whose name matches exactly, case included. The name
// must not be null, since strcmp reads it. Several names may share a method: "DeleteMovieFile" and
// "DeleteEPGRecord" both give DeleteItem, which finds out from ConfirmType which one was meant.
Kit::SlotValue ConfirmMultiOptionDialog::Action(const char* name)
{
    using D = ConfirmMultiOptionDialog;
    // EnterPrevState takes no sender, so its name is bound to EnterPrevStateSlot, which has the
    // signature the table needs.
    static constexpr NamedAction Actions[] = {
        {"EnterPrevState", &D::EnterPrevStateSlot},
        {"ResetAllPictureSettingsSlot", &D::ResetAllPictureSettingsSlot},
        {"ResetAdvancedPictureSettingsSlot", &D::ResetAdvancedPictureSettingsSlot},
        {"ResetExpertPictureSettingsSlot", &D::ResetExpertPictureSettingsSlot},
        {"ResetColorTemperatureSlot", &D::ResetColorTemperatureSlot},
        {"CopyToAllInputsSlot", &D::CopyToAllInputsSlot},
        {"ResetBaseColorSettingsSlot", &D::ResetBaseColorSettingsSlot},
        {"ResetAllSlot", &D::ResetAllSlot},
        {"DeletePinSlot", &D::DeletePinSlot},
        {"ResetRatingSlot", &D::ResetRatingSlot},
        {"Delete3DPinSlot", &D::Delete3DPinSlot},
        {"ResetAutoInputSlot", &D::ResetAutoInputSlot},
        {"ResetRRTSlot", &D::ResetRRTSlot},
        {"ResetChBrowserSlot", &D::ResetChBrowserSlot},
        {"ResetDigitalCC", &D::ResetDigitalCC},
        {"ResetPicturePosition", &D::ResetPicturePosition},
        {"ResetPCSettings", &D::ResetPCSettings},
        {"ResetAudioSlot", &D::ResetAudioSlot},
        {"ResetCCSettings", &D::ResetCCSettings},
        {"ResetLocksSlot", &D::ResetLocksSlot},
        {"ResetScreenSaver", &D::ResetScreenSaver},
        {"ResetScaleWindow", &D::ResetScaleWindow},
        {"StartQuickSetup", &D::StartQuickSetup},
        {"DeactivateNetAppSlot", &D::DeactivateNetAppSlot},
        {"ResetYahoo", &D::ResetYahoo},
        {"Continue3DSlot", &D::Continue3DSlot},
        {"Abort3DSlot", &D::Abort3DSlot},
        {"CorfirmUpdate", &D::CorfirmUpdate},
        {"USBUpdateAbort", &D::USBUpdateAbort},
        {"StartRecord", &D::StartRecord},
        {"StopRecord", &D::StopRecord},
        {"StartTimeshift", &D::StartTimeshift},
        {"StopTimeshift", &D::StopTimeshift},
        {"DeleteMovieFile", &D::DeleteItem},
        {"DeleteRecordedShow", &D::DeleteItem},
        {"DeleteScheduledRecord", &D::DeleteItem},
        {"DeleteEPGRecord", &D::DeleteItem},
        {"DeleteChannelLogo", &D::DeleteItem},
        {"StartTimerRecord", &D::StartTimerRecord},
        {"StartTimerRecordAndClose", &D::StartTimerRecordAndClose},
        {"CancelTimerRecord", &D::CancelTimerRecord},
        {"CancelTimerRecordAndClose", &D::CancelTimerRecordAndClose},
        {"StandbyByTimerExpired", &D::StandbyByTimerExpired},
        {"StopAllRecordAndSleep", &D::StopAllRecordAndSleep},
        {"Standby", &D::Standby},
        {"CancelPowerOff", &D::CancelPowerOff},
    };
    for (const NamedAction& action : Actions)
        if (std::strcmp(action.Name, name) == 0)
            return Kit::SlotOf(this, action.Method);
    // An unknown name is not fatal: it leaves a trace line and the caller gets an empty slot.
    Kit::Trace(std::string("ConfirmMultiOptionDialog: no action ") + name);
    return {};
}

// ---- Picture ------------------------------------------------------------

void ConfirmMultiOptionDialog::ResetAllPictureSettingsSlot(Kit::XObject*)
{
    // The thread is stopped before the first reset and considered again only after the last one,
    // so it does not run while the values change beneath it. Open screens are told at the very end
    // and therefore read the finished state.
    RuziRiv::Wrapper& s = Settings();
    s.StopQuelpixThread();
    s.ResetVideo();
    s.WB_Reset();
    s.ResetBacklightAdjustment();
    s.ResetTintwell();
    // The three groups count as unchanged again, because their values have just gone back to the
    // defaults.
    for (const char* group : {"CommonPicture", "AdvancedPicture", "ExpertPicture"})
        s.SetOptionChange(group, false);
    SwitchTestPatternsOff();
    RestartQuelpix();
    OptionsChanged();
}

// Works out the defaults from three things: the preset, the input type and the series. The preset
// gives temperature, contrast and level; all three together choose the row of noise, sharpness and
// film writes. An unknown preset or series skips only the writes that depend on it, and the rest
// of the reset still runs.
void ConfirmMultiOptionDialog::ResetAdvancedPictureSettingsSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    const int32_t preset = s.OnGetVideoPreset();
    // While the test pattern is on, the input remembered from before it decides, so the reset
    // suits the viewer's input and not the pattern's.
    const int32_t source = s.OnGetTestPattern() == 1 ? s.SourceBeforeTestPattern : s.GetCurrentSource(0);
    const bool pcInput = s.GetSourceType(source) == VELK_SOURCE_TYPE_AV_VGA;
    const int32_t series = s.OnGetSeriesType();

    s.StopQuelpixThread();
    s.OnSetColorManager(0);
    s.ResetTintwell();
    s.ResetBacklightAdjustment();
    s.OnSetStaticGamma(0);
    // The Quelpix preset leaves the light-sensor setting as it is; every other preset switches the
    // sensor off. This must come before RestartQuelpix, which goes by the sensor's value.
    if (preset == PresetQuelpix) {
        s.OnSetGlimrod(1);
    } else {
        s.OnSetAutoBrightnessSensor(0);
        s.OnSetGlimrod(preset == PresetMovie1 || preset == PresetPC ? 0 : 1);
    }
    // Guards both uses of preset as an array index, here and at the super-resolution level below.
    const bool known = preset >= 0 && preset < PresetCount;
    if (known) {
        s.OnSetColorTemperature(Presets[preset].ColorTemperature);
        s.OnSetDynamicContrast(Presets[preset].DynamicContrast);
    } else {
        Kit::Trace("ResetAdvancedPictureSettings: unknown picture preset", preset);
    }
    // The preset is asked before the input: Game on a VGA input takes GameWrites, not
    // PCInputWrites. An unknown preset counts as not game and still gets the row for its input.
    const bool game = preset == PresetGame || preset == PresetPC;
    const auto& rows = game ? GameWrites : pcInput ? PCInputWrites : OtherWrites;
    if (series >= 0 && series < SeriesCount) {
        // Standard (2) on a series 1 set with an input other than VGA writes sharpness 1, digital
        // noise reduction 1, analogue 4, super-resolution 1 and film 1, in that order; the level 3
        // follows below.
        for (const Write& write : rows[series])
            if (write.Set)
                (s.*write.Set)(write.Value);
    } else {
        Kit::Trace("ResetAdvancedPictureSettings: unknown series", series);
    }
    // Written after the row, which has already set the super-resolution status. On a VGA input the
    // status is 0, yet the level is stored all the same.
    if (!game && known)
        s.OnSetSuperResolutionLevel(Presets[preset].SuperResolutionLevel);
    s.SetOptionChange("AdvancedPicture", false);
    RestartQuelpix();
    OptionsChanged();
}

// Covers the white balance, the RGB filter, colour and tint. The test patterns go off last, after
// the values they help to judge have been reset.
void ConfirmMultiOptionDialog::ResetExpertPictureSettingsSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    s.WB_Reset();
    s.SetRGBFilter(0x111111);
    s.OnSetColor(50);
    s.OnSetTint(0);
    s.SetOptionChange("ExpertPicture", false);
    SwitchTestPatternsOff();
}

void ConfirmMultiOptionDialog::ResetColorTemperatureSlot(Kit::XObject*) {}

void ConfirmMultiOptionDialog::CopyToAllInputsSlot(Kit::XObject*)
{
    Settings().WB_Copy2AllInputs();
}

// The reset goes first so that the forced apply works with the values it leaves.
void ConfirmMultiOptionDialog::ResetBaseColorSettingsSlot(Kit::XObject*)
{
    Settings().ResetTintwell();
    Settings().ForceApplyQuelpix();
}

void ConfirmMultiOptionDialog::ResetPicturePosition(Kit::XObject*)
{
    // The vertical position takes the first value of its list.
    Settings().SetRefValueFromIndex(0x01000015, 0);
}

// Writes no defaults itself; it has the wrapper run its automatic sync.
void ConfirmMultiOptionDialog::ResetPCSettings(Kit::XObject*)
{
    Settings().AutoSync();
}

void ConfirmMultiOptionDialog::ResetScaleWindow(Kit::XObject*)
{
    // The four writes are finished before the message goes out, so an open screen does not read a
    // half-reset window.
    RuziRiv::Wrapper& s = Settings();
    s.OnSetWindowHPos(0);
    s.OnSetWindowVPos(0);
    s.OnSetWindowHSize(0);
    s.OnSetWindowVSize(0);
    OptionsChanged();
}

// Shared by the full and the expert picture reset. Each display is read first and written only
// when it is on, which spares a write when there is nothing to switch off.
void ConfirmMultiOptionDialog::SwitchTestPatternsOff()
{
    RuziRiv::Wrapper& s = Settings();
    if (s.OnGetTestPattern() != 0)
        s.OnSetTestPattern(0);
    if (s.OnGetWB_WindowDisplay() != 0)
        s.OnSetWB_WindowDisplay(0);
}

// Only starts the thread and does not stop it: a caller that changes picture values stops it
// beforehand. The sensor is read at the time of the call, so changes to it have to be made
// earlier.
void ConfirmMultiOptionDialog::RestartQuelpix()
{
    if (Settings().OnGetAutoBrightnessSensor() != 0)
        Settings().StartQuelpixThread();
}

// ---- Sound, captions, locks, stored settings ----------------------------

void ConfirmMultiOptionDialog::ResetAudioSlot(Kit::XObject*)
{
    Settings().ResetAudio();
    OptionsChanged();
}

void ConfirmMultiOptionDialog::ResetCCSettings(Kit::XObject*)
{
    Settings().ResetClosedCaption();
    OptionsChanged();
}

void ConfirmMultiOptionDialog::ResetDigitalCC(Kit::XObject*)
{
    Settings().ResetAdvanceCaptionProperty();
}

// Also a step of ResetLocksSlot and DeletePinSlot, so a change here alters what those two answers
// do.
void ConfirmMultiOptionDialog::ResetRatingSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    // Each unblock is graduated, as the movie one is: the middleware repeats
    // it on every milder rating, so the whole US table is allowed again (the
    // factory's rating clear writes the same four calls).
    s.SetUsAgeRating(5, 0x1111111, 0, 1);
    s.SetUsChildRating(2, 0x1111111, 0, 1);
    s.SetNoneRating(false);
    s.SetUsMovieRating(7, 0, 1);
    OptionsChanged();
}

// Sends no option-change message of its own; ResetLocksSlot sends one after calling it.
void ConfirmMultiOptionDialog::ResetRRTSlot(Kit::XObject*)
{
    Settings().DynamicRating->ResetRegion();
}

// The rating step already tells open screens once. The second message is needed because the region
// and the locks are reset after that.
void ConfirmMultiOptionDialog::ResetLocksSlot(Kit::XObject* sender)
{
    ResetRatingSlot(sender);
    ResetRRTSlot(sender);
    Settings().ResetLock();
    OptionsChanged();
}

// Removing the PIN also releases what was set up beside it: ratings, channel locks, the rating
// block, input and panel locks and the game timer. A lock left on would otherwise outlive the PIN
// meant to open it.
void ConfirmMultiOptionDialog::DeletePinSlot(Kit::XObject* sender)
{
    Store().RemoveString("Password");
    ResetRatingSlot(sender);
    ResetRRTSlot(sender);
    RuziRiv::Wrapper& s = Settings();
    s.ResetChannelLocks();
    s.OnSetEnableRatingBlock(0);
    s.OnSetInputLock(0);
    s.OnSetPanelLock(0);
    s.OnSetGameTimerIndex(0);
}

// The timer lock has to go together with the PIN: while it is on, Continue3DSlot leads to the PIN
// dialog, and there would be no stored PIN to compare with.
void ConfirmMultiOptionDialog::Delete3DPinSlot(Kit::XObject*)
{
    Store().RemoveString("PIN3D");
    RuziRiv::Wrapper& s = Settings();
    s.OnSetThreeDLock(0);
    s.OnSetThreeDStartMessage(1);
    s.OnSetThreeDTimerLock(0);
    s.OnSetThreeD_EnableTimer(0);
}

void ConfirmMultiOptionDialog::ResetAutoInputSlot(Kit::XObject*)
{
    // This key is taken out of the store, whereas the four below stay in it with the value -1.
    Store().RemoveString("EnableAutoInput");
    for (const char* key : {"AutoInput_TV", "AutoInput_Cable", "AutoInput_BD", "AutoInput_AUX"})
        Store().PutInteger(key, -1);
}

void ConfirmMultiOptionDialog::ResetChBrowserSlot(Kit::XObject*)
{
    Store().PutInteger("CBListMask", 111);
    // The mask just written survives this removal, because "CBListMask" does not contain "CB_".
    Store().RemoveStrings("CB_");
}

void ConfirmMultiOptionDialog::ResetScreenSaver(Kit::XObject*)
{
    // Colour pad 06, red, green and blue 017.
    Store().PutInteger("ScreenSaverActivationDelay", 30);
    // A fixed colour fits the file: only a disk that takes no write refuses
    // it, which the store tells the viewer of.
    static_cast<void>(Store().PutString("ScreenSaverColor", "06017017017"));
    OptionsChanged();
}

// ---- The whole set, network applications, 3D, update --------------------

void ConfirmMultiOptionDialog::ResetAllSlot(Kit::XObject*)
{
    // Resets nothing on the spot: the work is handed to the root as an event. It is sent only when
    // the root is of the main application's class; with no root, no registered class or another
    // kind of root the answer does nothing.
    Kit::NoCollection holding;
    Core::Root* root = GetRoot();
    const Kit::Class* rootClass = FormClass(F::MainAppRoot);
    if (root && rootClass && Kit::IsA(root, rootClass))
        root->DispatchEvent(Kit::New<Events::VELK_EVENT_FACTORY_RESET>());
}

void ConfirmMultiOptionDialog::StartQuickSetup(Kit::XObject*)
{
    Kit::NoCollection holding;
    // The message is meant for the standby form alone. If that class is not available nothing is
    // sent, since a null receiver would address everyone.
    if (const Kit::Class* standby = FormClass(F::MainAppStandby))
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RESTART_INITIAL_SETUP),
                                              standby);
}

void ConfirmMultiOptionDialog::DeactivateNetAppSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    // One answer serves three questions, and ConfirmType tells them apart. The first two are
    // carried out at once; Yahoo is split in two so that the wait message can be drawn first.
    switch (ConfirmType) {
    case ConfirmTypeDeactivateNetflix:
        Settings().DeactivateNetworkApp(0);
        break;
    case ConfirmTypeDeactivateVudu:
        Settings().DeactivateNetworkApp(1);
        break;
    case ConfirmTypeResetYahoo:
        // The UI closes and "Please wait..." shows; the widget engine is
        // reset once the GUI loop is idle, which then closes the bar.
        ConfirmOptionDialog::ClearAll();
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, DirectMsgTypePleaseWait),
            &::NonMenuSystem::NonMenuSystem::ClassOf());
        // Returns at once, and ResetYahoo runs on this same dialog later. The dialog object
        // therefore has to outlive the clearing of the UI above.
        Kit::IdleSignal(Kit::SlotOf(this, &ConfirmMultiOptionDialog::ResetYahoo), this);
        break;
    default:
        break;
    }
}

// The second half of the Yahoo reset, normally reached from the idle signal. The clearing comes
// after the deactivation so that the wait message stays up while the work is done.
void ConfirmMultiOptionDialog::ResetYahoo(Kit::XObject*)
{
    Settings().DeactivateNetworkApp(3);
    ConfirmOptionDialog::ClearAll();
}

void ConfirmMultiOptionDialog::Continue3DSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    // With the timer lock on, viewing may not simply go on: the PIN dialog becomes the next
    // screen, and the 3D timer is not started here.
    if (s.OnGetThreeDTimerLock() != 0) {
        OnSetNextState(FormClass(F::EnterPinDialog));
        return;
    }
    // Clears a next screen set earlier, so that Yes does not open one. The viewing timer then
    // starts again if it is enabled.
    OnSetNextState(nullptr);
    if (s.OnGetThreeD_EnableTimer() != 0)
        s.Start3DLockTimer();
}

void ConfirmMultiOptionDialog::Abort3DSlot(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    // The viewing time counts from zero again, so the next 3D session does not begin with the time
    // already used.
    s.Accumulated3DTime = 0;
    s.Setup3D->SwitchTo2DState(true);
    // This answer leaves the dialog itself, after the set has been told to go back to 2D.
    EnterPrevState();
}

void ConfirmMultiOptionDialog::CorfirmUpdate(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    // A USB update still has to be started, using the text kept under "USBUpdate"; an update from
    // elsewhere only needs its confirmation.
    if (s.IsUSBUpdate())
        s.StartUpdateCheck(0, Store().GetString("USBUpdate"));
    else
        s.ConfirmUpdate();
}

void ConfirmMultiOptionDialog::USBUpdateAbort(Kit::XObject*)
{
    // Only an update that is not from USB is cancelled in the wrapper. The question is put before
    // the key is removed, so the removal cannot influence it. The key goes in both cases.
    if (!Settings().IsUSBUpdate())
        Settings().CancelUpdate();
    Store().RemoveString("USBUpdate");
    ConfirmOptionDialog::ClearAll();
}

// ---- Recording, timeshift, deletion -------------------------------------

void ConfirmMultiOptionDialog::StartRecord(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    s.StartRecord(s.GetCurrentTunerId(), s.GetCurrentChannel());
}

void ConfirmMultiOptionDialog::StopRecord(Kit::XObject*)
{
    RuziRiv::Wrapper& s = Settings();
    s.StopRecord(s.GetCurrentTunerId());
    // The recording is stopped even when there is no owner; only the waiting circle depends on
    // one.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearWaitingCircle();
}

void ConfirmMultiOptionDialog::StartTimeshift(Kit::XObject*)
{
    Settings().StartTimeshift();
}

void ConfirmMultiOptionDialog::StopTimeshift(Kit::XObject*)
{
    Settings().StopTimeshift();
}

// Does not delete anything itself but tells the screen concerned to do so. The sender does not say
// what to delete, so the row of ConfirmType is looked up and its YesAction matched against
// Deletions. "DeleteScheduledRecord" sends parameter 3 to the scheduled-record dialog;
// "DeleteRecordedShow" sends 2 to every receiver. Without a row or a match no message goes out.
void ConfirmMultiOptionDialog::DeleteItem(Kit::XObject*)
{
    Kit::NoCollection holding;
    const ConfirmRow* row = FindConfirmRow(ConfirmType);
    for (const Deletion& deletion : Deletions) {
        if (!row || !row->YesAction || std::strcmp(row->YesAction, deletion.Action) != 0)
            continue;
        // A screen that is not there is not asked; the others all hear it.
        const Kit::Class* receiver = deletion.Receiver == F::Count ? nullptr : FormClass(deletion.Receiver);
        // Without this check the null class of a missing screen would turn a message for one
        // receiver into one for all.
        if (deletion.Receiver != F::Count && !receiver)
            return;
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_DELETE_ITEM, nullptr, deletion.Param), receiver);
        return;
    }
}

// ---- Timer records ------------------------------------------------------

void ConfirmMultiOptionDialog::StartTimerRecord(Kit::XObject*)
{
    // Prepares the set in a fixed order: end what is in the way, go to the tuner input, make the
    // timer's record valid, then start recording.
    Kit::NoCollection holding;
    RuziRiv::Wrapper& s = Settings();
    const int32_t source = s.OnGetTimerSource();
    // Source 0 records on tuner 0, every other source on tuner 1. HandTimerRecordToTheSet uses the
    // same rule, and the two must agree or the valid record and the recording would be on
    // different tuners.
    const int32_t tuner = source != 0 ? 1 : 0;
    // At most one of these is ended, in this order of precedence. Timeshift is looked at only on
    // the tuner that is to record.
    if (s.IsVuduDock())
        s.LaunchVuduDock(false, false);
    else if (s.IsFlashlite())
        s.TerminateFlashApp();
    else if (s.GetLiveTVState(tuner) == RuziRiv::LiveTVState::Timeshift)
        s.StopTimeshift();
    // A set already on a tuner source keeps it; otherwise the main input changes to the timer's
    // source.
    if (!s.IsTunerSource())
        s.SetSource(0, source);
    HandTimerRecordToTheSet();
    // Without a timer record the channel keeps the numbers it was constructed with, and the
    // recording is started all the same.
    auto* channel = Kit::New<Structures::VirtualChannel>();
    if (Structures::TimerData* timer = s.TimerRecord) {
        channel->Major = timer->ChannelMajor;
        channel->Minor = timer->ChannelMinor;
    }
    s.StartRecord(tuner, channel);
}

void ConfirmMultiOptionDialog::HandTimerRecordToTheSet()
{
    // Set before the wrapper calls, so a Close that follows finds the warning answered.
    TimerAnswered_ = true;
    RuziRiv::Wrapper& s = Settings();
    const int32_t tuner = s.OnGetTimerSource() != 0 ? 1 : 0;
    // Times type 4 is the once-only timer: it passes 1 as the second argument, and every repeating
    // type passes 0.
    s.SetTimerRecordValid(tuner, s.OnGetTimerTimesType() == 4 ? 1 : 0, s.OnGetActiveTimerId(),
                          s.OnGetTimerStartEarly());
}

// The order matters: starting marks the timer as answered, and Close must come after that.
void ConfirmMultiOptionDialog::StartTimerRecordAndClose(Kit::XObject* sender)
{
    StartTimerRecord(sender);
    Close();
}

void ConfirmMultiOptionDialog::CancelTimerRecord(Kit::XObject*)
{
    // Set before the early return below, because No to a repeating timer is an answer too, even
    // though its schedule is kept.
    TimerAnswered_ = true;
    RuziRiv::Wrapper& s = Settings();
    // A repeating timer keeps its slot and its schedule.
    if (s.OnGetTimerTimesType() != 4)
        return;
    // Read once before the timer is reset, so that all the steps below work on the same timer.
    const int32_t id = s.OnGetActiveTimerId();
    s.DB_CheckInTimerId(id);
    s.ResetTimer(id);
    s.DB_DeleteScheduledRecord(s.GetScheduleIdByTimerId(id));
}

void ConfirmMultiOptionDialog::CancelTimerRecordAndClose(Kit::XObject* sender)
{
    CancelTimerRecord(sender);
    Close();
}

// ---- Power --------------------------------------------------------------

void ConfirmMultiOptionDialog::StandbyByTimerExpired(Kit::XObject*)
{
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem()) {
        // Switched off first so that the timer cannot expire again while the set is going to
        // standby.
        owner->StandbyTimer->OnSetEnabled(false);
        owner->TimerStandby();
    }
}

void ConfirmMultiOptionDialog::StopAllRecordAndSleep(Kit::XObject*)
{
    Kit::NoCollection holding;
    RuziRiv::Wrapper& s = Settings();
    // Each tuner's state is read just before it is acted on, so the second reading already
    // reflects what was stopped on the first. A tuner in another state is left alone.
    for (int32_t tuner : {0, 1}) {
        const RuziRiv::LiveTVState state = s.GetLiveTVState(tuner);
        if (state == RuziRiv::LiveTVState::Timeshift)
            s.StopTimeshift();
        else if (state == RuziRiv::LiveTVState::Recording)
            s.StopRecord(tuner);
    }
    // Standby is requested only after both tuners have been dealt with. Without a root the
    // recordings are still stopped, but no standby event is sent.
    if (Core::Root* root = GetRoot()) {
        auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
        standby->Reason = 5;
        root->DispatchEvent(standby);
    }
}

void ConfirmMultiOptionDialog::Standby(Kit::XObject*)
{
    // At once, without stopping the recordings first.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        Kit::Signal(owner->OnSleepStandby, owner);
}

void ConfirmMultiOptionDialog::CancelPowerOff(Kit::XObject*)
{
    // Must happen on this answer, before the dialog closes: Close alone does not make this call
    // here.
    Settings().EnablePowerOffInRecording();
    Close();
}

}  // namespace NonMenuSystem
