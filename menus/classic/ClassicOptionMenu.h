#pragma once

#include "core/subsystem/MenuClass.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"

#include <cstdint>

namespace MenuSystem {

// The small list beside a sub-menu while one of its value rows is focused:
// one line per value of the row's option, the current value focused. It
// opens without focus (a preview), takes the focus when the row is
// activated, and writes each value the cursor lands on at once; left or back
// hands the focus back to the sub-menu and leaves the list shown.
class ClassicOptionMenu : public SubSystem::MenuClass {
    KIT_CLASS(MenuSystem, ClassicOptionMenu, SubSystem::MenuClass)
public:
    static constexpr int32_t LineWidth = 200;
    static constexpr int32_t LineHeight = 35;

    ClassicOptionMenu();

    // Up and down move through the values, wrapping round; left and back
    // give the focus back to the sub-menu that opened the list.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus shows the up/down help icon in the main menu.
    void HandleFocus(bool focused) override;
    // Reads the option id handed over and lists its values.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The lines in a column; background and border over the whole list.
    void Refresh() override;
    // A value line took the focus: its value is written when the setting
    // holds another one, and every open menu re-reads its values.
    void DoFocus(Kit::XObject* sender) override;
    void DoTimeout(Kit::XObject* sender) override;

    // One line per value of the option, the current one marked, and the
    // list's size (212 x (40 n + 15)).
    void LoadingSettings();
    // After a change of menu language the lines read their items in the new
    // language (the Menu Language list shows the names it has just changed).
    void ReInit() override;

    int32_t OnGetOptionType() { return OptionType_; }
    void OnSetOptionType(int32_t id) { OptionType_ = id; }
    int32_t OnGetItemNum() { return ItemNum_; }
    void OnSetItemNum(int32_t count) { ItemNum_ = count; }

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Frame {this, Kit::New<Views::Border>()};

private:
    int32_t OptionType_ = 0;
    int32_t ItemNum_ = 0;
};

}  // namespace MenuSystem
