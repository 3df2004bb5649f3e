/*
 * Gives the sub-menu pages their common behaviour: building rows from a table, showing the
 * settings' values, and handling keys, messages and activation. Focusing a row may open the option
 * pop-up beside the page; activating one moves into that pop-up, or opens another page or a dialog
 * through the menu system. The menu system also keeps one remembered row index per menu level,
 * which Close writes and Initialize reads. Initialize registers the page for messages and Close
 * takes it off again, so the two calls belong in pairs.
 */
#include "menus/classic/ClassicSubMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicOptionMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/options/AdjustmentBarZorn.h"
#include "resources/fonts/Fonts.h"

#include <array>

namespace MenuSystem {

namespace {

// Where the rows rest (points 1 to 6) and pass (points 0 and 7).
constexpr std::array<Kit::Point, 8> PlaceTable {
    {{20, 30}, {20, 100}, {20, 170}, {20, 215}, {20, 260}, {20, 305}, {20, 350}, {20, 395}}};

// Values of the appearance message's parameter. This code sends 2 and 3 to the main menu, and
// HandleMessage acts on all three when they are sent to a page.
constexpr int32_t AppearanceVisible = 1;
constexpr int32_t AppearanceInvisible = 2;
constexpr int32_t AppearanceFocus = 3;

// The message constructor takes the data before the parameter, the reverse of the order here.
void SendToMainMenu(int32_t id, int32_t param, Kit::XObject* data = nullptr)
{
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, data, param), &ClassicMainMenu::ClassOf());
}

}  // namespace

ClassicSubMenu::ClassicSubMenu()
{
    OnSetBounds({0, 0, 550, 540});
    OnSetLayer(Layers::LAYER_B);
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    // Default for pages directly under the main menu; deeper pages set 3 or 4 in their own
    // constructors.
    OnSetMenuLevel(2);
    OnSetFocusOnOpen(false);
    OnSetCurrentItemIndex(FirstItem);
    OnSetItemsNum(DefaultItemsNum);

    // The ghost plays the row that re-enters at the other end when every row
    // is on screen; it is the first child until Initialize places it last.
    auto* ghost = Kit::New<ClassicSubMenuItem>();
    ghost->OnSetVisible(false);
    ghost->OnSetEnabled(false);
    Ghost = ghost;
    // The ghost is a child of the page but is not in Rows, so ReInit does not touch its text.
    Add(ghost);

    TitleText->OnSetBounds({5, 40, 46, 70});
    TitleText->OnSetAutoSize(true);
    TitleText->OnSetFont(Fonts::FocusedButton);
    TitleText->OnSetColor(Graphics::MakeColor(229, 208, 23));
    TitleText->OnSetAlignV(Views::AlignMiddle);
    TitleText->OnSetString("Text");
    Add(TitleText);
}

// May be null, so callers test the result before they use it.
MenuSystem* ClassicSubMenu::Menus()
{
    return Kit::Cast<MenuSystem>(OnGetMenuSystem());
}

ClassicOptionMenu* ClassicSubMenu::OnGetOptionMenu()
{
    return Kit::Cast<ClassicOptionMenu>(OptionMenu_.Get());
}

void ClassicSubMenu::OnSetLabelstring(Kit::String text)
{
    Labelstring_ = text;
    TitleText->OnSetString(text);
}

// Keeps both constants so that ReInit can build the title again. Without an own name the title is
// the parent's text alone, as on the Settings page.
void ClassicSubMenu::SetTitle(const Resources::StringConstant* parent, const Resources::StringConstant* own)
{
    TitleParent_ = parent;
    TitleOwn_ = own;
    Kit::String title = OptionDatabase::TextOf(parent);
    if (own)
        title = title + Kit::String(" - ") + OptionDatabase::TextOf(own);
    OnSetLabelstring(title);
}

// Reads the captions and the title afresh from their string constants. Rows with a fixed text,
// such as "Home Network", have no constant and keep what they show.
void ClassicSubMenu::ReInit()
{
    for (int32_t i = 0; i < Rows.Count(); ++i)
        if (ClassicSubMenuItem* row = Rows.At(i); row && row->CaptionText)
            row->OnSetText(OptionDatabase::TextOf(row->CaptionText));
    if (TitleParent_)
        SetTitle(TitleParent_, TitleOwn_);
}

// Clears what any kind may have set before applying the new one, so a row can be switched from one
// kind to another without keeping, say, a slider flag. The activate and focus slots are left as
// they are.
void ClassicSubMenu::SetRowKind(ClassicSubMenuItem* row, ClassicRowKind kind, RowTarget target, int32_t option)
{
    row->OnSetNextState(nullptr);
    row->OnSetOptionType(0);
    row->OnSetIsItemValue(false);
    row->OnSetIsSlider(false);
    row->OnSetIsSelect(false);
    row->OnSetNeedHideMenu(false);
    row->OnResetTimeout = Kit::SlotValue();
    switch (kind) {
    case ClassicRowKind::Navigation:
        // The argument the next menu receives (the PIN-change type).
        row->OnSetNextState(target.Resolve());
        row->OnSetOptionType(option);
        break;
    case ClassicRowKind::Value:
        // The pop-up is the target of every value row, so the table's own target is not used.
        row->OnSetNextState(&ClassicOptionMenu::ClassOf());
        row->OnSetOptionType(option);
        row->OnSetIsItemValue(true);
        break;
    case ClassicRowKind::SliderBar:
        row->OnSetNextState(&NonMenuSystem::AdjustmentBarZorn::ClassOf());
        row->OnSetOptionType(option);
        row->OnSetIsSlider(true);
        row->OnSetNeedHideMenu(true);
        break;
    case ClassicRowKind::SliderInPlace:
        row->OnSetOptionType(option);
        row->OnSetIsSlider(true);
        row->OnSetIsSelect(true);
        // Stepping the slider keeps the page open by restarting its time-out. A page that does not
        // want this clears the slot after BuildRows.
        row->OnResetTimeout =
            Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
        break;
    case ClassicRowKind::Dialog:
        row->OnSetNextState(target.Resolve());
        row->OnSetOptionType(option);
        // This flag is what separates a dialog from a page: DoActivate hides the menu under a
        // dialog but closes it for a page.
        row->OnSetNeedHideMenu(true);
        break;
    case ClassicRowKind::Inert:
        break;
    }
}

void ClassicSubMenu::BuildRows(std::span<const ClassicRow> table)
{
    for (const ClassicRow& entry : table) {
        auto* row = Kit::New<ClassicSubMenuItem>();
        row->CaptionText = entry.Caption;
        row->OnSetText(entry.Caption ? OptionDatabase::TextOf(entry.Caption) : Kit::String(entry.FixedCaption));
        // DoActivate is virtual, so a page that overrides it gets its rows' activations without
        // connecting them again.
        row->OnActivate = Kit::SlotOf(static_cast<SubSystem::MenuClass*>(this), &SubSystem::MenuClass::DoActivate);
        row->OnFocus = Kit::SlotOf(static_cast<SubSystem::MenuClass*>(this), &SubSystem::MenuClass::DoFocus);
        SetRowKind(row, entry.Kind, entry.Target, entry.Option);
        Rows.Append(row);
        Add(row);
    }
    // Overwrites the default count; a page that wants another number sets it after this call.
    OnSetItemsNum(Rows.Count());
}

// Takes the row off the page but leaves it in Rows, so the Line values of the others do not shift.
// A row that is already off the page is ignored, and the count is not lowered twice.
void ClassicSubMenu::RemoveRow(ClassicSubMenuItem* row, bool lowerCount)
{
    if (!row || IndexOfChild(row) < 0)
        return;
    Remove(row);
    if (lowerCount)
        OnSetItemsNum(OnGetItemsNum() - 1);
}

// Points outside the table are held to its ends: -3 gives point 0 at {20, 30}, and 9 gives point 7
// at {20, 395}.
Kit::Point ClassicSubMenu::PlacePoint(int32_t point)
{
    return PlaceTable[static_cast<size_t>(point < 0 ? 0 : (point > 7 ? 7 : point))];
}

// When NeedAdjustCurrentItemIndex_ is set, both the reading of the remembered index and its
// application are skipped, and the page has to restore its row itself.
void ClassicSubMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    ClassicWheelMenu::Initialize(parameter);
    if (!NeedAdjustCurrentItemIndex_)
        if (MenuSystem* menus = Menus())
            OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    // The remembered index is kept per level, not per page, and rows may have gone since, so it
    // can lie beyond this page's last row.
    KeepCurrentItemInRange();
    PrepareWheel();
    MainApp::MessageAgent.Get()->Register(this);
    LoadSettings();
    if (!NeedAdjustCurrentItemIndex_)
        ApplyCurrentItemIndex();
}

// Reads counted rows only, so the count must be right beforehand. A setting that is not found
// leaves the row as it was.
void ClassicSubMenu::LoadSettings()
{
    OptionDatabase::OptionClient options;
    for (int32_t i = 0; i < OnGetItemsNum(); ++i) {
        auto* row = Kit::Cast<ClassicSubMenuItem>(ItemAt(i));
        if (!row || row->OnGetOptionType() == 0)
            continue;
        if (row->OnGetIsItemValue()) {
            const OptionDatabase::ListOptionView view = options.ShowList(row->OnGetOptionType());
            if (!view.Found)
                continue;
            row->OnSetValueString(view.Text);
        }
        if (row->OnGetIsSlider()) {
            const OptionDatabase::SliderOptionView view = options.ShowSlider(row->OnGetOptionType());
            if (!view.Found)
                continue;
            // The range goes in before the position, so the new position is not set against the
            // previous setting's limits.
            row->OnSetMax(view.Max);
            row->OnSetMin(view.Min);
            row->OnSetStep(view.Step);
            row->OnSetValue(view.Position);
        }
    }
}

Kit::XObject* ClassicSubMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_DOWN:
    case Core::KEY_UP:
        // With fewer than two rows there is nowhere to turn, but the key still counts as use and
        // restarts the time-out.
        if (OnGetItemsNum() < 2) {
            ResetTimeout();
            return this;
        }
        Turn(key.Code == Core::KEY_UP);
        return this;
    case Core::KEY_LEFT:
    case Core::KEY_BACK: {
        Kit::NoCollection holding;
        CloseOptionMenu();
        // A level 2 page stays open and only asks the main menu to take the focus. Deeper pages
        // close and open their parent anew.
        if (OnGetMenuLevel() == 2) {
            SendToMainMenu(Constants::MSG_CHANGE_APPEARANCE, AppearanceFocus, this);
        } else {
            MenuSystem* menus = Menus();
            Close();
            if (menus) {
                // Has to follow Close, which stores the current row for this level. Leaving a
                // level 3 page on row 4 stores 4, and this puts back 1, so the next page opened at
                // that level starts on its first row. The parent's own index is untouched, so it
                // reopens on the row that led here.
                menus->SetMenuIndex(OnGetMenuLevel(), 1);
                auto* state = Kit::New<SubSystem::State>(OnGetPrevState());
                auto* parent = Kit::Cast<ClassicSubMenu>(menus->ChangeState(state));
                if (parent)
                    menus->OnSetFocus(parent);
            }
        }
        ResetTimeout();
        return this;
    }
    default:
        return nullptr;
    }
}

// The pop-up belongs to the row that is about to lose the focus, so it goes before the wheel
// moves.
void ClassicSubMenu::BeforeTurn()
{
    CloseOptionMenu();
}

// Gives the ghost the leaving row's resting look. The ghost is itself disabled, so the disabled
// font and colour are filled in as well, or it would not match the row it stands for.
void ClassicSubMenu::CopyGhostLook(Forms::Ctrl* ghost, Forms::Ctrl* leaving)
{
    auto* copy = Kit::Cast<ClassicSubMenuItem>(ghost);
    auto* row = Kit::Cast<ClassicSubMenuItem>(leaving);
    if (!copy || !row)
        return;
    copy->OnSetText(row->OnGetText());
    copy->Default_TextFont = row->Nonfocused_TextFont;
    copy->Nonfocused_TextFont = row->Nonfocused_TextFont;
    copy->Disabled_TextFont = row->Nonfocused_TextFont;
    copy->Focused_TextFont = row->Nonfocused_TextFont;
    copy->OnSetTextFont(row->Nonfocused_TextFont);
    const Graphics::Color colour = row->OnGetIsEnabled() ? row->Nonfocused_TextColor : row->Disabled_TextColor;
    copy->Default_TextColor = colour;
    copy->Nonfocused_TextColor = colour;
    copy->Disabled_TextColor = colour;
    copy->OnSetTextColor(colour);
}

void ClassicSubMenu::DoFocus(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ClassicSubMenuItem>(sender);
    if (!row || !Menus())
        return;
    // Opening waits for the idle signal, and by then the focus may have moved on. LaunchOptionMenu
    // therefore looks at the current row again rather than relying on this one.
    if (row->OnGetNextState() == &ClassicOptionMenu::ClassOf())
        Kit::IdleSignal(Kit::SlotOf(this, &ClassicSubMenu::LaunchOptionMenu), this);
    else
        CloseOptionMenu();
    SendToMainMenu(Constants::MSG_UPDATE_MAIN_MENU_HELP, row->OnGetHelpType());
}

void ClassicSubMenu::LaunchOptionMenu(Kit::XObject*)
{
    MenuSystem* menus = Menus();
    // The current index counts from 1 and ItemAt from 0: index 3 is ItemAt(2).
    auto* row = Kit::Cast<ClassicSubMenuItem>(ItemAt(OnGetCurrentItemIndex() - 1));
    // The pop-up belongs to an open menu's row that still offers it.
    if (!menus || !IsOpen() || !row || row->OnGetNextState() != &ClassicOptionMenu::ClassOf())
        return;
    Kit::NoCollection opening;
    auto* state = Kit::New<SubSystem::State>(&ClassicOptionMenu::ClassOf(),
                                             Kit::New<RuziRiv::UserRefInt>(row->OnGetOptionType()));
    state->PrevState = &GetClass();
    OptionMenu_ = Kit::Cast<ClassicOptionMenu>(menus->ChangeState(state));
}

void ClassicSubMenu::CloseOptionMenu(Kit::XObject*)
{
    if (SubSystem::MenuClass* menu = OptionMenu_.Get()) {
        // Cleared before closing, so a call that comes back here during Close finds nothing left
        // to close.
        OptionMenu_ = nullptr;
        menu->Close();
    }
}

// Ignores rows that are disabled or have no next state. A value row keeps the page open and moves
// the focus into its pop-up. Other rows hide or close the page, then open the target with the
// row's option number as its argument.
void ClassicSubMenu::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ClassicSubMenuItem>(sender);
    MenuSystem* menus = Menus();
    if (!row || row->OnGetIsDisabled() || !row->OnGetIsEnabled() || !row->OnGetNextState() || !menus)
        return;
    Kit::NoCollection holding;
    if (row->OnGetIsItemValue() && row->OnGetNextState() == &ClassicOptionMenu::ClassOf()) {
        // The pop-up shows once the GUI thread is idle; a key that comes
        // before opens it at once.
        if (!OptionMenu_ || !OptionMenu_->IsOpen())
            LaunchOptionMenu();
        if (OptionMenu_)
            menus->OnSetFocus(OptionMenu_.Get());
        return;
    }
    if (row->OnGetNeedHideMenu()) {
        SendToMainMenu(Constants::MSG_CHANGE_APPEARANCE, AppearanceInvisible);
        OnSetVisible(false);
        // A dialog that goes back by opening this page anew (while this one
        // still hides under it) finds the row that led to it.
        menus->SetMenuIndex(OnGetMenuLevel(), OnGetCurrentItemIndex());
    } else {
        // Close also stores the current row, so coming back to this level finds it. The row is
        // still read below, so the guard above has to span both steps.
        Close();
    }
    auto* state = Kit::New<SubSystem::State>(
        row->OnGetNextState(), Kit::New<RuziRiv::UserRefInt>(row->OnGetOptionType(), Constants::MSG_FROM_MENUSYSTEM));
    state->PrevState = &GetClass();
    // Only another page of this family is given the focus here; for a dialog the cast yields null
    // and the focus is left alone.
    if (auto* next = Kit::Cast<ClassicSubMenu>(menus->ChangeState(state)))
        menus->OnSetFocus(next);
}

void ClassicSubMenu::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_OPTION_CHANGE) {
        // The message's details are not examined: every counted row is read again, whichever
        // option changed.
        LoadSettings();
        return;
    }
    if (message->Id != Constants::MSG_CHANGE_APPEARANCE)
        return;
    switch (message->Param) {
    case AppearanceFocus:
        if (Core::Group* owner = OnGetOwner())
            owner->OnSetFocus(this);
        break;
    case AppearanceInvisible:
        OnSetVisible(false);
        break;
    case AppearanceVisible:
        OnSetVisible(true);
        break;
    default:
        break;
    }
}

void ClassicSubMenu::Close()
{
    Kit::NoCollection holding;
    CloseOptionMenu();
    ClassicWheelMenu::Close();
    // Stored for this level after the base class has closed; Initialize of the next page at the
    // level picks it up.
    if (MenuSystem* menus = Menus())
        menus->SetMenuIndex(OnGetMenuLevel(), OnGetCurrentItemIndex());
    MainApp::MessageAgent.Get()->UnRegister(this);
    StopTurn();
}

// The time-out takes down the whole menu, not just this page.
void ClassicSubMenu::DoTimeout(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
}

// False without an owner, and while another member of the owner has the focus, such as the pop-up
// after DoActivate has moved the focus there.
bool ClassicSubMenu::TakesKeys()
{
    return OnGetOwner() && OnGetOwner()->OnGetFocus() == this;
}

}  // namespace MenuSystem
