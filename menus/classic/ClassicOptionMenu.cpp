/*
 * Lists the values of one option and applies a value as soon as its line takes the focus.
 * Initialize takes the option id from the parameter and LoadingSettings turns the option client's
 * items into lines. Up and down then move the current index, and the line that gains the focus
 * calls DoFocus, which writes the value and sends out the change. OptionType_ ties these steps
 * together and must be set before the lines are made.
 */
#include "menus/classic/ClassicOptionMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicSubMenuItem.h"
#include "menus/system/MenuSystem.h"
#include "resources/fonts/Fonts.h"

namespace MenuSystem {

namespace {

// Must agree with the value of the same name in ClassicRecordMenus.cpp, where the receiving page
// tests for it.
constexpr int32_t AppearanceFocus = 3;
constexpr int32_t HelpTypeUpDown = 2;

}  // namespace

ClassicOptionMenu::ClassicOptionMenu()
{
    // The sizes set here for background, frame and menu are starting values; LoadingSettings and
    // Refresh replace them.
    Background->OnSetBounds({0, 0, 100, 100});
    Background->OnSetColor(Graphics::MakeColor(0, 0, 0, 160));
    Add(Background);
    Frame->OnSetBounds({0, 0, 200, 200});
    Frame->OnSetWidth(2);
    Frame->OnSetColor(Graphics::MakeColor(180, 180, 180));
    Add(Frame);

    OnSetBounds({0, 0, 200, 200});
    OnSetOpacity(224);
    OnSetItemInterval(5);
    OnSetItemXOffset(6);
    OnSetItemYOffset(10);
    OnSetArrangeMode(ArrangeColumn);
    OnSetMenuLevel(3);
    OnSetLayer(Layers::LAYER_C);
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    OnSetFocusOnOpen(false);
}

void ClassicOptionMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MenuClass::Initialize(parameter);
    // Without a parameter, or with data of another type, the option id stays as it was.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetOptionType(box->Value);
    LoadingSettings();
}

// Adds lines and removes none, so a second call on the same list would show each value twice.
void ClassicOptionMenu::LoadingSettings()
{
    // A new line is held only by a local pointer until Add takes it, so collection is held off
    // meanwhile.
    Kit::NoCollection holding;
    int32_t current = -1;
    const std::vector<Kit::String> values = OptionDatabase::OptionClient().ListItems(OptionType_, current);
    if (!values.empty() || current != -1) {
        ItemNum_ = static_cast<int32_t>(values.size());
        for (const Kit::String& text : values) {
            auto* line = Kit::New<ClassicSubMenuItem>();
            line->OnSetBounds({0, 0, LineWidth, LineHeight});
            line->OnSetTextAlignH(Views::AlignCenter);
            line->Focused_TextFont = Fonts::LargeFont;
            // The slot is bound through the base class; DoFocus is virtual, so the override below
            // still runs.
            line->OnFocus = Kit::SlotOf(static_cast<SubSystem::MenuClass*>(this), &SubSystem::MenuClass::DoFocus);
            line->OnSetText(text);
            Add(line);
        }
        // The option client counts items from 0 and the menu from 1, so item 0 becomes index 1. A
        // negative value leaves the index alone.
        if (current >= 0)
            OnSetCurrentItemIndex(current + 1);
    }
    const Kit::Rect bounds = OnGetBounds();
    const int32_t width = 2 * OnGetItemXOffset() + LineWidth;
    // For three values this is 2 * (5 + 35) + 2 * 10 + 35 = 135. An empty list gives 15.
    const int32_t height = (ItemNum_ - 1) * (OnGetItemInterval() + LineHeight) + 2 * OnGetItemYOffset() + LineHeight;
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + width, bounds.Top + height});
    Refresh();
}

void ClassicOptionMenu::ReInit()
{
    MenuClass::ReInit();
    int32_t current = -1;
    const std::vector<Kit::String> values = OptionDatabase::OptionClient().ListItems(OptionType_, current);
    size_t next = 0;
    // The cast skips the background and the frame, which are children too. Lines are neither added
    // nor removed, and the walk ends when children or values run out.
    for (int32_t i = 0; i < ChildCount() && next < values.size(); ++i)
        if (auto* line = Kit::Cast<ClassicSubMenuItem>(ChildAt(i)))
            line->OnSetText(values[next++]);
}

void ClassicOptionMenu::Refresh()
{
    MenuClass::Refresh();
    const Kit::Point size = OnGetSize();
    Background->OnSetBounds({0, 0, size.X, size.Y});
    Frame->OnSetBounds({0, 0, size.X, size.Y});
}

void ClassicOptionMenu::DoFocus(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    auto* line = Kit::Cast<ClassicSubMenuItem>(sender);
    // A sender that is not a line of this list writes nothing, but the change message below still
    // goes out.
    if (line && IndexOfChild(line) >= 0)
        OptionDatabase::OptionClient().ApplyItem(OptionType_, GetIndexOf(line));
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
}

Kit::XObject* ClassicOptionMenu::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t count = ItemNum_;
    switch (key.Code) {
    case Core::KEY_DOWN:
    case Core::KEY_UP:
        if (count > 0) {
            const int32_t index = OnGetCurrentItemIndex();
            int32_t next = key.Code == Core::KEY_DOWN ? index + 1 : index - 1;
            // With four values, down from 4 gives 5 and wraps to 1, and up from 1 gives 0 and
            // wraps to 4.
            if (next > count)
                next = 1;
            if (next < 1)
                next = count;
            OnSetCurrentItemIndex(next);
        }
        ResetTimeout();
        return this;
    case Core::KEY_LEFT:
    case Core::KEY_BACK:
        // Without an opener no message is sent, but the key still counts as handled.
        if (const Kit::Class* opener = OnGetPrevState()) {
            Kit::NoCollection sending;
            MainApp::MessageAgent.Get()->Dispatch(
                Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceFocus), opener);
        }
        ResetTimeout();
        return this;
    default:
        return MenuClass::HandleKeyDown(key);
    }
}

void ClassicOptionMenu::HandleFocus(bool focused)
{
    MenuClass::HandleFocus(focused);
    if (!focused)
        return;
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_UPDATE_MAIN_MENU_HELP, nullptr, HelpTypeUpDown),
        &ClassicMainMenu::ClassOf());
}

void ClassicOptionMenu::DoTimeout(Kit::XObject*)
{
    // A timeout closes the menus as a whole, not just this list.
    if (auto* menus = Kit::Cast<MenuSystem>(OnGetMenuSystem()))
        menus->TearDownMenus();
}

}  // namespace MenuSystem
