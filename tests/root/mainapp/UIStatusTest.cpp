// The product widget registry's reports of the screen state to the system
// manager.

#include "tests/root/mainapp/MainAppTestSupport.h"

#include "resources/winids/WinIDs.h"

namespace {

using namespace MainAppTest;

// The system-manager reports as the call log shows them.
const std::string GraphicsUp = "NARB_ReportAsyncEvent(1, 7, [01 00 00 00], 4)";
// The bracketed bytes are 32-bit values, low byte first, and the last argument is their length.
// Event 7 carries one on/off value. Event 8 carries two, shown or gone and then the kind: 1 for
// the banner, 9 for the menu, 0A for the channel entry.
const std::string GraphicsDown = "NARB_ReportAsyncEvent(1, 7, [00 00 00 00], 4)";
const std::string BannerShown = "NARB_ReportAsyncEvent(1, 8, [01 00 00 00 01 00 00 00], 8)";
const std::string BannerGone = "NARB_ReportAsyncEvent(1, 8, [00 00 00 00 01 00 00 00], 8)";
const std::string MenuShown = "NARB_ReportAsyncEvent(1, 8, [01 00 00 00 09 00 00 00], 8)";
const std::string MenuGone = "NARB_ReportAsyncEvent(1, 8, [00 00 00 00 09 00 00 00], 8)";
const std::string EntryShown = "NARB_ReportAsyncEvent(1, 8, [01 00 00 00 0A 00 00 00], 8)";
const std::string EntryGone = "NARB_ReportAsyncEvent(1, 8, [00 00 00 00 0A 00 00 00], 8)";

class UIStatus : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        WakeToNormalTV();
    }
    // The reports made since the last call.
    std::vector<std::string> Reports()
    {
        // The log is copied before it is cleared, so each comparison covers only the steps since
        // the previous call, and a second call straight after returns nothing.
        std::vector<std::string> reports = Sim::TestMode::CallLog("NARB_ReportAsyncEvent");
        Sim::TestMode::ClearCallLog();
        return reports;
    }
    SubSystem::SubSystemClass* NonMenu() { return App()->NonMenuSystem; }
    SubSystem::SubSystemClass* Menu() { return App()->MenuSystem; }
};

TEST_F(UIStatus, AValueBarCapturesNoInputButShowsGraphics)
{
    Kit::Pin<Probe> volume = Open(WinIDs::WIN_ID_VolumeBar, Layers::LAYER_F, NonMenu());
    // Vector equality checks order and count too. The bar raises the graphics flag while kind 1 is
    // still reported as gone.
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerGone, GraphicsUp}));
    Close(volume);
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerGone, GraphicsDown}));
}

TEST_F(UIStatus, AMenuIsReportedOnceHoweverManyPagesFollow)
{
    Kit::Pin<Probe> banner = Open(WinIDs::WIN_ID_InfoBanner, Layers::LAYER_F, NonMenu());
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerShown, GraphicsUp}));

    Kit::Pin<Probe> main = Open(WinIDs::WIN_ID_MainMenu, Layers::LAYER_A, Menu());
    // The banner is withdrawn before the menu is announced, although its form stays open.
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerGone, GraphicsUp, MenuShown}));
    Kit::Pin<Probe> picture = Open(WinIDs::WIN_ID_PictureMenu, Layers::LAYER_A, Menu());
    Kit::Pin<Probe> sound = Open(WinIDs::WIN_ID_SoundMenu, Layers::LAYER_A, Menu());
    EXPECT_TRUE(Reports().empty());

    Close(sound);
    // Closing the last page alone ends the menu report, and the banner, still open, is announced
    // again.
    EXPECT_EQ(Reports(), (std::vector<std::string> {MenuGone, BannerShown, GraphicsUp}));
    Close(banner);
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerGone, GraphicsDown}));
}

TEST_F(UIStatus, TheChannelEntryIsReportedAsItsOwnKind)
{
    Kit::Pin<Probe> entry = Open(WinIDs::WIN_ID_ChannelEntry, Layers::LAYER_G, NonMenu());
    EXPECT_EQ(Reports(), (std::vector<std::string> {EntryShown, GraphicsUp}));
    Close(entry);
    EXPECT_EQ(Reports(), (std::vector<std::string> {EntryGone, GraphicsDown}));
}

TEST_F(UIStatus, ChangesDuringOneEventGiveOneReportPass)
{
    // All three state changes share one turn. Reporting after each would add the value bar's
    // BannerGone and GraphicsUp pair, as in the first test, ahead of the banner's.
    KitTest::RunTurn([&] {
        for (int32_t id : {WinIDs::WIN_ID_VolumeBar, WinIDs::WIN_ID_MuteBar, WinIDs::WIN_ID_InfoBanner}) {
            auto* form = Kit::New<Probe>(id, Layers::LAYER_F, &NonMenu()->GetClass());
            auto* state = Kit::New<SubSystem::State>(&Probe::ClassOf());
            state->Form = form;
            NonMenu()->ChangeState(state);
        }
    });
    EXPECT_EQ(Reports(), (std::vector<std::string> {BannerShown, GraphicsUp}));
    // No form was pinned here, so they are closed by layer instead of one at a time.
    KitTest::RunTurn([&] { MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_ALL); });
}

}  // namespace
