// The access-point lists over the simulated line-up's wireless networks:
// HomeNetwork (WPA2, signal 82, 11b/g/n), Neighbours-5G (WPA2, 45, 11a/n),
// CoffeeShop (open, 30, 11b/g) and "Old Router" (WEP, 25, 11b/g).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/Settings.h"
#include "network/lists/AccessPointList.h"
#include "network/lists/ApCourier.h"
#include "network/lists/ApItem.h"
#include "network/lists/ApItem_Protocol.h"
#include "network/lists/ZornAccessPointList.h"
#include "network/lists/ZornApCourier.h"
#include "network/lists/ZornApItem.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/WirelessScanDialog.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "tests/lists/SimListFixture.h"

namespace {

// Shares its name with the Network namespace without a clash: in front of :: only namespaces and
// types are looked up, so Network::WirelessScanDialog still means the namespace, while Network()
// calls this function.
RuziRiv::NetworkSetup* Network()
{
    return MainApp::Settings().NetworkSetup;
}

class AccessPointListTest : public ListTest::SimFixture {
protected:
    void TearDown() override
    {
        // A test that opens no list leaves the pin empty.
        if (Owner_) {
            Root->Remove(Owner_);
            Owner_ = Kit::Pin<ListTest::KeyOwner>();
        }
        RuziRiv::NetworkSetup* setup = Network();
        // The network setup is shared through the settings, so whatever a scan left there would
        // reach the next test. All the slots are emptied, not just the first NumAccessPoints, and
        // a KeepScanResult left set could make the next list skip its scan.
        for (int32_t i = 0; i < RuziRiv::NetworkSetup::MaxAccessPoints; ++i)
            setup->AccessPoints.Set(i, nullptr);
        setup->NumAccessPoints = 0;
        setup->SelectedIndex = 0;
        setup->KeepScanResult = false;
        ListTest::SimFixture::TearDown();
    }

    // Puts the list into an owner dialog (which keeps the keys the list
    // leaves), starts it with the dialog as parent and lets the scan finish.
    template <class List>
    List* Open(List* list, Primitives::KeyRoutingForm* dialog, bool finishScan = true)
    {
        // Each call makes a new owner and overwrites the pin. A test that opens a second list
        // therefore takes the first owner out of Root beforehand, or the old list would stay in
        // the tree.
        Owner_ = Kit::New<ListTest::KeyOwner>();
        Owner_->OnSetBounds({0, 0, 960, 540});
        Root->Add(Owner_);
        Root->OnSetFocus(Owner_);
        // Choosing an access point ends up in the recorder, where tests read it as "activate" in
        // Slots->Calls with the list as sender.
        list->OnConnectAP = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Activate);
        // ZornRows and ApRows read their rows through this pointer, so they describe the list
        // opened last.
        Shown = list;
        Owner_->Add(list);
        Owner_->OnSetFocus(list);
        // The list starts its scan in here, unless kept results are waiting. Anything that has to
        // affect the start, such as KeepScanResult, must be set before Open.
        Turn([&] { list->Initialize(Kit::New<Primitives::KeyRoutingParameter>(dialog)); });
        // Tests that watch the running scan, or expect none at all, pass false and move the clock
        // themselves.
        if (finishScan) {
            Sim::TestMode::AdvanceClock(2000);
            // The simulated clock does not deliver results by itself: GetScanResult has to be
            // called to load them, and it returns how many access points were found.
            Turn([&] { EXPECT_EQ(list->GetScanResult(), 4); });
            Turn();
        }
        return list;
    }
    // The texts of every row view: name, then the other columns.
    std::vector<std::string> ZornRows()
    {
        std::vector<std::string> rows;
        for (Forms::Ctrl* ctrl : Shown->GetWindow()) {
            // The cast is unchecked, so this may be called only while a ZornAccessPointList is
            // shown. ApRows needs an AccessPointList in the same way.
            auto* row = static_cast<ListForm::ZornApItem*>(ctrl);
            // A filled row reads like "HomeNetwork locked 11b/g/n 3". An empty one comes out as a
            // single space, because the separator after the name is added even without a lock, and
            // a hidden signal bar adds nothing.
            rows.push_back(row->OnGetText().ToUtf8() + (row->LockImage->OnGetVisible() ? " locked " : " ") +
                           row->ModeText->OnGetString().ToUtf8() +
                           (row->SignalBar->OnGetVisible() ? " " + std::to_string(row->SignalBar->OnGetValue()) : ""));
        }
        return rows;
    }
    std::vector<std::string> ApRows()
    {
        std::vector<std::string> rows;
        for (Forms::Ctrl* ctrl : Shown->GetWindow()) {
            auto* row = static_cast<ListForm::ApItem*>(ctrl);
            // The separators are always there, so a row without an access point reads "|||".
            rows.push_back(row->OnGetText().ToUtf8() + "|" + row->MacText->OnGetString().ToUtf8() + "|" +
                           row->ChannelText->OnGetString().ToUtf8() + "|" + row->SignalText->OnGetString().ToUtf8());
        }
        return rows;
    }

    Kit::Pin<ListTest::KeyOwner> Owner_;
};

TEST_F(AccessPointListTest, ScanResultsFillTheRowsInScanOrder)
{
    auto* list = Open(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>());
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_Scan"), (std::vector<std::string> {"VELK_WLAN_Scan(null)"}));
    EXPECT_TRUE(list->OnGetEnabled());
    // Six row views for four access points, so the last two are empty. Signal 82 arrives as level
    // 3, and 45, 30 and 25 all arrive as level 1.
    EXPECT_EQ(ZornRows(), (std::vector<std::string> {"HomeNetwork locked 11b/g/n 3", "Neighbours-5G locked 11a/n 1",
                                                     "CoffeeShop 11b/g 1", "Old Router locked 11b/g 1", " ", " "}));

    Root->Remove(Owner_);
    Owner_ = Kit::Pin<ListTest::KeyOwner>();
    auto* table = Kit::New<ListForm::AccessPointList>();
    // In this mode the second column holds the protocol text, and its heading changes to match.
    table->ProtocolMode = true;
    Open(table, Kit::New<Network::EasySetupPIN_ApList>());
    EXPECT_EQ(table->MacHeader->OnGetString().ToUtf8(), "Mode");
    // Each access point on its channel of the line-up.
    EXPECT_EQ(ApRows(), (std::vector<std::string> {"HomeNetwork|11b/g/n|11|MEDIUM", "Neighbours-5G|11a/n|36|WEAK",
                                                   "CoffeeShop|11b/g|1|WEAK", "Old Router|11b/g|6|WEAK", "|||", "|||",
                                                   "|||", "|||"}));
}

TEST_F(AccessPointListTest, ModeAndSignalTextsFollowTheirTables)
{
    struct Case {
        uint8_t Mode;
        uint8_t Signal;
        const char* ModeText;
        const char* SignalText;
        int32_t Bar;
    };
    // The values sit at the edges of the tables. Mode 15 is the highest one here with a text of
    // its own, and 16 and 255 fall back to "None". Signal words change from 1 to 2 and from 3 to
    // 4, and the bar stops at 4, so 7 and 255 both fill it.
    const Case cases[] = {
        {0, 0, "None", "WEAK", 0},           {6, 1, "11b/g", "WEAK", 1},        {10, 2, "Unsupported", "MEDIUM", 2},
        {11, 3, "Unsupported", "MEDIUM", 3}, {15, 4, "11a/b/g/n", "STRONG", 4}, {16, 7, "None", "STRONG", 4},
        {255, 255, "None", "STRONG", 4},
    };
    Turn([&] {
        // The same two rows take every case in turn, so a text left over from the case before
        // would show up as a failure. The pins keep them alive, since they belong to no list.
        Kit::Pin<ListForm::ApItem_Protocol> row = Kit::New<ListForm::ApItem_Protocol>();
        Kit::Pin<ListForm::ZornApItem> zornRow = Kit::New<ListForm::ZornApItem>();
        for (const Case& c : cases) {
            auto* courier = Kit::New<ListForm::ApCourier>();
            courier->NetworkName = "Net";
            courier->Mode = c.Mode;
            courier->Signal = c.Signal;
            row->SetData(courier);
            EXPECT_EQ(row->MacText->OnGetString().ToUtf8(), c.ModeText) << int(c.Mode);
            EXPECT_EQ(row->SignalText->OnGetString().ToUtf8(), c.SignalText) << int(c.Signal);
            // The courier comes back as it went in.
            auto* back = Kit::Cast<ListForm::ApCourier>(row->GetData(nullptr));
            // Limits apply to the display only: signal 255 shows as STRONG but is handed back as
            // 255.
            EXPECT_EQ(back->Mode, c.Mode);
            EXPECT_EQ(back->Signal, c.Signal);

            auto* zorn = Kit::New<ListForm::ZornApCourier>();
            zorn->NetworkName = "Net";
            zorn->Mode = c.Mode;
            zorn->Signal = c.Signal;
            zornRow->SetData(zorn);
            EXPECT_EQ(zornRow->ModeText->OnGetString().ToUtf8(), c.ModeText) << int(c.Mode);
            EXPECT_EQ(zornRow->SignalBar->OnGetValue(), c.Bar) << int(c.Signal);
        }
        // In French and Spanish.
        for (auto [language, text] :
             {std::pair {Kit::LanguageFrench, "FORT"}, std::pair {Kit::LanguageSpanish, "FUERTE"}}) {
            // The language is switched before SetData, so the text has to be looked up in the new
            // language when the courier is set.
            Kit::SetLanguage(language);
            auto* courier = Kit::New<ListForm::ApCourier>();
            courier->NetworkName = "Net";
            courier->Signal = 4;
            row->SetData(courier);
            EXPECT_EQ(row->SignalText->OnGetString().ToUtf8(), text);
        }
        // The language is set for the whole process, so it goes back to English before other
        // checks and tests run.
        Kit::SetLanguage(Kit::LanguageEnglish);
        // A row without a courier empties every column.
        row->SetData(nullptr);
        // Lengths cannot be negative, so a sum of 0 means that each of the four texts is empty.
        EXPECT_EQ(row->OnGetText().Length() + row->MacText->OnGetString().Length() +
                      row->ChannelText->OnGetString().Length() + row->SignalText->OnGetString().Length(),
                  0);
    });
}

TEST_F(AccessPointListTest, ANewScanEmptiesAndDisablesTheListUntilResultsCome)
{
    auto* list = Open(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>());
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    // The focus is moved off the first row so that its return to index 0 during the new scan can
    // be seen.
    EXPECT_EQ(Focused(), "CoffeeShop");

    // The owner's first function key.
    Sim::TestMode::ClearCallLog();
    Turn([&] { list->StartScan(); });
    Turn();
    // The log was cleared after the list's own first scan, so this counts the new one alone.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_Scan").size(), 1u);
    EXPECT_FALSE(list->OnGetEnabled());
    EXPECT_EQ(Network()->NumAccessPoints, 0);
    EXPECT_EQ(ZornRows(), std::vector<std::string>(6, " "));
    EXPECT_EQ(list->GetFocusIndex(), 0);
    // No row shows the focus while the list takes no keys.
    for (Forms::Ctrl* row : list->GetWindow())
        EXPECT_NE(static_cast<ListForm::ZornApItem*>(row)->OnGetBackgroundBitmap(), &Bitmaps::WiFiScanButtonFocus);

    // A scan that finds nothing leaves it disabled.
    Sim::TestMode::AdvanceClock(2000);
    // The forced count of 0 lasts for one call. The first GetScanResult finds nothing, and the
    // next one gets the four networks without another scan.
    Sim::TestMode::SetOutInt("VELK_WLAN_GetScanResults", 0, 0, 1);
    Turn([&] { EXPECT_EQ(list->GetScanResult(), 0); });
    EXPECT_FALSE(list->OnGetEnabled());
    Turn([&] { EXPECT_EQ(list->GetScanResult(), 4); });
    Turn();
    EXPECT_TRUE(list->OnGetEnabled());
    EXPECT_EQ(Focused(), "HomeNetwork");
    EXPECT_EQ(static_cast<ListForm::ZornApItem*>(list->GetWindow().front())->OnGetBackgroundBitmap(),
              &Bitmaps::WiFiScanButtonFocus);
}

// While a scan runs the empty rows say so; the line goes when the scan ends,
// with results or with none (the owner then shows its notice).
TEST_F(AccessPointListTest, EmptyRowsSaySearchingWhileTheScanRuns)
{
    // A generic lambda, because the two list classes are used here only through members of the
    // same names: Searching, StartScan, StopSearching and GetScanResult.
    auto check = [&](auto* list, Primitives::KeyRoutingForm* owner) {
        Open(list, owner, false);
        Turn();
        EXPECT_TRUE(list->Searching->OnGetVisible());
        EXPECT_EQ(list->Searching->OnGetString().ToUtf8(), "Searching...");
        EXPECT_FALSE(list->Searching->GetFit().Clipped());
        // Children are drawn in order, so the line has to be the last child or the rows would
        // cover it.
        EXPECT_EQ(list->ChildAt(list->ChildCount() - 1), list->Searching.Get()) << "drawn over the rows";
        // Inside one row, clear of the lines between them.
        const Kit::Rect line = list->Searching->OnGetBounds();
        bool inRow = false;
        // The top and bottom edges must both equal those of one row. Which row it is does not
        // matter.
        for (Forms::Ctrl* row : list->GetWindow())
            inRow = inRow || (row->OnGetBounds().Top == line.Top && row->OnGetBounds().Bottom == line.Bottom);
        EXPECT_TRUE(inRow) << line.Top << ".." << line.Bottom;
        Sim::TestMode::AdvanceClock(2000);
        // Forces one empty answer, the first of three ways for the line to go: no results,
        // results, and StopSearching while the scan is still open.
        Sim::TestMode::SetOutInt("VELK_WLAN_GetScanResults", 0, 0, 1);
        Turn([&] { EXPECT_EQ(list->GetScanResult(), 0); });
        EXPECT_FALSE(list->Searching->OnGetVisible()) << "nothing found";
        Turn([&] { list->StartScan(); });
        EXPECT_TRUE(list->Searching->OnGetVisible());
        Sim::TestMode::AdvanceClock(2000);
        Turn([&] { EXPECT_EQ(list->GetScanResult(), 4); });
        EXPECT_FALSE(list->Searching->OnGetVisible()) << "results";
        Turn([&] { list->StartScan(); });
        Turn([&] { list->StopSearching(); });
        EXPECT_FALSE(list->Searching->OnGetVisible()) << "the owner gave up waiting";
        // Takes the owner out of the tree so that the second list starts without the first one
        // beside it.
        Turn([&] { Root->Remove(Owner_); });
    };
    {
        SCOPED_TRACE("the framed list");
        check(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>());
    }
    {
        SCOPED_TRACE("the table");
        check(Kit::New<ListForm::AccessPointList>(), Kit::New<Network::EasySetupPIN_ApList>());
    }
}

TEST_F(AccessPointListTest, KeptResultsAreShownOnceWithoutAScan)
{
    // Scans and loads the results without any list, which leaves four access points in the setup
    // for the list opened below.
    Network()->WLAN_ScanAccessPoint({});
    Sim::TestMode::AdvanceClock(2000);
    ASSERT_EQ(Network()->WLAN_LoadAccessPoints(), 4);
    Network()->KeepScanResult = true;
    // Drops the scan made just above, so that the log holds only what the list itself asks for.
    Sim::TestMode::ClearCallLog();
    auto* list = Open(Kit::New<ListForm::AccessPointList>(), Kit::New<Network::EasySetupPIN_ApList>(), false);
    Turn();
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_WLAN_Scan").empty());
    // The list uses the request up when it takes the results, which is why the next one scans
    // again.
    EXPECT_FALSE(Network()->KeepScanResult);
    EXPECT_TRUE(list->OnGetEnabled());
    EXPECT_EQ(Focused(), "HomeNetwork");

    // The next one scans again; a kept request without results scans too.
    Root->Remove(Owner_);
    Owner_ = Kit::Pin<ListTest::KeyOwner>();
    Open(Kit::New<ListForm::AccessPointList>(), Kit::New<Network::EasySetupPIN_ApList>(), false);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_Scan").size(), 1u);
    Root->Remove(Owner_);
    Owner_ = Kit::Pin<ListTest::KeyOwner>();
    // The list before this one started a scan whose results were never fetched, so there is
    // nothing to keep. The flag alone does not stop the new list from scanning, and the count goes
    // from 1 to 2.
    Network()->KeepScanResult = true;
    Open(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>(), false);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_Scan").size(), 2u);
}

TEST_F(AccessPointListTest, APinJoinStartsOnlyFromANamedRowAndNeverShowsThePin)
{
    std::vector<std::string> seen;
    // Collects all trace output from here on, including what opening the list writes. The sink
    // refers to a local vector, so the old one has to be back in place before the test ends.
    Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { seen.emplace_back(line); });
    auto* list = Kit::New<ListForm::AccessPointList>();
    // Set before Open so that everything traced or logged while the list starts is covered by the
    // search at the end.
    list->PIN = "27380163";
    Open(list, Kit::New<Network::EasySetupPIN_ApList>());

    // Row view 5 shows no access point: nothing happens.
    Turn([&] { list->ConnectAP(list->GetPoolItem(5)); });
    EXPECT_TRUE(Slots->Calls.empty());
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_WLAN_WPSJoinByPinEx").empty());

    // Neighbours-5G.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"activate"}));
    EXPECT_EQ(Slots->Senders.back(), list);
    EXPECT_EQ(Network()->SelectedIndex, 1);
    // The log entry carries the network name but no PIN.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_WPSJoinByPinEx"),
              (std::vector<std::string> {"VELK_WLAN_WPSJoinByPinEx(\"Neighbours-5G\", 1)"}));
    Kit::SetTraceSink(old);
    // Searches the whole call log, not only the join call, and then the trace lines.
    for (const std::string& line : Sim::TestMode::CallLog())
        EXPECT_EQ(line.find("27380163"), std::string::npos) << line;
    for (const std::string& line : seen)
        EXPECT_EQ(line.find("27380163"), std::string::npos) << line;
}

TEST_F(AccessPointListTest, ChoosingAnOpenNetworkJoinsItAndASecuredOneOnlyRemembersIt)
{
    auto* list = Open(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>());
    Press(Core::KEY_OK);  // HomeNetwork, WPA2
    // For a secured network the list keeps the name and security type and signals its owner, but
    // starts no join.
    EXPECT_EQ(list->SelectedSecurity, 4);
    EXPECT_EQ(list->SelectedNetworkName.ToUtf8(), "HomeNetwork");
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_WLAN_JoinNetwork").empty());

    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);  // CoffeeShop, open
    EXPECT_EQ(list->SelectedSecurity, 0);
    EXPECT_EQ(list->SelectedNetworkName.ToUtf8(), "CoffeeShop");
    EXPECT_EQ(Network()->SelectedIndex, 2);
    // The log was not cleared in between, so this single entry also confirms that HomeNetwork was
    // never joined.
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_JoinNetwork"),
              (std::vector<std::string> {"VELK_WLAN_JoinNetwork(\"CoffeeShop\", 0)"}));
    // Both choices signal the owner, whether or not a join was started.
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"activate", "activate"}));

    // An empty row view neither joins nor signals.
    Turn([&] { list->ConnectAP(list->GetPoolItem(5)); });
    // Both counts are unchanged from before the call.
    EXPECT_EQ(Slots->Calls.size(), 2u);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_WLAN_JoinNetwork").size(), 1u);
}

TEST_F(AccessPointListTest, DownOnTheLastRowLeavesTheScanListAndWrapsTheTable)
{
    Open(Kit::New<ListForm::ZornAccessPointList>(), Kit::New<Network::WirelessScanDialog>());
    // Four access points: down on the fourth goes to the dialog.
    for (int32_t i = 0; i < 3; ++i)
        Press(Core::KEY_DOWN);
    EXPECT_TRUE(Owner_->Keys.empty());
    EXPECT_EQ(Focused(), "Old Router");
    Press(Core::KEY_DOWN);
    // The wrap is left out here: the key is passed on to the owner and the row keeps its focus.
    EXPECT_EQ(Owner_->Keys, (std::vector<int> {Core::KEY_DOWN}));
    EXPECT_EQ(Focused(), "Old Router");

    Root->Remove(Owner_);
    Owner_ = Kit::Pin<ListTest::KeyOwner>();
    Open(Kit::New<ListForm::AccessPointList>(), Kit::New<Network::EasySetupPIN_ApList>());
    // Up on the first row wraps to the last one with an access point, skipping the empty views
    // below it.
    Press(Core::KEY_UP);
    EXPECT_EQ(Focused(), "Old Router");
    // The first down wraps from Old Router to HomeNetwork and the second reaches Neighbours-5G,
    // and neither key gets to the owner.
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    EXPECT_TRUE(Owner_->Keys.empty());
    EXPECT_EQ(Focused(), "Neighbours-5G");
}

}  // namespace
