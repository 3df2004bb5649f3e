#include "root/mainapp/Root.h"

#include "channels/guide/EPGCountrySelectDialog.h"
#include "channels/guide/EPGLoginAccountDialog.h"
#include "channels/guide/EPGSetupResultDialog.h"
#include "channels/guide/FullEPGDialog.h"
#include "channels/guide/MiniGuideDialog.h"
#include "channels/guide/TunerSelectDialog.h"
#include "channels/parentallocks/EditDynamicRatings.h"
#include "channels/parentallocks/EditRatingLimits.h"
#include "channels/parentallocks/RRTDimensionDialog.h"
#include "channels/parentallocks/RRTLevelDialog.h"
#include "channels/parentallocks/RatingColumnDialog.h"
#include "channels/parentallocks/TempUnlock.h"
#include "channels/parentallocks/USTVRatingsDialog.h"
#include "channels/tuning/AutoTuningCompleteDialog.h"
#include "channels/tuning/AutoTuningConfirmDialog.h"
#include "channels/tuning/AutoTuningDialog.h"
#include "channels/tuning/AutoTuningErrorDialog.h"
#include "channels/tuning/ChannelLockDialog.h"
#include "channels/tuning/ChannelLogoPanel.h"
#include "channels/tuning/ChannelLogoSettingDialog.h"
#include "channels/tuning/ChannelOptionDialog.h"
#include "channels/tuning/ManualTuningDialog.h"
#include "core/events/Events.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/EventRoutes.h"
#include "facade/ruziriv/WidgetManager.h"
#include "factory/command/SettingsServices.h"
#include "factory/system/LargeMessage.h"
#include "factory/system/SmallMessage.h"
#include "factory/system/WidgetClass.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/data/MediaEvents.h"
#include "media/player/MediaDeviceSelectDialog.h"
#include "media/player/MediaListViews.h"
#include "media/player/MediaPlayerDialogs.h"
#include "media/player/PhotoMultiView.h"
#include "media/player/SelectBGMusicDialog.h"
#include "media/player/USBMediaPlayerMenu.h"
#include "media/players/Registration.h"
#include "media/setup/Registration.h"
#include "media/wallpaper/WallpaperMenus.h"
#include "menus/apps/ApplicationPages.h"
#include "menus/carousel/CarouselMenus.h"
#include "menus/classic/ClassicMenus.h"
#include "menus/picture/PicturePages.h"
#include "menus/setup/SetupPages.h"
#include "menus/sound/SoundPages.h"
#include "menus/threed/ThreeDPages.h"
#include "network/address/AddressPages.h"
#include "network/menus/MenuPages.h"
#include "network/setup/NetworkPages.h"
#include "nonmenu/backlight/BacklightAdjustmentProDialog.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/datetime/DateSettingDialog.h"
#include "nonmenu/datetime/DateTimeDialog.h"
#include "nonmenu/datetime/TimeSettingDialog.h"
#include "nonmenu/input/CecInputDialog.h"
#include "nonmenu/input/ExternalInputDialog.h"
#include "nonmenu/input/InputLabelingDialog.h"
#include "nonmenu/keypad/KeyPad.h"
#include "nonmenu/options/BaseColorAdjustmentBar.h"
#include "nonmenu/options/PictureSizeDialog.h"
#include "nonmenu/options/ToggleOptionOverlay.h"
#include "nonmenu/quick/QuickMenus.h"
#include "nonmenu/sysinfo/SoftwareLicencesDialog.h"
#include "nonmenu/sysinfo/SystemInfoDialog.h"
#include "nonmenu/sysinfo/ZornSystemInfoDialog.h"
#include "nonmenu/system/ChangePinDialog.h"
#include "nonmenu/system/ColorPad.h"
#include "nonmenu/system/CommonMuteBar.h"
#include "nonmenu/system/CommonVolumeBar.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/NonMenuSystemServices.h"
#include "nonmenu/system/ScreenSaverWindow.h"
#include "nonmenu/update/CheckingMessage.h"
#include "recording/dialogs/ConflictTimerDialog.h"
#include "recording/dialogs/PlayOptionsDialog.h"
#include "recording/dialogs/RecordPlaybackDialog.h"
#include "recording/dialogs/RecordPlaybackFullScreenDialog.h"
#include "recording/dialogs/RecordedShowsDialog.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/RecordOptionsDialog.h"
#include "recording/record/RecordStatusDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerDurationDialog.h"
#include "recording/record/TimeshiftStatusDialog.h"
#include "resources/winids/WinIDs.h"
#include "root/mainapp/DefaultKeys.h"
#include "root/mainapp/Standby.h"

#include <cstdio>

namespace MainApp {

void RegisterClassesByName()
{
    // Classes the settings object opens by name, since it cannot include
    // the subsystems above it.
    Kit::RegisterClass(NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
    // The on-screen keyboard, opened by the lists and pages that take a text;
    // the date-and-time dialog, opened from the menus; its editors, which the
    // recording timer dialogs open too.
    Kit::RegisterClass(NonMenuSystem::KeyPad::ClassOf());
    Kit::RegisterClass(NonMenuSystem::DateTimeDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::DateSettingDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::TimeSettingDialog::ClassOf());
    // The PIN prompt and the PIN-change dialog, opened from the menus.
    Kit::RegisterClass(NonMenuSystem::EnterPinDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ChangePinDialog::ClassOf());
    // The downloadable-rating dialogs, which the dimension list knows by name.
    Kit::RegisterClass(ParentalLocks::RRTDimensionDialog::ClassOf());
    Kit::RegisterClass(ParentalLocks::RRTLevelDialog::ClassOf());
    // The full programme guide, whose lists find it as their form's owner.
    Kit::RegisterClass(Channels::FullEPGDialog::ClassOf());
    // The guide's tuner chooser and the mini guide, which the key-script's
    // open reaches by name.
    Kit::RegisterClass(Channels::TunerSelectDialog::ClassOf());
    Kit::RegisterClass(Channels::MiniGuideDialog::ClassOf());
    // The guide-data account pages, which the channel menu's "EPG Setup" row
    // opens by name where the product offers it.
    Kit::RegisterClass(Channels::EPGLoginAccountDialog::ClassOf());
    Kit::RegisterClass(Channels::EPGCountrySelectDialog::ClassOf());
    Kit::RegisterClass(Channels::EPGSetupResultDialog::ClassOf());
    // The rating lock dialogs, which the lock menus open by name.
    Kit::RegisterClass(ParentalLocks::USTVRatingsDialog::ClassOf());
    Kit::RegisterClass(ParentalLocks::USMovieRatingsDialog::ClassOf());
    Kit::RegisterClass(ParentalLocks::CANEnglishRatingsDialog::ClassOf());
    Kit::RegisterClass(ParentalLocks::CANFrenchRatingsDialog::ClassOf());
    // The rating limits of the lock menus and the downloadable region's
    // ratings they lead to.
    Kit::RegisterClass(ParentalLocks::EditRatingLimits::ClassOf());
    Kit::RegisterClass(ParentalLocks::EditDynamicRatings::ClassOf());
    // The temporary unlock, which the channel warning's mute key opens
    // through the non-menu form table; by name for the key script's open.
    Kit::RegisterClass(ParentalLocks::TempUnlock::ClassOf());
    // The channel dialogs whose lists open the keyboard or the logo picker
    // over them, and the logo picker; the manual scan and the channel locks,
    // which the channel, setup and lock menus open by name.
    Kit::RegisterClass(Channels::ChannelOptionDialog::ClassOf());
    Kit::RegisterClass(Channels::ChannelLogoSettingDialog::ClassOf());
    Kit::RegisterClass(Channels::ChannelLogoPanel::ClassOf());
    Kit::RegisterClass(Channels::ManualTuningDialog::ClassOf());
    Kit::RegisterClass(Channels::ChannelLockDialog::ClassOf());
    Kit::RegisterClass(Channels::AutoTuningConfirmDialog::ClassOf());
    Kit::RegisterClass(Channels::AutoTuningDialog::ClassOf());
    Kit::RegisterClass(Channels::AutoTuningCompleteDialog::ClassOf());
    Kit::RegisterClass(Channels::AutoTuningErrorDialog::ClassOf());
    // The non-menu system and the input dialogs, which the input lists
    // address by message; the labelling dialog, opened from the menus.
    Kit::RegisterClass(NonMenuSystem::NonMenuSystem::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ExternalInputDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::CecInputDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::InputLabelingDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ChBrowserDialog::ClassOf());
    // The support page, the system-information list and the licence page,
    // opened by the settings menus and the quick menu.
    Kit::RegisterClass(NonMenuSystem::SystemInfoDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ZornSystemInfoDialog::ClassOf());
    Kit::RegisterClass(NonMenuSystem::SoftwareLicencesDialog::ClassOf());
    Kit::RegisterClass(Update::CheckingMessage::ClassOf());
    // The screen saver's preview and colour pad, the base-colour bar and the
    // backlight curve editor, opened from the menus.
    Kit::RegisterClass(NonMenuSystem::ScreenSaverWindow::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ColorPad::ClassOf());
    Kit::RegisterClass(NonMenuSystem::BaseColorAdjustmentBar::ClassOf());
    Kit::RegisterClass(NonMenuSystem::BacklightAdjustmentProDialog::ClassOf());
    // The factory's message pages, which the service remote's results name,
    // and the forms of other subsystems that its results and raw codes open
    // by name.
    Kit::RegisterClass(FactorySystem::SmallMessage::ClassOf());
    Kit::RegisterClass(FactorySystem::LargeMessage::ClassOf());
    Kit::RegisterClass(NonMenuSystem::CommonVolumeBar::ClassOf());
    Kit::RegisterClass(NonMenuSystem::CommonMuteBar::ClassOf());
    Kit::RegisterClass(NonMenuSystem::ToggleOptionOverlay::ClassOf());
    Kit::RegisterClass(NonMenuSystem::PictureSizeDialog::ClassOf());
    // Recording: the timer dialogs, which open the conflict dialog by name.
    Kit::RegisterClass(Record::RecordTimerDialog::ClassOf());
    Kit::RegisterClass(Record::TimerDurationDialog::ClassOf());
    Kit::RegisterClass(Record::ConflictTimerDialog::ClassOf());
    Kit::RegisterClass(Record::RecordOptionsDialog::ClassOf());
    Kit::RegisterClass(Record::EPGRecordTimerDialog::ClassOf());
    // The upcoming schedules and the recording history, which the record
    // menu opens.
    Kit::RegisterClass(Record::ScheduledRecordDialog::ClassOf());
    Kit::RegisterClass(Record::RecordedShowsDialog::ClassOf());
    // The recordings list hands over to the player and the play options by
    // name, and they return to it by class.
    Kit::RegisterClass(Record::RecordPlaybackDialog::ClassOf());
    Kit::RegisterClass(Record::RecordPlaybackFullScreenDialog::ClassOf());
    Kit::RegisterClass(Record::PlayOptionsDialog::ClassOf());
    // The timeshift banner and the USB disk tools, which the record and
    // quick menus open by name and which lead to each other by name.
    Kit::RegisterClass(Record::TimeshiftStatusDialog::ClassOf());
    Kit::RegisterClass(Record::USBDiskStatusDialog::ClassOf());
    Kit::RegisterClass(Record::USBDiskErrorDialog::ClassOf());
    Kit::RegisterClass(Record::USBDiskFormatDialog::ClassOf());
    Kit::RegisterClass(Record::USBDiskFormatStatusDialog::ClassOf());
    Kit::RegisterClass(Record::USBSpeedCheckDialog::ClassOf());
    Kit::RegisterClass(Record::USBSpeedCheckStatusDialog::ClassOf());
    // The media player: the device choice, which the menus, the USB media
    // menu and the recordings list open by name; the USB media menu and the
    // USB question; the photo grid, which the settings object finds by name
    // to re-sort it. The plain yes/no media question is only the base of the
    // questions that carry a text (the USB question, the renderer pages): it
    // has no question of its own, and opened alone it would ask nothing.
    Kit::RegisterClass(MediaPlayer::MediaDeviceSelectDialog::ClassOf());
    Kit::RegisterClass(MediaPlayer::USBMediaPlayerMenu::ClassOf());
    Kit::RegisterClass(MediaPlayer::MediaPlayerOpenConfirmDialog::ClassOf());
    Kit::RegisterClass(MediaPlayer::PhotoMultiView::ClassOf());
    // The quick menu and its sub-menus, which the non-menu system's quick key
    // and the dialogs opened from the quick menu reach.
    QuickMenu::RegisterQuickMenus();
    // The full-screen media players, which the media lists open by name.
    MediaPlayer::RegisterPlayers();
    // The media renderer's and the media player's setup pages and the server
    // information box, which the menus and the quick menu open by name.
    MediaPlayer::RegisterSetupPages();
    // The wallpaper pages and the photo frame, which the preferences menu,
    // the main menu and the photo grid open by name.
    MediaPlayer::RegisterWallpaperForms();
    // The music, movie and photo lists, which the device choice and the
    // photo grid open by name and the settings object re-sorts.
    Kit::RegisterClass(MediaPlayer::MovieListView::ClassOf());
    Kit::RegisterClass(MediaPlayer::MusicListView::ClassOf());
    Kit::RegisterClass(MediaPlayer::PhotoListView::ClassOf());
    // The music behind a slide show, which the quick menu's background-music
    // menu opens by name.
    Kit::RegisterClass(MediaPlayer::SelectBGMusicDialog::ClassOf());
    // The menu forms, which the menu subsystem and its menus open by name.
    MenuSystem::RegisterClassicMenus();
    // The carousel main menu and its secondary fans.
    MenuSystem::RegisterCarouselMenus();
    // The third-level sound pages.
    MenuSystem::RegisterSoundPages();
    // The setup and TV-settings pages.
    MenuSystem::RegisterSetupPages();
    // The picture and colour pages, which the quick menu, the factory
    // commands, the support page and the bars that return to them open by
    // name.
    MenuSystem::RegisterPicturePages();
    // The timer, store demo, applications, media player and network-setup
    // pages.
    MenuSystem::RegisterApplicationPages();
    // The 3D pages, which PREFERENCES and the 3D PIN dialogs open by name.
    ThreeD::RegisterThreeDPages();
    // The network setup pages, opened from the network menus.
    Network::RegisterPages();
    // The address dialogs and menus and the ESN dialog, which the networking
    // menus, the quick menu and the Netflix setup menu open by name.
    Network::RegisterAddressPages();
    // The wireless setup and information menus, which the networking menus,
    // the quick menu and the wireless pages that return to them open by name.
    Network::RegisterWirelessMenus();
}

std::vector<const Kit::Class*> FormClassesByName()
{
    std::vector<const Kit::Class*> forms;
    for (const Kit::Class* registered : Kit::RegisteredClasses())
        if (registered->IsA(Primitives::KeyRoutingForm::ClassOf()) &&
            !registered->IsA(FactorySystem::WidgetClass::ClassOf()))
            forms.push_back(registered);
    return forms;
}

namespace {

// The network type is kept in the settings file and the interfaces it
// switches in the middleware's own file, which is written a moment later: a
// power cut between the two writes leaves the menu saying one type while the
// middleware keeps the other's interfaces. A type the file keeps is applied
// again at start when the interfaces do not follow it.
void MendNetworkType(RuziRiv::Wrapper& settings)
{
    if (!settings.PersistentData || !settings.PersistentData->IsStringExist("NetworkType"))
        return;
    const bool wireless = settings.OnGetNetworkType() == 1;
    RuziRiv::NetworkSetup& network = *settings.NetworkSetup;
    if ((network.LAN_GetDevState(0) != 0) == !wireless && (network.LAN_GetDevState(1) != 0) == wireless)
        return;
    std::printf("The network interfaces do not follow the kept network type: it is applied again\n");
    settings.OnSetNetworkType(wireless ? 1 : 0);
}

}  // namespace

void Root::Initialize(int width, int height)
{
    Kit::NoCollection holding;
    OnSetBounds({0, 0, width, height});

    // The subsystems register their forms with the program's registry.
    ::WidgetManager::InstallRegistry([]() -> ::WidgetManager::WidgetManager* { return MainApp::WidgetManager.Get(); });
    WidgetManager = MainApp::WidgetManager.Get();
    PersistentData = MainApp::PersistentData.Get();
    EventAgent = MainApp::EventAgent.Get();
    MessageAgent = MainApp::MessageAgent.Get();
    Wrapper = MainApp::Wrapper.Get();
    OptionDB = MainApp::OptionDB.Get();
    MediaWrapper = Media::Wrapper.Get();
    // The media data model asks the bridge for its root and thumbnail size;
    // the non-menu system takes the media events the screens wait for.
    Media::InstallBridge([]() -> Media::Bridge* { return Media::Wrapper.Get(); });
    MainApp::AddNonMenuEventClass(&Media::MetadataReadyEvent::ClassOf());
    MainApp::AddNonMenuEventClass(&Media::PictureEvent::ClassOf());
    MainApp::AddNonMenuEventClass(&Media::DataListUpdateEvent::ClassOf());
    MainApp::AddNonMenuEventClass(&Media::ServerEvent::ClassOf());
    // The quick sub-menus over a slide show hand the photo viewer its
    // picture events.
    QuickMenu::SetViewerPictureEvent(&Media::PictureEvent::ClassOf());

    // The settings file: loaded, else restored from its backup, else new.
    // The store finds the file under the set's root directory.
    PersistentData->OnSetRecoverFile(true);
    PersistentData->OnLoadDefaultData = Kit::SlotOf(this, &Root::DefaultAppData);
    PersistentData->Initialize(SettingsFile);

    Wrapper->Root = this;
    Wrapper->Initialize();
    Wrapper->PersistentData = PersistentData.Get();
    Wrapper->EventAgent = EventAgent.Get();
    // A change the settings file could not keep is told to the viewer.
    PersistentData->OnSaveFailed = Kit::SlotOf(Wrapper.Get(), &RuziRiv::Wrapper::ChangeNotKept);
    MendNetworkType(*Wrapper);
    // The settings object's DMC_AccessControl is kept by the media layer.
    Wrapper->MediaDmcAccessControl = Kit::LinkTo(MediaWrapper.Get(), &Media::MediaWrapper::GetDmcAccessControl,
                                                 &Media::MediaWrapper::SetDmcAccessControl);
    // The settings object switches the home network and resets the media
    // settings through the bridge.
    Wrapper->MediaBridge = MediaWrapper.Get();

    RegisterClassesByName();

    // The facade reaches the non-menu and factory subsystems through their
    // services.
    SubSystem::BindNonMenuServices(&NonMenuSystem::TheServices());
    RuziRiv::BindFactoryServices(&FactoryCommand::TheSettingsServices());
    EventAgent->Wrapper = Wrapper.Get();
    EventAgent->WidgetManager = WidgetManager.Get();
    EventAgent->MessageAgent = MessageAgent.Get();
    EventAgent->PersistentData = PersistentData.Get();

    auto* standby = Kit::New<Standby>();
    standby->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    standby->Open();
    OnSetFocus(standby);
}

void Root::DefaultAppData(Kit::XObject*)
{
    if (!PersistentData)
        return;
    for (const DefaultKey& entry : DefaultKeys) {
        switch (entry.Type) {
        case DefaultKey::Integer:
            PersistentData->PutInteger(entry.Key, entry.Number);
            break;
        case DefaultKey::Bool:
            PersistentData->PutBool(entry.Key, entry.Number != 0);
            break;
        case DefaultKey::Text:
            // The defaults fit the file; they are written in one go after.
            static_cast<void>(PersistentData->PutString(entry.Key, entry.String));
            break;
        }
    }
}

Kit::XObject* Root::DispatchEvent(Core::Event* event)
{
    if (!event)
        return nullptr;
    RemapFpKey(event);

    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // While a screen is up, RETURN goes back; otherwise it is the last-channel key.
    if (key && key->Code == Core::KEY_RETURN && (HasUIOnScreen() || IsRecordPlaybackOpen()))
        key->Code = Core::KEY_BACK;

    auto* press = Kit::Cast<Events::VELK_EVENT_KEY>(event);
    if (press && press->Down) {
        if (RuziRiv::Wrapper* s = Wrapper) {
            if (!s->InAppCriticalSection) {
                s->StartAutoPowerTimer();
                s->StartAutoDemoTimer();
                s->StopOnTimerShutdownTimer();
                const int code = press->Code;
                if (code != Core::KEY_VOLUME_UP && code != Core::KEY_VOLUME_DOWN && code != Core::KEY_MUTE)
                    s->OnSetStartDemo(false);
                if (code != Core::KEY_FREEZE && s->IsFrozen)
                    s->OnSetIsFrozen(false);
            }
            // In the factory's adjustment mode the set's buttons belong to the
            // service remote's pages alone.
            if (press->FromFrontPanel == 1 && s->FactoryMode == RuziRiv::FactoryModeKind::Factory)
                return nullptr;
        }
        if (press->Code == Core::KEY_POWER) {
            auto* standby = Kit::New<Events::VELK_EVENT_STANDBY>();
            standby->Reason = 1;
            return DispatchDown(standby);
        }
    }
    return DispatchDown(event);
}

Kit::Rect Root::Update()
{
    if (!GetDirtyArea().IsEmpty()) {
        for (int32_t index = 0; index < ChildCount(); ++index)
            if (auto* standby = Kit::Cast<Standby>(ChildAt(index)))
                if (MainApp::ActiveApp* app = standby->ActiveApp; app && app->NonMenuSystem)
                    app->NonMenuSystem->PlaceWaitingCircle(this);
        Primitives::KeyRoutingForm::UpdateCutViews(this);
    }
    return Core::Root::Update();
}

Kit::XObject* Root::DispatchDown(Core::Event* event)
{
    // Aging mode runs the panel alone: the normal-TV group answers every event
    // itself, whichever of its subsystems holds the focus (a key handled
    // before aging mode began leaves one there, and it would be asked first).
    if (auto* standby = Kit::Cast<Standby>(OnGetFocus()))
        if (MainApp::ActiveApp* app = standby->ActiveApp; app && app->InAgingMode())
            return app->HandleEvent(event);
    return Core::Root::DispatchEvent(event);
}

Kit::XObject* Root::Broadcast(Core::Event* event, uint32_t filter)
{
    if (!event)
        return nullptr;
    RemapFpKey(event);
    if (MediaWrapper && MediaWrapper->HandleEvent(event))
        return MediaWrapper;
    return Core::Root::Broadcast(event, filter);
}

Core::Event* Root::RemapFpKey(Core::Event* event)
{
    auto* key = Kit::Cast<Events::VELK_EVENT_KEY>(event);
    if (!key || key->FromFrontPanel != 1 || RemappedKey_.Get() == key)
        return event;
    RemappedKey_ = key;

    // On this product the panel's volume buttons are wired the other way
    // round: "Vol+" sends VOLUME_UP and must act as VOLUME_DOWN.
    const bool tavik = Wrapper ? Wrapper->IsZornTAVIK2() : true;
    int code = key->Code;
    if (tavik) {
        if (code == Core::KEY_VOLUME_UP)
            code = Core::KEY_VOLUME_DOWN;
        else if (code == Core::KEY_VOLUME_DOWN)
            code = Core::KEY_VOLUME_UP;
    }
    if (doFpKeyMapping()) {
        switch (code) {
        case Core::KEY_CHANNEL_UP:
            code = Core::KEY_UP;
            break;
        case Core::KEY_CHANNEL_DOWN:
            code = Core::KEY_DOWN;
            break;
        case Core::KEY_VOLUME_DOWN:
            code = Core::KEY_LEFT;
            break;
        case Core::KEY_MENU:
            code = Core::KEY_BACK;
            break;
        case Core::KEY_INPUT:
            code = Core::KEY_OK;
            break;
        case Core::KEY_VOLUME_UP:
            code = tavik ? Core::KEY_OK : Core::KEY_RIGHT;
            break;
        default:
            break;
        }
    }
    key->Code = code;
    return event;
}

bool Root::doFpKeyMapping()
{
    if (!WidgetManager)
        return false;
    if (WidgetManager->HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer))
        return false;
    return WidgetManager->FindForm(WinIDs::WIN_ID_MainMenu) || WidgetManager->HasWidgetInGroup(WinIDs::WIN_ID_OutOfBox);
}

bool Root::IsRecordPlaybackOpen()
{
    return WidgetManager && WidgetManager->FindForm(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog);
}

bool Root::HasUIOnScreen()
{
    return WidgetManager && !WidgetManager->Empty() && !IsRecordPlaybackOpen();
}

bool Root::IsAnimationActive()
{
    // The settings object counts the screens' own animations; the kit's
    // effects count theirs.
    return (Wrapper && Wrapper->IsAnimating()) || Kit::IsAnimationActive();
}

int32_t Root::SetTZ707State(int32_t state)
{
    if (Wrapper)
        Wrapper->TZ707Active = state == 1;
    return 0;
}

}  // namespace MainApp
