#pragma once

#include "kit/views/Image.h"
#include "menus/carousel/ArcMenu.h"
#include "menus/carousel/CarouselItems.h"

#include <cstdint>

namespace MenuSystem {

class SecondaryMenu;

// The carousel main menu: five large icons (Settings, Network, Media Player,
// Wallpaper, Timer) on an arc along the bottom edge. They rise from the
// screen edge one after the other when it opens; left and right turn the
// arc, the middle icon being the current one. The current icon's secondary
// fan opens above the arc once the GUI thread is idle; OK or up on the icon
// lowers the carousel and drops the fan into the active arc, where it takes
// the keys; down or back in the fan lifts the carousel again. Wallpaper has
// no fan: it opens the photo-frame show. Down or back on the carousel and a
// minute without keys close every menu.
//
// The carousel and its fan agree on the level by MSG_CHANGE_APPEARANCE with
// Param 10 and a RuziRiv::UserRefInt {Flag: going down, Value: the level}.
class MainMenu : public ArcMenu {
    KIT_CLASS(MenuSystem, MainMenu, ArcMenu)
public:
    static constexpr int32_t ItemCount = 5;
    static constexpr int32_t WallpaperItem = 3;  // 0-based
    // The arc line raised, lowered and where its way back up starts.
    static constexpr Kit::Rect LineRaised {0, 384, 960, 453};
    static constexpr Kit::Rect LineLowered {0, 424, 960, 493};
    static constexpr Kit::Rect LineReturnStart {0, 420, 960, 489};

    MainMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void HandleMessage(Structures::Message* message) override;
    void DoActivate(Kit::XObject* sender) override;
    void DoFocus(Kit::XObject* sender) override;
    // The captions in the new menu language.
    void ReInit() override;
    void SetItemSizeByPos(Forms::Ctrl* item, int32_t position) override;

    // Wallpaper: the photo-frame show, or "NOT AVAILABLE" while a network
    // application is in front.
    void DoActivateWallpaper(Kit::XObject* sender);
    void LaunchSecondaryMenu(Kit::XObject* sender = nullptr);
    void CloseSecondaryMenu(Kit::XObject* sender = nullptr);

    // The rising cascade: each icon's first frame starts its right
    // neighbour's rise.
    void DefineItemShowEffect(int32_t itemIndex, int32_t position);
    void CreateTriggerSlot(Kit::XObject* sender);
    void CreateEndSlot(Kit::XObject* sender);
    // The level change after ShiftDown and ShiftLevel.
    void StartMoveItemsPos();
    void DefineItemShiftEffect(int32_t itemIndex, int32_t position);
    void EndMoveItemsPosSlot(Kit::XObject* sender);
    void DefineItemShiftEnd(int32_t itemIndex, int32_t position);

    MainMenuItem* Item(int32_t index) { return Items.At(index); }
    SecondaryMenu* OnGetOpenSecondaryMenu();
    int32_t OnGetShowTriggerIndex() { return ShowTriggerIndex_; }

    Kit::Ref<Views::Image> Background {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> BgLine {this, Kit::New<Views::Image>()};
    Kit::RefList<MainMenuItem> Items {this};

protected:
    Kit::Point ItemSize() override { return {100, 214}; }
    int32_t MiddlePosition() override { return 2; }
    void BeforeMove() override;

private:
    bool ComingBack() { return !ShiftDown_ && ShiftLevel_ == 1; }

    int32_t ShowTriggerIndex_ = 0;
    Kit::Ref<Kit::XObject> OpenSecondaryMenu_ {this};
};

}  // namespace MenuSystem
