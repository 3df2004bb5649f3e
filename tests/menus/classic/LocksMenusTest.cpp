// The PIN screens before the Locks menu and the lock menus: the parental PIN
// asked for with no limit of attempts and never kept in clear, a new PIN
// typed twice (and "5283" refused), the wheel's Locks item that asks for the
// PIN once one exists, and the ratings-locks menu that shows the
// downloadable rating only for a usable region.

#include "tests/menus/classic/SubMenuTestSupport.h"

#include "core/subsystem/State.h"
#include "menus/classic/ClassicLocksMenus.h"
#include "menus/classic/ClassicMainMenuItem.h"
#include "menus/classic/PinMenus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using MenuSystem::ChangePinMenu;
using MenuSystem::ClassicLocksMenu;
using MenuSystem::ClassicRatingsLocksMenu;
using MenuSystem::EnterPinMenu;

// Counted from 1. ItemAt counts from 0 and so needs LocksItem - 1; from the first item, four turns
// down reach it.
constexpr int32_t LocksItem = 5;

// Shared by the suites for both PIN screens and the lock menus. Each test starts from the PIN
// value written in SetUp, whatever PIN the test before it stored.
class PinMenuFixture : public SubMenuTest::Fixture {
protected:
    void SetUp() override
    {
        SubMenuTest::Fixture::SetUp();
        SetPin("");
    }
    void TearDown() override
    {
        // The store is written while the base fixture is still up, so this must stay ahead of the
        // base teardown.
        SetPin("");
        SubMenuTest::Fixture::TearDown();
    }
    static void SetPin(const char* pin)
    {
        KitTest::RunTurn([pin] { EXPECT_EQ(Store().PutString("Password", pin), UDSM_OK); });
    }
    // Boxes the number that tells a PIN screen which job it was opened for, with the menu system
    // as its origin, in the form OpenMenu passes on to the menu.
    static RuziRiv::UserRefInt* Type(int32_t type)
    {
        return Kit::New<RuziRiv::UserRefInt>(type, Constants::MSG_FROM_MENUSYSTEM);
    }
    // Types four digits through the root.
    void Type4(const char* digits)
    {
        // Turns a character into its key by offset: '7' becomes KEY_0 + 7. This needs the digit
        // keys to have consecutive codes, and the string to hold digits only.
        for (const char* d = digits; *d; ++d)
            Press(KEY_0 + (*d - '0'));
        Advance(100);
    }
    // Gives null when the focus is on another kind of menu or on a Locks menu that is not open, so
    // a caller only has to compare the result with null.
    ClassicLocksMenu* LocksOpen()
    {
        auto* locks = Kit::Cast<ClassicLocksMenu>(Menus()->OnGetFocus());
        return locks && locks->IsOpen() ? locks : nullptr;
    }
    static std::string Message(MenuSystem::PinMenu* menu) { return menu->Message->OnGetString().ToUtf8(); }
};

using EnterPinMenuTest = PinMenuFixture;

TEST_F(EnterPinMenuTest, WrongPinsAreRefusedWithoutLimitAndTheRightOneOpensTheLocksAtOnce)
{
    SetPin("2468");
    // Pinned because the test still asks the screen whether it is open after the right PIN has
    // closed it.
    Kit::Pin<EnterPinMenu> menu(OpenMenu<EnterPinMenu>(Type(2)));
    ASSERT_NE(menu.Get(), nullptr);
    EXPECT_EQ(menu->OnGetWinID(), WinIDs::WIN_ID_PinEntry);
    EXPECT_EQ(menu->OnGetPrevState(), &MenuSystem::ClassicMainMenu::ClassOf());
    for (int attempt = 0; attempt < 3; ++attempt) {
        Type4("1357");
        EXPECT_TRUE(menu->IsOpen());
        // A refused PIN empties the entry, so the next four digits form a whole new attempt and
        // are not added to the old ones.
        EXPECT_EQ(menu->Entry->DigitCount(), 0);
        EXPECT_EQ(Message(menu.Get()), "Incorrect PIN code, please try again!");
    }
    // The fourth digit submits the PIN; no OK is pressed. After three refusals the right PIN is
    // still accepted.
    Type4("2468");
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_NE(LocksOpen(), nullptr);
}

TEST_F(EnterPinMenuTest, ArrowsDoNothingAndDeletingOnAnEmptyEntryLeavesAsBack)
{
    SetPin("2468");
    for (int leaving : {KEY_LEFT, KEY_BACK}) {
        SCOPED_TRACE(leaving);
        // Puts the wheel on its first item in both passes, because the four turns below reach
        // Locks only from there.
        Menus()->SetMenuIndex(1, 1);
        ASSERT_NE(OpenMainMenu(), nullptr);
        for (int turn = 1; turn < LocksItem; ++turn)
            Turn(KEY_DOWN);
        Press(KEY_OK);
        Advance(300);
        Kit::Pin<EnterPinMenu> menu(Kit::Cast<EnterPinMenu>(Menus()->OnGetFocus()));
        ASSERT_NE(menu.Get(), nullptr);
        // Left is missing from these arrows because it deletes a digit, as the steps below show.
        for (int arrow : {KEY_UP, KEY_DOWN, KEY_RIGHT})
            Press(arrow);
        Advance(100);
        EXPECT_EQ(Menus()->OnGetFocus(), menu.Get());
        Press(KEY_1);
        // With one digit entered, Left takes the digit and stays on the screen. Only on the now
        // empty entry does Left, or Back in the second pass, return to the wheel.
        Press(KEY_LEFT);
        Advance(100);
        EXPECT_EQ(menu->Entry->DigitCount(), 0);
        EXPECT_EQ(Menus()->OnGetFocus(), menu.Get()) << "the first delete takes the digit";
        Press(leaving);
        Advance(100);
        EXPECT_EQ(Menus()->OnGetFocus(), MainMenu()) << "back on the wheel";
        CloseAll();
    }
}

using ChangePinMenuTest = PinMenuFixture;

TEST_F(ChangePinMenuTest, ANewPinIsTakenOnlyWhenBothEntriesAgreeAndNotTheRefusedOne)
{
    struct Case {
        const char* First;
        const char* Second;
        bool Stored;
        const char* Message;
    };
    // The third case types the refused PIN first and another one second, and expects the message
    // for entries that differ. So agreement is checked first, and the refused PIN only once both
    // entries match.
    const Case cases[] = {
        {"1357", "2468", false, "Incorrect PIN code, please try again!"},
        {"5283", "5283", false, "Please enter a PIN other than \"5283\"."},
        {"5283", "1357", false, "Incorrect PIN code, please try again!"},
        {"1357", "1357", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.First) + "/" + c.Second);
        SetPin("");
        Kit::Pin<ChangePinMenu> menu(OpenMenu<ChangePinMenu>(Type(1)));
        ASSERT_NE(menu.Get(), nullptr);
        Type4(c.First);
        // Four digits complete the first entry, and the focus moves on to the second by itself.
        EXPECT_EQ(menu->OnGetFocus(), menu->ConfirmEntry.Get());
        Type4(c.Second);
        EXPECT_EQ(Settings().IsPinExisting(), c.Stored);
        if (c.Stored) {
            EXPECT_TRUE(Store().VerifySecret("Password", c.First));
            // Looks for the PIN between the marks of a tag's value, as "<1357>" would not appear
            // but ">1357<" is not searched for.
            EXPECT_EQ(SettingsFileText().find(std::string("<") + c.First + ">"), std::string::npos) << "kept hashed";
            EXPECT_NE(LocksOpen(), nullptr);
        } else {
            EXPECT_TRUE(menu->IsOpen());
            EXPECT_EQ(Message(menu.Get()), c.Message);
            // After a refusal both entries are emptied and the focus returns to the first, so the
            // new PIN has to be typed twice again.
            EXPECT_EQ(menu->NewEntry->DigitCount(), 0);
            EXPECT_EQ(menu->ConfirmEntry->DigitCount(), 0);
            EXPECT_EQ(menu->OnGetFocus(), menu->NewEntry.Get());
        }
        CloseAll();
    }
}

TEST_F(ChangePinMenuTest, AfterTheFirstPinTheWheelsLocksItemAsksForIt)
{
    ASSERT_NE(OpenMainMenu(), nullptr);
    auto* locks = Kit::Cast<MenuSystem::ClassicMainMenuItem>(MainMenu()->ItemAt(LocksItem - 1));
    ASSERT_NE(locks, nullptr);
    ASSERT_NE(locks->OnGetNextState(), nullptr);
    // While no PIN exists, the item leads to the screen that creates one.
    EXPECT_STREQ(locks->OnGetNextState()->Name, "MenuSystem::ChangePinMenu");
    for (int turn = 1; turn < LocksItem; ++turn)
        Turn(KEY_DOWN);
    Press(KEY_OK);
    Advance(300);
    Type4("1357");
    Type4("1357");
    EXPECT_NE(LocksOpen(), nullptr);
    // The item is the one fetched before the PIN was typed, so its target must change on the
    // living wheel and not only when the wheel is built anew.
    EXPECT_STREQ(locks->OnGetNextState()->Name, "MenuSystem::EnterPinMenu");
    EXPECT_EQ(locks->OnGetOptionType(), 2);
}

using ClassicLocksMenuTest = PinMenuFixture;

TEST_F(ClassicLocksMenuTest, ChangePinAsksNoOldPin)
{
    SetPin("2468");
    ClassicLocksMenu* locks = OpenMenu<ClassicLocksMenu>();
    ASSERT_NE(locks, nullptr);
    EXPECT_EQ(locks->OnGetItemsNum(), 5);
    // Three turns from row 1 lead to row 4, the Change PIN row.
    for (int row = 1; row < 4; ++row)
        Turn(KEY_DOWN);
    ASSERT_EQ(FocusedRow(locks), 4);
    Press(KEY_OK);
    Advance(300);
    auto* change = Kit::Cast<ChangePinMenu>(Menus()->OnGetFocus());
    ASSERT_NE(change, nullptr);
    // Opened from the Locks menu the screen gets type 3, where the tests for a first PIN pass 1.
    // Its way back is the Locks menu too.
    EXPECT_EQ(change->ChangePinType, 3);
    EXPECT_EQ(change->OnGetPrevState(), &ClassicLocksMenu::ClassOf());
    // The stored PIN is 2468, but 1357 is typed straight away. If the old PIN were asked for
    // first, these digits would be refused and the new PIN would not be stored.
    Type4("1357");
    Type4("1357");
    EXPECT_TRUE(Store().VerifySecret("Password", "1357"));
    EXPECT_NE(LocksOpen(), nullptr);
}

TEST_F(ClassicLocksMenuTest, TheDownloadableRatingShowsOnlyForAUsableRegion)
{
    struct Case {
        const char* Name;
        int32_t Region;
        int32_t Dimensions;  // programmed; -1 leaves the set's own answer
        int32_t Rows;
        int32_t Focused;  // with row 6 remembered
    };
    const Case cases[] = {
        {"no region", 0, -1, 5, 1},
        {"a region without dimensions", 5, 0, 5, 1},
        {"a region with dimensions", 5, 2, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new set knows no region; tuning the channel that carries the
        // region's table teaches it region 5, which it keeps.
        if (c.Region != 0 && Store().GetInteger("RRTRegion") != c.Region)
            TuneToTheRegionsChannel();
        ASSERT_EQ(Store().GetInteger("RRTRegion"), c.Region);
        if (c.Dimensions >= 0) {
            // No key downloads a rating region: the middleware's region data is programmed.
            Sim::TestMode::SetResult("VELK_GetRatingRegionInfo", 0);
            Sim::TestMode::SetOutInt("VELK_GetRatingRegionInfo", 1, c.Dimensions);
        }
        // Row 6 exists only when the downloadable rating is shown. With five rows the menu starts
        // on row 1, so the focus confirms the count a second way.
        Menus()->SetMenuIndex(3, 6);
        ClassicRatingsLocksMenu* menu = OpenMenu<ClassicRatingsLocksMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->OnGetItemsNum(), c.Rows);
        EXPECT_EQ(FocusedRow(menu), c.Focused);
        CloseAll();
        // Removes the programmed answer so that it does not outlast the case; the region number in
        // the store stays.
        Sim::TestMode::ClearProgram("VELK_GetRatingRegionInfo");
    }
}

}  // namespace
