// The guide's theme lists: twelve fixed themes, the one the focus rests on
// published after half a second, and a theme's programmes read page by page
// with the channel of each.

#include "GuideListTestSupport.h"

#include "channels/guidelists/EPGThemeNameList.h"
#include "channels/guidelists/EPGThemeProgramList.h"
#include "facade/ruziriv/DB_EPGThemeInfo.h"
#include "facade/utility/WrapperUtility.h"
#include "recording/record/EPGRecordTimerDialog.h"

namespace {

using ListForm::EPGThemeNameList;
using ListForm::EPGThemeProgramList;
using ListForm::EPGThemeProgramListItem;

// Runs the theme name list and the theme programme list inside the shared guide fixture, with keys
// for the focus and Advance() for the clock, so delays are checked to the millisecond. The name
// list is filled by InitializeList(), the programme list by being given a theme. Programme rows
// are compared with the theme table in the settings, and a timer made from a row with the timer
// fields there.
class GuideThemeList : public GuideTest::Fixture {
protected:
    std::string Focused()
    {
        auto* row = Kit::Cast<ListForm::ListItem>(List->GetFocusedCtrl());
        return row ? row->OnGetText().ToUtf8() : std::string();
    }
    int32_t Num() { return List->OnGetDataSource()->Num; }
};

TEST_F(GuideThemeList, TwelveThemesWrapAndTheOneTheFocusRestsOnIsPublished)
{
    auto* list = Kit::New<EPGThemeNameList>();
    list->OnFocusChanged = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Changed);
    Embed(list);
    InitializeList();
    Advance(500);
    EXPECT_EQ(list->FocusedTheme.ToUtf8(), "Movie");
    // Only eight of the twelve themes fit on screen; the data source's count below covers them
    // all.
    EXPECT_EQ(Rows(), (std::vector<std::string> {"Movie", "Sports", "Children", "News", "Religious", "History",
                                                 "Educational", "Reality"}));
    EXPECT_EQ(list->OnGetDataSource()->Num, 12);

    Press(Core::KEY_UP);
    EXPECT_EQ(Focused(), "Travel");
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Focused(), "Movie");
    // The focus rests out its half second here, so that nothing from the wrap and back is still
    // pending when the count is cleared.
    Advance(500);

    Slots->Changes = 0;
    Press(Core::KEY_DOWN);
    Advance(500);
    EXPECT_EQ(list->FocusedTheme.ToUtf8(), "Sports");
    EXPECT_EQ(Slots->Changes, 1);
    Advance(1000);
    EXPECT_EQ(Slots->Changes, 1) << "published once";

    // Passing over a theme publishes nothing.
    Press(Core::KEY_DOWN);
    // After 300 ms the next key starts the wait again. Another 499 ms make 799 since "Children"
    // got the focus but only 499 since "News" did, so nothing is published until one more passes.
    Advance(300);
    Press(Core::KEY_DOWN);
    Advance(499);
    EXPECT_EQ(Slots->Changes, 1);
    Advance(1);
    EXPECT_EQ(Slots->Changes, 2);
    EXPECT_EQ(list->FocusedTheme.ToUtf8(), "News");
    EXPECT_EQ(Settings().GetCurrentChannel()->Major, 2) << "a theme never tunes";
}

TEST_F(GuideThemeList, ATwentyProgrammeThemeGrowsByPagesToTwenty)
{
    // The guide counts twenty "News" programmes.
    Sim::TestMode::SetOutInt("DB_Get_All_Theme_Counts", 0, 20, 1);
    auto* list = Kit::New<EPGThemeProgramList>();
    Embed(list);
    KitTest::RunTurn([&] { list->OnSetTheme("News"); });
    KitTest::RunTurn();
    EXPECT_EQ(Num(), 8);
    EXPECT_EQ(Rows().size(), 8u);

    // Eight steps from index 0 reach index 8 and load the second page, making 16. Eight more reach
    // 16, where the last page adds only four, making 20. Of the final four steps three reach index
    // 19 and the fourth changes nothing.
    struct Step {
        int Downs;
        int32_t Index;
        int32_t Num;
    };
    // Down past the 8th, the 16th and then at the 20th programme.
    for (const Step& step : {Step {8, 8, 16}, Step {8, 16, 20}, Step {4, 19, 20}}) {
        for (int i = 0; i < step.Downs; ++i)
            Press(Core::KEY_DOWN);
        EXPECT_EQ(list->FocusedIndex, step.Index);
        EXPECT_EQ(Num(), step.Num);
    }

    // Each row names its programme's own channel, numbered as a digital one.
    RuziRiv::DB_EPGThemeData* program = Settings().OnGetEPGThemeProgramList()->Events[19];
    auto* row = FocusedRow<EPGThemeProgramListItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(row->OnGetText(), program->Title);
    EXPECT_EQ(row->ChannelName, program->ChannelName);
    // Rules out that the names above matched only because both were empty.
    EXPECT_FALSE(row->ChannelName.IsEmpty());
    EXPECT_EQ(row->NumberLabel->OnGetString(),
              Settings().GetChannelNumberStr(true, program->ChannelMajor, program->ChannelMinor));
    EXPECT_EQ(row->ChannelMajor, program->ChannelMajor);
}

TEST_F(GuideThemeList, ATimerFromTheThemeRecordsTheProgrammesOwnChannelAndTuner)
{
    // The theme is read for the second tuner; the set watches 2-1 on the
    // first one when the timer is made.
    Sim::TestMode::SetOutInt("VELK_GetCurrent_TunerId", 0, 1);
    auto* list = Kit::New<EPGThemeProgramList>();
    Embed(list);
    KitTest::RunTurn([&] { list->OnSetTheme("News"); });
    KitTest::RunTurn();
    // The second tuner is reported only while the theme is read. From here on the list has to rely
    // on what it kept from the load.
    Sim::TestMode::ClearProgram("VELK_GetCurrent_TunerId");
    ASSERT_GT(Num(), 0);
    const int32_t watched = Settings().OnGetCurrentChannel();
    auto* row = FocusedRow<EPGThemeProgramListItem>();
    // Moves down to a programme of another channel than the one watched; on the watched channel
    // the check of the timer's channel could not tell the two apart. A lost row or the end of the
    // loaded programmes stops the search.
    for (int step = 1; row && step < Num() && Wrapper::UniteChannelNum(row->ChannelMajor, row->ChannelMinor) == watched;
         ++step) {
        Press(Core::KEY_DOWN);
        row = FocusedRow<EPGThemeProgramListItem>();
    }
    ASSERT_NE(row, nullptr);
    const int32_t own = Wrapper::UniteChannelNum(row->ChannelMajor, row->ChannelMinor);
    ASSERT_NE(own, watched) << "the theme has a programme on another channel";

    Press(Core::KEY_OK);
    auto* dialog = Kit::Cast<Record::EPGRecordTimerDialog>(Find(WinIDs::WIN_ID_EPGRecordTimerDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ChannelPreset);
    EXPECT_EQ(dialog->Caption, row->OnGetText());
    EXPECT_EQ(Settings().OnGetTimerChannel(), own);
    // The map id has to come from the row as well, since the set is still on the first tuner.
    EXPECT_EQ(Settings().OnGetTimerMapId(), row->MapId);
    EXPECT_EQ(Settings().OnGetTimerSource(), 29) << "the second tuner's source";
    EXPECT_EQ(Settings().OnGetCurrentChannel(), watched) << "nothing was tuned";
    Close(dialog);
}

}  // namespace
