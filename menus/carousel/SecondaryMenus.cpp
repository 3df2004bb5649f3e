/*
 * Moves a fan of icons through three phases: growing out of one point to a resting arc, dropping
 * to the active arc, and rising back. Initialize aims an effect at each position in use, and a
 * finish slot then fixes the icons at their end places. Later moves start in HandleMessage, which
 * stores the level and direction that the shift methods read. The concrete fans add their icons in
 * their constructors and adjust greying or activation on top of the shared behaviour. Activation
 * normally runs through DoActivate to OpenTarget, which hides the carousel and the fan before it
 * changes the state.
 */
#include "menus/carousel/SecondaryMenus.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Setup3D.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/apps/ApplicationPages.h"
#include "menus/apps/TimerPages.h"
#include "menus/carousel/MainMenu.h"
#include "menus/picture/PictureMenus.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/setup/SetupMenu.h"
#include "menus/sound/SoundMenu.h"
#include "menus/system/MenuSystem.h"
#include "menus/third/ThirdMenu.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/CarouselBitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The fan's icon places: the point every icon grows out of, the active arc
// (one place beyond each end) and the resting arc above the carousel.
const std::vector<ArcMenu::Place> StartPlaces {{451, 272, 46}, {451, 272, 52}, {451, 272, 58}, {451, 272, 58},
                                               {451, 272, 58}, {451, 272, 52}, {451, 272, 46}};
// Nine places serve seven positions: position p takes entry p + 1, so the middle position 3 lands
// on {451, 303, 58}, while entries 0 and 8 are the places beyond the ends.
const std::vector<ArcMenu::Place> MovePlaces {{17, 474, 46},  {103, 408, 46}, {203, 354, 52},
                                              {320, 319, 58}, {451, 303, 58}, {582, 319, 58},
                                              {705, 354, 52}, {811, 408, 46}, {897, 474, 46}};
// Indexed by the position itself, without the offset of the active arc. Each place has the x of
// its partner there and lies 39 pixels higher, except the middle one, which is 31 higher (272
// against 303).
const std::vector<ArcMenu::Place> ShiftPlaces {{103, 369, 46}, {203, 315, 52}, {320, 280, 58}, {451, 272, 58},
                                               {582, 280, 58}, {705, 315, 52}, {811, 369, 46}};

// The forms of other subsystems the fans open, registered by name.
constexpr const char* EnterPinDialogName = "NonMenuSystem::EnterPinDialog";
constexpr const char* WirelessInformationName = "Network::WirelessInformationMenu";
constexpr const char* MediaDeviceSelectName = "MediaPlayer::MediaDeviceSelectDialog";

// The widget engine's NET TV entry.
constexpr int32_t YahooNetTVEntry = 1;

bool NetAppInFront()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    return settings.GetActiveNetAppStatus() && !settings.IsDemoFlash();
}

void ClearAll()
{
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

}  // namespace

// Runs before a derived constructor adds its icons, so the hidden, disabled spare is already among
// the controls and AddItem can put it back on top each time. The item count of 7 holds until the
// first AddItem replaces it with the real count.
SecondaryMenu::SecondaryMenu()
{
    OnSetBounds({0, 0, 960, 540});
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    OnSetLayer(Layers::LAYER_B);
    OnSetItemsNum(7);
    OnSetMenuLevel(2);
    OnSetFocusOnOpen(false);
    SetPlaceTables(StartPlaces, MovePlaces, ShiftPlaces);

    auto* spare = Kit::New<SecondaryMenuItem>();
    spare->OnSetVisible(false);
    spare->OnSetEnabled(false);
    Spare = spare;
    Add(spare);
}

// Appends the icon to Items and its caption to Captions_ at the same index, a pairing ReInit
// relies on. The address of the caption is kept, not its text, so the constant must outlive the
// menu. DoActivate is virtual, so the slot set here reaches an override such as TimerMenu's. With
// a null target DoActivate returns without effect, and the caller has to replace OnActivate.
SecondaryMenuItem* SecondaryMenu::AddItem(const Resources::StringConstant& caption, Resources::Bitmap* icon,
                                          const Kit::Class* target, int32_t optionType)
{
    auto* item = Kit::New<SecondaryMenuItem>();
    item->Default_Icon = icon;
    item->Nonfocused_Icon = icon;
    item->Disabled_Icon = icon;
    item->Focused_Icon = icon;
    item->OnSetIcon(icon);
    item->OnSetNextState(target);
    item->OnSetOptionType(optionType);
    item->OnActivate = Kit::SlotOf(this, &SecondaryMenu::DoActivate);
    item->OnSetText(OptionDatabase::TextOf(&caption));
    Items.Append(item);
    Captions_.push_back(&caption);
    // The items come before the spare among the controls.
    Add(item);
    if (Spare)
        RestackTop(Spare.Get());
    // Recounted after each icon, so a fan of three ends with 3 instead of the constructor's 7.
    OnSetItemsNum(Items.Count());
    return item;
}

void SecondaryMenu::ReInit()
{
    for (int32_t i = 0; i < Items.Count(); ++i)
        Items.At(i)->OnSetText(OptionDatabase::TextOf(Captions_[static_cast<size_t>(i)]));
}

void SecondaryMenu::SetItemSizeByPos(Forms::Ctrl* ctrl, int32_t position)
{
    // The size steps are symmetric about the middle position 3 and run with the third number of
    // the places: 46 goes with 0, 52 with 1 and 58 with 2.
    SizeByPlace(ctrl, position, {0, 1, 2, 2, 2, 1, 0});
}

// The current item is restored and brought into range before the loop, because the loop maps
// positions to items and the fans differ in length. Registering comes last, so a level change
// finds the effects already aimed.
void SecondaryMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    ArcMenu::Initialize(parameter);
    PrepareArc();
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(2));
    KeepCurrentItemInRange();
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShowEffect(PositionIndexToItemIndex(position), position);
    // Stays set until CreateEndSlot or Close clears it; StartMoveItemsPos reads it to tell a
    // growing fan from a resting one.
    Opening_ = true;
    OnSetAnimating(true);
    MainApp::MessageAgent.Get()->Register(this);
}

// The finish slot hangs on the last position alone, so CreateEndSlot runs once for the whole fan:
// with a first position of 1 and five positions, that is position 5.
void SecondaryMenu::DefineItemShowEffect(int32_t itemIndex, int32_t position)
{
    RuziRiv::MenuEffect* effect = AimShow(itemIndex, position, ItemRect(ShiftOrigin(position)));
    if (!effect)
        return;
    if (position == FirstPositionIndex_ + PositionsNum_ - 1)
        effect->OnFinished = Kit::SlotOf(this, &SecondaryMenu::CreateEndSlot);
    effect->Restart();
}

// Serves both as the finish slot of the growth and as a direct call that cuts the growth short.
// Each effect is disabled before the bounds are set, so it cannot move the icon away from its
// resting place afterwards.
void SecondaryMenu::CreateEndSlot(Kit::XObject*)
{
    Opening_ = false;
    OnSetAnimating(false);
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position) {
        if (RuziRiv::MenuEffect* effect = EffectAt(position))
            effect->OnSetEnabled(false);
        if (Forms::Ctrl* item = ItemAt(PositionIndexToItemIndex(position)))
            item->OnSetBounds(ItemRect(ShiftOrigin(position)));
    }
    ApplyCurrentItemIndex();
}

// A level change counts only if its data is a UserRefInt; otherwise the old level and direction
// stay. Both fields are stored before StartMoveItemsPos, which reads them. The visible case brings
// back a fan that OpenTarget has hidden.
void SecondaryMenu::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_CHANGE_APPEARANCE)
        return;
    if (message->Param == AppearanceCustom1) {
        if (auto* level = Kit::Cast<RuziRiv::UserRefInt>(message->Data.Get())) {
            ShiftLevel_ = level->Value;
            ShiftDown_ = level->Flag;
            StartMoveItemsPos();
        }
    } else if (message->Param == AppearanceVisible) {
        OnSetVisible(true);
    }
}

// Moves the icons in either direction, but takes the focus only on the way down, for {Flag true,
// Value 2}. On the way up, for {Flag false, Value 1}, it just starts the effects.
void SecondaryMenu::StartMoveItemsPos()
{
    // A fan still growing starts its drop from the resting arc.
    if (GoingDown() && Opening_)
        CreateEndSlot();
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShiftEffect(PositionIndexToItemIndex(position), position);
    if (GoingDown()) {
        if (MenuSystem* menus = Menus())
            menus->OnSetFocus(this);
        ApplyCurrentItemIndex();
    }
    OnSetAnimating(true);
}

// Both directions use the same two rectangles. Going down, the middle position 3 runs from resting
// entry 3 at (451, 272) to active entry 4 at (451, 303); going up, the swap reverses the path. As
// in the growth, the last position alone reports the end.
void SecondaryMenu::DefineItemShiftEffect(int32_t itemIndex, int32_t position)
{
    Forms::Ctrl* item = ItemAt(itemIndex);
    RuziRiv::MenuEffect* effect = EffectAt(position);
    if (!item || !effect)
        return;
    Kit::Rect from = ItemRect(ShiftOrigin(position));
    Kit::Rect to = ItemRect(MoveOrigin(position + 1));
    if (!ShiftDown_) {
        if (position == MiddlePosition())
            SetItemSizeByPos(item, position);
        std::swap(from, to);
    }
    effect->Aim(item, 0, ShiftFrames, from, to);
    if (position == FirstPositionIndex_ + PositionsNum_ - 1)
        effect->OnFinished = Kit::SlotOf(this, &SecondaryMenu::EndMoveItemsPosSlot);
    effect->Restart();
}

// Clearing the animating flag lets HandleKeyDown accept down and back again.
void SecondaryMenu::EndMoveItemsPosSlot(Kit::XObject*)
{
    OnSetAnimating(false);
    for (int32_t position = FirstPositionIndex_; position < FirstPositionIndex_ + PositionsNum_; ++position)
        DefineItemShiftEnd(PositionIndexToItemIndex(position), position);
}

// Replaces the effect's last frame with the exact target place. ShiftDown_ must still hold the
// direction of the move that just ended, since it picks between the active arc (position + 1) and
// the resting one (position).
void SecondaryMenu::DefineItemShiftEnd(int32_t itemIndex, int32_t position)
{
    if (RuziRiv::MenuEffect* effect = EffectAt(position))
        effect->OnSetEnabled(false);
    if (Forms::Ctrl* item = ItemAt(itemIndex))
        item->OnSetBounds(ItemRect(ShiftDown_ ? MoveOrigin(position + 1) : ShiftOrigin(position)));
}

// Returning this marks the key as taken, even when down or back is ignored during a move; nullptr
// leaves other keys to the caller. Down and back start no effect here: the fan rises when the
// level change arrives in HandleMessage.
Kit::XObject* SecondaryMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        Turn(key.Code == Core::KEY_LEFT);
        return this;
    case Core::KEY_DOWN:
    case Core::KEY_BACK:
        // Rising while the fan still moves would start a second animation.
        if (OnGetAnimating())
            return this;
        SendLevelChange(false, 1);
        ResetTimeout();
        return this;
    default:
        return nullptr;
    }
}

// The null checks come before anything is hidden, so a failed call leaves the carousel and fan on
// the screen. The invisible message is addressed to MainMenu alone, which is why the fan hides
// itself directly. A page of level 3 keeps its usual parent; one of level 4 gets the shortcut
// flag. The result is null if nothing could be opened.
Primitives::KeyRoutingForm* SecondaryMenu::OpenTarget(const Kit::Class* target, Kit::XObject* data)
{
    MenuSystem* menus = Menus();
    if (!menus || !target)
        return nullptr;
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceInvisible),
        &MainMenu::ClassOf());
    OnSetVisible(false);
    Primitives::KeyRoutingForm* form = menus->ChangeState(Kit::New<SubSystem::State>(target, data));
    // Back from a deeper page leads straight to the carousel family, not to
    // the page's usual parent.
    if (auto* page = Kit::Cast<ThirdMenu>(form); page && page->OnGetMenuLevel() >= 4)
        page->OnSetIsShortcut(true);
    return form;
}

// A greyed icon, or one whose target is null, is ignored without a message. The target receives
// the icon's option type, for example 2 for Photo, together with MSG_FROM_MENUSYSTEM.
void SecondaryMenu::DoActivate(Kit::XObject* sender)
{
    auto* item = Kit::Cast<SecondaryMenuItem>(sender);
    if (!item || !item->OnGetNextState() || item->OnGetIsDisabled() || !Menus())
        return;
    OpenTarget(item->OnGetNextState(),
               Kit::New<RuziRiv::UserRefInt>(item->OnGetOptionType(), Constants::MSG_FROM_MENUSYSTEM));
}

// Sets the remembered level 2 index back to 1, which Initialize reads for the next fan. Opening_
// is cleared too, as the fan may close before its growth has finished.
void SecondaryMenu::Close()
{
    ArcMenu::Close();
    if (MenuSystem* menus = Menus())
        menus->SetMenuIndex(2, 1);
    MainApp::MessageAgent.Get()->UnRegister(this);
    Opening_ = false;
    StopAnimations();
}

SettingsMenu::SettingsMenu()
{
    OnSetWinID(WinIDs::WIN_ID_SettingsMenu);
    AddItem(Strings::SID_PICTURE, &Bitmaps::L2PictureMenu, &PictureMenu::ClassOf());
    AddItem(Strings::SID_SOUND, &Bitmaps::L2SoundMenu, &SoundMenu::ClassOf());
    AddItem(Strings::SID_APPLICATIONS, &Bitmaps::L2ApplicationMenu, &ApplicationsMenu::ClassOf());
    AddItem(Strings::SID_PREFERENCE, &Bitmaps::L2PreferencesMenu, &PreferencesMenu::ClassOf());
    AddItem(Strings::SID_SETUP, &Bitmaps::L2SetupMenu, &SetupMenu::ClassOf());
}

// The order of the calls fixes the indices, so Sleep Timer must stay second and Game Timer third
// to match SleepTimerItem 1 and GameTimerItem 2.
TimerMenu::TimerMenu()
{
    OnSetWinID(WinIDs::WIN_ID_TimerMenu);
    AddItem(Strings::SID_ON_TIMER, &Bitmaps::L2OnTimerMenu, &OnTimerMenu::ClassOf());
    AddItem(Strings::SID_SLEEP_TIMER, &Bitmaps::L2SleepTimerMenu, &ApplicationsMenu::ClassOf());
    AddItem(Strings::SID_GAME_TIMER, &Bitmaps::L2GameTimerMenu, Kit::FindClass(EnterPinDialogName),
            EnterPinTypeGameTimer);
}

void TimerMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SecondaryMenu::Initialize(parameter);
    // Without a parental PIN there is nothing to ask for.
    Item(GameTimerItem)->OnSetIsDisabled(!MainApp::Settings().IsPinExisting());
}

// Sleep Timer needs its own path because its page expects a RefInt with a row number, not the
// UserRefInt that the base sends. SleepTimerRow and EnterPinTypeGameTimer are both 7 but
// unrelated: one is a row, the other a prompt type.
void TimerMenu::DoActivate(Kit::XObject* sender)
{
    auto* item = Kit::Cast<SecondaryMenuItem>(sender);
    if (item && item == Item(SleepTimerItem)) {
        if (!item->OnGetNextState() || !Menus())
            return;
        // A plain number opens the applications page on its Sleep Timer row.
        OpenTarget(item->OnGetNextState(), Kit::New<Structures::RefInt>(SleepTimerRow));
        return;
    }
    SecondaryMenu::DoActivate(sender);
}

NetworkMenu::NetworkMenu()
{
    OnSetWinID(WinIDs::WIN_ID_NetworkMenu);
    SecondaryMenuItem* netTV = AddItem(Strings::SID_NET_TV, &Bitmaps::L2NetTVMenu, nullptr);
    // Replaces the slot that AddItem set; with the null target, the common DoActivate would return
    // without doing anything.
    netTV->OnActivate = Kit::SlotOf(this, &NetworkMenu::LaunchYahoo);
    AddItem(Strings::SID_NETWORK_SETUP, &Bitmaps::L2NetSetupMenu, &NetworkSetupMenu::ClassOf());
    AddItem(Strings::SID_WIRELESS_INFORMATION, &Bitmaps::L2InfoMenu, Kit::FindClass(WirelessInformationName));
}

void NetworkMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SecondaryMenu::Initialize(parameter);
    Kit::Signal(Kit::SlotOf(this, &NetworkMenu::RefreshGrayout), this);
}

// The base makes the fan visible first; greying is then worked out again, because the network type
// may have changed while another page was open.
void NetworkMenu::HandleMessage(Structures::Message* message)
{
    SecondaryMenu::HandleMessage(message);
    if (message && message->Id == Constants::MSG_CHANGE_APPEARANCE && message->Param == AppearanceVisible)
        RefreshGrayout();
}

void NetworkMenu::RefreshGrayout(Kit::XObject*)
{
    // Wireless information means nothing on a wired network.
    Item(WirelessInformationItem)->OnSetIsDisabled(MainApp::Settings().OnGetNetworkType() == 0);
}

// RefreshState runs before State, Format and Mode are read, so the decision rests on current
// values.
void NetworkMenu::LaunchYahoo(Kit::XObject* sender)
{
    if (!Kit::Cast<SecondaryMenuItem>(sender))
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::Setup3D* threeD = settings.Setup3D.Get();
    threeD->RefreshState();
    // A 3D display state rules out the flat case by itself. Otherwise Format and Mode must both be
    // 3D to do so: a 3D Format with a 2D Mode still counts as flat and starts the application.
    const bool flat = !RuziRiv::Setup3D::Is3DDisplay(threeD->State) &&
                      (!RuziRiv::Setup3D::Is3DMode(threeD->Format) || !RuziRiv::Setup3D::Is3DMode(threeD->Mode));
    if (flat) {
        settings.LaunchYahooApp(YahooNetTVEntry, false);
        ClearAll();
        return;
    }
    // The clear goes out before the notice, so that the notice appears on an emptied screen.
    ClearAll();
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeNAInTVMode),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

// The three icons share one chooser class, and the last argument tells it the kind: 2 for Photo, 3
// for Movie, 1 for Music. These values do not follow the order of the icons.
MediaPlayerMenu::MediaPlayerMenu()
{
    OnSetWinID(WinIDs::WIN_ID_MediaPlayerMenu);
    const Kit::Class* chooser = Kit::FindClass(MediaDeviceSelectName);
    AddItem(Strings::SID_PHOTO, &Bitmaps::L2PhotoMenu, chooser, 2);
    AddItem(Strings::SID_MOVIE, &Bitmaps::L2MovieMenu, chooser, 3);
    AddItem(Strings::SID_MUSIC, &Bitmaps::L2MusicMenu, chooser, 1);
}

void MediaPlayerMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SecondaryMenu::Initialize(parameter);
    if (NetAppInFront())
        for (int32_t i = 0; i < Items.Count(); ++i)
            Items.At(i)->OnSetIsDisabled(true);
}

}  // namespace MenuSystem
