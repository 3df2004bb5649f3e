// KeyEventNeedHandled: whether a key the active application routed to the
// non-menu system may act in the present state (live TV, timeshift or
// recording; the forms that are open; a network or Flash application in
// front). Each key's rule is in its row of NonMenuKeys.h; each rule reads the
// state at the moment the key arrives.

#include "nonmenu/system/NonMenuSystem.h"

#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuKeys.h"
#include "nonmenu/system/WidgetClass.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

using namespace Core;

using Rule = KeyRule;

// Both groups matter to the digit rule alone, which refuses while a widget of either is present.
constexpr int32_t WindowGroupMenus = 0x1000000;
constexpr int32_t WindowGroupQuickMenu = 0x5000000;

// The state a rule reads, taken when the key arrives.
class Terms {
public:
    // Holds references, not copies: each method asks the settings or the widget manager anew, so
    // one Terms sees the state change after a call such as RefreshActiveAppStatus. The widget
    // manager must exist, since it is dereferenced here.
    explicit Terms(RuziRiv::Wrapper& settings) : Settings(settings), Widgets(*MainApp::WidgetManager.Get()) {}

    bool IsOpen(int32_t winId) { return Widgets.FindForm(winId) != nullptr; }
    bool AnyFormOpen() { return !Widgets.Empty(); }
    bool PlayerOpen() { return Widgets.HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer); }
    // One of the forms that keep the navigation keys from the non-menu system.
    bool BlockingFormOpen()
    {
        return IsOpen(WinIDs::WIN_ID_ExternalInputDialog) || IsOpen(WinIDs::WIN_ID_PictureSizeDialog) ||
               IsOpen(WinIDs::WIN_ID_VolumeBar) || IsOpen(WinIDs::WIN_ID_InfoBanner);
    }
    bool RecorderBusy() { return Settings.IsTunerBusy(0) || Settings.IsTunerBusy(1); }
    bool NetApp() { return Settings.GetActiveNetAppStatus() != nullptr; }
    // A network application other than the store demonstration is in front.
    bool OtherNetApp() { return NetApp() && !Settings.IsDemoFlash(); }
    bool Engine() { return Settings.IsYahoo(); }
    // The widget name is read only when the engine is in front, and it must match exactly.
    bool EngineSetUp() { return Engine() && Settings.GetYahooWidgetName() == Kit::String("OOBE"); }
    bool FlashOrDock() { return Settings.IsFlashlite() || Settings.IsVuduDock(); }
    int32_t SourceType() { return Settings.GetSourceType(Settings.GetCurrentSource(0)); }

    RuziRiv::Wrapper& Settings;
    WidgetManager::WidgetManager& Widgets;
};

}  // namespace

// A case that returns false refuses the key; one that breaks has met its own rule and still has to
// pass PassesWithPlayer at the end. This is not a pure query: some cases show a notice, ask for
// the TV resources or end the engine's application, so calling it twice for one key repeats those
// effects.
bool NonMenuSystem::KeyEventNeedHandled(int32_t code)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Terms is(settings);

    // Volume and mute act whatever is open, a player playing full screen
    // included: the bar opens over it and the sound follows the key.
    const Rule rule = PlanOf(code).Rule;
    if (rule == Rule::Volume)
        return true;
    // Tested after volume and before the switch, so an open 3D dialog refuses every other key
    // without a notice.
    if (is.IsOpen(WinIDs::WIN_ID_3D_Dialog))
        return false;

    switch (rule) {
    case Rule::Pass:
        break;
    case Rule::Volume:
        return true;
    case Rule::PlayerOnly:
        return PassesWithPlayer(code);
    case Rule::Refuse:
        return false;
    case Rule::Navigation:
        // Needs an open form, and none of the four blocking ones among those open: with a volume
        // bar over another form the key is refused.
        if (!is.AnyFormOpen() || is.BlockingFormOpen())
            return false;
        break;
    case Rule::Digit: {
        auto* focused = Kit::Cast<WidgetClass>(OnGetFocus());
        if (focused && (focused->MenuTriggered || focused->QuickMenuTriggered))
            return false;
        // Looks beyond the focus: a menu that is open without holding it also keeps the digits.
        if (is.Widgets.HasWidgetInGroup(WindowGroupMenus) || is.Widgets.HasWidgetInGroup(WindowGroupQuickMenu))
            return false;
        if (is.OtherNetApp())
            return false;
        break;
    }
    case Rule::Function:
        if (is.PlayerOpen())
            return false;
        break;
    case Rule::Channel: {
        if (is.PlayerOpen() || is.FlashOrDock() || is.EngineSetUp())
            return false;
        const bool engine = is.Engine();
        // The press is used up by asking for the TV resources, so it does not act as a channel key
        // as well.
        if (engine && is.SourceType() == VELK_SOURCE_TYPE_EXT) {
            settings.RequestTVResources();
            return false;
        }
        if (is.IsOpen(WinIDs::WIN_ID_FullEPGDialog))
            return false;
        // With the engine in front the source type decides, 1 or 12; otherwise the settings are
        // asked directly.
        if (!(engine ? IsTunerSourceType(is.SourceType()) : settings.IsTunerSource())) {
            NotAvailable(false);
            return false;
        }
        break;
    }
    case Rule::Transport:
        if (is.OtherNetApp())
            return false;
        // An open player skips the tuner test, leaving the decision to PassesWithPlayer.
        if (is.PlayerOpen())
            break;
        if (!IsTunerSourceType(is.SourceType())) {
            NotAvailable(is.AnyFormOpen());
            return false;
        }
        break;
    case Rule::Dot:
        // The dot never acts here; it only says so.
        if (!is.AnyFormOpen()) {
            // The same as no OtherNetApp: the notice is held back over a network application, but
            // not over the store demonstration.
            if (!is.NetApp() || settings.IsDemoFlash())
                NotAvailable(false);
        } else if (is.BlockingFormOpen()) {
            NotAvailable(true);
        }
        return false;
    case Rule::Return:
        if (is.Engine()) {
            if (is.EngineSetUp())
                return false;
            if (is.SourceType() == VELK_SOURCE_TYPE_EXT) {
                settings.RequestTVResources();
                return false;
            }
        } else if (is.FlashOrDock()) {
            return false;
        }
        break;
    case Rule::TV:
        // Unlike Return, this asks for the TV resources whatever the source type, and the key
        // still goes on.
        if (is.Engine()) {
            if (is.EngineSetUp())
                return false;
            settings.RequestTVResources();
        } else if (is.FlashOrDock()) {
            return false;
        }
        break;
    case Rule::Guide: {
        if (is.PlayerOpen())
            return false;
        if (is.Engine()) {
            // During set-up the key is refused silently; otherwise the refusal comes with a
            // notice.
            if (!is.EngineSetUp())
                NotAvailable(is.AnyFormOpen());
            return false;
        }
        if (is.FlashOrDock())
            return false;
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        // The null test stands before the channel numbers are read, so having no current channel
        // counts as not digital.
        if (!settings.IsTunerSource() || !channel || !settings.IsDigitalChannel(channel->Major, channel->Minor)) {
            NotAvailable(is.AnyFormOpen());
            return false;
        }
        break;
    }
    case Rule::Audio:
    case Rule::Caption: {
        if (is.FlashOrDock() || is.EngineSetUp())
            return false;
        const int32_t type = is.SourceType();
        if (type == VELK_SOURCE_TYPE_EXT)
            return false;
        // Audio passes on any source that gets this far. Captions need a tuner source, a recorded
        // show playing full screen, or the 480i picture tested below.
        if (rule == Rule::Audio || IsTunerSourceType(type) || is.IsOpen(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog))
            break;
        Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0);
        if (settings.GetResolutionString(video) == Kit::String("480i"))
            break;
        NotAvailable(false);
        return false;
    }
    case Rule::PictureSize:
        if (is.Engine())
            return false;
        break;
    case Rule::Info:
        // Here set-up is the state that lets the key through, the reverse of the other rules that
        // test it; with the engine past set-up the key is refused.
        if (is.Engine())
            return is.EngineSetUp() && PassesWithPlayer(code);
        if (is.FlashOrDock())
            return false;
        break;
    case Rule::Input:
        // Must come before the engine tests, which would otherwise read the status from before the
        // refresh.
        settings.RefreshActiveAppStatus();
        if (is.Engine()) {
            if (is.EngineSetUp())
                return false;
            // Reached only past the set-up test, so an input key never ends a set-up in progress.
            settings.TerminateYahooApp();
        } else if (is.FlashOrDock()) {
            return false;
        }
        break;
    case Rule::Freeze:
        if (is.Engine()) {
            if (!is.EngineSetUp())
                NotAvailable(true);
            return false;
        }
        if (is.FlashOrDock())
            return false;
        break;
    case Rule::ThreeD:
        if (!PassesThreeD())
            return false;
        break;
    case Rule::Application: {
        if (is.EngineSetUp())
            return false;
        Structures::ActiveAppStatus* app = settings.GetActiveNetAppStatus();
        // The name is put in lower case first, and a match at position 0 counts, so "Skype" is
        // found.
        if (app && settings.IsFlashlite() && app->Name.Lower().Find(Kit::String("skype")) >= 0) {
            Kit::Trace("Skype flags", app->Flags);
            // True when bit 0 is set and bit 1 is clear: flags 1 and 5 are refused with a notice.
            // Flags 4, 6 and 7 get past this and are refused silently by the bit 2 test, while 0,
            // 2 and 3 go on to the recorder test.
            if ((app->Flags & 3) == 1) {
                NotAvailable(is.RecorderBusy());
                return false;
            }
            if ((app->Flags & 4) != 0)
                return false;
        }
        // Applies to every application key, whatever application is in front: one busy tuner of
        // the two is enough to refuse.
        if (is.RecorderBusy()) {
            NotAvailable(true);
            return false;
        }
        break;
    }
    }
    return PassesWithPlayer(code);
}

// Decides the 3D key before the player test. With the engine in front the answer is given without
// looking at the media views, and a key that passes may end the engine's application on the way.
bool NonMenuSystem::PassesThreeD()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Terms is(settings);
    const int32_t series = settings.OnGetSeriesType();
    if (series != 2 && series != 3)
        return false;
    if (is.EngineSetUp())
        return false;
    if (is.Engine()) {
        // Refreshed first so that the flags tested below are current.
        settings.RefreshActiveAppStatus();
        Structures::ActiveAppStatus* app = settings.GetActiveNetAppStatus();
        if (app && (app->Flags & 2) != 0) {
            NotAvailable(false);
            return false;
        }
        if (is.SourceType() != VELK_SOURCE_TYPE_EXT)
            settings.TerminateYahooApp();
        return true;
    }
    // Any one of these views being open refuses the key with a notice.
    for (int32_t media : {WinIDs::WIN_ID_PhotoMultiView, WinIDs::WIN_ID_MovieListView, WinIDs::WIN_ID_MusicListView,
                          WinIDs::WIN_ID_MusicPlayer, WinIDs::WIN_ID_MusicPlayerDMR}) {
        if (is.IsOpen(media)) {
            NotAvailable(false);
            return false;
        }
    }
    return true;
}

// Only adds refusals: without an open player every code passes. KeyEventNeedHandled answers volume
// keys before it gets here, so they need no case below.
bool NonMenuSystem::PassesWithPlayer(int32_t code)
{
    Terms is(MainApp::Settings());
    if (!is.PlayerOpen())
        return true;
    switch (code) {
    case KEY_QUICK:
        // The photo view's renderer mode also keeps the key; that view
        // comes with the media player.
        return true;
    case KEY_MTS:
    case KEY_CLOSED_CAPTION:
        // The photo frame is tested first and refuses silently; any other player except
        // full-screen playback of a recording refuses with a notice.
        if (is.IsOpen(WinIDs::WIN_ID_PhotoFrame))
            return false;
        if (is.IsOpen(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog))
            return true;
        NotAvailable(false);
        return false;
    case KEY_PICTURE_SIZE:
        return is.IsOpen(WinIDs::WIN_ID_MoviePlayer) || is.IsOpen(WinIDs::WIN_ID_MoviePlayerDMR) ||
               is.IsOpen(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog);
    case KEY_3D:
        return !is.IsOpen(WinIDs::WIN_ID_PhotoFrame);
    default:
        // Any code without a case is refused while a player is open, so a key meant to work over
        // one needs its own case here.
        return false;
    }
}

}  // namespace NonMenuSystem
