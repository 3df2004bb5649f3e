// The channel browser dialog: switching between the enabled strips, the help
// of each strip and a stored strip id that names no strip.

#include "tests/lists/input/InputListTestSupport.h"

#include "kit/core/KeyCodes.h"
#include "lists/browser/CBLists.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/system/HelpBar.h"

namespace {

using namespace ::Core;
using NonMenuSystem::ChBrowserDialog;

class ChBrowserDialogTest : public InputListTest::Fixture {
protected:
    void TearDown() override
    {
        Dialog = Kit::Pin<ChBrowserDialog>();
        InputListTest::Fixture::TearDown();
    }
    ChBrowserDialog* OpenBrowser()
    {
        Dialog = Kit::Cast<ChBrowserDialog>(ChangeState(Kit::New<SubSystem::State>(&ChBrowserDialog::ClassOf())).Get());
        KitTest::RunTurn();
        return Dialog.Get();
    }
    // Enables exactly the strips listed (the option switches the tuner's
    // strips by source).
    static void Enable(std::initializer_list<int32_t> lists)
    {
        for (int32_t list = 0; list < ChBrowserDialog::ListKinds; ++list)
            Settings().SetCBListStatus(list, false);
        for (int32_t list : lists)
            Settings().SetCBListStatus(list, true);
    }
    int32_t Mask()
    {
        auto* bar = Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar));
        return bar ? static_cast<int32_t>(bar->OnGetHelpButtonMask()) : 0;
    }

    Kit::Pin<ChBrowserDialog> Dialog;
};

TEST_F(ChBrowserDialogTest, UpAndDownWrapThroughTheEnabledStripsAndKeepTheChoice)
{
    Settings().SetSource(0, 1);
    Advance(100);
    Enable({0, 2});
    Settings().OnSetCurrentCBList(2);
    OpenBrowser();
    ASSERT_NE(Dialog->ActiveList.Get(), nullptr);
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBInputList>(Dialog->ActiveList.Get()));
    Press(KEY_DOWN);
    EXPECT_EQ(Dialog->CurrentList, 0);
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBHistoryList>(Dialog->ActiveList.Get()));
    EXPECT_EQ(Store().GetInteger("CB_CurrentList"), 0);
    Press(KEY_UP);
    EXPECT_EQ(Dialog->CurrentList, 2);
    EXPECT_EQ(Store().GetInteger("CB_CurrentList"), 2);
}

TEST_F(ChBrowserDialogTest, OnlyTheFavouritesOfferDeleteAndAdd)
{
    Enable({0});
    Settings().OnSetCurrentCBList(3);
    OpenBrowser();
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBFavoritesList>(Dialog->ActiveList.Get()));
    EXPECT_EQ(Mask(), ChBrowserDialog::FavoritesHelpMask);
    CloseAll();
    Settings().OnSetCurrentCBList(0);
    OpenBrowser();
    EXPECT_EQ(Mask(), ChBrowserDialog::HelpMask);
}

TEST_F(ChBrowserDialogTest, AStoredIdThatNamesNoStripOpensNone)
{
    Settings().SetSource(0, 1);
    Advance(100);
    Enable({});
    Store().PutInteger("CB_CurrentList", 9);
    OpenBrowser();
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->ActiveList.Get(), nullptr);
    Press(KEY_DOWN);
    EXPECT_EQ(Dialog->ActiveList.Get(), nullptr);
}

TEST_F(ChBrowserDialogTest, TheDialogSitsAtTheBottomOfTheScreen)
{
    OpenBrowser();
    EXPECT_EQ(Dialog->OnGetBounds().Left, 51);
    EXPECT_EQ(Dialog->OnGetBounds().Top, 407);
    EXPECT_EQ(Dialog->OnGetSize().X, 927);
    ASSERT_NE(Dialog->ActiveList.Get(), nullptr);
    EXPECT_EQ(Dialog->ActiveList->OnGetBounds().Left, 6);
    EXPECT_EQ(Dialog->ActiveList->OnGetBounds().Top, 44);
}

}  // namespace
