// Subsystems: opening forms on request, passing requests on to the owning
// subsystem, registration, the choice of the next focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingGroup.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/MenuClass.h"
#include "core/subsystem/MenuSystemClass.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/WidgetManager.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// Written by Page::DoTimeout and shared by all tests here, which is why SetUp clears it.
std::vector<std::string> Log;

// Two subsystems the way the real ones are built: registered for messages
// while open, opening their own forms and taking over requests passed on.
class NonMenu : public SubSystem::SubSystemClass {
    KIT_CLASS(SubSystemTest, NonMenu, SubSystem::SubSystemClass)
public:
    // The base is set up first and the registration comes last, so that no message arrives at a
    // half-initialized subsystem. Close goes the other way round.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        SubSystemClass::Initialize(parameter);
        MainApp::MessageAgent.Get()->Register(this);
    }
    void Close() override
    {
        MainApp::MessageAgent.Get()->UnRegister(this);
        SubSystemClass::Close();
    }
    void HandleMessage(Structures::Message* message) override { HandleChangeState(message); }
    // The base turns the state into a form and, where another subsystem owns it, passes the
    // request on. A form that belongs elsewhere has then been dealt with by its owner and is just
    // returned; opening it here as well would open it twice. A null state yields a null form, so
    // state->Data is read only once there is a form of this subsystem.
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override
    {
        Primitives::KeyRoutingForm* form = SubSystemClass::ChangeState(state);
        if (IsOwnForm(form))
            OpenForm(form, state->Data);
        return form;
    }
};

// Follows the same pattern as NonMenu on top of the menu system base, with one more step for menu
// pages in ChangeState.
class Menu : public SubSystem::MenuSystemClass {
    KIT_CLASS(SubSystemTest, Menu, SubSystem::MenuSystemClass)
public:
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        MenuSystemClass::Initialize(parameter);
        MainApp::MessageAgent.Get()->Register(this);
    }
    void Close() override
    {
        MainApp::MessageAgent.Get()->UnRegister(this);
        MenuSystemClass::Close();
    }
    void HandleMessage(Structures::Message* message) override { HandleChangeState(message); }
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override
    {
        Primitives::KeyRoutingForm* form = MenuSystemClass::ChangeState(state);
        if (IsOwnForm(form)) {
            // The page is told its menu system before it opens, so the link is in place when
            // OpenForm runs. A form that is not a menu page skips this step and is opened all the
            // same.
            if (auto* page = Kit::Cast<SubSystem::MenuClass>(form))
                page->OnSetMenuSystem(this);
            OpenForm(form, state->Data);
        }
        return form;
    }
};

// A form of the non-menu subsystem that counts how often it is made and
// records the payload it was opened with.
class Dialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(SubSystemTest, Dialog, Primitives::KeyRoutingForm)
public:
    Dialog()
    {
        ++Made;
        // This class value decides which subsystem the form belongs to, whichever subsystem
        // receives the request.
        OnSetSubSystemClass(&NonMenu::ClassOf());
        OnSetLayer(0x20);
    }
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        KeyRoutingForm::Initialize(parameter);
        // A form may be initialized without a parameter, and the payload is then null.
        Payload = parameter ? parameter->Data.Get() : nullptr;
    }
    // Static, so it counts across instances and outlives a test; SetUp sets it back to 0.
    static inline int Made = 0;
    Kit::Ref<Kit::XObject> Payload {this};
};

// A menu page that records its time-out.
class Page : public SubSystem::MenuClass {
    KIT_CLASS(SubSystemTest, Page, SubSystem::MenuClass)
public:
    Page()
    {
        OnSetSubSystemClass(&Menu::ClassOf());
        OnSetLayer(0x2);
    }
    // A wrong sender is logged as "?", which makes the comparison of the log fail instead of
    // passing unnoticed.
    void DoTimeout(Kit::XObject* sender) override { Log.push_back(sender == this ? "page timed out" : "?"); }
};

// A form that no subsystem owns.
class Orphan : public Primitives::KeyRoutingForm {
    KIT_CLASS(SubSystemTest, Orphan, Primitives::KeyRoutingForm)
};

// Puts one menu and one non-menu subsystem under a common owner group, both initialized and open,
// with the focus on the menu. Tests send requests to either one and then look at who owns the form
// and where the focus went.
class SubSystemTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Log.clear();
        Dialog::Made = 0;
        Owner = Kit::New<Primitives::KeyRoutingGroup>();
        Root->Add(Owner);
        Root->OnSetFocus(Owner);
        MenuSystem = Kit::New<Menu>();
        NonMenuSystem = Kit::New<NonMenu>();
        // The casts give both entries the same pointer type, which the braced list needs. Each
        // subsystem is initialized before it is opened.
        for (SubSystem::SubSystemClass* system : {static_cast<SubSystem::SubSystemClass*>(NonMenuSystem.Get()),
                                                  static_cast<SubSystem::SubSystemClass*>(MenuSystem.Get())}) {
            system->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Owner.Get()));
            system->Open();
        }
        // The focus starts on the menu, so a test can see it move when a form opens in the other
        // subsystem.
        Owner->OnSetFocus(MenuSystem);
    }
    void TearDown() override
    {
        // The forms are closed while their subsystems are still open. As -1 has all bits set, it
        // covers each of the layer bits used here, such as 0x2 and 0x20.
        MainApp::WidgetManager.Get()->CloseLayers(-1);
        MenuSystem->Close();
        NonMenuSystem->Close();
        MenuSystem = Kit::Pin<Menu>();
        NonMenuSystem = Kit::Pin<NonMenu>();
        Owner = Kit::Pin<Primitives::KeyRoutingGroup>();
        ScreenTest::Fixture::TearDown();
    }
    // Hands a request to a subsystem inside a turn of the loop; the answer
    // is kept for the test.
    Kit::Pin<Primitives::KeyRoutingForm> Request(SubSystem::SubSystemClass* system, SubSystem::State* state)
    {
        Kit::Pin<Primitives::KeyRoutingForm> form;
        Turn([&] { form = system->ChangeState(state); });
        return form;
    }
    // Without a second argument the state names no previous form class.
    static SubSystem::State* StateOf(const Kit::Class* formClass, const Kit::Class* prev = nullptr)
    {
        auto* state = Kit::New<SubSystem::State>(formClass);
        state->PrevState = prev;
        return state;
    }

    Kit::Pin<Primitives::KeyRoutingGroup> Owner;
    Kit::Pin<Menu> MenuSystem;
    Kit::Pin<NonMenu> NonMenuSystem;
};

TEST_F(SubSystemTest, ANonMenuFormRequestedFromTheMenuIsMadeOnceAndOpensInTheNonMenuSubsystem)
{
    auto* state = StateOf(&Dialog::ClassOf(), &Page::ClassOf());
    state->Data = Kit::New<Structures::RefInt>(7);
    // The request goes to the menu although Dialog names NonMenu as its owner, so it has to be
    // passed on.
    Kit::Pin<Primitives::KeyRoutingForm> form = Request(MenuSystem, state);

    auto* dialog = Kit::Cast<Dialog>(form.Get());
    ASSERT_NE(dialog, nullptr);
    // A count of 1 shows that the form made on the way is handed over with the request. If the
    // receiving subsystem made its own from the class value, the count would be 2.
    EXPECT_EQ(Dialog::Made, 1);
    EXPECT_EQ(dialog->OnGetOwner(), NonMenuSystem.Get());
    EXPECT_EQ(dialog->OnGetPrevState(), &Page::ClassOf());
    auto* payload = Kit::Cast<Structures::RefInt>(dialog->Payload.Get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->Value, 7);
    EXPECT_EQ(Owner->OnGetFocus(), NonMenuSystem.Get()) << "the owner focuses the subsystem that opened it";
    EXPECT_EQ(NonMenuSystem->OnGetFocus(), dialog);
    EXPECT_EQ(MainApp::WidgetManager.Get()->FindForm(0), dialog);
}

TEST_F(SubSystemTest, ARequestFillsOnlyTheEmptyPreviousAndNextStates)
{
    // The four rounds combine the two routes, straight to the owner or by way of the menu, with a
    // previous state that is empty or already set. A preset Orphan stays, and an empty one becomes
    // Page. The next state is empty at the start of each round and so is filled each time.
    for (bool forwarded : {false, true}) {
        for (bool preset : {false, true}) {
            SCOPED_TRACE(std::string(forwarded ? "forwarded" : "direct") + (preset ? ", preset" : ""));
            Kit::Pin<Dialog> dialog = Kit::New<Dialog>();
            if (preset)
                dialog->OnSetPrevState(&Orphan::ClassOf());
            auto* state = StateOf(&Dialog::ClassOf(), &Page::ClassOf());
            // With a form in the state, the request uses that instance, and the same pointer comes
            // back.
            state->Form = dialog.Get();
            state->NextState = &Orphan::ClassOf();
            SubSystem::SubSystemClass* system =
                forwarded ? static_cast<SubSystem::SubSystemClass*>(MenuSystem.Get()) : NonMenuSystem.Get();
            EXPECT_EQ(Request(system, state).Get(), dialog.Get());
            EXPECT_EQ(dialog->OnGetPrevState(), preset ? &Orphan::ClassOf() : &Page::ClassOf());
            EXPECT_EQ(dialog->OnGetNextState(), &Orphan::ClassOf());
            EXPECT_EQ(dialog->OnGetOwner(), NonMenuSystem.Get());
            // Closed here so that the next round starts without an open form.
            dialog->Close();
        }
    }
}

TEST_F(SubSystemTest, RequestsThatOpenNothing)
{
    // The three requests fail at different points: no state at all, a state without a class, and a
    // class that can be created but is not a form.
    EXPECT_EQ(Request(NonMenuSystem, nullptr).Get(), nullptr);
    EXPECT_EQ(Request(NonMenuSystem, StateOf(nullptr)).Get(), nullptr);
    EXPECT_EQ(Request(NonMenuSystem, StateOf(&Structures::RefInt::ClassOf())).Get(), nullptr);

    // A form that no subsystem owns is made and handed back, but not opened.
    Kit::Pin<Primitives::KeyRoutingForm> orphan = Request(MenuSystem, StateOf(&Orphan::ClassOf()));
    // Orphan names no subsystem, so it comes back without an owner and the widget manager stays
    // empty.
    ASSERT_NE(orphan.Get(), nullptr);
    EXPECT_EQ(orphan->OnGetOwner(), nullptr);
    EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty());
}

TEST_F(SubSystemTest, FormsOfASubsystemThatDoesNotManageWidgetsAreNeverRegistered)
{
    for (bool manage : {false, true}) {
        // The flag affects registration with the widget manager and not ownership: the dialog gets
        // its owner in both rounds.
        NonMenuSystem->OnSetManageWidget(manage);
        Kit::Pin<Primitives::KeyRoutingForm> dialog = Request(NonMenuSystem, StateOf(&Dialog::ClassOf()));
        EXPECT_EQ(dialog->OnGetOwner(), NonMenuSystem.Get());
        EXPECT_EQ(MainApp::WidgetManager.Get()->Empty(), !manage) << "manage " << manage;
        dialog->Close();
        EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty());
    }
}

TEST_F(SubSystemTest, WhenTheFocusedFormClosesAFormThatClaimsTheFocusGetsIt)
{
    for (bool claims : {false, true}) {
        // Opens a dialog made beforehand, so that the test holds a typed pointer and can choose
        // the layer before the request.
        auto open = [&](int32_t layer) {
            auto* form = Kit::New<Dialog>();
            form->OnSetLayer(layer);  // each on a layer of its own, so that all stay open
            auto* state = StateOf(&Dialog::ClassOf());
            state->Form = form;
            Request(NonMenuSystem, state);
            return form;
        };
        Dialog* below = open(0x1);
        // The claim is put on the form in the lowest layer, because the one above gets the focus
        // when nobody claims it. Each round therefore has a different winner.
        below->OnSetPreemptiveFocus(claims);
        Dialog* focused = open(0x20);
        Dialog* above = open(0x100);
        // All three must still be open, or the choice between the forms below and above would
        // prove nothing.
        ASSERT_EQ(NonMenuSystem->ChildCount(), 3);
        // The focus is placed on the middle form explicitly, since the form opened last is a
        // different one.
        NonMenuSystem->OnSetFocus(focused);
        focused->Close();
        EXPECT_EQ(NonMenuSystem->OnGetFocus(), claims ? below : above) << "claims " << claims;
        MainApp::WidgetManager.Get()->CloseLayers(-1);
    }
}

TEST_F(SubSystemTest, AMenuPageDoesNotTimeOutWhileADialogHasTheFocus)
{
    Kit::Pin<Primitives::KeyRoutingForm> page = Request(MenuSystem, StateOf(&Page::ClassOf()));
    ASSERT_EQ(page->OnGetOwner(), MenuSystem.Get());
    EXPECT_EQ(Kit::Cast<Page>(page.Get())->OnGetMenuSystem(), MenuSystem.Get());
    // Half of the page's minute passes before the dialog opens. This is what later shows whether
    // the count starts afresh.
    Clock.Advance(30000);

    Kit::Pin<Primitives::KeyRoutingForm> dialog = Request(MenuSystem, StateOf(&Dialog::ClassOf()));
    ASSERT_EQ(Owner->OnGetFocus(), NonMenuSystem.Get());
    // Twice the full time passes with the focus in the other subsystem, and the page must not time
    // out.
    Clock.Advance(120000);
    EXPECT_TRUE(Log.empty());

    dialog->Close();
    Owner->OnSetFocus(MenuSystem);  // the full minute counts again
    // Had the first 30000 still counted, the page would have timed out after 30000 more. Nothing
    // may happen until 59999, and the next step completes the 60000.
    Clock.Advance(59999);
    EXPECT_TRUE(Log.empty());
    Clock.Advance(1);
    EXPECT_EQ(Log, std::vector<std::string> {"page timed out"});
}

}  // namespace
