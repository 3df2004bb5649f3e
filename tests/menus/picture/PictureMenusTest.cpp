// The picture pages: what PICTURE greys and un-greys (Pandrel, the picture
// mode, the reset groups, the players, the quick menu), the automatic rows of
// picture mode Quelpix and of the brightness sensor, the rows the advanced
// page shows per series and what greys them, and the pages the bars return
// to.

#include "tests/menus/picture/PictureTestSupport.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/picture/PictureMenus.h"
#include "menus/rows/AdjustItemSlider.h"
#include "nonmenu/backlight/BacklightAdjustmentProDialog.h"
#include "nonmenu/options/AdjustmentBar.h"
#include "nonmenu/options/AdjustmentBarTint.h"
#include "nonmenu/options/ToggleOptionOverlay.h"
#include "resources/winids/WinIDs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Core;
using MenuSystem::AdvancedPictureMenu;
using MenuSystem::AutoBrightnessSensorMenu;
using MenuSystem::CrispenMenu;
using MenuSystem::ExpertPictureMenu;
using MenuSystem::PictureMenu;
using P = PictureMenu::Row;
using A = AdvancedPictureMenu::Row;

using E = ExpertPictureMenu::Row;

using PictureMenuTest = PictureTest::Fixture;
using AdvancedPictureMenuTest = PictureTest::Fixture;
using ExpertPictureMenuTest = PictureTest::Fixture;
using CrispenMenuTest = PictureTest::Fixture;

// Each case changes one condition, opens the page afresh, compares the whole set of greyed rows
// and puts the settings back. Comparing the full set also catches a row greyed by mistake.
TEST_F(PictureMenuTest, TheGreyingFollowsPandrelTheModeTheResetGroupsThePlayersAndTheQuickMenu)
{
    struct Case {
        const char* Name;
        std::function<void()> Set;
        std::set<int32_t> Greyed;
        // Chooses the message the page is opened with; the quick menu case changes nothing else,
        // so its extra greyed row comes from the message alone.
        bool FromQuickMenu = false;
    };
    // Nine of the page's eleven rows; the picture mode and Pandrel itself stay free, so that the
    // viewer can switch it off again.
    const std::set<int32_t> pandrel {P::Reset, P::Backlight, P::Contrast, P::Brightness, P::Color,
                                     P::Tint,  P::Sharpness, P::Advanced, P::Expert};
    // Reset is greyed in the first case because no setting has been changed, and it stays in the
    // sets of the cases that make no change it counts. The advanced change frees it, which leaves
    // that set empty.
    const Case cases[] = {
        {"standard mode, nothing changed", [] {}, {P::Reset}},
        {"Pandrel on", [] { Settings().OnSetPandrel(1); }, pandrel},
        {"a change of an advanced setting", [] { Settings().SetOptionChange("AdvancedPicture", true); }, {}},
        {"picture mode Quelpix", [] { Settings().OnSetVideoPreset(0); }, {P::Reset, P::Contrast, P::Expert}},
        {"picture mode Movie 2", [] { Settings().OnSetVideoPreset(4); }, {P::Reset}},
        {"picture mode Game", [] { Settings().OnSetVideoPreset(6); }, {P::Reset, P::Expert}},
        {"a movie player", [this] { Player(WinIDs::WIN_ID_MoviePlayer); }, {P::Reset, P::Expert}},
        {"a photo viewer", [this] { Player(WinIDs::WIN_ID_PhotoFrame); }, {P::Reset, P::Expert, P::Sharpness}},
        {"from the quick menu", [] {}, {P::Reset, P::Expert}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] { c.Set(); });
        Kit::Pin<PictureMenu> page = OpenPage<PictureMenu>(c.FromQuickMenu ? Box(0, Constants::MSG_FROM_QUICKMENU)
                                                                           : Box(0, Constants::MSG_FROM_MENUSYSTEM));
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(*page), c.Greyed);
        // Has to take down the player forms too: the quick menu case follows the photo viewer and
        // expects Sharpness to be free.
        CloseAll();
        // The order matters: change marks are kept per picture mode, so mode 2 is chosen before
        // the mark is cleared. The other way round, the mark of the case's own mode would be
        // cleared and not that of mode 2.
        KitTest::RunTurn([] {
            Settings().OnSetPandrel(0);
            Settings().OnSetVideoPreset(2);
            Settings().SetOptionChange("AdvancedPicture", false);
        });
    }
}

// The page stays open while Pandrel is switched on and off, so the greying has to follow the
// setting live and not just be worked out on opening.
TEST_F(PictureMenuTest, PandrelGreysTheRowsAtOnceAndQuelpixKeepsContrastAutomatic)
{
    KitTest::RunTurn([] { Settings().OnSetVideoPreset(0); });
    // The enum holds 0-based places and OpenOnRow takes a 1-based row, hence the + 1.
    Kit::Pin<PictureMenu> page = OpenOnRow<PictureMenu>(3, P::Pandrel + 1);
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_PictureMenu);
    EXPECT_EQ(page->Title->OnGetString().ToUtf8(), "PICTURE");
    auto* contrast = Kit::Cast<MenuSystem::AdjustItemSlider>(page->RowAt(P::Contrast));
    // An automatic contrast has no value to slide, so the row hides its slider and shows the word
    // in its place.
    EXPECT_FALSE(contrast->OnGetSliderVisible());
    EXPECT_EQ(contrast->ValueText->OnGetString().ToUtf8(), "Auto");

    // One RIGHT switches this row at once, without an overlay to open first, so a second RIGHT
    // switches it back.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetPandrel(), 1);
    EXPECT_EQ(Greyed(*page).size(), 9u) << "all but the picture mode and Pandrel";
    Hit(KEY_RIGHT);
    // The switch is a change of the common picture settings, so Reset is
    // free; Quelpix keeps contrast automatic.
    EXPECT_EQ(Greyed(*page), (std::set<int32_t> {P::Contrast, P::Expert}));
}

// Each case focuses a row, presses one arrow and checks the class of the form that opens and the
// option it was given.
TEST_F(PictureMenuTest, TheRowsOpenTheirOverlayAndBarsAndTheSensorMovesTheBacklight)
{
    // With the sensor on, the backlight row is bound to the automatic option, which is the one its
    // case expects the bar to carry.
    KitTest::RunTurn([] { Settings().OnSetAutoBrightnessSensor(1); });
    struct Case {
        P Row;
        int Key;
        const Kit::Class* Opens;
        int32_t Option;
    };
    const Case cases[] = {
        {P::PictureMode, KEY_RIGHT, &NonMenuSystem::ToggleOptionOverlay::ClassOf(), RuziRiv::OPTION_TYPE_PICTURE_MODE},
        {P::Backlight, KEY_LEFT, &NonMenuSystem::AdjustmentBar::ClassOf(), RuziRiv::OPTION_TYPE_BACKLIGHT_AUTO},
        {P::Contrast, KEY_RIGHT, &NonMenuSystem::AdjustmentBar::ClassOf(), OptionDatabase::OPTION_TYPE_CONTRAST},
        {P::Tint, KEY_RIGHT, &NonMenuSystem::AdjustmentBarTint::ClassOf(), OptionDatabase::OPTION_TYPE_TINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Row));
        OpenOnRow<PictureMenu>(3, c.Row + 1);
        Hit(c.Key);
        Primitives::KeyRoutingForm* opened = Kit::Cast<Primitives::KeyRoutingForm>(NonMenu()->OnGetFocus());
        ASSERT_NE(opened, nullptr);
        // Comparing class pointers asks for the exact class. A cast would not do, since it also
        // accepts a derived class, as the cast to KeyRoutingForm above shows.
        EXPECT_EQ(&opened->GetClass(), c.Opens) << opened->GetClass().Name;
        // The cast gives null for a form of another kind, so the option is compared only on the
        // kind of form that really opened.
        if (auto* bar = Kit::Cast<NonMenuSystem::AdjustmentBar>(opened)) {
            EXPECT_EQ(bar->OptionType, c.Option);
        }
        if (auto* overlay = Kit::Cast<NonMenuSystem::ToggleOptionOverlay>(opened)) {
            EXPECT_EQ(overlay->OptionType, c.Option);
        }
        EXPECT_EQ(OpenPageOf<PictureMenu>(), nullptr) << "the bar takes the page's place";
        CloseAll();
    }
}

// The pattern is switched on from the expert page, but BACK is pressed on PICTURE, so the clean-up
// must work from a page that did not start the pattern.
TEST_F(PictureMenuTest, BackSwitchesATestPatternOffFirst)
{
    // The pattern switched on on its row of the expert page.
    const int32_t viewing = Settings().GetCurrentSource(0);
    Kit::Pin<ExpertPictureMenu> expert = OpenPage<ExpertPictureMenu>();
    ASSERT_NE(expert.Get(), nullptr);
    ASSERT_EQ(expert->OnGetFocus(), expert->GetCtrlAt(E::TestPattern));
    SwitchFocusedRow();
    ASSERT_EQ(Settings().OnGetTestPattern(), 1);
    // The expert page is left without BACK, so the pattern is still on when PICTURE opens.
    Kit::Pin<PictureMenu> page = OpenPage<PictureMenu>(Box(0, Constants::MSG_FROM_MENUSYSTEM));
    // A single BACK has to do three things: clear the pattern, bring back the source and close the
    // page.
    Hit(KEY_BACK);
    EXPECT_EQ(Settings().OnGetTestPattern(), 0);
    EXPECT_EQ(Settings().GetCurrentSource(0), viewing) << "the source before the pattern";
    EXPECT_FALSE(page->IsOpen());
}

// Nine rows are common to the four series, the series adds its motion rows, and Reset comes last.
// Series 0 therefore shows 9 + 1 + 1 = 11 rows and the others 12.
TEST_F(AdvancedPictureMenuTest, TheSeriesChoosesTheMotionRows)
{
    struct Case {
        int32_t Series;
        std::vector<int32_t> Shown;
    };
    const std::vector<int32_t> common {A::Tintwell,         A::BaseColorAdjust, A::ColorTemperature,
                                       A::BrightnessSensor, A::Glimrod,         A::DynamicContrast,
                                       A::StaticGamma,      A::NoiseReduction,  A::EdgeEnhancer};
    // Shown walks the table upwards and the vectors are compared in order, so the motion rows must
    // be passed in table order, with Reset after them.
    auto with = [&](std::initializer_list<int32_t> motion) {
        std::vector<int32_t> rows = common;
        rows.insert(rows.end(), motion);
        rows.push_back(A::Reset);
        return rows;
    };
    const Case cases[] = {
        {0, with({A::CinemaMode})},
        {1, with({A::Sharnix, A::FilmStabilization})},
        {2, with({A::Motrel240, A::FilmStabilization})},
        {3, with({A::Motrel480, A::FilmStabilization240})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Series);
        // Set before the page opens, since the choice of rows is checked on a fresh page each
        // time. The fixture keeps the series found at the start and puts it back in TearDown.
        Settings().OnSetSeriesType(c.Series);
        Kit::Pin<AdvancedPictureMenu> page = OpenPage<AdvancedPictureMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Shown(*page), c.Shown);
        EXPECT_EQ(page->OnGetItemsNum(), static_cast<int32_t>(c.Shown.size()));
        EXPECT_EQ(page->OnGetBounds().Height(), 258) << "more than eight rows scroll";
        CloseAll();
    }
}

// The cases run on series 3 with colour management on and a marked advanced change, so a case that
// sets nothing greys nothing and each set holds just what its condition adds.
TEST_F(AdvancedPictureMenuTest, EachConditionGreysItsRows)
{
    struct Case {
        const char* Name;
        std::function<void()> Set;
        std::set<int32_t> Greyed;
        // True keeps Reset out of the expected sets; the last case passes false to see Reset
        // greyed by itself.
        bool AdvancedChange = true;
    };
    // Names rows that series 3 does not show, such as FilmStabilization. Greyed walks the whole
    // table and not just the rows on view, so hidden rows count and have to be listed.
    const std::set<int32_t> vga {A::Tintwell,     A::BaseColorAdjust,      A::NoiseReduction,
                                 A::EdgeEnhancer, A::FilmStabilization240, A::FilmStabilization};
    const std::set<int32_t> mediaRows {A::Glimrod, A::DynamicContrast, A::Motrel480, A::Sharnix, A::CinemaMode};
    // The first set is taken by value and added to, so the shared vga and mediaRows sets stay as
    // they are for later cases.
    auto join = [](std::set<int32_t> a, const std::set<int32_t>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // Neighbouring cases separate the conditions. On HDMI the PC flag greys two rows at 1024 x 768
    // but none at 640 x 480, while on VGA the input alone decides and the size makes no
    // difference. A film player on the external input greys two rows; a photo viewer there greys
    // many more.
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"a VGA input", [] { SourceType(6); }, vga},
        {"the multimedia input", [] { SourceType(7); }, join(vga, mediaRows)},
        {"the external input with a player",
         [this] { SourceType(9), Player(WinIDs::WIN_ID_MoviePlayer); },
         {A::Tintwell, A::BaseColorAdjust}},
        {"the external input with a photo viewer", [this] { SourceType(9), Player(WinIDs::WIN_ID_PhotoSingleView); },
         join({A::Tintwell, A::BaseColorAdjust, A::NoiseReduction, A::EdgeEnhancer, A::FilmStabilization240,
               A::FilmStabilization},
              mediaRows)},
        {"colour management off", [] { Settings().OnSetColorManager(0); }, {A::BaseColorAdjust}},
        {"picture mode PC",
         [] { Settings().OnSetVideoPreset(7); },
         {A::NoiseReduction, A::EdgeEnhancer, A::CinemaMode}},
        {"picture mode Game",
         [] { Settings().OnSetVideoPreset(6); },
         {A::NoiseReduction, A::EdgeEnhancer, A::CinemaMode, A::Motrel480, A::Motrel240, A::Sharnix,
          A::FilmStabilization240, A::FilmStabilization}},
        {"a PC signal on HDMI", [] { SourceType(5), Signal(1024, 768, true); }, {A::NoiseReduction, A::EdgeEnhancer}},
        {"HDMI 640 x 480 with the PC flag", [] { SourceType(5), Signal(640, 480, true); }, {}},
        {"VGA 640 x 480 with the PC flag", [] { SourceType(6), Signal(640, 480, true); }, vga},
        {"a progressive signal", [] { Signal(1920, 1080, false, 2); }, {A::CinemaMode}},
        {"showing 3D", [] { ShowingAs3D(); }, {A::Motrel480}},
        {"no advanced change", [] {}, {A::Reset}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The series and colour management are set before the case's own change, so a case can
        // override them and the next one starts from the same state.
        KitTest::RunTurn([&] {
            Settings().OnSetSeriesType(3);
            Settings().OnSetColorManager(1);
            c.Set();
            // The marks are kept per picture mode: after the mode is chosen.
            Settings().SetOptionChange("AdvancedPicture", c.AdvancedChange);
        });
        Kit::Pin<AdvancedPictureMenu> page = OpenPage<AdvancedPictureMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(*page), c.Greyed);
        CloseAll();
        // Programmed answers outlast the page, so they are cleared after each case; otherwise the
        // signal of one case would still grey rows in the next.
        Sim::TestMode::ClearProgram("VELK_GetVideoContentInfo");
        Sim::TestMode::ClearProgram("VELK_3DTV_GetVideoStatus");
        Sim::TestMode::ClearProgram("VELK_GetSourceType");
        // Needed after the PC and Game modes: the HDMI case that follows expects two greyed rows,
        // not the longer list of Game.
        KitTest::RunTurn([] { Settings().OnSetVideoPreset(2); });
    }
}

// In this mode the two rows keep their places but carry the automatic options, so a change made on
// them goes to a different option than in the other modes.
TEST_F(AdvancedPictureMenuTest, QuelpixBindsTheAutomaticColourTemperatureAndDynamicContrast)
{
    KitTest::RunTurn([] { Settings().OnSetVideoPreset(0); });
    Kit::Pin<AdvancedPictureMenu> page = OpenPage<AdvancedPictureMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->RowAt(A::ColorTemperature)->OptionType, RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE_AUTO);
    auto* contrast = Kit::Cast<MenuSystem::AdjustItemSlider>(page->RowAt(A::DynamicContrast));
    EXPECT_EQ(contrast->OptionType, RuziRiv::OPTION_TYPE_DYNAMIC_CONTRAST_AUTO);
    // The automatic value is shown around a middle point, unlike the automatic level on the
    // CrispenMenu page, which has none.
    EXPECT_TRUE(contrast->OnGetSliderMiddlePoint());
}

// First the way there and back with the sensor on, then the same row with the sensor off, where it
// is greyed.
TEST_F(AdvancedPictureMenuTest, TheBacklightEditorsBackReopensTheSensorPageOnItsRow)
{
    KitTest::RunTurn([] { Settings().OnSetAutoBrightnessSensor(1); });
    Kit::Pin<AutoBrightnessSensorMenu> page = OpenOnRow<AutoBrightnessSensorMenu>(5, 2);
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_FALSE(page->RowAt(AutoBrightnessSensorMenu::BacklightAdjustmentPro)->OnGetIsDisabled());
    Hit(KEY_OK);
    EXPECT_NE(Kit::Cast<NonMenuSystem::BacklightAdjustmentProDialog>(NonMenu()->OnGetFocus()), nullptr);
    // The dialog takes the page's place, so the page found after BACK is looked up again instead
    // of using the first pin.
    EXPECT_EQ(OpenPageOf<AutoBrightnessSensorMenu>(), nullptr);
    Hit(KEY_BACK);
    Kit::Pin<AutoBrightnessSensorMenu> again = OpenPageOf<AutoBrightnessSensorMenu>();
    ASSERT_NE(again.Get(), nullptr);
    EXPECT_EQ(again->GetFocusedCtrl(), again->RowAt(AutoBrightnessSensorMenu::BacklightAdjustmentPro));
    CloseAll();

    KitTest::RunTurn([] { Settings().OnSetAutoBrightnessSensor(0); });
    Kit::Pin<AutoBrightnessSensorMenu> off = OpenOnRow<AutoBrightnessSensorMenu>(5, 2);
    EXPECT_TRUE(off->RowAt(AutoBrightnessSensorMenu::BacklightAdjustmentPro)->OnGetIsDisabled());
    // The greyed row can still hold the focus, so OK does reach it and has to be ignored.
    Hit(KEY_OK);
    EXPECT_TRUE(off->IsOpen()) << "a greyed row opens nothing";
}

// The expert change is marked in each case so that Reset stays free; the last part clears the mark
// and expects Reset alone.
TEST_F(ExpertPictureMenuTest, TheSourceANetworkApplicationAndQuelpixGreyTheirRows)
{
    struct Case {
        const char* Name;
        std::function<void()> Set;
        std::set<int32_t> Greyed;
    };
    // The external input greys both rows, the multimedia input only the RGB filter. The store
    // demonstration is also a front application but must not count as a network one, so the test
    // pattern stays free.
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"the external input", [] { SourceType(9); }, {E::TestPattern, E::RGBFilter}},
        {"the multimedia input", [] { SourceType(7); }, {E::RGBFilter}},
        {"a network application", [] { FrontApp(4, "pandora"); }, {E::TestPattern}},
        {"the store demonstration", [] { FrontApp(3, "/QAVE/QX702_en.swf"); }, {}},
        {"picture mode Quelpix", [] { Settings().OnSetVideoPreset(0); }, {E::RGBFilter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] {
            // The case runs first because it may choose another picture mode, and the mark set on
            // the next line belongs to the mode then in force.
            c.Set();
            Settings().SetOptionChange("ExpertPicture", true);
        });
        Kit::Pin<ExpertPictureMenu> page = OpenPage<ExpertPictureMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(*page), c.Greyed);
        CloseAll();
        Sim::TestMode::ClearProgram("VELK_GetSourceType");
        // Without dropping the front application, the Quelpix case would find the test pattern
        // greyed as well. The return to mode 2 also means the mark cleared after the loop is the
        // one the last page reads.
        KitTest::RunTurn([] {
            Settings().ActiveApps.Get()->ActiveCount = 0;
            Settings().OnSetVideoPreset(2);
        });
    }
    KitTest::RunTurn([] { Settings().SetOptionChange("ExpertPicture", false); });
    Kit::Pin<ExpertPictureMenu> page = OpenPage<ExpertPictureMenu>();
    EXPECT_EQ(Greyed(*page), (std::set<int32_t> {E::Reset})) << "no change of an expert setting";
}

// The first half tests the greying in the standard mode; the second tests which option the level
// row is bound to in Quelpix.
TEST_F(CrispenMenuTest, TheLevelIsGreyedWhileTheEnhancerIsOffAndAnOffsetInQuelpix)
{
    // Off comes before on, so the loop leaves the enhancer on for the Quelpix part below.
    for (int32_t on : {0, 1}) {
        SCOPED_TRACE(on);
        KitTest::RunTurn([&] { Settings().OnSetSuperResolutionStatus(on); });
        Kit::Pin<CrispenMenu> page = OpenPage<CrispenMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->RowAt(CrispenMenu::Level)->OnGetIsDisabled(), on == 0);
        EXPECT_EQ(page->RowAt(CrispenMenu::Level)->OptionType, RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL);
        CloseAll();
    }
    KitTest::RunTurn([] { Settings().OnSetVideoPreset(0); });
    Kit::Pin<CrispenMenu> page = OpenPage<CrispenMenu>();
    auto* level = Kit::Cast<MenuSystem::AdjustItemSlider>(page->RowAt(CrispenMenu::Level));
    EXPECT_EQ(level->OptionType, RuziRiv::OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO);
    EXPECT_FALSE(level->OnGetSliderMiddlePoint());
}

}  // namespace
