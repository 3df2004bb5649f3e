// The option list over the program's option database: its height from the
// number of values, the start on the current setting, writing the chosen
// value, and an option id without a record.

#include <gtest/gtest.h>

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/OptionList.h"
#include "tests/lists/SimListFixture.h"

namespace {

using OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN;

class OptionListTest : public ListTest::SimFixture {
protected:
    void SetUp() override
    {
        // The shared records keep the courier of their last use: made before
        // the count of live objects is taken.
        for (int32_t optionId : {OPTION_TYPE_TIME_ZONE_ZORN, OptionDatabase::OPTION_TYPE_MENU_LANGUAGE}) {
            OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(optionId);
            record->Initialize();
            record->GetData();
        }
        ListTest::SimFixture::SetUp();
    }
    ListForm::OptionList* Open(int32_t optionId)
    {
        auto* list = Kit::New<ListForm::OptionList>();
        list->OnValueChanged = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Activate);
        Show(list, Kit::New<Primitives::KeyRoutingParameter>(nullptr, Kit::New<RuziRiv::UserRefInt>(optionId)));
        Turn();
        return list;
    }
    int32_t Zone() { return MainApp::Settings().OnGetTimeZone(); }
};

TEST_F(OptionListTest, TheListIsAsHighAsItsRowsAndStartsOnTheSetting)
{
    MainApp::Settings().OnSetTimeZone(7);  // the 8th of 9 zones
    ListForm::OptionList* list = Open(OPTION_TYPE_TIME_ZONE_ZORN);
    EXPECT_EQ(list->OnGetBounds().Height(), 172);
    // Rows of 200 px (the longest zone, "Montaña (EE. UU., CAN)", fits)
    // and 20 px on each side for the arrows.
    EXPECT_EQ(list->OnGetBounds().Width(), 240);
    EXPECT_EQ(list->OnGetItemNum(), 6);
    EXPECT_EQ(Focused(), "Newfoundland (CAN)");
    EXPECT_EQ(Rows().back(), "Samoa (US)");
    EXPECT_TRUE(list->UpArrow->OnGetEnabled());
    EXPECT_FALSE(list->DownArrow->OnGetEnabled());
}

TEST_F(OptionListTest, ThreeValuesMakeAThreeRowList)
{
    const int32_t optionId = OptionDatabase::OPTION_TYPE_MENU_LANGUAGE;
    OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(optionId);
    ASSERT_NE(record, nullptr);
    record->Initialize();
    ASSERT_EQ(record->Num, 3);
    ListForm::OptionList* list = Open(optionId);
    EXPECT_EQ(list->OnGetBounds().Height(), 85);
    EXPECT_EQ(list->OnGetBounds().Width(), 190);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(OptionListTest, OkWritesTheFocusedValueAndSignals)
{
    MainApp::Settings().OnSetTimeZone(2);
    ListForm::OptionList* list = Open(OPTION_TYPE_TIME_ZONE_ZORN);
    EXPECT_EQ(Focused(), "Pacific (US, CAN)");
    EXPECT_TRUE(list->DownArrow->OnGetEnabled());
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(Zone(), 4);
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"activate"}));
    EXPECT_EQ(Slots->Senders.back(), list);
}

TEST_F(OptionListTest, AnUnknownOptionShowsNoRowsAndStillSignals)
{
    MainApp::Settings().OnSetTimeZone(3);
    ListForm::OptionList* list = Open(0x7F00FFFF);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(list->GetFocusedCtrl(), nullptr);
    list->DoActivate(list->GetPoolItem(0));
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"activate"}));
    EXPECT_EQ(Zone(), 3);
}

}  // namespace
