// The screen saver and its colour pad: the stored colour as the background
// and as the pad's focus, a key ending the screen saver and going no
// further, the screen-saver message opening one window (and a new one once
// the old one closed by itself), the logo's fades on the virtual clock, the
// pad's moves and what a choice stores.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "nonmenu/system/ColorPad.h"
#include "nonmenu/system/ScreenSaverWindow.h"

#include <string>

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::ColorPad;
using NonMenuSystem::ScreenSaverWindow;

class ScreenSaverTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        NonMenuSystem::SetFormClass(NonMenuSystem::Form::ScreenSaverWindow, &ScreenSaverWindow::ClassOf());
    }

    static void StoreColor(const char* text)
    {
        EXPECT_EQ(MainApp::PersistentData.Get()->PutString("ScreenSaverColor", text), UDSM_OK);
    }
    static std::string StoredColor() { return MainApp::PersistentData.Get()->GetString("ScreenSaverColor").ToUtf8(); }
    static int32_t Animations() { return MainApp::Settings().AnimationCount; }

    // The screen-saver message, as the settings object's countdown sends it.
    void EnterScreenSaver()
    {
        KitTest::RunTurn([] {
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_ENTER_SCREEN_SAVER),
                                                  &NonMenuSystem::NonMenuSystem::ClassOf());
        });
    }
    // The open screen saver, if any.
    ScreenSaverWindow* OpenSaver()
    {
        auto* form = Kit::Cast<ScreenSaverWindow>(NonMenu()->ScreenSaver.Get());
        return form && form->IsOpen() ? form : nullptr;
    }
    static Kit::Point Focused(ColorPad* pad)
    {
        for (int32_t row = 0; row < ColorPad::Rows; ++row)
            for (int32_t column = 0; column < ColorPad::Columns; ++column)
                if (pad->OnGetFocus() == pad->ButtonAt(row, column))
                    return {row, column};
        return {-1, -1};
    }
};

TEST_F(ScreenSaverTest, TheStoredColourFillsTheScreenWhenItIsWellFormed)
{
    struct Case {
        const char* Stored;
        Graphics::Color Background;
    };
    const Case cases[] = {
        {"06017017017", Graphics::MakeColor(0x11, 0x11, 0x11)},
        {"10212025000", Graphics::MakeColor(212, 25, 0)},
        // A component of 256 or more leaves the default.
        {"00256000000", ScreenSaverWindow::DefaultBackground},
        // Too short, or not digits: treated as missing, never read past.
        {"06017", ScreenSaverWindow::DefaultBackground},
        {"06017x17017", ScreenSaverWindow::DefaultBackground},
        {"", ScreenSaverWindow::DefaultBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        StoreColor(c.Stored);
        EnterScreenSaver();
        ScreenSaverWindow* saver = OpenSaver();
        ASSERT_NE(saver, nullptr);
        EXPECT_EQ(saver->Background->OnGetColor(), c.Background);
        EXPECT_EQ(saver->OnGetBounds(), (Kit::Rect {0, 0, 960, 540}));
        EXPECT_FALSE(saver->IsPreview);
        EXPECT_FALSE(saver->IsShortcut);
        Press(KEY_OK);
        EXPECT_EQ(OpenSaver(), nullptr);
    }
}

TEST_F(ScreenSaverTest, AnyKeyEndsTheScreenSaverAndGoesNoFurther)
{
    const int32_t animations = Animations();
    for (int code : {KEY_OK, KEY_VOLUME_UP, KEY_MENU}) {
        SCOPED_TRACE(code);
        EnterScreenSaver();
        ASSERT_NE(OpenSaver(), nullptr);
        EXPECT_EQ(Animations(), animations + 1);
        const int32_t volume = MainApp::Settings().OnGetVolume();
        Press(code);
        EXPECT_EQ(OpenSaver(), nullptr);
        EXPECT_EQ(NonMenu()->ScreenSaver.Get(), nullptr);
        EXPECT_EQ(Animations(), animations);
        // Nothing else saw the key: no volume change, no bar, no menu.
        EXPECT_EQ(MainApp::Settings().OnGetVolume(), volume);
        EXPECT_EQ(Find(WinIDs::WIN_ID_VolumeBar), nullptr);
        EXPECT_EQ(Find(WinIDs::WIN_ID_MainMenu), nullptr);
    }
}

TEST_F(ScreenSaverTest, TheMessageOpensOneScreenSaverAndANewOneOnceItClosedItself)
{
    EnterScreenSaver();
    Kit::Pin<ScreenSaverWindow> first(OpenSaver());
    ASSERT_NE(first.Get(), nullptr);
    // A second message clears the screen but opens no second window.
    EnterScreenSaver();
    EXPECT_EQ(NonMenu()->ScreenSaver.Get(), first.Get());
    EXPECT_FALSE(first->IsOpen());
    // A closed window no longer fades.
    EXPECT_FALSE(first->FadeOut->OnGetEnabled());
    EXPECT_FALSE(first->FadeIn->OnGetEnabled());
    EXPECT_EQ(OpenSaver(), nullptr);
    // A window that is no longer open counts as none: the next message opens
    // a new one, and so after the time-out.
    EnterScreenSaver();
    Kit::Pin<ScreenSaverWindow> second(OpenSaver());
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_NE(second.Get(), first.Get());
    Advance(ScreenSaverWindow::WidgetTimeOut + 200);
    EXPECT_FALSE(second->IsOpen());
    EnterScreenSaver();
    ASSERT_NE(OpenSaver(), nullptr);
    EXPECT_NE(OpenSaver(), second.Get());
}

TEST_F(ScreenSaverTest, TheLogoJumpsOnceAfterFadingOutAndFadingIn)
{
    EnterScreenSaver();
    ScreenSaverWindow* saver = OpenSaver();
    ASSERT_NE(saver, nullptr);
    const Kit::Point start = saver->Logo->OnGetOrigin();
    EXPECT_EQ(saver->Logo->OnGetSize(), (Kit::Point {168, 59}));
    // One fade is 33 frames 50 ms apart: after 2 s the logo has faded out,
    // jumped and is fading in.
    Advance(2000);
    ASSERT_EQ(OpenSaver(), saver);
    EXPECT_FALSE(saver->FadingOut);
    const Kit::Point jumped = saver->Logo->OnGetOrigin();
    EXPECT_NE(jumped, start);
    EXPECT_GE(jumped.X, 0);
    EXPECT_LE(jumped.X + 168, 960);
    EXPECT_GE(jumped.Y, 0);
    EXPECT_LE(jumped.Y + 59, 540);
    // After the fade in it shows fully where it is and fades out again.
    Advance(1700);
    ASSERT_EQ(OpenSaver(), saver);
    EXPECT_TRUE(saver->FadingOut);
    EXPECT_EQ(saver->Logo->OnGetOrigin(), jumped);
    EXPECT_TRUE(saver->FadeOut->OnGetEnabled());
    EXPECT_FALSE(saver->FadeIn->OnGetEnabled());
}

TEST_F(ScreenSaverTest, ThePreviewReturnsToTheMenuOnAKey)
{
    const int32_t animations = Animations();
    StoreColor("14093227052");
    Kit::Pin<ScreenSaverWindow> preview = OpenFromMenu<ScreenSaverWindow>();
    ASSERT_NE(preview.Get(), nullptr);
    EXPECT_TRUE(preview->IsPreview);
    EXPECT_EQ(preview->OnGetTimeOutValue(), ScreenSaverWindow::MenuTimeOut);
    EXPECT_EQ(preview->Background->OnGetColor(), Graphics::MakeColor(93, 227, 52));
    EXPECT_EQ(NonMenu()->ScreenSaver.Get(), nullptr);
    Press(KEY_VOLUME_UP);
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(Animations(), animations);
}

TEST_F(ScreenSaverTest, ThePadFocusesTheStoredColour)
{
    struct Case {
        const char* Stored;
        Kit::Point Focus;
    };
    const Case cases[] = {
        {"06017017017", {0, 6}},
        {"34083126033", {3, 4}},
        // A row or column outside the grid counts as 0.
        {"79000000000", {0, 0}},
        {"", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        StoreColor(c.Stored);
        Kit::Pin<ColorPad> pad = OpenFromMenu<ColorPad>();
        ASSERT_NE(pad.Get(), nullptr);
        EXPECT_EQ(pad->OnGetSize(), (Kit::Point {312, 232}));
        EXPECT_EQ(Focused(pad), c.Focus);
        EXPECT_EQ(pad->OnGetCurrentButton(), c.Focus);
        CloseAll();
    }
}

TEST_F(ScreenSaverTest, ThePadsArrowsRunOnIntoTheNextRowAndRound)
{
    struct Case {
        const char* Stored;
        int Key;
        Kit::Point Focus;
    };
    const Case cases[] = {
        {"46000000000", KEY_RIGHT, {0, 0}}, {"00000000000", KEY_LEFT, {4, 6}}, {"16000000000", KEY_RIGHT, {2, 0}},
        {"20000000000", KEY_LEFT, {1, 6}},  {"03000000000", KEY_UP, {0, 3}},   {"23000000000", KEY_UP, {1, 3}},
        {"43000000000", KEY_DOWN, {4, 3}},  {"23000000000", KEY_DOWN, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Stored) + " key " + std::to_string(c.Key));
        StoreColor(c.Stored);
        Kit::Pin<ColorPad> pad = OpenFromMenu<ColorPad>();
        ASSERT_NE(pad.Get(), nullptr);
        // Half the time-out passes; the key restarts it.
        Advance(ColorPad::MenuTimeOut / 2);
        Press(c.Key);
        EXPECT_EQ(Focused(pad), c.Focus);
        EXPECT_EQ(pad->OnGetCurrentButton(), c.Focus);
        Advance(ColorPad::MenuTimeOut / 2 + 1000);
        EXPECT_TRUE(pad->IsOpen());
        CloseAll();
    }
}

TEST_F(ScreenSaverTest, AChoiceStoresItsPlaceAndColourAndAnnouncesIt)
{
    StoreColor("06017017017");
    Kit::Pin<ColorPad> pad = OpenFromMenu<ColorPad>();
    ASSERT_NE(pad.Get(), nullptr);
    Press(KEY_DOWN);
    Press(KEY_RIGHT);  // (1, 6) runs on to (2, 0)
    Press(KEY_UP);
    Forget();
    Press(KEY_OK);
    EXPECT_EQ(StoredColor(), "10212025000");
    EXPECT_FALSE(pad->IsOpen());
    EXPECT_TRUE(Traced("Save ScreenSaver Color"));
    // Leaving without a choice stores nothing.
    pad = OpenFromMenu<ColorPad>();
    ASSERT_NE(pad.Get(), nullptr);
    EXPECT_EQ(Focused(pad), (Kit::Point {1, 0}));
    Press(KEY_RIGHT);
    Press(KEY_EXIT);
    EXPECT_FALSE(pad->IsOpen());
    EXPECT_EQ(StoredColor(), "10212025000");
}

}  // namespace
