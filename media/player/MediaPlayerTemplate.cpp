/*
 * Drives the full-screen media lists: it opens a medium through the media bridge, shows folder
 * path, sort order, clock and volume, and moves on to a player or back to the previous screen.
 * Initialize registers with the message agent, sets the sort mode and requests the browse; when
 * entries arrive, a data event makes HandleEvent refill the list. Keys, removals and some messages
 * meet in HandleEvent too, and leaving by key or by a lost medium stops the bridge before the
 * screen closes. Close undoes the registration and stops the volume timer.
 */
#include "media/player/MediaPlayerTemplate.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/LocalTime.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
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
#include "media/data/MediaEvents.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/notice/VolumeNotice.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/MediaPlayerBitmaps.h"
#include "resources/bitmaps/PlayerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace MediaPlayer {

// Shared by all lists and kept after one closes: an entry with a SelectedParam sets it, an entry
// with another parameter leaves it alone, and EnterPrevState hands it on as the previous state of
// the screen it opens.
const Kit::Class* MediaPlayerTemplate::SavedReturnClass = nullptr;

namespace {

using MainApp::Settings;

using Media::TheBridge;

constexpr int32_t MediaSource = 22;
constexpr Kit::Rect WarningBounds {230, 390, 790, 452};
constexpr int32_t ClockRight = 950;
constexpr int32_t ClockMargin = 10;

const std::array<const Resources::StringConstant*, 7> DayNames = {
    &Strings::Sun, &Strings::Mon, &Strings::Tue, &Strings::Wed, &Strings::Thu, &Strings::Fri, &Strings::Sat};
const std::array<const Resources::StringConstant*, 12> MonthNames = {
    &Strings::Jan, &Strings::Feb, &Strings::Mar, &Strings::Apr, &Strings::May, &Strings::Jun,
    &Strings::Jul, &Strings::Aug, &Strings::Sep, &Strings::Oct, &Strings::Nov, &Strings::Dec};

void SetUpText(Views::Text& text, Kit::Rect bounds, bool autoSize, bool visible)
{
    text.OnSetBounds(bounds);
    text.OnSetFont(Fonts::EPGListFont);
    text.OnSetColor(Colors::White);
    text.OnSetAlignV(Views::AlignMiddle);
    text.OnSetAutoSize(autoSize);
    text.OnSetVisible(visible);
}

}  // namespace

MediaPlayerTemplate::MediaPlayerTemplate()
{
    OnSetBounds({0, 0, 960, 540});
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::MediaDeviceSelectDialog));
    OnSetPreemptiveFocus(true);
    OnSetLayer(1);
    Background->OnSetVisible(false);
    WidgetOrigin = {0, 0};

    BackgroundImage->OnSetBitmap(&Bitmaps::MovieBackground);
    BackgroundImage->OnSetAutoSize(true);
    Add(BackgroundImage);
    TitleImage->OnSetBounds({6, 12, 88, 60});
    TitleImage->OnSetAutoSize(true);
    Add(TitleImage);
    FolderIcon->OnSetBitmap(&Bitmaps::MediaPlayerListFolderWhite);
    FolderIcon->OnSetBounds({30, 160, 84, 180});
    FolderIcon->OnSetAutoSize(true);
    FolderIcon->OnSetVisible(false);
    Add(FolderIcon);
    SetUpText(*SortLabel, {650, 161, 822, 180}, true, false);
    SortLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_SORT) + ":");
    Add(SortLabel);
    // The folder path is made of names from the stick: it keeps its box
    // (the line's height, where the auto-sized text stood) and a path too
    // long for it ends in the ellipsis.
    SetUpText(*FolderPathText, {60, 158, 370, 182}, false, false);
    FolderPathText->OnSetEllipsis(true);
    FolderPathText->OnSetOutsideText(true);
    Add(FolderPathText);
    SetUpText(*CounterText, {795, 476, 913, 500}, false, true);
    CounterText->OnSetAlignH(Views::AlignRight);
    Add(CounterText);
    ClockFrame->OnSetBounds({760, 10, 950, 40});
    ClockFrame->OnSetBitmap(&Bitmaps::MediaPopUpFrame);
    Add(ClockFrame);
    SetUpText(*ClockTextView, {777, 14, 940, 37}, true, true);
    ClockTextView->OnSetAlignH(Views::AlignRight);
    ClockTextView->OnSetString("30.05.2011, 09:30am");
    Add(ClockTextView);
    SetUpText(*VolumeText, {410, 13, 479, 37}, true, false);
    VolumeText->OnSetString(OptionDatabase::TextOf(&Strings::SID_VOLUME) + ": ");
    Add(VolumeText);
    SetUpText(*FileSizeTextView, {520, 280, 665, 304}, true, false);
    FileSizeTextView->OnSetString("File Size: 1,245KB");
    Add(FileSizeTextView);

    // The first trigger comes after VolumeShowMs, and each volume key restarts the timer, so
    // ClearVolume hides the text that long after the last step, not the first.
    VolumeTimer->OnSetBegin(VolumeShowMs);
    VolumeTimer->OnSetPeriod(0);
    VolumeTimer->OnTrigger = Kit::SlotOf(this, &MediaPlayerTemplate::ClearVolume);
}

// Two kinds of parameter are understood: a SelectedParam brings the device index and the return
// class, a UserRefInt the item to start on. With anything else, or null, these fields keep their
// values.
void MediaPlayerTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = Settings();
    settings.StartAnimation();
    Kit::XObject* data = parameter ? parameter->Data.Get() : nullptr;
    if (auto* selected = Kit::Cast<SelectedParam>(data)) {
        DeviceIndex = selected->DeviceIndex;
        SavedReturnClass = selected->ReturnClass;
    } else if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(data)) {
        InitialItemIndex = box->Value;
    }
    MainApp::MessageAgent.Get()->Register(this);
    if (settings.GetCurrentSource(0) != settings.GetExtSourceId())
        settings.SetSource(0, MediaSource);
    // The list comes in the order the sort label names.
    SortType = GetSortMode();
    // Must come before the browse request, so that the first entries are already requested in this
    // order.
    TheBridge().SetMediaSortMode(static_cast<int16_t>(SortType));
    // A medium that is already current is not requested again; its folder is shown as it stands.
    if (!TheBridge().GetCurMedium()) {
        OnSetShowWaiting(1);
        TheBridge().RequestBrowseMedium(DeviceIndex, MediaFilter);
    }
    UpdateFolderInfo();
    UpdateSortName(SortType);
    if (Kit::Pin<Structures::LocalTime> now = settings.GetCurrentTime()) {
        // The text goes in before the measuring: the view sizes itself to it, and the width read
        // below depends on that.
        ClockTextView->OnSetString(ClockText(now->WeekDay, now->Month, now->Day, now->Hour, now->Minute));
        // The frame ends at 950; the text ends 10 pixels inside it and the
        // frame starts 10 pixels before the text.
        const int32_t width = ClockTextView->OnGetSize().X;
        const Kit::Rect text = ClockTextView->OnGetBounds();
        const int32_t textRight = ClockRight - ClockMargin;
        // Text and frame grow to the left only. A text 150 pixels wide gets textRight 940 and
        // spans 790 to 940, and the frame spans 780 to 950.
        ClockTextView->OnSetBounds({textRight - width, text.Top, textRight, text.Bottom});
        const Kit::Rect frame = ClockFrame->OnGetBounds();
        ClockFrame->OnSetBounds({textRight - width - ClockMargin, frame.Top, ClockRight, frame.Bottom});
    }
}

// Weekdays count from 0 for Sunday and months from 0 for January; a value outside its table falls
// back to the first name instead of reading past the array. Weekday 1, month 4 and day 30 give the
// names for Monday and May, then 30, then the time.
Kit::String MediaPlayerTemplate::ClockText(int32_t weekDay, int32_t month, int32_t day, int32_t hour, int32_t minute)
{
    const int32_t w = weekDay >= 0 && weekDay < 7 ? weekDay : 0;
    const int32_t m = month >= 0 && month < 12 ? month : 0;
    return OptionDatabase::TextOf(DayNames[static_cast<size_t>(w)]) + ", " +
           OptionDatabase::TextOf(MonthNames[static_cast<size_t>(m)]) + " " + Kit::String::FromInt(day) + ", " +
           ::Wrapper::GetTimeAMPM(hour, minute);
}

// The check makes a second call do nothing, so a path that closes the screen and then still passes
// the key to the base class cannot unregister it twice.
void MediaPlayerTemplate::Close()
{
    if (!IsOpen())
        return;
    WidgetClass::Close();
    Settings().StopAnimation();
    VolumeTimer->OnSetEnabled(false);
    RemoveWarningMessage();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void MediaPlayerTemplate::HandleFocus(bool focused)
{
    WidgetClass::HandleFocus(focused);
    if (focused)
        Kit::PostSignal(Kit::SlotOf(this, &MediaPlayerTemplate::UpdateHelpBar), this);
    else
        ShowHelpBar();
}

// Between the posting in HandleFocus and this call the screen may have closed or lost the focus,
// so both are checked again.
void MediaPlayerTemplate::UpdateHelpBar(Kit::XObject*)
{
    if (IsOpen() && HasFocus())
        ShowHelpBar();
}

// Shows one slash per level and the last folder name: depth 2 with a/b/Music gives //Music, since
// the last slash is at 3 and the 9 - 3 - 1 = 5 characters after it are kept. An empty folder name
// or a depth of 0 outside the root leaves the previous text standing.
void MediaPlayerTemplate::UpdateFolderInfo()
{
    Media::MediaWrapper& media = TheBridge();
    FolderIcon->OnSetVisible(true);
    FolderPathText->OnSetVisible(true);
    if (media.IsInRootFolder()) {
        FolderPathText->OnSetString("/");
        return;
    }
    const Kit::String folder = media.GetCurrentFolder();
    const int32_t depth = media.GetCurrentFolderDepth();
    if (folder.IsEmpty() || depth <= 0)
        return;
    Kit::String path;
    for (int32_t level = 0; level < depth; ++level)
        path += "/";
    const size_t slash = folder.View().rfind(u'/');
    path +=
        slash == std::u16string_view::npos ? folder : folder.Right(folder.Length() - static_cast<int32_t>(slash) - 1);
    FolderPathText->OnSetString(path);
}

// A stored value other than SortNew or SortOld counts as SortByName, so the callers deal with
// three modes.
uint16_t MediaPlayerTemplate::GetSortMode()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    const int32_t mode = settings ? settings->OnGetMM_SortMode() : 0;
    return mode == SortNew || mode == SortOld ? static_cast<uint16_t>(mode) : SortByName;
}

void MediaPlayerTemplate::UpdateSortName(uint16_t sort)
{
    Kit::String name;
    if (sort == SortNew)
        name = OptionDatabase::TextOf(&Strings::SID_NEW);
    else if (sort == SortOld)
        name = OptionDatabase::TextOf(&Strings::SID_DLNA_OLD);
    else if (TheBridge().GetCurMediumType() == Media::MediumDevice::TypeServer)
        name = OptionDatabase::TextOf(&Strings::SID_MEDIA_TITLE);
    else
        name = OptionDatabase::TextOf(&Strings::SID_DLNA_CONTENT_FILE_NAME);
    SortLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_SORT) + ": " + name);
    SortLabel->OnSetVisible(true);
}

void MediaPlayerTemplate::OnSetSortType(uint16_t value)
{
    if (value == SortType)
        return;
    SortType = value;
    UpdateSortName(value);
}

void MediaPlayerTemplate::ApplySortChange()
{
    OnSetSortType(GetSortMode());
    Media::MediaWrapper& media = TheBridge();
    media.SetMediaSortMode(static_cast<int16_t>(SortType));
    // Repeated because OnSetSortType returns early on an unchanged mode, while the label also
    // depends on the medium type: sorting by name reads as title on a media server and as file
    // name elsewhere.
    UpdateSortName(SortType);
    // A new order drops the folder's pages: asking for its first entry
    // fetches them again, and the list comes back when they arrive.
    if (media.GetCurMedium() && !media.IsBrowseDataReady()) {
        OnSetShowWaiting(1);
        media.GetMediaItem(0);
    }
    // Refreshes at once, even when entries were just requested; their arrival refreshes the list
    // again through HandleEvent.
    SortMediaList();
}

void MediaPlayerTemplate::SortMediaList()
{
    UpdateMediaList();
}

void MediaPlayerTemplate::ShowFileSize(const Kit::String& uri)
{
    FileSizeTextView->OnSetString(RuziRiv::Wrapper::FileSizeText(Settings().GetFileSize(uri)));
    FileSizeTextView->OnSetVisible(true);
}

void MediaPlayerTemplate::UpdateVolume(int32_t key)
{
    NonMenuSystem::VolumeNotice::Step(*VolumeText, key);
}

void MediaPlayerTemplate::ClearVolume(Kit::XObject*)
{
    NonMenuSystem::VolumeNotice::Hide(*VolumeText, *VolumeTimer);
}

void MediaPlayerTemplate::ToggleMute()
{
    NonMenuSystem::VolumeNotice::ToggleMute(*VolumeText, *VolumeTimer);
}

// One bar at a time: while one is up, a further text is dropped. An empty text stands for the
// message that there are no applicable files.
void MediaPlayerTemplate::ShowWarningMessage(const Kit::String& text)
{
    if (WarningMessage)
        return;
    Kit::NoCollection holding;
    auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
    bar->OnSetBounds(WarningBounds);
    bar->OnSetMessageInfo(text.IsEmpty() ? OptionDatabase::TextOf(&Strings::SID_NO_APPLICABLE_MEDIA_FILES) : text);
    bar->OnSetTimeOutValue(WarningMs);
    // The time-out must come through here and not just close the bar: WarningMessage has to become
    // null, or later warnings would be dropped.
    bar->OnTimeOut = Kit::SlotOf(this, &MediaPlayerTemplate::RemoveWarningMessage);
    bar->OnSetParent(this);
    bar->Open();
    WarningMessage = bar;
}

// Tells once per data source that the folder reached the item limit. BoundTold remembers the
// source, so repeated data events for the same one stay quiet, and a folder with one item fewer
// than the limit says nothing.
void MediaPlayerTemplate::TellFolderBound()
{
    Media::MediaWrapper& media = TheBridge();
    Media::ContainerDataSource* folder = media.currentBrowseDataSource;
    if (!folder || folder == BoundTold.Get() ||
        media.GetMediaItemCount() < Media::ContainerDataSource::MediaNbItemsPerFullRequest)
        return;
    BoundTold = folder;
    ShowWarningMessage(OptionDatabase::TextOf(&Strings::SID_FOLDER_SHOWS_AT_MOST));
}

void MediaPlayerTemplate::RemoveWarningMessage(Kit::XObject*)
{
    if (!WarningMessage)
        return;
    // The pin keeps the bar alive once the field is cleared, and the field is cleared before Close
    // so that a call coming back in during closing finds nothing to do.
    Kit::Pin<NonMenuSystem::WidgetClass> bar = WarningMessage.Get();
    WarningMessage = nullptr;
    bar->Close();
}

// A negative value is ignored. This class sends 1 when it requests entries and 0 when it leaves or
// steps back.
void MediaPlayerTemplate::OnSetShowWaiting(int32_t value)
{
    if (value < 0)
        return;
    ShowWaiting = value;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, value),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

// A folder is entered in place: the request goes out, the list is refreshed at once, and a data
// event refreshes it again when the entries arrive. Any other item opens the player for the
// current filter, and a row without an item does nothing.
void MediaPlayerTemplate::DoItemActivate(ListForm::MediaListItem* row)
{
    if (!row || !row->Item)
        return;
    Media::MediaItem* item = row->Item;
    if (item->Type == Media::MediaItem::TypeFolder) {
        TheBridge().RequestBrowseFolder(item->Uri, MediaFilter, item->Index);
        OnSetShowWaiting(1);
        UpdateFolderInfo();
        UpdateMediaList();
        return;
    }
    LaunchFullScreenPlayer();
}

void MediaPlayerTemplate::LaunchFullScreenPlayer()
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!subsystem || !IsOpen())
        return;
    const char* player = nullptr;
    switch (MediaFilter) {
    case FilterPhoto:
        player = "MediaPlayer::PhotoSingleView";
        break;
    case FilterMovie:
        player = "MediaPlayer::MovieFullScreenPlay";
        break;
    case FilterMusic:
        player = "MediaPlayer::MusicFullScreenPlay";
        break;
    default:
        return;
    }
    // The players are found by name: one not built opens nothing, and the
    // screen stays.
    const Kit::Class* playerClass = Kit::FindClass(player);
    ListForm::MediaListItem* row = GetFocusItem();
    if (!playerClass || !row)
        return;
    Kit::NoCollection holding;
    auto* selected = Kit::New<SelectedParam>();
    selected->ItemIndex = row->Index;
    TheBridge().SelectMediaItem(selected->ItemIndex);
    // Two ways back travel along: the class this list returns to goes in the parameter, and this
    // list itself becomes the previous state.
    selected->ReturnClass = OnGetPrevState();
    selected->ItemName = row->Item ? row->Item->Title : row->OnGetText();
    auto* state = Kit::New<SubSystem::State>(playerClass, selected);
    state->PrevState = &GetClass();
    Close();
    subsystem->ChangeState(state);
}

// Closes first, so the screen goes away even when there is no previous class or no subsystem to
// change to.
void MediaPlayerTemplate::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    const Kit::Class* previous = OnGetPrevState();
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!previous || !subsystem)
        return;
    const int32_t kind = MediaFilter >= FilterMusic && MediaFilter <= FilterMovie ? MediaFilter : -1;
    // MenuTriggered wins if both flags are set.
    const int32_t origin = MenuTriggered        ? Constants::MSG_FROM_MENUSYSTEM
                           : QuickMenuTriggered ? Constants::MSG_FROM_QUICKMENU
                                                : Constants::MSG_FROM_NONMENUSYSTEM;
    auto* box = Kit::New<RuziRiv::UserRefInt>(kind, origin);
    // The device dialog steps back instead of entering its one device again.
    box->Flag = true;
    auto* state = Kit::New<SubSystem::State>(previous, box);
    state->PrevState = SavedReturnClass;
    subsystem->ChangeState(state);
}

void MediaPlayerTemplate::ResetBackgroundMusic()
{
    if (OnGetWinID() != WinIDs::WIN_ID_PhotoMultiView)
        return;
    TheBridge().BgmReset();
    Settings().OnSetBackgroundMusicOnOff(0);
}

// Ends playback and browsing, with index -1 in place of a device. Escape and exit also reset the
// bridge; back out of the top folder does not.
void MediaPlayerTemplate::LeaveMedium(bool resetBridge)
{
    Media::MediaWrapper& media = TheBridge();
    if (media.BgmPlaying)
        media.RequestBgmStop();
    media.RequestStop();
    media.RequestBrowseMedium(-1, MediaFilter);
    if (resetBridge)
        media.Reset();
}

void MediaPlayerTemplate::ExitByDeviceRemoved()
{
    Media::MediaWrapper& media = TheBridge();
    media.RequestStop();
    media.RequestBrowseMedium(-1, MediaFilter);
    media.Reset();
    Close();
    OnSetShowWaiting(0);
    Settings().SetLastSource();
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    // The clearing goes out before the notice; in the other order it would follow the notice and
    // could take it away.
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    agent->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeDeviceRemoved),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

Kit::XObject* MediaPlayerTemplate::HandleEvent(Core::Event* event)
{
    Media::MediaWrapper& media = TheBridge();
    if (Kit::Cast<Media::DataListUpdateEvent>(event)) {
        UpdateMediaList();
        TellFolderBound();
        return this;
    }
    auto* network = Kit::Cast<Media::NetworkEvent>(event);
    if (Kit::Cast<Events::NetworkInterfaceDownEvent>(event) || (network && network->Connected)) {
        if (media.GetCurMediumType() == Media::MediumDevice::TypeServer)
            ExitByDeviceRemoved();
        return this;
    }
    if (Kit::Cast<Events::NetworkInterfaceUpEvent>(event))
        return this;
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        // A removable medium went away: leave when it is the one browsed.
        if (status->IsMedium(Events::MediumChange::Removed) &&
            media.GetCurMediumType() == Media::MediumDevice::TypeUsb) {
            // The event carries a code, the medium a URI: the code is turned into a device name
            // and searched for in the URI, so pulling out another device leaves the list open.
            const Kit::String device = Media::MediaWrapper::ConvertRemovableCode(status->SubCode2);
            Media::MediumDevice* medium = media.GetCurMedium();
            if (!device.IsEmpty() && medium && medium->Uri.Find(device) >= 0) {
                ExitByDeviceRemoved();
                return this;
            }
        }
        return WidgetClass::HandleEvent(event);
    }
    if (auto* server = Kit::Cast<Media::ServerEvent>(event)) {
        Media::MediumDevice* medium = media.GetCurMedium();
        // Leaves only when Changed is unset and the server's id occurs in the browsed medium's
        // URI; other server events go to the base class.
        if (!server->Changed && medium && !server->ServerId.IsEmpty() && medium->Uri.Find(server->ServerId) >= 0) {
            ExitByDeviceRemoved();
            return this;
        }
        return WidgetClass::HandleEvent(event);
    }
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        media.RequestStop();
        media.RequestBrowseMedium(-1, MediaFilter);
        media.Reset();
        return WidgetClass::HandleEvent(event);
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Key releases go to the base class, so a press does not act a second time when the key is let
    // go.
    if (!key || !key->Down)
        return WidgetClass::HandleEvent(event);
    switch (key->Code) {
    case Core::KEY_OK:
        DoItemActivate(GetFocusItem());
        return this;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        LeaveMedium(true);
        ResetBackgroundMusic();
        OnSetShowWaiting(0);
        Close();
        Settings().SetLastSource();
        return WidgetClass::HandleEvent(event);
    case Core::KEY_BACK:
        OnSetShowWaiting(0);
        // While there is a folder above, back goes there and the screen stays open; a false result
        // means the list itself is left.
        if (media.BrowsePreviousFolder()) {
            UpdateFolderInfo();
            UpdateMediaList();
            RemoveWarningMessage();
            return this;
        }
        LeaveMedium(false);
        Settings().SetLastSource();
        ResetBackgroundMusic();
        Close();
        return WidgetClass::HandleEvent(event);
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        UpdateVolume(key->Code);
        VolumeTimer->Restart();
        return this;
    case Core::KEY_MUTE:
        ToggleMute();
        return this;
    default:
        return WidgetClass::HandleEvent(event);
    }
}

void MediaPlayerTemplate::HandleMessage(Structures::Message* message)
{
    WidgetClass::HandleMessage(message);
    if (!message)
        return;
    switch (message->Id) {
    case Constants::MSG_NO_MEDIA_FILES:
        ShowWarningMessage();
        break;
    case Constants::MSG_MM_STATUS_INFO:
        // A playback status sent as a message is handled as if it had come as an event; other
        // statuses are ignored.
        if (auto* status = Kit::Cast<Events::StatusEvent>(message->Data.Get());
            status && status->Status() == Events::MediaStatus::PlaybackStatus)
            HandleEvent(status);
        break;
    case Constants::MSG_EXIT_MEDIA_STATE: {
        Kit::NoCollection holding;
        // Stands in for an exit key press, so the message leaves by the same path as the key. It
        // must be a press, since HandleEvent passes a release on without leaving.
        auto* exit = Kit::New<Core::KeyEvent>();
        exit->Initialize(Core::KEY_EXIT, true);
        HandleEvent(exit);
        break;
    }
    default:
        break;
    }
}

}  // namespace MediaPlayer
