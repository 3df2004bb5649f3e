// What the broadcast and the viewer's own lists give, played by keys on a set
// taken through first-time setup by keys: a favourite list holds the one
// channel added to it and none once it is deleted; and the cable channel
// whose broadcast carries the downloadable rating region's table brings the
// region, with its row in the locks menu and its dimension and level dialogs.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

std::string Rows(const PlayedRun& run, int which)
{
    return ReportItems(run.Output, "rows", "row: ", which);
}

// The rows report number `which` (0 the first) whole: its "rows:" line with
// the count and class, then its rows.
std::string RowsReport(const PlayedRun& run, int which)
{
    size_t at = std::string::npos;
    for (int seen = -1; seen < which;) {
        at = run.Output.find("rows: ", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos)
            return {};
        if (at == 0 || run.Output[at - 1] == '\n')
            ++seen;
    }
    const size_t end = run.Output.find('\n', at);
    return run.Output.substr(at, end - at + 1) + Rows(run, which);
}

// The channel browser opened, and down five times from its first strip (the
// history) to Favorites List 3: channels, inputs, list 1, list 2, list 3.
constexpr const char* FavouritesList3 =
    "key CHANNEL_BROWSER\nwait 1000\nkey DOWN\nwait 600\nkey DOWN\nwait 600\nkey DOWN\nwait 600\n"
    "key DOWN\nwait 600\nkey DOWN\nwait 600\n";

TEST(FavouritesAndRegionScenario, OneFavouriteAddedIsOneTileAndNoneOnceDeleted)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + FavouritesList3 +
                                         "texts\nrows\nkey FUNC2\nwait 600\nrows\nkey EXIT\nwait 1000\n"
                                         // The browser opens again on the list it showed.
                                         "key CHANNEL_BROWSER\nwait 1000\ntexts\nrows\nkey FUNC1\nwait 600\nrows\n"
                                         "key EXIT\nwait 1000\nkey CHANNEL_BROWSER\nwait 1000\nrows\nquit\n",
                                     false, "tvui-favourites-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 0), "\"Favorites List 3\"")) << run.Output;
    EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 1), "\"Favorites List 3\"")) << run.Output;
    // Empty; the channel on screen (2-1) added: one tile; again after the
    // browser closed and opened; deleted: none, also when it opens again.
    EXPECT_EQ(RowsReport(run, 0), "rows: 0 in ListForm::CBFavoritesList\n") << run.Output;
    const std::string one = "rows: 1 in ListForm::CBFavoritesList\nListForm::CBFavHistoryListItem \"2-1\"\n";
    EXPECT_EQ(RowsReport(run, 1), one) << run.Output;
    EXPECT_EQ(RowsReport(run, 2), one) << run.Output;
    EXPECT_EQ(RowsReport(run, 3), "rows: 0 in ListForm::CBFavoritesList\n") << run.Output;
    EXPECT_EQ(RowsReport(run, 4), "rows: 0 in ListForm::CBFavoritesList\n") << run.Output;
}

// Channel menu, Tuner: Cable; 95-1 tuned by its number; then Locks (a first
// PIN typed twice), Ratings Locks: the "DownLoadable U.S Rating" row opens
// the region's dimensions, and a dimension its levels. The set keeps the
// region.
TEST(FavouritesAndRegionScenario, TheRegionsChannelBringsTheDownloadableRating)
{
    const std::string down = "key DOWN\nwait 400\n";
    const std::string cable = "key MENU\nwait 1000\n" + down + down + "key OK\nwait 600\n" + down + down +
                              "key OK\nwait 600\n" + down + "key OK\nwait 1500\nvalues\nkey EXIT\nwait 1000\n";
    const std::string tune = "key 9\nkey 5\nkey DOT\nkey 1\nkey OK\nwait 6000\n";
    // The main menu opens on Channel, where it was left; Locks is two down.
    const std::string pin = "key 1\nkey 2\nkey 3\nkey 4\n";
    const std::string locks = "key MENU\nwait 1000\n" + down + down + "key OK\nwait 600\n" + pin + pin +
                              "wait 600\nkey OK\nwait 600\nrows\n" + down + down + down + down + down + "focus\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + cable + tune + locks +
                                         "key OK\nwait 800\nforms\nrows\n" + down + down +
                                         "key OK\nwait 800\nforms\nrows\ntexts\nkey BACK\nwait 800\nforms\nquit\n",
                                     false, "tvui-region-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "value: Tuner = Cable\n")) << run.Output;
    EXPECT_TRUE(Contains(FileText(run, "/mnt/nvram/APP_NVRAM.dat"), "[RRTRegion]=<5>"))
        << FileText(run, "/mnt/nvram/APP_NVRAM.dat");

    EXPECT_TRUE(Contains(RowsReport(run, 0), "rows: 6 in MenuSystem::ClassicRatingsLocksMenu\n")) << run.Output;
    EXPECT_TRUE(Contains(Rows(run, 0), "MenuSystem::ClassicSubMenuItem \"DownLoadable U.S Rating\" -> "
                                       "ParentalLocks::RRTDimensionDialog\n"))
        << run.Output;
    EXPECT_TRUE(Contains(run.Output, "MenuSystem::ClassicRatingsLocksMenu > MenuSystem::ClassicSubMenuItem "
                                     "\"DownLoadable U.S Rating\"\n"))
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ParentalLocks::RRTDimensionDialog")) << run.Output;
    EXPECT_EQ(RowsReport(run, 1), "rows: 3 in ListForm::ZornRRTDimensionList\n"
                                  "ListForm::ZornRRTDimensionItem \"Violence\"\n"
                                  "ListForm::ZornRRTDimensionItem \"Language\"\n"
                                  "ListForm::ZornRRTDimensionItem \"Audience\"\n")
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "ParentalLocks::RRTLevelDialog")) << run.Output;
    EXPECT_EQ(RowsReport(run, 2), "rows: 3 in ListForm::ZornRRTLevelList\n"
                                  "ListForm::ZornRRTLevelItem \"All\"\n"
                                  "ListForm::ZornRRTLevelItem \"Teen\"\n"
                                  "ListForm::ZornRRTLevelItem \"Adult\"\n")
        << run.Output;
    // The level dialog is captioned with its dimension; BACK returns to the
    // dimensions.
    EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 0), "\"Audience\"")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "ParentalLocks::RRTDimensionDialog")) << run.Output;
}

}  // namespace
