/*
 * Runs the first menu level: a wheel of seven icon items with the current item's sub-menu beside
 * it. Giving an item the focus opens its target through the menu system, activating it moves the
 * focus into that sub-menu, and turning the wheel closes the sub-menu first. Items holds the seven
 * items for the menu's whole life, while the child list holds just those now shown, so Locks can
 * leave and return as tuners become busy or free. Messages from the sub-menus and the recorder
 * arrive in HandleMessage between the registration in Initialize and its end in Close.
 */
#include "menus/classic/ClassicMainMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/system/MenuSystem.h"
#include "resources/bitmaps/MenuBitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace MenuSystem {

namespace {

// One item of the wheel: its caption (a menu-language text, or a fixed one),
// its lit and dim icons and the class of its sub-menu, named because the
// sub-menus are registered by name ("" for the Locks item, whose target
// Initialize chooses).
struct ItemEntry {
    // Exactly one of Caption and FixedCaption is set; ReInit takes FixedCaption only when Caption
    // is null.
    const Resources::StringConstant* Caption;
    const char* FixedCaption;
    Resources::Bitmap* Icon;
    Resources::Bitmap* DimIcon;
    const char* NextState;
};

// The order is the order on the wheel, and LocksItem (4) is an index into it: moving an entry
// across Locks means changing that constant too.
const std::array<ItemEntry, ClassicMainMenu::ItemCount> ItemTable {{
    {&Strings::MainMenuPicture, nullptr, &Bitmaps::MainMenuPicture, &Bitmaps::MainMenuPicture0,
     "MenuSystem::ClassicPictureMenu"},
    {&Strings::SID_AUDIO, nullptr, &Bitmaps::MainMenuAudio, &Bitmaps::MainMenuAudio0, "MenuSystem::ClassicAudioMenu"},
    {&Strings::SID_CHANNEL, nullptr, &Bitmaps::MainMenuChannel, &Bitmaps::MainMenuChannel0,
     "MenuSystem::ClassicChannelsMenu"},
    {&Strings::SID_SETTINGS, nullptr, &Bitmaps::MainMenuSettings, &Bitmaps::MainMenuSettings0,
     "MenuSystem::ClassicSettingsMenu"},
    {&Strings::MainMenuLocks, nullptr, &Bitmaps::MainMenuLock, &Bitmaps::MainMenuLock0, ""},
    {nullptr, "CC", &Bitmaps::MainMenuMovie, &Bitmaps::MainMenuMovie0, "MenuSystem::ClassicMediaMenu"},
    {&Strings::MainMenuRecord, nullptr, &Bitmaps::MainMenuRecord, &Bitmaps::MainMenuRecord0,
     "MenuSystem::ClassicRecordMenu"},
}};

// Where the wheel's items rest (points 1 to 6) and pass (points 0 and 7).
constexpr std::array<Kit::Point, 8> PlaceTable {
    {{60, -70}, {60, 15}, {60, 100}, {60, 185}, {60, 270}, {60, 355}, {60, 440}, {60, 540}}};

// These classes are looked up by name when they are needed, so the names must match the registered
// ones exactly.
constexpr const char* EnterPinMenuName = "MenuSystem::EnterPinMenu";
constexpr const char* ChangePinMenuName = "MenuSystem::ChangePinMenu";
constexpr const char* SubMenuName = "MenuSystem::ClassicSubMenu";
constexpr const char* LocksMenuName = "MenuSystem::ClassicLocksMenu";

// A help label's box is as high as its face's ascent and descent (24 px).
void StyleLabel(Views::Text& label, Kit::Rect bounds)
{
    label.OnSetBounds(bounds);
    label.OnSetFont(Fonts::MediumFont);
    label.OnSetColor(Graphics::MakeColor(0xFF, 0xFF, 0xFF));
    label.OnSetAlignV(Views::AlignMiddle);
}

}  // namespace

ClassicMainMenu::ClassicMainMenu()
{
    OnSetBounds({0, 0, 710, 540});
    OnSetWinID(WinIDs::WIN_ID_MainMenu);
    OnSetLayer(Layers::LAYER_A);
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    OnSetItemsNum(ItemCount);
    // One place lies before the current item, which therefore rests at the second place.
    LeadingPlaces = 1;

    Background->OnSetBounds({0, 0, 710, 540});
    Background->OnSetColor(Graphics::MakeColor(0, 0, 0, 160));
    Add(Background);
    BackgroundImage->OnSetBounds({0, 0, 0, 0});
    BackgroundImage->OnSetAutoSize(true);
    BackgroundImage->OnSetBitmap(&Bitmaps::MainMenuBackground);
    Add(BackgroundImage);

    for (const ItemEntry& entry : ItemTable) {
        auto* item = Kit::New<ClassicMainMenuItem>();
        item->Default_Icon = entry.Icon;
        item->Focused_Icon = entry.Icon;
        item->Nonfocused_Icon = entry.DimIcon;
        item->Disabled_Icon = entry.DimIcon;
        item->OnSetIcon(entry.DimIcon);
        // Locks has an empty name and so starts without a target; SetLocksTarget supplies it
        // before the wheel is first used with that item.
        item->OnSetNextState(*entry.NextState ? Kit::FindClass(entry.NextState) : nullptr);
        item->OnActivate = Kit::SlotOf(this, &ClassicMainMenu::DoActivate);
        item->OnFocus = Kit::SlotOf(this, &ClassicMainMenu::DoFocus);
        // The list keeps an item alive after Remove has taken it off the menu, so it can be added
        // again later.
        Items.Append(item);
        Add(item);
    }
    // The ghost stands in for an item that leaves the wheel during a turn. Its box is 100 by 70,
    // the same as ItemSize, and it is hidden and disabled so that it is no item to choose.
    // CopyGhostLook replaces the icon set here.
    auto* ghost = Kit::New<ClassicMainMenuItem>();
    ghost->OnSetBounds({10, 10, 110, 80});
    ghost->Default_Icon = &Bitmaps::MainMenuMovie;
    ghost->Focused_Icon = &Bitmaps::MainMenuMovie;
    ghost->Nonfocused_Icon = &Bitmaps::MainMenuMovie;
    ghost->Disabled_Icon = &Bitmaps::MainMenuMovie;
    ghost->OnSetVisible(false);
    ghost->OnSetEnabled(false);
    Ghost = ghost;
    Add(ghost);

    HelpIcon->OnSetBounds({210, 470, 252, 504});
    HelpIcon->OnSetAutoSize(true);
    HelpIcon->OnSetBitmap(&Bitmaps::MenuHelpOk);
    Add(HelpIcon);
    ReturnIcon->OnSetBounds({379, 473, 421, 507});
    ReturnIcon->OnSetAlignH(Views::AlignCenter);
    ReturnIcon->OnSetAlignV(Views::AlignMiddle);
    ReturnIcon->OnSetAutoSize(true);
    ReturnIcon->OnSetBitmap(&Bitmaps::MenuHelpReturn);
    Add(ReturnIcon);
    ExitIcon->OnSetBounds({560, 470, 600, 510});
    ExitIcon->OnSetAlignH(Views::AlignCenter);
    ExitIcon->OnSetAlignV(Views::AlignMiddle);
    ExitIcon->OnSetAutoSize(true);
    ExitIcon->OnSetBitmap(&Bitmaps::MenuHelpExit);
    Add(ExitIcon);
    // In the menu language (ReInit). "Change" is wider than 78 pixels in the
    // menu font: the label runs on to just before the return icon.
    StyleLabel(*ChangeLabel, {260, 478, 370, 502});
    StyleLabel(*BackLabel, {430, 478, 530, 502});
    StyleLabel(*ExitLabel, {610, 478, 710, 502});
    Add(ChangeLabel);
    Add(BackLabel);
    Add(ExitLabel);
    PlaceChangeLabel();
    // Comes last because it writes into the labels and items made above.
    ReInit();
}

void ClassicMainMenu::ReInit()
{
    // The texts are fetched on each call and not kept, so calling this again after a change of
    // language is enough to update the menu.
    ChangeLabel->OnSetString(OptionDatabase::TextOf(&Strings::MenuHelpChange));
    BackLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_BACK));
    ExitLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_EXIT));
    for (size_t i = 0; i < ItemTable.size(); ++i) {
        const ItemEntry& entry = ItemTable[i];
        if (ClassicMainMenuItem* item = Items.At(static_cast<int>(i)))
            item->OnSetText(entry.Caption ? OptionDatabase::TextOf(entry.Caption) : Kit::String(entry.FixedCaption));
    }
}

// Null when the menu has no menu system of this class; callers test the result before using it.
MenuSystem* ClassicMainMenu::Menus()
{
    return Kit::Cast<MenuSystem>(OnGetMenuSystem());
}

// Accepts the named base class and classes derived from it. The static_casts to MenuClass in this
// file rely on this test being made first.
bool ClassicMainMenu::IsSubMenu(Kit::XObject* object)
{
    return Kit::IsA(object, Kit::FindClass(SubMenuName));
}

// Points outside the table are clamped to its ends: -1 gives point 0 at (60, -70) and 9 gives
// point 7 at (60, 540).
Kit::Point ClassicMainMenu::PlacePoint(int32_t point)
{
    return PlaceTable[static_cast<size_t>(point < 0 ? 0 : (point > 7 ? 7 : point))];
}

// The option type travels with the target: LaunchSecondaryMenu hands it to the opened screen, 2
// for entering the stored PIN and 1 for setting a first one.
void ClassicMainMenu::SetLocksTarget(bool pinStored)
{
    ClassicMainMenuItem* locks = Items.At(LocksItem);
    locks->OnSetNextState(Kit::FindClass(pinStored ? EnterPinMenuName : ChangePinMenuName));
    locks->OnSetOptionType(pinStored ? 2 : 1);
}

void ClassicMainMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    MenuSystem* menus = Menus();
    if (menus)
        OnSetCurrentItemIndex(menus->GetMenuIndex(1));

    RuziRiv::Wrapper& settings = MainApp::Settings();
    // One busy tuner of the two is enough to leave Locks out.
    if (settings.IsTunerBusy(0) || settings.IsTunerBusy(1)) {
        Remove(Items.At(LocksItem));
        OnSetItemsNum(OnGetItemsNum() - 1);
        // With Locks gone six items are left, so a remembered index of 7 is too high and the wheel
        // starts at item 1.
        if (OnGetCurrentItemIndex() > OnGetItemsNum())
            OnSetCurrentItemIndex(1);
    } else {
        SetLocksTarget(settings.IsPinExisting());
    }
    KeepCurrentItemInRange();

    ClassicWheelMenu::Initialize(parameter);
    PrepareWheel();
    // Paired with UnRegister in Close.
    MainApp::MessageAgent.Get()->Register(this);
    ApplyCurrentItemIndex();
}

// Rebuilds the wheel's children when a tuner becomes busy or free while the menu is open.
void ClassicMainMenu::FollowRecordingState()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool busy = settings.IsTunerBusy(0) || settings.IsTunerBusy(1);
    ClassicMainMenuItem* locks = Items.At(LocksItem);
    Forms::Ctrl* current = ItemAt(OnGetCurrentItemIndex() - 1);
    // Nothing is done when the wheel is closed, when Locks is already shown or hidden as it should
    // be, or when the viewer is on Locks. Shown while busy, or hidden while free, are the two
    // cases that go on.
    if (!IsOpen() || (IndexOfChild(locks) >= 0) != busy || current == locks)
        return;
    Kit::NoCollection holding;
    // A turn in progress works with the present children, so it is ended before they are
    // exchanged.
    StopTurn();
    // All items are taken out, not just Locks, so that adding them again in table order puts Locks
    // back in its place between Settings and CC.
    for (int32_t i = 0; i < Items.Count(); ++i)
        if (IndexOfChild(Items.At(i)) >= 0)
            Remove(Items.At(i));
    // The index counts shown items from 1. With CC current it becomes 5 while Locks is left out
    // and 6 when Locks is back.
    int32_t index = 1;
    int32_t shown = 0;
    for (int32_t i = 0; i < Items.Count(); ++i) {
        if (busy && i == LocksItem)
            continue;
        Add(Items.At(i));
        ++shown;
        if (Items.At(i) == current)
            index = shown;
    }
    OnSetItemsNum(shown);
    OnSetCurrentItemIndex(index);
    // A PIN may have been set since Locks was left out, or Locks may never have had a target, so
    // it is chosen afresh.
    if (!busy)
        SetLocksTarget(settings.IsPinExisting());
    // The places depend on the count and the index set above, so this order must be kept.
    PrepareWheel();
    ApplyCurrentItemIndex();
}

// Returning this marks the key as used; null leaves it to be handled elsewhere, as with OK and
// right.
Kit::XObject* ClassicMainMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_DOWN:
    case Core::KEY_UP:
        Turn(key.Code == Core::KEY_UP);
        return this;
    case Core::KEY_BACK:
        if (MenuSystem* menus = Menus())
            menus->TearDownMenus();
        ResetTimeout();
        return this;
    default:
        return nullptr;
    }
}

// The sub-menu belongs to the item that is about to leave the current place, so it goes before the
// wheel moves.
void ClassicMainMenu::BeforeTurn()
{
    CloseSecondaryMenu();
}

// The ghost first shows the very icon the leaving item has now. Its icons for the other states are
// all the unfocused one, so no change of state can light it up again.
void ClassicMainMenu::CopyGhostLook(Forms::Ctrl* ghost, Forms::Ctrl* leaving)
{
    auto* copy = Kit::Cast<ClassicMainMenuItem>(ghost);
    auto* item = Kit::Cast<ClassicMainMenuItem>(leaving);
    if (!copy || !item)
        return;
    copy->OnSetIcon(item->OnGetIcon());
    copy->Nonfocused_Icon = item->Nonfocused_Icon;
    copy->Default_Icon = item->Nonfocused_Icon;
    copy->Focused_Icon = item->Nonfocused_Icon;
    copy->Disabled_Icon = item->Nonfocused_Icon;
    copy->IconImage->OnSetFrameNumber(0);
}

// Whether the focus comes or goes, the help line returns to OK; a sub-menu may have asked for
// another icon through UpdateHelp.
void ClassicMainMenu::HandleFocus(bool focused)
{
    ClassicWheelMenu::HandleFocus(focused);
    HelpIcon->OnSetBitmap(&Bitmaps::MenuHelpOk);
    PlaceChangeLabel();
}

// Moves the label without changing its size. An icon ending at 252 puts it at 260; one ending at
// 270 would move it on to 278.
void ClassicMainMenu::PlaceChangeLabel()
{
    const Kit::Rect icon = HelpIcon->OnGetBounds();
    const Kit::Rect label = ChangeLabel->OnGetBounds();
    ChangeLabel->OnSetBounds(label.Offset(icon.Right + 8 - label.Left, 0));
}

void ClassicMainMenu::UpdateHelp(int32_t type)
{
    switch (type) {
    case HelpTypeEnter:
        HelpIcon->OnSetBitmap(&Bitmaps::MenuHelpOk);
        break;
    case HelpTypeUpDown:
        HelpIcon->OnSetBitmap(&Bitmaps::MenuHelpUD);
        break;
    case HelpTypeLeftRight:
        HelpIcon->OnSetBitmap(&Bitmaps::MenuHelpLR);
        break;
    default:
        break;
    }
    PlaceChangeLabel();
}

// Opens the target of the focused item unless it is already there. An open locks menu is kept as
// well: the Locks item's target is a PIN screen, so the exact comparison fails, and without the
// extra test returning to the wheel would replace the unlocked menu with the PIN question.
void ClassicMainMenu::DoFocus(Kit::XObject* sender)
{
    auto* item = Kit::Cast<ClassicMainMenuItem>(sender);
    if (!item || !Menus())
        return;
    const Kit::Class* target = item->OnGetNextState();
    SubSystem::MenuClass* secondary = SecondaryMenu.Get();
    if (!target)
        CloseSecondaryMenu();
    else if (secondary && Kit::IsExactly(secondary, target))
        return;
    else if (secondary && Kit::IsA(secondary, Kit::FindClass(LocksMenuName)))
        return;
    else
        LaunchSecondaryMenu();
}

void ClassicMainMenu::LaunchSecondaryMenu(Kit::XObject*)
{
    MenuSystem* menus = Menus();
    // The item comes from the current index, not from the sender, so a call without a sender works
    // too.
    auto* item = Kit::Cast<ClassicMainMenuItem>(ItemAt(OnGetCurrentItemIndex() - 1));
    if (!menus || !item || !item->OnGetNextState())
        return;
    Kit::NoCollection opening;
    auto* state =
        Kit::New<SubSystem::State>(item->OnGetNextState(), Kit::New<RuziRiv::UserRefInt>(item->OnGetOptionType()));
    state->PrevState = &ClassOf();
    Primitives::KeyRoutingForm* form = menus->ChangeState(state);
    // A form that is not of the sub-menu family is not kept, and DoActivate then has nothing to
    // give the focus to.
    SecondaryMenu = IsSubMenu(form) ? static_cast<SubSystem::MenuClass*>(form) : nullptr;
}

void ClassicMainMenu::CloseSecondaryMenu(Kit::XObject*)
{
    if (SubSystem::MenuClass* secondary = SecondaryMenu.Get()) {
        // The reference is cleared before Close, so code that runs during the closing no longer
        // finds this sub-menu here.
        SecondaryMenu = nullptr;
        secondary->Close();
    }
    if (MenuSystem* menus = Menus())
        menus->SetMenuIndex(2, 1);
}

// Opens nothing itself: DoFocus has already put the sub-menu beside the wheel, and this only moves
// the focus there.
void ClassicMainMenu::DoActivate(Kit::XObject* sender)
{
    auto* item = Kit::Cast<ClassicMainMenuItem>(sender);
    MenuSystem* menus = Menus();
    if (!item || !item->OnGetNextState() || !menus || !SecondaryMenu)
        return;
    menus->OnSetFocus(SecondaryMenu.Get());
}

void ClassicMainMenu::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_UPDATE_MAIN_MENU_HELP) {
        UpdateHelp(message->Param);
        return;
    }
    if (message->Id == Constants::MSG_RECORD_STATE_CHANGE) {
        // A hidden wheel ignores the change; it catches up when parameter 1 below shows it again.
        if (OnGetVisible())
            FollowRecordingState();
        return;
    }
    if (message->Id != Constants::MSG_CHANGE_APPEARANCE)
        return;
    Kit::XObject* data = message->Data.Get();
    switch (message->Param) {
    case 3:
        // Parameter 3 gives the focus back to the wheel. The sub-menu sent along becomes the
        // secondary one; with other data the present one stays.
        if (Core::Group* owner = OnGetOwner())
            owner->OnSetFocus(this);
        if (IsSubMenu(data))
            SecondaryMenu = static_cast<SubSystem::MenuClass*>(data);
        break;
    case 2:
        OnSetVisible(false);
        break;
    case 1:
        OnSetVisible(true);
        FollowRecordingState();
        break;
    case 11:
        // A PIN screen opened the locks menu: it stays beside the wheel, and
        // the Locks item asks for the PIN from now on.
        if (IsSubMenu(data) && Menus()) {
            SecondaryMenu = static_cast<SubSystem::MenuClass*>(data);
            ClassicMainMenuItem* locks = Items.At(LocksItem);
            const Kit::Class* enterPin = Kit::FindClass(EnterPinMenuName);
            if (!enterPin || locks->OnGetNextState() != enterPin) {
                locks->OnSetNextState(enterPin);
                locks->OnSetOptionType(2);
            }
        }
        break;
    default:
        break;
    }
}

void ClassicMainMenu::Close()
{
    ClassicWheelMenu::Close();
    // Stored for level 1, where Initialize reads it the next time.
    if (MenuSystem* menus = Menus())
        menus->SetMenuIndex(1, OnGetCurrentItemIndex());
    MainApp::MessageAgent.Get()->UnRegister(this);
    StopTurn();
    // An icon still playing leaves the animation counter.
    for (int32_t i = 0; i < Items.Count(); ++i)
        if (!Items.At(i)->IsStopped())
            Items.At(i)->StopAnimation();
}

// A timeout closes the whole menu tree, just as the back key does.
void ClassicMainMenu::DoTimeout(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
}

}  // namespace MenuSystem
