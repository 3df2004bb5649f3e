// The quick sub-menus: their rows and places, the background-music switch
// that starts or stops the slide show's music, the scale window, the quick
// 3D settings greyed by the 3D state, and the HDMI-CEC player control.

#include "tests/nonmenu/quick/QuickTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/quick/PlayerControlMenu.h"
#include "nonmenu/quick/Quick3DSettings.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/Style.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

namespace {

using namespace QuickTest;
using namespace ::Core;
using ::testing::ElementsAre;

// Opens each quick sub-menu by the same message a quick menu row sends, then checks its rows, its
// place and what its keys do. OpenFromQuick is the way in for all the tests: it dispatches the
// message, then takes the form from the focus. State that decides how a form looks, such as the
// source, the 3D status or the application in front, is set before that call. Keys then go through
// Press, and their effect is read from the settings, the media wrapper or the log of middleware
// calls, which Forget() is called ahead of so that earlier calls do not count.
class QuickSubMenuFixture : public Fixture {
protected:
    // Opens a form of `T` as the quick menu's rows do.
    // The change-state message to the non-menu system, which takes the focus
    // for it, as the quick menu's rows open their forms.
    template <class T>
    Kit::Pin<T> OpenFromQuick()
    {
        KitTest::RunTurn([] {
            // The state names the class to open and carries MSG_FROM_QUICKMENU as its argument,
            // which marks the quick menu as the place the form was opened from.
            auto* state = Kit::New<SubSystem::State>(&T::ClassOf(),
                                                     Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_QUICKMENU));
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  &NonMenuSystem::NonMenuSystem::ClassOf());
        });
        // The form is found through the focus, so T must be a form that takes it. If another form
        // has the focus or T did not open, the pin is empty, and tests check for that before using
        // it.
        auto* form = Kit::Cast<T>(NonMenu()->OnGetFocus());
        return Kit::Pin<T>(form && form->IsOpen() ? form : nullptr);
    }
};

using QuickSubMenuTest = QuickSubMenuFixture;
using BgMusicMenuTest = QuickSubMenuFixture;
using Quick3DSettingsTest = QuickSubMenuFixture;
using PlayerControlMenuTest = QuickSubMenuFixture;

TEST_F(QuickSubMenuTest, EachSubMenuListsItsRowsAndEndsWhereTheQuickMenuEnds)
{
    {
        Kit::Pin<::QuickMenu::PictureMenu> menu = OpenFromQuick<::QuickMenu::PictureMenu>();
        ASSERT_NE(menu.Get(), nullptr);
        EXPECT_THAT(Captions(menu.Get()),
                    ElementsAre("Brightness", "Contrast", "Saturation", "Hue", "Color Temperature", "Dynamic Contrast",
                                "Color Enhancement", "Reset"));
        EXPECT_EQ(menu->OnGetBounds(), (Kit::Rect {10, 246, 376, 530}));
        // The two 246 are not the same measure: the menu's is on the screen, the row's is inside
        // the menu. The row ends at 272 in a menu 284 high, which leaves 12 below it.
        EXPECT_EQ(menu->GetLastCtrl()->OnGetBounds(), (Kit::Rect {15, 246, 351, 272}));
        CloseAll();
    }
    {
        Kit::Pin<::QuickMenu::AudioMenu> menu = OpenFromQuick<::QuickMenu::AudioMenu>();
        ASSERT_NE(menu.Get(), nullptr);
        EXPECT_THAT(Captions(menu.Get()),
                    ElementsAre("Treble", "Bass", "Balance", "Equalizer", "Optical Out (SPDIF)", "Reset"));
        // The bottom is 530 as for the quick menu, but the height does not follow its 26 * rows +
        // 60: six rows would give 216, and this form is 228 high.
        EXPECT_EQ(menu->OnGetBounds(), (Kit::Rect {10, 302, 376, 530}));
        CloseAll();
    }
    {
        Kit::Pin<::QuickMenu::BgMusicMenu> menu = OpenFromQuick<::QuickMenu::BgMusicMenu>();
        ASSERT_NE(menu.Get(), nullptr);
        EXPECT_EQ(menu->OnGetWinID(), WinIDs::WIN_ID_BGM_SETUP_MENU);
        EXPECT_EQ(menu->OnGetBounds(), (Kit::Rect {10, 410, 376, 530}));
        EXPECT_EQ(menu->GetLastCtrl()->OnGetBounds().Top, 77);
        CloseAll();
    }
}

TEST_F(QuickSubMenuTest, ResetRowsAskFirstAndTheScaleWindowStepsItsOption)
{
    Kit::Pin<::QuickMenu::ScaleWindowMenu> menu = OpenFromQuick<::QuickMenu::ScaleWindowMenu>();
    ASSERT_NE(menu.Get(), nullptr);
    EXPECT_THAT(Captions(menu.Get()), ElementsAre("H-Position", "V-Position", "H-Size", "V-Size", "Reset"));
    auto* position = Kit::Cast<::QuickMenu::QuickSliderItemSelect>(menu->GetFocusedCtrl());
    ASSERT_NE(position, nullptr);
    const int32_t before = Setting(RuziRiv::OPTION_TYPE_WINDOW_HPOS);
    // Steps away from the end of the range. At Max a step to the right would leave the value as it
    // is, and the check for a changed setting would fail.
    Press(position->Slider->OnGetValue() < position->Max ? KEY_RIGHT : KEY_LEFT);
    EXPECT_NE(Setting(RuziRiv::OPTION_TYPE_WINDOW_HPOS), before);
    EXPECT_EQ(menu->FrameImage->OnGetBitmap(), &Bitmaps::MiniGuideBackground);

    // Up from the first row wraps to the last, which is Reset.
    Press(KEY_UP);
    Press(KEY_OK);
    EXPECT_FALSE(menu->IsOpen());
    auto* question = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
    ASSERT_NE(question, nullptr);
    // The dialog serves several questions; ConfirmType is what ties this one to the scale window.
    EXPECT_EQ(question->ConfirmType, NonMenuSystem::ConfirmTypeResetScaleWindow);
}

TEST_F(BgMusicMenuTest, SwitchingTheMusicFollowsTheSlideShow)
{
    Media::MediaWrapper* media = Media::Wrapper.Get();
    Kit::Pin<::QuickMenu::BgMusicMenu> menu = OpenFromQuick<::QuickMenu::BgMusicMenu>();
    ASSERT_NE(menu.Get(), nullptr);
    auto* music = Kit::Cast<::QuickMenu::QuickOptionItemSelect>(menu->GetFocusedCtrl());
    ASSERT_NE(music, nullptr);

    // Off during a slide show: the music stops and its playlist goes.
    KitTest::RunTurn([&] {
        // The setting is changed behind the row's back, so the row is loaded again before the key.
        // Otherwise it could step from the value it had when the menu opened.
        Settings().OnSetBackgroundMusicOnOff(1);
        Settings().OnSetIsSlideshow(true);
        ::QuickMenu::QuickMenuClass::LoadRow(music, {});
        media->BgmPlaying = true;
    });
    Forget();
    Press(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetBackgroundMusicOnOff(), 0);
    EXPECT_FALSE(media->BgmPlaying);
    // Being silent is not enough: the selection must be gone as well.
    EXPECT_FALSE(media->IsBgmSelected());

    // On without a slide show: nothing starts.
    KitTest::RunTurn([&] { Settings().OnSetIsSlideshow(false); });
    Forget();
    // The music was switched off by the step above, so the same key now switches it on.
    Press(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetBackgroundMusicOnOff(), 1);
    EXPECT_FALSE(media->BgmPlaying);
    // Looks for the request itself, since BgmPlaying alone would also be false if the music had
    // been asked for and had not started.
    EXPECT_FALSE(Traced(">>>>>MediaWrapper.RequestBgmPlay()"));
}

TEST_F(Quick3DSettingsTest, RowsAreGreyedByTheThreeDState)
{
    // The middleware's 3D status: input format, mode, display.
    struct Case {
        const char* Name;
        int32_t Input;
        int32_t Mode;
        int32_t Display;
        bool App;
        std::vector<bool> Greyed;
    };
    // The first two cases differ in the mode alone, and that flips rows 0, 2 and 3. Row 1 can be
    // used in plain 2D only, and the last case has the same three numbers as that one: the
    // application in front is what greys it.
    const Case cases[] = {
        {"2D to 3D in mode 2D", 1, 1, 2, false, {true, true, false, true}},
        {"2D to 3D in a 3D mode", 1, 3, 2, false, {false, true, true, false}},
        {"2D", 1, 1, 1, false, {true, false, true, true}},
        {"3D", 3, 3, 2, false, {true, true, true, true}},
        {"2D under an application", 1, 1, 1, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(5);
        // Gives the input a signal. Without one row 1 is greyed too, as the end of this test
        // shows, and the plain 2D case would fail.
        KeepStatus(Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK);
        // No key gives an input a 3D format: the middleware's 3D status is programmed.
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, c.Input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, c.Mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, c.Display);
        Apps(c.App ? std::vector<Sim::SystemManager::App> {{3, "solitaire", 0}}
                   : std::vector<Sim::SystemManager::App> {});
        // The quick menu read the applications when it opened.
        KitTest::RunTurn([] { Settings().RefreshActiveAppStatus(); });
        Kit::Pin<::QuickMenu::Quick3DSettings> settings = OpenFromQuick<::QuickMenu::Quick3DSettings>();
        ASSERT_NE(settings.Get(), nullptr);
        std::vector<bool> greyed;
        for (int32_t row = 0; row < ::QuickMenu::Quick3DSettings::RowCount; ++row)
            greyed.push_back(Kit::Cast<::QuickMenu::QuickMenuItem>(settings->RowAt(row))->OnGetIsDisabled());
        // Compares whole lists, so a row added to or dropped from the form fails here as well as a
        // wrong state.
        EXPECT_EQ(greyed, c.Greyed);
        EXPECT_EQ(settings->OnGetBounds(), (Kit::Rect {20, 350, 410, 520}));
        CloseAll();
    }
    // An input without signal cannot select its 2D format.
    Apps({});
    // The last case left an application in front, which greys every row by itself. It must go, or
    // the check below would pass for the wrong reason.
    KitTest::RunTurn([] { Settings().RefreshActiveAppStatus(); });
    SourceType(5);
    // Drops the SOURCE_OK status kept by the loop. The 3D numbers are still those of the plain 2D
    // case, where row 1 could be used, so the missing signal is the one difference.
    MainApp::EventAgent.Get()->Clear();
    Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, 1);
    Kit::Pin<::QuickMenu::Quick3DSettings> settings = OpenFromQuick<::QuickMenu::Quick3DSettings>();
    EXPECT_TRUE(Kit::Cast<::QuickMenu::QuickMenuItem>(settings->RowAt(1))->OnGetIsDisabled());
    // Back returns to the quick menu.
    Press(KEY_BACK);
    EXPECT_NE(OpenMenu(), nullptr);
}

// A greyed row that holds the focus reads on the focus image: at least 3:1
// against the focused fill.
TEST_F(Quick3DSettingsTest, AFocusedGreyedRowStaysReadable)
{
    // Relative luminance from 0 for black to 1 for white. Red is taken from the lowest byte, then
    // green and blue; the top byte plays no part.
    auto luminance = [](Graphics::Color color) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int channel = 0; channel < 3; ++channel) {
            const double c = ((color >> (8 * channel)) & 0xFF) / 255.0;
            // Each channel is made linear before it is weighted. A channel of 0x80 is about 0.502
            // and counts as about 0.216, so averaging the raw bytes would give a wrong contrast.
            sum += weights[channel] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    // The 3D state greys every row.
    SourceType(5);
    KeepStatus(Events::VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK);
    Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, 3);
    Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, 3);
    Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, 2);
    Kit::Pin<::QuickMenu::Quick3DSettings> settings = OpenFromQuick<::QuickMenu::Quick3DSettings>();
    ASSERT_NE(settings.Get(), nullptr);
    auto* row = Kit::Cast<::QuickMenu::QuickMenuItem>(settings->OnGetFocus());
    ASSERT_NE(row, nullptr);
    // Without this the contrast of a normal row might be measured, and the test would say nothing
    // about greyed ones.
    ASSERT_TRUE(row->OnGetIsDisabled());
    const double text = luminance(row->Caption->OnGetColor());
    const double fill = luminance(Bitmaps::Style::FocusFill);
    // Taking the larger value first makes the ratio the same for light text on dark and dark on
    // light. Luminances of 1 and 0.3 give 1.05 / 0.35 = 3, just enough.
    EXPECT_GE((std::max(text, fill) + 0.05) / (std::min(text, fill) + 0.05), 3.0)
        << std::hex << row->Caption->OnGetColor();
    // Giving the greyed row the normal focused colour could satisfy the contrast but would hide
    // that it is greyed, so that colour is ruled out.
    EXPECT_NE(row->Caption->OnGetColor(), row->Focused_TextColor) << "still looks greyed";
}

TEST_F(PlayerControlMenuTest, ButtonsSendTheirCodesAndClearTheScreen)
{
    Kit::Pin<::QuickMenu::PlayerControlMenu> panel = OpenFromQuick<::QuickMenu::PlayerControlMenu>();
    ASSERT_NE(panel.Get(), nullptr);
    EXPECT_NE(Find(WinIDs::WIN_ID_HelpBar), nullptr);
    EXPECT_EQ(panel->OnGetFocus(), panel->Buttons[0]);
    // Up from the first goes round to Power, past the two hidden buttons.
    Press(KEY_UP);
    // Power is Buttons[5]: the hidden buttons keep their places in the array, so an index is not a
    // position on the screen.
    EXPECT_EQ(panel->OnGetFocus(), panel->Buttons[5]);
    Press(KEY_DOWN);
    EXPECT_EQ(panel->OnGetFocus(), panel->Buttons[0]);
    EXPECT_EQ(panel->Buttons[1]->OnGetBounds().Top, panel->Buttons[0]->OnGetBounds().Bottom + 3);

    Press(KEY_UP);
    Forget();
    Press(KEY_OK);
    // Exactly one call is allowed, and its last argument is the code. Power sends 0 and the first
    // button, further down, sends 1, so codes do not follow the order of the buttons.
    EXPECT_THAT(Sim::TestMode::CallLog("VELK_HdmiCec_Set"), ElementsAre(::testing::EndsWith(", 0)")));
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Find(WinIDs::WIN_ID_HelpBar), nullptr);

    // Sending a code closed the panel, so it is opened again for the next button, with the focus
    // back on the first.
    panel = OpenFromQuick<::QuickMenu::PlayerControlMenu>();
    Forget();
    Press(KEY_OK);
    EXPECT_THAT(Sim::TestMode::CallLog("VELK_HdmiCec_Set"), ElementsAre(::testing::EndsWith(", 1)")));

    // Back returns to the quick menu.
    panel = OpenFromQuick<::QuickMenu::PlayerControlMenu>();
    Press(KEY_BACK);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_NE(OpenMenu(), nullptr);
}

}  // namespace
