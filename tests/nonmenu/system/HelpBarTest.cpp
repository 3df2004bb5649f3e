// The help bar at the bottom of the screen: one button per set bit with its
// icon and label, the row centred 14 pixels apart, the compact strip, the
// strip over the recording playback list, and a change of menu language.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/graphics/Color.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/HelpButton.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"

#include <vector>

namespace {

using namespace NonMenuTest;
using NonMenuSystem::HelpBar;
using NonMenuSystem::HelpButton;

// Drives the bar through NonMenu()->UpdateHelp and reads the buttons back from the bar's children,
// so the tests see the row as it was really built.
class HelpBarTest : public NonMenuFixture {
protected:
    // The language is set for the whole toolkit, not for one bar. It goes back to English before
    // the base tear-down, or the French of one test would reach the next.
    void TearDown() override
    {
        KitTest::RunTurn([] { Kit::SetLanguage(Kit::LanguageEnglish); });
        NonMenuFixture::TearDown();
    }
    // The labels are one comma-separated list. They are matched by position to the set bits,
    // counted from the lowest bit up, and not by bit number.
    void Update(int32_t mask, const char* labels)
    {
        KitTest::RunTurn([&] { NonMenu()->UpdateHelp(mask, labels); });
    }
    HelpBar* Bar() { return Kit::Cast<HelpBar>(Find(WinIDs::WIN_ID_HelpBar)); }
    // Collects the children that are buttons, in child order, and passes over others such as the
    // background. The list is empty when no bar is open. The pointers are plain ones and the next
    // Update rebuilds the buttons, so call this again after each Update.
    std::vector<HelpButton*> Buttons()
    {
        std::vector<HelpButton*> buttons;
        if (HelpBar* bar = Bar())
            for (int32_t i = 0; i < bar->ChildCount(); ++i)
                if (auto* button = Kit::Cast<HelpButton>(bar->ChildAt(i)))
                    buttons.push_back(button);
        return buttons;
    }
    static std::string Label(HelpButton* button) { return button->Caption->OnGetString().ToUtf8(); }
    // The buttons sit in one row at the top of the bar, `spacing` apart and
    // centred in its width.
    void ExpectCentredRow(int32_t barWidth)
    {
        const std::vector<HelpButton*> buttons = Buttons();
        // Guards front() and the size() - 1 below, which would wrap round on an empty list. A
        // failure leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(buttons.empty());
        // A row of n buttons has n - 1 gaps. Two buttons of 100 and 80 with a gap of 14 make 194,
        // so in a bar of 960 the first starts at (960 - 194) / 2 = 383.
        int32_t row = NonMenuSystem::HelpBar::Spacing * static_cast<int32_t>(buttons.size() - 1);
        for (HelpButton* button : buttons)
            row += button->OnGetSize().X;
        EXPECT_EQ(buttons.front()->OnGetBounds().Left, (barWidth - row) / 2);
        for (std::size_t i = 1; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->OnGetBounds().Left, buttons[i - 1]->OnGetBounds().Right + HelpBar::Spacing);
        for (HelpButton* button : buttons)
            EXPECT_EQ(button->OnGetBounds().Top, 0);
    }
};

TEST_F(HelpBarTest, OkAndReturnGiveTwoButtonsCentredAtTheBottom)
{
    Update(NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn, "Enter,Back");
    HelpBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->OnGetBounds(), (Kit::Rect {0, 503, 960, 540}));
    EXPECT_EQ(bar->OnGetLayer(), Layers::LAYER_F);
    EXPECT_NE(NonMenu()->OnGetFocus(), bar) << "the bar never takes the focus";
    EXPECT_FALSE(bar->TakesKeys()) << "nor do the keys belong to it";

    const std::vector<HelpButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Label(buttons[0]), "Enter");
    EXPECT_EQ(buttons[0]->IconImage->OnGetBitmap(), &Bitmaps::HelpBarOk);
    EXPECT_EQ(Label(buttons[1]), "Back");
    EXPECT_EQ(buttons[1]->IconImage->OnGetBitmap(), &Bitmaps::HelpBarReturn);
    // A button is as wide as its caption, its icon and the gap between them, so the row's width
    // changes with the labels.
    for (HelpButton* button : buttons) {
        EXPECT_EQ(button->OnGetSize().X,
                  button->Caption->OnGetSize().X + button->IconImage->OnGetSize().X + HelpButton::TextGap);
        EXPECT_EQ(button->OnGetSize().Y, HelpButton::Height);
    }
    ExpectCentredRow(960);

    // The next update rebuilds the buttons; the bar stays the same form.
    Update(NonMenuSystem::HelpExit, "Exit");
    EXPECT_EQ(Bar(), bar);
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Label(Buttons()[0]), "Exit");
}

TEST_F(HelpBarTest, TheCompactStripSitsAtTheBottomRight)
{
    Update(NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn | NonMenuSystem::HelpSmallMode, "Enter,Back");
    ASSERT_NE(Bar(), nullptr);
    // The strip is 295 by 37 and ends 5 pixels short of the right and bottom edges of the 960 by
    // 540 screen.
    EXPECT_EQ(Bar()->OnGetBounds(), (Kit::Rect {660, 498, 955, 535}));
    EXPECT_EQ(Buttons().size(), 2u) << "bit 28 is no button";
    // Button bounds count from the bar's own left edge, so the row is centred in 295 and not in
    // the screen.
    ExpectCentredRow(295);

    // The same bar returns to the full strip as soon as a mask comes without the small mode bit.
    Update(NonMenuSystem::HelpOk, "Enter");
    EXPECT_EQ(Bar()->OnGetBounds(), (Kit::Rect {0, 503, 960, 540})) << "back to the full strip";
}

TEST_F(HelpBarTest, OverTheRecordingPlaybackListTheStripIsOpaqueAndHigher)
{
    Update(NonMenuSystem::HelpOk, "Enter");
    // The fourth value is the alpha: 176 lets the picture show through, and the call without it
    // further down gives solid black.
    EXPECT_EQ(Bar()->Background->OnGetColor(), Graphics::MakeColor(0, 0, 0, 176));
    Kit::Pin<Probe> list = Open(WinIDs::WIN_ID_RecordPlaybackDialog, Layers::LAYER_E, NonMenu());
    // The labels and mask are the same as before. Only the open list makes the difference, which
    // puts the strip 10 pixels higher, at 493 instead of 503.
    Update(NonMenuSystem::HelpOk, "Enter");
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->OnGetOrigin(), (Kit::Point {0, 493}));
    EXPECT_EQ(Bar()->Background->OnGetColor(), Graphics::MakeColor(0, 0, 0));
}

TEST_F(HelpBarTest, ButtonsFollowTheMaskBitsAndTheirLabelsInOrder)
{
    struct Case {
        const char* Name;
        // Unsigned, because 0xE0000000 sets bits 29 to 31 and does not fit in an int32_t. It is
        // cast for Update, which takes a signed mask.
        uint32_t Mask;
        const char* Labels;
        std::vector<std::string> Texts;
        // One entry for each text. Null stands for a bit that has no icon, where only the label is
        // checked.
        std::vector<Resources::Bitmap*> Icons;
    };
    const Case cases[] = {
        {"fewer labels than bits",
         NonMenuSystem::HelpUp | NonMenuSystem::HelpDown | NonMenuSystem::HelpExit,
         "Up",
         {"Up", "", ""},
         {&Bitmaps::HelpBarUp, &Bitmaps::HelpBarDown, &Bitmaps::HelpBarExit}},
        {"more labels than bits", NonMenuSystem::HelpRed, "Delete,Extra", {"Delete"}, {&Bitmaps::HelpBarRedBall}},
        {"a bit without an icon",
         1u << 20 | NonMenuSystem::HelpCursor,
         "Move,Other",
         {"Move", "Other"},
         {&Bitmaps::HelpBarCursor, nullptr}},
        {"bits above 28 are ignored",
         0xE0000000u | NonMenuSystem::HelpNum,
         "Digits",
         {"Digits"},
         {&Bitmaps::HelpBarNum}},
        {"an empty mask", 0, "Enter", {}, {}},
    };
    // The bar is not closed between rows, so each row also proves that the buttons of the row
    // before are gone, down to none for the empty mask.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Update(static_cast<int32_t>(c.Mask), c.Labels);
        ASSERT_NE(Bar(), nullptr) << "an empty mask still shows the strip";
        const std::vector<HelpButton*> buttons = Buttons();
        // Has to stop the test on a mismatch, since the loop below uses the same index for the
        // buttons, the texts and the icons.
        ASSERT_EQ(buttons.size(), c.Texts.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(Label(buttons[i]), c.Texts[i]);
            if (c.Icons[i]) {
                EXPECT_EQ(buttons[i]->IconImage->OnGetBitmap(), c.Icons[i]);
            }
        }
    }
}

TEST_F(HelpBarTest, AMaskWithMoreThanSixteenButtonsShowsTheFirstSixteen)
{
    // Sets bits 0 to 16, seventeen in all, with a label for each. Bit 16 and its label "q" are the
    // ones left out.
    Update(0x1FFFF, "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q");
    HelpBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ShownCount, 16);
    // ShownBits holds bit numbers in rising order, so with no gaps in the mask entry k is bit k.
    for (int32_t k = 0; k < bar->ShownCount; ++k)
        EXPECT_EQ(bar->ShownBits[static_cast<std::size_t>(k)], k);
    const std::vector<HelpButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 16u);
    EXPECT_EQ(Label(buttons.back()), "p");
    EXPECT_EQ(buttons.back()->IconImage->OnGetBitmap(), &Bitmaps::HelpBarBlueBall);
}

TEST_F(HelpBarTest, ALanguageChangeKeepsTheButtonsAndLabelsTheFirstEnter)
{
    Update(NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn, "Enter,Back");
    // No Update follows: the bar rebuilds its row by itself. The two buttons and their icons stay,
    // the first takes the French word for Enter and the second is left without a label.
    KitTest::RunTurn([] { Kit::SetLanguage(Kit::LanguageFrench); });
    const std::vector<HelpButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Label(buttons[0]), "Valider");
    EXPECT_EQ(Label(buttons[1]), "");
    EXPECT_EQ(buttons[1]->IconImage->OnGetBitmap(), &Bitmaps::HelpBarReturn);
}

TEST_F(HelpBarTest, TheClearMessagesCloseTheBar)
{
    Update(NonMenuSystem::HelpOk, "Enter");
    ASSERT_NE(Bar(), nullptr);
    KitTest::RunTurn([&] { NonMenu()->ClearHelpBar(); });
    EXPECT_EQ(Bar(), nullptr);

    // The first clear has closed the bar, so another has to be opened before ClearAll can be
    // tried.
    Update(NonMenuSystem::HelpOk, "Enter");
    KitTest::RunTurn([&] { NonMenu()->ClearAll(); });
    EXPECT_EQ(Bar(), nullptr) << "layer 64 is among those a clear-all closes";
}

}  // namespace
