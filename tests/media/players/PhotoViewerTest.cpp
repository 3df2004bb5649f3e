// The photo viewer in the running set: opened from the photo folder of the
// sample stick through the non-menu system, its keys, its slide show on the
// virtual clock, its banner, the ways out, the quick menu's forms over it and
// the renderer twin.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/ProcessState.h"
#include "core/structures/SelectedParam.h"
#include "facade/ruziriv/Settings.h"
#include "kit/system/Paths.h"
#include "media/data/MediaEvents.h"
#include "media/players/PhotoSingleView.h"
#include "media/players/Registration.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/quick/QuickMenuItem.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/sim/SampleMedia.h"
#include "platform/velk/VelkPicture.h"

#include <filesystem>

namespace {

using namespace NonMenuTest;
using MediaPlayer::PhotoSingleView;

constexpr uint32_t PhotoRed = 0xD02020;
constexpr uint32_t PhotoGreen = 0x20A040;
constexpr uint32_t PhotoBlue = 0x2040C0;
constexpr int32_t MediaSource = 22;

// The list the viewer was opened from.
using PhotoList = Stub<1>;

::testing::AssertionResult Near(uint32_t actual, uint32_t expected)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 8)
            return ::testing::AssertionFailure() << std::hex << "shows #" << actual << ", not #" << expected;
    return ::testing::AssertionSuccess();
}

class PhotoViewerTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        rootObject = Root.Get();
        MediaPlayer::RegisterPlayers();
        ASSERT_TRUE(Sim::WriteSampleMedia(Kit::ResolvePath("/mnt/removable/usba")));
        Media::MediaWrapper& bridge = Bridge();
        bridge.RequestBrowseMedium(0, 2);
        Step(100);
        bridge.RequestBrowseFolder(bridge.GetMediaItem(0)->Uri, 2);
        Step(100);
        ASSERT_EQ(bridge.GetCurrentFolder(), Kit::String("Photos"));
        Settings().OnSetMM_IntervalTime(1);
        Forget();
    }
    void TearDown() override
    {
        KitTest::RunTurn([] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
        // A picture still on its way is locked by the layer until it arrives.
        Step(300);
        Viewer_ = Kit::Pin<PhotoSingleView>();
        Media::Wrapper.Get()->BgmPlaying = false;
        rootObject = nullptr;
        NonMenuFixture::TearDown();
    }

    static Media::MediaWrapper& Bridge() { return *Media::Wrapper.Get(); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    // The layer's clock and the kit's together, a loop turn every 100 ms.
    void Step(int32_t ms)
    {
        int32_t done = 0;
        do {
            const int32_t step = std::min(100, ms - done);
            Clock.Advance(step);
            KitTest::RunTurn([&] { Sim::TestMode::AdvanceClock(step); });
            done += step;
        } while (done < ms);
    }
    // Opens the viewer on entry `index` of the photo folder (0 is the folder
    // "More", 1 to 5 the pictures) and lets the picture arrive.
    PhotoSingleView* Open(int32_t index)
    {
        // The folder list a BACK went to stands here on a layer above the
        // viewer's; the real list shares the viewer's layer, so opening the
        // viewer closes it, and so does this.
        if (Primitives::KeyRoutingForm* list = Find(0x2000101); list && list->IsOpen())
            list->Close();
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        selected->ItemIndex = index;
        auto* state = Kit::New<SubSystem::State>(&PhotoSingleView::ClassOf(), selected);
        state->PrevState = &PhotoList::ClassOf();
        Viewer_ = Kit::Cast<PhotoSingleView>(ChangeState(state).Get());
        Step(300);
        return Viewer();
    }
    PhotoSingleView* Viewer()
    {
        auto* viewer = Kit::Cast<PhotoSingleView>(Find(WinIDs::WIN_ID_PhotoSingleView));
        return viewer && viewer->IsOpen() ? viewer : nullptr;
    }
    void Key(int32_t code)
    {
        Press(code);
        Step(0);
    }
    // The colour (0xRRGGBB) at the centre of the picture on screen, 0 when
    // none shows.
    static uint32_t OnScreen(PhotoSingleView* viewer)
    {
        for (Media::ScalableImage* view : {viewer->ImageViewA.Get(), viewer->ImageViewB.Get()}) {
            auto* canvas = Kit::Cast<Graphics::Canvas>(view->OnGetBitmap());
            if (!view->OnGetVisible() || !canvas)
                continue;
            const Resources::PixelBuffer pixels = canvas->Lock();
            const uint32_t argb = pixels.At(pixels.Width / 2, pixels.Height / 2);
            canvas->Unlock();
            return argb & 0xFFFFFF;
        }
        return 0;
    }
    // The position the list was given when the viewer returned to it.
    static std::optional<int32_t> ListOpenedWith()
    {
        for (const Opened& opened : OpenedForms)
            if (opened.Class == &PhotoList::ClassOf())
                return opened.Value;
        return std::nullopt;
    }
    // Stop commands sent to the layer since the last Forget.
    static size_t StopRequests()
    {
        size_t stops = 0;
        for (const std::string& call : Sim::TestMode::CallLog("DorvExternalSendNavCommand("))
            stops += call.ends_with(", 5, 0, 0)") ? 1 : 0;
        return stops;
    }
    // Pixels of the canvas on screen that are not transparent.
    static int32_t DrawnPixels(PhotoSingleView* viewer)
    {
        for (Media::ScalableImage* view : {viewer->ImageViewA.Get(), viewer->ImageViewB.Get()}) {
            auto* canvas = Kit::Cast<Graphics::Canvas>(view->OnGetBitmap());
            if (!view->OnGetVisible() || !canvas)
                continue;
            const Resources::PixelBuffer pixels = canvas->Lock();
            int32_t drawn = 0;
            for (int y = 0; y < pixels.Height; ++y)
                for (int x = 0; x < pixels.Width; ++x)
                    drawn += (pixels.At(x, y) >> 24) != 0 ? 1 : 0;
            canvas->Unlock();
            return drawn;
        }
        return 0;
    }

    Kit::Pin<PhotoSingleView> Viewer_;
};

TEST_F(PhotoViewerTest, OpensOnThePictureAndStepsUntilTheEndReturnsToTheList)
{
    PhotoSingleView* viewer = Open(1);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->OnGetLayer(), 1);
    EXPECT_EQ(Settings().GetCurrentSource(0), MediaSource);
    EXPECT_TRUE(Near(OnScreen(viewer), PhotoRed));
    EXPECT_EQ(viewer->Banner->CounterText->OnGetString(), Kit::String("1/5"));
    // The banner's file size is the picture's own: its metadata were asked
    // for by its place in the folder, not in the playlist.
    const Kit::String size = RuziRiv::Wrapper::FileSizeText(Settings().GetFileSize(Bridge().GetMediaItem(1)->Uri));
    EXPECT_EQ(viewer->Banner->FileSizeText->OnGetString(), size);
    EXPECT_EQ(viewer->Banner->ResolutionText->OnGetString(), Kit::String("Resolution: 640 X 480"));

    Key(Core::KEY_RIGHT);
    Step(300);
    EXPECT_TRUE(Near(OnScreen(viewer), PhotoGreen));
    EXPECT_TRUE(viewer->Banner->OnGetVisible());
    EXPECT_EQ(viewer->Banner->CounterText->OnGetString(), Kit::String("2/5"));
    // Left on the first picture keeps it and the viewer.
    Key(Core::KEY_LEFT);
    Step(300);
    Key(Core::KEY_LEFT);
    Step(300);
    EXPECT_TRUE(Near(OnScreen(viewer), PhotoRed));
    ASSERT_EQ(Viewer(), viewer);

    // Right on the last picture (repeat off) returns to the list on it.
    for (int i = 0; i < 5; ++i) {
        Key(Core::KEY_RIGHT);
        Step(300);
    }
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(ListOpenedWith(), 6) << "the list gets the picture's position + 1";
    EXPECT_FALSE(viewer->Banner->IsTimeoutRunning()) << "the closed viewer's banner counts down nothing";
}

TEST_F(PhotoViewerTest, BackHandsTheListThePositionAndLeavesBackgroundMusicPlaying)
{
    const struct {
        bool Music;
        bool Current;
        int32_t Position;
        size_t Stops;
    } cases[] = {{false, true, 3, 1}, {true, true, 3, 0}, {false, false, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.Music << " current " << c.Current);
        OpenedForms.clear();
        Open(2);
        ASSERT_NE(Viewer(), nullptr);
        Bridge().BgmPlaying = c.Music;
        if (!c.Current)
            Bridge().Playlist = nullptr;
        Forget();
        Key(Core::KEY_BACK);
        EXPECT_EQ(Viewer(), nullptr);
        EXPECT_EQ(ListOpenedWith(), c.Position);
        EXPECT_EQ(StopRequests(), c.Stops);
        Bridge().BgmPlaying = false;
        CloseAll();
    }
}

TEST_F(PhotoViewerTest, ExitLeavesForTelevisionAndSwitchesBackgroundMusicOff)
{
    const int32_t before = Settings().GetCurrentSource(0);
    Settings().OnSetBackgroundMusicOnOff(1);
    Open(1);
    ASSERT_EQ(Settings().GetCurrentSource(0), MediaSource);
    Key(Core::KEY_EXIT);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(Settings().OnGetBackgroundMusicOnOff(), 0);
    EXPECT_EQ(Settings().GetCurrentSource(0), before);
    EXPECT_FALSE(ListOpenedWith().has_value());
}

TEST_F(PhotoViewerTest, TheSlideShowTakesANewIntervalAndStaysOneIntervalOnItsLastPicture)
{
    PhotoSingleView* viewer = Open(4);  // 04-tall; 05-broken is the last
    Key(Core::KEY_OK);
    EXPECT_TRUE(viewer->IsSlideshow);
    EXPECT_TRUE(Settings().OnGetIsSlideshow());
    EXPECT_TRUE(viewer->Banner->Slideshow);
    // The interval is changed in the quick menu while the next picture is on
    // its way: 3 s instead of 5 s.
    Settings().OnSetMM_IntervalTime(0);
    Step(3100);
    EXPECT_EQ(viewer->slideshowAnimator->OnGetCurrentUID(), 3);
    Step(300);
    EXPECT_EQ(viewer->slideshowAnimator->OnGetCurrentUID(), 4);
    // The damaged picture shows its text; the show ends on it one interval
    // later.
    EXPECT_EQ(viewer->slideshowAnimator->CurrentItem->PictureState, 2);
    EXPECT_EQ(viewer->slideshowAnimator->InvalidText->OnGetString(), Kit::String("Unsupported File"));
    EXPECT_LT(DrawnPixels(viewer), 960 * 540 / 10) << "a blank screen with the text";
    Step(2700);
    ASSERT_EQ(Viewer(), viewer);
    Step(500);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_TRUE(ListOpenedWith().has_value());
}

// A slide show decodes the next picture while the current one shows: the
// banner keeps describing the picture on screen until the next one comes.
TEST_F(PhotoViewerTest, TheSlideShowBannerDescribesThePictureOnScreen)
{
    PhotoSingleView* viewer = Open(1);  // 01-red, 640 x 480; 02-green, 800 x 600, is next
    ASSERT_NE(viewer, nullptr);
    const auto sizeOf = [](int32_t entry) {
        return RuziRiv::Wrapper::FileSizeText(Settings().GetFileSize(Bridge().GetMediaItem(entry)->Uri));
    };
    ASSERT_NE(sizeOf(1), sizeOf(2));
    Key(Core::KEY_OK);
    Step(1000);
    ASSERT_TRUE(Near(OnScreen(viewer), PhotoRed)) << "the next picture waits out the 5 s interval";
    EXPECT_EQ(viewer->Banner->ResolutionText->OnGetString(), Kit::String("Resolution: 640 X 480"));
    EXPECT_EQ(viewer->Banner->FileSizeText->OnGetString(), sizeOf(1));
    Step(4500);
    ASSERT_TRUE(Near(OnScreen(viewer), PhotoGreen));
    EXPECT_EQ(viewer->Banner->ResolutionText->OnGetString(), Kit::String("Resolution: 800 X 600"));
    EXPECT_EQ(viewer->Banner->FileSizeText->OnGetString(), sizeOf(2));
}

TEST_F(PhotoViewerTest, OkStartsChosenBackgroundMusicOnlyWithTheSettingOn)
{
    const struct {
        int32_t Setting;
        bool Chosen;
        bool Playing;
        size_t Plays;
    } cases[] = {{1, true, false, 1}, {1, true, true, 0}, {0, true, false, 0}, {1, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.Setting << " chosen " << c.Chosen << " playing "
                                        << c.Playing);
        Settings().OnSetBackgroundMusicOnOff(c.Setting);
        Media::MediaWrapper& bridge = Bridge();
        bridge.BgmCurrentPlaylist = c.Chosen ? Kit::New<Media::MusicPlaylistDataSource>() : nullptr;
        bridge.BgmPlaying = c.Playing;
        Open(1);
        Forget();
        Key(Core::KEY_OK);
        EXPECT_EQ(TraceCount(">>>>>MediaWrapper.RequestBgmPlay()"), c.Plays);
        EXPECT_EQ(Viewer()->Banner->IsBGM, c.Setting == 1 && c.Chosen);
        bridge.BgmPlaying = false;
        bridge.BgmCurrentPlaylist = nullptr;
        CloseAll();
    }
}

TEST_F(PhotoViewerTest, OnlyItsOwnMediumOrServerClosesIt)
{
    PhotoSingleView* viewer = Open(1);
    auto status = [&](int32_t device) {
        auto* event = Kit::New<Events::StatusEvent>();
        event->InitializeMedium(Events::MediumChange::Removed, device);
        return event;
    };
    // Another stick (usbb), the network going down and a server leaving do
    // not touch a player of a USB stick.
    KitTest::RunTurn([&] {
        viewer->HandleEvent(status(Events::MediumUsbB));
        viewer->HandleEvent(Kit::New<Events::NetworkInterfaceDownEvent>());
        viewer->HandleEvent(Kit::New<Media::ServerEvent>()->Initialize(false, "uuid:server-1"));
    });
    ASSERT_EQ(Viewer(), viewer);
    KitTest::RunTurn([&] { viewer->HandleEvent(status(Events::MediumUsbA)); });
    Step(100);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeviceRemoved);
    EXPECT_FALSE(ListOpenedWith().has_value());
}

TEST_F(PhotoViewerTest, TheBannerHidesButFollowsTheShow)
{
    PhotoSingleView* viewer = Open(1);
    Key(Core::KEY_RIGHT);
    Step(4100);
    EXPECT_FALSE(viewer->Banner->OnGetVisible()) << "4 s after a step";
    EXPECT_TRUE(viewer->Banner->IsOpen()) << "hidden, not closed";
    // Info shows it for a minute, and again hides it.
    Key(Core::KEY_INFO);
    EXPECT_TRUE(viewer->Banner->OnGetVisible());
    Key(Core::KEY_INFO);
    EXPECT_FALSE(viewer->Banner->OnGetVisible());
    // A step reported while hidden still reaches the counter.
    KitTest::RunTurn([&] { viewer->slideshowAnimator->Next(); });
    Step(300);
    EXPECT_FALSE(viewer->Banner->OnGetVisible());
    EXPECT_EQ(viewer->Banner->CounterText->OnGetString(), Kit::String("3/5"));
}

TEST_F(PhotoViewerTest, AQuickFormOverTheViewerHidesItsBannerAndKeepsItInformed)
{
    PhotoSingleView* viewer = Open(1);
    ASSERT_NE(viewer, nullptr);
    SourceType(9);
    Settings().OnSetBackgroundMusicOnOff(1);
    Bridge().BgmPlaying = true;
    viewer->Banner->OnSetIsBGM(true);
    Key(Core::KEY_RIGHT);
    Step(300);
    ASSERT_TRUE(viewer->Banner->OnGetVisible());

    // The quick menu's "Background Music" row opens its menu over the viewer.
    Key(Core::KEY_QUICK);
    auto* quick = Kit::Cast<Forms::Form>(Find(WinIDs::WIN_ID_QuickMenu));
    ASSERT_NE(quick, nullptr);
    for (int rows = 0;
         rows < 10 && quick->GetFocusedCtrl() &&
         Kit::Cast<::QuickMenu::QuickMenuItem>(quick->GetFocusedCtrl())->OnGetText().ToUtf8() != "Background Music";
         ++rows)
        Key(Core::KEY_DOWN);
    Key(Core::KEY_OK);
    ASSERT_NE(Kit::Cast<::QuickMenu::BgMusicMenu>(NonMenu()->OnGetFocus()), nullptr);
    EXPECT_FALSE(viewer->Banner->OnGetVisible());

    // Music off: it stops, and the banner's music icon goes out.
    Key(Core::KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetBackgroundMusicOnOff(), 0);
    EXPECT_FALSE(viewer->Banner->IsBGM);

    // The media layer's reports reach the viewer under the menu: its stick
    // is pulled out, and it leaves.
    auto* removed = Kit::New<Events::StatusEvent>();
    removed->InitializeMedium(Events::MediumChange::Removed, Events::MediumUsbA);
    Kit::Pin<Events::StatusEvent> held = removed;
    Dispatch(removed);
    Step(100);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeviceRemoved);
}

TEST_F(PhotoViewerTest, ThreeDCaptionsOnlyOnThreeDSeries)
{
    PhotoSingleView* viewer = Open(1);
    RuziRiv::Setup3D& setup = *Settings().Setup3D;
    const struct {
        int32_t Series;
        int32_t State;
        int32_t Format;
        bool Mode;
        const char* ModeText;
        bool FormatShown;
    } cases[] = {
        {2, 1, 3, true, "3D", true},      {3, 3, 2, true, "2D to 3D", true}, {3, 4, 6, true, "3D to 2D", true},
        {3, 1, 4, true, "3D", false},     {2, 2, 3, false, "2D", false},     {1, 1, 3, false, nullptr, false},
        {0, 1, 3, false, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "series " << c.Series << " state " << c.State << " format " << c.Format);
        Settings().OnSetSeriesType(c.Series);
        setup.State = c.State;
        setup.Format = c.Format;
        viewer->Show3DInfo(true);
        EXPECT_EQ(viewer->Mode3DButton->OnGetVisible(), c.Mode);
        if (c.ModeText) {
            EXPECT_EQ(viewer->Mode3DButton->OnGetText(), Kit::String(c.ModeText));
        }
        EXPECT_EQ(viewer->Format3DButton->OnGetVisible(), c.FormatShown);
    }
    viewer->Show3DInfo(false);
    EXPECT_FALSE(viewer->Mode3DButton->OnGetVisible());
}

TEST_F(PhotoViewerTest, UpAndDownTurnThePictureOnlyOutsideThreeD)
{
    // A series-2 set showing 2D as 3D.
    Settings().OnSetSeriesType(2);
    VELK_3DTV_SetOutput(1);
    PhotoSingleView* viewer = Open(4);
    Key(Core::KEY_UP);
    Key(Core::KEY_DOWN);
    EXPECT_EQ(viewer->slideshowAnimator->CurrentItem->Rotation, 0);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiRotateImage"), 0u);
    // Leaving the viewer leaves 3D.
    Forget();
    Key(Core::KEY_BACK);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_3DTV_SetMode"), std::vector<std::string> {"VELK_3DTV_SetMode(1)"});
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_3DTV_SetOutput"), std::vector<std::string> {"VELK_3DTV_SetOutput(0)"});

    // Without 3D the same keys turn it.
    Settings().OnSetSeriesType(4);
    viewer = Open(4);
    Key(Core::KEY_UP);
    EXPECT_EQ(viewer->slideshowAnimator->CurrentItem->Rotation, 90);
    Key(Core::KEY_DOWN);
    Key(Core::KEY_DOWN);
    EXPECT_EQ(viewer->slideshowAnimator->CurrentItem->Rotation, 270);
}

TEST_F(PhotoViewerTest, TheRendererTwinWaitsThreeSecondsAfterAStop)
{
    Bridge().DmrMediaItem->Uri = Bridge().GetMediaItem(2)->Uri;  // 02-green
    Kit::Pin<Primitives::KeyRoutingForm> form =
        ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::PhotoSingleViewDMR::ClassOf()));
    auto* viewer = Kit::Cast<MediaPlayer::PhotoSingleViewDMR>(form.Get());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(Settings().OnGetIsInDmrPlay());
    ASSERT_NE(viewer->DmrStartMessage.Get(), nullptr);
    Step(300);
    EXPECT_TRUE(Near(OnScreen(viewer), PhotoGreen));
    EXPECT_EQ(viewer->DmrStartMessage.Get(), nullptr) << "the first picture takes the start bar away";
    EXPECT_EQ(Sim::TestMode::CallLog("updateDMRState"), (std::vector<std::string> {"updateDMRState(2)"}));
    EXPECT_FALSE(viewer->Banner->CounterText->OnGetVisible()) << "no counter in renderer play";

    // The stepping keys and OK do nothing here.
    for (int32_t key : {Core::KEY_OK, Core::KEY_RIGHT, Core::KEY_LEFT})
        Key(key);
    Step(300);
    EXPECT_TRUE(Near(OnScreen(viewer), PhotoGreen));
    EXPECT_FALSE(viewer->IsSlideshow);

    auto push = [&](int32_t kind, int32_t state) {
        KitTest::RunTurn([&] {
            auto* event = Kit::New<Events::DMRStatusEvent>();
            event->Initialize(kind, state, Kit::String(), nullptr);
            viewer->HandleEvent(event);
        });
    };
    // A stop followed by a start within 3 s keeps the viewer.
    push(Events::DmrPhoto, Events::DmrStopRequested);
    Step(2000);
    push(Events::DmrPhoto, Events::DmrStarted);
    Step(2000);
    ASSERT_TRUE(viewer->IsOpen()) << "restarted within 3 s";
    EXPECT_EQ(Find(WinIDs::WIN_ID_PhotoSingleViewDMR), viewer);
    // A stop alone closes it 3 s later, with the whole UI.
    push(Events::DmrPhoto, Events::DmrStopped);
    Step(2900);
    EXPECT_TRUE(viewer->IsOpen());
    Step(200);
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_FALSE(Settings().OnGetIsInDmrPlay());
    EXPECT_TRUE(Traced("ExitDMR is clalled"));
}

TEST_F(PhotoViewerTest, ARendererPushOfAnotherKindOpensItsPlayer)
{
    Bridge().DmrMediaItem->Uri = Bridge().GetMediaItem(1)->Uri;
    Kit::Pin<Primitives::KeyRoutingForm> form =
        ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::PhotoSingleViewDMR::ClassOf()));
    ASSERT_NE(form.Get(), nullptr);
    Step(300);
    KitTest::RunTurn([&] {
        auto* event = Kit::New<Events::DMRStatusEvent>();
        event->Initialize(Events::DmrMusic, Events::DmrStarted, Kit::String(), nullptr);
        form->HandleEvent(event);
    });
    Step(100);
    EXPECT_TRUE(Traced("DMR change to MediaPlayer::MusicFullScreenPlayDMR"));
    EXPECT_NE(Find(WinIDs::WIN_ID_MusicPlayerDMR), nullptr);
}

TEST(PlayerBannerTexts, FileSizesAreGroupedByThrees)
{
    const struct {
        uint32_t Word;
        const char* Text;
    } sizes[] = {
        {1234567, "File Size: 1,234,567Byte"},
        {999, "File Size: 999Byte"},
        {1u << 30 | 1000, "File Size: 1,000KB"},
        {2u << 30 | 12, "File Size: 12MB"},
    };
    for (const auto& s : sizes)
        EXPECT_EQ(RuziRiv::Wrapper::FileSizeText(s.Word).ToUtf8(), s.Text);
}

}  // namespace
