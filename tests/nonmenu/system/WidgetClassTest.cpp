// The widget bases: time-outs, the escape, exit, arrow and back keys, the
// steps back to the menus, the focus rule of the time-out and the framed
// dialog's geometry.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "nonmenu/system/BorderWidgetClass.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace {

using namespace NonMenuTest;
using namespace ::Core;

// Stands for the menu system: records the messages addressed to its class.
class MenuListener : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuTest, MenuListener, Primitives::KeyRoutingForm)
public:
    // Keeps the number of each message in order of arrival and does not pass the message on, so
    // the listener does nothing else with it.
    void HandleMessage(Structures::Message* message) override { Params.push_back(message->Param); }
    std::vector<int32_t> Params;
};

// Widgets are opened through the system with the origin a menu would give them. Time is then moved
// by hand to just before and just after a time-out, which shows both that it runs and how long it
// is.
class WidgetClassTest : public NonMenuFixture {
protected:
    Kit::Pin<NonMenuSystem::WidgetClass> OpenWidget(const Kit::Class* widgetClass, int32_t origin = 0)
    {
        Kit::Pin<Primitives::KeyRoutingForm> form =
            ChangeState(Kit::New<SubSystem::State>(widgetClass, Kit::New<RuziRiv::UserRefInt>(0, origin)));
        // Null if the form that opened is not a WidgetClass. The first pin holds the form until
        // the second has taken it over.
        return Kit::Pin<NonMenuSystem::WidgetClass>(Kit::Cast<NonMenuSystem::WidgetClass>(form.Get()));
    }
    // Returns the object that handled the key, which the tests compare with the widget.
    Kit::XObject* PressKey(int code) { return Dispatch(Key(code)); }
};

TEST_F(WidgetClassTest, TheTimeOutDependsOnTheBaseAndOnWhereTheWidgetWasOpenedFrom)
{
    struct Case {
        const char* Name;
        const Kit::Class* WidgetClass;
        int32_t Origin;
        int32_t TimeOut;
    };
    // With no origin or with the quick menu's, the base decides: 6000 ms plain and 15000 ms
    // framed. An origin in the menus gives 60000 ms to both.
    const Case cases[] = {
        {"plain", &NonMenuSystem::WidgetClass::ClassOf(), 0, 6000},
        {"framed", &NonMenuSystem::ZornWidgetClass::ClassOf(), 0, 15000},
        {"from the quick menu", &NonMenuSystem::WidgetClass::ClassOf(), Constants::MSG_FROM_QUICKMENU, 6000},
        {"from a menu", &NonMenuSystem::WidgetClass::ClassOf(), Constants::MSG_FROM_MENUSYSTEM, 60000},
        {"framed, from a menu", &NonMenuSystem::ZornWidgetClass::ClassOf(), Constants::MSG_FROM_MENUSYSTEM, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<Probe> other = Open(0x2000300, Layers::LAYER_H, NonMenu());
        Kit::Pin<NonMenuSystem::WidgetClass> widget = OpenWidget(c.WidgetClass, c.Origin);
        ASSERT_NE(widget.Get(), nullptr);
        // The two steps enclose the time-out. For 6000 ms the widget must be open at 5800 and
        // closed at 6200.
        Advance(c.TimeOut - 200);
        EXPECT_TRUE(widget->IsOpen());
        Advance(400);
        EXPECT_FALSE(widget->IsOpen());
        EXPECT_FALSE(other->IsOpen()) << "the time-out clears the whole UI";
    }
}

TEST_F(WidgetClassTest, ArrowsOnlyRestartTheTimeOut)
{
    Kit::Pin<NonMenuSystem::WidgetClass> widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf());
    Advance(5000);
    EXPECT_EQ(PressKey(KEY_LEFT), widget.Get());
    // A total of 10000 ms, more than the 6000 of a plain widget, but 5000 since the arrow key.
    Advance(5000);
    EXPECT_TRUE(widget->IsOpen());
    // Now 6200 ms after the arrow key. The key moved the end of the time-out but did not switch it
    // off.
    Advance(1200);
    EXPECT_FALSE(widget->IsOpen());
}

// The other form shares the widget's layer: a widget opened under a form of a
// higher layer that takes keys would leave the keys with that form.
TEST_F(WidgetClassTest, EscapeAndExitClearTheWholeUI)
{
    for (int code : {KEY_ESCAPE, KEY_EXIT}) {
        SCOPED_TRACE(code);
        Kit::Pin<Probe> other = Open(0x2000300, Layers::LAYER_E, NonMenu());
        Kit::Pin<NonMenuSystem::WidgetClass> widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf());
        // The widget itself takes the key, and yet the other form is closed with it.
        EXPECT_EQ(PressKey(code), widget.Get());
        EXPECT_FALSE(widget->IsOpen());
        EXPECT_FALSE(other->IsOpen());
    }
}

// The other form lies under the widget, which takes the keys.
TEST_F(WidgetClassTest, BackClosesOnlyTheWidgetOrReturnsToThePreviousStateOrTheMenus)
{
    Kit::Pin<Probe> other = Open(0x2000300, Layers::LAYER_C, NonMenu());
    Kit::Pin<NonMenuSystem::WidgetClass> widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf());
    PressKey(KEY_BACK);
    EXPECT_FALSE(widget->IsOpen());
    EXPECT_TRUE(other->IsOpen());

    // With a previous state, back opens it with this widget's origin tag.
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::SleepTimerDialog, &Stub<1>::ClassOf());
    widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf(), Constants::MSG_FROM_MENUSYSTEM);
    widget->OnSetPrevState(&Stub<1>::ClassOf());
    PressKey(KEY_BACK);
    EXPECT_FALSE(widget->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<1>::ClassOf());
    EXPECT_EQ(OpenedForms[0].Origin, Constants::MSG_FROM_MENUSYSTEM);
    CloseAll();

    // A shortcut goes back to the menus instead: appearance messages, no
    // previous state.
    Kit::Pin<MenuListener> menus = Kit::New<MenuListener>();
    // The listener has to be registered with the agent to get messages, and its class has to be
    // set as the menu system's form, since the messages are addressed to that class.
    MainApp::MessageAgent.Get()->Register(menus.Get());
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::MenuSystem, &MenuListener::ClassOf());
    // Empties the record of the stub opened above, which would otherwise fail the check that
    // nothing was opened.
    OpenedForms.clear();
    widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf());
    // Set on purpose: the shortcut must win over a previous state that would be there to return
    // to.
    widget->OnSetPrevState(&Stub<1>::ClassOf());
    widget->IsShortcut = true;
    Forget();
    PressKey(KEY_BACK);
    EXPECT_FALSE(widget->IsOpen());
    EXPECT_TRUE(OpenedForms.empty());
    // Two messages must arrive, with 1 first and then 3; the comparison covers their order as well
    // as their number.
    EXPECT_EQ(menus->Params, (std::vector<int32_t> {1, 3}));
    EXPECT_TRUE(Traced("NonMenuSystem message 0x1F0006 1"));
    // The agent outlives this listener, so the listener is taken out before its pin goes.
    MainApp::MessageAgent.Get()->UnRegister(menus.Get());
}

TEST_F(WidgetClassTest, NextStateOpensWithThisClassToReturnTo)
{
    Kit::Pin<NonMenuSystem::WidgetClass> widget =
        OpenWidget(&NonMenuSystem::WidgetClass::ClassOf(), Constants::MSG_FROM_QUICKMENU);
    widget->OnSetNextState(&Stub<2>::ClassOf());
    Kit::Pin<Primitives::KeyRoutingForm> next;
    KitTest::RunTurn([&] {
        widget->EnterNextState();
        // Looked up in the same turn that opens it and pinned for the checks after it. The ID is
        // that of Stub<2>: 0x2000100 plus 2.
        next = Find(0x2000102);
    });
    EXPECT_FALSE(widget->IsOpen());
    ASSERT_NE(next.Get(), nullptr);
    // The new form learns which class opened it, so its back key can return there.
    EXPECT_EQ(next->OnGetPrevState(), &NonMenuSystem::WidgetClass::ClassOf());
    ASSERT_EQ(OpenedForms.size(), 1u);
    // The origin goes along unchanged, so the next form still knows that the quick menu started
    // it.
    EXPECT_EQ(OpenedForms[0].Origin, Constants::MSG_FROM_QUICKMENU);
}

TEST_F(WidgetClassTest, APersistentWidgetCountsOnlyWhileItHasTheFocus)
{
    // The non-menu system holds the focus, as after a key it handled.
    KitTest::RunTurn([&] { App()->OnSetFocus(NonMenu()); });
    // The persistent round comes first because it closes its other form again. The second round
    // leaves its form open, and no round follows it.
    for (bool persistent : {true, false}) {
        SCOPED_TRACE(persistent ? "persistent" : "not persistent");
        Kit::Pin<NonMenuSystem::WidgetClass> widget = OpenWidget(&NonMenuSystem::WidgetClass::ClassOf());
        widget->IsPersistent = persistent;
        Advance(3000);
        // Another form takes the focus for a while, then goes.
        Kit::Pin<Probe> other = Open(0x2000300, Layers::LAYER_H, NonMenu());
        // The rest depends on the widget having lost the focus, so the test stops here if it has
        // not.
        ASSERT_EQ(NonMenu()->OnGetFocus(), other.Get());
        // 7000 ms since opening, past the 6000 of the time-out. The plain widget has closed, while
        // the persistent one did not count without the focus.
        Advance(4000);
        EXPECT_EQ(widget->IsOpen(), persistent);
        if (!persistent)
            continue;
        Close(other);
        ASSERT_EQ(NonMenu()->OnGetFocus(), widget.Get());
        // Had the count gone on from the 3000 ms used before, the widget would have closed 3000 ms
        // after the focus came back.
        Advance(5800);
        EXPECT_TRUE(widget->IsOpen()) << "the full time-out again";
        // 6200 ms since the focus came back, so the restarted time-out is over.
        Advance(400);
        EXPECT_FALSE(widget->IsOpen());
    }
}

TEST_F(WidgetClassTest, WithoutItsSubsystemAWidgetIgnoresEscapeAndItsTimeOut)
{
    Kit::Pin<NonMenuSystem::WidgetClass> widget = Kit::New<NonMenuSystem::WidgetClass>();
    KitTest::RunTurn([&] {
        // Initialised and opened by hand instead of through ChangeState, which is why the widget
        // has no subsystem to ask for closing the UI.
        widget->Initialize(Kit::New<Primitives::KeyRoutingParameter>(NonMenu()));
        widget->Open();
    });
    // The widget still reports the key as handled, so it does not travel on, but it stays open.
    EXPECT_EQ(widget->HandleEvent(Key(KEY_ESCAPE)), widget.Get());
    Advance(6500);
    EXPECT_TRUE(widget->IsOpen());
    // Neither the key nor the 6500 ms closed the widget, so the test has to do it.
    Close(widget);
}

TEST_F(WidgetClassTest, FrameWidthGrowsTheFramedDialogFromItsPresentSize)
{
    Kit::Pin<NonMenuSystem::ZornWidgetClass> dialog = Kit::New<NonMenuSystem::ZornWidgetClass>();
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {380, 250}));
    KitTest::RunTurn([&] { dialog->OnSetFrameWidth(40); });
    // A width of 40 adds 12 in each direction: 380 becomes 392 and 250 becomes 262.
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {392, 262}));
    // 392 less a frame of 40 on both sides leaves 312. The caption is 22 narrower, that is 290,
    // and runs from 51 to 341.
    EXPECT_EQ(dialog->CaptionText->OnGetBounds(), (Kit::Rect {51, 47, 51 + 392 - 80 - 22, 77}));
    // The divider starts at 77, where the caption ends, and is 2 high. With 312 less 10 it is 302
    // wide and ends at 347.
    EXPECT_EQ(dialog->Divider->OnGetBounds(), (Kit::Rect {45, 77, 45 + 392 - 80 - 10, 79}));
    KitTest::RunTurn([&] { dialog->OnSetFrameWidth(40); });
    // The same width once more adds another 12. The growth starts from the present size, so
    // calling this twice is not the same as calling it once.
    EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {404, 274}));

    // The divider belongs to the caption and is hidden along with it.
    KitTest::RunTurn([&] { dialog->OnSetHasCaption(false); });
    EXPECT_FALSE(dialog->CaptionText->OnGetVisible());
    EXPECT_FALSE(dialog->Divider->OnGetVisible());
}

TEST_F(WidgetClassTest, TheBorderedDialogFramesItsWholeExtent)
{
    Kit::Pin<NonMenuSystem::BorderWidgetClass> dialog = Kit::New<NonMenuSystem::BorderWidgetClass>();
    KitTest::RunTurn([&] { dialog->OnSetBounds({0, 0, 500, 200}); });
    EXPECT_EQ(dialog->BorderView->OnGetBounds(), (Kit::Rect {0, 0, 500, 200}));
    EXPECT_EQ(dialog->Background->OnGetBounds(), (Kit::Rect {0, 0, 500, 200}));
    // The caption keeps 18 free on the left and right, so it ends at 500 less 18, that is 482. Its
    // height of 30 does not depend on the dialog's 200.
    EXPECT_EQ(dialog->CaptionText->OnGetBounds(), (Kit::Rect {18, 0, 482, 30}));
}

}  // namespace
