/*
 * Builds the quick menu to suit what is on screen. Initialize gets the type from GetQuickType,
 * takes that type's templates from QuickItemData, drops those IsValidItem refuses and makes rows
 * of the others, noting their records in RowRecords. QuickType_None, set when no screen fits or no
 * row is left, makes Open do nothing, so Initialize must come before Open. Close hands the focused
 * row's index to the owning system, and the next Initialize for that type asks for it again.
 */
#include "nonmenu/quick/QuickMenu.h"

#include "core/events/EventAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/MediaPlayerView.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "nonmenu/quick/QuickMenuItem.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace QuickMenu {

namespace {

// The medium type of a home-network server.
// The network applications' types.
constexpr int32_t AppWidgetEngine = 2;
constexpr int32_t AppFlash = 3;
constexpr int32_t AppFlashOther = 4;
constexpr int32_t AppVuduDock = 6;
// The main window's acquired statuses under which an input can carry 3D.
constexpr std::array<int32_t, 3> Acquired3DStatuses {0x10, 0x14, 0x17};

struct MediaScreen {
    int32_t WinId;
    int32_t Type;
};
// The media player's screens in the order they are looked for
// (the full-screen recording player before the recordings list).
constexpr std::array<MediaScreen, 12> MediaScreens {{
    {WinIDs::WIN_ID_PhotoMultiView, QuickType_Photo_MultiView},
    {WinIDs::WIN_ID_PhotoSingleView, QuickType_Photo_SingleView},
    {WinIDs::WIN_ID_PhotoSingleViewDMR, QuickType_Photo_DMR},
    {WinIDs::WIN_ID_MovieListView, QuickType_Movie_List},
    {WinIDs::WIN_ID_MoviePlayer, QuickType_Movie_Play},
    {WinIDs::WIN_ID_MoviePlayerDMR, QuickType_Movie_DMR},
    {WinIDs::WIN_ID_MusicListView, QuickType_Music_List},
    {WinIDs::WIN_ID_MusicPlayer, QuickType_Music_Play},
    {WinIDs::WIN_ID_MusicPlayerDMR, QuickType_Music_DMR},
    {WinIDs::WIN_ID_PhotoFrame, QuickType_Photo_Frame},
    {WinIDs::WIN_ID_RecordPlaybackFullscreenDialog, QuickType_Record_Playback_Play},
    {WinIDs::WIN_ID_RecordPlaybackDialog, QuickType_Record_Playback_List},
}};

// The id and the class name go to OpenFormOf together, so both must belong to the same player.
struct MediaPlayerScreen {
    int32_t WinId;
    const char* ClassName;
};
// The full-screen media players whose banner goes when a row opens a form
// over them, in the order they are looked for.
constexpr std::array<MediaPlayerScreen, 6> MediaPlayers {{
    {WinIDs::WIN_ID_PhotoSingleView, "MediaPlayer::PhotoSingleView"},
    {WinIDs::WIN_ID_PhotoSingleViewDMR, "MediaPlayer::PhotoSingleViewDMR"},
    {WinIDs::WIN_ID_MoviePlayer, "MediaPlayer::MovieFullScreenPlay"},
    {WinIDs::WIN_ID_MoviePlayerDMR, "MediaPlayer::MovieFullScreenPlayDMR"},
    {WinIDs::WIN_ID_MusicPlayer, "MediaPlayer::MusicFullScreenPlay"},
    {WinIDs::WIN_ID_MusicPlayerDMR, "MediaPlayer::MusicFullScreenPlayDMR"},
}};

// The streaming applications whose playback gets the movie rows.
constexpr std::array<const char*, 4> StreamingNames {"youtube", "netflix", "cinemanow", "blockbuster"};

using MainApp::Settings;

int32_t CurrentSourceType()
{
    RuziRiv::Wrapper& settings = Settings();
    return settings.GetSourceType(settings.GetCurrentSource(0));
}

bool IsTuner(int32_t sourceType)
{
    return sourceType == VELK_SOURCE_TYPE_RF_TUNER || sourceType == VELK_SOURCE_TYPE_RF_DIGITAL;
}

// Find gives a position, and a match at the very start is 0, hence the test for 0 or more.
bool Contains(const Kit::String& text, const char* word)
{
    return text.Find(Kit::String(word), 0) >= 0;
}

}  // namespace

QuickMenu::QuickMenu()
{
    OnSetBounds({0, 0, 366, 120});
    OnTimeOut = Kit::SlotOf(this, &QuickMenu::Exit);
    OnSetWinID(WinIDs::WIN_ID_QuickMenu);
    OnSetLayer(Layers::LAYER_H);
    // Over a screen, what would show half from under it hides meanwhile.
    OnSetHidesCutViews(true);
    // The frame picture takes the place of the plain background; GetQuickType changes it for the
    // media lists.
    Background->OnSetVisible(false);
    Background->OnSetColor(0);
    FrameImage->OnSetVisible(true);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_QUICK_MENU));
}

// Looks for the media player's screens only while the source is VELK_SOURCE_TYPE_EXT. On another
// source, or when none of them is found, the network application decides. An application that fits
// no case leaves QuickType_None.
void QuickMenu::GetQuickType()
{
    QuickType = QuickType_None;
    RuziRiv::Wrapper& settings = Settings();
    if (CurrentSourceType() == VELK_SOURCE_TYPE_EXT) {
        for (const MediaScreen& screen : MediaScreens) {
            if (!MainApp::WidgetManager.Get()->FindForm(screen.WinId))
                continue;
            QuickType = screen.Type;
            if (QuickType == QuickType_Photo_MultiView || QuickType == QuickType_Movie_List ||
                QuickType == QuickType_Music_List || QuickType == QuickType_Record_Playback_List)
                FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
            return;
        }
    }
    settings.RefreshActiveAppStatus();
    Structures::ActiveAppStatus* app = settings.GetActiveNetAppStatus();
    if (!app) {
        QuickType = QuickType_SingleWindow;
        return;
    }
    // Only bit 0 counts, so Flags of 5 means playing and 4 does not.
    const bool playing = (app->Flags & 1) != 0;
    switch (app->AppType) {
    case AppVuduDock:
        QuickType = playing ? QuickType_Vudu_Playback : QuickType_Vudu_FullScreen;
        return;
    case AppFlash:
    case AppFlashOther: {
        // Lowered once, because the words compared below are in lower case.
        const Kit::String name = app->Name.Lower();
        // This name must match whole, while the streaming names may stand anywhere in the text, so
        // "netflix-hd" would count too.
        bool streaming = name == Kit::String("ytleanback");
        for (const char* word : StreamingNames)
            streaming = streaming || Contains(name, word);
        // A name that fits none of these branches leaves QuickType_None. Types 7 and 11 list the
        // same rows, but the focus to restore is asked for by type.
        if (streaming)
            QuickType = playing ? QuickType_FlashlitePlayback : QuickType_FlashliteGraphics;
        else if (Contains(name, "pandora"))
            QuickType = QuickType_Pandora;
        else if (settings.IsDemoFlash())
            QuickType = QuickType_SingleWindow;
        return;
    }
    case AppWidgetEngine:
        // The input list needs both conditions, not playing and TZ707Active; otherwise the stream
        // list is used.
        QuickType = !playing && settings.TZ707Active ? QuickType_TVWidget_Input : QuickType_TVWidget_Stream;
        return;
    default:
        return;
    }
}

// Decides whether a listed row appears at all. A refused row is left out, whereas RefreshGrayout
// keeps a row and greys it.
bool QuickMenu::IsValidItem(int32_t type, ItemDataClass* record)
{
    if (!record)
        return false;
    RuziRiv::Wrapper& settings = Settings();
    switch (record->Which) {
    case Entry::WirelessInformation:
        // Network type 0 drops the row. Any other type must still pass the DeviceInformation test,
        // so the two cases have to stay next to each other.
        if (settings.OnGetNetworkType() == 0)
            return false;
        [[fallthrough]];
    case Entry::DeviceInformation:
        // On these six media screens both rows need a bridge that browses a server; on other
        // screens they do not.
        switch (type) {
        case QuickType_Photo_MultiView:
        case QuickType_Photo_SingleView:
        case QuickType_Movie_List:
        case QuickType_Movie_Play:
        case QuickType_Music_List:
        case QuickType_Music_Play:
            return MainApp::MediaBridge() && MainApp::MediaBridge()->BrowsesServer();
        default:
            return true;
        }
    case Entry::MediaSort:
    case Entry::PlayerControl:
    case Entry::Settings3D:
        // Refused whatever the type, so MediaSort in lists 2, 5 and 8 and PlayerControl in list 12
        // do not reach the menu.
        return false;
    case Entry::USBDiskStatus:
        return settings.IsUSBDiskMounted();
    case Entry::TimeshiftDuration:
    case Entry::TimeshiftStatus: {
        if (!IsTuner(CurrentSourceType()))
            return false;
        const bool timeshifting =
            settings.GetLiveTVState(settings.GetCurrentTunerId()) == RuziRiv::LiveTVState::Timeshift;
        // On a tuner exactly one of the two rows appears: the status during a timeshift, the
        // duration otherwise.
        return record->Which == Entry::TimeshiftStatus ? timeshifting : !timeshifting;
    }
    case Entry::ForwardSkipTime:
    case Entry::BackwardSkipTime:
        // The recording types 13 and 14 keep the skip times without a test; live TV has them only
        // during a timeshift on a tuner.
        if (type != QuickType_SingleWindow)
            return true;
        return IsTuner(CurrentSourceType()) &&
               settings.GetLiveTVState(settings.GetCurrentTunerId()) == RuziRiv::LiveTVState::Timeshift;
    default:
        return true;
    }
}

void QuickMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    WidgetClass::Initialize(parameter);
    ForgetReturnRow();
    GetQuickType();
    if (QuickType == QuickType_None)
        return;

    ItemCount = 0;
    ItemDataSource* table = QuickItemData.Get();
    for (int32_t index = 0; index < MaxItemsNum; ++index) {
        ItemDataClass* record = table->GetItemData(QuickType, index);
        // A null record ends the list and is not a gap, so nothing after it is looked at.
        if (!record)
            break;
        // A refused record is passed over and the later rows close up. On a tuner with no
        // timeshift and no USB disk, the ten records of live TV come down to six.
        if (!IsValidItem(QuickType, record))
            continue;
        auto* row = Kit::Cast<QuickMenuItem>(record->OnGetItemClass() ? record->OnGetItemClass()->New() : nullptr);
        if (!row)
            continue;
        if (record->CaptionText)
            row->SetCaption(*record->CaptionText);
        else
            row->SetFixedCaption(record->OnGetCaption());
        row->OptionType = record->OnGetOptionType();
        row->OnSetNextState(record->OnGetNextState());
        row->OnSetIsDisabled(!record->OnGetEnabled());
        AddRow(row);
        // Appended only once the row is in, so that entry n describes control n; RowOf depends on
        // this.
        RowRecords.Append(record);
    }
    // All records may have been refused or failed to give a row. Going back to QuickType_None
    // keeps Open from showing an empty frame.
    if (ItemCount == 0) {
        QuickType = QuickType_None;
        return;
    }

    // The frame takes 60 besides the rows. The lower edge stays at BottomEdge, so a menu with more
    // rows reaches higher up.
    const int32_t height = RowPitch * ItemCount + 60;
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + bounds.Width(), bounds.Top + height});
    OnSetWidgetOrigin({10, BottomEdge - height});

    LoadSettings();
    // Needs RowRecords complete, and may overrule the disabled state set from each record above.
    RefreshGrayout();

    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    int32_t focus = owner ? owner->GetQuickMenuIndex(static_cast<uint32_t>(QuickType)) : 0;
    // The same type can have fewer rows than last time: a remembered 5 with only 4 rows goes back
    // to 0.
    if (focus < 0 || focus > ItemCount - 1)
        focus = 0;
    Forms::Ctrl* ctrl = GetFirstCtrl();
    for (int32_t i = 0; ctrl && i < focus; ++i)
        ctrl = GetNextCtrl(ctrl);
    if (ctrl)
        OnSetFocus(ctrl);
    Refresh();

    // The parameter can carry a key event inside a UserRefInt, which is then handled as if pressed
    // in this menu. This comes last because the rows and the focus must be in place.
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    if (auto* key = Kit::Cast<Core::KeyEvent>(box ? box->Object.Get() : nullptr))
        HandleEvent(key);
}

// Works from the records and not from fixed positions, since IsValidItem changes which rows exist
// and where they stand. Rows without a case here keep the state Initialize gave them.
void QuickMenu::RefreshGrayout()
{
    RuziRiv::Wrapper& settings = Settings();
    const int32_t sourceType = CurrentSourceType();
    const bool inputWith3D = sourceType == VELK_SOURCE_TYPE_AV_HDMI || sourceType == VELK_SOURCE_TYPE_AV_DVI;
    for (int32_t i = 0; i < ItemCount && i < RowRecords.Count(); ++i) {
        auto* row = Kit::Cast<QuickMenuItem>(RowOf(RowRecords[i]->Which));
        if (!row)
            continue;
        switch (RowRecords[i]->Which) {
        case Entry::Settings3D: {
            RuziRiv::Setup3D& setup = *settings.Setup3D.Get();
            const bool shows3D = RuziRiv::Setup3D::Is3DDisplay(setup.State);
            if (QuickType == QuickType_SingleWindow) {
                bool acquired = false;
                const int32_t status = MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus();
                for (int32_t allowed : Acquired3DStatuses)
                    acquired = acquired || status == allowed;
                if (!shows3D && !(inputWith3D && acquired))
                    row->OnSetIsDisabled(true);
                else
                    row->OnSetIsDisabled(setup.IsFramePacking());
            } else if (QuickType == QuickType_Photo_SingleView || QuickType == QuickType_Photo_DMR) {
                if (!shows3D)
                    row->OnSetIsDisabled(true);
            }
            break;
        }
        case Entry::PlayerControl: {
            bool enabled = inputWith3D && settings.OnGetEnableKELSA() == 1;
            if (enabled) {
                Structures::CECDeviceInfo* device =
                    settings.HdmiCec->IsCecDeviceConnected(settings.GetCurrentSource(0));
                const int32_t deviceType =
                    device ? RuziRiv::HdmiCecData::GetCECDevTypeByLogic(device->LogicalAddress) : 0;
                enabled = device && deviceType >= 1 && deviceType <= 3;
            }
            row->OnSetIsDisabled(!enabled);
            break;
        }
        case Entry::Speakers:
            settings.HdmiCec->InitDevList();
            if (!(settings.OnGetEnableKELSA() == 1 && settings.OnGetAmplifierControl() == 1 &&
                  settings.HdmiCec->IsAudioDeviceConnected())) {
                row->OnSetIsDisabled(true);
                settings.OnSetSpeakerPreference(0);
            }
            break;
        default:
            break;
        }
    }
}

// Steps through the controls and RowRecords side by side and returns the control whose place holds
// the record. A record that was left out gives null.
Forms::Ctrl* QuickMenu::RowOf(Entry which)
{
    int32_t i = 0;
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl; ctrl = GetNextCtrl(ctrl), ++i)
        if (i < RowRecords.Count() && RowRecords[i]->Which == which)
            return ctrl;
    return nullptr;
}

void QuickMenu::Open()
{
    if (QuickType != QuickType_None)
        QuickMenuClass::Open();
}

void QuickMenu::Refresh()
{
    QuickMenuClass::Refresh();
    int32_t i = 0;
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl; ctrl = GetNextCtrl(ctrl), ++i) {
        const Kit::Point size = ctrl->OnGetSize();
        // Stacks the rows without gaps: with a height of 30, rows 0 and 1 take 48 to 78 and 78 to
        // 108. Each top is worked out from the row's own height, so the rows must be equally high.
        ctrl->OnSetBounds({15, 48 + i * size.Y, 15 + size.X, 48 + (i + 1) * size.Y});
    }
}

void QuickMenu::DoActivate(Kit::XObject* sender)
{
    // A sender that opens nothing must not cost the player its banner.
    if (!Opens(sender))
        return;
    QuickMenuClass::DoActivate(sender);
    if (!MainApp::WidgetManager.Get()->HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer))
        return;
    for (const MediaPlayerScreen& screen : MediaPlayers)
        if (Primitives::KeyRoutingForm* player = OpenFormOf(screen.WinId, screen.ClassName)) {
            // The first player found ends the search; if it is not a MediaPlayerView, no banner is
            // hidden.
            if (auto* view = dynamic_cast<RuziRiv::MediaPlayerView*>(player))
                view->HideBanner();
            return;
        }
}

void QuickMenu::Close()
{
    // Read before the base class closes the form, while the focus is still there to ask for.
    const int32_t index = GetIndexOf(GetFocusedCtrl());
    QuickMenuClass::Close();
    // Stored under the type Initialize will ask with. A negative index, when no row is found, is
    // stored as 0, the first row.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->SetQuickMenuIndex(static_cast<uint32_t>(QuickType), index < 0 ? 0 : index);
}

}  // namespace QuickMenu
