#pragma once

#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "menus/classic/ClassicMainMenuItem.h"
#include "menus/classic/ClassicWheelMenu.h"

#include <cstdint>

namespace MenuSystem {

class MenuSystem;

// The first menu level, opened by the menu key: a wheel of icon items at the
// left of the screen. The current item rests at the second place and its
// sub-menu (the secondary menu) is shown beside the wheel without focus; up
// and down turn the wheel, OK or right hands the focus to the secondary
// menu, back closes every menu. A help line under the wheel shows the keys.
// The Locks item asks for the PIN first and is left out while a tuner
// records or timeshifts, also when a recording begins or ends while the
// wheel is open (unless the viewer is on that item).
class ClassicMainMenu : public ClassicWheelMenu {
    KIT_CLASS(MenuSystem, ClassicMainMenu, ClassicWheelMenu)
public:
    static constexpr int32_t ItemCount = 7;
    static constexpr int32_t LocksItem = 4;  // 0-based
    // The help icons of UpdateHelp.
    enum : int32_t { HelpTypeEnter = 1, HelpTypeUpDown = 2, HelpTypeLeftRight = 3 };

    ClassicMainMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void HandleMessage(Structures::Message* message) override;
    void DoActivate(Kit::XObject* sender) override;
    void DoFocus(Kit::XObject* sender) override;
    void DoTimeout(Kit::XObject* sender) override;
    // The item captions in the menu language.
    void ReInit() override;

    // Opens the current item's sub-menu beside the wheel, without focus.
    void LaunchSecondaryMenu(Kit::XObject* sender = nullptr);
    // Closes the sub-menu beside the wheel; level 2 starts at row 1 again.
    void CloseSecondaryMenu(Kit::XObject* sender = nullptr);
    // The help icon of a help type (1 OK, 2 up/down, 3 left/right; another
    // value keeps it), with "Change" 8 pixels right of it.
    void UpdateHelp(int32_t type);

    ClassicMainMenuItem* Item(int32_t index) { return Items.At(index); }
    SubSystem::MenuClass* OnGetSecondaryMenu() { return SecondaryMenu.Get(); }

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> BackgroundImage {this, Kit::New<Views::Image>()};
    Kit::RefList<ClassicMainMenuItem> Items {this};
    Kit::Ref<SubSystem::MenuClass> SecondaryMenu {this};
    Kit::Ref<Views::Image> HelpIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ReturnIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ExitIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChangeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> BackLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ExitLabel {this, Kit::New<Views::Text>()};

protected:
    Kit::Point PlacePoint(int32_t point) override;
    Kit::Point ItemSize() override { return {100, 70}; }
    void CopyGhostLook(Forms::Ctrl* ghost, Forms::Ctrl* leaving) override;
    void BeforeTurn() override;

private:
    MenuSystem* Menus();
    // Whether `object` is a sub-menu of the wheel family.
    static bool IsSubMenu(Kit::XObject* object);
    // The Locks item asks for the PIN (a PIN is stored) or for a new one.
    void SetLocksTarget(bool pinStored);
    void PlaceChangeLabel();
    // Takes the Locks item out or puts it back when the tuners' state no
    // longer matches it, keeping the current item.
    void FollowRecordingState();
};

}  // namespace MenuSystem
