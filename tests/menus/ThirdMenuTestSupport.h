#pragma once

#include "tests/menus/MenuTestSupport.h"

#include "facade/ruziriv/UserRefInt.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/ThirdMenu.h"
#include "nonmenu/system/HelpBar.h"
#include "resources/strings/Strings.h"

#include <cstdint>
#include <vector>

namespace MenuTest {

// What the recording page below was opened with.
struct PageOpening {
    const Kit::Class* Class = nullptr;
    int32_t Value = 0;
    int32_t Origin = 0;
    bool Flag = false;
    const Kit::Class* PrevState = nullptr;
};
inline std::vector<PageOpening> PagesOpened;

// A third-level page of `Count` plain rows on level `Level`, window id
// 0x1000900 + Count; it notes every opening with its parameter.
template <int Count, int Level = 3>
class RowsPage : public MenuSystem::ThirdMenu {
    KIT_CLASS(MenuTest, RowsPage, MenuSystem::ThirdMenu)
public:
    RowsPage()
    {
        for (int32_t i = 0; i < Count; ++i) {
            auto* row = Kit::New<MenuSystem::SubMenuItem>();
            AddRow(row, Strings::SID_BALANCE);
            row->OnSetText(Kit::String("Row ") + Kit::String::FromInt(i + 1));
        }
        if (Count > 0)
            OnSetFocus(GetCtrlAt(0));
        OnSetItemsNum(Count);
        OnSetMenuLevel(Level);
        OnSetWinID(0x1000900 + Count + 0x10 * Level);
        OnSetCaption("Rows");
    }
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
        PagesOpened.push_back(
            {&GetClass(), box ? box->Value : 0, box ? box->Origin : 0, box && box->Flag, OnGetPrevState()});
        ThirdMenu::Initialize(parameter);
    }
    MenuSystem::SubMenuItem* Row(int32_t index) { return Kit::Cast<MenuSystem::SubMenuItem>(GetCtrlAt(index)); }
    // The 1-based row with the focus; 0 for none.
    int32_t Focused()
    {
        Forms::Ctrl* focused = GetFocusedCtrl();
        return focused ? GetIndexOf(focused) + 1 : 0;
    }
};

// The menu system with third-level pages opened as the menus open them.
class PageFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        PagesOpened.clear();
    }
    // Opens a page of `T` through the menu subsystem's change-state message
    // (which gives it the keys), with `data` as its parameter, and lets its
    // layout run.
    template <class T>
    Kit::Pin<T> OpenPage(Kit::XObject* data = nullptr, const Kit::Class* prev = nullptr)
    {
        Kit::Pin<Kit::XObject> held(data);
        KitTest::RunTurn([&] {
            auto* state = Kit::New<SubSystem::State>(&T::ClassOf(), data);
            state->PrevState = prev;
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  &MenuSystem::MenuSystem::ClassOf());
        });
        Advance(100);
        return Kit::Pin<T>(OpenPageOf<T>());
    }
    // The open page of class T (focused in the menu subsystem), or null.
    template <class T>
    T* OpenPageOf()
    {
        auto* page = Kit::Cast<T>(Menus() ? Menus()->OnGetFocus() : nullptr);
        return page && page->IsOpen() ? page : nullptr;
    }
    // A key through the root, then a short while for what it posts.
    void Hit(int code)
    {
        Press(code);
        Advance(100);
    }
    NonMenuSystem::HelpBar* HelpBarShown() { return Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar)); }
    static RuziRiv::UserRefInt* Box(int32_t value, int32_t origin, Core::Event* key = nullptr)
    {
        auto* box = Kit::New<RuziRiv::UserRefInt>(value, origin);
        box->Object = key;
        return box;
    }
};

}  // namespace MenuTest
