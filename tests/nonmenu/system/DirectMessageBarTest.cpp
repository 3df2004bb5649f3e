// The message bar: what each type shows, where and for how long, the keys it
// takes, what closing it does, and how a long text grows it.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/Events.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <string>

namespace {

using namespace NonMenuTest;
using namespace Core;
using NonMenuSystem::DirectMessageBar;

// A form that counts how often it gained the focus.
class FocusProbe : public NonMenuSystem::WidgetClass {
    KIT_CLASS(NonMenuTest, FocusProbe, NonMenuSystem::WidgetClass)
public:
    // Carries the window ID of the PIN entry, so NonMenu sees the probe as that form. The time-out
    // of 0 keeps it open while a test moves the clock.
    FocusProbe()
    {
        OnSetWinID(WinIDs::WIN_ID_PinEntry);
        OnSetTimeOutValue(0);
    }
    // The time-out is set to 0 again after the base call, so whatever value the base leaves there
    // does not count.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        WidgetClass::Initialize(parameter);
        OnSetTimeOutValue(0);
    }
    // Counts gains only, once the base has handled the change. Losing the focus leaves Gained as
    // it is, so a test compares the count before and after a step.
    void HandleFocus(bool focused) override
    {
        WidgetClass::HandleFocus(focused);
        if (focused)
            ++Gained;
    }
    int Gained = 0;
};

// Shows bars through NonMenu in a turn of their own and reads their fields directly. The channel
// source warning also needs a kept acquisition event, which KeepSourceStatus supplies before the
// bar is shown.
class MessageBarTest : public NonMenuFixture {
protected:
    // Several tests compare sizes that come from measured text, so the UI font is obtained first,
    // before the base set-up runs.
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
    }
    // Finds the bar on show by its window ID; null when none is open, as after a notice that has
    // no text.
    DirectMessageBar* Bar() { return Kit::Cast<DirectMessageBar>(Find(WinIDs::WIN_ID_DirectMessageBar)); }
    // Returns the bar that ShowMessage gave, pinned so that its fields can still be read once it
    // has closed. The bar need not be open: a notice without text comes back closed, so callers
    // check IsOpen() before relying on it.
    Kit::Pin<DirectMessageBar> Show(int32_t type)
    {
        Kit::Pin<DirectMessageBar> bar;
        KitTest::RunTurn([&] { bar = Kit::Cast<DirectMessageBar>(NonMenu()->ShowMessage(type)); });
        return bar;
    }
    // A widget of the default layer, so that a clear-all can be told from
    // the bar closing alone.
    Kit::Pin<MainAppTest::Probe> OpenOtherWidget()
    {
        return Open(WinIDs::WIN_ID_InfoBanner, Layers::LAYER_E, NonMenu());
    }
    // Keeps an acquisition event of the current source with that status.
    Kit::Pin<Events::VELK_EVENT_SOURCE_ACQUIRED> KeepSourceStatus(int32_t status)
    {
        Kit::Pin<Events::VELK_EVENT_SOURCE_ACQUIRED> acquired = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
        acquired->Source = MainApp::Settings().GetCurrentSource(0);
        acquired->Status = status;
        // Starts out as handled. Closing the warning is what turns this back to false.
        acquired->Handled = true;
        // The status kept by the agent decides the text of the channel source warning: 1 gives "No
        // Signal", while 0 gives no text and so no bar.
        KitTest::RunTurn([&] { MainApp::EventAgent.Get()->InsertEvent(acquired.Get()); });
        return acquired;
    }
    static std::string Text(DirectMessageBar* bar) { return bar->MessageInfo.ToUtf8(); }
};

// None asks only that the alert picture is not on view and leaves other pictures unchecked. Hidden
// asks in addition that the icon is not visible at all.
enum class Icon { None, Alert, Hidden };

// Shows each type on a cleared screen, checks its look, then moves the clock to just before and
// just after its time-out.
TEST_F(MessageBarTest, EachTypeShowsItsTextIconAndPlaceForItsTime)
{
    struct Case {
        int32_t Type;
        // Compared whole, so the six leading blanks of types 4 and 2 count.
        std::string Text;
        Icon Picture;
        // An empty rectangle skips the check of the place.
        Kit::Rect Bounds;  // on the screen
        int32_t TimeOut;   // 0: stays
    };
    // Two places recur: the default one, 420 by 60 at (270, 450), and the corner one, 360 by 40 at
    // (550, 370). Types 25 and 26 share a text but not a place or time: 26 stands in the corner
    // for 2 seconds, 25 at the default place for 6.
    const Case cases[] = {
        {4, "      NOT AVAILABLE", Icon::Alert, {270, 450, 690, 510}, 2000},
        {2, "      Incorrect PIN code, please try again!", Icon::Alert, {}, 6000},
        {3, "Please enter a PIN other than \"5283\".", Icon::None, {}, 6000},
        {13, "Panel Lock", Icon::None, {270, 450, 690, 510}, 6000},
        {22, "Locked", Icon::Hidden, {550, 370, 910, 410}, 2000},
        {26, "Low Signal Strength", Icon::Hidden, {550, 370, 910, 410}, 2000},
        {25, "Low Signal Strength", Icon::Hidden, {270, 450, 690, 510}, 6000},
        {42, "Timeshift is stopped.", Icon::Hidden, {270, 450, 690, 510}, 6000},
        {9, "Unsupported Signal Format", Icon::None, {270, 450, 690, 510}, 0},
        {27, "Please wait...", Icon::Hidden, {270, 450, 690, 510}, 0},
        {6, "This timer will start in one minute: Sleep Timer", Icon::Hidden, {}, 0},
        {41,
         "The current channel is in recording. If you want to change channel, please stop recording first.",
         Icon::Alert,
         {},
         5000},
        {0, "This is a message", Icon::None, {270, 450, 690, 510}, 6000},
        {30, "This is a message", Icon::None, {270, 450, 690, 510}, 6000},
        {52, "This is a message", Icon::None, {270, 450, 690, 510}, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.Type));
        // Rows with a time-out of 0 leave their bar open, so it is closed here before the next
        // type is shown.
        CloseAll();
        Kit::Pin<DirectMessageBar> bar = Show(c.Type);
        ASSERT_TRUE(bar && bar->IsOpen());
        EXPECT_EQ(Text(bar.Get()), c.Text);
        // The bitmap alone proves nothing, as a hidden icon may still hold the alert picture. It
        // counts as shown only together with OnGetVisible().
        const bool alert = bar->Icon->OnGetBitmap() == &Bitmaps::Alert_Large;
        EXPECT_EQ(alert && bar->Icon->OnGetVisible(), c.Picture == Icon::Alert);
        if (c.Picture == Icon::Hidden) {
            EXPECT_FALSE(bar->Icon->OnGetVisible());
        }
        if (!c.Bounds.IsEmpty()) {
            EXPECT_EQ(bar->OnGetBounds(), c.Bounds);
        }
        EXPECT_EQ(NonMenu()->OnGetFocus(), bar.Get()) << "the bar takes the focus";
        if (c.Picture == Icon::Alert) {
            EXPECT_EQ(bar->Message->OnGetBounds().Left, bar->Icon->OnGetBounds().Right + 10)
                << "the text starts right of the icon";
        }

        if (c.TimeOut == 0) {
            // Two minutes, far beyond the longest time-out in the table, which is 6 seconds.
            Advance(120000);
            EXPECT_TRUE(bar->IsOpen()) << "a bar without a time-out stays";
        } else {
            // The bar has to be open 100 ms before its time-out and gone 100 ms after it: for 2000
            // that means open at 1900 and closed at 2100.
            Advance(c.TimeOut - 100);
            EXPECT_TRUE(bar->IsOpen());
            Advance(200);
            EXPECT_FALSE(bar->IsOpen());
        }
    }
}

TEST_F(MessageBarTest, TheIconAndTextOfThePinAndUpdateNoticesArePlacedByType)
{
    Kit::Pin<DirectMessageBar> pin = Show(NonMenuSystem::DirectMsgTypePINError);
    // The icon is 40 high, so in a bar of 60 it would start at (60 - 40) / 2 = 10. The height is
    // read from the bar, since a long text may have grown it.
    const int32_t top = (pin->OnGetSize().Y - 40) / 2;
    EXPECT_EQ(pin->Icon->OnGetBounds(), (Kit::Rect {5, top, 45, top + 40})) << "at x 5, centred vertically";

    // Shown without closing the PIN bar first, so the same step also proves that a newer bar
    // replaces the one on show.
    Kit::Pin<DirectMessageBar> update = Show(NonMenuSystem::DirectMsgTypeUpdateError);
    EXPECT_EQ(update->Icon->OnGetBounds(), DirectMessageBar::IconBounds);
    EXPECT_EQ(update->Message->OnGetBounds().Left, 30);
    EXPECT_FALSE(pin->IsOpen()) << "the newer bar replaced the first";
}

// Show still returns a bar when there is no text, but a closed one. The game timer has a text at
// 10 minutes and none at 7.
TEST_F(MessageBarTest, NoticesThatHaveNoTextShowNothing)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    settings.OnSetRemainGameTime(7);
    Kit::Pin<DirectMessageBar> game = Show(NonMenuSystem::DirectMsgTypeGameTimer);
    EXPECT_FALSE(game->IsOpen());
    EXPECT_EQ(Bar(), nullptr);

    settings.OnSetRemainGameTime(10);
    game = Show(NonMenuSystem::DirectMsgTypeGameTimer);
    EXPECT_TRUE(game->IsOpen());
    EXPECT_EQ(Text(game.Get()), "GameTimer:  10 minutes remaining.");

    // The game timer bar is still open here, so a warning that comes to nothing must also leave
    // the earlier bar alone.
    Kit::Pin<Events::VELK_EVENT_SOURCE_ACQUIRED> acquired = KeepSourceStatus(0);
    Kit::Pin<DirectMessageBar> warning = Show(NonMenuSystem::DirectMsgTypeChannelSourceWarning);
    EXPECT_FALSE(warning->IsOpen()) << "a status without a notice";
    EXPECT_EQ(Bar(), game.Get()) << "and the bar on show stays";
}

// Hands one key to each bar and reads three results: whether the bar took the key, whether the bar
// is still open, and whether the widget under it is.
TEST_F(MessageBarTest, KeyRules)
{
    enum class After { Open, Closed, Cleared };
    struct Case {
        // Only a label for the trace. The type is what makes the bar choose a rule.
        const char* Rule;
        int32_t Type;
        int32_t Code;
        // A key can be taken without closing anything: type 4 swallows LEFT and stays, while it
        // leaves OK to others and stays as well.
        bool Consumed;
        After Then;
    };
    // The same key differs by rule. ESCAPE clears the screen on types 4 and 17, closes only the
    // bar on types 3 and 14, and is swallowed by types 1 and 27.
    const Case cases[] = {
        {"K0", 4, KEY_ESCAPE, true, After::Cleared},  {"K0", 4, KEY_BACK, true, After::Closed},
        {"K0", 4, KEY_LEFT, true, After::Open},       {"K0", 4, KEY_OK, false, After::Open},
        {"K1", 1, KEY_ESCAPE, true, After::Open},     {"K1", 1, KEY_BACK, true, After::Open},
        {"K1", 1, KEY_EXIT, true, After::Open},       {"K1", 1, KEY_MUTE, false, After::Open},
        {"K1", 1, KEY_OK, false, After::Open},        {"K2", 2, KEY_OK, true, After::Closed},
        {"K2", 44, KEY_5, true, After::Closed},       {"K2", 3, KEY_ESCAPE, true, After::Closed},
        {"K3", 27, KEY_ESCAPE, true, After::Open},    {"K3", 28, KEY_EXIT, true, After::Open},
        {"K3", 8, KEY_OK, true, After::Open},         {"K4", 12, KEY_EXIT, true, After::Cleared},
        {"K4", 12, KEY_UP, true, After::Open},        {"K4", 12, KEY_OK, false, After::Open},
        {"K5", 14, KEY_OK, true, After::Closed},      {"K5", 14, KEY_BACK, true, After::Closed},
        {"K5", 14, KEY_ESCAPE, true, After::Closed},  {"K5", 14, KEY_5, false, After::Open},
        {"K6", 17, KEY_ESCAPE, true, After::Cleared}, {"K6", 17, KEY_BACK, true, After::Open},
        {"K6", 17, KEY_OK, true, After::Open},        {"K7", 29, KEY_OK, true, After::Cleared},
        {"K7", 31, KEY_EXIT, true, After::Cleared},   {"K7", 29, KEY_BACK, true, After::Open},
        {"K7", 29, KEY_LEFT, true, After::Open},
    };
    // Type 1 shows the reason the present source has no picture (no signal).
    KeepSourceStatus(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Rule) + ", type " + std::to_string(c.Type) + ", key " + std::to_string(c.Code));
        CloseAll();
        // Opened anew for each row and before the bar, since CloseAll and the clearing rules both
        // close it.
        Kit::Pin<MainAppTest::Probe> other = OpenOtherWidget();
        Kit::Pin<DirectMessageBar> bar = Show(c.Type);
        ASSERT_TRUE(bar->IsOpen());
        Kit::XObject* handler = nullptr;
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(c.Code);
        // The key goes straight to the bar and not through Dispatch, so the returned handler tells
        // whether the bar itself took it; null means it did not.
        KitTest::RunTurn([&] { handler = bar->HandleEvent(key.Get()); });
        EXPECT_EQ(handler != nullptr, c.Consumed);
        EXPECT_EQ(bar->IsOpen(), c.Then == After::Open);
        EXPECT_EQ(other->IsOpen(), c.Then != After::Cleared);
    }
}

TEST_F(MessageBarTest, ABarTakesTheKeysOnlyWhileTheyComeToIt)
{
    // One type of each key rule: whatever the rule, a bar shown while the
    // keys go to another subsystem (a PIN prompt that keeps the focus under
    // its error) leaves them to the screen under it.
    KeepSourceStatus(1);
    for (int32_t type : {4, 1, 44, 27, 12, 14, 17, 29}) {
        SCOPED_TRACE("type " + std::to_string(type));
        CloseAll();
        Kit::Pin<DirectMessageBar> bar = Show(type);
        ASSERT_TRUE(bar->IsOpen());
        // The bar stays open while the focus moves to the menu subsystem and back, and the answer
        // has to follow the focus both ways.
        App()->OnSetFocus(App()->MenuSystem);
        EXPECT_FALSE(bar->TakesKeys());
        App()->OnSetFocus(NonMenu());
        EXPECT_TRUE(bar->TakesKeys());
    }
}

// With the statuses that offer the PIN, mute is taken, closes the bar and opens the unlock form.
// With the others the key passes by and the bar stays.
TEST_F(MessageBarTest, MuteOnALockWarningOffersThePin)
{
    // A stub stands in for the unlock form, and the offer is counted through OpenedForms.
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::TempUnlock, &Stub<1>::ClassOf());
    struct Case {
        int32_t Status;
        bool Offers;
    };
    // Status 3 is the counter-case: it has a notice too, so the bar opens, but mute opens no form.
    for (const Case& c : {Case {23, true}, Case {4, true}, Case {20, true}, Case {3, false}}) {
        SCOPED_TRACE("status " + std::to_string(c.Status));
        CloseAll();
        // Emptied for each row, as the check below expects exactly one form or none.
        OpenedForms.clear();
        KeepSourceStatus(c.Status);
        Kit::Pin<DirectMessageBar> bar = Show(NonMenuSystem::DirectMsgTypeChannelSourceWarning);
        ASSERT_TRUE(bar->IsOpen());
        Kit::XObject* handler = nullptr;
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(KEY_MUTE);
        KitTest::RunTurn([&] { handler = bar->HandleEvent(key.Get()); });
        EXPECT_EQ(handler != nullptr, c.Offers);
        EXPECT_EQ(bar->IsOpen(), !c.Offers);
        ASSERT_EQ(OpenedForms.size(), c.Offers ? 1u : 0u);
    }
}

TEST_F(MessageBarTest, ClosingTheWarningOffersTheKeptAcquisitionAgain)
{
    Kit::Pin<Events::VELK_EVENT_SOURCE_ACQUIRED> acquired = KeepSourceStatus(1);
    Kit::Pin<DirectMessageBar> bar = Show(NonMenuSystem::DirectMsgTypeChannelSourceWarning);
    ASSERT_TRUE(bar->IsOpen());
    EXPECT_EQ(Text(bar.Get()), "No Signal");
    // Set once more just before the close, so that the false read afterwards comes from closing
    // the bar and not from showing it.
    acquired->Handled = true;
    KitTest::RunTurn([&] { NonMenu()->ClearMessage(); });
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_FALSE(acquired->Handled) << "the warning is offered again";
}

TEST_F(MessageBarTest, APinErrorHandsTheFocusBackToThePinEntryBeforeTheNextBarTakesIt)
{
    Kit::Pin<FocusProbe> entry = Kit::New<FocusProbe>();
    KitTest::RunTurn([&] {
        // The state names the class but also carries a form already made, so the entry NonMenu
        // shows is the very object whose count the test reads.
        auto* state = Kit::New<SubSystem::State>(&FocusProbe::ClassOf());
        state->Form = entry.Get();
        NonMenu()->ChangeState(state);
        App()->OnSetFocus(NonMenu());
    });
    ASSERT_EQ(NonMenu()->OnGetFocus(), entry.Get());
    // Opening the entry may already have counted, so only the difference from here on matters.
    const int before = entry->Gained;

    Kit::Pin<DirectMessageBar> error = Show(NonMenuSystem::DirectMsgTypePINError);
    EXPECT_EQ(NonMenu()->OnGetFocus(), error.Get());
    // Shown while the error is still open. The count of before + 1 proves the order: the error
    // closes, the entry regains the focus, then the new bar takes it. If the new bar took the
    // focus directly, the count would stay at before.
    Kit::Pin<DirectMessageBar> next = Show(NonMenuSystem::DirectMsgTypeNotAvailable);
    EXPECT_FALSE(error->IsOpen());
    EXPECT_EQ(entry->Gained, before + 1) << "the entry had the focus back in between";
    EXPECT_EQ(NonMenu()->OnGetFocus(), next.Get());

    Dispatch(Key(KEY_BACK));
    EXPECT_FALSE(next->IsOpen());
    Kit::Pin<DirectMessageBar> again = Show(NonMenuSystem::DirectMsgTypePINError);
    Dispatch(Key(KEY_5));
    EXPECT_FALSE(again->IsOpen()) << "any key closes the PIN error";
    EXPECT_EQ(NonMenu()->OnGetFocus(), entry.Get());
}

TEST_F(MessageBarTest, EscapeOnTheShutdownWarningStopsTheShutdownTimerAndClearsTheScreen)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The timer has to be running first, or the 0 read back after the key would prove nothing.
    settings.SetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_TIMER_WAKEUP, 60, {});
    Kit::Pin<MainAppTest::Probe> other = OpenOtherWidget();
    Kit::Pin<DirectMessageBar> bar = Show(NonMenuSystem::DirectMsgTypeOnTimerShutdown);
    Dispatch(Key(KEY_ESCAPE));
    EXPECT_EQ(settings.GetApplicationTimer(RuziRiv::Wrapper::APPTIMER_ID_TIMER_WAKEUP), 0);
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_FALSE(other->IsOpen());
}

TEST_F(MessageBarTest, AFinishedUpdateCannotBeDismissedAndRestartsTheSetAfterEightSeconds)
{
    for (int32_t type : {NonMenuSystem::DirectMsgTypeUpdateDone, NonMenuSystem::DirectMsgTypeUSBUpdateDone}) {
        SCOPED_TRACE("type " + std::to_string(type));
        // The first pass ends in standby with no application left, so the second has to wake the
        // set before it can show a bar.
        if (!App())
            WakeToNormalTV();
        // The power key log is compared whole, so the call made in the first pass must not be left
        // in it.
        Forget();
        Kit::Pin<DirectMessageBar> bar = Show(type);
        for (int code : {KEY_ESCAPE, KEY_EXIT, KEY_BACK, KEY_OK})
            Dispatch(Key(code));
        // None of the four keys may close the bar or bring the restart forward: at 7.9 seconds
        // nothing has happened, at 8.1 the bar is gone and the power key call made.
        Advance(7900);
        EXPECT_TRUE(bar->IsOpen());
        EXPECT_TRUE(Sim::TestMode::CallLog("VELK_PowerKeyCtrl").empty());
        Advance(200);
        EXPECT_FALSE(bar->IsOpen());
        EXPECT_EQ(Sim::TestMode::CallLog("VELK_PowerKeyCtrl"), std::vector<std::string> {"VELK_PowerKeyCtrl(1)"});
        EXPECT_EQ(App(), nullptr) << "the set went to standby to restart";
    }
}

TEST_F(MessageBarTest, ALongTextGrowsTheBarAboutItsCentreAndKeepsItAboveTheBottom)
{
    const Kit::String longText = "A notice long enough to need a second line in the width of the bar.";
    // Made directly and never shown, so that the layout can be checked without NonMenu choosing a
    // type for it.
    Kit::Pin<DirectMessageBar> bar = Kit::New<DirectMessageBar>();
    KitTest::RunTurn([&] { bar->OnSetMessageInfo("Short"); });
    EXPECT_EQ(bar->OnGetSize(), DirectMessageBar::BarSize) << "a short text keeps the bar's size";
    EXPECT_EQ(bar->WidgetOrigin, DirectMessageBar::BarOrigin);

    KitTest::RunTurn([&] { bar->OnSetMessageInfo(longText); });
    const Kit::Point grown = bar->OnGetSize();
    // The text gets 400 pixels, from 10 to 410, and a margin of 10 on either side makes 420.
    EXPECT_EQ(grown.X, 420) << "the width the text was measured in, margins included";
    EXPECT_GT(grown.Y, 60);
    // Half of the growth goes above the old top. A height of 80 would give a top of 450 - 20 / 2 =
    // 440 and an end at 520, still within the limit of 535.
    EXPECT_LT(450 - (grown.Y - 60) / 2 + grown.Y, 536) << "no lift needed";
    EXPECT_EQ(bar->WidgetOrigin.X, 270);
    // Nothing shows this bar, so the test refreshes it itself before reading where the message
    // lies.
    KitTest::RunTurn([&] { bar->Refresh(); });
    const Kit::Rect text = bar->Message->OnGetBounds();
    EXPECT_GE(text.Left, 10);
    EXPECT_EQ(text.Right, 410) << "the margin on the right as on the left";
    EXPECT_FALSE(bar->Message->GetFit().Clipped());
    EXPECT_EQ(bar->WidgetOrigin.Y, 450 - (grown.Y - 60) / 2) << "grown about the centre";
    EXPECT_EQ(bar->Message->OnGetString(), longText);

    Kit::Pin<DirectMessageBar> low = Kit::New<DirectMessageBar>();
    KitTest::RunTurn([&] {
        // Starting this low, growth about the centre would pass the limit. A height of 80 would
        // give a top of 490 and an end at 570, so the bar is lifted to a top of 535 - 80 = 455.
        low->WidgetOrigin = {270, 500};
        low->OnSetMessageInfo(longText);
    });
    EXPECT_EQ(low->WidgetOrigin.Y + low->OnGetSize().Y, 535) << "lifted to end at 535";

    // The corner notices end at their size and place whatever the text.
    Kit::Pin<DirectMessageBar> corner = Show(NonMenuSystem::DirectMsgTypeInputLock);
    // The type changes on a bar already open, so size and place must be settled by the new type as
    // well as on first showing.
    KitTest::RunTurn([&] { corner->OnSetMessageType(NonMenuSystem::DirectMsgTypeRatingLock); });
    EXPECT_EQ(corner->OnGetSize(), DirectMessageBar::CornerSize);
    EXPECT_EQ(corner->WidgetOrigin, DirectMessageBar::CornerOrigin);
}

TEST_F(MessageBarTest, TheTimerNoticesAreCentredOnTheScreen)
{
    Kit::Pin<DirectMessageBar> bar = Show(NonMenuSystem::DirectMsgTypeInvalidTimerId);
    const Kit::Rect bounds = bar->OnGetBounds();
    EXPECT_EQ(bar->FrameImage->OnGetBitmap(), &Bitmaps::MediaQuickMenuBg);
    EXPECT_EQ(bounds.Left, (960 - bounds.Width()) / 2);
    // Sits 18 pixels above the true middle: a height of 60 would give (540 - 60) / 2 - 18 = 222.
    // Width and height are read from the bar, as they depend on its content.
    EXPECT_EQ(bounds.Top, (540 - bounds.Height()) / 2 - 18);
    EXPECT_FALSE(bar->Icon->OnGetVisible());
}

}  // namespace
