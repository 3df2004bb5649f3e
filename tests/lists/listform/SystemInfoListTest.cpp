// The system-information list: rows made of caption and value, split again
// when they move from row to row, and OK consumed.

#include <gtest/gtest.h>

#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/SystemInfoList.h"
#include "tests/lists/listform/ListTestSupport.h"

namespace {

class SystemInfoListTest : public ListTest::Fixture {
protected:
    void SetUp() override
    {
        // The settings object keeps the records its first refresh reads; make
        // them before the fixture counts the objects alive.
        MainApp::Settings().SystemInfo->Refresh();
        ListTest::Fixture::SetUp();
    }
    void TearDown() override
    {
        MainApp::Settings().SystemInfo->Items.Clear();
        ListTest::Fixture::TearDown();
    }
    // `count` rows "Row i: " + "value i: x" (a value with a ": " of its own),
    // shown in place of the set's own rows.
    void Fill(int32_t count)
    {
        RuziRiv::SystemInfo* info = MainApp::Settings().SystemInfo;
        info->Initialized = true;
        info->Items.Clear();
        info->Count = count;
        for (int32_t i = 0; i < count; ++i) {
            auto* row = Kit::New<ListForm::SystemInfoCourier>();
            row->Caption = Kit::String::FromUtf8("Row " + std::to_string(i) + ": ");
            row->Value = Kit::String::FromUtf8("value " + std::to_string(i) + ": x");
            row->Index = i;
            MainApp::Settings().SystemInfo->Items.Append(row);
        }
    }
};

TEST_F(SystemInfoListTest, AOneRowScrollKeepsCaptionAndValue)
{
    Fill(12);
    auto* list = Kit::New<ListForm::SystemInfoList>();
    Show(list);
    Turn();
    EXPECT_EQ(Rows().size(), 10u);
    for (int step = 0; step < 10; ++step)
        Press(Core::KEY_DOWN);
    Turn();
    EXPECT_EQ(Rows().front(), "Row 1: value 1: x");
    EXPECT_EQ(Rows().back(), "Row 10: value 10: x");
    auto* moved = Kit::Cast<ListForm::SystemInfoCourier>(list->GetPoolItem(0)->GetData(nullptr));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Caption.ToUtf8(), "Row 1: ");
    EXPECT_EQ(moved->Value.ToUtf8(), "value 1: x");
    EXPECT_EQ(moved->Index, 1);
}

TEST_F(SystemInfoListTest, OkIsConsumedAndAnEmptyListShowsNothing)
{
    Fill(3);
    auto* list = Kit::New<ListForm::SystemInfoList>();
    list->OnActivateOption = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Activate);
    Show(list);
    Turn();
    EXPECT_EQ(Press(Core::KEY_OK), list->GetFocusedCtrl());
    EXPECT_TRUE(Slots->Calls.empty());

    MainApp::Settings().SystemInfo->Items.Clear();
    MainApp::Settings().SystemInfo->Count = 0;
    Turn([&] { list->Initialize(nullptr); });
    Turn();
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
