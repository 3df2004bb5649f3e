/*
 * Runs the list of recordings on a USB device, with a preview playing in a small window beside it.
 * Initialize takes the device from its parameter, switches to the external source, loads the list
 * and shrinks the video window; Close undoes this. A one-second style of polling through
 * StatusCheckSlot keeps the progress display in step, while keys and middleware events drive
 * playback through HandleEvent. Renaming and deleting take two steps: a key opens another form,
 * and its answer comes back through HandleMessage. HandingOver_ is shared by the ways out and
 * decides whether Close still has to stop playback and restore the source.
 */
#include "recording/dialogs/RecordPlaybackDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/dialogs/RecordShowInfo.h"
#include "recording/playback/PlaybackTexts.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <cstdint>

namespace Record {

namespace {

using MainApp::Settings;

constexpr int32_t RecordingsSource = 22;
constexpr int32_t WarningMs = 2000;
// The longest title the keypad takes for a recording.
constexpr int32_t TitleLength = 64;
// The device dialog's recordings mode.
constexpr int32_t DeviceDialogRecordings = 4;
// A delete message with another parameter is ignored by HandleMessage.
constexpr int32_t DeleteRecordedShow = 2;
constexpr Kit::Rect WarningBounds {230, 390, 790, 452};

// Indexed by LocalTime's WeekDay, with 0 as Sunday; the month table below likewise starts with 0
// as January.
const Resources::StringConstant* const DayNames[7] = {&Strings::Sun, &Strings::Mon, &Strings::Tue, &Strings::Wed,
                                                      &Strings::Thu, &Strings::Fri, &Strings::Sat};
const Resources::StringConstant* const MonthNames[12] = {&Strings::Jan, &Strings::Feb, &Strings::Mar, &Strings::Apr,
                                                         &Strings::May, &Strings::Jun, &Strings::Jul, &Strings::Aug,
                                                         &Strings::Sep, &Strings::Oct, &Strings::Nov, &Strings::Dec};

}  // namespace

Kit::String RecordPlaybackDialog::GetUsbPath(const Kit::String& device)
{
    return Playback::UsbPath(device);
}

Kit::String RecordPlaybackDialog::PlayTimeFormat(int32_t seconds)
{
    return Playback::PlayTimeFormat(seconds);
}

// Accepts two kinds of data: a SelectedParam when a device has been chosen, or a UserRefInt when
// another screen returns to a given row. With neither, DeviceName and InitialItemIndex keep their
// earlier values.
void RecordPlaybackDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    settings.StartAnimation();
    Kit::XObject* data = parameter ? parameter->Data.Get() : nullptr;
    // Here ItemName carries the device. Launch fills the same type differently, with the file in
    // ItemName and the device in DeviceName, so the two uses must not be mixed. In the other
    // branch a returned row of 4 becomes list index 5, because the list counts from 1; the largest
    // integer is lowered by one first so that the addition cannot overflow.
    if (auto* selected = Kit::Cast<MediaPlayer::SelectedParam>(data)) {
        DeviceName = selected->ItemName;
    } else if (auto* back = Kit::Cast<RuziRiv::UserRefInt>(data)) {
        // The row to return to, 0-based (a parameter from outside: the
        // largest number is a row past every other).
        InitialItemIndex = std::min(back->Value, INT32_MAX - 1) + 1;
        DeviceName = back->Text;
    }
    MainApp::MessageAgent.Get()->Register(this);
    if (settings.GetCurrentSource(0) != settings.GetExtSourceId())
        settings.SetSource(0, settings.GetExtSourceId());
    // The waiting circle goes up before the list is read; UpdateMediaList takes it down when it is
    // done.
    OnSetShowWaiting(1);
    if (Kit::Pin<Structures::LocalTime> now = settings.GetCurrentTime()) {
        // A weekday or month outside its table falls back to entry 0, which keeps the lookups
        // below in bounds.
        const int32_t weekDay = now->WeekDay >= 0 && now->WeekDay < 7 ? now->WeekDay : 0;
        const int32_t month = now->Month >= 0 && now->Month < 12 ? now->Month : 0;
        ClockText->OnSetString(OptionDatabase::TextOf(DayNames[weekDay]) + ", " +
                               OptionDatabase::TextOf(MonthNames[month]) + " " + Kit::String::FromInt(now->Day) + ", " +
                               ::Wrapper::GetTimeAMPM(now->Hour, now->Minute));
        // The frame ends at 950; the text ends 10 pixels inside it and the
        // frame starts 10 pixels before the text.
        const int32_t width = ClockText->OnGetSize().X;
        // The width is measured after the new string is set. A text 200 wide gets 740 to 940, and
        // its frame 730 to 950.
        const Kit::Rect text = ClockText->OnGetBounds();
        ClockText->OnSetBounds({940 - width, text.Top, 940, text.Bottom});
        const Kit::Rect frame = ClockFrame->OnGetBounds();
        ClockFrame->OnSetBounds({930 - width, frame.Top, 950, frame.Bottom});
    }
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    // Needs DeviceName and InitialItemIndex, so it must come after the parameter has been read.
    UpdateMediaList();
    // The window call takes a position and a size, while PreviewBounds holds edges, hence the
    // subtractions. Close sets the full 960 by 540 again.
    settings.SetDisplayWindow(PreviewBounds.Left, PreviewBounds.Top, PreviewBounds.Right - PreviewBounds.Left,
                              PreviewBounds.Bottom - PreviewBounds.Top);
}

void RecordPlaybackDialog::Close()
{
    if (InfoPane) {
        InfoPane->Close();
        InfoPane = nullptr;
    }
    // A running timer would keep the closed dialog alive and polling.
    PlaybackList->PreviewTimer->OnSetEnabled(false);
    StatusTimer->OnSetEnabled(false);
    VolumeTimer->OnSetEnabled(false);
    // Launch and EnterPrevState set the flag before closing, so the next screen finds the source
    // as it is. On a plain close the flag is still clear and the stop happens here.
    if (!HandingOver_)
        StopAndRestore();
    WidgetClass::Close();
    RuziRiv::Wrapper& settings = Settings();
    settings.StopAnimation();
    RemoveWarningMessage();
    MainApp::MessageAgent.Get()->UnRegister(this);
    PreviewRect->OnSetVisible(false);
    settings.SetDisplayWindow(0, 0, 960, 540);
}

// Stops the preview, clears the waiting circle and returns to the source used before. It works
// once: the flag it sets turns a second call, such as the one from Close, into nothing.
void RecordPlaybackDialog::StopAndRestore()
{
    if (HandingOver_)
        return;
    HandingOver_ = true;
    RuziRiv::Wrapper& settings = Settings();
    settings.RecordPlaybackStop(0);
    OnSetShowWaiting(0);
    settings.SetLastSource();
}

void RecordPlaybackDialog::HandleFocus(bool focused)
{
    WidgetClass::HandleFocus(focused);
    if (focused)
        if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
            owner->ClearHelpBar();
}

// A negative value is only stored; zero and above are also sent to the subsystem as a message,
// where 0 takes the circle down and 1 puts it up.
void RecordPlaybackDialog::OnSetShowWaiting(int32_t value)
{
    ShowWaiting = value;
    if (value < 0)
        return;
    auto* message = Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, value);
    MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
}

void RecordPlaybackDialog::OnSetPlayState(int32_t value)
{
    if (value == PlayState)
        return;
    PlayState = value;
    if (Resources::Bitmap* icon = Playback::StateBitmap(value))
        StateIcon->OnSetBitmap(icon);
}

void RecordPlaybackDialog::OnSetPlayRate(int32_t value)
{
    if (value == PlayRate)
        return;
    PlayRate = value;
    // The text depends on PlayState as well as the rate, so callers that change both set the state
    // first if the text is to match it.
    const Kit::String text = Playback::RateText(PlayState, value);
    RateText->OnSetVisible(!text.IsEmpty());
    if (!text.IsEmpty())
        RateText->OnSetString(text);
}

// Reloads the list for the current device; used on opening, after a deletion and after a change of
// sort order.
void RecordPlaybackDialog::UpdateMediaList()
{
    PlaybackList->UsbPath = GetUsbPath(DeviceName);
    PlaybackList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // The row to return to is used once and then cleared to -1, so later reloads start on the
    // first item, index 1.
    if (InitialItemIndex > 0) {
        PlaybackList->OnSetCurrentItemIndex(InitialItemIndex);
        InitialItemIndex = -1;
    } else {
        PlaybackList->OnSetCurrentItemIndex(1);
    }
    PlaybackList->OnSetVisible(PlaybackList->GetItemsCount() > 0);
    OnSetShowWaiting(0);
}

// Gives null when the focus is not on a recording row, as with an empty list, so callers must test
// the result.
ListForm::RecordPlaybackListItem* RecordPlaybackDialog::FocusedRow()
{
    return Kit::Cast<ListForm::RecordPlaybackListItem>(PlaybackList->OnGetFocus());
}

void RecordPlaybackDialog::UpdateContentInfo(Kit::XObject*)
{
    ListForm::RecordPlaybackListItem* row = FocusedRow();
    if (!row)
        return;
    FileNameText->OnSetString(Kit::String("File Name: ") + row->FileName);
    ShowFileSize(GetUsbPath(DeviceName) + "/" + row->FileName);
    // Index counts from 0: the row with index 2 in a list of 9 shows "3/9".
    CounterText->OnSetString(Kit::String::FromInt(row->Index + 1) + "/" +
                             Kit::String::FromInt(PlaybackList->GetItemsCount()));
}

void RecordPlaybackDialog::ShowFileSize(const Kit::String& path)
{
    FileSizeText->OnSetString(RuziRiv::Wrapper::FileSizeText(Settings().GetFileSize(path)));
}

void RecordPlaybackDialog::StatusCheckSlot(Kit::XObject*)
{
    Kit::Pin<RuziRiv::RecordPlaybackStatus> status = Settings().GetRecordPlaybackStatus();
    if (!status)
        return;
    OnSetPlayState(status->PlayState);
    OnSetPlayRate(status->PlayRate);
    // While stopped, the position is forced to zero whatever the status reports; the total time
    // keeps its last text.
    if (PlayState != Playback::StateStop) {
        TotalText->OnSetString(PlayTimeFormat(status->Length));
        ProgressBar->Max = status->Length;
        ElapsedText->OnSetString(PlayTimeFormat(status->Position));
        ProgressBar->OnSetValue(status->Position);
    } else {
        ProgressBar->OnSetValue(0);
        ElapsedText->OnSetString("00:00:00");
    }
}

// Updates the screen at once instead of waiting for the next status check. It serves both the stop
// key and the event for the end of the file.
void RecordPlaybackDialog::ShowStopped()
{
    OnSetPlayRate(0);
    Settings().RecordPlaybackStop(0);
    OnSetPlayState(Playback::StateStop);
    ProgressBar->OnSetValue(0);
    ElapsedText->OnSetString("00:00:00");
}

// Plays the focused recording from a point in milliseconds, whereas the status gives positions in
// seconds. Without a focused row nothing is sent.
void RecordPlaybackDialog::PlayFocused(int32_t startMs)
{
    if (ListForm::RecordPlaybackListItem* row = FocusedRow())
        Settings().RecordPlaybackPlay(GetUsbPath(DeviceName), row->RecordId, 0, startMs);
}

void RecordPlaybackDialog::UpdateVolume(int32_t key)
{
    NonMenuSystem::VolumeNotice::Step(*VolumeText, key);
}

void RecordPlaybackDialog::ClearVolume(Kit::XObject*)
{
    NonMenuSystem::VolumeNotice::Hide(*VolumeText, *VolumeTimer);
}

void RecordPlaybackDialog::ToggleMute()
{
    NonMenuSystem::VolumeNotice::ToggleMute(*VolumeText, *VolumeTimer);
}

// Opens the keypad on the focused row's title. Unlike Launch it neither closes this dialog nor
// sets HandingOver_; the new title arrives later as MSG_LABEL_CHANGE.
void RecordPlaybackDialog::UpdateProgramTitle()
{
    ListForm::RecordPlaybackListItem* row = FocusedRow();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!row || !owner)
        return;
    // The objects made below are held only by local pointers until ChangeState receives them, so
    // the guard has to cover the whole build-up.
    Kit::NoCollection holding;
    auto* request = Kit::New<RuziRiv::UserRefInt>(TitleLength, MenuTriggered ? Constants::MSG_FROM_MENUSYSTEM
                                                                             : Constants::MSG_FROM_NONMENUSYSTEM);
    request->Text = row->OnGetText();
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass("NonMenuSystem::KeyPad"), request);
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

void RecordPlaybackDialog::ShowWarningMessage()
{
    // One warning at a time: a repeated message while the bar is up neither stacks a second one
    // nor extends the first.
    if (WarningMessage)
        return;
    Kit::NoCollection holding;
    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetBounds(WarningBounds);
    bar->OnSetMessageInfo(OptionDatabase::TextOf(&Strings::SID_NO_APPLICABLE_MEDIA_FILES));
    bar->OnTimeOut = Kit::SlotOf(this, &RecordPlaybackDialog::WarningMessageTimeOutSlot);
    bar->OnSetTimeOutValue(WarningMs);
    bar->OnSetParent(this);
    bar->Open();
    WarningMessage = bar;
}

void RecordPlaybackDialog::RemoveWarningMessage()
{
    if (!WarningMessage)
        return;
    WarningMessage->Close();
    // Clearing the pointer lets ShowWarningMessage open a bar again, and makes a later call from
    // Close do nothing.
    WarningMessage = nullptr;
}

void RecordPlaybackDialog::WarningMessageTimeOutSlot(Kit::XObject*)
{
    RemoveWarningMessage();
}

void RecordPlaybackDialog::ExitByDeviceRemoved()
{
    // Called before Close so that playback ends first; the flag it sets keeps Close from stopping
    // a second time. The notice comes last, once this dialog is closed.
    StopAndRestore();
    Close();
    Playback::AnnounceDeviceRemoved();
}

void RecordPlaybackDialog::ToggleInfoPane()
{
    if (InfoPane) {
        InfoPane->Close();
        InfoPane = nullptr;
        return;
    }
    Kit::NoCollection holding;
    auto* pane = Kit::New<RecordShowInfo>();
    pane->OnSetOrigin(pane->WidgetOrigin);
    pane->OnSetParent(this);
    pane->Open();
    // The pane gets its row number after Open but before UpdateBanner, which is what fills it.
    // Without a focused row it keeps its own default.
    if (ListForm::RecordPlaybackListItem* row = FocusedRow())
        pane->RecordIndex = row->Index;
    pane->UpdateBanner();
    InfoPane = pane;
}

void RecordPlaybackDialog::EnterPrevState()
{
    Kit::NoCollection holding;
    // Set before Close, which would otherwise stop playback and switch the source back. The device
    // list then gets a box with its recordings mode and the tag of where this dialog was opened
    // from.
    HandingOver_ = true;
    Close();
    const Kit::Class* previous = OnGetPrevState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!previous || !owner)
        return;
    auto* box = Kit::New<RuziRiv::UserRefInt>(DeviceDialogRecordings, OriginTag());
    box->Flag = true;
    owner->ChangeState(Kit::New<SubSystem::State>(previous, box));
}

void RecordPlaybackDialog::DoItemActivate(ListForm::RecordPlaybackListItem* item)
{
    if (!item)
        return;
    // A stored resume point leads to the question where to start, and the preview is stopped for
    // it. A resume point of 0 goes straight to the full-screen player.
    if (item->ResumePoint != 0) {
        Settings().RecordPlaybackStop(0);
        LaunchPlayOptionsDialog();
    } else {
        LaunchFullScreenPlayer();
    }
}

void RecordPlaybackDialog::LaunchPlayOptionsDialog()
{
    Launch("Record::PlayOptionsDialog");
}

void RecordPlaybackDialog::LaunchFullScreenPlayer()
{
    Launch("Record::RecordPlaybackFullScreenDialog");
}

// Packs the focused recording into a parameter and moves to the named form. The row is read before
// Close, and without a row or subsystem the list stays open.
void RecordPlaybackDialog::Launch(const char* formClass)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    ListForm::RecordPlaybackListItem* row = FocusedRow();
    if (!subsystem || !row)
        return;
    Kit::NoCollection holding;
    auto* selected = Kit::New<MediaPlayer::SelectedParam>();
    selected->IsRecordDevice = true;
    selected->ItemIndex = row->Index;
    // Carries this list's own previous form along, while PrevState below names the list itself;
    // the next screen thus knows both steps back.
    selected->ReturnClass = OnGetPrevState();
    selected->ItemName = row->FileName;
    selected->DeviceName = DeviceName;
    // The player screens are looked up by name: one not registered opens
    // nothing.
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass(formClass), selected);
    state->PrevState = &GetClass();
    HandingOver_ = true;
    Close();
    subsystem->ChangeState(state);
}

// Middleware events are dealt with first, then key presses; key releases and unknown events go to
// the base class. Keys that break out of the switch restart the time-out, while those that return
// early skip it.
Kit::XObject* RecordPlaybackDialog::HandleEvent(Core::Event* event)
{
    RuziRiv::Wrapper& settings = Settings();
    if (auto* status = Kit::Cast<Events::RecordPlaybackStatusEvent>(event)) {
        // A status other than zero is treated as the device being gone. Otherwise the beginning
        // marker restarts the recording at 0 in normal play, and the end marker shows it stopped.
        if (status->Status != 0) {
            ExitByDeviceRemoved();
        } else if (status->Value2 == Playback::StatusBeginning) {
            OnSetPlayRate(1);
            OnSetPlayState(Playback::StatePlay);
            PlayFocused(0);
        } else if (status->Value2 == Playback::StatusEnd) {
            ShowStopped();
        }
        return this;
    }
    if (Playback::DiskRemoved(event, DeviceName)) {
        ExitByDeviceRemoved();
        return this;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        // Standby only stops playback and passes the event on. HandingOver_ stays as it was, so
        // Close can still restore the source.
        settings.RecordPlaybackStop(0);
        return WidgetClass::HandleEvent(event);
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return WidgetClass::HandleEvent(event);
    switch (key->Code) {
    case Core::KEY_OK:
        DoItemActivate(FocusedRow());
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        StopAndRestore();
        Close();
        return WidgetClass::HandleEvent(event);
    case Core::KEY_FUNC1:
        // Only asks for confirmation; the deletion itself is done in HandleMessage when
        // MSG_DELETE_ITEM arrives.
        if (FocusedRow())
            if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
                owner->ShowConfirmDialog(NonMenuSystem::ConfirmTypeDeleteRecordedShow,
                                         Constants::MSG_FROM_NONMENUSYSTEM);
        break;
    case Core::KEY_FUNC2:
        UpdateProgramTitle();
        break;
    case Core::KEY_FUNC4:
        // The whole UI goes. A clear-all spares the bottom layer this list
        // stands on, so the list closes itself first (which ends the preview
        // and gives the viewer's input back).
        Close();
        ClearAll();
        return this;
    case Core::KEY_PREVIOUS:
        settings.RecordPlaybackSkipBackward(settings.OnGetBackwardSkipTime());
        break;
    case Core::KEY_NEXT:
        settings.RecordPlaybackSkipForward(settings.OnGetForwardSkipTime());
        break;
    case Core::KEY_BACK:
        // Playback and source are settled before the base class sees the key, so a Close that
        // follows has nothing left to stop.
        StopAndRestore();
        HandingOver_ = true;
        return WidgetClass::HandleEvent(event);
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        UpdateVolume(key->Code);
        // Restarted on each press, so the volume text is cleared a full interval after the last
        // one.
        VolumeTimer->Restart();
        break;
    case Core::KEY_PLAY: {
        OnSetPlayRate(1);
        OnSetPlayState(Playback::StatePlay);
        Kit::Pin<RuziRiv::RecordPlaybackStatus> status = settings.GetRecordPlaybackStatus();
        // Continues from the reported position, turned from seconds into milliseconds: 95 becomes
        // 95000.
        if (status)
            PlayFocused(status->Position * 1000);
        break;
    }
    case Core::KEY_PAUSE:
        OnSetPlayRate(1);
        // The same key pauses and continues, and the wrapper gets the same call both times, so the
        // state shown is worked out here.
        OnSetPlayState(PlayState == Playback::StatePause ? Playback::StatePlay : Playback::StatePause);
        settings.RecordPlaybackPause();
        break;
    case Core::KEY_STOP:
        ShowStopped();
        break;
    case Core::KEY_REWIND:
    case Core::KEY_FAST_FORWARD: {
        const bool forward = key->Code == Core::KEY_FAST_FORWARD;
        // Wind works on copies because the setters compare with the fields: if it changed
        // PlayState and PlayRate directly, they would see no difference and skip the redraw. The
        // state is set first, as the rate text depends on it.
        int32_t state = PlayState;
        int32_t rate = PlayRate;
        Playback::Wind(forward ? Playback::StateFastForward : Playback::StateFastBackward, state, rate);
        OnSetPlayState(state);
        OnSetPlayRate(rate);
        if (forward)
            settings.RecordPlaybackFastForward();
        else
            settings.RecordPlaybackFastBackward();
        break;
    }
    case Core::KEY_INFO:
        ToggleInfoPane();
        break;
    case Core::KEY_MUTE:
        ToggleMute();
        break;
    default:
        return WidgetClass::HandleEvent(event);
    }
    ResetTimeout();
    return this;
}

void RecordPlaybackDialog::HandleMessage(Structures::Message* message)
{
    WidgetClass::HandleMessage(message);
    if (!message)
        return;
    RuziRiv::Wrapper& settings = Settings();
    switch (message->Id) {
    case Constants::MSG_NO_MEDIA_FILES:
        ShowWarningMessage();
        break;
    case Constants::MSG_DELETE_ITEM: {
        ListForm::RecordPlaybackListItem* row = FocusedRow();
        if (message->Param != DeleteRecordedShow || !row)
            break;
        // The paths are built and the preview stopped before anything is deleted. The row is not
        // used after UpdateMediaList, which reloads the list it belongs to.
        const Kit::String path = GetUsbPath(DeviceName);
        const Kit::String file = path + "/" + row->FileName;
        settings.RecordPlaybackStop(0);
        settings.DB_DeleteRecordPlayback(path, row->RecordId);
        settings.DeleteFile(file);
        // The index file goes with the recording; a name without a
        // three-letter extension has none.
        if (const Kit::String companion = Playback::CompanionFile(file); !companion.IsEmpty())
            settings.DeleteFile(companion);
        UpdateMediaList();
        break;
    }
    case Constants::MSG_CHANGE_PLAYBACK_SORT:
        UpdateMediaList();
        break;
    // The keypad's answer. Focus comes back to this dialog first, even when the title is then
    // dropped for being unchanged.
    case Constants::MSG_LABEL_CHANGE: {
        if (Core::Group* parent = OnGetParent())
            parent->OnSetFocus(this);
        auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
        ListForm::RecordPlaybackListItem* row = FocusedRow();
        if (!text || !row || text->Value == row->OnGetText())
            break;
        // The row is changed in place and the new title stored under its record id, so the list
        // needs no reload and the selection stays.
        row->OnSetText(text->Value);
        settings.ChangeProgramTitle(GetUsbPath(DeviceName), row->RecordId, text->Value);
        break;
    }
    case Constants::MSG_EXIT_MEDIA_STATE: {
        Kit::NoCollection holding;
        auto* exit = Kit::New<Core::KeyEvent>();
        // Sent as a key press, not a release, since HandleEvent acts only on presses; leaving by
        // message thus takes the same path as the exit key.
        exit->Initialize(Core::KEY_EXIT, true);
        HandleEvent(exit);
        break;
    }
    default:
        break;
    }
}

}  // namespace Record
