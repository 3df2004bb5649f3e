// The non-menu system's answers to status events and GUI messages: recording
// statuses, the signal notices of the kept acquisition events, fan and USB
// faults, the USB media pop-up, the screen saver.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/structures/SelectedParam.h"
#include "facade/ruziriv/EventAgent.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/ScreenSaverWindow.h"
#include "nonmenu/system/WaitingCircle.h"
#include "resources/bitmaps/Bitmaps.h"

namespace {

using namespace NonMenuTest;
using Events::VELK_EVENT_CHANNEL_ACQUIRED;
using NonMenuSystem::Form;

// The PIN prompt of a locked channel, in the PIN window.
class PinStub : public Stub<40> {
    KIT_CLASS(NonMenuTest, PinStub, Stub<40>)
public:
    // The window ID is set in the constructor, over the one the stub would otherwise carry, so
    // that a lookup by ID takes the stub for the real PIN window. ALockedChannelAsksForThePinOnce
    // needs this: its second event must find the prompt already open.
    PinStub() { OnSetWinID(WinIDs::WIN_ID_PinEntry); }
};

// A window that keeps what its Initialize was handed.
class Receiver : public Stub<41> {
    KIT_CLASS(NonMenuTest, Receiver, Stub<41>)
public:
    // The base gets the parameter first, then its data object is kept for the test to inspect. A
    // null parameter leaves Data null instead of being dereferenced.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        Stub<41>::Initialize(parameter);
        Data = parameter ? parameter->Data.Get() : nullptr;
    }
    // Null until Initialize has run, and also when it was handed no parameter. The USB tests cast
    // it to SelectedParam to read the code of the medium.
    Kit::Ref<Kit::XObject> Data {this};
};

// Input reaches the system in two ways: Deliver dispatches an event like a key, while Send hands a
// GUI message to the system's HandleMessage. The results are read back from what is on the screen:
// windows are looked up by ID, and the waiting circle is read from the system itself.
class StatusEventsTest : public NonMenuFixture {
protected:
    // Forwards to the fixture's Dispatch and drops its result, since these tests judge an event by
    // what it opens or closes and not by who handled it.
    void Deliver(Core::Event* event) { Dispatch(event); }
    void Send(int32_t id, Kit::XObject* data = nullptr, int32_t param = -1)
    {
        // HandleMessage is called directly, without the message agent in between, so a test sees
        // the answer of the non-menu system alone. The message is created inside the turn that
        // handles it.
        KitTest::RunTurn([&] { NonMenu()->HandleMessage(Kit::New<Structures::Message>(id, data, param)); });
    }
    // A kept channel event as the event agent passes it on: its status and
    // how often the agent has offered it.
    void Acquired(int32_t status, int32_t retryCount, int32_t major = 2, int32_t minor = 1)
    {
        // Pinned because the event is used over several steps: it is filled in, given to the agent
        // and then sent as the data of the message.
        Kit::Pin<VELK_EVENT_CHANNEL_ACQUIRED> event = Kit::New<VELK_EVENT_CHANNEL_ACQUIRED>();
        event->Status = status;
        // Spare carries the number of offers. A count of 2 therefore plays the second offer
        // without the test having to wait for the agent to repeat the event.
        event->Spare = retryCount;
        event->Channel->Major = major;
        event->Channel->Minor = minor;
        // The agent keeps the event it passes on, so the notice reads its
        // failure from there.
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        // Emptied first, so that an event left from an earlier call cannot be the one whose
        // failure the notice reads.
        agent->Clear();
        agent->InsertEvent(event.Get());
        // With its timer off the agent makes no offers of its own. The one offer is the message
        // sent below, with the count the test chose.
        agent->RetryTimer->OnSetEnabled(false);
        Send(Constants::MSG_EVENT_CACHED, event.Get());
    }
    void RecordStatus(int32_t status)
    {
        auto* event = Kit::New<Events::PVRRecordStatusEvent>();
        event->Status = status;
        Deliver(event);
    }
    // Looks for the window by ID alone, so it does not tell which channel or source the banner
    // shows.
    bool BannerShown() { return Find(WinIDs::WIN_ID_InfoBanner) != nullptr; }
    // Returns the type of the open question. The result is 0 when no window has the dialog's ID,
    // and also when the window found is of another class, so tests use 0 for "no question".
    int32_t QuestionShown()
    {
        auto* dialog =
            Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
        return dialog ? dialog->ConfirmType : 0;
    }
    bool FlagShown()
    {
        // The record flag and the waiting circle share one object, and its image tells which of
        // the two is shown. The null test has to come first, since the system drops the circle
        // when it is cleared.
        NonMenuSystem::WaitingCircle* circle = NonMenu()->Circle;
        return circle && circle->OnGetVisible() && circle->OnGetWaitingImage() == &Bitmaps::RecordFlag;
    }
};

TEST_F(StatusEventsTest, EachRecordingStatusShowsItsFlagOrNotice)
{
    // What a status takes off the screen. Nothing leaves both the widget and the circle, Circle
    // removes the circle but keeps the widget, and Screen removes both.
    enum class Clears { Nothing, Circle, Screen };
    struct Case {
        int32_t Status;
        // True where the status shows the record flag, seen here through the circle's timer being
        // started.
        bool Flag;
        // The direct message the status brings up, or 0 for none.
        int32_t Message;
        Clears Cleared;
    };
    // Status 2 starts the flag's timer. 3 and 14 report a stop, so they drop the circle and leave
    // the widget alone. 4, 5, 8, 10, 11 and 12 clear the screen before their notice. The remaining
    // statuses must change nothing at all.
    const Case cases[] = {
        {2, true, 0, Clears::Nothing},
        {3, false, NonMenuSystem::DirectMsgTypeRecordStop, Clears::Circle},
        {4, false, NonMenuSystem::DirectMsgTypeRecordUSBNotConnect, Clears::Screen},
        {5, false, NonMenuSystem::DirectMsgTypeRecordUSBNoEnoughSpace, Clears::Screen},
        {8, false, NonMenuSystem::DirectMsgTypeRecordNotDigital, Clears::Screen},
        {10, false, NonMenuSystem::DirectMsgTypeRecordTunerInUse, Clears::Screen},
        {11, false, NonMenuSystem::DirectMsgTypeRecordNoSignal, Clears::Screen},
        {12, false, NonMenuSystem::DirectMsgTypeRecordFailed, Clears::Screen},
        {14, false, NonMenuSystem::DirectMsgTypeTimeshiftStop, Clears::Circle},
        {0, false, 0, Clears::Nothing},
        {1, false, 0, Clears::Nothing},
        {6, false, 0, Clears::Nothing},
        {9, false, 0, Clears::Nothing},
        {15, false, 0, Clears::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        // The widget and the circle below are there to be cleared: which of them survives tells
        // the three kinds of clearing apart.
        Kit::Pin<Probe> widget = Open(0x2000201, Layers::LAYER_E, NonMenu());
        // The circle comes up without its timer running. A timer found running after the event can
        // therefore only come from the status.
        KitTest::RunTurn([&] { NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1); });

        RecordStatus(c.Status);
        // A circle already shown stays as it is; the timer now removes it.
        EXPECT_EQ(NonMenu()->CircleTimer->OnGetEnabled(), c.Flag);
        // MessageShown gives 0 when there is no notice, which is what the table holds for statuses
        // without one.
        EXPECT_EQ(MessageShown(), c.Message);
        EXPECT_EQ(NonMenu()->Circle.Get() != nullptr, c.Cleared == Clears::Nothing);
        EXPECT_EQ(widget->IsOpen(), c.Cleared != Clears::Screen);
        CloseAll();
        // Closing the windows does not account for the circle, which a status of the Nothing kind
        // leaves up. Without this it would still be there when the next case starts.
        KitTest::RunTurn([&] { NonMenu()->ClearWaitingCircle(); });
    }
}

TEST_F(StatusEventsTest, TheRecordFlagStaysFiveSecondsAfterTheLastStart)
{
    RecordStatus(2);
    EXPECT_TRUE(FlagShown());
    // The bounds are left, top, right and bottom, which makes the flag 36 by 36 pixels.
    EXPECT_EQ(NonMenu()->Circle->OnGetBounds(), (Kit::Rect {904, 20, 940, 56})) << "at the top right";
    Advance(3000);
    RecordStatus(2);
    EXPECT_TRUE(FlagShown());
    // This is 7000 ms after the first start but 4000 ms after the second. Had the second start
    // left the timer alone, the flag would have gone at 5000 ms.
    Advance(4000);
    EXPECT_TRUE(FlagShown()) << "the second start restarted the five seconds";
    // Now 5200 ms have passed since the second start, just beyond its five seconds. The system
    // lets go of the circle itself and does not merely hide it.
    Advance(1200);
    EXPECT_EQ(NonMenu()->Circle.Get(), nullptr);
}

TEST_F(StatusEventsTest, ARecordingStatusClosesAPendingStandbyQuestionOnly)
{
    KitTest::RunTurn([&] { NonMenu()->ShowConfirmDialog(NonMenuSystem::ConfirmTypeTimerRecordWarning, 0); });
    // Status 6 brings no flag, notice or clearing of its own, as the table above shows, so a
    // change to the question can only come from the rule tested here.
    RecordStatus(6);
    EXPECT_EQ(QuestionShown(), NonMenuSystem::ConfirmTypeTimerRecordWarning);

    // The record warning is still open when the standby question is asked. The 0 after the next
    // status means that neither of them is left.
    KitTest::RunTurn([&] { NonMenu()->ShowConfirmDialog(NonMenuSystem::ConfirmTypeTimerStandby, 0); });
    RecordStatus(6);
    EXPECT_EQ(QuestionShown(), 0);
}

TEST_F(StatusEventsTest, TimerEventsAskTheirQuestionFromTheNonMenuSystem)
{
    auto* standby = Kit::New<Events::TimerStandbyEvent>();
    // The event's value is the number of the timer. It must turn up as the active timer ID in the
    // settings.
    standby->Value = 5;
    Deliver(standby);
    auto* dialog = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
    // Asserted rather than expected, because the lines below read through the pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ConfirmType, NonMenuSystem::ConfirmTypeTimerStandby);
    // The question did not come from a menu. Both the flag and the origin tag have to say so, as
    // the tag is what a widget passes on when it opens another state.
    EXPECT_FALSE(dialog->MenuTriggered);
    EXPECT_EQ(dialog->OriginTag(), Constants::MSG_FROM_NONMENUSYSTEM);
    EXPECT_EQ(MainApp::Settings().OnGetActiveTimerId(), 5);
    EXPECT_TRUE(NonMenu()->StandbyTimer->OnGetEnabled());

    // Arrives while the standby question is still open. The new question takes its place, and the
    // active timer ID moves from 5 to 7.
    auto* warning = Kit::New<Events::TimerRecordWarningEvent>();
    warning->Value = 7;
    Deliver(warning);
    EXPECT_EQ(QuestionShown(), NonMenuSystem::ConfirmTypeTimerRecordWarning);
    EXPECT_EQ(MainApp::Settings().OnGetActiveTimerId(), 7);
}

TEST_F(StatusEventsTest, AFanErrorAsksForStandbyOrShowsItsCaution)
{
    // The first value asks for the power-down and the second for the caution. (0, 1) shows the
    // caution, (0, 0) does nothing, and with (1, 1) the power-down wins.
    auto fan = [](uint8_t first, uint8_t second) {
        auto* event = Kit::New<Events::VELK_EVENT_FAN_ERROR>();
        event->Value1 = first;
        event->Value2 = second;
        return event;
    };
    Deliver(fan(0, 1));
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeFanError);
    // Takes the caution away, so that the 0 expected next speaks for the (0, 0) event.
    CloseAll();
    Deliver(fan(0, 0));
    EXPECT_EQ(MessageShown(), 0);

    // This case has to stay last: standby takes the application away, and App() is null from here
    // on.
    Deliver(fan(1, 1));
    EXPECT_EQ(MessageShown(), 0) << "a power-down shows no caution";
    EXPECT_EQ(App(), nullptr) << "the set went to standby";
}

TEST_F(StatusEventsTest, UsbOverCurrentClearsTheScreenAndWarns)
{
    // The pin keeps the widget alive after it was closed, so that IsOpen can still be asked.
    Kit::Pin<Probe> widget = Open(0x2000201, Layers::LAYER_E, NonMenu());
    Deliver(Kit::New<Events::VELK_EVENT_USB_OVERCURRENT>());
    EXPECT_FALSE(widget->IsOpen());
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeOverCurrent);
}

TEST_F(StatusEventsTest, RendererStatusesOpenTheirScreens)
{
    // Stubs take the place of the three renderer screens. Each has a number of its own, so the
    // recorded class tells which form was opened.
    NonMenuSystem::SetFormClass(Form::PhotoSingleViewDMR, &Stub<10>::ClassOf());
    NonMenuSystem::SetFormClass(Form::MovieFullScreenPlayDMR, &Stub<11>::ClassOf());
    NonMenuSystem::SetFormClass(Form::MusicFullScreenPlayDMR, &Stub<7>::ClassOf());
    // 3 is no kind of media: it opens nothing.
    for (uint16_t code : {Events::DmrPhoto, Events::DmrVideo, Events::DmrMusic, static_cast<Events::DmrKind>(3)}) {
        auto* event = Kit::New<Events::DMRStatusEvent>();
        event->Code1 = code;
        Deliver(event);
    }
    // Four events but three forms: code 3 added none. The size is asserted first because the
    // entries are then read by index, in the order of the events.
    ASSERT_EQ(OpenedForms.size(), 3u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<10>::ClassOf());
    EXPECT_EQ(OpenedForms[1].Class, &Stub<11>::ClassOf());
    EXPECT_EQ(OpenedForms[2].Class, &Stub<7>::ClassOf());
}

// ---- Kept acquisition events ---------------------------------------------

TEST_F(StatusEventsTest, AFailedTuneShowsTheBannerFirstAndTheNoticeFromTheSecondOffer)
{
    // The source and the digital flag are part of what decides on the notice; the test for
    // analogue channels below changes just the flag.
    SourceType(1);
    ChannelDigital(true);
    struct Case {
        const char* Name;
        int32_t Status;
        // Goes into the event's Spare field, as the number of times the agent has offered it.
        int32_t RetryCount;
        bool Banner;
        int32_t Message;
    };
    // For status 3 a count of 0 shows nothing, 1 shows the banner, and 2 or more shows the notice
    // without the banner. Status 0x30 does not wait: its notice comes with the first offer.
    const Case cases[] = {
        {"not offered before", 3, 0, false, 0},
        {"first offer", 3, 1, true, 0},
        {"second offer", 3, 2, false, NonMenuSystem::DirectMsgTypeChannelSourceWarning},
        {"the hundredth", 3, 100, false, NonMenuSystem::DirectMsgTypeChannelSourceWarning},
        {"empty ring at once", 0x30, 1, false, NonMenuSystem::DirectMsgTypeChannelSourceWarning},
        {"no lock on a digital channel", 1, 2, false, NonMenuSystem::DirectMsgTypeChannelSourceWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The system keeps this value from one event to the next. Setting it back lets each case
        // start alike, whatever banner an earlier case showed.
        NonMenu()->BannerSource = -1;
        Acquired(c.Status, c.RetryCount);
        EXPECT_EQ(BannerShown(), c.Banner);
        EXPECT_EQ(MessageShown(), c.Message);
        CloseAll();
    }
}

TEST_F(StatusEventsTest, NoTunerLockOnAnAnalogueChannelNeverShowsTheNotice)
{
    SourceType(1);
    // The one difference in set-up from the test above, where status 1 with a count of 2 does show
    // the notice.
    ChannelDigital(false);
    // The counts lie on both sides of the second offer, from which the notice would appear on a
    // digital channel.
    for (int32_t retry : {1, 2, 3, 50}) {
        Acquired(1, retry);
        EXPECT_EQ(MessageShown(), 0) << retry;
    }
}

TEST_F(StatusEventsTest, AnAcquiredChannelShowsTheBannerUnlessAnUpdateResultIsShown)
{
    struct Case {
        int32_t Shown;
        bool Banner;
        // The message still open after the event, or 0 if the event closed it.
        int32_t Left;
    };
    // The two results of a finished update stay open and hold the banner back. The update errors
    // and the signal notice give way: they are closed and the banner appears.
    const Case cases[] = {
        {NonMenuSystem::DirectMsgTypeUpdateDone, false, NonMenuSystem::DirectMsgTypeUpdateDone},
        {NonMenuSystem::DirectMsgTypeUSBUpdateDone, false, NonMenuSystem::DirectMsgTypeUSBUpdateDone},
        {NonMenuSystem::DirectMsgTypeUpdateDownloadError, true, 0},
        {NonMenuSystem::DirectMsgTypeUpdateNetworkError, true, 0},
        {NonMenuSystem::DirectMsgTypeChannelSourceWarning, true, 0},
    };
    // An analogue channel: no low-signal notice.
    SourceType(1);
    ChannelDigital(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        KitTest::RunTurn([&] { NonMenu()->ShowMessage(c.Shown); });
        // The count is 0, at which a failed tune shows nothing yet. A channel acquired properly
        // shows its banner without waiting for a further offer.
        Acquired(VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK, 0);
        EXPECT_EQ(BannerShown(), c.Banner);
        EXPECT_EQ(MessageShown(), c.Left);
        // Closing an update result restarts the set; the test takes the bar
        // away without that.
        if (auto* bar = Kit::Cast<NonMenuSystem::DirectMessageBar>(Find(WinIDs::WIN_ID_DirectMessageBar)))
            bar->MessageType = 0;
        CloseAll();
    }
}

TEST_F(StatusEventsTest, ALockedChannelAsksForThePinOnce)
{
    NonMenuSystem::SetFormClass(Form::ChannelLockEnterPin, &PinStub::ClassOf());
    // Each of these statuses must lead to the PIN prompt rather than to the signal notice.
    for (int32_t status : {4, 5, 0x14, 0x17}) {
        SCOPED_TRACE(status);
        // The list grows over the rounds, so it is emptied to make the count of 1 below refer to
        // this status.
        OpenedForms.clear();
        // The counts 2 and 3 are those at which a failed tune shows its notice. The 0 expected
        // from MessageShown proves that a locked channel is not treated as one.
        Acquired(status, 2);
        Acquired(status, 3);
        ASSERT_EQ(OpenedForms.size(), 1u) << "the open prompt is not asked for again";
        EXPECT_EQ(OpenedForms[0].Class, &PinStub::ClassOf());
        EXPECT_EQ(MessageShown(), 0);
        // A prompt left open would count as already asked, and the next status would then open
        // nothing.
        CloseAll();
    }
}

TEST_F(StatusEventsTest, AChannelNotInStreamShowsTheNoticeAndTheNoChannelIndication)
{
    SourceType(1);
    ChannelDigital(true);
    Forget();
    // Statuses 2 and 3 both bring the notice on the second offer, but 2 alone also writes to the
    // channel number display.
    Acquired(2, 2);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeChannelSourceWarning);
    EXPECT_EQ(Sim::TestMode::CallCount("CHIP_DisplayChannelNumber"), 1u);
    // Drops the call counted for status 2. Otherwise the 0 expected below would be a 1.
    Forget();
    Acquired(3, 2);
    EXPECT_EQ(Sim::TestMode::CallCount("CHIP_DisplayChannelNumber"), 0u);
}

TEST_F(StatusEventsTest, TheAgingModeKeepsFailureNoticesAway)
{
    // The event that follows has the status and count of the "second offer" case above, where the
    // notice appears.
    MainApp::Settings().OnSetTVAgingMode(1);
    Acquired(3, 2);
    EXPECT_EQ(MessageShown(), 0);
}

TEST_F(StatusEventsTest, AnUpdateNoticeAsksItsQuestionAndKeepsTheMediumPath)
{
    Send(Constants::MSG_EVENT_CACHED, Kit::New<Events::VELK_EVENT_UBN_UPDATE_REMIND>());
    EXPECT_EQ(QuestionShown(), NonMenuSystem::ConfirmTypeUpdateExist);
    // The first question has to go, so that the type read next belongs to the second event.
    CloseAll();

    Kit::Pin<Events::VELK_EVENT_UBN_MEDIA_INSERTED> inserted = Kit::New<Events::VELK_EVENT_UBN_MEDIA_INSERTED>();
    inserted->Text = "/mnt/removable/usba/update.bin";
    Send(Constants::MSG_EVENT_CACHED, inserted.Get());
    EXPECT_EQ(QuestionShown(), NonMenuSystem::ConfirmTypeUpdateStart);
    // The path is stored as soon as the question opens, before there is an answer to it.
    EXPECT_EQ(MainApp::PersistentData.Get()->GetString("USBUpdate"), Kit::String("/mnt/removable/usba/update.bin"));
}

// ---- Messages ---------------------------------------------------------------

TEST_F(StatusEventsTest, ClearMessageClosesOnlyTheSignalAndAudioNotices)
{
    // The first two types are the ones the message may close. The failed recording stands for the
    // other notices and must survive.
    for (int32_t type : {NonMenuSystem::DirectMsgTypeChannelSourceWarning, NonMenuSystem::DirectMsgTypeAudioNotSelected,
                         NonMenuSystem::DirectMsgTypeRecordFailed}) {
        SCOPED_TRACE(type);
        Send(Constants::MSG_SHOW_MESSAGE, nullptr, type);
        // Sent without a notice type, so the system has to decide by the message that is open at
        // the time.
        Send(Constants::MSG_CLEAR_MESSAGE);
        EXPECT_EQ(MessageShown(), type == NonMenuSystem::DirectMsgTypeRecordFailed ? type : 0);
        CloseAll();
    }
}

TEST_F(StatusEventsTest, ClearAllAlsoRemovesTheWaitingCircle)
{
    // The message's number selects what the circle does; here it brings up the plain waiting
    // circle, not the record flag.
    Send(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, NonMenuSystem::NonMenuSystem::WaitingCircleShow);
    ASSERT_NE(NonMenu()->Circle.Get(), nullptr);
    EXPECT_EQ(NonMenu()->Circle->OnGetWaitingImage(), &Bitmaps::WaitingCircleZorn);
    Send(Constants::MSG_CLEAR_ALL);
    EXPECT_EQ(NonMenu()->Circle.Get(), nullptr);
}

TEST_F(StatusEventsTest, TheRecordSleepWarningAsksItsQuestion)
{
    Send(Constants::MSG_RECORD_SLEEP_WARNING);
    EXPECT_EQ(QuestionShown(), NonMenuSystem::ConfirmTypeRecordSleepWarning);
}

TEST_F(StatusEventsTest, OneScreenSaverOpensAndTheExitMessageClosesIt)
{
    // The real window is registered here and not a stub, because the test reads its IsShortcut
    // flag as a WidgetClass.
    NonMenuSystem::SetFormClass(Form::ScreenSaverWindow, &NonMenuSystem::ScreenSaverWindow::ClassOf());
    Send(Constants::MSG_ENTER_SCREEN_SAVER);
    // Pinned because the system forgets the window on the exit message, while the test still asks
    // afterwards whether it is closed.
    Kit::Pin<Primitives::KeyRoutingForm> saver = NonMenu()->ScreenSaver.Get();
    ASSERT_NE(saver.Get(), nullptr);
    EXPECT_TRUE(saver->IsOpen());
    // A widget marked as a shortcut goes back to the menus on the back key. The screen saver was
    // not opened from there.
    EXPECT_FALSE(Kit::Cast<NonMenuSystem::WidgetClass>(saver.Get())->IsShortcut);

    Send(Constants::MSG_EXIT_SCREEN_SAVER);
    EXPECT_FALSE(saver->IsOpen());
    EXPECT_EQ(NonMenu()->ScreenSaver.Get(), nullptr);
}

TEST_F(StatusEventsTest, AScreenSaverRequestWhileOneIsOpenOnlyClearsTheScreen)
{
    NonMenuSystem::SetFormClass(Form::ScreenSaverWindow, &NonMenuSystem::ScreenSaverWindow::ClassOf());
    Send(Constants::MSG_ENTER_SCREEN_SAVER);
    Kit::Pin<Primitives::KeyRoutingForm> first = NonMenu()->ScreenSaver.Get();
    ASSERT_NE(first.Get(), nullptr);
    // The request clears the screen first, which closes the open saver, and then stops. So
    // requests open a saver, close it and open one again in turn.
    Send(Constants::MSG_ENTER_SCREEN_SAVER);
    EXPECT_FALSE(first->IsOpen()) << "the clear-all closed it; no second one opens";
    // The closed one is forgotten: the next request opens a new one.
    Send(Constants::MSG_ENTER_SCREEN_SAVER);
    ASSERT_NE(NonMenu()->ScreenSaver.Get(), nullptr);
    EXPECT_TRUE(NonMenu()->ScreenSaver->IsOpen());
}

// ---- The USB media pop-up ------------------------------------------------------

class UsbPopUpTest : public StatusEventsTest {
protected:
    void SetUp() override
    {
        StatusEventsTest::SetUp();
        // The receiver takes the place of the real dialog, so that the data the pop-up is opened
        // with can be looked at.
        NonMenuSystem::SetFormClass(Form::MediaPlayerOpenConfirmDialog, &Receiver::ClassOf());
        Allow();
    }
    // Every condition of the pop-up met.
    static void Allow()
    {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        settings.OnSetEnablePopMessage(1);
        settings.OnSetUSBSDAutoStart(1);
        settings.InAppCriticalSection = false;
        // Sets what the simulated middleware call returns. It is one of the conditions, next to
        // the three settings above.
        Sim::TestMode::SetResult("VELK_GetUSBPopupMsgEnabled", 1);
    }
    void TearDown() override
    {
        // Set back before the base tears down, so that the flag a case has set does not reach
        // beyond this test.
        MainApp::Settings().InAppCriticalSection = false;
        StatusEventsTest::TearDown();
    }
    // The media layer reports a medium: the medium report, inserted, the
    // medium in sub-code 2.
    void Inserted(Events::MediaStatus code = Events::MediaStatus::Medium,
                  Events::MediumChange what = Events::MediumChange::Inserted)
    {
        auto* status = Kit::New<Events::StatusEvent>();
        // The 3 is the medium's code, which the pop-up must receive as its ItemIndex.
        status->Initialize(code, static_cast<int32_t>(what), 0, 3, 0);
        Deliver(status);
    }
    // A stub's window ID is 0x2000100 plus its number, so number 41 gives 0x2000129. The result is
    // null when no pop-up is open.
    Receiver* PopUp() { return Kit::Cast<Receiver>(Find(0x2000100 + 41)); }
};

TEST_F(UsbPopUpTest, AnInsertedMediumOpensTheQuestionWithItsCode)
{
    Inserted();
    ASSERT_NE(PopUp(), nullptr);
    auto* selected = Kit::Cast<MediaPlayer::SelectedParam>(PopUp()->Data.Get());
    ASSERT_NE(selected, nullptr);
    // The 3 that Inserted put into the event has passed through the system into the parameter of
    // the dialog.
    EXPECT_EQ(selected->ItemIndex, 3);
}

TEST_F(UsbPopUpTest, EveryConditionNotMetLeavesOnlyTheTrace)
{
    struct Case {
        const char* Name;
        // Breaks a single condition and leaves the others met. The two cases with another code or
        // change break nothing here and alter the event instead.
        std::function<void()> Spoil;
        Events::MediaStatus Code = Events::MediaStatus::Medium;
        Events::MediumChange What = Events::MediumChange::Inserted;
    };
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const Case cases[] = {
        {"another status", [] {}, static_cast<Events::MediaStatus>(17)},
        {"another medium report", [] {}, Events::MediaStatus::Medium, static_cast<Events::MediumChange>(3)},
        {"auto start off", [&] { settings.OnSetUSBSDAutoStart(0); }},
        {"pop-up messages off", [&] { settings.OnSetEnablePopMessage(0); }},
        {"the middleware says no", [] { Sim::TestMode::SetResult("VELK_GetUSBPopupMsgEnabled", 0); }},
        {"inside a full-screen task", [&] { settings.InAppCriticalSection = true; }},
        {"the update message is open", [&] { Open(WinIDs::WIN_ID_UBN_Message, Layers::LAYER_E, NonMenu()); }},
        {"a player is open", [&] { Open(WinIDs::WIN_ID_PhotoSingleView, Layers::LAYER_E, NonMenu()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Spoil();
        // Comes after Spoil, so that traces written while a window was opened do not count for the
        // event.
        Forget();
        Inserted(c.Code, c.What);
        EXPECT_EQ(PopUp(), nullptr);
        // Expected in five of the eight cases. The trace is written once an inserted medium is
        // recognised and auto start is on; another status, another report or auto start off ends
        // the matter before that.
        EXPECT_EQ(Traced("ignore MSG_MM_STATUS_INFO"), c.Code == Events::MediaStatus::Medium &&
                                                           c.What == Events::MediumChange::Inserted &&
                                                           c.Name != std::string("auto start off"));
        CloseAll();
        // Restores the settings and the middleware's answer, so that the next case again breaks
        // just its own condition.
        Allow();
    }
    // Without this check the test would also pass if the pop-up could not open at all.
    Inserted();
    EXPECT_NE(PopUp(), nullptr) << "with every condition met again";
}

TEST_F(UsbPopUpTest, ThePhotoFrameLetsThePopUpThroughAPlayer)
{
    // Opened just like the PhotoSingleView in the cases above, which holds the pop-up back. The
    // window ID is the one difference.
    Kit::Pin<Probe> frame = Open(WinIDs::WIN_ID_PhotoFrame, Layers::LAYER_E, NonMenu());
    Inserted();
    EXPECT_NE(PopUp(), nullptr);
}

}  // namespace
