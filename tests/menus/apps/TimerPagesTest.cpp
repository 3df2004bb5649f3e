// The on-timer, no-signal power down and store demo pages: what the enable
// switch and the input grey, what Done writes (and Back does not), the time
// and channel rows in place, one row per source with its own bit, and Start
// Demo.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/apps/ApplicationPages.h"
#include "menus/apps/TimerPages.h"
#include "menus/classic/ClassicRecordMenus.h"
#include "menus/rows/ChannelSetItem.h"
#include "menus/rows/SubMenuItemValue.h"
#include "menus/rows/TimerSetItem.h"
#include "platform/velk/VelkTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using MenuSystem::AutoDemoMenu;
using MenuSystem::NoSignalPowerDownMenu;
using MenuSystem::OnTimerMenu;

// The caller gives the row count, and each of those controls must be a SubMenuItem because the
// cast result is used at once. The result has one character per row, '1' for a greyed one.
std::string Greyed(MenuSystem::ThirdMenu* page, int32_t rows)
{
    std::string greyed;
    for (int32_t i = 0; i < rows; ++i)
        greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
    return greyed;
}

VelkTimerRecord TimerRecordOf(int32_t id)
{
    // Zeroed first, so a field that the call does not fill reads as 0 instead of as stack
    // contents.
    VelkTimerRecord record {};
    VELK_GetTimer(id, &record);
    return record;
}

VelkTimerRecord TimerZero()
{
    return TimerRecordOf(0);
}

class OnTimerMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // Both the switch and the stored time outlive the page. Left in place, they would let the
        // next test start with a timer on or with a time it never set.
        KitTest::RunTurn([] { Settings().OnSetEnableTimer(0); });
        Store().RemoveString("OnTimer_Time");
        PageFixture::TearDown();
    }
    // Sets the on-timer as a viewer does, on its page: Enable On, the input
    // stepped to the tuner or to another input, Enable Off again for a
    // timer left off, then Done.
    void Timer(bool enabled, bool tuner)
    {
        // The page is held by a pin because it is still asked whether it is open after Done has
        // closed it.
        Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
        ASSERT_NE(page.Get(), nullptr);
        // The input row is greyed while the timer is off, so the timer is switched on first even
        // when it is to end up off. RIGHT toggles, hence the check before pressing it.
        if (Settings().OnGetEnableTimer() == 0)
            Hit(KEY_RIGHT);
        ASSERT_EQ(Settings().OnGetEnableTimer(), 1);
        Hit(KEY_DOWN);
        // Source 0 is the tuner. The input is stepped until being on the tuner matches what was
        // asked, with no key at all if it already does. The limit of 40 ends the loop when no
        // source fits, and the assertion after it then reports that.
        for (int step = 0; step < 40 && (Settings().OnGetTimerSource() == 0) != tuner; ++step)
            Hit(KEY_RIGHT);
        ASSERT_EQ(Settings().OnGetTimerSource() == 0, tuner);
        // The focus returns to the Enable row, where one RIGHT takes the switch from 1 back to 0
        // for a timer left off.
        Hit(KEY_UP);
        if (!enabled)
            Hit(KEY_RIGHT);
        // Done is found by the focus and not by a fixed number of steps, so the caller need not
        // work out which rows are greyed on the way.
        for (int step = 0; step < 8 && page->OnGetFocus() != page->RowAt(OnTimerMenu::Done); ++step)
            Hit(KEY_DOWN);
        Hit(KEY_OK);
        ASSERT_FALSE(page->IsOpen()) << "Done leaves the page";
        CloseAll();
    }
};

TEST_F(OnTimerMenuTest, TheSwitchGreysTheSettingsAndTheChannelNeedsTheTuner)
{
    struct Case {
        bool Enabled;
        bool Tuner;
        const char* Greyed;  // Enable, Input, Channel, Volume, Time, Done
    };
    // With the timer off the input makes no difference: the first and the last case expect the
    // same string. With it on, only Channel at index 2 depends on the tuner.
    const Case cases[] = {
        {false, true, "011110"},
        {true, true, "000000"},
        {true, false, "001000"},
        {false, false, "011110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Greyed));
        Timer(c.Enabled, c.Tuner);
        // Timer has closed its own page, so this new one shows the greying worked out from the
        // stored settings on opening.
        Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(page.Get(), OnTimerMenu::RowCount), c.Greyed);
        // Size and button place are the same in each case, so greying rows must not move the
        // layout.
        EXPECT_EQ(page->OnGetBounds().Size(), (Kit::Point {526, 240}));
        EXPECT_EQ(page->RowAt(OnTimerMenu::Done)->OnGetBounds(), (Kit::Rect {120, 191, 415, 221}));
        CloseAll();
    }

    // Switching the timer off greys at once.
    Timer(true, true);
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // The page opens with the focus on Enable. The setting changes on this key itself, with no
    // Done pressed.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetEnableTimer(), 0);
    EXPECT_EQ(Greyed(page.Get(), OnTimerMenu::RowCount), "011110");
}

TEST_F(OnTimerMenuTest, DoneStoresTheTimeSetsEveryDayAndLeavesForApplications)
{
    for (int32_t enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        // Removed in each round, so the time read at the end was stored within that round and did
        // not come from the enabled round before it.
        Store().RemoveString("OnTimer_Time");
        Timer(enabled == 1, true);
        Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
        ASSERT_NE(page.Get(), nullptr);
        KitTest::RunTurn([&] {
            page->TimeRow()->CurrentIndex = 30;
            page->TimeRow()->ToggleOption(true);
        });
        EXPECT_EQ(page->TimeRow()->OnGetValue(), 40);
        // Timer has pressed Done itself and so set the timer once already. Clearing the log here
        // leaves the single call made below to be counted.
        Sim::TestMode::ClearCallLog();
        // Called directly, with no sender, in place of walking to Done. It stores the time, sets
        // the timer and leaves the page, as the checks below expect.
        KitTest::RunTurn([&] { page->SetTimerData(nullptr); });
        Advance(100);
        // A disabled timer has its moment cancelled right after it is stored.
        EXPECT_EQ(Store().GetInteger("OnTimer_Time") != 0, enabled == 1);
        // The disabled timer is sent to the middleware too, and exactly once.
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 1u);
        const VelkTimerRecord record = TimerZero();
        // 0x7F has its seven low bits set, one for each day of the week.
        EXPECT_EQ(record.DaysOfWeek, 0x7F);
        EXPECT_EQ(record.Duration, 0);
        EXPECT_FALSE(page->IsOpen());
        EXPECT_NE(OpenPageOf<MenuSystem::ApplicationsMenu>(), nullptr);
        CloseAll();
    }
}

// A recording screen leaves the timer it edited the active one; the on-timer
// page still sets the on-timer, and the recording timer's slot stays as it was.
TEST_F(OnTimerMenuTest, DoneSetsTheOnTimerAfterARecordingTimerWasOpened)
{
    // The main menu's Record item, its manual schedule: a new timer on a free
    // slot, which the viewer leaves unsaved.
    SourceType(5);
    MenuSystem::ClassicMainMenu* menu = OpenMainMenu();
    ASSERT_NE(menu, nullptr);
    Forms::Ctrl* record = menu->Item(MenuSystem::ClassicMainMenu::ItemCount - 1);
    // The Record item is the last one. The focus is moved up until it is reached, and the limit of
    // 8 keeps a menu that never focuses it from looping for ever.
    for (int step = 0; step < 8 && menu->GetFocusedCtrl() != record; ++step)
        Turn(KEY_UP);
    ASSERT_EQ(menu->GetFocusedCtrl(), record);
    Turn(KEY_OK);
    ASSERT_NE(OpenPageOf<MenuSystem::ClassicRecordMenu>(), nullptr);
    Hit(KEY_OK);
    ASSERT_NE(Find(WinIDs::WIN_ID_RecordTimerDialog), nullptr);
    const int32_t recording = Settings().OnGetActiveTimerId();
    // If the dialog had been given the on-timer's own slot, the comparison at the end would look
    // at the very record that Timer is meant to change.
    ASSERT_NE(recording, OnTimerMenu::OnTimerId);
    // Taken while the dialog is still open, so the comparison also covers leaving it with EXIT.
    const VelkTimerRecord before = TimerRecordOf(recording);
    Hit(KEY_EXIT);
    CloseAll();

    // This is the step under test. Were the page to write to whichever timer is active, the record
    // of `recording` would change and slot 0 would not get its seven days.
    Timer(true, true);
    EXPECT_EQ(TimerZero().DaysOfWeek, 0x7F);
    EXPECT_EQ(TimerZero().Enabled, 1);
    const VelkTimerRecord after = TimerRecordOf(recording);
    EXPECT_EQ(after.DaysOfWeek, before.DaysOfWeek);
    EXPECT_EQ(after.Enabled, before.Enabled);
    EXPECT_EQ(after.Duration, before.Duration);
}

TEST_F(OnTimerMenuTest, ATimerTheSetRefusesIsToldAndThePageShowsWhatTheSetHolds)
{
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // The timer is switched on first so that the fall back to 0 after the refusal is a visible
    // change.
    Hit(KEY_RIGHT);
    ASSERT_EQ(Settings().OnGetEnableTimer(), 1);
    for (int step = 0; step < 8 && page->OnGetFocus() != page->RowAt(OnTimerMenu::Done); ++step)
        Hit(KEY_DOWN);
    // No key makes the middleware refuse the on-timer: the refusal is programmed.
    Sim::TestMode::SetResult("VELK_SetTimer", 1, 1);
    Hit(KEY_OK);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_NE(Find(WinIDs::WIN_ID_DirectMessageBar), nullptr);
    // A missing entry reads as 0, so the refused timer has left no time in the store.
    EXPECT_EQ(Store().GetInteger("OnTimer_Time"), 0);
    EXPECT_EQ(Settings().OnGetEnableTimer(), 0);
    // The setting alone is not enough: the row on the open page must also go back from 1 to 0.
    EXPECT_EQ(Kit::Cast<MenuSystem::SubMenuItemValue>(page->RowAt(OnTimerMenu::Enable))->OnGetValue(), 0);
}

TEST_F(OnTimerMenuTest, BackStoresNoTimeAndWritesNoRecord)
{
    // A time has to be in the store already, so that BACK leaving it alone can be told from a time
    // that was never written.
    Timer(true, true);
    const int32_t stored = Store().GetInteger("OnTimer_Time");
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // The timer is on with the tuner as input, so no row is greyed and four steps from Enable end
    // on Time at index 4.
    for (int i = 0; i < 4; ++i)
        Hit(KEY_DOWN);
    const int32_t shown = page->TimeRow()->OnGetValue();
    Hit(KEY_RIGHT);
    EXPECT_NE(page->TimeRow()->OnGetValue(), shown) << "the row shows the new time";
    Sim::TestMode::ClearCallLog();
    Hit(KEY_BACK);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Store().GetInteger("OnTimer_Time"), stored);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 0u);
}

TEST_F(OnTimerMenuTest, TheTimeRowStepsByTenBetweenItsLeastAndItsLastValue)
{
    Timer(true, true);
    const int32_t stored = Store().GetInteger("OnTimer_Time");
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    MenuSystem::TimerSetItem* row = page->TimeRow();
    // The indexes run from 0 to 720, which makes 720 the last value a step can reach.
    ASSERT_EQ(row->ItemCount, 721);
    struct Case {
        int32_t From;
        bool Increase;
        int32_t To;
    };
    // A step goes to the next multiple of ten, so 25 becomes 30 upwards and 20 downwards. The ends
    // wrap into each other: 10 goes down to 720 and 720 goes up to 10, so 0 is passed over.
    const Case cases[] = {{10, false, 720}, {25, true, 30},   {25, false, 20}, {30, true, 40},
                          {30, false, 20},  {715, true, 720}, {720, true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From);
        KitTest::RunTurn([&] {
            // The start value is set afresh for each case, so no case builds on the result of the
            // one before.
            row->CurrentIndex = c.From;
            row->ToggleOption(c.Increase);
        });
        EXPECT_EQ(row->CurrentIndex, c.To);
        EXPECT_EQ(row->OnGetValue(), c.To);
    }
    // The last case has wrapped from 720 to 10, and this is how 10 is shown.
    EXPECT_EQ(row->OnGetValueString().ToUtf8(), "00 : 10");
    EXPECT_EQ(Store().GetInteger("OnTimer_Time"), stored) << "the row does not write the time";
}

TEST_F(OnTimerMenuTest, ATypedTimeBelowTheLeastIsRaisedAndBackInTheEntryKeepsTheValue)
{
    Timer(true, true);
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    for (int i = 0; i < 4; ++i)
        Hit(KEY_DOWN);
    MenuSystem::TimerSetItem* row = page->TimeRow();
    // OK opens the entry on an unchanged value. Three zeros then make 0, which the closing OK
    // raises to the least value, 10.
    Hit(KEY_OK);
    EXPECT_TRUE(row->OnGetIsTimeEdit());
    EXPECT_TRUE(row->TimeEdit->OnGetVisible());
    Hit(KEY_0);
    Hit(KEY_0);
    Hit(KEY_0);
    Hit(KEY_OK);
    EXPECT_FALSE(row->OnGetIsTimeEdit());
    EXPECT_EQ(row->OnGetValue(), 10);
    EXPECT_TRUE(page->IsOpen());

    // A digit opens the entry by itself, without OK before it. BACK then drops the typed digits
    // and the 10 stays.
    Hit(KEY_0);
    Hit(KEY_2);
    EXPECT_TRUE(row->OnGetIsTimeEdit());
    Hit(KEY_BACK);
    EXPECT_FALSE(row->OnGetIsTimeEdit());
    EXPECT_EQ(row->OnGetValue(), 10);
    EXPECT_TRUE(page->IsOpen()) << "BACK in the entry stays on the page";
}

TEST_F(OnTimerMenuTest, ATypedChannelIsChosenOnlyWhenItExists)
{
    Timer(true, true);
    Kit::Pin<OnTimerMenu> page = OpenPage<OnTimerMenu>();
    ASSERT_NE(page.Get(), nullptr);
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    auto* row = Kit::Cast<MenuSystem::ChannelSetItem>(page->RowAt(OnTimerMenu::Channel));
    ASSERT_NE(row, nullptr);
    struct Case {
        std::vector<int> Keys;
        const char* Shown;
        int32_t Channel;  // packed major and minor
    };
    // The order matters: the second case expects the "4-2" that the first one left. The packed
    // form holds the major number in the upper 16 bits, so 4-2 is 4 * 65536 + 2 = 262146.
    const Case cases[] = {
        {{KEY_4, KEY_DOT, KEY_2}, "4-2", (4 << 16) | 2},
        // A channel the line-up does not have leaves the chosen one.
        {{KEY_9, KEY_9, KEY_DOT, KEY_9}, "4-2", (4 << 16) | 2},
        {{KEY_2, KEY_DOT, KEY_1}, "2-1", (2 << 16) | 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        for (int key : c.Keys)
            Hit(key);
        // The first digit opens the entry, which hides the row's value text until the entry ends.
        EXPECT_TRUE(row->OnGetIsChannelEdit());
        EXPECT_FALSE(row->ValueText->OnGetVisible());
        Hit(KEY_OK);
        EXPECT_FALSE(row->OnGetIsChannelEdit());
        EXPECT_EQ(row->OnGetValueString().ToUtf8(), c.Shown);
        // The channel reaches the settings as soon as OK ends the entry, before Done is pressed.
        EXPECT_EQ(Settings().OnGetTimerChannel(), c.Channel);
    }

    // BACK in the entry returns the row to its value and keeps the page.
    Hit(KEY_5);
    Hit(KEY_BACK);
    EXPECT_FALSE(row->OnGetIsChannelEdit());
    EXPECT_TRUE(row->ValueText->OnGetVisible());
    EXPECT_EQ(row->OnGetValueString().ToUtf8(), "2-1");
    EXPECT_TRUE(page->IsOpen());
}

class NoSignalPowerDownMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        Sim::TestMode::ClearProgram();
        // 0x3FFFFF has its 22 low bits all set. The mask outlives the page, so the toggles made by
        // these tests are undone here.
        KitTest::RunTurn([] { Settings().OnSetNoSignalPowerDown(0x3FFFFF); });
        PageFixture::TearDown();
    }
    static std::string Caption(MenuSystem::ThirdMenu* page, int32_t row)
    {
        return Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(row))->OnGetText().ToUtf8();
    }
};

TEST_F(NoSignalPowerDownMenuTest, OneRowPerSourceNamedWhoseToggleChangesOnlyItsBit)
{
    // In 0x3FFFFD only bit 1 is clear, so the rows do not all start with the same value.
    KitTest::RunTurn([] { Settings().OnSetNoSignalPowerDown(0x3FFFFD); });
    Kit::Pin<NoSignalPowerDownMenu> page = OpenPage<NoSignalPowerDownMenu>();
    ASSERT_NE(page.Get(), nullptr);
    RuziRiv::Wrapper& settings = Settings();
    const int32_t sources = settings.GetValidSourceNum();
    ASSERT_GT(sources, 2);
    EXPECT_EQ(page->OnGetItemsNum(), sources);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_EnergySavingSettingsMenu);
    for (int32_t i = 0; i < sources; ++i)
        EXPECT_EQ(Caption(page.Get(), i), settings.GetSourceName(settings.GetSourceId(i)).ToUtf8()) << i;
    auto* second = Kit::Cast<MenuSystem::SubMenuItemValue>(page->GetCtrlAt(1));
    // The bit is chosen by the source's id and not by its row number: a source with id 1 shows 0
    // under this mask, one with id 2 shows 1.
    EXPECT_EQ(second->OnGetValue(), (0x3FFFFD >> settings.GetSourceId(1)) & 1);

    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    const int32_t bit = 1 << settings.GetSourceId(1);
    // The exclusive or flips one bit and keeps the rest. With id 1 the mask becomes 0x3FFFFF, and
    // the second RIGHT brings 0x3FFFFD back.
    EXPECT_EQ(settings.OnGetNoSignalPowerDown(), 0x3FFFFD ^ bit);
    Hit(KEY_RIGHT);
    EXPECT_EQ(settings.OnGetNoSignalPowerDown(), 0x3FFFFD);
}

TEST_F(NoSignalPowerDownMenuTest, TheRowsFollowTheSourceCountUpToWhatTheMaskHolds)
{
    struct Case {
        int32_t Sources;
        int32_t Rows;
    };
    // No sources must still give a page that opens, only without rows. With 40 sources the rows
    // stop at 30.
    for (const Case& c : {Case {0, 0}, Case {40, 30}}) {
        SCOPED_TRACE(c.Sources);
        // No key changes how many inputs the set has: the count is programmed.
        Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, c.Sources);
        Kit::Pin<NoSignalPowerDownMenu> page = OpenPage<NoSignalPowerDownMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetItemsNum(), c.Rows);
        // The index one past the last row must give null, which shows that no extra control was
        // added beyond the counted ones.
        EXPECT_EQ(page->GetCtrlAt(c.Rows), nullptr);
        // No check follows these keys. They run the key handling on a page with no rows and on one
        // at its limit.
        Hit(KEY_RIGHT);
        Hit(KEY_DOWN);
        CloseAll();
        Sim::TestMode::ClearProgram("VELK_GetNumSources");
    }
}

class AutoDemoMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        KitTest::RunTurn([] {
            Settings().OnSetStartDemo(false);
            Settings().OnSetStickerDemo(0);
        });
        PageFixture::TearDown();
    }
};

TEST_F(AutoDemoMenuTest, StartDemoNeedsTheStickerDemoAndClosesEveryScreen)
{
    KitTest::RunTurn([] { Settings().OnSetStickerDemo(0); });
    Kit::Pin<AutoDemoMenu> page = OpenPage<AutoDemoMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_TRUE(page->RowAt(AutoDemoMenu::StartDemo)->OnGetIsDisabled());
    // The focus is put on the greyed row directly, so that OK really reaches it and the refusal is
    // not just a matter of the focus being elsewhere.
    KitTest::RunTurn([&] { page->OnSetFocus(page->RowAt(AutoDemoMenu::StartDemo)); });
    Hit(KEY_OK);
    EXPECT_FALSE(Settings().OnGetStartDemo());
    EXPECT_TRUE(page->IsOpen());

    KitTest::RunTurn([&] { page->OnSetFocus(page->RowAt(AutoDemoMenu::StickerDemo)); });
    // RIGHT takes the sticker demo from 0 to 1, and Start Demo must become usable in the open page
    // at once.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetStickerDemo(), 1);
    EXPECT_FALSE(page->RowAt(AutoDemoMenu::StartDemo)->OnGetIsDisabled());
    // Two steps down lead from the Sticker Demo row to Start Demo.
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_OK);
    EXPECT_TRUE(Settings().OnGetStartDemo());
    EXPECT_FALSE(page->IsOpen());
}

}  // namespace
