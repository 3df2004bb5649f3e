// The media renderer's installation walk through its pages, the device-name
// page with the keyboard's answers, and the server information box.

#include "tests/media/player/MediaPlayerTestSupport.h"
#include "tests/menus/ThirdMenuTestSupport.h"

#include "core/structures/RefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "media/setup/DeviceNameSetupDialog.h"
#include "media/setup/DmsDeviceInfo.h"
#include "media/setup/RendererDialogs.h"
#include "media/setup/RendererMenus.h"
#include "media/setup/SelectMediaControllerDialog.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/keypad/KeyPad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace MediaPlayer;

// Drives the renderer's pages by key presses and reads the outcome from the settings and the media
// bridge. StartWalk leads to the first question, Shown tells which page holds the focus, and
// Answer plays the keyboard's part, so no text is typed key by key.
class RendererWalkTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The settings object outlives the case: a walk left midway must not
        // reach the next one.
        Settings().OnSetIsMediaRenderInstallation(false);
        Settings().OnSetDMC_AccessControl(0);
        CloseAll();
        Advance(500);
        MenuTest::PageFixture::TearDown();
    }
    static Media::MediaWrapper& Bridge() { return *Media::Wrapper.Get(); }
    // The page of T the non-menu system shows with the focus, or null.
    template <class T>
    T* Shown()
    {
        // The cast gives null when the focus is on a form of another type, so a null result means
        // either that another page is in front or that this one is closed or hidden.
        auto* form = Kit::Cast<T>(NonMenu()->OnGetFocus());
        return form && form->IsOpen() && form->OnGetVisible() ? form : nullptr;
    }
    void StartWalk()
    {
        ASSERT_NE(OpenPage<MediaRenderSetupMenu>(Box(0, Constants::MSG_FROM_MENUSYSTEM)).Get(), nullptr);
        // The page opens on the row that starts the installation, so OK without any cursor move
        // brings up the on/off question and sets the installation flag.
        Hit(Core::KEY_OK);
        ASSERT_NE(Shown<MediaRendererOnOffDialog>(), nullptr);
        EXPECT_TRUE(Settings().OnGetIsMediaRenderInstallation());
    }
    // The keyboard hands its text back (none: it was left with back).
    void Answer(const Kit::String* text)
    {
        // The text travels as a label-change message, dispatched inside a turn of the application.
        // A null payload means no text at all and differs from an empty string, which the name
        // page takes as a valid answer.
        KitTest::RunTurn([&] {
            Kit::XObject* data = text ? Kit::New<Structures::RefString>(*text) : nullptr;
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE, data),
                                                  nullptr);
        });
        Advance(100);
    }
    void Answer(const Kit::String& text) { Answer(&text); }
};

TEST_F(RendererWalkTest, RendererOffEndsTheWalkWithTheRendererOff)
{
    StartWalk();
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_OK);
    // Off clears the renderer flag alone: DLNA stays enabled, and the walk ends at once on the
    // setup menu with the installation flag cleared.
    EXPECT_TRUE(Bridge().DlnaEnabled);
    EXPECT_FALSE(Bridge().DmrEnabled);
    EXPECT_NE(OpenPageOf<MediaRenderSetupMenu>(), nullptr);
    EXPECT_FALSE(Settings().OnGetIsMediaRenderInstallation());
}

TEST_F(RendererWalkTest, TheWalkSkipsTheControllersWithAccessControlOffAndBackFindsTheQuestion)
{
    Settings().OnSetMax_Volume_Setup(30);
    Settings().OnSetDMC_AccessControl(1);
    StartWalk();
    Hit(Core::KEY_OK);
    EXPECT_TRUE(Bridge().DmrEnabled);
    ASSERT_NE(Shown<DeviceNameSetupDialog>(), nullptr);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_OK);
    ASSERT_NE(Shown<AccessControlSelectDialog>(), nullptr);
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_OK);
    EXPECT_EQ(Settings().OnGetDMC_AccessControl(), 0);
    // With access control off both the registering question and the controller choice are left
    // out, and back leads to the access-control question rather than to a skipped page.
    ASSERT_NE(Shown<MaximumVolumeSetupDialog>(), nullptr);
    Hit(Core::KEY_BACK);
    ASSERT_NE(Shown<AccessControlSelectDialog>(), nullptr);
    // On, then No to registering: the maximum volume again, whose back
    // still finds the access-control question.
    Hit(Core::KEY_OK);
    EXPECT_EQ(Settings().OnGetDMC_AccessControl(), 1);
    ASSERT_NE(Shown<SelectMediaControllerConfirmDialog>(), nullptr);
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_OK);
    MaximumVolumeSetupDialog* volume = Shown<MaximumVolumeSetupDialog>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->VolumeButton->Value, 30);
    // Starting from 30 the keys give 31, 32 and 31, and the setting already holds 31 before OK is
    // pressed.
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_LEFT);
    EXPECT_EQ(Settings().OnGetMax_Volume_Setup(), 31) << "stored at every step";
    Hit(Core::KEY_OK);
    EXPECT_NE(OpenPageOf<MediaRenderSetupMenu>(), nullptr);
    EXPECT_FALSE(Settings().OnGetIsMediaRenderInstallation());
}

TEST_F(RendererWalkTest, YesToRegisteringOpensTheControllerChoice)
{
    StartWalk();
    Hit(Core::KEY_OK);
    // Down and OK leave the name page through Done; the next OK answers On to access control,
    // which is what brings up the registering question.
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_OK);
    Hit(Core::KEY_OK);
    ASSERT_NE(Shown<SelectMediaControllerConfirmDialog>(), nullptr);
    Hit(Core::KEY_OK);
    ASSERT_NE(Shown<SelectMediaControllerDialog>(), nullptr);
    // Done with no controllers goes on to the maximum volume; back from
    // there finds the access-control question.
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_OK);
    ASSERT_NE(Shown<MaximumVolumeSetupDialog>(), nullptr);
    Hit(Core::KEY_BACK);
    EXPECT_NE(Shown<AccessControlSelectDialog>(), nullptr);
}

TEST_F(RendererWalkTest, TheControllerChoiceFromTheMenuReturnsToIt)
{
    Settings().OnSetDMC_AccessControl(1);
    ASSERT_NE(OpenPage<MediaControllerSetupMenu>(Box(0, Constants::MSG_FROM_MENUSYSTEM)).Get(), nullptr);
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_OK);
    SelectMediaControllerDialog* choice = Shown<SelectMediaControllerDialog>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->EmptyText->OnGetVisible()) << "no controller seen: the list says so";
    EXPECT_EQ(HelpBarShown() ? HelpBarShown()->OnGetHelpButtonMask() : 0u, 0x41A00u);
    // Delete and update with no controllers change nothing.
    Hit(Core::KEY_FUNC3);
    Hit(Core::KEY_FUNC1);
    EXPECT_EQ(Shown<SelectMediaControllerDialog>(), choice);
    Hit(Core::KEY_RIGHT);
    EXPECT_EQ(choice->OnGetFocus(), choice->DoneButton.Get());
    Hit(Core::KEY_OK);
    MediaControllerSetupMenu* menu = OpenPageOf<MediaControllerSetupMenu>();
    ASSERT_NE(menu, nullptr);
    // Opened from the menu, Done returns to the row the choice was opened from; during the
    // installation the same button goes on to the maximum volume.
    EXPECT_EQ(menu->GetFocusedCtrl(), menu->RowAt(MediaControllerSetupMenu::SelectController));
}

TEST_F(RendererWalkTest, TheDeviceNameTakesOnlyNamesTheServiceCanTake)
{
    // Sixty-four characters are still taken: this name passes, and the same name with one more
    // letter, 65 in all, is refused.
    const Kit::String name64 = Kit::String::FromChar(u'A', 64);
    // A blank inside a name is fine while one at its end is refused, as are the # and ~ used here;
    // an empty name is taken.
    const struct {
        Kit::String Typed;
        bool Taken;
    } cases[] = {
        {name64, true}, {name64 + "B", false}, {"Living room ", false}, {"Living room", true},
        {"", true},     {"Den#2", false},      {"Den~", false},
    };
    for (const auto& c : cases) {
        // The pin holds the page while the keyboard is in front. Each case opens the page anew and
        // finds the service's name again, even after a case whose name was taken, since none of
        // them presses Done.
        Kit::Pin<DeviceNameSetupDialog> dialog = OpenFromMenu<DeviceNameSetupDialog>();
        ASSERT_NE(dialog.Get(), nullptr);
        EXPECT_EQ(dialog->NameButton->OnGetText(), Kit::String("CORVALEN LCDTV"));
        Hit(Core::KEY_OK);
        ASSERT_NE(Shown<NonMenuSystem::KeyPad>(), nullptr);
        Answer(c.Typed);
        if (c.Taken) {
            EXPECT_EQ(Shown<DeviceNameSetupDialog>(), dialog.Get()) << c.Typed.ToUtf8();
            EXPECT_EQ(dialog->NameButton->OnGetText(), c.Typed);
            EXPECT_TRUE(dialog->NameButton->OnGetVisible());
        } else {
            EXPECT_EQ(dialog->NameButton->OnGetText(), Kit::String("CORVALEN LCDTV")) << c.Typed.ToUtf8();
            ASSERT_TRUE(dialog->MessageBar) << c.Typed.ToUtf8();
            EXPECT_TRUE(dialog->MessageBar->IsOpen());
            EXPECT_FALSE(dialog->NameButton->OnGetVisible());
            // The wait outlasts the notice; when it runs out by itself the keyboard returns,
            // holding the old name and not the refused text.
            Advance(2100);
            EXPECT_FALSE(dialog->MessageBar);
            auto* keyboard = Shown<NonMenuSystem::KeyPad>();
            ASSERT_NE(keyboard, nullptr) << "the keyboard opens again";
            EXPECT_EQ(keyboard->OnGetLabelString(), Kit::String("CORVALEN LCDTV"));
        }
        CloseAll();
        Advance(500);
    }
}

TEST_F(RendererWalkTest, BackFromTheKeyboardOrTheNoticeKeepsTheName)
{
    Kit::Pin<DeviceNameSetupDialog> dialog = OpenFromMenu<DeviceNameSetupDialog>();
    ASSERT_NE(dialog.Get(), nullptr);
    Hit(Core::KEY_OK);
    Answer(nullptr);
    EXPECT_EQ(Shown<DeviceNameSetupDialog>(), dialog.Get());
    EXPECT_EQ(dialog->NameButton->OnGetText(), Kit::String("CORVALEN LCDTV"));
    Hit(Core::KEY_OK);
    Answer(Kit::String("bad$"));
    ASSERT_TRUE(dialog->MessageBar);
    Hit(Core::KEY_BACK);
    EXPECT_FALSE(dialog->MessageBar);
    EXPECT_TRUE(dialog->NameButton->OnGetVisible());
    // Three seconds is longer than the 2.1 after which the keyboard came back in the case above,
    // so a reopening still pending would show here.
    Advance(3000);
    EXPECT_EQ(Shown<DeviceNameSetupDialog>(), dialog.Get()) << "no keyboard after back";
    // Reset shows the service's name; Done returns to the setup menu.
    Hit(Core::KEY_OK);
    Answer(Kit::String("Den"));
    // Right goes from the name to Reset. Reset puts the focus back on the name, and that is why a
    // single Down then reaches Done.
    Hit(Core::KEY_RIGHT);
    Hit(Core::KEY_OK);
    EXPECT_EQ(dialog->NameButton->OnGetText(), Kit::String("CORVALEN LCDTV"));
    EXPECT_EQ(dialog->OnGetFocus(), dialog->NameButton.Get());
    Hit(Core::KEY_DOWN);
    Hit(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_NE(OpenPageOf<MediaRenderSetupMenu>(), nullptr);
}

// Opens the information box for whichever medium the bridge holds as current. A case sets
// CurMedium before it opens the box, and TearDown clears it again so that nothing of it reaches
// the next case.
class DeviceInfoTest : public MediaPlayerTest::MediaFixture {
protected:
    void TearDown() override
    {
        KitTest::RunTurn([] { Bridge().CurMedium = nullptr; });
        CloseAll();
        Advance(500);
        MediaFixture::TearDown();
    }
};

TEST_F(DeviceInfoTest, ShowsTheMediumsNameAndAServersAddress)
{
    KitTest::RunTurn([] {
        Bridge().SetEnableDlna(Media::MediaWrapper::DORV_MEDIA_ENABLE_DMP);
        Bridge().MediumList->OnSetChanged(true);
    });
    // The address label follows the medium number and not the address: with no medium (-1) it is
    // visible beside an empty value, with medium 0 it is hidden, and with the server it stands
    // beside the address.
    const struct {
        int32_t Medium;  // -1: none
        const char* Name;
        bool Address;
    } cases[] = {{-1, "", false}, {0, "MEDIA", false}, {1, "HomeMediaServer", true}};
    for (const auto& c : cases) {
        KitTest::RunTurn([&] { Bridge().CurMedium = c.Medium < 0 ? nullptr : Bridge().GetMedium(c.Medium); });
        Kit::Pin<DmsDeviceInfo> info = OpenFromMenu<DmsDeviceInfo>();
        ASSERT_NE(info.Get(), nullptr);
        EXPECT_TRUE(info->NameLabel->OnGetVisible());
        EXPECT_EQ(info->NameValue->OnGetText(), Kit::String(c.Name));
        EXPECT_EQ(info->IpLabel->OnGetVisible(), c.Medium != 0) << c.Name;
        EXPECT_EQ(info->IpValue->OnGetText(), Kit::String(c.Address ? "192.168.1.20" : ""));
        // The clock runs one second past the minute. The box closes by itself, so the next round
        // starts without one open.
        Advance(61000);
        EXPECT_FALSE(info->IsOpen()) << "a minute closes it";
    }
}

}  // namespace
