/*
 * Runs the settings menus as one subsystem: it opens them on keys and messages, places their
 * forms, remembers rows by level and cleans up when they close. Closing takes a detour: ClearAll
 * sends a message to all receivers, and this subsystem, registered with the message agent since
 * Initialize, gets it back in HandleMessage and tears its own menus down. Opening goes through
 * ChangeState, which sets the row index before the form opens. The focused child is the shared
 * state that decides whether a key opens or closes.
 */
#include "menus/system/MenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/EventAgent.h"
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/persistent/PersistentData.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/MenuClass.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuSystem.h"

namespace MenuSystem {

namespace {

// The store counts rows from 0, the index array from 1: Initialize adds one and TearDownMenus
// takes it off again.
constexpr const char* MainMenuIndexKey = "MainMenuIndex";
constexpr int32_t ScreenWidth = 960;
// The window group of the media and record players.
constexpr int32_t PlayerGroup = 0x12000000;
// The colour-temperature filter with every channel on.
constexpr int32_t NeutralRGBFilter = 0x111111;

// The menu classes the placement rule names; they live above this subsystem
// and are registered by name at start-up.
constexpr const char* MainMenuClassName = "MenuSystem::ClassicMainMenu";
constexpr const char* OptionMenuClassName = "MenuSystem::ClassicOptionMenu";

bool PlayerOpen()
{
    return MainApp::WidgetManager.Get()->HasWidgetInGroup(PlayerGroup);
}

}  // namespace

MenuSystem::MenuSystem()
{
    // Rows count from 1, so the zeros the array starts with would name no row.
    MenuIndex_.fill(1);
}

void MenuSystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MenuSystemClass::Initialize(parameter);
    OnSetBounds({0, 0, 960, 540});
    MainApp::MessageAgent.Get()->Register(this);
    // A stored 4 makes row 5 the starting row of the main menu.
    MenuIndex_[0] = MainApp::PersistentData.Get()->GetInteger(MainMenuIndexKey) + 1;
}

void MenuSystem::Close()
{
    MenuSystemClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

bool MenuSystem::IsMenuOpen()
{
    return OnGetFocus() != nullptr;
}

void MenuSystem::TakeFocus()
{
    if (Core::Group* owner = OnGetOwner())
        owner->OnSetFocus(this);
}

// The checks run from reasons to leave the key alone to the actual toggle. Null means the key was
// not taken here; this means it was, even when nothing opened.
Kit::XObject* MenuSystem::HandleMenuKey(Core::KeyEvent* key)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.IsYahoo()) {
        // The out-of-box widget keeps the screen; any other widget ends.
        if (settings.GetYahooWidgetName() == Kit::String("OOBE"))
            return this;
        settings.TerminateYahooApp();
    } else {
        if (PlayerOpen())
            return nullptr;
        if (settings.GetActiveNetAppStatus() && !settings.IsDemoFlash())
            return nullptr;
    }
    // Only this event class tells where the key came from. For any other key event the cast gives
    // null and the front panel test is passed over.
    auto* panelKey = Kit::Cast<Events::VELK_EVENT_KEY>(key);
    if (panelKey && panelKey->FromFrontPanel == 1 &&
        (settings.OnGetFactoryMode() == RuziRiv::FactoryModeKind::Service || settings.GetKeyHeld(ReservedHeldKey)))
        return nullptr;
    // With a menu open the key only closes. Without one, ClearAll still goes out so that other
    // receivers clear the screen, while this subsystem's own handler ignores it because no menu is
    // open.
    if (IsMenuOpen()) {
        ClearAll();
        return this;
    }
    ClearAll();
    if (const Kit::Class* mainMenu = Kit::FindClass(MainMenuClassName)) {
        Kit::NoCollection opening;
        ChangeState(Kit::New<SubSystem::State>(mainMenu));
    }
    return this;
}

Kit::XObject* MenuSystem::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_MENU:
        return HandleMenuKey(&key);
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        // With no menu open the key is not taken.
        if (!IsMenuOpen())
            return nullptr;
        ClearAll();
        return this;
    default:
        return MenuSystemClass::HandleKeyDown(key);
    }
}

Kit::XObject* MenuSystem::HandleEvent(Core::Event* event)
{
    if (Kit::Cast<Events::VELK_EVENT_RATING_REGION_UPDATED>(event)) {
        RuziRiv::EventAgent* agent = MainApp::EventAgent.Get();
        agent->InsertEvent(event);
        agent->ProcessEvents();
        return this;
    }
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        Kit::NoCollection sending;
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_MM_STATUS_INFO, status, static_cast<int32_t>(status->Code)),
            nullptr);
        return this;
    }
    return MenuSystemClass::HandleEvent(event);
}

void MenuSystem::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    switch (message->Id) {
    case Constants::MSG_CLEAR_ALL:
        // A clear without an open menu must not run the teardown, which would reset picture
        // settings and restart the demo timer for nothing.
        if (IsMenuOpen())
            TearDownMenus();
        break;
    case Constants::MSG_CHANGE_STATE:
        // The focus comes first, so that the form opens in a subsystem that already has it.
        TakeFocus();
        ChangeState(Kit::Cast<SubSystem::State>(message->Data.Get()));
        break;
    case Constants::MSG_CHANGE_APPEARANCE:
        if (message->Param == 3)
            TakeFocus();
        break;
    default:
        break;
    }
}

Primitives::KeyRoutingForm* MenuSystem::ChangeState(SubSystem::State* state)
{
    Kit::NoCollection holding;
    Primitives::KeyRoutingForm* form = MenuSystemClass::ChangeState(state);
    // A form that belongs to another subsystem is handed back as it is; the row index and the
    // opening below are for own forms only.
    if (!IsOwnForm(form))
        return form;
    if (auto* menu = Kit::Cast<SubSystem::MenuClass>(form)) {
        // The menu system and the row are set before OpenForm, so the form can find them while it
        // opens. A boxed 5 for a level 4 menu, for example, lands in MenuIndex_[3].
        menu->OnSetMenuSystem(this);
        // A plain boxed integer presets the row; the openers' parameter box
        // (RuziRiv::UserRefInt) is another class and does not.
        if (auto* row = Kit::Cast<Structures::RefInt>(state->Data.Get()))
            SetMenuIndex(menu->OnGetMenuLevel(), row->Value);
    }
    OpenForm(form, state->Data.Get());
    return form;
}

void MenuSystem::PlaceForm(Primitives::KeyRoutingForm* form)
{
    Kit::Point origin {160, 0};
    auto* menu = Kit::Cast<SubSystem::MenuClass>(form);
    const Kit::Rect bounds = form->OnGetBounds();
    // A menu as wide as the screen (the carousel's fans) places its items
    // in screen coordinates itself.
    if (menu && (menu->OnGetMenuLevel() == 1 || bounds.Width() >= ScreenWidth))
        origin = {0, 0};
    else if (Kit::IsA(form, Kit::FindClass(OptionMenuClassName)))
        origin = {710, 95};
    // Moves by the difference to the target corner, which keeps the size: a form at (20, 10) bound
    // for (160, 0) is shifted by 140 and -10.
    form->OnSetBounds(bounds.Offset(origin.X - bounds.Left, origin.Y - bounds.Top));
}

void MenuSystem::SetMenuIndex(int32_t level, int32_t index)
{
    if (level >= 1 && level <= Levels)
        MenuIndex_[static_cast<size_t>(level - 1)] = index;
}

int32_t MenuSystem::GetMenuIndex(int32_t level)
{
    if (level >= 1 && level <= Levels)
        return MenuIndex_[static_cast<size_t>(level - 1)];
    return 1;
}

// The order matters: the focus goes first, then the layers, then the remembered rows and the
// picture settings. Objects made on the way, such as the message at the end, are covered by the
// guard at the top.
void MenuSystem::TearDownMenus()
{
    Kit::NoCollection holding;
    // From here on IsMenuOpen is false, so a clear message arriving during the teardown does not
    // start a second one.
    OnSetFocus(nullptr);
    MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_MENU);
    // Starts at 2 because level 1 keeps its row, which is stored next.
    for (int32_t level = 2; level <= Levels; ++level)
        SetMenuIndex(level, 1);
    PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    const int32_t row = GetMenuIndex(1) - 1;
    // The persistent store is written only when the row differs from what it holds.
    if (row != store->GetInteger(MainMenuIndexKey))
        store->PutInteger(MainMenuIndexKey, row);
    ClearHelpBar();

    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.OnGetTestPattern())
        settings.OnSetTestPattern(0);
    if (settings.OnGetWB_WindowDisplay())
        settings.OnSetWB_WindowDisplay(0);
    if (settings.GetRGBFilter() != NeutralRGBFilter)
        settings.SetRGBFilter(NeutralRGBFilter);
    settings.StartAutoDemoTimer();

    // A player behind the menus gets its turn again: the non-menu system receives the same message
    // and parameter 3 by which this subsystem takes the focus.
    if (PlayerOpen()) {
        auto* message = Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 3);
        MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
    }
}

// A null target class addresses every receiver, this subsystem included.
void MenuSystem::ClearAll()
{
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

// The text is boxed because the message carries its data as an object; the mask travels as the
// message's number.
void MenuSystem::UpdateHelp(int32_t mask, const Kit::String& labels)
{
    Kit::NoCollection sending;
    auto* message =
        Kit::New<Structures::Message>(Constants::MSG_UPDATE_HELP_BAR, Kit::New<Structures::RefString>(labels), mask);
    MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
}

void MenuSystem::ClearHelpBar()
{
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_HELP_BAR),
                                          &NonMenuSystem::NonMenuSystem::ClassOf());
}

}  // namespace MenuSystem
