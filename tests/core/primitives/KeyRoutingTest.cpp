// The key-routing form, group and control bases: life cycle, time-out, keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/primitives/KeyRoutingCtrl.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingGroup.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "kit/forms/Form.h"
#include "kit/views/Text.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace {

// One list for keys, time-outs and control slots, so that their order relative to each other can
// be checked. SetUp empties it.
std::vector<std::string> Log;

// A parent that counts how often a child really leaves it.
class Parent : public Core::Group {
    KIT_CLASS(PrimitivesTest, Parent, Core::Group)
public:
    void Remove(Core::View* view) override
    {
        // Checked before the base call, while the view is still a child. A second Close that asked
        // for another removal would not be counted, so Removed tells real departures.
        if (IndexOfChild(view) >= 0)
            ++Removed;
        Core::Group::Remove(view);
    }
    int Removed = 0;
};

// A dialog that records the keys it sees and closes itself on time-out when
// told to.
class Dialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(PrimitivesTest, Dialog, Primitives::KeyRoutingForm)
public:
    Kit::XObject* HandleEvent(Core::Event* event) override
    {
        // Logged before the base handles the event, so a key shows up here even when the form then
        // leaves it to its owner.
        if (auto* key = Kit::Cast<Core::KeyEvent>(event))
            Log.push_back(Name + " key " + std::to_string(key->Code));
        return Primitives::KeyRoutingForm::HandleEvent(event);
    }
    void TimedOut(Kit::XObject* sender)
    {
        // The class of the sender goes into the log, which lets the group test reuse this slot and
        // still see who timed out.
        Log.push_back(std::string("time-out of ") + (sender ? sender->GetClass().Name : "null"));
        if (CloseOnTimeOut)
            Close();
    }
    bool CloseOnTimeOut = false;
    std::string Name = "dialog";
};

class KeyRoutingTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Log.clear();
        Host = Kit::New<Parent>();
        Root->Add(Host);
        Root->OnSetFocus(Host);
        Form = Kit::New<Dialog>();
        Form->OnTimeOut = Kit::SlotOf(Form.Get(), &Dialog::TimedOut);
    }
    void TearDown() override
    {
        // Runs whether the test left the form open, closed or never opened, so Close has to do
        // nothing on a form that is not open. Closing also takes the form out of Host before the
        // pins are dropped.
        Form->Close();
        Form = Kit::Pin<Dialog>();
        Host = Kit::Pin<Parent>();
        ScreenTest::Fixture::TearDown();
    }
    void OpenInHost()
    {
        // Initialize hands over the parent and Open then joins it; without the first step Open has
        // nowhere to go, as the next test shows.
        Form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Host.Get()));
        Form->Open();
    }

    Kit::Pin<Parent> Host;
    Kit::Pin<Dialog> Form;
};

TEST_F(KeyRoutingTest, OpensOnTopOfItsParentAndClosesOnlyOnce)
{
    // With no parent, Open must neither attach the form nor start the time-out, or a form nobody
    // sees would expire.
    Form->Open();  // no parent yet
    EXPECT_EQ(Form->OnGetOwner(), nullptr);
    EXPECT_FALSE(Form->IsTimeoutRunning());

    Form->Initialize(nullptr);  // keeps what it had
    auto* below = Kit::New<Core::View>();
    // Added before the form opens, so index 1 means the form was put above an existing child;
    // opening underneath would give 0.
    Host->Add(below);
    OpenInHost();
    EXPECT_EQ(Form->OnGetParent(), Host.Get());
    EXPECT_EQ(Host->IndexOfChild(Form), 1);
    EXPECT_TRUE(Form->IsTimeoutRunning());

    Form->Close();
    Form->Close();
    EXPECT_EQ(Host->Removed, 1);
    EXPECT_EQ(Form->OnGetOwner(), nullptr);
    EXPECT_FALSE(Form->IsTimeoutRunning());

    OpenInHost();  // a closed form opens again
    EXPECT_EQ(Form->OnGetOwner(), Host.Get());
}

TEST_F(KeyRoutingTest, TimesOutOnceAfterItsTimeOutValue)
{
    struct Case {
        const char* Name;
        int32_t TimeOut;       // set before Open (-1: keep the default)
        bool ResetEarly;       // ResetTimeout before Open (must not start it)
        int64_t ResetAt;       // ResetTimeout this long after Open (0: never)
        int64_t Quiet, Fires;  // silent for Quiet ms after Open, fired by Fires ms
    };
    // The rows share one form and its time-out value persists, so the default row has to come
    // first and the last row sets 10000 again after the 60000 before it. There a reset at 4000
    // restarts the full count: 4000 + 10000 is 14000, with silence still expected at 13999.
    const Case cases[] = {
        {"default", -1, false, 0, 9999, 10000},
        {"sixty seconds", 60000, true, 0, 59999, 60000},
        {"reset counts the full time again", 10000, false, 4000, 13999, 14000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log.clear();
        if (c.TimeOut >= 0)
            Form->OnSetTimeOutValue(c.TimeOut);
        if (c.ResetEarly) {
            // A reset restarts a running time-out but must not start one on a form that is not
            // open.
            Form->ResetTimeout();
            EXPECT_FALSE(Form->IsTimeoutRunning());
        }
        OpenInHost();
        if (c.ResetAt) {
            Clock.Advance(c.ResetAt);
            Form->ResetTimeout();
            // Quiet is counted from Open, so the time already spent is taken off: 13999 - 4000
            // leaves 9999, one millisecond short of the restarted time-out.
            Clock.Advance(c.Quiet - c.ResetAt);
        } else {
            Clock.Advance(c.Quiet);
        }
        EXPECT_TRUE(Log.empty());
        Clock.Advance(c.Fires - c.Quiet);
        EXPECT_EQ(Log, std::vector<std::string> {"time-out of PrimitivesTest::Dialog"});
        Clock.Advance(100000);
        EXPECT_EQ(Log.size(), 1u) << "one-shot";
        EXPECT_EQ(Form->OnGetOwner(), Host.Get()) << "only the slot decides what a time-out does";
        // The time-out left the form open, so it is closed here for the next row to open it anew.
        Form->Close();
    }
}

TEST_F(KeyRoutingTest, ATimeOutValueOfZeroNeverExpires)
{
    Form->OnSetTimeOutValue(0);
    OpenInHost();
    // A reset is tried as well, since it could otherwise start a timer with zero length that fires
    // at once.
    Form->ResetTimeout();
    Clock.Advance(1000000);
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(Form->IsTimeoutRunning());
}

TEST_F(KeyRoutingTest, AModalFormGetsTheKeysFirstAndItsTimeOutEndsTheModality)
{
    auto* focused = Kit::New<Dialog>();
    focused->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Host.Get()));
    // Without a time-out of its own this form stays out of the log when the clock advances below,
    // leaving the modal form's line alone there.
    focused->OnSetTimeOutValue(0);
    focused->Open();
    Host->OnSetFocus(focused);
    Form->OnSetIsModal(true);
    Form->CloseOnTimeOut = true;
    OpenInHost();
    Host->OnSetFocus(focused);  // the focus stays elsewhere; the modal form still comes first

    Form->Name = "modal";
    focused->Name = "focused";
    Press(Core::KEY_OK);
    // The focused form sees nothing, although the base form handles no key: a key the modal form
    // leaves unhandled does not fall through to the focus path.
    EXPECT_EQ(Log, std::vector<std::string> {"modal key 1"});
    EXPECT_EQ(Root->GetModal(), Form.Get());

    Log.clear();
    // The default time-out passes and the slot closes the form. The key pressed later reaches the
    // focused form, so no modality may be left behind by a close that came from the timer.
    Clock.Advance(10000);
    EXPECT_EQ(Log, std::vector<std::string> {"time-out of PrimitivesTest::Dialog"});
    EXPECT_EQ(Form->OnGetOwner(), nullptr);
    Form->OnSetIsModal(false);
    OpenInHost();
    EXPECT_EQ(Root->GetModal(), nullptr) << "opened again without modality";
    Log.clear();
    Press(Core::KEY_OK);
    EXPECT_EQ(Log, std::vector<std::string> {"focused key 1"});
    // TearDown closes Form but knows nothing of this second form.
    focused->Close();
}

TEST_F(KeyRoutingTest, AGroupOpensIntoItsParentAndItsTimeOutSignals)
{
    Kit::Pin<Primitives::KeyRoutingGroup> group = Kit::New<Primitives::KeyRoutingGroup>();
    // Form serves merely as the slot's target and is not opened; the sender logged below is the
    // group.
    group->OnTimeOut = Kit::SlotOf(Form.Get(), &Dialog::TimedOut);
    group->Open();
    EXPECT_EQ(group->OnGetOwner(), nullptr);
    group->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Host.Get()));
    group->Open();
    EXPECT_EQ(group->OnGetOwner(), Host.Get());
    EXPECT_EQ(group->HandleEvent(ScreenTest::Key(Core::KEY_OK)), nullptr);
    Clock.Advance(10000);
    EXPECT_EQ(Log, std::vector<std::string> {"time-out of Primitives::KeyRoutingGroup"});
    group->Close();
    group->Close();
    // The second Close found the group already gone from its parent, so one departure is counted.
    EXPECT_EQ(Host->Removed, 1);
}

// A control's activation key and focus slots.
class Row : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(PrimitivesTest, Row, Primitives::KeyRoutingCtrl)
public:
    // The question mark variants mark a wrong sender: a slot has to receive the control itself,
    // and any other object makes the log comparison fail.
    void Activated(Kit::XObject* sender) { Log.push_back(sender == this ? "activate" : "activate?"); }
    void Focused(Kit::XObject* sender) { Log.push_back(sender == this ? "focus" : "focus?"); }
    void Unfocused(Kit::XObject* sender) { Log.push_back(sender == this ? "unfocus" : "unfocus?"); }
};

TEST_F(KeyRoutingTest, AControlFiresOnItsActivationKeyPressOnly)
{
    Kit::Pin<Row> row = Kit::New<Row>();
    row->OnActivate = Kit::SlotOf(row.Get(), &Row::Activated);
    struct Case {
        int Code;
        bool Down;
        uint16_t ActivateKey;
        bool Fires;
    };
    // The same KEY_LEFT press fires or not depending on the configured key, so the key is not
    // fixed to KEY_OK. The last row makes sure that a control without an activation key does not
    // answer to KEY_NONE.
    const Case cases[] = {
        {Core::KEY_OK, true, Core::KEY_OK, true},
        {Core::KEY_OK, false, Core::KEY_OK, false},
        {Core::KEY_LEFT, true, Core::KEY_OK, false},
        {Core::KEY_LEFT, true, Core::KEY_LEFT, true},
        {Core::KEY_NONE, true, 0, false},  // 0: no activation key
    };
    for (const Case& c : cases) {
        Log.clear();
        row->OnSetActivateKey(c.ActivateKey);
        Kit::XObject* handler = row->HandleEvent(ScreenTest::Key(c.Code, c.Down));
        EXPECT_EQ(handler, c.Fires ? row.Get() : nullptr) << c.Code << " " << c.Down;
        EXPECT_EQ(Log.size(), c.Fires ? 1u : 0u);
    }
    // An empty slot means there is nobody to act on the key, so the control must return null and
    // not swallow it.
    row->OnActivate = Kit::SlotValue {};
    row->OnSetActivateKey(Core::KEY_OK);
    EXPECT_EQ(row->HandleEvent(ScreenTest::Key(Core::KEY_OK)), nullptr) << "without a slot the key goes on";
}

TEST_F(KeyRoutingTest, KeysPassFromTheFocusedControlOutwardAndFocusSlotsFollowThePath)
{
    Kit::Pin<Row> first = Kit::New<Row>();
    Kit::Pin<Row> second = Kit::New<Row>();
    for (Row* row : {first.Get(), second.Get()}) {
        row->OnActivate = Kit::SlotOf(row, &Row::Activated);
        row->OnFocus = Kit::SlotOf(row, &Row::Focused);
        row->OnUnfocus = Kit::SlotOf(row, &Row::Unfocused);
        Form->Add(row);
    }
    // Giving a control the focus inside a form that is not yet open fires nothing. OnFocus waits
    // until Host focuses the form and the path from Root reaches the control, hence the single
    // line in the log.
    Form->OnSetFocus(first);
    OpenInHost();
    Host->OnSetFocus(Form);
    EXPECT_EQ(Log, std::vector<std::string> {"focus"});

    Log.clear();
    EXPECT_EQ(Press(Core::KEY_OK), first.Get());
    EXPECT_EQ(Press(Core::KEY_DOWN), nullptr) << "the base form handles no key";
    // OK stops at the control and the dialog does not see it. DOWN, code 5, is not the activation
    // key, so it moves outward to the dialog.
    EXPECT_EQ(Log, (std::vector<std::string> {"activate", "dialog key 5"}));

    Log.clear();
    Form->OnSetFocus(second);
    Form->Close();
    // Moving the focus unfocuses the old control before it focuses the new one. Closing the form
    // then breaks the path, which unfocuses the second control although it is still the form's
    // focus.
    EXPECT_EQ(Log, (std::vector<std::string> {"unfocus", "focus", "unfocus"}));
}

TEST_F(KeyRoutingTest, APaneHidesTheRowsAndTextsItCutsUntilItCloses)
{
    GraphicsTest::UiFont();
    // A list (a form) of four rows 30 px apart, each a control with its
    // caption, and a loose label; the pane lies over the second and third
    // rows (the second reaching out beside it), the top half of the fourth
    // and the label's right end.
    const Resources::FontStyle face {18, false};
    auto* list = Kit::New<Forms::Form>();
    list->OnSetBounds({0, 0, 450, 120});
    Host->Add(list);
    std::vector<Row*> rows;
    for (int32_t n = 0; n < 4; ++n) {
        Row* row = Kit::New<Row>();
        row->OnSetBounds({0, n * 30, n == 1 ? 450 : 400, n * 30 + 30});
        auto* caption = Kit::New<Views::Text>();
        caption->OnSetFont(face);
        caption->OnSetString(Kit::String("Recording ") + Kit::String::FromInt(n + 1));
        // Relative to the row, so the captions span 4 to 26, 34 to 56, 64 to 86 and 94 to 116 in
        // the list.
        caption->OnSetBounds({10, 4, 300, 26});
        row->Add(caption);
        list->Add(row);
        rows.push_back(row);
    }
    auto* label = Kit::New<Views::Text>();
    label->OnSetFont(face);
    label->OnSetString("Program Title");
    label->OnSetBounds({350, 40, 550, 62});
    Host->Add(label);
    // The pane spans 28 to 105 downwards and 0 to 400 across. The first row overlaps it by 2 px,
    // but its caption ends at 26. The second reaches out to 450, the fourth has its caption cut at
    // 105, and the label is cut at 400.
    Form->OnSetBounds({0, 28, 400, 105});
    Form->OnSetHidesCutViews(true);
    OpenInHost();
    std::vector<bool> shown;
    for (Core::View* view : {rows[0], rows[1], rows[2], rows[3]})
        shown.push_back(view->OnGetVisible());
    // The third row, 60 to 90, lies entirely under the pane and keeps its visible state: a view
    // that is fully covered shows no cut remains, so there is no need to hide it.
    EXPECT_EQ(shown, (std::vector<bool> {true, false, true, false}));
    EXPECT_FALSE(label->OnGetVisible());

    Form->Close();
    for (Row* row : rows)
        EXPECT_TRUE(row->OnGetVisible());
    EXPECT_TRUE(label->OnGetVisible());
    // A row its list hides while the pane covers it (the list shrank under
    // a question) stays hidden when the pane closes; one it shows again
    // meanwhile stays covered until then.
    OpenInHost();
    rows[3]->OnSetVisible(false);
    rows[1]->OnSetVisible(false);
    // The request to show the row is remembered but does not take effect yet, so the getter still
    // says hidden; Close then applies the last wish of the owner. For the fourth row that last
    // wish was to hide.
    rows[1]->OnSetVisible(true);
    EXPECT_FALSE(rows[1]->OnGetVisible());
    Form->Close();
    EXPECT_FALSE(rows[3]->OnGetVisible());
    EXPECT_TRUE(rows[1]->OnGetVisible());
    // Shown again so that the final check depends on the setting alone and not on the hiding done
    // above.
    rows[3]->OnSetVisible(true);
    // Without the setting, nothing is hidden.
    Form->OnSetHidesCutViews(false);
    OpenInHost();
    // The fourth row is the one to look at, since the pane cuts its caption and hid it while the
    // setting was on.
    EXPECT_TRUE(rows[3]->OnGetVisible());
}

}  // namespace
