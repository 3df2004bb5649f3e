/*
 * Shows a column of menu buttons and a Power button, and sends the chosen button's code to the
 * player over HDMI-CEC. The constructor builds the buttons from a table and stores each nonzero
 * code as the button's tag; one shared handler reads the tag back, sends it and clears the menu.
 * Power must stay last in the table, since the constructor and Refresh find it by that position.
 * The help bar is filled in Initialize and cleared in Close.
 */
#include "nonmenu/quick/PlayerControlMenu.h"

#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace QuickMenu {

namespace {

// One button of the menu. Code travels in the button's tag, and an entry with Shown false still
// gets a button, hidden and disabled, so the number of buttons stays the same.
struct ButtonEntry {
    const Resources::StringConstant* Text;
    int32_t Code;
    bool Shown;
};

// Power is last and carries code 0.
const std::array<ButtonEntry, PlayerControlMenu::ButtonCount> ButtonTable {{
    {&Strings::SID_ROOT_MENU, 1, true},
    {&Strings::SID_CONTENTS_MENU, 2, true},
    {&Strings::SID_SETUP_MENU, 3, true},
    {&Strings::SID_TOP_MENU, 4, false},
    {&Strings::SID_DVD_MENU, 5, false},
    {&Strings::SID_POWER, 0, true},
}};

constexpr Graphics::Color BackgroundColor = 0xFF0B0A09;
constexpr Graphics::Color BorderColor = 0xFF585858;
constexpr int32_t Margin = 18;
constexpr Kit::Point StackAt {18, 80};
constexpr int32_t StackGap = 3;
// The menu buttons are wider than the product's standard button so that
// their texts fit in every menu language.
constexpr Kit::Point MenuButtonSize {200, 27};
constexpr Kit::Point PowerSize {100, 25};

}  // namespace

PlayerControlMenu::PlayerControlMenu()
{
    OnSetBounds({0, 0, 456, 258});
    OnTimeOut = Kit::SlotOf(this, &PlayerControlMenu::Exit);
    OnSetWinID(WinIDs::WIN_ID_PlayerControlMenu);
    OnSetLayer(Layers::LAYER_H);
    OnSetPrevState(&QuickMenu::ClassOf());

    BlackRectangle->OnSetColor(Colors::Black);
    BlackRectangle->OnSetVisible(false);
    BackgroundRectangle->OnSetColor(BackgroundColor);
    Border->OnSetWidth(1);
    Border->OnSetColor(BorderColor);
    Title->OnSetString(OptionDatabase::TextOf(&Strings::SID_KELSA_LINK_PLAYER_CONTROL));
    Title->OnSetFont(Fonts::MediumFont);
    Title->OnSetColor(Colors::StandardTextColor);
    Title->OnSetAlignH(Views::AlignLeft);
    Title->OnSetAlignV(Views::AlignMiddle);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    UpArrow->OnSetVisible(false);
    Divider->OnSetColor(Colors::StandardTextColor);
    Divider->OnSetPoint1({Margin, 35});
    Divider->OnSetPoint2({438, 35});
    Heading->OnSetString(OptionDatabase::TextOf(&Strings::SID_RECORDER));
    Heading->OnSetFont(Fonts::MediumFont);
    Heading->OnSetColor(Colors::StandardTextColor);
    Heading->OnSetAlignH(Views::AlignLeft);
    Heading->OnSetAlignV(Views::AlignMiddle);

    Add(BlackRectangle);
    Add(BackgroundRectangle);
    Add(Border);
    Add(Title);
    Add(UpArrow);
    for (const ButtonEntry& entry : ButtonTable) {
        auto* button = Kit::New<RuziRiv::Button>();
        button->OnSetText(OptionDatabase::TextOf(entry.Text));
        button->OnSetTextAlignH(Views::AlignCenter);
        button->OnSetBounds({0, 0, MenuButtonSize.X, MenuButtonSize.Y});
        // With code 0 no tag is set, so Power is sent with the tag a new button starts with.
        if (entry.Code != 0)
            button->OnSetTag(entry.Code);
        // Disabled as well as hidden. The button still takes a place in the stack, which leaves no
        // gap as long as the hidden entries come after the shown ones.
        if (!entry.Shown) {
            button->OnSetVisible(false);
            button->OnSetEnabled(false);
        }
        button->OnActivate = Kit::SlotOf(this, &PlayerControlMenu::SetCecUserControl);
        Buttons.Append(button);
        Add(button);
    }
    // Replaces the common size the loop gave Power. Refresh keeps a button's size and moves only
    // its position, so the size has to be right here.
    Buttons.Last()->OnSetBounds({0, 0, PowerSize.X, PowerSize.Y});
    Add(Divider);
    Add(Heading);
    // The first table entry takes the focus, so it should be one that is shown.
    OnSetFocus(Buttons[0]);
    PlayerControlMenu::Refresh();
}

void PlayerControlMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    // The help bar belongs to the owning subsystem; without an owner the menu opens with no help
    // labels.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(NonMenuSystem::HelpReturn | NonMenuSystem::HelpOk,
                          RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK));
}

void PlayerControlMenu::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    BackgroundRectangle->OnSetBounds({0, 0, size.X, size.Y});
    Border->OnSetBounds({0, 0, size.X, size.Y});
    Title->OnSetBounds({Margin, 10, size.X - Margin, 35});
    Heading->OnSetBounds({Margin, 45, 330, 70});
    int32_t top = StackAt.Y;
    // Stops before Power, which has its own place. With buttons 27 high and a gap of 3, the tops
    // are 80, 110, 140, 170 and 200, and the last one ends at 227, inside the menu's height of
    // 258.
    for (int32_t i = 0; i < Buttons.Count() - 1; ++i) {
        RuziRiv::Button* button = Buttons[i];
        const Kit::Point extent = button->OnGetSize();
        button->OnSetBounds({StackAt.X, top, StackAt.X + extent.X, top + extent.Y});
        top += extent.Y + StackGap;
    }
    RuziRiv::Button* power = Buttons.Last();
    const Kit::Point extent = power->OnGetSize();
    // At 100 pixels wide Power ends at 438, level with the divider's right end, and it starts 8
    // pixels after the heading's bounds.
    power->OnSetBounds({338, 45, 338 + extent.X, 45 + extent.Y});
}

Kit::XObject* PlayerControlMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
        MoveFocus(-1);
        break;
    case Core::KEY_DOWN:
        MoveFocus(1);
        break;
    case Core::KEY_OK:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // These keys only restart the time-out here and are kept from the base class.
        break;
    default:
        return WidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void PlayerControlMenu::MoveFocus(int32_t step)
{
    // When there is no further button in that direction, the focus goes round to the other end:
    // down from the last goes to the first, up from the first to the last.
    const bool moved = step > 0 ? SelectNext() : SelectPrev();
    if (!moved) {
        if (step > 0)
            SelectFirst();
        else
            SelectLast();
    }
}

void PlayerControlMenu::Close()
{
    WidgetClass::Close();
    // The labels set in Initialize would otherwise stay on the help bar after the menu has gone.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
}

void PlayerControlMenu::SetCecUserControl(Kit::XObject* sender)
{
    // Only the tag's low byte is sent: the table's codes 1 to 5 pass unchanged, while a tag of
    // 0x103 would go out as 3.
    if (auto* button = Kit::Cast<RuziRiv::Button>(sender))
        MainApp::Settings().HdmiCec->SetCecUserControl(button->OnGetTag() & 0xFF);
    // Runs even when the sender is not a button, so an activation closes the menu whether or not a
    // code was sent.
    ClearAll();
}

}  // namespace QuickMenu
