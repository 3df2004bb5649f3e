// What the answers of the confirmations do: the advanced picture reset by
// preset, input and series, the PIN and channel-browser resets, the widget
// engine reset at idle, the timer-record cancel, and the record-sleep answer.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace NonMenuTest;
using namespace Core;
using NonMenuSystem::ConfirmMultiOptionDialog;

class ConfirmActionsTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
    }
    static PersistentData::PersistentData* Store() { return MainApp::PersistentData.Get(); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    // Opens the question through a state object carrying its type and origin. The returned pin
    // keeps the dialog alive after it has closed, so tests can still ask it IsOpen().
    Kit::Pin<ConfirmMultiOptionDialog> Ask(int32_t type)
    {
        auto* state =
            Kit::New<SubSystem::State>(&ConfirmMultiOptionDialog::ClassOf(),
                                       Kit::New<RuziRiv::UserRefInt>(type, Constants::MSG_FROM_NONMENUSYSTEM));
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Kit::Cast<ConfirmMultiOptionDialog>(ChangeState(state).Get());
        return dialog;
    }
    void Answer(ConfirmMultiOptionDialog* dialog, bool yes)
    {
        // Activates the button itself, whichever one has the focus, inside one turn; work the
        // dialog puts off until later is not waited for here.
        KitTest::RunTurn([&] { dialog->DoActivate(yes ? dialog->YesButton.Get() : dialog->NoButton.Get()); });
    }
    // The position of the first logged call starting with prefix at or after
    // `from`; the log's size when there is none.
    static size_t Find(const std::vector<std::string>& log, const std::string& prefix, size_t from = 0)
    {
        // With position 0, rfind can match only at the very start, which makes it a prefix test.
        // Returning the log's size for "none" lets callers test for a hit with "less than size".
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].rfind(prefix, 0) == 0)
                return i;
        return log.size();
    }
};

TEST_F(ConfirmActionsTest, TheAdvancedResetFollowsPresetInputAndSeries)
{
    // -1: the reset leaves the setting as it was (set to 2 before; an on/off
    // setting keeps it as 1).
    struct Case {
        const char* Name;
        int32_t Preset;
        bool PcInput;
        int32_t Series;
        int32_t DigitalNR, SuperResolutionStatus, SuperResolutionLevel, Sharnix, CinemaMode, ColorTemperature;
    };
    // The outcome depends on preset, input and series together. Store and Quelpix on a video input
    // both switch super resolution on, but at levels 4 and 0. On the PC input the Standard and
    // Movie 1 presets switch it off at level 3. Colour temperature has a definite value in each
    // case, so it needs no -1.
    const Case cases[] = {
        {"Game touches no super resolution", 6, false, 1, 0, -1, -1, 0, -1, 7},
        {"PC preset, series 0: cinema mode off", 7, false, 0, 0, -1, -1, -1, 0, 7},
        {"Store on a video input: level 4", 5, false, 1, 1, 1, 4, 1, -1, 10},
        {"Quelpix on a video input: level 0", 0, false, 0, 1, 1, 0, -1, 1, 5},
        {"Standard on the PC input: processing off, cinema on", 2, true, 0, 0, 0, 3, -1, 1, 7},
        {"Movie 1 on the PC input, series 1", 3, true, 1, 0, 0, 3, 0, -1, 2},
    };
    RuziRiv::Wrapper& s = Settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's question goes first, so that the settings below are changed with no
        // dialog of the last round open.
        CloseAll();
        SourceType(c.PcInput ? 6 : 1);
        // Preset and series are set ahead of the five values, so anything that choosing them
        // changes is overwritten by the 2s below.
        s.OnSetVideoPreset(c.Preset);
        s.OnSetSeriesType(c.Series);
        s.OnSetDigitalNR(2);
        s.OnSetSuperResolutionStatus(2);
        s.OnSetSuperResolutionLevel(2);
        s.OnSetSharnix(2);
        s.OnSetVEMBA_CinemaMode(2);
        // Read back rather than taken to be 2, because this is what an untouched setting is
        // compared with, and an on/off setting does not return the 2 it was given.
        const int32_t before[] = {s.OnGetDigitalNR(), s.OnGetSuperResolutionStatus(), s.OnGetSuperResolutionLevel(),
                                  s.OnGetSharnix(), s.OnGetVEMBA_CinemaMode()};
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeResetAdvancedPictureSettings);
        Answer(dialog.Get(), true);
        // A negative value picks the reading taken before the reset. For Game, digital noise
        // reduction must become 0, while super resolution with its -1 must still equal before[1].
        const auto expect = [](int32_t wanted, int32_t old) { return wanted < 0 ? old : wanted; };
        EXPECT_EQ(s.OnGetDigitalNR(), expect(c.DigitalNR, before[0]));
        EXPECT_EQ(s.OnGetSuperResolutionStatus(), expect(c.SuperResolutionStatus, before[1]));
        EXPECT_EQ(s.OnGetSuperResolutionLevel(), expect(c.SuperResolutionLevel, before[2]));
        EXPECT_EQ(s.OnGetSharnix(), expect(c.Sharnix, before[3]));
        EXPECT_EQ(s.OnGetVEMBA_CinemaMode(), expect(c.CinemaMode, before[4]));
        EXPECT_EQ(s.OnGetColorTemperature(), c.ColorTemperature);
    }
}

TEST_F(ConfirmActionsTest, DeletingThePinUnlocksEverythingItGuarded)
{
    RuziRiv::Wrapper& s = Settings();
    // The PIN is written straight to the store, under the key from which IsPinExisting is expected
    // to lose it. The three locks are then switched on so that their 0 afterwards can only come
    // from the answer.
    EXPECT_EQ(Store()->PutString("Password", "2468"), UDSM_OK);
    s.OnSetEnableRatingBlock(1);
    s.OnSetInputLock(1);
    s.OnSetPanelLock(1);
    Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeDeletePin);
    Answer(dialog.Get(), true);
    EXPECT_FALSE(s.IsPinExisting());
    EXPECT_EQ(s.OnGetEnableRatingBlock(), 0);
    EXPECT_EQ(s.OnGetInputLock(), 0);
    EXPECT_EQ(s.OnGetPanelLock(), 0);
    EXPECT_EQ(s.OnGetGameTimerIndex(), 0);
}

// The rating resets (the rating limits' own, the locks' and the PIN's) leave
// the US table as a new set has it, whatever the panel blocked: every TV
// rating with its descriptors, both children's ratings, every movie rating
// and the unrated programmes allowed again.
TEST_F(ConfirmActionsTest, TheRatingResetsAllowTheWholeUSTableAgain)
{
    RuziRiv::Wrapper& s = Settings();
    // One bit in each of the seven hex digits. The single descriptors below are four of these
    // bits, so a query with Whole covers them together and a query with one of them looks at that
    // one alone.
    constexpr int32_t Whole = 0x1111111;
    const int32_t descriptors[] = {0x10, 0x100, 0x1000, 0x10000};
    for (int32_t type : {NonMenuSystem::ConfirmTypeResetRating, NonMenuSystem::ConfirmTypeResetLocks,
                         NonMenuSystem::ConfirmTypeDeletePin}) {
        SCOPED_TRACE(type);
        // The table is blocked anew on each round, because the reset before it has just cleared
        // it.
        CloseAll();
        // What the panel's Done writes for its strictest matrix: TV-Y and
        // the movie G blocked, graduated, and the unrated programmes.
        s.SetUsChildRating(1, Whole, 1, 1);
        s.SetUsAgeRating(2, Whole, 1, 1);
        s.SetUsMovieRating(2, 1, 1);
        s.SetNoneRating(true);
        // Neither rating was set directly: blocking was set at 2 with grading, and it has to reach
        // TV 4 and movie 7. Without this check the reset could pass on a table that was never
        // blocked.
        ASSERT_TRUE(s.GetUsAgeRating(4, Whole));
        ASSERT_TRUE(s.GetUsMovieRating(7));

        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(type);
        Answer(dialog.Get(), true);
        for (int32_t rating = 1; rating <= 2; ++rating)
            EXPECT_FALSE(s.GetUsChildRating(rating, Whole)) << "child " << rating;
        for (int32_t rating = 2; rating <= 5; ++rating) {
            EXPECT_FALSE(s.GetUsAgeRating(rating, Whole)) << "TV " << rating;
            // Each descriptor is also asked for alone, so that a single one left blocked is named
            // in the failure.
            for (int32_t content : descriptors)
                EXPECT_FALSE(s.GetUsAgeRating(rating, content)) << "TV " << rating << " content " << content;
        }
        for (int32_t rating = 2; rating <= 7; ++rating)
            EXPECT_FALSE(s.GetUsMovieRating(rating)) << "movie " << rating;
        EXPECT_FALSE(s.GetNoneRating());
    }
}

TEST_F(ConfirmActionsTest, TheStoredResetsWriteTheirKeysAndLeaveTheOthers)
{
    // Gives the resets something to change. CBKeep starts with the same letters as the browser's
    // own keys but must survive, so the reset may not delete by the prefix "CB".
    Store()->PutInteger("CBListMask", 5);
    EXPECT_EQ(Store()->PutString("CB_List1", "x"), UDSM_OK);
    EXPECT_EQ(Store()->PutString("CB_List2", "y"), UDSM_OK);
    EXPECT_EQ(Store()->PutString("CBKeep", "z"), UDSM_OK);
    Store()->PutInteger("EnableAutoInput", 1);
    EXPECT_EQ(Store()->PutString("PIN3D", "1357"), UDSM_OK);
    Settings().OnSetThreeDLock(1);
    // The four resets run one after another on the same store and are checked together at the end,
    // so a reset that undid another's keys would show up as well.
    const int32_t types[] = {NonMenuSystem::ConfirmTypeResetChBrowser, NonMenuSystem::ConfirmTypeResetAutoInput,
                             NonMenuSystem::ConfirmTypeResetScreenSaver, NonMenuSystem::ConfirmTypeDelete3DPin};
    for (int32_t type : types) {
        CloseAll();
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(type);
        Answer(dialog.Get(), true);
    }
    // The mask is rewritten to 111, not removed, whereas the two list strings are deleted.
    EXPECT_EQ(Store()->GetInteger("CBListMask"), 111);
    EXPECT_FALSE(Store()->IsStringExist("CB_List1"));
    EXPECT_FALSE(Store()->IsStringExist("CB_List2"));
    EXPECT_EQ(Store()->GetString("CBKeep").ToUtf8(), "z");
    EXPECT_FALSE(Store()->IsStringExist("EnableAutoInput"));
    // The four inputs are not deleted either: each must hold -1 after the reset. None was written
    // above, so the value comes from the reset.
    for (const char* key : {"AutoInput_TV", "AutoInput_Cable", "AutoInput_BD", "AutoInput_AUX"})
        EXPECT_EQ(Store()->GetInteger(key), -1) << key;
    EXPECT_EQ(Store()->GetInteger("ScreenSaverActivationDelay"), 30);
    EXPECT_EQ(Store()->GetString("ScreenSaverColor").ToUtf8(), "06017017017");
    EXPECT_FALSE(Settings().Is3DPinExisting());
    EXPECT_EQ(Settings().OnGetThreeDLock(), 0);
}

TEST_F(ConfirmActionsTest, TheWidgetEngineResetWaitsBehindPleaseWaitUntilIdle)
{
    Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeResetYahoo);
    // Cleared after the dialog is up, so the counts below cover the answer alone.
    Sim::TestMode::ClearCallLog();
    // Written out instead of using Answer, because the checks must run before the turn ends; once
    // RunTurn returns, the put-off reset may already have happened.
    KitTest::RunTurn([&] {
        dialog->DoActivate(dialog->YesButton.Get());
        // Within the answer's own turn: the UI cleared, the bar asked for,
        // the engine not yet reset.
        EXPECT_EQ(Sim::TestMode::CallCount("NARB_ResetConnectedApps"), 0u);
        EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypePleaseWait);
    });
    // Lets the idle work run. By then the engine has been reset exactly once and the please-wait
    // message is gone, which MessageShown reports as 0.
    Advance(100);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Sim::TestMode::CallCount("NARB_ResetConnectedApps(3"), 1u);
    EXPECT_EQ(MessageShown(), 0);
}

TEST_F(ConfirmActionsTest, CancellingATimerRecordDropsOnlyAOnceOnlyTimer)
{
    RuziRiv::Wrapper& s = Settings();
    // Times type 4 is the once-only timer and 0 the repeating one, as the trace text says. Both
    // are tried with the Exit key and with No, since either way out counts as cancelling.
    for (int32_t times : {4, 0}) {
        SCOPED_TRACE(times == 4 ? "once only" : "repeating");
        for (bool escape : {true, false}) {
            CloseAll();
            // The timer is made active again on every pass, since a once-only timer may have been
            // dropped by the pass before.
            s.OnSetActiveTimerId(3);
            s.OnSetTimerTimesType(times);
            Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeTimerRecordWarning);
            // Opening the question may call the middleware too; only calls made by the cancel
            // should count.
            Sim::TestMode::ClearCallLog();
            if (escape)
                Press(KEY_EXIT);
            else
                Answer(dialog.Get(), false);
            EXPECT_FALSE(dialog->IsOpen());
            // One comparison covers both kinds: with 4 there must be at least one check-in of
            // timer 3, with 0 there must be none.
            EXPECT_EQ(Sim::TestMode::CallCount("DB_CheckIn_Timer(3") > 0, times == 4);
        }
    }
}

TEST_F(ConfirmActionsTest, SleepingStopsBothTunersBeforeTheStandbyRequest)
{
    // Both tuners record.
    LiveState(3);
    Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeRecordSleepWarning);
    Sim::TestMode::ClearCallLog();
    Forget();
    Answer(dialog.Get(), true);
    // The whole log is taken once, unfiltered, so that positions of different calls can be
    // compared as an order in time.
    const std::vector<std::string> log = Sim::TestMode::CallLog();
    const size_t stop0 = Find(log, "VELK_RECORDING_STOP(0");
    const size_t stop1 = Find(log, "VELK_RECORDING_STOP(1");
    // A stop that is missing has the log's size as its position. The search below would then start
    // at the end, so both must be real positions first.
    ASSERT_LT(stop0, log.size());
    ASSERT_LT(stop1, log.size());
    EXPECT_TRUE(Traced("**** Standby event received by standby machine"));
    // The standby machine asks the tuners only after both were stopped.
    EXPECT_LT(Find(log, "VELK_Get_TV_State", std::max(stop0, stop1)), log.size());
}

}  // namespace
