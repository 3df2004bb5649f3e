// The channel browser's strips in a browser dialog: tuning on OK or after the
// focus rests, the history, the favourites' keys and the input lock.

#include "tests/lists/input/InputListTestSupport.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/KeyCodes.h"
#include "lists/browser/CBListItem.h"
#include "lists/browser/CBLists.h"
#include "nonmenu/browser/ChBrowserDialog.h"

namespace {

using namespace ::Core;

// Tests single browser strips by placing them in an open browser dialog directly, instead of
// letting the dialog choose one. OpenStrip builds the strip and gives it the focus, and the cases
// then press keys or advance the clock. What happened is read from two sides: the strip's tiles,
// and the simulated set's current channel, source and call log. The log is cleared just before the
// step under test, so that calls made while opening do not count.
class ChannelBrowserList : public InputListTest::Fixture {
protected:
    void TearDown() override
    {
        // The strip's pin is released before that of the dialog holding it, and both before the
        // base teardown.
        Strip = Kit::Pin<ListForm::CBListClass>();
        Browser = Kit::Pin<Primitives::KeyRoutingForm>();
        InputListTest::Fixture::TearDown();
    }
    // Opens the browser dialog with a strip of class S in it, focused.
    template <class S>
    S* OpenStrip()
    {
        Browser = ChangeState(Kit::New<SubSystem::State>(&NonMenuSystem::ChBrowserDialog::ClassOf()));
        KitTest::RunTurn([&] {
            auto* strip = Kit::New<S>();
            // Pinned at once, so the strip is held from its creation on and the cases can reach it
            // after the turn.
            Strip = strip;
            Browser->Add(strip);
            // Each focus move in the strip restarts the dialog's time-out, so the browser does not
            // close while the user is stepping through tiles.
            strip->FocusMove = Kit::SlotOf(Browser.Get(), &Primitives::KeyRoutingForm::ResetTimeout);
            // The strip is already in the dialog when it is initialized with that dialog as its
            // parameter, and it takes the focus only after that.
            strip->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Browser.Get()));
            Browser->OnSetFocus(strip);
        });
        KitTest::RunTurn();
        return static_cast<S*>(Strip.Get());
    }
    ListForm::CBListItem* FocusedTile() { return Kit::Cast<ListForm::CBListItem>(Strip->GetFocusedCtrl()); }
    // The channels of the tiles the strip shows, as Channel() writes them.
    std::vector<std::string> Tiles()
    {
        std::vector<std::string> tiles;
        // The window can hold views that are hidden, so only visible tiles count; a removed
        // channel must not show up here.
        for (Forms::Ctrl* view : Strip->GetWindow())
            if (auto* tile = Kit::Cast<ListForm::CBFavHistoryListItem>(view); tile && tile->OnGetVisible())
                tiles.push_back(std::to_string(tile->Major) + "-" + std::to_string(tile->Minor));
        return tiles;
    }
    static std::string Channel()
    {
        Structures::VirtualChannel* current = Settings().GetCurrentChannel();
        return std::to_string(current->Major) + "-" + std::to_string(current->Minor);
    }
    // The channel of the focused channel tile, as Channel() writes it.
    std::string TileChannel()
    {
        // Gives an empty string when the focus is not on a channel tile, which never equals a
        // "major-minor" text from Channel().
        auto* tile = Kit::Cast<ListForm::CBChannelListItem>(FocusedTile());
        return tile ? std::to_string(tile->Major) + "-" + std::to_string(tile->Minor) : std::string();
    }
    // The bracket ends the name, so calls whose names only begin with VELK_SetChannel are not
    // counted.
    static size_t Tunes() { return Sim::TestMode::CallLog("VELK_SetChannel(").size(); }

    Kit::Pin<Primitives::KeyRoutingForm> Browser;
    Kit::Pin<ListForm::CBListClass> Strip;
};

TEST_F(ChannelBrowserList, OkModeTunesOnlyOnOk)
{
    Settings().OnSetNavigation(0);
    OpenStrip<ListForm::CBChannelList>();
    // With two tiles, two steps could wrap round to the start; with more than two, they end on
    // another channel.
    ASSERT_GT(Strip->GetItemsCount(), 2);
    const std::string first = Channel();
    Sim::TestMode::ClearCallLog();
    Keys({KEY_RIGHT, KEY_RIGHT});
    // Longer than the pause after which automatic mode tunes, so a switch that was merely delayed
    // would show here.
    Advance(1000);
    EXPECT_EQ(Tunes(), 0u);
    EXPECT_EQ(Channel(), first);
    const std::string target = TileChannel();
    Press(KEY_OK);
    EXPECT_EQ(Tunes(), 1u);
    EXPECT_EQ(Channel(), target);
}

TEST_F(ChannelBrowserList, AutomaticModeTunesTheTileTheFocusRestsOn)
{
    Settings().OnSetNavigation(1);
    OpenStrip<ListForm::CBChannelList>();
    // Lets any wait started by the opening run out before the log is cleared.
    Advance(1000);
    Sim::TestMode::ClearCallLog();
    Press(KEY_RIGHT);
    Advance(200);
    Press(KEY_RIGHT);
    Advance(200);
    EXPECT_EQ(Tunes(), 0u) << "each step restarts the wait";
    const std::string target = TileChannel();
    // 400 ms after the first step nothing was tuned, as only 200 had passed since the second.
    // These 100 make it 300 since the last step, and the wait is over.
    Advance(100);
    EXPECT_EQ(Tunes(), 1u);
    EXPECT_EQ(Channel(), target);
    Press(KEY_OK);
    Advance(1000);
    EXPECT_EQ(Tunes(), 1u) << "OK does not tune in this mode";
}

TEST_F(ChannelBrowserList, TheHistoryOpensOnWhatIsOnScreenAsItsNewestEntry)
{
    RuziRiv::Wrapper& settings = Settings();
    settings.SetChannel(7, 1, true, false);
    Advance(100);
    settings.SetChannel(2, 1, true, false);
    Advance(100);
    // Returning to 7-1 after 2-1 checks that a channel already visited becomes the newest entry
    // again.
    settings.SetChannel(7, 1, true, false);
    Advance(100);
    ASSERT_EQ(Channel(), "7-1");
    OpenStrip<ListForm::CBHistoryList>();
    RuziRiv::HistoryAgent& history = *settings.History;
    const int32_t count = history.GetHistoryNum();
    ASSERT_GE(count, 2);
    // History entries count from 1, so the newest is number count, while tiles count from 0 and
    // the same entry has index count - 1.
    Structures::HistoryInfo* newest = history.GetHistory(count);
    ASSERT_NE(newest->ChannelInfo.Get(), nullptr);
    EXPECT_EQ(newest->ChannelInfo->Channel->Major, 7);
    EXPECT_EQ(newest->ChannelInfo->Channel->Minor, 1);
    ASSERT_NE(FocusedTile(), nullptr);
    EXPECT_EQ(FocusedTile()->Index, count - 1);
    EXPECT_EQ(FocusedTile()->OnGetText().ToUtf8(), "7-1");
}

TEST_F(ChannelBrowserList, FavouritesAddOnlyTheChannelOnScreen)
{
    Settings().OnSetNavigation(0);
    // Source 1 is an input and not the tuner, so there is no channel on screen to add.
    Settings().SetSource(0, 1);
    Advance(100);
    OpenStrip<ListForm::CBFavoritesList>();
    Sim::TestMode::ClearCallLog();
    Press(KEY_FUNC2);
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_AddChannelToRing").empty()) << "nothing is added while an input shows";
    CloseAll();

    Settings().SetSource(0, 0);
    Advance(100);
    OpenStrip<ListForm::CBFavoritesList>();
    EXPECT_TRUE(Tiles().empty()) << "a new favourite list is empty";
    // Cleared again after reopening, so that the one call expected below comes from this key press
    // alone.
    Sim::TestMode::ClearCallLog();
    Press(KEY_FUNC2);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_AddChannelToRing").size(), 1u);
    EXPECT_EQ(Tiles(), std::vector<std::string> {Channel()}) << "one tile: the channel added";
    EXPECT_EQ(Strip->GetItemsCount(), 1);
    auto* tile = Kit::Cast<ListForm::CBFavHistoryListItem>(FocusedTile());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Major, Settings().GetCurrentChannel()->Major) << "the channel added has the focus";
    EXPECT_EQ(tile->Minor, Settings().GetCurrentChannel()->Minor);
    // This key works on the focused tile, which is the one just added. The ring, the visible tiles
    // and the item count all have to follow.
    Press(KEY_FUNC1);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_RemoveChannelFromRing").size(), 1u);
    EXPECT_TRUE(Tiles().empty()) << "the tile went with its channel";
    EXPECT_EQ(Strip->GetItemsCount(), 0);
}

TEST_F(ChannelBrowserList, TheInputLockKeepsTheSourceAndSaysSo)
{
    Settings().OnSetNavigation(0);
    Settings().OnSetInputLock(1);
    OpenStrip<ListForm::CBInputList>();
    Keys({KEY_RIGHT, KEY_RIGHT});
    // Confirms that two steps right reach source 1, so the OK below really asks for a change from
    // source 0.
    ASSERT_EQ(FocusedTile()->SourceId, 1);
    Press(KEY_OK);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(MessageShown(), 23);
}

TEST_F(ChannelBrowserList, EachStripHasItsOwnTiles)
{
    Settings().OnSetNavigation(0);
    OpenStrip<ListForm::CBInputList>();
    EXPECT_EQ(Strip->GetItemsCount(), 10);
    EXPECT_EQ(FocusedTile()->OnGetText().ToUtf8(), "Tuner 1");
    CloseAll();
    OpenStrip<ListForm::CBCECList>();
    ASSERT_EQ(Strip->GetItemsCount(), 2);
    // A device tile carries two names: the label is the device's, the text is that of its input,
    // source 15.
    EXPECT_EQ(FocusedTile()->LabelText.ToUtf8(), "BD Player");
    EXPECT_EQ(FocusedTile()->OnGetText(), Settings().GetSourceName(15));
    Press(KEY_OK);
    EXPECT_EQ(Shown(), 15) << "a device tile addresses the device and shows its input";
}

}  // namespace
