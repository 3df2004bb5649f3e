// The recorded shows lists: the whole list and the latest-three list over the
// one recorded-show list, the file names shown after the disk's mount text,
// the status icons, and the focused show handed to the owner at once.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "recording/dialogs/Last3RecordShowsDialog.h"
#include "recording/dialogs/RecordedShowsDialog.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/lists/RecordedShowsList.h"
#include "resources/bitmaps/RecordBitmaps.h"

namespace {

using namespace RecordListTest;
using ListForm::RecordedShowsListCourier;
using ListForm::RecordedShowsListItem;

class RecordedShowsList : public RecordListFixture {};

TEST_F(RecordedShowsList, TheLatestThreeAndThenAllAgain)
{
    Record(7);
    auto* schedules = OpenForm<Record::ScheduledRecordDialog>();
    ASSERT_NE(schedules, nullptr);
    Press(Core::KEY_FUNC3);
    auto* last = Kit::Cast<Record::Last3RecordShowsDialog>(schedules->HistoryPane.Get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Rows<RecordedShowsListItem>(last->List).size(), 3u);
    EXPECT_EQ(last->List->OnGetDataSource()->Num, 3);
    CloseAll();

    auto* all = OpenForm<Record::RecordedShowsDialog>();
    ASSERT_NE(all, nullptr);
    const auto rows = Rows<RecordedShowsListItem>(all->List);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(all->List->OnGetDataSource()->Num, 7);
    EXPECT_EQ(rows[0]->OnGetText().ToUtf8(), "KABC-HD");
    EXPECT_EQ(rows[0]->DurationText->OnGetString().ToUtf8(), "00:10");
    // The file name is shown from the disk's mount text on.
    const std::string file = rows[0]->FileNameText->OnGetString().ToUtf8();
    EXPECT_FALSE(file.starts_with(UsbDisk)) << file;
    EXPECT_EQ(file.front(), '/') << file;
    // The focused show, handed to the owner: its programme's title, not
    // the channel's name of the row.
    EXPECT_FALSE(rows[0]->Title.IsEmpty());
    EXPECT_EQ(all->List->ProgramTitle.ToUtf8(), rows[0]->Title.ToUtf8());
    EXPECT_EQ(all->GuideInfo->OnGetTitle().ToUtf8(), rows[0]->Title.ToUtf8());
    EXPECT_EQ(all->List->ProgramDuration, 600);
    // 7-1 carries captions: its guide information shows the caption icon.
    EXPECT_TRUE(all->List->ProgramHasCaptions);
    EXPECT_TRUE(all->GuideInfo->CCIcon->OnGetVisible());
}

TEST_F(RecordedShowsList, RowsOfACourier)
{
    Kit::Pin<RecordedShowsListItem> row = Kit::New<RecordedShowsListItem>();
    Kit::Pin<RecordedShowsListCourier> courier = Kit::New<RecordedShowsListCourier>();
    struct Case {
        int32_t Status;
        Resources::Bitmap* Icon;
    };
    for (const Case& c : {Case {19, &Bitmaps::RecordStatusWillRecord}, Case {3, &Bitmaps::RecordStatusStop},
                          Case {1, nullptr}, Case {12, nullptr}}) {
        courier->Status = c.Status;
        row->SetData(courier);
        EXPECT_EQ(row->StatusImage->OnGetBitmap(), c.Icon) << "status " << c.Status;
    }
    row->SetData(Kit::New<ListForm::ListCourier>());
    EXPECT_EQ(row->OnGetText().ToUtf8(), "No Information Available");
    EXPECT_EQ(row->Description.ToUtf8(), "No Information Available");
}

TEST_F(RecordedShowsList, ANameWithoutTheMountTextIsShownWhole)
{
    Record(1);
    KitTest::RunTurn([] {
        Settings().OnSetRecordedShowsList(Kit::New<RuziRiv::DB_RecordedInfo>());
        Settings().RecordedShowsList->GetEventInfoByCount();
        Settings().RecordedShowsList->Events[0]->FilePath = "/elsewhere/show.mpg";
    });
    Kit::Pin<ListForm::ListDataSource> source = Kit::New<ListForm::ListDataSource>();
    source->StringParam = UsbDisk;
    auto* courier = Kit::Cast<RecordedShowsListCourier>(source->GetRecordedShowItemData(0));
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->FileName.ToUtf8(), "/elsewhere/show.mpg");

    KitTest::RunTurn([] { Settings().RecordedShowsList->Events[0]->FilePath = "/mnt/removable/usba/rec1.mpg"; });
    courier = Kit::Cast<RecordedShowsListCourier>(source->GetRecordedShowItemData(0));
    EXPECT_EQ(courier->FileName.ToUtf8(), "/rec1.mpg");
}

}  // namespace
