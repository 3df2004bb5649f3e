#pragma once

#include "kit/resources/StringTable.h"
#include "menus/carousel/ArcMenu.h"
#include "menus/carousel/CarouselItems.h"

#include <cstdint>

namespace MenuSystem {

// A secondary fan of the carousel: up to seven icons that grow out of one
// point above the carousel when its icon gets the focus, and rest there on an
// upper arc without the focus. When the carousel sends the level change down
// (MSG_CHANGE_APPEARANCE 10, {Flag true, Value 2}) the fan drops onto the
// active arc and takes the keys; left and right turn it as the carousel
// turns; OK or up on an icon hides the carousel and the fan and opens the
// icon's target with its OptionType; down or back sends the level change up
// ({Flag false, Value 1}) and the fan rises to its resting arc. A fan with
// fewer items than positions uses the middle positions only. Closing it makes
// the next fan start on its first item again.
class SecondaryMenu : public ArcMenu {
    KIT_CLASS(MenuSystem, SecondaryMenu, ArcMenu)
public:
    static constexpr int32_t AppearanceVisible = 1;
    static constexpr int32_t AppearanceInvisible = 2;

    SecondaryMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void HandleMessage(Structures::Message* message) override;
    void DoActivate(Kit::XObject* sender) override;
    // The captions in the new menu language.
    void ReInit() override;
    void SetItemSizeByPos(Forms::Ctrl* item, int32_t position) override;

    // Every icon grows out of one point together.
    void DefineItemShowEffect(int32_t itemIndex, int32_t position);
    void CreateEndSlot(Kit::XObject* sender = nullptr);
    // The level change after ShiftDown and ShiftLevel.
    void StartMoveItemsPos();
    void DefineItemShiftEffect(int32_t itemIndex, int32_t position);
    void EndMoveItemsPosSlot(Kit::XObject* sender);
    void DefineItemShiftEnd(int32_t itemIndex, int32_t position);

    SecondaryMenuItem* Item(int32_t index) { return Items.At(index); }
    Kit::RefList<SecondaryMenuItem> Items {this};

protected:
    // 8 pixels wider than the icons' 120 so that the longest captions
    // ("CONFIGURACIÓN") fit; the icons stay centred on their places.
    Kit::Point ItemSize() override { return {SecondaryMenuItem::Width, SecondaryMenuItem::Height}; }
    int32_t MiddlePosition() override { return 3; }

    // Adds an icon after the ones added so far: caption, icon, target (null:
    // the fan's own handler) and the value handed to the target.
    SecondaryMenuItem* AddItem(const Resources::StringConstant& caption, Resources::Bitmap* icon,
                               const Kit::Class* target, int32_t optionType = 0);
    // Hides the carousel and the fan, opens `target` with `data` and makes
    // a third-level page of level 4 or more return straight to the carousel
    // family. Answers the opened form.
    Primitives::KeyRoutingForm* OpenTarget(const Kit::Class* target, Kit::XObject* data);

private:
    bool GoingDown() { return ShiftDown_ && ShiftLevel_ == 2; }

    bool Opening_ = false;
    std::vector<const Resources::StringConstant*> Captions_;
};

// PICTURE, SOUND, APPLICATIONS, PREFERENCES, SETUP.
class SettingsMenu : public SecondaryMenu {
    KIT_CLASS(MenuSystem, SettingsMenu, SecondaryMenu)
public:
    SettingsMenu();
};

// On Timer, Sleep Timer (the applications page on its Sleep Timer row) and
// GameTimer (the PIN prompt, greyed while no parental PIN is set).
class TimerMenu : public SecondaryMenu {
    KIT_CLASS(MenuSystem, TimerMenu, SecondaryMenu)
public:
    static constexpr int32_t SleepTimerItem = 1;
    static constexpr int32_t GameTimerItem = 2;
    // The applications page's Sleep Timer row (1-based).
    static constexpr int32_t SleepTimerRow = 7;
    // The PIN prompt's type for the game timer.
    static constexpr int32_t EnterPinTypeGameTimer = 7;

    TimerMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void DoActivate(Kit::XObject* sender) override;
};

// NET TV (the widget engine), Network Setup and Wireless Information
// (greyed on a wired network).
class NetworkMenu : public SecondaryMenu {
    KIT_CLASS(MenuSystem, NetworkMenu, SecondaryMenu)
public:
    static constexpr int32_t NetTVItem = 0;
    static constexpr int32_t WirelessInformationItem = 2;

    NetworkMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The common handling; becoming visible again also greys anew.
    void HandleMessage(Structures::Message* message) override;
    // Starts NET TV and clears the screen; in a 3D picture state it only
    // clears the screen and says "Not available from current video mode."
    void LaunchYahoo(Kit::XObject* sender);
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

// Photo, Movie and Music: the media device chooser for that kind; all greyed
// while a network application other than the store demonstration is in
// front.
class MediaPlayerMenu : public SecondaryMenu {
    KIT_CLASS(MenuSystem, MediaPlayerMenu, SecondaryMenu)
public:
    MediaPlayerMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
