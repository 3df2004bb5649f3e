// Rating codes, labels, the "None" rating block and the current programme's
// ratings of the settings object.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <cstring>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks how the settings object translates rating codes into indexes, labels and content letters,
// and how it reads and blocks ratings through the middleware. The translation tests are tables of
// codes with expected results, including codes that match nothing. The remaining tests work
// against the simulated middleware: the helpers below build a rating block with a list of
// alternate entries, and the settings object turns it into its own records. Since the block refers
// to its list by address, the test has to keep that list alive until the settings object has read
// it.
class RatingsTest : public SettingsTest::Fixture {
protected:
    // Makes the next rating block announce `count` entries of `entries`.
    static void ProgramBlock(int32_t us, int32_t canada, int32_t count, VelkAlternateRating* entries)
    {
        VelkChannelRatingBlock block {};
        block.UsRating = us;
        block.CanadaRating = canada;
        block.AlternateCount = count;
        block.Alternates = entries;
        std::vector<uint8_t> bytes(sizeof block);
        std::memcpy(bytes.data(), &block, sizeof block);
        // The final 1 limits the block to one call, so a test sets it again before each further
        // read that needs it.
        Sim::TestMode::SetOut("VELK_GetCurrentChannelRatingInfo", 0, bytes, 1);
    }

    static std::vector<VelkAlternateRating> Entries(int32_t count)
    {
        // The entries carry their own index so that order and position can be checked: entry 7 has
        // level 107 and the texts "A7", "Text 7" and "R7".
        std::vector<VelkAlternateRating> entries(count);
        for (int32_t i = 0; i < count; ++i) {
            entries[i].Dimension = i;
            entries[i].Level = 100 + i;
            std::snprintf(entries[i].Abbrev, sizeof entries[i].Abbrev, "A%d", i);
            std::snprintf(entries[i].Text, sizeof entries[i].Text, "Text %d", i);
            std::snprintf(entries[i].Region, sizeof entries[i].Region, "R%d", i);
        }
        return entries;
    }
};

TEST_F(RatingsTest, UsRatingIndexes)
{
    // For the larger codes the top hex digit decides: 0x31101000 gives 4 and 0x41110000 gives 5,
    // whatever the lower digits add. 0x10000000 has to match exactly, as 0x11000000 gives -1. The
    // last row is negative as an int32_t and still gives 6, so a plain signed comparison would not
    // do.
    const struct {
        int32_t Code;
        int32_t Index;
    } cases[] = {
        {1, 13},         {2, 7},           {3, 8},
        {4, 9},          {5, 10},          {6, 11},
        {7, 12},         {8, 14},          {0x100, 1},
        {0x200, 2},      {0x210, 2},       {0x10000000, 0},
        {0x20000000, 3}, {0x31101000, 4},  {0x41110000, 5},
        {0x51111000, 6}, {0x400, -1},      {0, -1},
        {9, -1},         {0x11000000, -1}, {static_cast<int32_t>(0xF0000000u), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Settings->GetUsRatingIndex(c.Code), c.Index);
    }
}

TEST_F(RatingsTest, UsRatingLabelsFollowTheMenuLanguage)
{
    // The language applies beyond this fixture, so it is remembered here and put back at the end.
    const int language = Kit::GetLanguage();
    Kit::SetLanguage(0);
    EXPECT_EQ(Settings->GetUsRatingName(0).ToUtf8(), "None");
    EXPECT_EQ(Settings->GetUsRatingName(4).ToUtf8(), "TV-PG");
    // Label indexes are those of GetUsRatingIndex: code 4 gives index 9 and with it "PG-13".
    EXPECT_EQ(Settings->GetUsRatingName(9).ToUtf8(), "PG-13");
    EXPECT_EQ(Settings->GetUsRatingName(12).ToUtf8(), "X");
    EXPECT_EQ(Settings->GetUsRatingName(13).ToUtf8(), "N/A");
    EXPECT_EQ(Settings->GetUsRatingName(14).ToUtf8(), "NR");
    EXPECT_TRUE(Settings->GetUsRatingName(15).IsEmpty());
    // GetUsRatingIndex returns -1 for an unknown code, and passing that straight on yields an
    // empty label.
    EXPECT_TRUE(Settings->GetUsRatingName(-1).IsEmpty());
    Kit::SetLanguage(1);
    EXPECT_EQ(Settings->GetUsRatingName(0).ToUtf8(), "Aucun");
    Kit::SetLanguage(2);
    EXPECT_EQ(Settings->GetUsRatingName(0).ToUtf8(), "Ninguno");
    Kit::SetLanguage(language);
}

TEST_F(RatingsTest, ContentLettersAndCanadianCodes)
{
    // Below the top digit, 0x01000000 stands for D, 0x00100000 for L, 0x00010000 for S and
    // 0x00001000 for V, so 0x40100000 has L but not S. FV needs 0x210; 0x1211 contains those bits
    // too and is still refused. An unknown letter such as X gives false.
    const struct {
        int32_t Code;
        const char* Letter;
        bool Set;
    } contents[] = {
        {0x210, "FV", true},      {0x200, "FV", false},     {0x31000000, "D", true}, {0x31000000, "X", false},
        {0x40100000, "L", true},  {0x40100000, "S", false}, {0x40010000, "S", true}, {0x50001000, "V", true},
        {0x50001000, "D", false}, {0x1211, "FV", false},
    };
    for (const auto& c : contents) {
        SCOPED_TRACE(c.Letter);
        EXPECT_EQ(Settings->GetUsTVContent(c.Code, c.Letter), c.Set) << c.Code;
    }

    // The code has to match as a whole: 0x10 gives 12, but 0x15 gives -1 and is not rounded down
    // to it.
    const struct {
        int32_t Code;
        int32_t Index;
    } canadian[] = {{1, 11},    {2, 0},     {7, 5},  {0x10, 12}, {0x20, 6},
                    {0x60, 10}, {0x70, -1}, {0, -1}, {8, -1},    {0x15, -1}};
    for (const auto& c : canadian) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Settings->GetCanRatingIndex(c.Code), c.Index);
    }
    EXPECT_EQ(Settings->GetCanRatingName(3).Length(), 0);

    // The letters follow from the same digits: 0x31101000 has D, L and V set, and 0x31111000 adds
    // S between L and V.
    EXPECT_EQ(Settings->GetUsRatingText(0x31101000).ToUtf8(), "TV_PG_DLV");
    EXPECT_EQ(Settings->GetUsRatingText(0x31111000).ToUtf8(), "TV_PG_DLSV");
    EXPECT_EQ(Settings->GetCanRatingText(3).ToUtf8(), "English_C8PLUS");
    EXPECT_EQ(Settings->GetCanRatingText(0x40).ToUtf8(), "French_13ANSPLUS");
    EXPECT_EQ(Settings->GetCanRatingText(0x50).ToUtf8(), "16 ans+");
}

TEST_F(RatingsTest, NoneRatingIsBlockedOnlyWithAllThreeRatings)
{
    Settings->SetNoneRating(true);
    // 17895697 is 0x1111111 in decimal, the value written in hex further down when the age rating
    // is lifted again.
    EXPECT_THAT(Calls("VELK_SetUs"), ElementsAre("VELK_SetUsAgeRating(1, 17895697, 1, 0)",
                                                 "VELK_SetUsMovieRating(8, 1, 0)", "VELK_SetUsMovieRating(1, 1, 0)"));
    EXPECT_TRUE(Settings->GetNoneRating());

    // Each of the three left unblocked on its own.
    for (int unblocked = 0; unblocked < 3; ++unblocked) {
        SCOPED_TRACE(unblocked);
        // Blocks all three again, so that each round lacks exactly one: first the age rating, then
        // movie rating 8, then movie rating 1.
        Settings->SetNoneRating(true);
        if (unblocked == 0)
            VELK_SetUsAgeRating(1, 0x1111111, 0, 0);
        else
            VELK_SetUsMovieRating(unblocked == 1 ? 8 : 1, 0, 0);
        EXPECT_FALSE(Settings->GetNoneRating());
    }

    Settings->SetNoneRating(false);
    EXPECT_FALSE(Settings->GetNoneRating());

    Settings->SetOSDLock(true);
    // Comes after the lock so that any calls made by locking itself are not counted.
    Forget();
    Settings->SetNoneRating(true);
    // Under the lock the request is dropped before it reaches the middleware, so the rating stays
    // unblocked from the step above.
    EXPECT_THAT(Calls(), IsEmpty());
    Settings->SetOSDLock(false);
    EXPECT_FALSE(Settings->GetNoneRating());
}

TEST_F(RatingsTest, CurrentRatingWords)
{
    ProgramBlock(0x31000000, 0x40, 0, nullptr);
    Kit::Pin<Structures::EventInfo> event = Settings->GetCurrentRatingInfo();
    EXPECT_EQ(event->UsRating, 0x31000000);
    EXPECT_EQ(event->CaRating, 0x40);

    // The failure lasts for one call. The caller still gets a record, with both ratings at 0 and
    // not the values of the previous read.
    Sim::TestMode::SetResult("VELK_GetCurrentChannelRatingInfo", VELK_ERROR, 1);
    event = Settings->GetCurrentRatingInfo();
    EXPECT_EQ(event->UsRating, 0);
    EXPECT_EQ(event->CaRating, 0);
}

TEST_F(RatingsTest, AlternateRatingsKeepBlockOrderWithinTheRecord)
{
    std::vector<VelkAlternateRating> three = Entries(3);
    // A text that fills its field without a terminator.
    std::memset(three[2].Abbrev, 'Z', sizeof three[2].Abbrev);
    ProgramBlock(0, 0, 3, three.data());
    Kit::Pin<RuziRiv::UsAlternateRatingInfo> info = Settings->GetCurrentChannelRatingInfo();
    ASSERT_EQ(info->Count, 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Word0 takes the dimension, Word4 the level, Text8 the abbreviation, Text29 the text and
        // Text180 the region.
        Structures::RRTDimensionData* entry = info->Entries[i];
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Word0, i);
        EXPECT_EQ(entry->Word4, 100 + i);
        EXPECT_EQ(entry->Text29.ToUtf8(), "Text " + std::to_string(i));
        EXPECT_EQ(entry->Text180.ToUtf8(), "R" + std::to_string(i));
    }
    EXPECT_EQ(info->Entries[0]->Text8.ToUtf8(), "A0");
    // The abbreviation without a terminator is cut at the size of its field and does not run on
    // into the data behind it.
    EXPECT_EQ(info->Entries[2]->Text8.ToUtf8(), std::string(sizeof three[2].Abbrev, 'Z'));
    // Slots from Count onwards are null, so a reader has to stop at Count.
    EXPECT_EQ(info->Entries[3], nullptr);

    // The record takes at most 120 entries: 500 is cut to 120, a negative count becomes 0, and a
    // count of 5 without a list also becomes 0.
    const struct {
        int32_t Announced;
        bool WithList;
        int32_t Count;
    } bounds[] = {{500, true, 120}, {120, true, 120}, {-4, true, 0}, {5, false, 0}};
    // Holds as many entries as the largest count announced, so it is the record's limit that stops
    // the copy and not the end of the list.
    std::vector<VelkAlternateRating> many = Entries(500);
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.Announced);
        ProgramBlock(0, 0, b.Announced, b.WithList ? many.data() : nullptr);
        info = Settings->GetCurrentChannelRatingInfo();
        EXPECT_EQ(info->Count, b.Count);
        if (b.Count > 0) {
            // The last slot, 119 for a count of 120, must hold the entry of the same index, so the
            // cut drops the tail and keeps the beginning.
            EXPECT_EQ(info->Entries[b.Count - 1]->Word0, b.Count - 1);
        }
    }

    Sim::TestMode::SetResult("VELK_GetCurrentChannelRatingInfo", VELK_ERROR, 1);
    // A failed call also returns a record, so the count can be read without a null check.
    EXPECT_EQ(Settings->GetCurrentChannelRatingInfo()->Count, 0);
}

}  // namespace
