// The quick menu: what is on screen chooses its list, the state of the set
// its rows; its size and place follow the rows; it remembers its row per
// kind of screen; its keys wrap and its rows open their forms.

#include "tests/nonmenu/quick/QuickTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "resources/bitmaps/Bitmaps.h"
#include "root/mainapp/Root.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace QuickTest;
using namespace ::Core;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Puts the simulated set into a known state (source type, application in front, live state, USB
// disk, language) and then checks what the quick menu makes of it. The tests of the type call
// GetQuickType on a bare menu that is never opened; the others open the menu through Quick() and
// read its rows, bounds, focus or the form a key leads to. State is set before the menu is made or
// opened, because each check is on what that menu found. Cases that share a loop end with
// CloseAll, so that no form of one case is on screen in the next.
class QuickMenuTest : public Fixture {};

// The type needs two things at once, the media source (9) and a media screen. The table varies the
// screen on source 9; the lines after the loop keep a screen and change the source.
TEST_F(QuickMenuTest, TheMediaScreenOnTheMediaSourceChoosesTheType)
{
    struct Case {
        std::vector<int32_t> Open;
        int32_t Type;
        bool MediaFrame;
    };
    // MediaFrame is true for the four list types (photo multi view, movie list, music list,
    // recordings list), which use the media background. Players, the photo frame and live viewing
    // use the mini guide's.
    const Case cases[] = {
        {{WinIDs::WIN_ID_PhotoMultiView}, ::QuickMenu::QuickType_Photo_MultiView, true},
        {{WinIDs::WIN_ID_PhotoSingleView}, ::QuickMenu::QuickType_Photo_SingleView, false},
        {{WinIDs::WIN_ID_PhotoSingleViewDMR}, ::QuickMenu::QuickType_Photo_DMR, false},
        {{WinIDs::WIN_ID_MovieListView}, ::QuickMenu::QuickType_Movie_List, true},
        {{WinIDs::WIN_ID_MoviePlayer}, ::QuickMenu::QuickType_Movie_Play, false},
        {{WinIDs::WIN_ID_MoviePlayerDMR}, ::QuickMenu::QuickType_Movie_DMR, false},
        {{WinIDs::WIN_ID_MusicListView}, ::QuickMenu::QuickType_Music_List, true},
        {{WinIDs::WIN_ID_MusicPlayer}, ::QuickMenu::QuickType_Music_Play, false},
        {{WinIDs::WIN_ID_MusicPlayerDMR}, ::QuickMenu::QuickType_Music_DMR, false},
        {{WinIDs::WIN_ID_PhotoFrame}, ::QuickMenu::QuickType_Photo_Frame, false},
        {{WinIDs::WIN_ID_RecordPlaybackDialog}, ::QuickMenu::QuickType_Record_Playback_List, true},
        // The full-screen player is looked for before the list under it.
        {{WinIDs::WIN_ID_RecordPlaybackDialog, WinIDs::WIN_ID_RecordPlaybackFullscreenDialog},
         ::QuickMenu::QuickType_Record_Playback_Play,
         false},
        // No media screen: live viewing of the source.
        {{}, ::QuickMenu::QuickType_SingleWindow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        SourceType(9);
        std::vector<Kit::Pin<MainAppTest::Probe>> screens;
        // One form per layer can be open: each screen gets its own.
        int32_t layer = Layers::LAYER_E;
        for (int32_t winId : c.Open) {
            screens.push_back(Open(winId, layer, NonMenu()));
            // The layers are single bits, so a shift gives the next one. In the case with two
            // screens the dialog opens on LAYER_E and the full-screen dialog on twice that value.
            layer <<= 1;
        }
        // A new menu for each case: the type and the frame bitmap must come from this one call,
        // not from what an earlier case left in the menu.
        Kit::Pin<Menu> menu = Kit::New<Menu>();
        KitTest::RunTurn([&] { menu->GetQuickType(); });
        EXPECT_EQ(menu->QuickType, c.Type);
        EXPECT_EQ(menu->FrameImage->OnGetBitmap(),
                  c.MediaFrame ? &Bitmaps::MediaQuickMenuBg : &Bitmaps::MiniGuideBackground);
        // A screen left open would be found by the next case. The last case, with nothing open,
        // would then not give QuickType_SingleWindow.
        CloseAll();
    }
    // On another source the media screens do not count.
    SourceType(1);
    // The same screen gave QuickType_Movie_List in the table; the source is all that differs.
    Kit::Pin<MainAppTest::Probe> list = Open(WinIDs::WIN_ID_MovieListView, Layers::LAYER_E, NonMenu());
    Kit::Pin<Menu> menu = Kit::New<Menu>();
    KitTest::RunTurn([&] { menu->GetQuickType(); });
    EXPECT_EQ(menu->QuickType, ::QuickMenu::QuickType_SingleWindow);
}

TEST_F(QuickMenuTest, TheApplicationInFrontChoosesTheType)
{
    // Front holds the application's name and, last, its Flags, which can change the type of one
    // application: vudu gives the playback type with 1 and the full-screen type with 0.
    struct Case {
        Sim::SystemManager::App Front;
        bool TZ707;
        int32_t Type;
    };
    // For the widget engine both inputs count: Flags 0 with TZ707 true gives the input type, while
    // Flags 1 or TZ707 false gives the stream type. Names that are not known give QuickType_None,
    // but QAVE_Demo is treated like live viewing.
    const Case cases[] = {
        {{6, "vudu", 1}, true, ::QuickMenu::QuickType_Vudu_Playback},
        {{6, "vudu", 0}, true, ::QuickMenu::QuickType_Vudu_FullScreen},
        {{3, "YTLeanback", 0}, true, ::QuickMenu::QuickType_FlashliteGraphics},
        {{4, "MyNetflixPlayer", 1}, true, ::QuickMenu::QuickType_FlashlitePlayback},
        {{3, "cinemanow", 0}, true, ::QuickMenu::QuickType_FlashliteGraphics},
        {{3, "Pandora", 1}, true, ::QuickMenu::QuickType_Pandora},
        {{3, "QAVE_Demo", 0}, true, ::QuickMenu::QuickType_SingleWindow},
        {{3, "solitaire", 0}, true, ::QuickMenu::QuickType_None},
        {{2, "widgets", 0}, true, ::QuickMenu::QuickType_TVWidget_Input},
        {{2, "widgets", 0}, false, ::QuickMenu::QuickType_TVWidget_Stream},
        {{2, "widgets", 1}, true, ::QuickMenu::QuickType_TVWidget_Stream},
        {{5, "other", 0}, true, ::QuickMenu::QuickType_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Front.Name + " " + std::to_string(c.Front.Flags));
        Apps({c.Front});
        Settings().TZ707Active = c.TZ707;
        Kit::Pin<Menu> menu = Kit::New<Menu>();
        KitTest::RunTurn([&] { menu->GetQuickType(); });
        EXPECT_EQ(menu->QuickType, c.Type);
    }
    // Puts the flag back whatever row stands last in the table, so cases can be added or reordered
    // without changing the state left behind.
    Settings().TZ707Active = true;
}

TEST_F(QuickMenuTest, LiveTunerRowsFollowTimeshiftAndTheUsbDisk)
{
    struct Case {
        const char* Name;
        int32_t Source;
        int32_t Live;
        bool Disk;
        std::vector<std::string> Rows;
    };
    const std::vector<std::string> base {"PICTURE", "SOUND", "Output Resolution", "Scale Window", "System Info"};
    // Copies the five common rows before adding to them, so no case sees another's rows. The order
    // matters, since the captions are compared position by position.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> rows = base;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    // Sources 1 and 12 both get the timeshift rows. The HDMI case keeps live state 2 to show that
    // the source decides: the timeshift rows are gone and the disk row stays.
    const Case cases[] = {
        {"live with disk", 1, 0, true, with({"Timeshift Duration", "USB Disk Status"})},
        {"live without disk", 12, 0, false, with({"Timeshift Duration"})},
        {"timeshifting", 1, 2, true,
         with({"Timeshift Status", "USB Disk Status", "Forward Skip Time", "Backward Skip Time"})},
        {"HDMI", 5, 2, true, with({"USB Disk Status"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(c.Source);
        LiveState(c.Live);
        UsbDisk(c.Disk);
        Menu* menu = Quick();
        ASSERT_NE(menu, nullptr);
        EXPECT_THAT(Captions(menu), ElementsAreArray(c.Rows));
        const int32_t rows = static_cast<int32_t>(c.Rows.size());
        EXPECT_EQ(menu->ItemCount, rows);
        // The bottom edge is fixed at 530 and the top moves up with each row. Seven rows give 26 *
        // 7 + 60 = 242, so the top is at 288; nine rows give 294 and a top of 236.
        const int32_t height = 26 * rows + 60;
        EXPECT_EQ(menu->OnGetBounds(), (Kit::Rect {10, 530 - height, 376, 530}));
        EXPECT_EQ(menu->OnGetLayer(), Layers::LAYER_H);
        EXPECT_EQ(menu->Caption.ToUtf8(), "Quick Menu");
        // The rows stand one under the other from (15, 48).
        EXPECT_EQ(menu->GetFirstCtrl()->OnGetBounds(), (Kit::Rect {15, 48, 351, 74}));
        // Row bounds are relative to the menu. With seven rows the last starts at 48 + 26 * 6 =
        // 204 and ends at 230, which leaves 12 below it in a menu 242 high.
        EXPECT_EQ(menu->GetLastCtrl()->OnGetBounds().Top, 48 + 26 * (rows - 1));
        CloseAll();
    }
}

TEST_F(QuickMenuTest, NothingOpensWhenTheScreenHasNoRows)
{
    // A Flash application the menu does not know.
    Apps({{3, "solitaire", 0}});
    EXPECT_EQ(Quick(), nullptr);
    // The widget engine over an input on a wired network: the player control
    // and the wireless information are refused, two rows remain.
    KitTest::RunTurn([] { Settings().OnSetNetworkType(0); });
    Apps({{2, "widgets", 0}});
    Menu* menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(Captions(menu), ElementsAre("Scale Window", "Output Resolution"));
    CloseAll();
    // The photo frame lists nothing.
    Apps({});
    // The widget engine was taken away just above and the source becomes the media source, so that
    // the photo frame is what the menu has to judge.
    SourceType(9);
    Kit::Pin<Menu> frame = Kit::New<Menu>();
    Kit::Pin<MainAppTest::Probe> show = Open(WinIDs::WIN_ID_PhotoFrame, Layers::LAYER_E, NonMenu());
    // The menu is built and opened by hand, in the order system, Initialize, Open, because the
    // test needs the object itself: its type and item count are read although it refuses to open.
    KitTest::RunTurn([&] {
        frame->OnSetNonMenuSystem(NonMenu());
        frame->Initialize(Kit::New<Primitives::KeyRoutingParameter>(NonMenu()));
        frame->Open();
    });
    // GetQuickType alone gives QuickType_Photo_Frame for this screen, as the first test shows.
    // After an Open that found no rows the type reads QuickType_None.
    EXPECT_EQ(frame->QuickType, ::QuickMenu::QuickType_None);
    EXPECT_EQ(frame->ItemCount, 0);
    EXPECT_FALSE(frame->IsOpen());
}

TEST_F(QuickMenuTest, TheFocusedRowIsRememberedPerTypeAndFallsBackToTheFirst)
{
    UsbDisk(true);
    // Live state 2 with a disk gives nine rows, so the seven steps down below end on index 7
    // without wrapping.
    LiveState(2);
    Menu* menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FocusedRow(menu), 0);
    for (int i = 0; i < 7; ++i)
        Press(KEY_DOWN);
    EXPECT_EQ(FocusedRow(menu), 7);
    Press(KEY_QUICK);
    EXPECT_EQ(OpenMenu(), nullptr);
    // The index is kept by the non-menu system under the menu's type, not by the menu, so it
    // outlasts the menu that has just closed.
    EXPECT_EQ(NonMenu()->GetQuickMenuIndex(::QuickMenu::QuickType_SingleWindow), 7);

    menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FocusedRow(menu), 7);
    Press(KEY_BACK);
    EXPECT_EQ(OpenMenu(), nullptr);

    // Live again and no disk: six rows, so the first is focused.
    LiveState(0);
    UsbDisk(false);
    menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemCount, 6);
    // The remembered index 7 is outside the six rows (0 to 5). It falls back to the first row and
    // is not cut down to the last, 5.
    EXPECT_EQ(FocusedRow(menu), 0);
}

TEST_F(QuickMenuTest, UpAndDownWrapAndTheTimeOutClosesOnlyTheMenu)
{
    UsbDisk(true);
    // Pinned, because the menu is still asked whether it is open after the time-out has closed it.
    Kit::Pin<Menu> menu(Quick());
    ASSERT_NE(menu, nullptr);
    Press(KEY_UP);
    EXPECT_EQ(FocusedRow(menu), menu->ItemCount - 1);
    Press(KEY_DOWN);
    EXPECT_EQ(FocusedRow(menu), 0);
    // Another widget that does not take the focus stays when the menu times out.
    Kit::Pin<MainAppTest::Probe> other =
        Kit::New<MainAppTest::Probe>(0x2000100, Layers::LAYER_E, &NonMenuSystem::NonMenuSystem::ClassOf());
    other->OnSetFocusOnOpen(false);
    // The state carries this very probe as its form, so the widget that opens is the one the test
    // can ask later.
    KitTest::RunTurn([&] {
        auto* state = Kit::New<SubSystem::State>(&MainAppTest::Probe::ClassOf());
        state->Form = other.Get();
        NonMenu()->ChangeState(state);
    });
    ASSERT_TRUE(other->IsOpen());
    // Still open after 14900 and closed after 15100: the two steps hold the time-out between these
    // values without depending on the exact tick.
    Advance(14900);
    EXPECT_TRUE(menu->IsOpen());
    Advance(200);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_TRUE(other->IsOpen());
}

TEST_F(QuickMenuTest, ARowOpensItsFormAndBackReturnsToTheRow)
{
    UsbDisk(true);
    Menu* menu = Quick();
    ASSERT_NE(menu, nullptr);
    // One step down is SOUND, the second of the common rows, whose form is the AudioMenu.
    Press(KEY_DOWN);
    Press(KEY_OK);
    EXPECT_EQ(OpenMenu(), nullptr);
    Kit::Pin<::QuickMenu::AudioMenu> audio(Kit::Cast<::QuickMenu::AudioMenu>(NonMenu()->OnGetFocus()));
    ASSERT_NE(audio.Get(), nullptr);
    EXPECT_TRUE(audio->QuickMenuTriggered);
    Press(KEY_BACK);
    EXPECT_FALSE(audio->IsOpen());
    // Fetched again: the earlier menu closed when the sub-menu opened, so the old pointer must not
    // be used for the checks that follow.
    menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FocusedRow(menu), 1);

    // The quick key goes back from a sub-menu too, and closes the menu.
    Press(KEY_OK);
    Press(KEY_QUICK);
    // The first quick key leads from the sub-menu back to the menu; it takes a second one to leave
    // the screen empty.
    ASSERT_NE(OpenMenu(), nullptr);
    Press(KEY_QUICK);
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(QuickMenuTest, TheRecordingRowsOpenTheRecordingDialogs)
{
    // The rows name the recording dialogs, registered by the program.
    MainApp::RegisterClassesByName();
    struct Case {
        int32_t Live;
        const char* Row;
        const char* Opens;
    };
    const Case cases[] = {
        {0, "USB Disk Status", "Record::USBDiskStatusDialog"},
        {2, "Timeshift Status", "Record::TimeshiftStatusDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        SourceType(1);
        LiveState(c.Live);
        UsbDisk(true);
        Menu* menu = Quick();
        ASSERT_NE(menu, nullptr);
        const std::vector<std::string> rows = Captions(menu);
        const auto row = std::find(rows.begin(), rows.end(), c.Row);
        ASSERT_NE(row, rows.end());
        // Down from the row the menu opened on (the one last left), round
        // the end.
        const auto count = static_cast<int32_t>(rows.size());
        // Adding count keeps the left side of % from going negative. With nine rows, a target at
        // index 5 and the focus on 6, it is (5 - 6 + 9) % 9 = 8 steps: 7, 8, then 0 to 5.
        for (int32_t n = (static_cast<int32_t>(row - rows.begin()) - FocusedRow(menu) + count) % count; n > 0; --n)
            Press(KEY_DOWN);
        Press(KEY_OK);
        EXPECT_EQ(OpenMenu(), nullptr);
        Core::View* opened = NonMenu()->OnGetFocus();
        ASSERT_NE(opened, nullptr);
        // The dialog is known here by its registered class name alone, so the text of the name is
        // compared and no cast is needed.
        EXPECT_STREQ(opened->GetClass().Name, c.Opens);
        CloseAll();
    }
}

TEST_F(QuickMenuTest, OptionRowsChangeTheirSettingInPlace)
{
    UsbDisk(true);
    Menu* menu = Quick();
    ASSERT_NE(menu, nullptr);
    // With a disk and live viewing there are seven rows. The first Up wraps from 0 to 6 and the
    // second reaches 5, the timeshift duration.
    Press(KEY_UP);
    Press(KEY_UP);
    auto* row = Kit::Cast<::QuickMenu::QuickMenuItem>(menu->GetFocusedCtrl());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OnGetText().ToUtf8(), "Timeshift Duration");
    const int32_t before = Setting(RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION);
    Press(KEY_RIGHT);
    const int32_t stepped = Setting(RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION);
    // Compared with the value before and not with a fixed number, so the test does not depend on
    // the option's default; it does need at least two values.
    EXPECT_NE(stepped, before);
    // Back and forth again lands on the same value.
    Press(KEY_LEFT);
    EXPECT_NE(Setting(RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION), stepped);
    Press(KEY_RIGHT);
    EXPECT_EQ(Setting(RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION), stepped);
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(QuickMenuTest, RowsFollowTheMenuLanguage)
{
    // The language is set before the menu opens, and the menu is closed and opened again for
    // English, so the test speaks for newly opened menus and not for one already on screen.
    Kit::SetLanguage(Kit::LanguageFrench);
    UsbDisk(false);
    Menu* menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Caption.ToUtf8(), "Menu rapide");
    EXPECT_EQ(Captions(menu)[1], "SON");
    // The rules recognise rows by their record: the timeshift row is there.
    EXPECT_EQ(Captions(menu)[5], "Durée du différé");
    CloseAll();
    Kit::SetLanguage(Kit::LanguageEnglish);
    menu = Quick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu)[1], "SOUND");
}

}  // namespace
