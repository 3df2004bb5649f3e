// The picture and audio menus: the rows each keeps for this set, the audio
// rows that follow the audio effect and the picture shown, and the sliders
// stepped in place.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "menus/classic/ClassicAudioMenus.h"
#include "menus/classic/ClassicPictureMenus.h"
#include "nonmenu/options/AdjustmentBarZorn.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using namespace MenuSystem;

class ClassicPictureAudioMenuTest : public SubMenuTest::Fixture {
protected:
    // The captions of the rows a menu shows, in order.
    static std::vector<std::string> Captions(ClassicSubMenu* menu)
    {
        std::vector<std::string> captions;
        // OnGetItemsNum leaves out the ghost, which follows the last row, so the cast meets rows
        // alone. Its result is used unchecked: an item of another class would crash here.
        for (int32_t i = 0; i < menu->OnGetItemsNum(); ++i)
            captions.push_back(Kit::Cast<ClassicSubMenuItem>(menu->ItemAt(i))->OnGetText().ToUtf8());
        return captions;
    }
};

TEST_F(ClassicPictureAudioMenuTest, ThePictureMenusKeepTheirRowsForThisSet)
{
    auto* picture = OpenMenu<ClassicPictureMenu>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Captions(picture), (std::vector<std::string> {"Picture Settings", "Advanced Settings", "Auto Aspect",
                                                            "View Mode", "RESET PICTURE", "HDMI Output Resolution"}));
    EXPECT_EQ(picture->OnGetPlaceCount(), 6);
    // Six rows have indexes 0 to 5, so index 6 is the first control after them.
    EXPECT_EQ(picture->ItemAt(6), picture->OnGetGhost()) << "six rows for six places turn with the ghost";
    // Row numbers are fixed and are not places on screen: the menu shows six rows, yet row 7
    // exists. It leads to a confirmation dialog instead of the option pop-up, and the menu has to
    // hide for it.
    EXPECT_EQ(picture->Row(7)->OnGetNextState(), &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
    EXPECT_EQ(picture->Row(7)->OnGetOptionType(), 17);
    EXPECT_TRUE(picture->Row(7)->OnGetNeedHideMenu());
    EXPECT_EQ(picture->TitleText->OnGetString().ToUtf8(), "Picture");
    Press(KEY_MENU);

    auto* settings = OpenMenu<ClassicPictureSettingsMenu>();
    EXPECT_EQ(settings->OnGetItemsNum(), 7);
    EXPECT_EQ(settings->OnGetMenuLevel(), 3);
    EXPECT_EQ(settings->TitleText->OnGetString().ToUtf8(), "Picture - Picture Settings");
    // The page mixes two kinds of row: row 1 leads to an adjustment bar, while row 6 shows its
    // value in the row.
    EXPECT_EQ(settings->Row(1)->OnGetNextState(), &NonMenuSystem::AdjustmentBarZorn::ClassOf());
    EXPECT_TRUE(settings->Row(6)->OnGetIsItemValue());
    Press(KEY_MENU);

    auto* advanced = OpenMenu<ClassicAdvancedSettingsMenu>();
    EXPECT_EQ(Captions(advanced), (std::vector<std::string> {"Dynamic Contrast"}));
    // The number of places shrinks with the rows, so a single row leaves no empty places around
    // it.
    EXPECT_EQ(advanced->OnGetPlaceCount(), 1);
}

TEST_F(ClassicPictureAudioMenuTest, AudioRowsThreeAndFourFollowTheAudioEffect)
{
    struct Case {
        int32_t Effect;
        const char* Third;
        const char* Fourth;
        // Decides three checks together. A value row opens the option pop-up and has an option
        // type; for effect 0 the row leads to the treble and bass page instead and its type is 0.
        bool ThirdIsValue;
    };
    const Case cases[] = {
        {0, "Treble & Bass", "Equalizer", false},
        {1, "Dynamic Volume", "AEQ", true},
        {2, "SRS TruVolume", "SRS TruSurround", true},
        {3, "SS TruVolume", "SS TruSurround HD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Effect);
        // The effect is set before the menu opens, so each pass checks rows built for it from the
        // start.
        Settings().OnSetAudioEffect(c.Effect);
        auto* audio = OpenMenu<ClassicAudioMenu>();
        ASSERT_NE(audio, nullptr);
        ClassicSubMenuItem* third = audio->Row(3);
        EXPECT_EQ(third->OnGetText().ToUtf8(), c.Third);
        EXPECT_EQ(audio->Row(4)->OnGetText().ToUtf8(), c.Fourth);
        EXPECT_EQ(third->OnGetIsItemValue(), c.ThirdIsValue);
        EXPECT_EQ(third->OnGetNextState(),
                  c.ThirdIsValue ? &ClassicOptionMenu::ClassOf() : &ClassicTrebleBassMenu::ClassOf());
        EXPECT_EQ(third->OnGetOptionType() == 0, !c.ThirdIsValue);
        Press(KEY_MENU);
    }
    // A change of the effect elsewhere rebuilds the rows of an open menu.
    Settings().OnSetAudioEffect(0);
    // Opens with effect 0, so row 3 begins as "Treble & Bass" and the later text can only come
    // from a rebuild.
    auto* audio = OpenMenu<ClassicAudioMenu>();
    KitTest::RunTurn([] {
        Settings().OnSetAudioEffect(2);
        // Sent after the setting within the same turn, so the menu rebuilds its rows from the new
        // effect.
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
    });
    // The row is fetched again from the same open menu, because a pointer taken before the rebuild
    // might name a row no longer in use.
    EXPECT_EQ(audio->Row(3)->OnGetText().ToUtf8(), "SRS TruVolume");
}

TEST_F(ClassicPictureAudioMenuTest, AudioOffersTheDigitalPreferenceOnlyOnADigitalTunerChannel)
{
    struct Case {
        const char* Name;
        int32_t Source;
        bool Digital;
        // The digital row needs both a tuner source, 1 or 12 here, and a digital channel. Source 1
        // with an analogue channel lacks the second; source 5 lacks the first, even with the
        // digital flag set.
        const char* Preference;
    };
    const Case cases[] = {
        {"digital channel", 1, true, "Digital Perference"},
        {"digital source", 12, true, "Digital Perference"},
        {"analogue channel", 1, false, "Analog Perference"},
        {"HDMI", 5, true, "Analog Perference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Source and channel are both set before the menu opens, as the rows are chosen from the
        // two together.
        SourceType(c.Source);
        ChannelDigital(c.Digital);
        auto* audio = OpenMenu<ClassicAudioMenu>();
        ASSERT_NE(audio, nullptr);
        // The whole list is compared, so the case also proves that the other six rows stay put and
        // just the fifth changes.
        EXPECT_EQ(Captions(audio),
                  (std::vector<std::string> {"HDMI Output", "Treble & Bass", "Equalizer", "Optical Out (SPDIF)",
                                             c.Preference, "Balance", "RESET AUDIO"}));
        Press(KEY_MENU);
    }
}

TEST_F(ClassicPictureAudioMenuTest, TrebleAndBassStepInPlaceAndKeepTheMenuOpen)
{
    auto* menu = OpenMenu<ClassicTrebleBassMenu>();
    ASSERT_NE(menu, nullptr);
    // The starting value is read, not assumed, so the test does not depend on the default level.
    const int32_t treble = Settings().GetTreble();
    // RIGHT steps the slider within the row and opens no page, which is why the menu is still
    // expected to be open.
    Press(KEY_RIGHT);
    EXPECT_EQ(Settings().GetTreble(), treble + 1);
    EXPECT_TRUE(menu->IsOpen());
    Turn(KEY_DOWN);
    const int32_t bass = Settings().GetBass();
    // Two presses without a pause between them must count as two steps, so a bass of 10 would end
    // at 12.
    Press(KEY_RIGHT);
    Press(KEY_RIGHT);
    EXPECT_EQ(Settings().GetBass(), bass + 2);
    // The menu still has the focus after stepping both sliders, so further keys go on reaching it.
    EXPECT_EQ(FocusedMenu(), menu);
}

}  // namespace
