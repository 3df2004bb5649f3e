#pragma once

#include "kit/resources/StringTable.h"
#include "kit/views/Text.h"
#include "menus/classic/ClassicSubMenuItem.h"
#include "menus/classic/ClassicWheelMenu.h"
#include "menus/third/RowTarget.h"
#include "menus/third/RowsInPlace.h"

#include <cstdint>
#include <span>

namespace MenuSystem {

class MenuSystem;
class ClassicOptionMenu;

// What a sub-menu row does, from the settings of the row.
enum class ClassicRowKind : int32_t {
    // Opens the sub-menu of its target.
    Navigation,
    // Shows the option's value; focusing it shows the option pop-up beside
    // the menu, OK or right moves the focus into the pop-up.
    Value,
    // Shows a slider; OK hides the menus and opens the adjustment bar.
    SliderBar,
    // A slider stepped in place by left and right.
    SliderInPlace,
    // Hides the menus and opens a dialog with the row's argument.
    Dialog,
    // Shown, but opens nothing.
    Inert,
};

// The target of a row that opens nothing.
inline constexpr RowTarget None {};

// One row of a sub-menu's table: its name in the menu's `enum Line` (the
// line it stands on, counted from 1 as the frame counts its rows), its
// caption (a text of the menu language, or a fixed text), its kind, what it
// opens and its option or argument. A menu's table lists every row it may
// show, in order, and is checked against the menu's names
// (`RowsInPlace(table, LineCount, 1)`).
struct ClassicRow {
    int32_t Index;
    const Resources::StringConstant* Caption;
    const char* FixedCaption;
    ClassicRowKind Kind;
    RowTarget Target;
    int32_t Option;
};

// The frame of the second and deeper levels of the main menu family: the rows
// turn as a wheel whose current row rests at the top place, value and slider
// rows show their option's value, and activating a row opens the next menu,
// a dialog (the menus hide meanwhile) or moves into the option pop-up. Left
// or back returns to the main menu's wheel (level 2) or reopens the parent
// menu (deeper levels) on the row that led down.
//
// A concrete menu builds its rows from a table (BuildRows) in its
// constructor and speaks of a row by its line's name (`Row(ResetAllLine)`);
// rows that do not apply are taken out (RemoveRow) before the frame's
// Initialize, so ItemsNum always equals the rows shown.
class ClassicSubMenu : public ClassicWheelMenu {
    KIT_CLASS(MenuSystem, ClassicSubMenu, ClassicWheelMenu)
public:
    static constexpr int32_t DefaultItemsNum = 9;
    // The current item index of the first row shown.
    static constexpr int32_t FirstItem = 1;

    ClassicSubMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void HandleMessage(Structures::Message* message) override;
    void DoActivate(Kit::XObject* sender) override;
    void DoFocus(Kit::XObject* sender) override;
    void DoTimeout(Kit::XObject* sender) override;
    // A page takes keys while it holds the menus' focus, also one that opened
    // with it (Locks, after its PIN screen): once BACK has handed the keys to
    // the wheel it stays beside it as the wheel's page, as every page does.
    bool TakesKeys() override;
    // The captions and the title in the menu language.
    void ReInit() override;

    // Reads the value of every row bound to an option: value rows their value
    // text, slider rows their range and position. Writes nothing.
    virtual void LoadSettings();

    // Opens the option pop-up of the current row, when it is a value row.
    void LaunchOptionMenu(Kit::XObject* sender = nullptr);
    void CloseOptionMenu(Kit::XObject* sender = nullptr);

    bool OnGetNeedAdjustCurrentItemIndex() { return NeedAdjustCurrentItemIndex_; }
    void OnSetNeedAdjustCurrentItemIndex(bool value) { NeedAdjustCurrentItemIndex_ = value; }
    Kit::String OnGetLabelstring() { return Labelstring_; }
    void OnSetLabelstring(Kit::String text);
    ClassicOptionMenu* OnGetOptionMenu();
    // The spare row that plays the row re-entering when every row shows.
    Forms::Ctrl* OnGetGhost() { return Ghost.Get(); }

    // The row of table line `line` (1-based, in table order, also when it was
    // removed); null outside the table.
    ClassicSubMenuItem* Row(int32_t line) { return Rows.At(line - 1); }

    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    // Every row built from the table, in table order.
    Kit::RefList<ClassicSubMenuItem> Rows {this};

protected:
    Kit::Point PlacePoint(int32_t point) override;
    Kit::Point ItemSize() override { return {530, 70}; }
    void CopyGhostLook(Forms::Ctrl* ghost, Forms::Ctrl* leaving) override;
    void BeforeTurn() override;

    // Builds the rows of a table and adds them in order; ItemsNum becomes the
    // number of rows.
    void BuildRows(std::span<const ClassicRow> table);
    // Sets a row up as `kind` with its target and option.
    void SetRowKind(ClassicSubMenuItem* row, ClassicRowKind kind, RowTarget target, int32_t option);
    // Takes a row out of the menu (before the frame's Initialize) and, unless
    // `lowerCount` is false, lowers ItemsNum; a row already out is left alone.
    void RemoveRow(ClassicSubMenuItem* row, bool lowerCount = true);
    // The title: one text, or the parent's title, " - " and the menu's own.
    void SetTitle(const Resources::StringConstant* parent, const Resources::StringConstant* own = nullptr);

    MenuSystem* Menus();

private:
    bool NeedAdjustCurrentItemIndex_ = false;
    Kit::String Labelstring_ = "text";
    Kit::Ref<SubSystem::MenuClass> OptionMenu_ {this};
    const Resources::StringConstant* TitleParent_ = nullptr;
    const Resources::StringConstant* TitleOwn_ = nullptr;
};

}  // namespace MenuSystem
