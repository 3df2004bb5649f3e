// The raw codes of the factory subsystem: the pass-through codes of the
// service remote's command processor and the discrete keys of the platform.

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "factory/command/AccessCode.h"
#include "factory/command/FactoryCommand.h"
#include "factory/system/AdjustmentMenu.h"
#include "factory/system/DetectLightSensor.h"
#include "factory/system/FactorySystem.h"
#include "factory/system/StatusCheck.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <iterator>

namespace FactorySystem {

namespace {

// The service mode's access code: a discrete key of the platform, kept in the
// settings file.
constexpr const char* ServiceEntryCodeKey = "ServiceEntryCode";
constexpr int32_t DefaultServiceEntryCode = 0x40EE1A;

// The window id by which an open mute bar is found again when sound returns.
constexpr int32_t MuteBarWindow = 0x2000010;
constexpr int32_t NotAvailableMessage = 4;
// MSG_CHANGE_APPEARANCE's parameter that gives a subsystem the keys.
constexpr int32_t FocusToSubsystem = 3;

// Pairs a code with a setting value whose meaning depends on the code's group: picture mode,
// picture size or mute.
struct CodeValue {
    int32_t Code;
    int32_t Value;
};
// Values repeat across groups and within one: 0x40BFD1 and 0x40BE55 are both picture size 0, and
// ProcessFacRawCommand tells them apart by caption.
constexpr CodeValue CodeValues[] = {
    {0x40BE50, 0}, {0x40BFCD, 1}, {0x40BFCE, 2}, {0x40BFCF, 3}, {0x40BE57, 4}, {0x40BE51, 5}, {0x40BE52, 6},
    {0x40BE53, 7}, {0x40BE80, 2}, {0x40BFD1, 0}, {0x40BFCB, 1}, {0x40BFC1, 2}, {0x40BFC2, 3}, {0x40BFC3, 4},
    {0x40BE54, 5}, {0x40BE55, 0}, {0x40BE56, 7}, {0x40BE81, 0}, {0x40BE82, 1},
};

// Names an input by its type and its place among the inputs of that type: 0x40BF25 asks for the
// second one of type 5.
struct CodeSource {
    int32_t Code;
    int32_t Type;
    int32_t Occurrence;
};
constexpr CodeSource CodeSources[] = {
    {0x40BF20, 2, 1}, {0x40BF21, 2, 2}, {0x40BF22, 4, 1}, {0x40BF23, 4, 2}, {0x40BF24, 5, 1},
    {0x40BF25, 5, 2}, {0x40BF39, 5, 3}, {0x40BF3A, 5, 4}, {0x40BF3B, 6, 1}, {0x40BF3D, 1, 1},
};

bool IsPictureModeCode(int32_t code)
{
    // 0x40BE54 to 0x40BE56 are left out of the run because they are picture size codes.
    return (code >= 0x40BE50 && code <= 0x40BE53) || code == 0x40BE57 || (code >= 0x40BFCD && code <= 0x40BFCF);
}

bool IsPictureSizeCode(int32_t code)
{
    return code == 0x40BFD1 || code == 0x40BFCB || (code >= 0x40BFC1 && code <= 0x40BFC3) ||
           (code >= 0x40BE54 && code <= 0x40BE56);
}

bool IsMuteCode(int32_t code)
{
    return code >= 0x40BE80 && code <= 0x40BE82;
}

bool IsInputCode(int32_t code)
{
    return (code >= 0x40BF20 && code <= 0x40BF25) || (code >= 0x40BF39 && code <= 0x40BF3D);
}

using MainApp::Settings;

bool IsOpen(int32_t winId)
{
    return MainApp::WidgetManager.Get()->FindForm(winId) != nullptr;
}

bool AnyOpen(std::initializer_list<int32_t> winIds)
{
    return std::any_of(winIds.begin(), winIds.end(), IsOpen);
}

// The media forms the discrete keys look at.
constexpr int32_t PhotoMultiView = 0x12000031;
constexpr int32_t PhotoSingleView = 0x12000032;
constexpr int32_t PhotoSingleViewDMR = 0x12000033;
constexpr int32_t MovieListView = 0x12000034;
constexpr int32_t MoviePlayer = 0x12000035;
constexpr int32_t MoviePlayerDMR = 0x12000036;
constexpr int32_t MusicListView = 0x12000037;
constexpr int32_t MusicPlayer = 0x12000038;
constexpr int32_t MusicPlayerDMR = 0x12000039;
constexpr int32_t PhotoFrame = 0x1200003A;

bool WidgetEngineIsOOBE()
{
    return Settings().GetYahooWidgetName() == Kit::String("OOBE");
}

}  // namespace

int32_t FactorySystem::Command2Value(int32_t code)
{
    for (const CodeValue& entry : CodeValues)
        if (entry.Code == code)
            return entry.Value;
    // Unlisted codes give 0, which is also a real value, so callers sort the code into its group
    // before asking.
    return 0;
}

int32_t FactorySystem::Command2SrcId(int32_t code)
{
    for (const CodeSource& entry : CodeSources)
        if (entry.Code == code)
            return Settings().GetSourceByType(0, entry.Type, entry.Occurrence);
    // IsInputCode also accepts codes without a row, such as 0x40BF3C; they end here, and
    // ProcessFacRawCommand drops a source of -1.
    return -1;
}

// Decides whether a discrete key may act over what is on the screen. It is more than a query: for
// an input or picture size code it can also ask for the TV's resources or end the running Yahoo
// application, so call it just when the key is about to be carried out.
bool FactorySystem::DiscreteKeyNeedHandled(int32_t code)
{
    if (IsMuteCode(code))
        return true;
    // The order of the window checks matters: an open list view or music player refuses the key
    // even if a photo or movie form is open too.
    if (AnyOpen({PhotoMultiView, MovieListView, MusicListView, MusicPlayer, MusicPlayerDMR}))
        return false;
    // A photo on the screen leaves just these four picture mode codes working.
    if (AnyOpen({PhotoSingleView, PhotoSingleViewDMR, PhotoFrame}))
        return code == 0x40BE50 || code == 0x40BE51 || code == 0x40BFCD || code == 0x40BFCE;
    // Movies refuse input changes and two of the picture modes; picture size codes pass and return
    // here, before the application checks below.
    if (AnyOpen({MoviePlayer, MoviePlayerDMR}))
        return !IsInputCode(code) && code != 0x40BE52 && code != 0x40BE53;
    RuziRiv::Wrapper& settings = Settings();
    if (IsInputCode(code)) {
        if (settings.IsYahoo()) {
            if (WidgetEngineIsOOBE())
                return false;
            // The key goes on after this request, whereas the other applications tested below
            // refuse an input change outright.
            settings.RequestTVResources();
        } else if (settings.IsFlashlite() || settings.IsVuduDock()) {
            return false;
        }
    }
    if (IsPictureSizeCode(code) && settings.IsYahoo()) {
        if (WidgetEngineIsOOBE())
            return false;
        settings.TerminateYahooApp();
    }
    if (IsPictureModeCode(code))
        return !settings.IsYahoo() || !WidgetEngineIsOOBE();
    return true;
}

// True means that the key is refused and that the viewer has already been told, so the caller has
// nothing more to show.
bool FactorySystem::IsDiscreteKeyNotAvailable(int32_t code)
{
    if (IsMuteCode(code))
        return false;
    RuziRiv::Wrapper& settings = Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    // Covers the movie players as well as the photo forms, so the 0x40BE51 rule that uses it
    // applies to both.
    const bool photo = AnyOpen({PhotoSingleView, PhotoSingleViewDMR, PhotoFrame, MoviePlayer, MoviePlayerDMR});
    const bool movie = AnyOpen({MoviePlayer, MoviePlayerDMR});
    // Refusal takes any one of five conditions: the source type, an empty screen at location 0
    // that isn't frozen, the input lock, a photo or movie at location 0, or a movie alone. The
    // lock's range ends at 0x40BF3C, so 0x40BF3D still works under it, although IsInputCode counts
    // it as an input code.
    const bool notAvailable =
        ((type == 1 || type == 12) && (code == 0x40BE52 || code == 0x40BE53 || code == 0x40BE55 || code == 0x40BE56)) ||
        (settings.OnGetLocation() == 0 && code == 0x40BE51 && MainApp::WidgetManager.Get()->Empty() &&
         !settings.OnGetIsFrozen()) ||
        (settings.OnGetInputLock() != 0 &&
         ((code >= 0x40BF20 && code <= 0x40BF25) || (code >= 0x40BF39 && code <= 0x40BF3C))) ||
        (photo && settings.OnGetLocation() == 0 && code == 0x40BE51) ||
        (movie && (code == 0x40BE55 || code == 0x40BE56));
    if (!notAvailable)
        return false;
    auto* message = Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE);
    message->Param = NotAvailableMessage;
    MainApp::MessageAgent.Get()->Dispatch(message, Kit::FindClass("NonMenuSystem::NonMenuSystem"));
    return true;
}

// Replays a code as an ordinary key press from the root, so that it takes the same path as other
// keys. Codes without a key are ignored.
void FactorySystem::DiscreteKey2KeyEvent(int32_t code)
{
    int32_t key = 0;
    switch (code) {
    case 0x40BF10EF:
        key = Core::KEY_MUTE;
        break;
    case 0x40BF13EC:
        key = Core::KEY_MTS;
        break;
    case 0x40BE43:
        key = Core::KEY_3D;
        break;
    default:
        return;
    }
    auto* event = Kit::New<Core::KeyEvent>();
    event->Initialize(key, true);
    if (Core::Root* root = GetRoot())
        root->DispatchEvent(event);
}

bool FactorySystem::IsValueValid(OptionDatabase::OptionDataClass* option, int32_t value)
{
    return IsValueCaptionValid(option, value, Kit::String());
}

// Tries the option's items in turn until one has the value and, if a caption is given, that text
// as well. The search works on the option itself: Id and Value are left at the matching item, or
// at the last one tried, so a caller that needs the current setting has to read it again.
bool FactorySystem::IsValueCaptionValid(OptionDatabase::OptionDataClass* option, int32_t value,
                                        const Kit::String& caption)
{
    for (int32_t item = 0; item < option->Num; ++item) {
        option->Id = item;
        option->Id2Value();
        if (option->Value != value)
            continue;
        if (caption.IsEmpty())
            return true;
        // The text is compared after GetData, and a mismatch moves on to the next item, since
        // several items may share one value.
        option->GetData();
        auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(option->Courier.Get());
        if (courier && courier->Text == caption)
            return true;
    }
    return false;
}

// Applies a picture mode or size code: checks that the option offers the value, writes it if it
// differs from the current one, then opens the overlay that shows it. An unknown option, an
// unavailable value or an unchanged setting leaves the screen as it is.
void FactorySystem::SetPictureOption(int32_t optionId, int32_t code, const Kit::String& caption,
                                     const Kit::Class* overlay, bool withData)
{
    OptionDatabase::OptionDataClass* option = MainApp::OptionDB.Get()->GetOptionData(optionId);
    if (!option)
        return;
    option->Initialize();
    const int32_t value = Command2Value(code);
    if (!IsValueCaptionValid(option, value, caption) || !option->RefValue)
        return;
    // The validity check has overwritten Value with the item it found, so the current setting is
    // read back before the comparison.
    option->ReadSetting();
    const int32_t current = option->Value;
    Kit::Trace(optionId == RuziRiv::OPTION_TYPE_PICTURE_MODE ? "*****  Current Pic Mode is"
                                                             : "******  Current Pic Size is",
               current, optionId == RuziRiv::OPTION_TYPE_PICTURE_MODE ? "Set Pic Mode to" : "Set Pic Size to", value);
    if (value == current)
        return;
    // Clearing comes before the overlay opens, so that the overlay starts on a cleared screen.
    ClearAll();
    option->Value = value;
    option->WriteSetting();
    if (overlay) {
        Kit::NoCollection opening;
        // The picture mode overlay is told which option to show; the picture size dialog is opened
        // without data.
        Kit::XObject* data = withData ? Kit::New<RuziRiv::UserRefInt>(optionId) : nullptr;
        Primitives::KeyRoutingForm* form = ChangeState(Kit::New<SubSystem::State>(overlay, data));
        // Handling the command's event gives this subsystem the keys; the
        // overlay belongs to another, which takes them back once the event is
        // done, so that the overlay shows the applied value focused.
        if (form && !IsOwnForm(form))
            Kit::PostSignal(Kit::SlotOf(this, &FactorySystem::HandKeysToForm), form);
    }
}

void FactorySystem::HandKeysToForm(Kit::XObject* sender)
{
    // The form arrives through a posted signal and may have closed in the meantime. Looking up its
    // window id and comparing the result also rejects another form that now has the same id.
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(sender);
    if (!form || !form->OnGetSubSystemClass() || MainApp::WidgetManager.Get()->FindForm(form->OnGetWinID()) != form)
        return;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, FocusToSubsystem),
        form->OnGetSubSystemClass());
}

// Carries out one raw code. The picture, mute and input groups are tried first, then the fixed
// codes of the switch, and last the two entry codes, which are looked up when needed. Each group
// returns once it has dealt with its code, so the order decides which meaning wins.
void FactorySystem::ProcessFacRawCommand(int32_t code)
{
    RuziRiv::Wrapper& settings = Settings();
    // Unsigned, because the case label 0xCFA90FFF doesn't fit in int32_t.
    const uint32_t raw = static_cast<uint32_t>(code);
    const bool picture = IsPictureModeCode(code) || IsPictureSizeCode(code);
    if (picture || IsMuteCode(code) || IsInputCode(code)) {
        // Done before the checks, so even a refused key ends the freeze, and
        // IsDiscreteKeyNotAvailable reads the flag after the change.
        if (settings.OnGetIsFrozen())
            settings.OnSetIsFrozen(false);
        // Mute skips both checks. For the others the order matters: a key that
        // DiscreteKeyNeedHandled turns down is dropped silently, without the "not available"
        // message.
        if (!IsMuteCode(code) && (!DiscreteKeyNeedHandled(code) || IsDiscreteKeyNotAvailable(code)))
            return;
    }
    if (IsPictureModeCode(code)) {
        SetPictureOption(RuziRiv::OPTION_TYPE_PICTURE_MODE, code, Kit::String(),
                         Kit::FindClass("NonMenuSystem::ToggleOptionOverlay"), true);
        return;
    }
    if (IsPictureSizeCode(code)) {
        // Both codes below stand for value 0, so the caption picks the item: 0x40BE55 is applied
        // only if the option has an item with value 0 and the SID_NORMAL text. Other size codes
        // leave the caption empty and match by value alone.
        Kit::String caption;
        if (code == 0x40BFD1)
            caption = OptionDatabase::TextOf(&Strings::SID_NATIVE);
        else if (code == 0x40BE55)
            caption = OptionDatabase::TextOf(&Strings::SID_NORMAL);
        SetPictureOption(RuziRiv::OPTION_TYPE_PICTURE_SIZE, code, caption,
                         Kit::FindClass("NonMenuSystem::PictureSizeDialog"), false);
        return;
    }
    if (IsMuteCode(code)) {
        const int32_t value = Command2Value(code);
        if (value == settings.OnGetMute())
            return;
        settings.OnSetMute(value);
        // Values 1 and 2 both show the bar, while 0 closes it if it is open.
        if (value) {
            OpenPage(Kit::FindClass("NonMenuSystem::CommonMuteBar"));
        } else if (Primitives::KeyRoutingForm* bar = MainApp::WidgetManager.Get()->FindForm(MuteBarWindow)) {
            bar->Close();
        }
        return;
    }
    if (IsInputCode(code)) {
        const int32_t source = Command2SrcId(code);
        // Choosing the current input again changes nothing, not even the open windows.
        if (source == -1 || source == settings.GetCurrentSource(0))
            return;
        ClearAll();
        settings.SetSource(0, source);
        return;
    }
    const bool tuner = settings.IsTunerSource();
    switch (raw) {
    case 0x40BF10EF:
    case 0x40BF13EC:
    case 0x40BE43:
        DiscreteKey2KeyEvent(code);
        return;
    case 0x40BF0CF3:
        settings.ResetAudioVideoSettings();
        return;
    case 0x40BFAB54: {
        ClearAll();
        Kit::NoCollection opening;
        // The results are printed only if the state change really produced a status page.
        if (auto* status = Kit::Cast<StatusCheck>(ChangeState(Kit::New<SubSystem::State>(&StatusCheck::ClassOf()))))
            status->PrintStatusResults();
        return;
    }
    case 0x40BFB649:
        if (!tuner)
            return;
        ClearAll();
        // A toggle: 0 becomes 1, and any other value becomes 0.
        settings.OnSetAntCableIn(settings.OnGetAntCableIn() == 0 ? 1 : 0);
        DisplayResultMenu(Kit::FindClass("MenuSystem::SetupMenu"), 3);
        return;
    case 0x40EEEC13:
    case 0x40EEED12: {
        // Unlike the toggle above, these codes name the wanted value, so a repeated code does
        // nothing.
        const int32_t medium = raw == 0x40EEEC13 ? 0 : 1;
        if (!tuner || settings.OnGetAntCableIn() == medium)
            return;
        ClearAll();
        settings.OnSetAntCableIn(medium);
        DisplayResultMenu(Kit::FindClass("MenuSystem::SetupMenu"), 3);
        return;
    }
    case 0x40EE53AC:
        // Video preset 0 leaves the sensor setting untouched.
        if (settings.OnGetVideoPreset() == 0)
            return;
        ClearAll();
        settings.OnSetAutoBrightnessSensor(settings.OnGetAutoBrightnessSensor() == 1 ? 0 : 1);
        DisplayResultMenu(Kit::FindClass("MenuSystem::AutoBrightnessSensorMenu"), 1);
        return;
    case 0x40EE54AB:
        ClearAll();
        // The sensor is switched on before the page opens, because the page takes its first
        // reading as it is set up.
        if (settings.OnGetAutoBrightnessSensor() == 0)
            settings.OnSetAutoBrightnessSensor(1);
        OpenPage(&DetectLightSensor::ClassOf());
        return;
    case 0xCFA90FFF:
        settings.OnSetAutoBrightnessSensor(0);
        return;
    case 0x40EE9A65:
        // Steps through 0, 1, 2 and back to 0.
        settings.OnSetFactoryLocalDimming((settings.OnGetFactoryLocalDimming() + 1) % 3);
        return;
    case 0x40EA42BD:
        ClearAll();
        return;
    case 0x40EE00FF:
        if (Core::Root* root = GetRoot())
            root->DispatchEvent(Kit::New<Events::VELK_EVENT_FACTORY_RESET>());
        return;
    case 0x40EE03FC:
        // Each leave code ends only its own mode: this one does nothing in service mode, and
        // 0x40EE1B nothing in factory mode.
        if (IsInFactoryMode())
            LeaveMode();
        return;
    case 0x40EE1B:
        if (IsInServiceMode())
            LeaveMode();
        return;
    default:
        break;
    }
    // Compared only after the switch, so an entry code equal to one of the case labels would be
    // taken by that case and not open a mode.
    if (raw == FactoryCommand::FactoryEntryCode()) {
        EnterMode(RuziRiv::FactoryModeKind::Factory);
        // The stretch setting is reset only along with automatic aspect; if that was already off,
        // neither the windows nor the stretch change.
        if (settings.OnGetAutoAspect()) {
            ClearAll();
            settings.OnSetAutoAspect(0);
            if (settings.OnGetStretch43())
                settings.OnSetStretch43(0);
        }
    } else if (raw == FactoryCommand::AccessCode(ServiceEntryCodeKey, DefaultServiceEntryCode)) {
        // The mode is set first, then the screen is cleared, and the menu opens last.
        EnterMode(RuziRiv::FactoryModeKind::Service);
        ClearAll();
        OpenPage(&AdjustmentMenu::ClassOf());
    }
}

}  // namespace FactorySystem
