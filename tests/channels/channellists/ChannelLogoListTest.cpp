// The logo lists over the simulated line-up: the picker's two pages of
// logos, picking a logo for the focused channel, deleting it, and the rows'
// logos and numbers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/channellists/ChannelLogoGridView.h"
#include "channels/channellists/ChannelLogoItem.h"
#include "channels/channellists/ChannelLogoSettingItem.h"
#include "channels/channellists/ChannelLogoSettingList.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "platform/velk/Velk.h"
#include "tests/channels/channellists/ChannelListTestSupport.h"

namespace {

using ListForm::ChannelLogoItem;
using ListForm::ChannelLogoSettingItem;

// Asks the middleware rather than the row, so a test can tell a stored logo from one that is only
// displayed. The start value of -1 is neither a logo nor the 0 that means none.
int32_t StoredLogo(int32_t major, int32_t minor)
{
    int32_t index = -1;
    EXPECT_EQ(VELK_GetChannelLogoIndex(major, minor, &index), 0);
    return index;
}

// Puts up to two controls on one root: the setting list, held by the base fixture as the shown
// list, and the picker's grid, pinned here. The tests never connect the two; a pick in the grid
// still reaches the list's focused row, and the message tests send the list the same kind of
// request without a grid.
class ChannelLogoList : public ChannelListTest::Fixture {
protected:
    void TearDown() override
    {
        // Tests that never open the picker leave the pin empty. The grid leaves the root before
        // the base fixture closes the list and takes down the rest.
        if (Grid) {
            Root->Remove(Grid);
            Grid = Kit::Pin<ListForm::ChannelLogoGridView>();
        }
        ChannelListTest::Fixture::TearDown();
    }
    ListForm::ChannelLogoSettingList* OpenSetting()
    {
        auto* list = Kit::New<ListForm::ChannelLogoSettingList>();
        Show(list);
        Turn();
        return list;
    }
    // The picker's grid on the root, with the focus.
    ListForm::ChannelLogoGridView* OpenGrid()
    {
        Grid = Kit::New<ListForm::ChannelLogoGridView>();
        Root->Add(Grid);
        // The grid takes the focus so that the keys pressed afterwards reach it and not the list
        // opened before it.
        Root->OnSetFocus(Grid);
        Turn([&] { Grid->Initialize(nullptr); });
        Turn();
        return Grid.Get();
    }
    // Covers the current page only, because the window holds just the cells on show: 40 on the
    // first page, 18 on the second.
    std::vector<int32_t> CellIndexes()
    {
        std::vector<int32_t> indexes;
        for (Forms::Ctrl* cell : Grid->GetWindow())
            indexes.push_back(static_cast<ChannelLogoItem*>(cell)->Index);
        return indexes;
    }
    // Dispatches inside a GUI turn, so the list has handled the message by the time the caller
    // checks the row.
    void Send(int32_t id, int32_t param)
    {
        Turn(
            [&] { MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, nullptr, param), nullptr); });
    }

    Kit::Pin<ListForm::ChannelLogoGridView> Grid;
};

TEST_F(ChannelLogoList, ThePickerShowsFortyLogosThenEighteenAndDoesNotWrapPages)
{
    OpenGrid();
    EXPECT_EQ(Grid->CurrentPage, 0);
    // There are 58 logos, numbered 0 to 57. At 40 a page that makes two pages, with 58 - 40 = 18
    // logos on the second.
    EXPECT_EQ(Grid->PageCount, 2);
    ASSERT_EQ(CellIndexes().size(), 40u);
    EXPECT_EQ(CellIndexes().front(), 0);
    auto* first = Kit::Cast<ChannelLogoItem>(Grid->GetFocusedCtrl());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Index, 0);
    EXPECT_EQ(first->OnGetBitmap(), Settings()->GetBigChannelLogo(0));
    EXPECT_NE(first->OnGetBitmap(), nullptr);
    // The focused cell shows the grid's own frame rather than one of its own.
    EXPECT_EQ(first->FocusFrame.Get(), Grid->Frame.Get());

    Press(Grid->OnGetPageDownKey());
    EXPECT_EQ(Grid->CurrentPage, 1);
    ASSERT_EQ(CellIndexes().size(), 18u);
    // Cell indexes count through all pages, so the second page starts at 40 and not at 0 again.
    EXPECT_EQ(CellIndexes().front(), 40);
    EXPECT_EQ(CellIndexes().back(), 57);
    EXPECT_EQ(static_cast<ChannelLogoItem*>(Grid->GetWindow().back())->OnGetBitmap(),
              Settings()->GetBigChannelLogo(57));

    // On the last page the key must change nothing, neither the page number nor the cells.
    Press(Grid->OnGetPageDownKey());
    EXPECT_EQ(Grid->CurrentPage, 1);
    EXPECT_EQ(CellIndexes().front(), 40);
}

TEST_F(ChannelLogoList, PickingTheFirstLogoStoresOneAndShowsBitmapZero)
{
    OpenSetting();
    auto* row = FocusedRow<ChannelLogoSettingItem>();
    ASSERT_NE(row, nullptr);
    const int32_t major = row->ChannelMajor;
    const int32_t minor = row->ChannelMinor;
    // The list is opened before the grid, and its focused row stays the target of the pick
    // although the root's focus is now on the grid.
    OpenGrid();
    Press(Core::KEY_OK);
    // The stored index is the logo's index plus one, which leaves 0 free for no logo; logo 0 is
    // therefore stored as 1.
    EXPECT_EQ(row->LogoIndex, 1);
    EXPECT_EQ(row->Logo->OnGetBitmap(), Settings()->GetBigChannelLogo(0));
    EXPECT_EQ(row->Logo->OnGetFrameNumber(), ChannelLogoSettingItem::LogoFrame);
    EXPECT_TRUE(row->Logo->OnGetVisible());
    EXPECT_EQ(StoredLogo(major, minor), 1);

    // The last logo of page 2.
    Press(Grid->OnGetPageDownKey());
    // Item positions count from one within the page: the 18th cell of page 2 is logo 40 + 17 = 57,
    // stored as 58.
    Turn([&] { Grid->OnSetCurrentItemIndex(18); });
    Press(Core::KEY_OK);
    EXPECT_EQ(row->LogoIndex, 58);
    EXPECT_EQ(StoredLogo(major, minor), 58);
}

TEST_F(ChannelLogoList, DeletingTheLogoStoresZeroAndClearsTheImage)
{
    OpenSetting();
    auto* row = FocusedRow<ChannelLogoSettingItem>();
    ASSERT_NE(row, nullptr);
    // The message carries the logo's index counted from zero, so 6 is stored as 7.
    Send(Constants::MSG_SET_CHANNEL_LOGO, 6);
    EXPECT_EQ(StoredLogo(row->ChannelMajor, row->ChannelMinor), 7);

    // Another deletion kind is not for this list.
    Send(Constants::MSG_DELETE_ITEM, 4);
    // The row still has the 7 from before, so the list looks at the message's parameter and not
    // just at its id.
    EXPECT_EQ(row->LogoIndex, 7);

    Send(Constants::MSG_DELETE_ITEM, ListForm::ChannelLogoSettingList::DeleteChannelLogo);
    // Deleting stores the index 0 instead of removing an entry, and the image is both emptied and
    // hidden.
    EXPECT_EQ(row->LogoIndex, 0);
    EXPECT_EQ(row->Logo->OnGetBitmap(), nullptr);
    EXPECT_FALSE(row->Logo->OnGetVisible());
    EXPECT_EQ(StoredLogo(row->ChannelMajor, row->ChannelMinor), 0);
}

TEST_F(ChannelLogoList, APickThatNamesNoLogoLeavesTheStoredLogo)
{
    OpenSetting();
    auto* row = FocusedRow<ChannelLogoSettingItem>();
    ASSERT_NE(row, nullptr);
    // Gives the row a logo to lose: 2 is stored as 3. The log is then cleared so that this write
    // does not count in the checks below.
    Send(Constants::MSG_SET_CHANNEL_LOGO, 2);
    Sim::TestMode::ClearCallLog();
    // The values just outside 0 to 57. Adding one to -1 would give 0 and pass for a deletion; 58
    // would give 59, past the last logo.
    for (int32_t param : {-1, 58}) {
        SCOPED_TRACE(param);
        Send(Constants::MSG_SET_CHANNEL_LOGO, param);
        EXPECT_EQ(row->LogoIndex, 3);
        EXPECT_TRUE(Calls("VELK_SetChannelLogoIndex").empty());
    }
}

TEST_F(ChannelLogoList, RowsShowTheStoredLogoAndTheChannelNumber)
{
    // The indexes are stored before the list opens, so its rows find them when they are filled.
    // The 5 means logo 4, the 0 means none, and the 70 is beyond the 58 logos.
    ASSERT_EQ(VELK_SetChannelLogoIndex(3, 0, 5), 0);
    ASSERT_EQ(VELK_SetChannelLogoIndex(2, 1, 0), 0);
    ASSERT_EQ(VELK_SetChannelLogoIndex(2, 2, 70), 0);
    OpenSetting();
    struct Case {
        const char* Number;
        const char* Name;
        Resources::Bitmap* Logo;
    };
    const Case cases[] = {
        {"3", "Analog 3", Settings()->GetBigChannelLogo(4)},
        {"2-1", "KCBS-HD", nullptr},
        {"2-2", "KCBS-WX", nullptr},  // a stored index without a logo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Number);
        ChannelLogoSettingItem* shown = nullptr;
        // The row is looked up by its number text, so the test does not depend on the order of the
        // row pool.
        for (ChannelLogoSettingItem* row : RowsOf<ChannelLogoSettingItem>())
            if (row->NumberText->OnGetString().ToUtf8() == c.Number)
                shown = row;
        // A channel without a row ends the whole test here; the trace tells which number was
        // missing.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->OnGetText().ToUtf8(), c.Name);
        EXPECT_EQ(shown->Logo->OnGetBitmap(), c.Logo);
        // An index without a logo must look the same as no logo at all: no bitmap and a hidden
        // image.
        EXPECT_EQ(shown->Logo->OnGetVisible(), c.Logo != nullptr);
    }
}

}  // namespace
