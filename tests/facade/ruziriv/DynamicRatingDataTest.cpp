// The downloadable rating region: reading it, the edited copy of its block
// flags and writing back only what changed.

#include "facade/FacadeTestSupport.h"

#include "facade/ruziriv/DynamicRatingData.h"
#include "platform/velk/Velk.h"

#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A region, dimension and level are first selected and then read by separate calls, so each
// Get...Info call depends on the selection made before it. LoadRRTArray walks the whole region
// into an edited copy of the block flags, SetRRTArray changes that copy alone, and ApplyRRTArray
// sends the differences to the middleware. SelectRegion has to come before the loading, because
// the walk needs the number of dimensions.
class DynamicRatingDataTest : public FacadeTest::Fixture {
protected:
    void TearDown() override
    {
        // The object is released before Collect runs, and both happen while the base fixture is
        // still up.
        Rating = nullptr;
        Collect();
        FacadeTest::Fixture::TearDown();
    }

    // The downloadable region selected and read.
    void SelectRegion()
    {
        Rating->SetRegionDimension(Rating->GetRatingRegionId(), 0);
        Rating->GetRegionInfo();
        Forget();
    }

    Kit::Pin<RuziRiv::DynamicRatingData> Rating = Kit::New<RuziRiv::DynamicRatingData>();
};

TEST_F(DynamicRatingDataTest, RegionDimensionAndLevelTexts)
{
    EXPECT_EQ(Rating->GetRatingRegionId(), 5);
    SelectRegion();
    EXPECT_TRUE(Rating->RegionValid);
    EXPECT_EQ(Rating->RegionName.ToUtf8(), "Region 5");
    EXPECT_EQ(Rating->NumDimensions, 3);

    Rating->SetRegionDimension(5, 1);
    Rating->GetDimensionInfo();
    EXPECT_EQ(Rating->DimensionName.ToUtf8(), "Language");
    EXPECT_TRUE(Rating->Graduated);
    EXPECT_EQ(Rating->NumLevels, 2);
    Rating->SetLevel(1);
    Rating->GetLevelInfo();
    EXPECT_EQ(Rating->LevelAbbrev.ToUtf8(), "Some");
    EXPECT_EQ(Rating->LevelText.ToUtf8(), "Some coarse language");

    // Unknown region, dimension and level: empty texts, nothing valid.
    Rating->SetRegionDimension(4, 7);
    Rating->SetLevel(9);
    Rating->GetRegionInfoEx();
    Rating->GetDimensionInfo();
    Rating->GetLevelInfo();
    EXPECT_FALSE(Rating->RegionValid);
    EXPECT_EQ(Rating->RegionName.Length(), 0);
    EXPECT_EQ(Rating->NumDimensions, 0);
    EXPECT_EQ(Rating->DimensionName.Length(), 0);
    EXPECT_FALSE(Rating->Graduated);
    EXPECT_EQ(Rating->NumLevels, 0);
    EXPECT_EQ(Rating->LevelAbbrev.Length(), 0);
    EXPECT_EQ(Rating->LevelText.Length(), 0);

    // A name that fills its buffer without a terminator is read within it.
    Sim::TestMode::SetOut("VELK_GetRatingRegionInfo", 0, std::vector<uint8_t>(VELK_RATING_TEXT_SIZE, 'N'), 1);
    Rating->SetRegionDimension(5, 0);
    Rating->GetRegionInfo();
    EXPECT_LE(Rating->RegionName.Length(), VELK_RATING_TEXT_SIZE);
    EXPECT_EQ(Rating->RegionName.CharAt(0), u'N');

    Rating->SetRatingRegionEnable(5, false);
    // Switching off region 5 leaves the id at 0, which stands for no region. That is why enabling
    // region 0 below must not reach the middleware.
    EXPECT_EQ(Rating->GetRatingRegionId(), 0);
    Forget();
    Rating->SetRatingRegionEnable(0, true);
    EXPECT_THAT(Calls("VELK_SetRatingRegion"), IsEmpty());
}

TEST_F(DynamicRatingDataTest, ApplyWritesOnlyChangedLevels)
{
    SelectRegion();
    EXPECT_EQ(Rating->GetRRTArray(0, 0), 0);  // nothing loaded yet
    Rating->LoadRRTArray();
    EXPECT_EQ(Rating->MaxLevels, 3);
    // The walk leaves the last level of the last dimension selected.
    EXPECT_EQ(Rating->Dimension, 2);
    EXPECT_EQ(Rating->Level, 2);
    EXPECT_EQ(Rating->DimensionName.ToUtf8(), "Audience");

    Forget();
    // The copy has just been loaded and not edited, so there is nothing to write.
    Rating->ApplyRRTArray();
    EXPECT_THAT(Calls("VELK_SetRatingLevel"), IsEmpty());

    Rating->SetRRTArray(1, 1, 1);
    Rating->ApplyRRTArray();
    // The call names region 5, dimension 1 and level 1; the last two numbers are both 1 for a flag
    // being set and both 0 for one being cleared, as in the next test.
    EXPECT_THAT(Calls("VELK_SetRatingLevel"), ElementsAre("VELK_SetRatingLevel(5, 1, 1, 1, 1)"));

    // A fresh copy reads the written flag back; out-of-range cells stay 0.
    Kit::Pin<RuziRiv::DynamicRatingData> other = Kit::New<RuziRiv::DynamicRatingData>();
    other->SetRegionDimension(5, 0);
    other->GetRegionInfo();
    other->LoadRRTArray();
    EXPECT_EQ(other->GetRRTArray(1, 1), 1);
    EXPECT_EQ(other->GetRRTArray(1, 0), 0);

    const struct {
        int32_t Dimension;
        int32_t Level;
    } outside[] = {{-1, 0}, {3, 0}, {0, 100}, {0, -1}, {255, 0}};
    for (const auto& o : outside) {
        // Puts both indexes into one number for the failure message: dimension 3, level 0 shows as
        // 3000.
        SCOPED_TRACE(o.Dimension * 1000 + o.Level);
        Rating->SetRRTArray(o.Dimension, o.Level, 1);
        EXPECT_EQ(Rating->GetRRTArray(o.Dimension, o.Level), 0);
    }
    Forget();
    // Writes outside the copy must not count as changes, and the flag applied earlier must not be
    // sent a second time.
    Rating->ApplyRRTArray();
    EXPECT_THAT(Calls("VELK_SetRatingLevel"), IsEmpty());
}

TEST_F(DynamicRatingDataTest, WalkStopsAtTheCopysSize)
{
    // A region announcing 300 dimensions of 120 levels each.
    Sim::TestMode::SetOutInt("VELK_GetRatingRegionInfo", 1, 300);
    Sim::TestMode::SetResult("VELK_GetRatingDimensionInfo", VELK_OK);
    Sim::TestMode::SetOutInt("VELK_GetRatingDimensionInfo", 2, 120);
    Sim::TestMode::SetResult("VELK_GetRatingLevel", VELK_OK);
    // Each level answers with its flag set, so a loaded cell holds 1 and can be told from the 0 of
    // an unloaded one.
    Sim::TestMode::SetOut("VELK_GetRatingLevel", 0, {1});
    SelectRegion();
    // The announced count is kept as it is; the limit applies in the walk.
    EXPECT_EQ(Rating->NumDimensions, 300);

    Rating->LoadRRTArray();
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetRatingDimensionInfo"), 255u);
    // The copy holds 255 dimensions of 100 levels, so the walk makes 25,500 level calls instead of
    // 36,000 and ends at dimension 254, level 99.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetRatingLevel("), 255u * 100u);
    EXPECT_EQ(Rating->MaxLevels, 100);
    EXPECT_EQ(Rating->Dimension, 254);
    EXPECT_EQ(Rating->Level, 99);
    EXPECT_EQ(Rating->GetRRTArray(254, 99), 1);

    // Clearing the very last cell shows that it belongs to the copy and that its change is found.
    Rating->SetRRTArray(254, 99, 0);
    Forget();
    Rating->ApplyRRTArray();
    EXPECT_THAT(Calls("VELK_SetRatingLevel"), ElementsAre("VELK_SetRatingLevel(5, 254, 99, 0, 0)"));
}

}  // namespace
