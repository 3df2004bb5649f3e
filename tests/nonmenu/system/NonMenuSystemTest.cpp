// The non-menu subsystem: opening and placing widgets, passing forms on to
// their subsystem, and the services every subsystem calls.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/WaitingCircle.h"
#include "nonmenu/system/ZornWidgetClass.h"
#include "resources/bitmaps/Bitmaps.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace {

using namespace NonMenuTest;

// A widget that chooses its place in its Initialize.
class PlacedWidget : public NonMenuSystem::WidgetClass {
    KIT_CLASS(NonMenuTest, PlacedWidget, NonMenuSystem::WidgetClass)
public:
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        // The base runs first, so that nothing it does to the origin can replace the one set next.
        WidgetClass::Initialize(parameter);
        OnSetWidgetOrigin({10, 100});
    }
};

// A form of the non-menu system that is no widget.
class PlainForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuTest, PlainForm, Primitives::KeyRoutingForm)
public:
    // Naming the non-menu system's own class keeps ChangeState from passing the form on to another
    // subsystem, so the test reaches the case of an own form that is not a widget.
    PlainForm() { OnSetSubSystemClass(&NonMenuSystem::NonMenuSystem::ClassOf()); }
};

using NonMenuSystemTest = NonMenuFixture;

// Three outcomes are told apart: no form at all, a form handed back unopened, and a widget that is
// opened, placed and given the focus.
TEST_F(NonMenuSystemTest, ChangeStateOpensPlacesOrPassesOnEachKindOfForm)
{
    struct Case {
        const char* Name;
        const Kit::Class* FormClass;
        bool Result;
        bool Open;
        // Compared only for rows with Open set.
        Kit::Point Origin;
    };
    // For the centred row, adding the 18 pixels back gives a top of 145; on a 960 by 540 screen,
    // {290, 145} is the centred place of a widget of about 380 by 250.
    const Case cases[] = {
        {"origin set by Initialize", &PlacedWidget::ClassOf(), true, true, {10, 100}},
        {"centred, 18 pixels up", &NonMenuSystem::ZornWidgetClass::ClassOf(), true, true, {290, 127}},
        {"no form class", nullptr, false, false, {}},
        {"not a key-routing form", &Structures::RefString::ClassOf(), false, false, {}},
        {"own form that is no widget", &PlainForm::ClassOf(), true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The pin keeps the form alive past its turn, so it can be examined even when nothing else
        // holds it.
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(c.FormClass));
        EXPECT_EQ(form.Get() != nullptr, c.Result);
        // Nothing was opened in these rows, so there is nothing to examine or close.
        if (!form)
            continue;
        EXPECT_EQ(form->IsOpen(), c.Open);
        if (c.Open) {
            EXPECT_EQ(form->OnGetOrigin(), c.Origin);
            // The cast is used unchecked because the rows with Open set name widget classes.
            EXPECT_EQ(Kit::Cast<NonMenuSystem::WidgetClass>(form.Get())->OnGetNonMenuSystem(), NonMenu());
            EXPECT_EQ(NonMenu()->OnGetFocus(), form.Get());
        }
        CloseAll();
    }
    EXPECT_EQ(ChangeState(nullptr), nullptr);
}

TEST_F(NonMenuSystemTest, AFormOfAnotherSubsystemComesBackOpenedByIt)
{
    // The form names the menu system's class as its subsystem, which is what makes the non-menu
    // system pass it on.
    Kit::Pin<Probe> page = Kit::New<Probe>(WinIDs::WIN_ID_MainMenu, Layers::LAYER_A, &App()->MenuSystem->GetClass());
    auto* state = Kit::New<SubSystem::State>(&Probe::ClassOf());
    // Hands over a form that already exists, so the answer can be compared with this very object
    // and not just with its class.
    state->Form = page.Get();
    EXPECT_EQ(ChangeState(state), page.Get());
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(page->OnGetOwner(), App()->MenuSystem.Get());
}

// Takes the bottom layer, a middle one and LAYER_H as samples. The pins let the closed widgets
// still be asked for their state.
TEST_F(NonMenuSystemTest, ClearAllClosesEveryLayerButTheBottomOne)
{
    Kit::Pin<Probe> bottom = Open(0x2000200, Layers::LAYER_Bottom, NonMenu());
    Kit::Pin<Probe> widget = Open(0x2000201, Layers::LAYER_E, NonMenu());
    Kit::Pin<Probe> bar = Open(0x2000202, Layers::LAYER_H, NonMenu());
    KitTest::RunTurn([&] { NonMenu()->ClearAll(); });
    EXPECT_TRUE(bottom->IsOpen());
    EXPECT_FALSE(widget->IsOpen());
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(NonMenuSystemTest, TheWaitingCircleKeepsItsImageWhenShownAgainAndCountsOneAnimation)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Counts are compared with this starting value, so animations already running do not matter.
    const int32_t animations = settings.AnimationCount;
    // Each call runs in a turn of its own, so its effects are complete before the checks.
    auto show = [&](int32_t mode, int32_t image) {
        KitTest::RunTurn([&] { NonMenu()->ShowWaitingCircle(mode, image); });
    };

    show(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1);
    show(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1);
    EXPECT_EQ(settings.AnimationCount, animations + 1) << "a second show only restacks";
    ASSERT_NE(NonMenu()->Circle.Get(), nullptr);
    // The usual place is a square of 36 by 36 pixels: 940 - 904 and 56 - 20.
    EXPECT_EQ(NonMenu()->Circle->OnGetBounds(), (Kit::Rect {904, 20, 940, 56}));

    show(NonMenuSystem::NonMenuSystem::WaitingCircleHide, 1);
    // Hiding gives the animation back to the count, though the circle object stays.
    EXPECT_EQ(settings.AnimationCount, animations);
    // Image 2 is asked for, but the hidden circle is shown again with the image it was made with.
    show(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 2);
    EXPECT_EQ(NonMenu()->Circle->OnGetWaitingImage(), &Bitmaps::WaitingCircleZorn) << "a hidden circle keeps its image";
    EXPECT_TRUE(NonMenu()->Circle->OnGetVisible());

    // Clearing drops the object as well, so the next show makes a new circle and image 2 takes
    // effect. TearDown removes that last circle.
    show(NonMenuSystem::NonMenuSystem::WaitingCircleClear, 1);
    EXPECT_EQ(NonMenu()->Circle.Get(), nullptr);
    EXPECT_EQ(settings.AnimationCount, animations);
    show(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 2);
    EXPECT_EQ(NonMenu()->Circle->OnGetWaitingImage(), &Bitmaps::RecordFlag);
}

TEST_F(NonMenuSystemTest, TheWaitingCircleStandsClearOfTheTextsAtTheTopRight)
{
    GraphicsTest::UiFont();
    // A full-screen widget with a clock at the top right, as the guide and
    // the media lists have, opened by the same key that shows the circle.
    Kit::Pin<Probe> screen = Kit::New<Probe>(0x2000210, Layers::LAYER_E, &NonMenu()->GetClass());
    screen->OnSetBounds({0, 0, 960, 540});
    screen->WidgetOrigin = {0, 0};
    // The text is aligned right and ends at x 940, and its box spans y 12 to 38. The circle's
    // usual place, x 904 to 940 and y 20 to 56, would therefore cover the end of the clock.
    auto* clock = Kit::New<Views::Text>();
    clock->OnSetFont({20, false});
    clock->OnSetAlignH(Views::AlignRight);
    clock->OnSetString("Sun, Jun 2, 11:00AM");
    clock->OnSetBounds({760, 12, 940, 38});
    screen->Add(clock);
    // The screen update looks again at the circle's place.
    KitTest::RunTurn(
        [&] {
            // The circle is shown before the screen opens in the same turn, so the clock is not
            // yet there when it is first placed; the update in the second turn has to move it.
            NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1);
            auto* state = Kit::New<SubSystem::State>(&Probe::ClassOf());
            state->Form = screen.Get();
            NonMenu()->ChangeState(state);
        },
        [&] { Root->Update(); });
    ASSERT_NE(NonMenu()->Circle.Get(), nullptr);
    const Kit::Rect circle = NonMenu()->Circle->OnGetBounds();
    EXPECT_EQ(circle.Right, 940);
    // Measured against the text itself and not the clock's bounds. The circle keeps its right edge
    // and gives way downwards.
    EXPECT_GE(circle.Top, clock->GetTextArea().Bottom);
    // Without a text there, it stands at the top right corner.
    KitTest::RunTurn([&] {
        // The screen closes before the circle is shown again, so the new placing finds no text in
        // the corner.
        screen->Close();
        NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1);
    });
    EXPECT_EQ(NonMenu()->Circle->OnGetBounds(), (Kit::Rect {904, 20, 940, 56}));
    KitTest::RunTurn([&] { NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleClear, 1); });
}

TEST_F(NonMenuSystemTest, TheCircleTimerRemovesTheCircle)
{
    KitTest::RunTurn([&] {
        NonMenu()->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow, 1);
        // The test starts the timer itself, so its time runs from this turn.
        NonMenu()->CircleTimer->OnSetEnabled(true);
    });
    // The circle is still there after 4900 ms and gone after 5100 ms, which puts the timer's end
    // between the two.
    Advance(4900);
    EXPECT_NE(NonMenu()->Circle.Get(), nullptr);
    Advance(200);
    EXPECT_EQ(NonMenu()->Circle.Get(), nullptr);
}

TEST_F(NonMenuSystemTest, TheInfoBarIsNotShownTwiceForTheSameChannelUnlessForced)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetCurrentSource(0);
    // The banner remembers a channel along with the source, so the test needs a tuner source to
    // start from.
    ASSERT_TRUE(settings.IsTunerSource());
    // Looks the banner up afresh on each call, so a closed or replaced banner is not read through
    // an old pointer.
    auto banner = [&] { return Kit::Cast<NonMenuSystem::InfoBanner>(Find(WinIDs::WIN_ID_InfoBanner)); };

    KitTest::RunTurn([&] { NonMenu()->ShowInfoBar(false, source); });
    ASSERT_NE(banner(), nullptr);
    const int32_t channel = NonMenu()->BannerChannel;
    EXPECT_EQ(NonMenu()->BannerSource, source);
    // A refresh clears InfoKeyPressed; mark it to see whether one comes.
    banner()->InfoKeyPressed = true;
    KitTest::RunTurn([&] { NonMenu()->ShowInfoBar(false, source); });
    EXPECT_TRUE(banner()->InfoKeyPressed) << "the same source and channel again: no refresh";

    // The forced call refreshes although source and channel are unchanged, and its -1 is not
    // stored: BannerSource keeps the earlier source.
    KitTest::RunTurn([&] { NonMenu()->ShowInfoBar(true, -1); });
    EXPECT_FALSE(banner()->InfoKeyPressed);
    EXPECT_EQ(NonMenu()->BannerSource, source);
    EXPECT_EQ(NonMenu()->BannerChannel, channel);
}

TEST_F(NonMenuSystemTest, QuickMenuPositionsAreKeptForSixteenTypes)
{
    NonMenu()->SetQuickMenuIndex(5, 7);
    // Type 20 lies outside the sixteen kept, 0 to 15, so this write must be dropped without harm.
    // Reading 16, the first type past the end, or 20 gives 0.
    NonMenu()->SetQuickMenuIndex(20, 3);
    EXPECT_EQ(NonMenu()->GetQuickMenuIndex(5), 7);
    EXPECT_EQ(NonMenu()->GetQuickMenuIndex(16), 0);
    EXPECT_EQ(NonMenu()->GetQuickMenuIndex(20), 0);
}

TEST_F(NonMenuSystemTest, TheStandbyTimerPutsTheSetToStandby)
{
    KitTest::RunTurn([&] { NonMenu()->StandbyTimer->OnSetEnabled(true); });
    // At 59 seconds the set must still be on; 60.2 seconds is past the end of the timer.
    Advance(59000);
    ASSERT_NE(App(), nullptr);
    Advance(1200);
    // From here NonMenu() also answers null, which is why TearDown asks for it before it stops the
    // timers.
    EXPECT_EQ(App(), nullptr) << "the normal-TV group is gone";
}

TEST_F(NonMenuSystemTest, MessagesAndConfirmationsOpenWithTheirType)
{
    KitTest::RunTurn([&] { NonMenu()->ShowMessage(NonMenuSystem::DirectMsgTypeNotAvailable); });
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeNotAvailable);
    // Just past the two seconds, so the bar has closed by itself.
    Advance(2100);
    EXPECT_EQ(MessageShown(), 0) << "NOT AVAILABLE stays two seconds";

    // Declared outside the turn so that the dialog stays alive for the checks below.
    Kit::Pin<Primitives::KeyRoutingForm> confirmation;
    KitTest::RunTurn([&] {
        confirmation =
            NonMenu()->ShowConfirmDialog(NonMenuSystem::ConfirmTypeStopRecord, Constants::MSG_FROM_MENUSYSTEM);
    });
    auto* dialog = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(confirmation.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ConfirmType, NonMenuSystem::ConfirmTypeStopRecord);
    // The origin tag passed above, MSG_FROM_MENUSYSTEM, is what sets this flag.
    EXPECT_TRUE(dialog->MenuTriggered);
    // The form handed back must be the same one the widget manager holds under that window ID.
    EXPECT_EQ(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog), dialog);
}

}  // namespace
