/*
 * Holds the behaviour that the full-screen photo, video and music players share: taking over the
 * source, the waiting circle, two message bars, the 3D captions and the ways out. Initialize
 * registers with the message agent and Close undoes that, so each exit path here goes through
 * Close. Playback status arrives as a message and is fed into HandleEvent, where keys, network,
 * device and DMR events also end up. IsDMR splits the behaviour: such a player waits for start and
 * stop events and leaves by clearing everything, while the others can return to a previous state
 * with the selected index.
 */
#include "media/players/MediaPlayerFullScreenTemplate.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/data/MediaEvents.h"
#include "media/players/PlayerArt.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkPicture.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MediaPlayer {

namespace {

using MainApp::Settings;

using Media::TheBridge;

// Wider than the captions' first boxes, so that "Top and Bottom", "Images
// empilées" and "Cuadros apilados" fit.
constexpr Kit::Rect Mode3DBounds {30, 38, 130, 58};
constexpr Kit::Rect Format3DBounds {30, 61, 190, 81};

void SetUp3DButton(RuziRiv::Button& button, Kit::Rect bounds, const Resources::StringConstant& caption)
{
    // Both captions share this look and start hidden; Show3DInfo later sets the text and
    // visibility.
    button.OnSetBounds(bounds);
    button.OnSetVisible(false);
    button.OnSetTextColor(Colors::BannerDescription);
    button.OnSetBackgroundColor(MediaPlayerBannerBackground);
    button.OnSetTextFont(Fonts::BannerDescription);
    button.OnSetText(OptionDatabase::TextOf(&caption));
}

bool IsThreeDSeries()
{
    // This gates the 3D code: for other series Is3DMode is false and Show3DInfo only hides the
    // captions.
    const int32_t series = Settings().OnGetSeriesType();
    return series == 2 || series == 3;
}

}  // namespace

MediaPlayerFullScreenTemplate::MediaPlayerFullScreenTemplate()
{
    OnSetBounds({0, 0, 960, 540});
    Background->OnSetColor(Colors::Black);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnSetPreemptiveFocus(true);
    OnSetLayer(Layers::LAYER_Bottom);
    WidgetOrigin = {0, 0};
    // The timer is only configured here. Close disables it, so it does not fire for a player that
    // has gone.
    KeyPressTimer->OnSetBegin(KeyPressMs);
    KeyPressTimer->OnSetPeriod(0);
    KeyPressTimer->OnTrigger = Kit::SlotOf(this, &MediaPlayerFullScreenTemplate::KeyPressTimerSlot);
    SetUp3DButton(*Mode3DButton, Mode3DBounds, Strings::SID_3D_TO_2D);
    SetUp3DButton(*Format3DButton, Format3DBounds, Strings::SID_TOP_AND_BOTTOM);
    Add(Mode3DButton);
    Add(Format3DButton);
}

void MediaPlayerFullScreenTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t media = settings.GetExtSourceId();
    // The source is switched only when it is not already the external one. The exit paths that
    // leave media playback call SetLastSource to go back.
    if (settings.GetCurrentSource(0) != media)
        settings.SetSource(0, media);
    MainApp::MessageAgent.Get()->Register(this);
    // The parameter is optional: without a SelectedParam, SelectedIndex and ReturnState keep the
    // values they had.
    if (auto* selected = Kit::Cast<SelectedParam>(parameter ? parameter->Data.Get() : nullptr)) {
        SelectedIndex = selected->ItemIndex;
        ReturnState = selected->ReturnClass;
    }
    settings.OnSetIsInDmrPlay(IsDMR);
    OnSetTimeOutValue(0);
    if (IsDMR) {
        // Clearing comes before the start message opens, otherwise the new bar would be exposed to
        // the clearing as well.
        ClearAll();
        // ExitDMR is connected now, but with a timeout value of 0; only a stop event arms it, with
        // DmrStopWaitMs.
        OnTimeOut = Kit::SlotOf(this, &MediaPlayerFullScreenTemplate::ExitDMR);
        ShowDmrStartMsg();
    } else {
        OnTimeOut = Kit::SlotValue {};
    }
    OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleShow);
}

void MediaPlayerFullScreenTemplate::Close()
{
    WidgetClass::Close();
    Settings().OnSetIsInDmrPlay(false);
    KeyPressTimer->OnSetEnabled(false);
    if (IsDMR)
        RemoveDmrStartMsg();
    RemovePlaybackWarnMsg();
    MainApp::MessageAgent.Get()->UnRegister(this);
    // The lock timer is cleared only if the set is in a 3D mode at this moment, which Is3DMode
    // finds out by refreshing the state.
    if (Is3DMode())
        Settings().Clear3DLockTimer();
}

void MediaPlayerFullScreenTemplate::OnSetShowWaiting(int32_t mode)
{
    // A negative mode is remembered but not sent, so it leaves the circle on screen as it is.
    ShowWaiting = mode;
    if (mode < 0)
        return;
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, mode),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

void MediaPlayerFullScreenTemplate::ShowPlaybackWarnMsg()
{
    // One bar at a time: another failure while it shows neither stacks a second bar nor extends
    // the first one's time.
    if (PlaybackWarnMessage)
        return;
    Kit::NoCollection holding;
    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetBounds(BarBounds);
    bar->OnSetMessageInfo(OptionDatabase::TextOf(&Strings::SID_UNSUPPORTED_FILE));
    // The timeout goes through RemovePlaybackWarnMsg so that the member is reset too; if it stayed
    // set, the check above would suppress later warnings.
    bar->OnTimeOut = Kit::SlotOf(this, &MediaPlayerFullScreenTemplate::WarningMsgTimeOutSlot);
    bar->OnSetTimeOutValue(WarningMs);
    bar->OnSetParent(this);
    // The banner's times it meets only in part hide while it shows.
    bar->OnSetHidesCutViews(true);
    PlaybackWarnMessage = bar;
    bar->Open();
}

void MediaPlayerFullScreenTemplate::RemovePlaybackWarnMsg()
{
    if (!PlaybackWarnMessage)
        return;
    // The pin holds the bar after the member lets go of it. With the member cleared before Close,
    // a call that comes back in during closing finds nothing left to do.
    Kit::Pin<NonMenuSystem::DirectMessageBar> bar = PlaybackWarnMessage.Get();
    PlaybackWarnMessage = nullptr;
    bar->Close();
}

void MediaPlayerFullScreenTemplate::WarningMsgTimeOutSlot(Kit::XObject*)
{
    RemovePlaybackWarnMsg();
}

void MediaPlayerFullScreenTemplate::ShowDmrStartMsg()
{
    if (DmrStartMessage)
        return;
    Kit::NoCollection holding;
    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetBounds(BarBounds);
    bar->OnSetMessageInfo(OptionDatabase::TextOf(&Strings::SID_DLNA_DMR_STARTING));
    bar->OnTimeOut = Kit::SlotValue {};
    // No timeout here: the bar stays until RemoveDmrStartMsg, which Close calls for a DMR player.
    bar->OnSetTimeOutValue(0);
    bar->OnSetParent(this);
    DmrStartMessage = bar;
    bar->Open();
}

void MediaPlayerFullScreenTemplate::RemoveDmrStartMsg()
{
    if (!DmrStartMessage)
        return;
    Kit::Pin<NonMenuSystem::DirectMessageBar> bar = DmrStartMessage.Get();
    DmrStartMessage = nullptr;
    bar->Close();
}

bool MediaPlayerFullScreenTemplate::Is3DMode()
{
    if (!IsThreeDSeries())
        return false;
    RuziRiv::Setup3D& setup = *Settings().Setup3D;
    // The state is refreshed before it is read, so the answer does not rest on an older value.
    // State3DAs2D does not count as a 3D mode.
    setup.RefreshState();
    return setup.State == RuziRiv::Setup3D::State2DAs3D || setup.State == RuziRiv::Setup3D::State3D;
}

void MediaPlayerFullScreenTemplate::Exit3DMode()
{
    if (!Is3DMode())
        return;
    int32_t input = 0;
    int32_t mode = 0;
    int32_t display = 0;
    VELK_3DTV_GetVideoStatus(&input, &mode, &display);
    // The three values start at 0, so if the status call leaves them untouched the mode and output
    // are not changed.
    if (display == 2) {
        VELK_3DTV_SetMode(1);
        VELK_3DTV_SetOutput(0);
    }
}

void MediaPlayerFullScreenTemplate::Show3DInfo(bool show)
{
    if (!show || !IsThreeDSeries()) {
        Mode3DButton->OnSetVisible(false);
        Format3DButton->OnSetVisible(false);
        return;
    }
    // Unlike Is3DMode, this reads the state as it was last refreshed.
    RuziRiv::Setup3D& setup = *Settings().Setup3D;
    bool visible = true;
    switch (setup.State) {
    case RuziRiv::Setup3D::State2DAs3D:
        Mode3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_2D_TO_3D));
        break;
    case RuziRiv::Setup3D::State3DAs2D:
        Mode3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_3D_TO_2D));
        break;
    case RuziRiv::Setup3D::State3D:
        Mode3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_3D));
        break;
    default:
        Mode3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_2D));
        // For other states the text is set but both captions stay hidden, and the format is not
        // looked at.
        visible = false;
        break;
    }
    Mode3DButton->OnSetVisible(visible);
    Format3DButton->OnSetVisible(visible);
    if (!visible)
        return;
    switch (setup.Format) {
    case 3:
        Format3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_TOP_AND_BOTTOM));
        break;
    case 2:
        Format3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_SIDE_BY_SIDE));
        break;
    case 5:
    case 6:
        Format3DButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_FRAME_PACKING));
        break;
    default:
        Format3DButton->OnSetText(Kit::String());
        // An unlisted format hides its caption again after it was switched on above, while the
        // mode caption stays visible.
        Format3DButton->OnSetVisible(false);
        break;
    }
}

void MediaPlayerFullScreenTemplate::ArmTimeOut(int32_t ms)
{
    OnSetTimeOutValue(ms);
    // Switching the timeout off and on again starts the count afresh with the new value, instead
    // of leaving a running one in place.
    SetTimeout(false);
    SetTimeout(true);
}

void MediaPlayerFullScreenTemplate::PressKey(int32_t code)
{
    Kit::NoCollection holding;
    auto* key = Kit::New<Core::KeyEvent>();
    // The key is built as a press and takes the same way through HandleEvent as a real one; no
    // release follows.
    key->Initialize(code, true);
    HandleEvent(key);
}

const Kit::Class* MediaPlayerFullScreenTemplate::DmrPlayerOf(int32_t kind)
{
    // The classes are found by name, so this base needs no headers of the players derived from it.
    // An unknown kind gives null, and the caller then stays in the current player.
    switch (kind) {
    case PushPhoto:
        return Kit::FindClass("MediaPlayer::PhotoSingleViewDMR");
    case PushVideo:
        return Kit::FindClass("MediaPlayer::MovieFullScreenPlayDMR");
    case PushMusic:
        return Kit::FindClass("MediaPlayer::MusicFullScreenPlayDMR");
    default:
        return nullptr;
    }
}

bool MediaPlayerFullScreenTemplate::IsOwnKind(int32_t kind)
{
    return (MediaFilter == FilterMusic && kind == PushMusic) || (MediaFilter == FilterPhoto && kind == PushPhoto) ||
           (MediaFilter == FilterVideo && kind == PushVideo);
}

void MediaPlayerFullScreenTemplate::ExitByDeviceRemoved()
{
    Kit::NoCollection holding;
    Media::MediaWrapper& bridge = TheBridge();
    // Playback is stopped and the bridge reset before the player closes. The removal message goes
    // out last, after MSG_CLEAR_ALL, so that it comes up on the cleared screen.
    bridge.RequestStop();
    bridge.RequestBrowseMedium(-1, MediaFilter);
    bridge.Reset();
    Close();
    OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
    Settings().SetLastSource();
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    agent->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeDeviceRemoved),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

void MediaPlayerFullScreenTemplate::ClearAllLater(Kit::XObject*)
{
    // Has the slot signature so that ClearAll can be posted from the Back key's handling.
    ClearAll();
}

void MediaPlayerFullScreenTemplate::ExitDMR(Kit::XObject*)
{
    OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
    Close();
    TheBridge().Reset();
    ClearAll();
    Settings().SetLastSource();
    Kit::Trace("ExitDMR is clalled");
}

Kit::XObject* MediaPlayerFullScreenTemplate::HandleEvent(Core::Event* event)
{
    Media::MediaWrapper& bridge = TheBridge();
    if (auto* key = Kit::Cast<Core::KeyEvent>(event)) {
        if (!key->Down)
            return WidgetClass::HandleEvent(event);
        switch (key->Code) {
        case Core::KEY_BACK: {
            Kit::Pin<Media::MediaItem> current = bridge.GetPlaylistCurrent();
            // The current item is read before playback is stopped. The index is passed on one
            // higher, so item 4 gives 5; with no current item it is -1.
            SelectedIndex = current ? current->Index + 1 : -1;
            // While background music plays, Back leaves the player without a stop request, so the
            // music is not cut off here.
            if (!bridge.BgmPlaying)
                bridge.RequestStop();
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
            Close();
            Exit3DMode();
            if (IsDMR) {
                Settings().SetLastSource();
                bridge.Reset();
                // The clearing is posted instead of called, because this code still runs inside
                // the player's own event handling.
                Kit::PostSignal(Kit::SlotOf(this, &MediaPlayerFullScreenTemplate::ClearAllLater), this);
                return this;
            }
            return WidgetClass::HandleEvent(event);
        }
        case Core::KEY_EXIT:
        case Core::KEY_ESCAPE:
            // Unlike Back, these keys end the background music too.
            if (bridge.BgmPlaying)
                bridge.RequestBgmStop();
            bridge.RequestStop();
            bridge.RequestBrowseMedium(-1, MediaFilter);
            bridge.Reset();
            if (OnGetWinID() == WinIDs::WIN_ID_PhotoSingleView) {
                // For the photo viewer the background-music choice is dropped and its setting
                // turned off, so neither carries over to the next slide show.
                bridge.BgmReset();
                Settings().OnSetBackgroundMusicOnOff(0);
            }
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
            Close();
            Settings().SetLastSource();
            return WidgetClass::HandleEvent(event);
        default:
            return WidgetClass::HandleEvent(event);
        }
    }
    if (auto* dmr = Kit::Cast<Events::DMRStatusEvent>(event)) {
        // A player not opened for DMR, or one without a subsystem to change state in, leaves the
        // event to the base class.
        if (!IsDMR || !OnGetNonMenuSystem())
            return WidgetClass::HandleEvent(event);
        if (dmr->Code2 == Events::DmrStarted) {
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleClear);
            // A start also calls off a pending exit: if a stop had armed the timeout, the value 0
            // takes it back and the player stays.
            ArmTimeOut(0);
            if (MediaFilter != FilterMusic && MediaFilter != FilterPhoto && MediaFilter != FilterVideo)
                return this;
            if (IsOwnKind(dmr->Code1))
                return this;
            // Content of another kind needs another player. A photo player told of PushVideo, for
            // example, changes state to MovieFullScreenPlayDMR.
            if (const Kit::Class* next = DmrPlayerOf(dmr->Code1)) {
                Kit::Trace("DMR change to", next->Name);
                Kit::NoCollection holding;
                OnGetNonMenuSystem()->ChangeState(Kit::New<SubSystem::State>(next));
            }
        } else if (dmr->Code2 == Events::DmrStopRequested || dmr->Code2 == Events::DmrStopped) {
            Kit::Trace("DMR Stop requested");
            OnSetShowWaiting(NonMenuSystem::NonMenuSystem::WaitingCircleShow);
            // A stop does not close the player at once. It waits DmrStopWaitMs for the next start,
            // and only when none arrives does the timeout run ExitDMR.
            ArmTimeOut(DmrStopWaitMs);
        }
        return this;
    }
    const bool networkDown = Kit::Cast<Events::NetworkInterfaceDownEvent>(event) != nullptr;
    auto* network = Kit::Cast<Media::NetworkEvent>(event);
    if (networkDown || (network && network->Connected)) {
        // Only a server medium is lost with the network; for other types the event is consumed
        // without effect.
        if (bridge.GetCurMediumType() == Media::MediumDevice::TypeServer)
            ExitByDeviceRemoved();
        return this;
    }
    if (network || Kit::Cast<Events::NetworkInterfaceUpEvent>(event))
        return this;
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        // Every StatusEvent ends in this block, removal or not, so a derived player must look at
        // playback status before it passes the event here.
        if (status->IsMedium(Events::MediumChange::Removed)) {
            Media::MediumDevice* medium = bridge.GetCurMedium();
            const Kit::String device = Media::MediaWrapper::ConvertRemovableCode(status->SubCode2);
            // The removed device must be the one being played: its code has to occur in the Uri of
            // a USB medium, and an empty code matches nothing.
            if (medium && medium->Type == Media::MediumDevice::TypeUsb && !device.IsEmpty() &&
                medium->Uri.Find(device) >= 0)
                ExitByDeviceRemoved();
        }
        return this;
    }
    if (auto* server = Kit::Cast<Media::ServerEvent>(event)) {
        Media::MediumDevice* medium = bridge.GetCurMedium();
        // A mere change of a server is ignored; its disappearance matters only if its id is part
        // of the current medium's Uri.
        if (!server->Changed && medium && !server->ServerId.IsEmpty() && medium->Uri.Find(server->ServerId) >= 0)
            ExitByDeviceRemoved();
        return this;
    }
    // The exact type is asked for, so events of derived types do not trigger this. After the
    // player has closed, the event still goes on to the base class.
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        bridge.RequestStop();
        bridge.RequestBrowseMedium(-1, MediaFilter);
        bridge.Reset();
        Close();
    }
    return WidgetClass::HandleEvent(event);
}

void MediaPlayerFullScreenTemplate::HandleMessage(Structures::Message* message)
{
    WidgetClass::HandleMessage(message);
    if (!message || message->Id != Constants::MSG_MM_STATUS_INFO)
        return;
    if (auto* status = Kit::Cast<Events::StatusEvent>(message->Data.Get());
        status && status->Status() == Events::MediaStatus::PlaybackStatus)
        HandleEvent(status);
}

void MediaPlayerFullScreenTemplate::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    const Kit::Class* previous = OnGetPrevState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // Without a previous state or a subsystem the player has simply closed and nothing opens in
    // its place.
    if (!previous || !owner)
        return;
    // The index goes along so that the previous state can pick up at the item played last.
    auto* state = Kit::New<SubSystem::State>(previous, Kit::New<RuziRiv::UserRefInt>(SelectedIndex, OriginTag()));
    // The class that opened this player may have named where its own way back leads; handing it on
    // keeps that chain intact. A DMR player has no such chain.
    if (ReturnState && !IsDMR)
        state->PrevState = ReturnState;
    owner->ChangeState(state);
}

}  // namespace MediaPlayer
