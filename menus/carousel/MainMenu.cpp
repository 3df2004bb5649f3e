/*
 * Runs the icon carousel through its life: the constructor builds the icons from one table,
 * Initialize lets them rise onto the arc one after another, and a focused icon brings up its fan
 * from an idle call. An appearance message later lowers or raises the whole arc. Both movements
 * follow one pattern: aim an effect per position, set the animating flag, and let the finish of
 * the last position's effect clear it and settle the bounds. Fan launches and level changes are
 * refused while that flag is set. Close stores the current index and ends the message
 * registration.
 */
#include "menus/carousel/MainMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WrapperNetApps.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/carousel/SecondaryMenus.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/CarouselBitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace MenuSystem {

namespace {

// One icon of the carousel: caption, dim and lit icon, and its fan.
struct ItemEntry {
    const Resources::StringConstant* Caption;
    // The shorter caption shown where the caption is too wide for its icon.
    const Resources::StringConstant* Short;
    Resources::Bitmap* Off;
    Resources::Bitmap* On;
    const Kit::Class* Fan;
};

const std::array<ItemEntry, MainMenu::ItemCount>& ItemTable()
{
    // The row order is the item order: the constructor and ReInit both pair row i with item i, and
    // WallpaperItem has to stay the index of the wallpaper row.
    static const std::array<ItemEntry, MainMenu::ItemCount> table {{
        {&Strings::SID_SETTINGS, nullptr, &Bitmaps::L1SettingsMenuOff, &Bitmaps::L1SettingsMenuOn,
         &SettingsMenu::ClassOf()},
        {&Strings::SID_NETWORK, nullptr, &Bitmaps::L1NetworkMenuOff, &Bitmaps::L1NetworkMenuOn,
         &NetworkMenu::ClassOf()},
        {&Strings::SID_MEDIA_PLAYER, &Strings::SourceTypeData7, &Bitmaps::L1MediaMenuOff, &Bitmaps::L1MediaMenuOn,
         &MediaPlayerMenu::ClassOf()},
        {&Strings::SID_WALLPAPER, nullptr, &Bitmaps::L1WallPaperMenuOff, &Bitmaps::L1WallPaperMenuOn, nullptr},
        {&Strings::SID_TIMER, nullptr, &Bitmaps::L1TimerMenuOff, &Bitmaps::L1TimerMenuOn, &TimerMenu::ClassOf()},
    }};
    return table;
}

// The icon places: where each icon starts rising, the arc (one place beyond
// each end) and the lowered arc of the secondary level.
const std::vector<ArcMenu::Place> StartPlaces {
    {203, 540, 52}, {320, 540, 62}, {444, 540, 72}, {578, 540, 62}, {705, 540, 52}};
// Seven entries for five positions, so position p rests at entry p + 1: the middle position 2 at
// (444, 415), while entries 0 and 6 lie beyond the ends.
const std::vector<ArcMenu::Place> MovePlaces {{103, 520, 52}, {203, 459, 52}, {320, 427, 62}, {444, 415, 72},
                                              {578, 427, 62}, {705, 459, 52}, {811, 520, 52}};
// Five entries, read with the position itself: position 2 comes down from y 415 to 454, position 0
// from 459 to 488.
const std::vector<ArcMenu::Place> ShiftPlaces {
    {203, 488, 52}, {320, 461, 62}, {444, 454, 72}, {578, 461, 62}, {705, 488, 52}};

// The photo-frame show belongs to the media subsystem.
constexpr const char* PhotoFrameName = "MediaPlayer::PhotoFrame";

}  // namespace

MainMenu::MainMenu()
{
    OnSetBounds({0, 0, 960, 540});
    OnSetWinID(WinIDs::WIN_ID_MainMenu);
    OnSetLayer(Layers::LAYER_A);
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    OnSetItemsNum(ItemCount);
    SetPlaceTables(StartPlaces, MovePlaces, ShiftPlaces);

    Background->OnSetBounds({0, 299, 960, 540});
    Background->OnSetAutoSize(true);
    Background->OnSetBitmap(&Bitmaps::L1Background);
    Add(Background);
    BgLine->OnSetBounds(LineRaised);
    BgLine->OnSetAutoSize(true);
    BgLine->OnSetBitmap(&Bitmaps::L1BgLine);
    Add(BgLine);

    for (int32_t i = 0; i < ItemCount; ++i) {
        const ItemEntry& entry = ItemTable()[static_cast<size_t>(i)];
        auto* item = Kit::New<MainMenuItem>();
        item->Default_Icon = entry.Off;
        item->Nonfocused_Icon = entry.Off;
        item->Disabled_Icon = entry.Off;
        item->Focused_Icon = entry.On;
        item->OnSetIcon(entry.Off);
        item->OnSetNextState(entry.Fan);
        // The wallpaper icon has no fan to step into, so it gets a handler of its own that opens
        // the photo-frame show.
        item->OnActivate = i == WallpaperItem ? Kit::SlotOf(this, &MainMenu::DoActivateWallpaper)
                                              : Kit::SlotOf(this, &MainMenu::DoActivate);
        item->OnFocus = Kit::SlotOf(this, &MainMenu::DoFocus);
        Items.Append(item);
        Add(item);
    }
    // The spare is a child but not one of Items, so ReInit and the loop in Close pass it by.
    auto* spare = Kit::New<MainMenuItem>();
    spare->OnSetBounds({0, 326, 100, 540});
    spare->OnSetVisible(false);
    spare->OnSetEnabled(false);
    Spare = spare;
    Add(spare);
    ReInit();
}

void MainMenu::ReInit()
{
    for (int32_t i = 0; i < Items.Count(); ++i) {
        const ItemEntry& entry = ItemTable()[static_cast<size_t>(i)];
        MainMenuItem* item = Items.At(i);
        Kit::String text = OptionDatabase::TextOf(entry.Caption);
        // The check uses the full-size face, so a caption that has a short form is replaced rather
        // than shrunk; the others are left to FitCaption, which OnSetText runs.
        if (entry.Short && !item->FitsOneLine(text))
            text = OptionDatabase::TextOf(entry.Short);
        item->OnSetText(text);
    }
}

SecondaryMenu* MainMenu::OnGetOpenSecondaryMenu()
{
    return Kit::Cast<SecondaryMenu>(OpenSecondaryMenu_.Get());
}

void MainMenu::SetItemSizeByPos(Forms::Ctrl* ctrl, int32_t position)
{
    // Position 2, the middle, gets size 2, its neighbours 1 and the outer ones 0, in step with the
    // 72, 62 and 52 of the place tables.
    SizeByPlace(ctrl, position, {0, 1, 2, 1, 0});
}

void MainMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    ArcMenu::Initialize(parameter);
    PrepareArc();
    // Looks up the index stored for this level. Close stores it for level 1, so the carousel can
    // open again at the icon it was left on.
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    KeepCurrentItemInRange();
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShowEffect(PositionIndexToItemIndex(position), position);
    OnSetAnimating(true);
    MainApp::MessageAgent.Get()->Register(this);
}

void MainMenu::DefineItemShowEffect(int32_t itemIndex, int32_t position)
{
    RuziRiv::MenuEffect* effect = AimShow(itemIndex, position, ItemRect(MoveOrigin(position + 1)));
    if (!effect)
        return;
    // Only the first effect is restarted here. The others wait for CreateTriggerSlot, and the
    // finish of the last one ends the whole show.
    if (position == FirstPositionIndex_) {
        effect->OnTrigger = Kit::SlotOf(this, &MainMenu::CreateTriggerSlot);
        effect->Restart();
        ShowTriggerIndex_ = 0;
    }
    if (position == FirstPositionIndex_ + PositionsNum_ - 1)
        effect->OnFinished = Kit::SlotOf(this, &MainMenu::CreateEndSlot);
}

void MainMenu::CreateTriggerSlot(Kit::XObject*)
{
    // Each effect's trigger starts the next one. The started effect's own trigger is cleared first
    // so that it can't advance the count again. With five positions the index runs from 0 to 4;
    // the last trigger raises it to 5 and the chain stops.
    if (RuziRiv::MenuEffect* started = EffectAt(FirstPositionIndex_ + ShowTriggerIndex_))
        started->OnTrigger = Kit::SlotValue {};
    ++ShowTriggerIndex_;
    if (ShowTriggerIndex_ >= PositionsNum_)
        return;
    RuziRiv::MenuEffect* next = EffectAt(FirstPositionIndex_ + ShowTriggerIndex_);
    if (next && !next->OnGetEnabled()) {
        next->OnTrigger = Kit::SlotOf(this, &MainMenu::CreateTriggerSlot);
        next->OnSetEnabled(true);
    }
}

void MainMenu::CreateEndSlot(Kit::XObject*)
{
    // Each effect is switched off before its icon gets its final bounds, so that it can't move the
    // icon again. The current item is applied last, once the icons stand in place and the
    // animating flag is down.
    OnSetAnimating(false);
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position) {
        if (RuziRiv::MenuEffect* effect = EffectAt(position))
            effect->OnSetEnabled(false);
        if (Forms::Ctrl* item = ItemAt(PositionIndexToItemIndex(position)))
            item->OnSetBounds(ItemRect(MoveOrigin(position + 1)));
    }
    ApplyCurrentItemIndex();
}

Kit::XObject* MainMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_DOWN:
    case Core::KEY_BACK:
        if (MenuSystem* menus = Menus())
            menus->TearDownMenus();
        ResetTimeout();
        return this;
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        Turn(key.Code == Core::KEY_LEFT);
        return this;
    default:
        return nullptr;
    }
}

void MainMenu::BeforeMove()
{
    // The open fan belongs to the icon that is about to leave the middle; DoFocus asks for the
    // next one.
    CloseSecondaryMenu();
}

void MainMenu::DoFocus(Kit::XObject* sender)
{
    auto* item = Kit::Cast<MainMenuItem>(sender);
    if (!item || !Menus())
        return;
    const Kit::Class* fan = item->OnGetNextState();
    if (!fan) {
        CloseSecondaryMenu();
        return;
    }
    // A fan of exactly the right class stays open. Otherwise the launch waits for an idle call,
    // which is why LaunchSecondaryMenu checks everything again.
    Kit::XObject* open = OpenSecondaryMenu_.Get();
    if (!open || !Kit::IsExactly(open, fan))
        Kit::IdleSignal(Kit::SlotOf(this, &MainMenu::LaunchSecondaryMenu), this);
}

void MainMenu::LaunchSecondaryMenu(Kit::XObject*)
{
    MenuSystem* menus = Menus();
    // The current index counts from one, ItemAt from zero: index 3 means the media player, row 2
    // of the table.
    auto* item = Kit::Cast<MainMenuItem>(ItemAt(OnGetCurrentItemIndex() - 1));
    // The carousel may have closed or turned on meanwhile.
    if (!menus || !item || !item->OnGetNextState() || !IsOpen() || OnGetAnimating())
        return;
    if (Kit::XObject* open = OpenSecondaryMenu_.Get(); open && Kit::IsExactly(open, item->OnGetNextState()))
        return;
    Kit::NoCollection opening;
    Primitives::KeyRoutingForm* form = menus->ChangeState(Kit::New<SubSystem::State>(item->OnGetNextState()));
    OpenSecondaryMenu_ = Kit::Cast<SecondaryMenu>(form);
}

void MainMenu::CloseSecondaryMenu(Kit::XObject*)
{
    auto* fan = Kit::Cast<SecondaryMenu>(OpenSecondaryMenu_.Get());
    // Cleared before Close() so that whatever the closing sets off already finds no open fan.
    OpenSecondaryMenu_ = nullptr;
    if (fan)
        fan->Close();
}

void MainMenu::DoActivate(Kit::XObject* sender)
{
    auto* item = Kit::Cast<MainMenuItem>(sender);
    // A level change while another animation runs would start a second one.
    if (!item || !item->OnGetNextState() || !Menus() || OnGetAnimating())
        return;
    // Only asks for the change; the icons move when HandleMessage receives AppearanceCustom1.
    SendLevelChange(true, 2);
}

void MainMenu::DoActivateWallpaper(Kit::XObject* sender)
{
    if (!Kit::Cast<MainMenuItem>(sender))
        return;
    Kit::NoCollection holding;
    RuziRiv::WrapperNetApps& apps = MainApp::NetApps();
    // An active network app, unless it is the demo flash, blocks the show. One message object goes
    // out twice: first as clear-all without a target class, then rewritten as the not-available
    // notice for NonMenuSystem, so the rewrite has to follow the first Dispatch.
    if (apps.GetActiveNetAppStatus() && !apps.IsDemoFlash()) {
        auto* message = Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL);
        MainApp::MessageAgent.Get()->Dispatch(message, nullptr);
        message->Id = Constants::MSG_SHOW_MESSAGE;
        message->Param = NonMenuSystem::DirectMsgTypeNotAvailable;
        MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
        return;
    }
    MenuSystem* menus = Menus();
    if (!menus)
        return;
    // Looked up by name, so this code needs no reference to the media class. If it isn't
    // registered, the menu stays open and only a trace is written.
    const Kit::Class* show = Kit::FindClass(PhotoFrameName);
    if (!show) {
        Kit::Trace(GetClass().Name, "no photo-frame show in this program:", PhotoFrameName, "is not registered");
        return;
    }
    menus->ClearHelpBar();
    Close();
    menus->ChangeState(
        Kit::New<SubSystem::State>(show, Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM)));
}

void MainMenu::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_CHANGE_APPEARANCE)
        return;
    switch (message->Param) {
    case AppearanceCustom1:
        // Value is the level and Flag the direction, true for down. Both are stored before the
        // move starts, since its steps read the direction. Data of another type is ignored.
        if (auto* level = Kit::Cast<RuziRiv::UserRefInt>(message->Data.Get())) {
            ShiftLevel_ = level->Value;
            ShiftDown_ = level->Flag;
            StartMoveItemsPos();
        }
        break;
    case 2:
        OnSetVisible(false);
        break;
    case 1:
        OnSetVisible(true);
        break;
    default:
        break;
    }
}

void MainMenu::StartMoveItemsPos()
{
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShiftEffect(PositionIndexToItemIndex(position), position);
    // On the way back the menu takes the focus as the move starts; the current item is applied
    // only when EndMoveItemsPosSlot runs.
    if (ComingBack())
        if (MenuSystem* menus = Menus())
            menus->OnSetFocus(this);
    OnSetAnimating(true);
}

void MainMenu::DefineItemShiftEffect(int32_t itemIndex, int32_t position)
{
    auto* item = Kit::Cast<MainMenuItem>(ItemAt(itemIndex));
    RuziRiv::MenuEffect* effect = EffectAt(position);
    if (!item || !effect)
        return;
    Kit::Rect from = ItemRect(MoveOrigin(position + 1));
    Kit::Rect to = ItemRect(ShiftOrigin(position));
    // The ends are set up for lowering and swapped for the way back. Captions go below the icons
    // before these rise, but above them only after they have come down, in DefineItemShiftEnd. The
    // middle icon likewise takes size 2 here and 3 there.
    if (!ShiftDown_) {
        item->OnSetTextUp(false);
        if (position == 2)
            item->OnSetImageSize(2);
        std::swap(from, to);
    }
    effect->Aim(item, 0, ShiftFrames, from, to);
    // The finish of the last position's effect ends the move for all icons. This position also
    // starts the line, with the effect one past those of the icons: index 5 for positions 0 to 4.
    if (position == FirstPositionIndex_ + PositionsNum_ - 1) {
        effect->OnFinished = Kit::SlotOf(this, &MainMenu::EndMoveItemsPosSlot);
        if (RuziRiv::MenuEffect* line = EffectAt(FirstPositionIndex_ + PositionsNum_)) {
            line->Aim(BgLine.Get(), 0, ShiftFrames, ShiftDown_ ? LineRaised : LineReturnStart,
                      ShiftDown_ ? LineLowered : LineRaised);
            line->Restart();
        }
    }
    effect->Restart();
}

void MainMenu::EndMoveItemsPosSlot(Kit::XObject*)
{
    OnSetAnimating(false);
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShiftEnd(PositionIndexToItemIndex(position), position);
    if (ComingBack())
        ApplyCurrentItemIndex();
}

void MainMenu::DefineItemShiftEnd(int32_t itemIndex, int32_t position)
{
    if (RuziRiv::MenuEffect* effect = EffectAt(position))
        effect->OnSetEnabled(false);
    // The line is settled before the item check below, so a missing item can't leave its effect
    // running.
    if (position == FirstPositionIndex_ + PositionsNum_ - 1) {
        if (RuziRiv::MenuEffect* line = EffectAt(FirstPositionIndex_ + PositionsNum_))
            line->OnSetEnabled(false);
        BgLine->OnSetBounds(ShiftDown_ ? LineLowered : LineRaised);
    }
    auto* item = Kit::Cast<MainMenuItem>(ItemAt(itemIndex));
    if (!item)
        return;
    if (ShiftDown_) {
        item->OnSetBounds(ItemRect(ShiftOrigin(position)));
        item->OnSetTextUp(true);
        if (position == 2)
            item->OnSetImageSize(3);
    } else {
        item->OnSetBounds(ItemRect(MoveOrigin(position + 1)));
    }
}

void MainMenu::Close()
{
    ArcMenu::Close();
    if (MenuSystem* menus = Menus())
        menus->SetMenuIndex(1, OnGetCurrentItemIndex());
    // Ends the registration made in Initialize, so that no appearance message starts a move on a
    // closed menu.
    MainApp::MessageAgent.Get()->UnRegister(this);
    StopAnimations();
    // A playing icon leaves the animation counter.
    for (int32_t i = 0; i < Items.Count(); ++i)
        if (!Items.At(i)->IsStopped())
            Items.At(i)->StopAnimation();
}

}  // namespace MenuSystem
