// The wallpaper pages and the photo frame on the set with its real menu and
// non-menu subsystems and the sample stick: the rows' wrap-around and the
// jumps to and from Start, back to the preferences menu, the greyed rows of
// the default picture (never turned), rotation by quarters, the delete
// question, a stick plugged in, and the frame's moves, power-off and exits.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "core/structures/MessageIds.h"
#include "facade/ruziriv/UserRefInt.h"
#include "media/player/MediaPlayerDialogs.h"
#include "media/wallpaper/PhotoFrame.h"
#include "media/wallpaper/WallpaperMenus.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/system/MenuSystem.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/sim/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace MediaPlayerTest;
using MediaPlayer::PhotoFrame;
using MediaPlayer::PhotoFrameEdit;
using MediaPlayer::PhotoFrameSetup;

// The input the set is switched to while a wallpaper page or the frame is open; the cases tell
// from it whether the viewer's own input has been given back.
constexpr int32_t MediaSource = 22;

// Runs the wallpaper forms on the simulated set. Cases open a form with OpenFromMenus and look it
// up again with SetupPage, Edit or Frame, whose null result means that it is closed. The frame's
// timing is tested by moving the clock, and picture rotation by counting calls to the layer and
// measuring the drawn red area.
class WallpaperTest : public MediaFixture {
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        // The set's default picture, which the layer writes once a process.
        const std::string fallback = Kit::ResolvePath("/QAVE/default_wallpaper.jpg");
        // One case deletes this file, so it is written again whenever it is missing.
        if (!std::filesystem::exists(fallback))
            Dorv::WriteDefaultWallpaper(fallback);
    }
    MenuSystem::MenuSystem* Menus() { return App() ? App()->MenuSystem.Get() : nullptr; }
    // The red sample photo as the user's wallpaper (the layer decodes it by
    // its content, whatever its name).
    static void UserWallpaper()
    {
        const std::filesystem::path target = Kit::ResolvePath("/mnt/persistent/user_wallpaper.jpg");
        std::filesystem::create_directories(target.parent_path());
        // An earlier case may have left a wallpaper here, and without the overwrite option
        // copy_file fails on an existing target.
        std::filesystem::copy_file(Kit::ResolvePath(std::string(Stick) + "/Photos/01-red.png"), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static bool UserWallpaperExists()
    {
        return std::filesystem::exists(Kit::ResolvePath("/mnt/persistent/user_wallpaper.jpg"));
    }
    // Opens a form through the menu subsystem, as the menus do, and lets the
    // picture be decoded.
    void OpenFromMenus(const Kit::Class* form)
    {
        KitTest::RunTurn([&] {
            Menus()->ChangeState(
                Kit::New<SubSystem::State>(form, Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM)));
        });
        // These 300 ms also count towards the frame's first period, so a case that measures it to
        // the millisecond must subtract them.
        Advance(300);
    }
    PhotoFrameSetup* SetupPage() { return OpenFormOf<PhotoFrameSetup>(Root); }
    PhotoFrameEdit* Edit() { return OpenFormOf<PhotoFrameEdit>(Root); }
    PhotoFrame* Frame() { return OpenFormOf<PhotoFrame>(Root); }
    // The edit page, from the setup page's Photo Edit row.
    PhotoFrameEdit* OpenEdit()
    {
        // Call UserWallpaper first: with the default picture the Photo Edit row, one below the
        // first, is greyed. The result is null when the edit page did not open.
        OpenFromMenus(&PhotoFrameSetup::ClassOf());
        Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        Advance(300);
        return Edit();
    }
    // The log grows with each call, so a case calls Forget before the opening whose rotations it
    // counts.
    static int Rotations() { return static_cast<int>(Sim::TestMode::CallLog("DorvGuiRotateImage").size()); }
    // The width and height of the red picture in the preview's canvas.
    static Kit::Point RedArea(Graphics::Canvas& canvas)
    {
        const Resources::PixelBuffer pixels = canvas.Lock();
        // The bounds start inside out, so the first red pixel sets all four, and right stays at -1
        // when there is none.
        int left = pixels.Width, top = pixels.Height, right = -1, bottom = -1;
        // A pixel counts when its red channel, bits 16 to 23, is above half; a bright background
        // would count as well, so the measure relies on a dark one.
        for (int y = 0; y < pixels.Height; ++y)
            for (int x = 0; x < pixels.Width; ++x)
                if ((pixels.At(x, y) >> 16 & 0xFF) > 0x80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        canvas.Unlock();
        // Both edges are inclusive, hence the +1: columns 121 to 368 are 248 wide.
        return right < 0 ? Kit::Point {0, 0} : Kit::Point {right - left + 1, bottom - top + 1};
    }
    // Lets `periods` of the frame's five minutes pass.
    void Periods(int periods)
    {
        // Each period gets a turn of its own, so the frame handles one expiry before the clock
        // moves on to the next.
        for (int i = 0; i < periods; ++i) {
            Clock.Advance(PhotoFrame::MovePeriod);
            KitTest::RunTurn([] {});
        }
    }
};

TEST_F(WallpaperTest, SetupRowsWrapAndRightAndLeftJumpToStartAndBack)
{
    OpenFromMenus(&PhotoFrameSetup::ClassOf());
    PhotoFrameSetup* setup = SetupPage();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), MediaSource);
    EXPECT_TRUE(setup->PhotoEdit->OnGetIsDisabled()) << "the default picture cannot be edited";
    EXPECT_EQ(setup->OnGetBounds(), (Kit::Rect {0, 0, 960, 504}));
    auto focus = [&] { return setup->GetFocusedCtrl(); };
    ASSERT_EQ(focus(), setup->PhotoSelect.Get());
    Press(Core::KEY_UP);
    EXPECT_EQ(focus(), setup->AutoPowerOff.Get());
    Press(Core::KEY_DOWN);
    EXPECT_EQ(focus(), setup->PhotoSelect.Get());
    // The focus reaches Photo Edit although it is greyed here; greying does not take a row out of
    // the round.
    Press(Core::KEY_DOWN);
    EXPECT_EQ(focus(), setup->PhotoEdit.Get());

    Press(Core::KEY_RIGHT);
    EXPECT_EQ(focus(), setup->StartButton.Get());
    for (int key : {Core::KEY_UP, Core::KEY_DOWN, Core::KEY_5, Core::KEY_FUNC1}) {
        Press(key);
        EXPECT_EQ(focus(), setup->StartButton.Get()) << key;
        EXPECT_EQ(SetupPage(), setup) << key;
    }
    Press(Core::KEY_LEFT);
    EXPECT_EQ(focus(), setup->PhotoEdit.Get()) << "the remembered row, not the first";
}

TEST_F(WallpaperTest, BackReturnsToThePreferencesOnTheirFirstRowOnlyFromADeepPageWithAPreviousPage)
{
    OpenFromMenus(&PhotoFrameSetup::ClassOf());
    ASSERT_NE(SetupPage(), nullptr);
    KitTest::RunTurn([&] {
        // The index for level 4 is set to 3, so finding 1 there at the end proves that back chose
        // the first row anew.
        SetupPage()->OnSetMenuLevel(3);
        Menus()->SetMenuIndex(4, 3);
    });
    Press(Core::KEY_BACK);
    ASSERT_NE(SetupPage(), nullptr) << "level 3: back only restarts the time-out";
    // The level now allows going back, but with no state to return to the page stays.
    KitTest::RunTurn([&] {
        SetupPage()->OnSetMenuLevel(4);
        SetupPage()->OnSetPrevState(nullptr);
    });
    Press(Core::KEY_BACK);
    ASSERT_NE(SetupPage(), nullptr) << "no previous page";

    KitTest::RunTurn([&] { SetupPage()->OnSetPrevState(&MenuSystem::PreferencesMenu::ClassOf()); });
    Press(Core::KEY_BACK);
    EXPECT_EQ(SetupPage(), nullptr);
    EXPECT_NE(OpenFormOf<MenuSystem::PreferencesMenu>(Root), nullptr);
    EXPECT_EQ(Menus()->GetMenuIndex(4), 1);
    EXPECT_NE(Settings().GetCurrentSource(0), MediaSource) << "the viewer's input is back";
}

TEST_F(WallpaperTest, TheDefaultPictureIsNeverTurnedAndTheUsersIsTurnedByItsOrientation)
{
    // Stored while the default picture is shown, the 90 must cause no rotate call; the same 90
    // then turns the user's picture once and swaps its size from 640 x 480 to 480 x 640.
    Settings().OnSetWallpaperOrientation(90);
    Forget();
    OpenFromMenus(&PhotoFrameSetup::ClassOf());
    ASSERT_NE(SetupPage(), nullptr);
    EXPECT_TRUE(SetupPage()->PreviewImage->OnGetVisible());
    EXPECT_EQ(Rotations(), 0);
    Press(Core::KEY_EXIT);

    UserWallpaper();
    Forget();
    OpenFromMenus(&PhotoFrameSetup::ClassOf());
    ASSERT_NE(SetupPage(), nullptr);
    EXPECT_FALSE(SetupPage()->PhotoEdit->OnGetIsDisabled());
    EXPECT_EQ(Rotations(), 1);
    EXPECT_EQ(SetupPage()->WallpaperSize, (Kit::Point {480, 640})) << "640 x 480 on its side";
}

TEST_F(WallpaperTest, RotateTurnsByQuartersAndAFullTurnIsZero)
{
    UserWallpaper();
    PhotoFrameEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->GetFocusedCtrl(), edit->RotateRow.Get());
    // The picture fills the 490 x 330 preview's height on its side too.
    const struct {
        int32_t Orientation;
        Kit::Point Size;
        Kit::Point Drawn;
    } steps[] = {{90, {480, 640}, {248, 330}},
                 {180, {640, 480}, {440, 330}},
                 {270, {480, 640}, {248, 330}},
                 {0, {640, 480}, {440, 330}}};
    // The turns add up, so the rows must run in this order. The height sets the scale: upright,
    // 330 / 480 gives 640 * 0.6875 = 440 wide; on its side, 330 / 640 gives 480 * 0.515625 =
    // 247.5, drawn as 248. The fourth press comes to 360 and is stored as 0.
    for (const auto& step : steps) {
        Press(Core::KEY_OK);
        Advance(100);
        EXPECT_EQ(Settings().OnGetWallpaperOrientation(), step.Orientation);
        EXPECT_EQ(edit->WallpaperSize, step.Size) << step.Orientation;
        EXPECT_EQ(RedArea(*edit->WallpaperBitmap), step.Drawn) << step.Orientation;
    }
    // Back returns to the setup page and keeps the media source.
    Press(Core::KEY_BACK);
    EXPECT_EQ(Edit(), nullptr);
    EXPECT_NE(SetupPage(), nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), MediaSource);
}

TEST_F(WallpaperTest, TheDeleteQuestionOpensOnNoAndYesShowsTheDefaultPicture)
{
    UserWallpaper();
    Settings().OnSetWallpaperOrientation(180);
    PhotoFrameEdit* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    Press(Core::KEY_DOWN);
    ASSERT_EQ(edit->GetFocusedCtrl(), edit->DeleteRow.Get());
    // The open question is the edit page's focused control, so the cast gives null once it is
    // closed.
    auto question = [&] { return Kit::Cast<MediaPlayer::DeletePhotoFramePhotoDialog>(edit->GetFocusedCtrl()); };
    Press(Core::KEY_OK);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->YesNoButton->CurrentIndex(), 1) << "No";
    Press(Core::KEY_OK);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(edit->GetFocusedCtrl(), edit->DeleteRow.Get());
    EXPECT_TRUE(UserWallpaperExists());
    EXPECT_EQ(Settings().OnGetWallpaperOrientation(), 180);

    Press(Core::KEY_OK);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->YesNoButton->CurrentIndex(), 1) << "No again";
    Press(Core::KEY_LEFT);
    Press(Core::KEY_OK);
    Advance(300);
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(UserWallpaperExists());
    EXPECT_EQ(Settings().OnGetWallpaperOrientation(), 0);
    // With the user's file gone the page falls back to the default picture without being reopened,
    // and as that cannot be edited both rows turn grey.
    EXPECT_EQ(edit->WallpaperPath.ToUtf8(), "/QAVE/default_wallpaper.jpg");
    EXPECT_EQ(edit->WallpaperBitmap->OnGetFileName().ToUtf8(), "/QAVE/default_wallpaper.jpg");
    EXPECT_TRUE(edit->RotateRow->OnGetIsDisabled());
    EXPECT_TRUE(edit->DeleteRow->OnGetIsDisabled());
}

TEST_F(WallpaperTest, AStickPluggedInAsksOnlyWithAutoStartOn)
{
    for (bool autoStart : {false, true}) {
        Settings().OnSetUSBSDAutoStart(autoStart ? 1 : 0);
        for (const Kit::Class* form : {&PhotoFrameSetup::ClassOf(), &PhotoFrame::ClassOf()}) {
            OpenFromMenus(form);
            const bool setup = form == &PhotoFrameSetup::ClassOf();
            ASSERT_TRUE(setup ? SetupPage() != nullptr : Frame() != nullptr) << form->Name;
            if (setup) {
                // The application routes the layer's status to the non-menu
                // system; the page takes one handed to it.
                Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
                status->InitializeMedium(Events::MediumChange::Inserted, Events::MediumUsbB);
                // The page answers with itself whether auto-start is on or off; that alone does
                // not tell whether a question follows, so the open forms are checked after the
                // wait.
                KitTest::RunTurn([&] { EXPECT_EQ(SetupPage()->HandleEvent(status), SetupPage()); });
            } else {
                MediumStatus(Events::MediumChange::Inserted, Events::MediumUsbB);
            }
            Advance(200);
            auto* question = OpenFormOf<MediaPlayer::MediaPlayerOpenConfirmDialog>(Root);
            EXPECT_EQ(question != nullptr, autoStart) << form->Name;
            if (!autoStart) {
                EXPECT_TRUE(setup ? SetupPage() != nullptr : Frame() != nullptr) << form->Name;
            } else {
                EXPECT_EQ(Frame(), nullptr);
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->RemovableCode, 243);
            }
            // Each round must start with nothing open. The frame may still be there after the
            // menus are cleared, so it is looked up and closed by itself in a further turn.
            KitTest::RunTurn([&] { Menus()->ClearAll(); });
            KitTest::RunTurn([&] {
                if (PhotoFrame* frame = Frame())
                    frame->Close();
            });
        }
    }
}

TEST_F(WallpaperTest, TheFrameMovesRoundItsRingAndTurnsTheSetOffAfterTheChosenTime)
{
    Settings().OnSetTV_Auto_PowerOff(1);  // "00:30"
    OpenFromMenus(&PhotoFrame::ClassOf());
    PhotoFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), MediaSource);
    const Kit::Point first = frame->WallpaperImage->OnGetBounds().Origin();
    // Opening let 300 ms pass.
    Clock.Advance(PhotoFrame::MovePeriod - 300 - 1);
    // The 300 ms from the opening and this advance add up to one millisecond short of the period,
    // so nothing has moved yet.
    KitTest::RunTurn([] {});
    EXPECT_EQ(frame->WallpaperImage->OnGetBounds().Origin(), first);
    // The last millisecond completes the period and moves the picture by 4 pixels both across and
    // down.
    Clock.Advance(1);
    KitTest::RunTurn([] {});
    EXPECT_EQ(frame->WallpaperImage->OnGetBounds().Origin(), (Kit::Point {first.X + 4, first.Y + 4}));
    // With the first move that makes five periods, 25 of the 30 minutes, so the set is still on;
    // one more reaches 30.
    Periods(4);
    ASSERT_EQ(Frame(), frame);
    EXPECT_FALSE(Sim::InStandby());
    Periods(1);
    EXPECT_EQ(Frame(), nullptr) << "the sixth period ends the show";
    EXPECT_TRUE(Sim::InStandby());
}

TEST_F(WallpaperTest, WithPowerOffOffTheFrameStaysWithinEightPixelsForever)
{
    Settings().OnSetTV_Auto_PowerOff(0);
    OpenFromMenus(&PhotoFrame::ClassOf());
    PhotoFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    const Kit::Point first = frame->WallpaperImage->OnGetBounds().Origin();
    Kit::Point ring {};
    // Forty periods, 200 minutes of frame time, cover two full rounds of the ring and part of a
    // third.
    for (int period = 1; period <= 40; ++period) {
        Periods(1);
        ASSERT_EQ(Frame(), frame) << period;
        const Kit::Point at = frame->WallpaperImage->OnGetBounds().Origin();
        EXPECT_LE(std::abs(at.X - first.X), 8) << period;
        EXPECT_LE(std::abs(at.Y - first.Y), 8) << period;
        // The position after the first move is the mark to compare with: 16 moves later, at period
        // 17, and again at 33, the picture must be back there.
        if (period == 1)
            ring = at;
        if (period == 17 || period == 33) {
            EXPECT_EQ(at, ring) << "the ring closes after sixteen moves";
        }
    }
}

TEST_F(WallpaperTest, ExitClosesTheFrameAloneAndGivesTheInputBack)
{
    // Read before the frame opens, since opening it switches the input to the media source.
    const int32_t before = Settings().GetCurrentSource(0);
    OpenFromMenus(&PhotoFrame::ClassOf());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), MediaSource);
    Press(Core::KEY_EXIT);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Settings().GetCurrentSource(0), before);
}

TEST_F(WallpaperTest, WithoutAnyWallpaperTheFrameShowsNothingButStillCounts)
{
    std::filesystem::remove(Kit::ResolvePath("/QAVE/default_wallpaper.jpg"));
    Settings().OnSetTV_Auto_PowerOff(1);
    OpenFromMenus(&PhotoFrame::ClassOf());
    PhotoFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->WallpaperPath.IsEmpty());
    Periods(2);
    // Thirty minutes are six periods, and two have passed, which leaves four; the shift step
    // counts on to 2 though no picture is there to move.
    EXPECT_EQ(frame->PowerOffTicks, 4);
    EXPECT_EQ(frame->ShiftStep, 2);
}

}  // namespace
