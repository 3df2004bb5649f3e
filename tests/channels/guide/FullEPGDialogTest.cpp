// The full programme guide over the simulated set: what it shows when it
// opens, how it follows a channel acquisition, the keys it handles itself
// and the video window it keeps.

#include "GuideTestSupport.h"
#include "facade/ruziriv/Settings.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/Message.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"

namespace {

using namespace GuideTest;

// Opens the full guide over the simulated set, feeds it keys, middleware events or messages, and
// reads the outcome from its views, the settings and the simulator's call log. OpenGuide fills the
// shared Guide pin, so it has to run before Acquired or an assertion touches the guide. Whatever
// the guide works out while opening, such as the live state, medium or tuned channel, is arranged
// before that call. Tests that need a fresh opening per case end the round with CloseAll, while
// the others keep one guide open and set the state up again for each case.
class FullEPGDialogTest : public GuideFixture {
protected:
    // The source text test leaves its loop with the medium at 1, so the setting goes back to 0
    // here whichever test ran. This comes before the base teardown, which drops the guide pins and
    // closes the screen.
    void TearDown() override
    {
        MainApp::Settings().OnSetAntCableIn(0);
        GuideFixture::TearDown();
    }
    // Hands the event straight to the guide's own handler, so a test can give any status without
    // making the simulated tuner produce it. Guide must already be open. The return value is
    // whatever HandleEvent answered.
    Kit::XObject* Acquired(int32_t status)
    {
        auto* event = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
        event->Status = status;
        Kit::XObject* answer = nullptr;
        KitTest::RunTurn([&] { answer = Guide->HandleEvent(event); });
        return answer;
    }
    std::string Text(Views::Text* text) { return text->OnGetString().ToUtf8(); }
    // The pixels an image view draws, alone, over its bounds.
    static std::vector<uint32_t> Drawn(Views::Image* image)
    {
        const Kit::Rect bounds = image->OnGetBounds();
        Graphics::Canvas canvas(bounds.Width(), bounds.Height());
        {
            // The inner scope ends the painter before the canvas is read back below.
            Graphics::Painter painter(canvas);
            // The offset cancels the image's own position: a logo whose top is 11 is moved up by
            // 11 and lands at the canvas origin. Two images placed differently on screen can
            // therefore be compared.
            image->Draw(painter, {0, 0, bounds.Width(), bounds.Height()}, {-bounds.Left, -bounds.Top}, 255);
        }
        // Pixels are collected row by row, so two results are equal only when their count and
        // their colours in this order agree.
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < bounds.Height(); ++y)
            for (int32_t x = 0; x < bounds.Width(); ++x)
                pixels.push_back(canvas.Pixels().At(x, y));
        return pixels;
    }
};

TEST_F(FullEPGDialogTest, ARecordingOrTimeshiftingTunerIsOnlyBrowsed)
{
    const struct {
        int32_t Live;
        bool Recording;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Live);
        // The state is set before the guide opens, because the flags checked below are decided
        // without any further key or event.
        LiveState(c.Live);
        OpenGuide();
        // One condition drives both results: states 2 and 3 show the record flag and restrict the
        // list to browsing, states 0 and 1 do neither. Browsing only must not leave the list busy,
        // since a busy list holds back its navigation keys.
        EXPECT_EQ(Guide->RecordFlag->OnGetVisible(), c.Recording);
        EXPECT_EQ(Guide->ChannelForm->ChannelList->IsBrowseOnly, c.Recording);
        EXPECT_FALSE(Guide->ChannelForm->ChannelList->IsBusy);
        CloseAll();
    }
}

TEST_F(FullEPGDialogTest, TheSourceTextNamesTheMediumAndPushesTheChannelPopup)
{
    for (int32_t cable : {0, 1}) {
        SCOPED_TRACE(cable);
        ChooseMediumByKeys(cable);
        OpenGuide();
        const std::string source = Text(Guide->SourceText);
        const std::string medium = cable ? " - CABLE" : " - ANT";
        // Guards the subtraction in the next check. " - ANT" has 6 characters, so a source of 4
        // would make the unsigned 4 - 6 wrap round and substr would throw.
        ASSERT_GE(source.size(), medium.size());
        EXPECT_EQ(source.substr(source.size() - medium.size()), medium);
        // The edges form a chain from the text outwards: 10 pixels of margin, then a gap of 20
        // before the channel pop-up. Only relations are checked, because the text's width changes
        // with the medium.
        EXPECT_EQ(Guide->SourcePopup->OnGetBounds().Right, Guide->SourceText->OnGetBounds().Right + 10);
        EXPECT_EQ(Guide->ChannelPopup->OnGetBounds().Left, Guide->SourcePopup->OnGetBounds().Right + 20);
        // The clock is anchored the other way, with its right edges fixed at 950 and 940, so a
        // wider time grows to the left.
        EXPECT_EQ(Guide->ClockPopup->OnGetBounds().Right, 950);
        EXPECT_EQ(Guide->ClockText->OnGetBounds().Right, 940);
        EXPECT_EQ(Guide->ClockPopup->OnGetBounds().Left, Guide->ClockText->OnGetBounds().Left - 10);
        CloseAll();
    }
}

TEST_F(FullEPGDialogTest, TheChannelPopupFitsTheLogoNumberAndName)
{
    // Channels tuned by their numbers: analogue 3 has no logo, 2-1 has one.
    const struct {
        const char* Name;
        const char* Number;
        bool Shown;
    } cases[] = {{"no logo", "3", false}, {"a logo", "2-1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TuneByKeys(c.Number);
        // Clears what tuning by keys put on the screen, so the guide opens by itself on the new
        // channel.
        CloseAll();
        OpenGuide();
        const Kit::Rect popup = Guide->ChannelPopup->OnGetBounds();
        EXPECT_EQ(Guide->ChannelLogo->OnGetVisible(), c.Shown);
        const Kit::Rect number = Guide->ChannelNumberText->OnGetBounds();
        if (c.Shown) {
            const Kit::Rect logo = Guide->ChannelLogo->OnGetBounds();
            // With a pop-up starting at 200, the logo spans 210 to 246 and the number starts at
            // 256. Without a logo the number moves up to 210 and no gap is left.
            EXPECT_EQ(logo, (Kit::Rect {popup.Left + 10, 11, popup.Left + 46, 38}));
            EXPECT_EQ(number.Left, logo.Right + 10);
            // The pop-up shows the logo whole, as the channel list's row of
            // the channel does.
            auto* row = Kit::Cast<ListForm::EPGChannelItem>(Guide->ChannelForm->ChannelList->GetFocusedCtrl());
            // The list opens with its focus on the watched channel, so the focused row belongs to
            // the channel in the pop-up. The row is dereferenced next, hence the assertion.
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(row->Logo->OnGetVisible());
            EXPECT_EQ(Drawn(Guide->ChannelLogo), Drawn(row->Logo));
        } else {
            EXPECT_EQ(Guide->ChannelLogo->OnGetBitmap(), nullptr);
            EXPECT_EQ(number.Left, popup.Left + 10);
        }
        EXPECT_FALSE(Text(Guide->ChannelNameText).empty());
        EXPECT_EQ(Guide->ChannelNameText->OnGetBounds().Left, number.Right + 20);
        // The right edge comes last in the chain and follows the name, so a longer name widens the
        // pop-up.
        EXPECT_EQ(popup.Right, Guide->ChannelNameText->OnGetBounds().Right + 10);
        CloseAll();
    }
}

TEST_F(FullEPGDialogTest, AnAcquisitionAfterASourceSwitchInitialisesOnce)
{
    OpenGuide();
    // Opening has already set the display window. Without emptying the log, the check below would
    // find that earlier call.
    Forget();
    // Set by hand here; in use the flag is raised when a choice in the tuner chooser switches the
    // source.
    KitTest::RunTurn([&] { Guide->ReinitOnAcquire = true; });
    Acquired(0);
    EXPECT_FALSE(Guide->ReinitOnAcquire);
    // The display window call serves as the sign of a new initialisation. The first acquisition
    // uses up the flag, so the second one below must not make the call.
    EXPECT_EQ(LastDisplayWindow(), "10, 324, 366, 206") << "the guide was initialised again";
    Forget();
    Acquired(0);
    EXPECT_TRUE(Calls("VELK_SetDisplayWindow").empty()) << "and only once";
    EXPECT_TRUE(Guide->IsOpen());
}

TEST_F(FullEPGDialogTest, OnlyAnAcquiredOrLockedChannelReloadsTheProgrammes)
{
    const struct {
        int32_t Status;
        bool Reloads;
    } cases[] = {{0, true}, {4, true}, {5, true}, {1, false}, {6, false}};
    OpenGuide();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        KitTest::RunTurn([&] {
            // The busy flag, the circle and the stale channel are set up again for every case,
            // because the acquisition of the case before has cleared or replaced them.
            Guide->ChannelForm->ChannelList->IsBusy = true;
            NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow,
                                         NonMenuSystem::NonMenuSystem::WaitingImageCircle);
            // A stale programme list: a reload replaces it.
            Guide->ChannelForm->ProgramList->m_channel = Kit::New<Structures::VirtualChannel>(99, 9);
        });
        Acquired(c.Status);
        Structures::VirtualChannel* listed = Guide->ChannelForm->ProgramList->m_channel;
        ASSERT_NE(listed, nullptr);
        // Major 99 is the marker planted above: after status 4 another channel must stand there,
        // after status 6 it must still be 99.
        EXPECT_EQ(listed->Major != 99, c.Reloads);
        // The wait ends for the statuses that reload nothing too. Otherwise a failed change would
        // leave the navigation keys held and the circle turning.
        EXPECT_FALSE(Guide->ChannelForm->ChannelList->IsBusy);
        EXPECT_FALSE(NonMenu()->Circle && NonMenu()->Circle->OnGetVisible());
    }
}

TEST_F(FullEPGDialogTest, VolumeKeysStepWithinTheRangeAndShowTheValue)
{
    // The volume stays within 0 and 100: up from 99 gives 100 and up from 100 stays there, just as
    // down from 0 stays at 0. At the limits the text still appears, with the unchanged value.
    const struct {
        int Key;
        int32_t Before;
        int32_t After;
    } cases[] = {{Core::KEY_VOLUME_UP, 0, 1},   {Core::KEY_VOLUME_UP, 99, 100}, {Core::KEY_VOLUME_UP, 100, 100},
                 {Core::KEY_VOLUME_DOWN, 0, 0}, {Core::KEY_VOLUME_DOWN, 1, 0},  {Core::KEY_VOLUME_DOWN, 100, 99}};
    OpenGuide();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Key) + " at " + std::to_string(c.Before));
        // The starting value goes directly into the settings, so each case is independent of the
        // one before although the guide stays open.
        KitTest::RunTurn([&] { MainApp::Settings().OnSetVolume(c.Before); });
        Press(c.Key);
        EXPECT_EQ(MainApp::Settings().OnGetVolume(), c.After);
        EXPECT_TRUE(Guide->VolumeText->OnGetVisible());
        EXPECT_EQ(Text(Guide->VolumeText), "Volume: " + std::to_string(c.After));
    }
    Advance(2100);
    EXPECT_FALSE(Guide->VolumeText->OnGetVisible()) << "two seconds after the last volume key";
    EXPECT_TRUE(Guide->IsOpen());
}

TEST_F(FullEPGDialogTest, MuteShowsItsTextForTwoSecondsAndUnmuteHidesItAtOnce)
{
    // The key toggles, so the test has to start from a known unmuted state.
    KitTest::RunTurn([] { MainApp::Settings().OnSetMute(0); });
    OpenGuide();
    Press(Core::KEY_MUTE);
    EXPECT_TRUE(MainApp::Settings().OnGetMute());
    EXPECT_TRUE(Guide->VolumeText->OnGetVisible());
    EXPECT_EQ(Text(Guide->VolumeText), "Mute");
    // No time passes between this key and the checks, so the text must go by the unmuting itself
    // and not by its timer.
    Press(Core::KEY_MUTE);
    EXPECT_FALSE(MainApp::Settings().OnGetMute());
    EXPECT_FALSE(Guide->VolumeText->OnGetVisible());
    Press(Core::KEY_MUTE);
    // Only the text runs out after two seconds; the sound stays muted.
    Advance(2100);
    EXPECT_FALSE(Guide->VolumeText->OnGetVisible());
    EXPECT_TRUE(MainApp::Settings().OnGetMute());
    // The third press left the set muted, so mute is taken off again for what follows.
    KitTest::RunTurn([] { MainApp::Settings().OnSetMute(0); });
}

TEST_F(FullEPGDialogTest, TheVideoSitsInItsWindowUntilTheGuideCloses)
{
    OpenGuide();
    EXPECT_EQ(LastDisplayWindow(), "10, 324, 366, 206");
    // Moves the video out of the guide's window behind its back, so that the message has something
    // to put right.
    KitTest::RunTurn([] { MainApp::Settings().SetDisplayWindow(0, 0, 960, 540); });
    KitTest::RunTurn([] {
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_SET_VIDEO_PREVIEW_WINDOW),
                                              &Channels::FullEPGDialog::ClassOf());
    });
    EXPECT_EQ(LastDisplayWindow(), "10, 324, 366, 206") << "the message puts the video back into the window";
    Press(Core::KEY_GUIDE);
    EXPECT_FALSE(Guide->IsOpen());
    // Closing has to give back the whole 960 by 540 picture, or normal viewing would continue in
    // the small window.
    EXPECT_EQ(LastDisplayWindow(), "0, 0, 960, 540");
    EXPECT_EQ(Find(WinIDs::WIN_ID_FullEPGDialog), nullptr);

    // EXIT clears the screen, the guide with it, and restores the picture.
    OpenGuide();
    Press(Core::KEY_EXIT);
    EXPECT_FALSE(Guide->IsOpen());
    EXPECT_EQ(LastDisplayWindow(), "0, 0, 960, 540");
}

TEST_F(FullEPGDialogTest, RecordingTheShowOnAirOnlyBrowsesAndTheTitleGettersFollowThePanel)
{
    OpenGuide();
    // Checked first, so that the change below can only come from the message.
    EXPECT_FALSE(Guide->ChannelForm->ChannelList->IsBrowseOnly);
    KitTest::RunTurn([] {
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_RECORD_CURRENT_SHOW),
                                              &Channels::FullEPGDialog::ClassOf());
    });
    EXPECT_TRUE(Guide->ChannelForm->ChannelList->IsBrowseOnly);
    KitTest::RunTurn([&] {
        // The texts are written straight into the panel. The getters read them from there, so no
        // programme data is needed.
        Guide->InfoPanel->OnSetTitle("Evening News");
        Guide->InfoPanel->OnSetDescriptionText("Local and national news.");
    });
    EXPECT_EQ(Guide->GetFocusedProgramTitle().ToUtf8(), "Evening News");
    EXPECT_EQ(Guide->GetFocusedProgramSubtitle().ToUtf8(), "Local and national news.");
}

TEST_F(FullEPGDialogTest, ThemesStayOffOnThisProductButTheToggleWorks)
{
    OpenGuide();
    EXPECT_FALSE(Guide->ThemeAvailable());
    EXPECT_TRUE(Guide->ChannelForm->OnGetVisible());
    EXPECT_FALSE(Guide->ThemeForm->OnGetVisible());
    EXPECT_EQ(Guide->InfoPanel->HelpTexts[3]->OnGetString().ToUtf8(), "Page Dn");
    // The theme key goes on to the widget base, which leaves the guide as it
    // is.
    Press(Core::KEY_FUNC2);
    EXPECT_TRUE(Guide->ChannelForm->OnGetVisible());
    // Toggled by hand, the panel relabels its help item; without themes on
    // offer the channel view stays.
    KitTest::RunTurn([&] { Guide->ToggleTheme(); });
    // The panel switches its own state even though ThemeAvailable is false; the form on show is
    // decided separately.
    EXPECT_TRUE(Guide->InfoPanel->IsTheme);
    EXPECT_EQ(Guide->InfoPanel->HelpTexts[3]->OnGetString().ToUtf8(), "Ch List");
    EXPECT_TRUE(Guide->ChannelForm->OnGetVisible());
    EXPECT_FALSE(Guide->TunerButton->OnGetVisible());
    EXPECT_FALSE(Guide->TunerButton->OnGetEnabled());
}

}  // namespace
