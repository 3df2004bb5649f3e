// The info banner: which panels it shows when, the info key's cycle, the
// refresh and the time-outs, on the virtual clock.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/BannerTestSupport.h"

#include "nonmenu/system/BannerBasicInfo.h"
#include "nonmenu/system/BannerEPGInfo.h"
#include "nonmenu/system/BannerHDMIInfo.h"
#include "nonmenu/system/InfoBanner.h"

namespace {

using namespace BannerTest;
using NonMenuSystem::InfoBanner;

// Tunes a channel or picks a source first, then opens the banner and moves the virtual clock.
// Panels are read from the banner's own fields, which are null while a panel is not shown.
class InfoBannerTest : public BannerFixture {
protected:
    // Null once the banner has closed, so a test that reads it afterwards pins it while it is
    // open.
    InfoBanner* Banner() { return Kit::Cast<InfoBanner>(Find(WinIDs::WIN_ID_InfoBanner)); }
    // What a channel or source change shows.
    void ShowInfoBar()
    {
        KitTest::RunTurn([&] { NonMenu()->ShowInfoBar(true, -1); });
    }
    // Goes through Dispatch as a real key would, so it also opens a banner when none is on show.
    // Tests that call ProcessInfoKey on the banner skip that step.
    void PressInfo() { Dispatch(Key(Core::KEY_INFO)); }
    // Writes to the settings and not to the banner, so the tests that switch it on set it back to
    // 0 at their end.
    static void HdmiInformation(int32_t on) { MainApp::Settings().OnSetHDMIInformationDisplay(on); }
};

TEST_F(InfoBannerTest, AChannelChangeShowsTheBasicPanelUntilTheTimeOut)
{
    Tune(TunedChannel(true, 7, 1, "KSEVEN"));
    ShowInfoBar();
    // Pinned so that the timer and the panels of the closed banner can still be checked at the
    // end.
    Kit::Pin<InfoBanner> banner = Banner();
    ASSERT_NE(banner.Get(), nullptr);
    EXPECT_EQ(banner->OnGetLayer(), Layers::LAYER_E);
    EXPECT_EQ(banner->OnGetBounds(), (Kit::Rect {0, 0, 960, 540}));
    ASSERT_NE(banner->BasicInfoPanel.Get(), nullptr);
    EXPECT_EQ(banner->BasicInfoPanel->OnGetBounds(), (Kit::Rect {40, 40, 290, 166}));
    EXPECT_EQ(banner->EPGInfoPanel.Get(), nullptr) << "only the info key adds the programme panel";
    EXPECT_EQ(banner->HDMIInfoPanel.Get(), nullptr);

    // The banner lasts six seconds without a key: still there at 5.9, gone at 6.1.
    Advance(5900);
    EXPECT_EQ(Banner(), banner.Get());
    Advance(200);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(banner->RefreshTimer->OnGetEnabled()) << "a closed banner refreshes nothing";
    EXPECT_FALSE(banner->BasicInfoPanel) << "and keeps no panel";
}

TEST_F(InfoBannerTest, PanelsReloadTwoSecondsAfterOpeningAndEveryFourSeconds)
{
    Tune(TunedChannel(false, 3, 0, "BEFORE"));
    ShowInfoBar();
    // A plain pointer kept through the whole test. It stays good only because a refresh reloads
    // the open panel and does not make a new one.
    auto* basic = Kit::Cast<NonMenuSystem::BannerBasicInfo>(Banner()->BasicInfoPanel.Get());
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "BEFORE");

    Tune(TunedChannel(false, 3, 0, "AT 2 S"));
    // The new name must not show at 1.9 seconds, only after the first refresh at 2, which is
    // checked at 2.1.
    Advance(1900);
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "BEFORE");
    Advance(200);
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "AT 2 S");
    EXPECT_EQ(Banner()->BasicInfoPanel.Get(), basic) << "an open panel is reloaded in place";

    // An info press at 3 s reloads and restarts the time-out; the refresh
    // keeps its own beat.
    Advance(1000);
    Tune(TunedChannel(false, 3, 0, "AT 3 S"));
    PressInfo();
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "AT 3 S");
    Tune(TunedChannel(false, 3, 0, "AT 6 S"));
    // The clock stands at about 3.1 seconds here. This step takes it to 5.9 and the next to 6.1,
    // on either side of the refresh due at 6, four seconds after the first.
    Advance(2800);
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "AT 3 S");
    Advance(200);
    EXPECT_EQ(Utf8(basic->ChannelName->OnGetString()), "AT 6 S");
    // Without the press at 3 seconds the banner would have timed out at 6.
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->InfoKeyPressed);
}

TEST_F(InfoBannerTest, TheInfoKeyOnAnHdmiInputAddsTheSignalPanelWhenItIsSwitchedOn)
{
    SourceType(5);
    // The second pass, with the setting off, shows that the press is counted and the banner kept
    // even when it adds no panel.
    for (int32_t on : {1, 0}) {
        SCOPED_TRACE(on);
        HdmiInformation(on);
        ShowInfoBar();
        ASSERT_NE(Banner(), nullptr);
        EXPECT_EQ(Banner()->HDMIInfoPanel.Get(), nullptr);
        PressInfo();
        ASSERT_NE(Banner(), nullptr);
        EXPECT_EQ(Banner()->InfoKeyCount, 1);
        EXPECT_NE(Banner()->BasicInfoPanel.Get(), nullptr);
        EXPECT_EQ(Banner()->HDMIInfoPanel.Get() != nullptr, on == 1);
        if (on) {
            EXPECT_TRUE(Banner()->HDMIInfoPanel->IsOpen());
        }
        // Closing is the same with or without the signal panel, and it leaves the next pass to
        // start with no banner open.
        PressInfo();
        EXPECT_EQ(Banner(), nullptr) << "the second press closes the banner";
    }
    HdmiInformation(0);
}

TEST_F(InfoBannerTest, OnAnAnalogueChannelTheFirstPressShowsAndTheSecondCloses)
{
    Tune(TunedChannel(false, 3, 0, "WTHREE"));
    // With no banner open, the press opens one and already counts as the first, so the next press
    // closes it.
    PressInfo();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->InfoKeyPressed);
    EXPECT_NE(Banner()->BasicInfoPanel.Get(), nullptr);
    EXPECT_EQ(Banner()->EPGInfoPanel.Get(), nullptr);
    PressInfo();
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(InfoBannerTest, ASourceChangeDropsTheSignalPanelAtTheNextRefresh)
{
    SourceType(5);
    HdmiInformation(1);
    ShowInfoBar();
    PressInfo();
    ASSERT_NE(Banner(), nullptr);
    // Pinned so that the test can still ask the panel whether it is open after the banner has let
    // go of it.
    Kit::Pin<NonMenuSystem::BannerForm> signal = Banner()->HDMIInfoPanel.Get();
    ASSERT_NE(signal.Get(), nullptr);

    SourceType(1);
    Tune(TunedChannel(false, 3, 0, "WTHREE"));
    // The banner does not react to the source change itself: the panel is still there at 1 second
    // and goes with the refresh at 2.
    Advance(1000);
    EXPECT_EQ(Banner()->HDMIInfoPanel.Get(), signal.Get());
    Advance(1100);
    EXPECT_EQ(Banner()->HDMIInfoPanel.Get(), nullptr);
    EXPECT_FALSE(signal->IsOpen());
    EXPECT_NE(Banner()->BasicInfoPanel.Get(), nullptr);
    HdmiInformation(0);
}

TEST_F(InfoBannerTest, ShowInfoBarReusesAnOpenBannerAndStartsTheCycleAgain)
{
    SourceType(5);
    HdmiInformation(1);
    ShowInfoBar();
    PressInfo();
    Kit::Pin<InfoBanner> banner = Banner();
    ASSERT_NE(banner.Get(), nullptr);
    ASSERT_NE(banner->HDMIInfoPanel.Get(), nullptr);

    // The banner object is kept, but the pressed flag, the count and the signal panel are all
    // cleared.
    ShowInfoBar();
    EXPECT_EQ(Banner(), banner.Get());
    EXPECT_FALSE(banner->InfoKeyPressed);
    EXPECT_EQ(banner->InfoKeyCount, 0);
    EXPECT_EQ(banner->HDMIInfoPanel.Get(), nullptr);
    // Had the cycle not started again, this would be the second press and would close the banner.
    PressInfo();
    EXPECT_EQ(Banner(), banner.Get()) << "the next press is a first press again";
    HdmiInformation(0);
}

TEST_F(InfoBannerTest, TheProgrammePanelKeepsTheBannerAMinute)
{
    Tune(TunedChannel(true, 7, 1, "KSEVEN"));
    ShowInfoBar();
    Kit::Pin<InfoBanner> banner = Banner();
    ASSERT_NE(banner.Get(), nullptr);
    EXPECT_TRUE(banner->OnGetIsEPGDisplayed());
    // The info key itself opens the mini guide on a digital channel; a press
    // counted by the banner shows the programme now, then next.
    KitTest::RunTurn([&] {
        banner->ProcessInfoKey();
        // Comes after the key, so that the time-out is set with the programme panel already on
        // show.
        banner->ResetTimeout();
    });
    auto* programme = Kit::Cast<NonMenuSystem::BannerEPGInfo>(banner->EPGInfoPanel.Get());
    ASSERT_NE(programme, nullptr);
    EXPECT_EQ(programme->OnGetBounds(), (Kit::Rect {269, 47, 916, 176}));
    EXPECT_EQ(programme->EPGIndex, 0);
    EXPECT_EQ(banner->OnGetTimeOutValue(), InfoBanner::EPGTimeOut);
    // The same panel moves on from index 0, the programme now, to index 1, the next one; no second
    // panel is made.
    KitTest::RunTurn([&] { banner->ProcessInfoKey(); });
    EXPECT_EQ(programme->EPGIndex, 1);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix of the title.
    EXPECT_EQ(Utf8(programme->Title->OnGetString()).rfind("Next: ", 0), 0u);

    // The clock has not moved since ResetTimeout, so the minute runs from there: open at 59
    // seconds, closed at 60.2. Many refreshes fall in between and must leave the same panel in
    // place.
    Advance(59000);
    EXPECT_EQ(Banner(), banner.Get());
    EXPECT_EQ(banner->EPGInfoPanel.Get(), programme) << "refreshed in place";
    Advance(1200);
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(InfoBannerTest, TheThirdCountedPressClosesABannerWithTheProgrammePanel)
{
    Tune(TunedChannel(true, 7, 1, "KSEVEN"));
    ShowInfoBar();
    Kit::Pin<InfoBanner> banner = Banner();
    ASSERT_NE(banner.Get(), nullptr);
    // The first press shows the programme now and the second the next one, so closing takes one
    // press more than without the programme panel.
    for (int press = 1; press <= 2; ++press) {
        KitTest::RunTurn([&] { banner->ProcessInfoKey(); });
        ASSERT_EQ(Banner(), banner.Get()) << press;
    }
    KitTest::RunTurn([&] { banner->ProcessInfoKey(); });
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(InfoBannerTest, AClassThatIsNoPanelOpensNothing)
{
    ShowInfoBar();
    Kit::Pin<InfoBanner> banner = Banner();
    ASSERT_NE(banner.Get(), nullptr);
    NonMenuSystem::BannerForm* panel = nullptr;
    // A real class that is no BannerForm must give null, just as a null class does below, and not
    // a panel of the wrong type.
    KitTest::RunTurn([&] { panel = banner->CreateBannerForm(&Structures::RefString::ClassOf()); });
    EXPECT_EQ(panel, nullptr);
    KitTest::RunTurn([&] { panel = banner->CreateBannerForm(nullptr); });
    EXPECT_EQ(panel, nullptr);
}

}  // namespace
