// The view tree: focus path and event dispatch, focus notifications, modal
// views, broadcast, stacking and the dirty rectangle.

#include <gtest/gtest.h>

#include "kit/core/CoreC.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;
using Core::KEY_OK;

namespace {

// root > menu (focus) > page (focus) > row (focus); a second row and a
// background view beside the page.
struct Tree : ::testing::Test {
    // Log is shared by the tests, so it is emptied first, and again at the end because setting the
    // focus writes notifications to it. The order of the Add calls matters: a later child lies
    // above an earlier one, which the broadcast and focus-removal tests rely on.
    void SetUp() override
    {
        Log.clear();
        Menu = Kit::New<Probe>("menu");
        Page = Kit::New<Probe>("page");
        Row = Kit::New<Probe>("row");
        Other = Kit::New<Probe>("other");
        Screen.Root->Add(Menu);
        Menu->Add(Kit::New<Probe>("background"));
        Menu->Add(Page);
        Page->Add(Row);
        Page->Add(Other);
        Screen.Root->OnSetFocus(Menu);
        Menu->OnSetFocus(Page);
        Page->OnSetFocus(Row);
        Log.clear();
    }

    TestScreen Screen;
    Probe* Menu = nullptr;
    Probe* Page = nullptr;
    Probe* Row = nullptr;
    Probe* Other = nullptr;
};

TEST_F(Tree, DispatchOffersTheEventInnermostFirstUntilAViewHandlesIt)
{
    // Seen lists the probes in the order they are asked, up to and including the handler. The
    // empty name matches no probe, so the event passes all three and the dispatch answers null.
    struct Case {
        const char* Handler;
        std::vector<std::string> Seen;
    };
    const Case cases[] = {
        {"row", {"row key 1"}},
        {"page", {"row key 1", "page key 1"}},
        {"menu", {"row key 1", "page key 1", "menu key 1"}},
        {"", {"row key 1", "page key 1", "menu key 1"}},
    };
    for (const Case& c : cases) {
        // The tree is reused between cases, so the handled keys are set anew on the whole path; a
        // leftover handler would stop the next event too early.
        for (Probe* probe : {Menu, Page, Row})
            probe->Handles = probe->Name == c.Handler ? std::set<int> {KEY_OK} : std::set<int> {};
        Log.clear();
        Kit::XObject* handler = Screen.Root->DispatchEvent(Key(KEY_OK));
        EXPECT_EQ(Log, c.Seen) << c.Handler;
        Probe* expected = std::string(c.Handler) == "row"    ? Row
                          : std::string(c.Handler) == "page" ? Page
                          : std::string(c.Handler) == "menu" ? Menu
                                                             : nullptr;
        EXPECT_EQ(handler, expected) << c.Handler;
    }
}

TEST_F(Tree, DispatchToAGroupStopsAtThatGroupAndDeclinedEventsAnswerNull)
{
    // The event goes down the page's own focus to the row and climbs back no further than the
    // page, so the menu does not see it.
    EXPECT_EQ(Page->DispatchEvent(Key(Core::KEY_MENU)), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string> {"row key 3", "page key 3"}));
    EXPECT_EQ(Screen.Root->DispatchEvent(nullptr), nullptr);
}

// A row that takes keys through the key-down hook alone and handles OK.
class HookRow : public Core::Group {
    KIT_CLASS(ViewsTest, HookRow, Core::Group)
public:
    // Returning this claims the key and ends the dispatch; returning null passes it on to the
    // owners. The key is logged before that choice, so declined keys show up as well.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override
    {
        Log.push_back("hook key " + std::to_string(key.Code));
        return key.Code == KEY_OK ? this : nullptr;
    }
};

TEST_F(Tree, TheKeyDownHookSeesOnlyKeyDownsAndWhatItDeclinesGoesOnToTheOwners)
{
    auto* hook = Kit::New<HookRow>();
    Page->Add(hook);
    // Moving the focus from the row to the hook writes notifications, which is why the log is
    // cleared before the first key.
    Page->OnSetFocus(hook);
    Log.clear();
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(KEY_OK)), hook);
    EXPECT_EQ(Log, (std::vector<std::string> {"hook key 1"}));
    Log.clear();
    // This is a key release, so the hook is skipped and the owners get the event. The probes' log
    // text does not tell a release from a press, hence the same "key 1".
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(KEY_OK, false)), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string> {"page key 1", "menu key 1"}));
    Log.clear();
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(Core::KEY_MENU)), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string> {"hook key 3", "page key 3", "menu key 3"}));
}

TEST_F(Tree, FocusChangesNotifyOnlyTheViewsThatEnterOrLeaveThePath)
{
    // The menu and the page stay on the path and are not notified; the view that leaves is told
    // before the one that enters.
    Page->OnSetFocus(Other);
    EXPECT_EQ(Log, (std::vector<std::string> {"row -", "other +"}));
    EXPECT_TRUE(Other->HasFocus());
    EXPECT_FALSE(Row->HasFocus());

    // The whole inner path leaves with the page, outer views first.
    Log.clear();
    Menu->OnSetFocus(nullptr);
    EXPECT_EQ(Log, (std::vector<std::string> {"page -", "other -"}));
    EXPECT_EQ(Page->OnGetFocus(), Other);  // the page keeps its own focus
    // The two flags differ: ViewFocused marks the view its owner has chosen, ViewOnFocusPath marks
    // an unbroken chain of such choices from the root. The page loses both, while the view inside
    // it keeps the first.
    EXPECT_EQ(Page->GetViewState() & (Core::ViewFocused | Core::ViewOnFocusPath), 0u);
    EXPECT_EQ(Other->GetViewState() & (Core::ViewFocused | Core::ViewOnFocusPath), Core::ViewFocused);

    // Off the path, focus moves without notifications.
    Log.clear();
    Page->OnSetFocus(Row);
    EXPECT_TRUE(Log.empty());
    // Putting the page back on the path also brings in the row chosen while the page was off it,
    // with the outer view notified first.
    Menu->OnSetFocus(Page);
    EXPECT_EQ(Log, (std::vector<std::string> {"page +", "row +"}));
}

TEST_F(Tree, DisabledViewsNeverTakeTheFocusAndStrangersAreIgnored)
{
    Other->OnSetEnabled(false);
    // The row held the focus until here, so the null below shows that it is lost rather than left
    // where it was.
    Page->OnSetFocus(Other);
    EXPECT_EQ(Page->OnGetFocus(), nullptr);  // focusing a disabled view removes the focus

    Page->OnSetFocus(Row);
    // The menu is the page's owner. The call is ignored and, unlike focusing a disabled child,
    // leaves the present focus alone.
    Page->OnSetFocus(Menu);  // not a child
    EXPECT_EQ(Page->OnGetFocus(), Row);
}

TEST_F(Tree, RemovingTheFocusedViewHandsTheFocusToTheNearestEnabledViewAboveElseBelow)
{
    Probe* top = Kit::New<Probe>("top");
    Page->Add(top);  // row, other, top
    Other->OnSetEnabled(false);
    // The search goes upwards from the removed row: the disabled view directly above is skipped
    // and the topmost one is taken.
    Page->Remove(Row);
    EXPECT_EQ(Page->OnGetFocus(), top);
    EXPECT_EQ(Row->OnGetOwner(), nullptr);
    Page->Remove(top);
    EXPECT_EQ(Page->OnGetFocus(), nullptr);  // only a disabled view is left
    Other->OnSetEnabled(true);
    Page->Add(top);
    Page->OnSetFocus(top);
    // Nothing lies above the topmost view, so the search turns downwards and finds the view that
    // has been enabled again.
    Page->Remove(top);
    EXPECT_EQ(Page->OnGetFocus(), Other);
}

TEST_F(Tree, AModalViewTakesEventsBeforeEverythingElseUntilItLeavesTheTree)
{
    Probe* dialog = Kit::New<Probe>("dialog");
    Probe* button = Kit::New<Probe>("button");
    Menu->Add(dialog);
    dialog->Add(button);
    dialog->OnSetFocus(button);
    // The menu's focus is still on the page, so the dialog is not on the focus path. Being modal
    // makes the root start at the dialog's innermost focus, and what it declines climbs through
    // the dialog's owner, bypassing page and row.
    Screen.Root->BeginModal(dialog);
    Screen.Root->DispatchEvent(Key(KEY_OK));
    // The log was not cleared after the dialog was set up, so this also shows that focusing its
    // button off the path and starting the modality sent no notifications.
    EXPECT_EQ(Log, (std::vector<std::string> {"button key 1", "dialog key 1", "menu key 1"}));

    Log.clear();
    // Leaving the tree must also clear the root's modal view; otherwise keys would keep going to a
    // dialog that is no longer shown.
    Menu->Remove(dialog);  // closed without ending its modality
    EXPECT_EQ(Screen.Root->GetModal(), nullptr);
    Screen.Root->DispatchEvent(Key(KEY_OK));
    EXPECT_EQ(Log.front(), "row key 1");
}

TEST_F(Tree, BroadcastVisitsTopChildrenFirstSkipsFilteredGroupsAndStopsAtTheHandler)
{
    // A filter of 0 excludes nothing. Children are asked before their group and the topmost
    // sibling first, regardless of the focus.
    Screen.Root->Broadcast(Key(KEY_OK), 0);
    EXPECT_EQ(Log,
              (std::vector<std::string> {"other key 1", "row key 1", "page key 1", "background key 1", "menu key 1"}));
    Log.clear();
    // A group that fails the filter is skipped together with its children, so the row is not asked
    // although it now handles the key.
    Page->OnSetVisible(false);
    Row->Handles = {KEY_OK};
    EXPECT_EQ(Screen.Root->Broadcast(Key(KEY_OK), Core::ViewVisible), nullptr);
    EXPECT_EQ(Log, (std::vector<std::string> {"background key 1", "menu key 1"}));
    Log.clear();
    Page->OnSetVisible(true);
    // The row ends the walk, so neither the page nor anything beneath it in the stacking is asked.
    EXPECT_EQ(Screen.Root->Broadcast(Key(KEY_OK), Core::ViewVisible), Row);
    EXPECT_EQ(Log, (std::vector<std::string> {"other key 1", "row key 1"}));
}

TEST(Stacking, AddRestackAndIterationKeepTheOrderAndSkipDisabledViews)
{
    TestScreen screen;
    Core::Group* group = Kit::New<Core::Group>();
    screen.Root->Add(group);
    Core::View* views[4];
    for (Core::View*& view : views) {
        view = Kit::New<Core::View>();
        group->Add(view);
    }
    // Lists the children from bottom to top as indices into views, so the expectations read as
    // stacking orders. A child that is not in the array is left out.
    auto order = [&] {
        std::vector<int> indices;
        for (int i = 0; i < group->ChildCount(); ++i)
            for (int v = 0; v < 4; ++v)
                if (group->ChildAt(i) == views[v])
                    indices.push_back(v);
        return indices;
    };
    group->RestackBack(views[3]);
    EXPECT_EQ(order(), (std::vector<int> {3, 0, 1, 2}));
    group->RestackTop(views[0]);
    EXPECT_EQ(order(), (std::vector<int> {3, 1, 2, 0}));
    // The second argument is the final index counted from the bottom: {3, 1, 2, 0} becomes {3, 2,
    // 1, 0}.
    group->Restack(views[2], 1);
    EXPECT_EQ(order(), (std::vector<int> {3, 2, 1, 0}));
    group->Add(views[3]);  // adding a child again brings it to the top
    EXPECT_EQ(order(), (std::vector<int> {2, 1, 0, 3}));

    views[1]->OnSetEnabled(false);
    // The stacking is now {2, 1, 0, 3}. The default filter passes over the disabled view 1 in both
    // directions, while a filter of 0 finds it.
    EXPECT_EQ(group->FindNextView(views[2]), views[0]);
    EXPECT_EQ(group->FindPrevView(views[0]), views[2]);
    EXPECT_EQ(group->FindNextView(views[2], 0), views[1]);
    // With null as the starting point, the forward search begins at the bottom and the backward
    // search at the top.
    EXPECT_EQ(group->FindNextView(nullptr), views[2]);
    EXPECT_EQ(group->FindPrevView(nullptr), views[3]);

    // A view moves to its new owner; an owner cannot become a child.
    Core::Group* other = Kit::New<Core::Group>();
    group->Add(other);
    // Adding a view that already has an owner takes it out of the old group first, so it is not a
    // child of both.
    other->Add(views[0]);
    EXPECT_EQ(group->IndexOfChild(views[0]), -1);
    EXPECT_EQ(views[0]->OnGetOwner(), other);
    // The group already owns the other one, so accepting this call would close a cycle of owners.
    // It is refused and the group stays under the root.
    other->Add(group);
    EXPECT_EQ(group->OnGetOwner(), screen.Root.Get());
    EXPECT_EQ(views[0]->GetRoot(), screen.Root.Get());
}

TEST(DirtyArea, ChangesInvalidateTheirAreaOnScreenClippedToTheOwners)
{
    TestScreen screen;
    Core::Group* panel = Kit::New<Core::Group>();
    Core::Group* inner = Kit::New<Core::Group>();
    Core::View* view = Kit::New<Core::View>();
    screen.Root->Add(panel);
    panel->Add(inner);
    inner->Add(view);
    // Bounds are relative to the owner. On screen the inner group covers {110, 70, 310, 170} and
    // the view starts at {115, 75, 135, 85}.
    panel->OnSetBounds({100, 50, 400, 250});
    inner->OnSetBounds({10, 20, 210, 120});
    view->OnSetBounds({5, 5, 25, 15});
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {0, 0, 960, 540}));  // a new root is dirty
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {}));

    // The cases share one tree and run in order, each starting from the state the previous one
    // left. Moving or inserting one changes the rectangles expected after it.
    struct Case {
        const char* What;
        std::function<void()> Change;
        Kit::Rect Dirty;
    };
    const Case cases[] = {
        {"move",
         [&] {
             // The dirty area joins the old and the new place: {115, 75, 135, 85} and {140, 75,
             // 160, 85} give {115, 75, 160, 85}.
             view->OnSetBounds({30, 5, 50, 15});
         },
         {115, 75, 160, 85}},
        {"no change",
         [&] {
             view->OnSetBounds({30, 5, 50, 15});
         },
         {}},
        {"beyond the inner group",
         [&] {
             // The new place would be {300, 160, 370, 210} on screen, but the inner group cuts it
             // to {300, 160, 310, 170}. Joined with the old place this gives {140, 75, 310, 170}.
             view->OnSetBounds({190, 90, 260, 140});
         },
         {140, 75, 310, 170}},
        {"opacity", [&] { view->OnSetOpacity(100); }, {300, 160, 310, 170}},
        {"hide", [&] { view->OnSetVisible(false); }, {300, 160, 310, 170}},
        {"hidden views change nothing",
         [&] {
             // The new bounds are stored although nothing is redrawn; the "show" case relies on
             // them when it expects {110, 70, 120, 80}.
             view->OnSetBounds({0, 0, 10, 10});
         },
         {}},
        {"show", [&] { view->OnSetVisible(true); }, {110, 70, 120, 80}},
        {"covered by a pane", [&] { view->Cover(); }, {110, 70, 120, 80}},
        {"hidden and shown by its screen under the pane",
         [&] {
             // While the view is covered, its visibility changes without making anything dirty.
             // The last call leaves it hidden, so uncovering it must not bring it back.
             view->OnSetVisible(false);
             view->OnSetVisible(true);
             view->OnSetVisible(false);
         },
         {}},
        {"the pane gone, the view its screen hid stays hidden", [&] { view->Uncover(); }, {}},
        {"shown by its screen again", [&] { view->OnSetVisible(true); }, {110, 70, 120, 80}},
        {"hidden owner",
         [&] {
             // Hiding the inner group dirties its whole area. The view's move afterwards adds
             // nothing, because its owner is hidden.
             inner->OnSetVisible(false);
             view->OnSetBounds({20, 20, 30, 30});
         },
         {110, 70, 310, 170}},
        {"enabling draws nothing new", [&] { panel->OnSetEnabled(false); }, {}},
        {"two changes give one rectangle",
         [&] {
             inner->OnSetVisible(true);
             inner->OnSetVisible(false);
             // The panel's old area {100, 50, 400, 250} is joined with its new one, which the
             // screen cuts to {700, 400, 960, 540}. The inner group's own changes lie within the
             // old area.
             panel->OnSetBounds({700, 400, 1000, 600});
         },
         {100, 50, 960, 540}},
    };
    for (const Case& c : cases) {
        c.Change();
        // Reading the dirty area does not clear it. The redraw returns the same rectangle and
        // resets it, so the next case starts with nothing dirty.
        EXPECT_EQ(screen.Root->GetDirtyArea(), c.Dirty) << c.What;
        EXPECT_EQ(screen.Redraw(), c.Dirty) << c.What;
    }
}

TEST(DirtyArea, ViewsKeptOnlyByTheTreeSurviveCollectionTurns)
{
    TestScreen screen;
    Probe* form = Kit::New<Probe>("form", std::set<int> {KEY_OK});
    screen.Root->Add(form);
    screen.Root->OnSetFocus(form);
    // No local pointer to this row is kept, so the tree is what has to keep it alive through the
    // turns below.
    form->Add(Kit::New<Probe>("row"));
    Log.clear();
    for (int turn = 0; turn < 3; ++turn)
        RunTurn([&] { screen.Root->DispatchEvent(Key(KEY_OK)); }, [&] { screen.Redraw(); });
    EXPECT_EQ(Log, (std::vector<std::string>(3, "form key 1")));
    // Reading the name through the cast shows that the child is still a usable Probe after three
    // turns.
    EXPECT_EQ(Kit::Cast<Probe>(form->ChildAt(0))->Name, "row");
}

TEST(CInterface, TheClosedLibrariesReachTheTreeThroughTheExportedEntries)
{
    TestScreen screen;
    Probe* form = Kit::New<Probe>("form", std::set<int> {KEY_OK});
    screen.Root->Add(form);
    screen.Root->OnSetFocus(form);
    // The event is made in two steps, as a C caller does it: create the object from its class
    // table, then initialize it. The ASSERT keeps a null object from reaching the calls that
    // follow.
    KitObject event = KitNewObjectIndirect(__vmt_CoreKeyEvent);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(CoreKeyEvent_Initialize(event, KEY_OK, 1), event);
    EXPECT_EQ(Kit::Cast<Core::KeyEvent>(Kit::FromC(event))->Down, true);
    EXPECT_EQ(CoreView__GetRoot(Kit::ToC(form)), Kit::ToC(screen.Root));
    // The handler comes back as a C handle, so it can be compared directly with the converted
    // form.
    EXPECT_EQ(CoreGroup__DispatchEvent(Kit::ToC(screen.Root), event), Kit::ToC(form));
    EXPECT_EQ(CoreGroup__Broadcast(Kit::ToC(screen.Root), event), Kit::ToC(form));
    // A successful cast returns the same object, for its exact class as well as for a base class,
    // as the key event shows next.
    EXPECT_EQ(KitCastObject(Kit::ToC(screen.Root), __vmt_CoreRoot), Kit::ToC(screen.Root));
    EXPECT_EQ(KitCastObject(event, __vmt_CoreEvent), event);
    // This is the new root's first update, so the drawn rectangle spans the whole screen.
    const KitRect drawn = CoreRoot_Update(Kit::ToC(screen.Root));
    EXPECT_EQ(drawn.Right, 960);
    EXPECT_EQ(drawn.Bottom, 540);
    // Wrong or missing objects do nothing.
    EXPECT_EQ(CoreGroup__DispatchEvent(event, event), nullptr);
    EXPECT_EQ(CoreGroup__Broadcast(nullptr, event), nullptr);
    EXPECT_EQ(CoreKeyEvent_Initialize(Kit::ToC(form), KEY_OK, 1), nullptr);
    EXPECT_EQ(CoreRoot_Update(nullptr).Right, 0);
}

}  // namespace
