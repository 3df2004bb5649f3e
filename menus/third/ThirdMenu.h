#pragma once

#include "core/subsystem/MenuClass.h"
#include "kit/graphics/Color.h"
#include "kit/resources/StringTable.h"
#include "kit/views/Border.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/PageRows.h"

#include <cstdint>
#include <span>

namespace MenuSystem {

class BaseColorAdjustItem;
class MenuSystem;

// The base of every titled settings page (sound, setup, preferences,
// captions, picture, timers, network, media player, 3D): a frame with a
// title band, a column of 490 x 25 rows of which eight show at a time, and
// scroll arrows when more rows lie above or below.
//
// A page builds its rows in its constructor from its table of rows
// (BuildRows: in display order, the first focused, ItemsNum the table's
// rows but its buttons) and sets WinID and Caption; it speaks of a row by its name in the
// table (RowAt). Rows that do not apply are taken off before the page opens
// (RemoveRow), so that ItemsNum always counts the rows shown. When opened it shrinks to its rows when they are fewer than eight, focuses
// the row remembered for its level, binds every value and number row to its
// option (LoadSettings) and handles at once a key its opener handed on.
//
// Up and down move over the enabled rows, round both ends (greyed rows
// included); OK, left and right that no row took are swallowed. A row's
// activation opens its NextState with the row's OptionType (unless greyed),
// and the page remembers the row. BACK leaves to where the page came from:
// a level-3 page (or a shortcut) shows its opener again (the quick menu
// page, or every screen that hid itself), a deeper one rebuilds its parent
// page on the parent's remembered row. A minute without keys while the page
// has the focus closes every menu.
class ThirdMenu : public SubSystem::MenuClass {
    KIT_CLASS(MenuSystem, ThirdMenu, SubSystem::MenuClass)
public:
    static constexpr int32_t ItemMaxNum = 8;
    static constexpr int32_t ItemHeight = 25;
    static constexpr Graphics::Color BodyColor = 0xFF0B0A09;
    static constexpr int32_t TitleHeight = 35;

    ThirdMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Also registers the page with the message agent, so that it hears of
    // settings changed or taken back elsewhere; Close unregisters it.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    // MSG_OPTION_CHANGE: a setting was changed by another screen, or a change
    // the set could not keep was taken back: the rows read their values again
    // (LoadSettings), so that each shows what the set holds.
    void HandleMessage(Structures::Message* message) override;
    void Refresh() override;
    // The six frame views neither scroll nor count as rows.
    bool IsExcluded(Core::View* view) override;
    // (18, 40) to (508, 247): where eight rows show.
    Kit::Rect GetPageArea() override;
    void DoActivate(Kit::XObject* sender) override;
    void DoFocus(Kit::XObject* sender) override;
    void DoTimeout(Kit::XObject* sender) override;
    // Reads every bound value, number and base-colour row from the option
    // database.
    virtual void LoadSettings();
    // The caption constant in the new menu language.
    void ReInit() override;

    // Shows the scroll arrows that apply to the enabled rows' places.
    void RefreshArrow(Kit::XObject* sender = nullptr);

    Kit::String OnGetCaption() { return Caption_; }
    void OnSetCaption(Kit::String caption);
    // Shows `text` as the title in the menu language, now and after every
    // change of language.
    void SetCaption(const Resources::StringConstant& text);
    bool OnGetIsShortcut() { return IsShortcut_; }
    void OnSetIsShortcut(bool value) { IsShortcut_ = value; }
    bool OnGetFromQuickMenu() { return FromQuickMenu_; }

    // A row by its name in the page's table (its place there, also after the
    // page took it off); null beyond the table or when it is not a T.
    template <class T = SubMenuItem>
    T* RowAt(int32_t index)
    {
        return Kit::Cast<T>(Rows.At(index));
    }
    // The same, null when the page took the row off.
    SubMenuItem* RowOf(int32_t index);

    // Every row built from the table, in table order.
    Kit::RefList<SubMenuItem> Rows {this};

    Kit::Ref<Views::Rectangle> Body {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> TitleBand {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> FrameBorder {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::MultilineText> Title {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Image> UpArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DownArrow {this, Kit::New<Views::Image>()};

protected:
    // Adds `row` below the rows added so far, with its caption, its option
    // (or the argument of the screen it opens) and its NextState, and
    // connects its activation and focus to this page. Answers the row.
    template <class Row>
    Row* AddRow(Row* row, const Resources::StringConstant& caption, int32_t optionType = 0,
                const Kit::Class* next = nullptr)
    {
        ConnectRow(row, caption, optionType, next);
        return row;
    }
    void ConnectRow(SubMenuItem* row, const Resources::StringConstant& caption, int32_t optionType,
                    const Kit::Class* next);
    // What makes the rows of RowKind::Own for a page that has them.
    using RowMaker = SubMenuItem* (*)(const PageRow& row);
    // Builds the rows of `table` in order (each of its kind; `own` makes the
    // rows of RowKind::Own), keeps them by their place in the table, focuses
    // the first and sets ItemsNum to the number of its rows (its buttons,
    // RowKind::Button, not counted: the option binding leaves them alone).
    void BuildRows(std::span<const PageRow> table, RowMaker own = nullptr);
    // Adds one row built from `row` below the rows so far and keeps it.
    SubMenuItem* AddTableRow(const PageRow& row, RowMaker own = nullptr);
    // Takes the row of `index` off the page before it opens and lowers
    // ItemsNum; a row already off is left alone. A focused row hands the
    // focus to the first row left.
    void RemoveRow(int32_t index);
    // The menu subsystem that opened the page, or null.
    MenuSystem* Menus();
    // Opens `formClass` as the page's child: this page closes and remembers
    // its focused row, and the form gets a RuziRiv::UserRefInt of `value`
    // (and `flag`) with the page's origin tag; `next` (when given) is where
    // the form goes on to.
    void OpenChild(const Kit::Class* formClass, int32_t value, bool flag = false, const Kit::Class* next = nullptr);
    // The origin tag the page hands on: the quick menu's or the menus'.
    int32_t OriginTag();

private:
    // The three numbers of a base-colour row from its three options.
    void LoadBaseColor(BaseColorAdjustItem* row);
    // Back as described above.
    void GoBack();
    void MoveFocus(bool down);

    Kit::String Caption_;
    const Resources::StringConstant* CaptionText_ = nullptr;
    bool IsShortcut_ = false;
    bool FromQuickMenu_ = false;
};

}  // namespace MenuSystem
