// The mini guide's list: up to ten programmes of the channel being watched,
// at least one row, and the focused programme reported on every move.

#include "GuideListTestSupport.h"

#include "channels/guidelists/MiniGuideList.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <cstring>

namespace {

using ListForm::MiniGuideList;
using ListForm::MiniGuideListItem;

class MiniGuideListTest : public GuideTest::Fixture {
protected:
    MiniGuideList* Open()
    {
        auto* list = Kit::New<MiniGuideList>();
        list->OnProgramChanged = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Program);
        Embed(list);
        InitializeList();
        return list;
    }
    int32_t Num() { return List->OnGetDataSource()->Num; }
};

TEST_F(MiniGuideListTest, UpToTenProgrammesAndAtLeastOneRow)
{
    struct Case {
        const char* Name;
        int32_t Major, Minor;
        int Programmes;  // programmed into the guide; 0: what the line-up has
        int32_t Count;
        size_t Rows;
    };
    // The analogue channel 6 has no shows of its own.
    const Case cases[] = {
        {"two programmes", 6, 0, 2, 2, 2},
        {"a full guide", 2, 1, 0, 10, 3},
        {"nothing known", 6, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tune(c.Major, c.Minor);
        if (c.Programmes > 0)
            GuideKnows(c.Programmes, "Local News");
        Open();
        EXPECT_EQ(Num(), c.Count);
        EXPECT_EQ(Rows().size(), c.Rows);
        Close(Guide);
        Guide = Kit::Pin<Channels::FullEPGDialog>();
    }

    // The fall-back row: no time, no icon, the text in the menu language.
    auto* row = Kit::Cast<MiniGuideListItem>(List->GetPoolItem(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OnGetText().ToUtf8(), "No Information Available");
    EXPECT_EQ(row->Description.ToUtf8(), "No Information Available");
    EXPECT_TRUE(row->TimeLabel->OnGetString().IsEmpty());
    EXPECT_FALSE(row->RecordIcon->OnGetVisible());
    Kit::SetLanguage(Kit::LanguageFrench);
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string> {"Aucune information disponible"});
    Kit::SetLanguage(Kit::LanguageEnglish);
}

TEST_F(MiniGuideListTest, EveryMoveReportsTheFocusedProgramme)
{
    Tune(2, 1);
    MiniGuideList* list = Open();
    RuziRiv::EPGEventsInfo_DB* table = Settings().OnGetEPGProgramList();
    EXPECT_EQ(list->FocusedIndex, 0);
    for (int32_t index = 1; index < 10; ++index) {
        Slots->Programs = 0;
        Press(Core::KEY_DOWN);
        EXPECT_EQ(Slots->Programs, 1);
        EXPECT_EQ(list->FocusedIndex, index);
        EXPECT_EQ(list->FocusedTitle, table->Events[index]->Title);
        EXPECT_EQ(list->FocusedDuration, table->Events[index]->Duration);
    }
    // Exactly ten: the next step is the first programme again.
    Press(Core::KEY_DOWN);
    EXPECT_EQ(list->FocusedIndex, 0);
}

}  // namespace
