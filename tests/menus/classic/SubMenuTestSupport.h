#pragma once

#include "tests/menus/MenuTestSupport.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/classic/ClassicOptionMenu.h"
#include "menus/classic/ClassicSubMenu.h"

#include <array>
#include <cstdint>
#include <vector>

namespace SubMenuTest {

// The picture preset's value row, the brightness slider stepped in place, a row leading to the
// eight-row menu and a dialog row (the stand-in form, argument 17).
class FourRowMenu : public MenuSystem::ClassicSubMenu {
    KIT_CLASS(SubMenuTest, FourRowMenu, MenuSystem::ClassicSubMenu)
public:
    FourRowMenu();
};

// Eight inert rows, one level deeper, except row 2: a value row whose option
// has no record.
class EightRowMenu : public MenuSystem::ClassicSubMenu {
    KIT_CLASS(SubMenuTest, EightRowMenu, MenuSystem::ClassicSubMenu)
public:
    static constexpr int32_t MissingOption = 0x010000FE;
    EightRowMenu();
};

inline FourRowMenu::FourRowMenu()
{
    using enum MenuSystem::ClassicRowKind;
    static const std::array<MenuSystem::ClassicRow, 4> rows {{
        {1, nullptr, "Preset", Value, {}, RuziRiv::OPTION_TYPE_PICTURE_MODE},
        {2, nullptr, "Brightness", SliderInPlace, {}, OptionDatabase::OPTION_TYPE_BRIGHTNESS},
        {3, nullptr, "Deeper", Navigation, {&EightRowMenu::ClassOf}, 0},
        {4, nullptr, "Dialog", Dialog, {&NonMenuTest::Stub<1>::ClassOf}, 17},
    }};
    BuildRows(rows);
    OnSetPrevState(&MenuSystem::ClassicMainMenu::ClassOf());
}

inline EightRowMenu::EightRowMenu()
{
    using enum MenuSystem::ClassicRowKind;
    static const std::array<MenuSystem::ClassicRow, 8> rows {{
        {1, nullptr, "Row 1", Inert, {}, 0},
        {2, nullptr, "Row 2", Value, {}, MissingOption},
        {3, nullptr, "Row 3", Inert, {}, 0},
        {4, nullptr, "Row 4", Inert, {}, 0},
        {5, nullptr, "Row 5", Inert, {}, 0},
        {6, nullptr, "Row 6", Inert, {}, 0},
        {7, nullptr, "Row 7", Inert, {}, 0},
        {8, nullptr, "Row 8", Inert, {}, 0},
    }};
    BuildRows(rows);
    OnSetMenuLevel(3);
    OnSetPrevState(&FourRowMenu::ClassOf());
}

// The menus of the set with a sub-menu opened on its own, as the wheel or a
// dialog returning to it opens one, and focused.
class Fixture : public MenuTest::Fixture {
protected:
    // Opens a menu of class T through the menu subsystem, gives the menus the
    // keys and focuses it; lets its first frames run.
    template <class T>
    T* OpenMenu(Kit::XObject* data = nullptr)
    {
        Kit::Pin<Primitives::KeyRoutingForm> form;
        KitTest::RunTurn([&] {
            App()->OnSetFocus(Menus());
            form = Menus()->ChangeState(Kit::New<SubSystem::State>(&T::ClassOf(), data));
            Menus()->OnSetFocus(form.Get());
        });
        Advance(200);
        Kept.push_back(Kit::Pin<Kit::XObject>(form.Get()));
        return Kit::Cast<T>(form.Get());
    }
    void TearDown() override
    {
        Kept.clear();
        MenuTest::Fixture::TearDown();
    }
    // The menus opened by OpenMenu, kept for the test to look at after they
    // closed.
    std::vector<Kit::Pin<Kit::XObject>> Kept;
    // The sub-menu that has the menus' focus.
    MenuSystem::ClassicSubMenu* FocusedMenu() { return Kit::Cast<MenuSystem::ClassicSubMenu>(Menus()->OnGetFocus()); }
    // The 1-based row of `menu` that has the focus; 0 for none.
    static int32_t FocusedRow(MenuSystem::ClassicSubMenu* menu)
    {
        if (!menu || !menu->GetFocusedCtrl())
            return 0;
        return menu->GetIndexOf(menu->GetFocusedCtrl()) + 1;
    }
    static Kit::Rect RowBounds(MenuSystem::ClassicSubMenu* menu, int32_t line)
    {
        return menu->Row(line)->OnGetBounds();
    }
};

}  // namespace SubMenuTest
