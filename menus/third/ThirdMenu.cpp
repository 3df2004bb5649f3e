/*
 * Runs a settings page from its table of rows to the way out. The constructor sets up the frame
 * and BuildRows fills the column; Initialize then fits the height, restores the focused row and
 * reads the option values. Rows report back through the slots ConnectRow binds, so focus updates
 * the help and activation ends in OpenChild. The menu system keeps a row index for each level,
 * which OpenChild and GoBack write and Initialize reads. The quick menu origin travels with the
 * parameter box from page to page, so that BACK can find its way home.
 */
#include "menus/third/ThirdMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/BaseColorAdjustItem.h"
#include "menus/rows/SubMenuItemAdjust.h"
#include "menus/rows/SubMenuItemValue.h"
#include "menus/system/MenuSystem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace MenuSystem {

namespace {

// Eight rows of 25 with seven gaps of 1 take 207, so the area ends at 40 + 207 = 247. It must
// follow the item offsets, ItemHeight and ItemMaxNum.
constexpr Kit::Rect PageArea {18, 40, 508, 247};
constexpr int32_t DownArrowBottomMargin = 11;
// Key codes above this one are never the page's.
constexpr int LastPageKey = Core::KEY_BACK;
// MSG_CHANGE_APPEARANCE's parameter: show yourself again.
constexpr int32_t AppearanceVisible = 1;

}  // namespace

ThirdMenu::ThirdMenu()
{
    Body->OnSetColor(BodyColor);
    TitleBand->OnSetColor(Colors::Black);
    FrameBorder->OnSetColor(Colors::DialogBorder);
    FrameBorder->OnSetWidth(1);
    Title->OnSetFont(Fonts::MediumFont);
    Title->OnSetColor(Colors::StandardTextColor);
    Title->OnSetAlignH(Views::AlignLeft);
    Title->OnSetAlignV(Views::AlignMiddle);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    UpArrow->OnSetAutoSize(true);
    UpArrow->OnSetVisible(false);
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    DownArrow->OnSetAutoSize(true);
    DownArrow->OnSetVisible(false);
    Add(Body);
    Add(TitleBand);
    Add(FrameBorder);
    Add(Title);
    Add(UpArrow);
    Add(DownArrow);

    // Full height for eight rows: 40 above them, 8 x (25 + 1) = 208 for rows and gaps, 10 below.
    OnSetBounds({0, 0, 526, 258});
    OnSetLayer(Layers::LAYER_C);
    OnSetSubSystemClass(&MenuSystem::ClassOf());
    // GoBack decides by this level: at 3 the opener is shown again, above 3 the parent page is
    // rebuilt.
    OnSetMenuLevel(3);
    OnSetArrangeMode(ArrangeColumn);
    OnSetItemXOffset(18);
    OnSetItemYOffset(40);
    OnSetItemInterval(1);
    OnSetAutoScroll(true);
}

MenuSystem* ThirdMenu::Menus()
{
    return Kit::Cast<MenuSystem>(OnGetMenuSystem());
}

int32_t ThirdMenu::OriginTag()
{
    return FromQuickMenu_ ? Constants::MSG_FROM_QUICKMENU : Constants::MSG_FROM_MENUSYSTEM;
}

void ThirdMenu::OnSetCaption(Kit::String caption)
{
    Caption_ = caption;
    Title->OnSetString(caption);
}

void ThirdMenu::SetCaption(const Resources::StringConstant& text)
{
    // Kept so that ReInit can fetch the text again. Once it is set, ReInit also replaces a title
    // given through OnSetCaption alone.
    CaptionText_ = &text;
    OnSetCaption(OptionDatabase::TextOf(&text));
}

void ThirdMenu::ReInit()
{
    MenuClass::ReInit();
    if (CaptionText_)
        OnSetCaption(OptionDatabase::TextOf(CaptionText_));
}

void ThirdMenu::ConnectRow(SubMenuItem* row, const Resources::StringConstant& caption, int32_t optionType,
                           const Kit::Class* next)
{
    row->SetCaption(caption);
    row->OptionType = optionType;
    row->OnSetNextState(next);
    row->OnActivate = Kit::SlotOf(this, &ThirdMenu::DoActivate);
    row->OnFocus = Kit::SlotOf(this, &ThirdMenu::DoFocus);
    Add(row);
}

SubMenuItem* ThirdMenu::AddTableRow(const PageRow& row, RowMaker own)
{
    SubMenuItem* item = row.Kind == RowKind::Own && own ? own(row) : MakeRow(row.Kind);
    ConnectRow(item, *row.Caption, row.Option, row.Target.Resolve());
    // Rows is separate from the page's children: RemoveRow takes a row out of the children but
    // leaves it here, so the indexes of the rows after it do not shift.
    Rows.Append(item);
    return item;
}

void ThirdMenu::BuildRows(std::span<const PageRow> table, RowMaker own)
{
    // A table of six rows and one button gives ItemsNum 6. LoadSettings and the height in
    // Initialize both work from this number.
    int32_t counted = 0;
    for (const PageRow& row : table) {
        AddTableRow(row, own);
        if (row.Kind != RowKind::Button)
            ++counted;
    }
    if (!Rows.IsEmpty())
        OnSetFocus(Rows.First());
    OnSetItemsNum(counted);
}

SubMenuItem* ThirdMenu::RowOf(int32_t index)
{
    SubMenuItem* row = Rows.At(index);
    return row && IndexOfChild(row) >= 0 ? row : nullptr;
}

void ThirdMenu::RemoveRow(int32_t index)
{
    SubMenuItem* row = RowOf(index);
    if (!row)
        return;
    // Compared before Remove, while the row is still a child of the page.
    const bool focused = OnGetFocus() == row;
    Remove(row);
    // Expects a row that BuildRows counted; a Button is not part of ItemsNum.
    OnSetItemsNum(OnGetItemsNum() - 1);
    if (focused)
        OnSetFocus(GetFirstCtrl());
}

void ThirdMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MenuClass::Initialize(parameter);
    const int32_t rows = OnGetItemsNum();
    // With five rows the page loses (1 + 25) x 3 = 78 and ends up 180 high instead of 258. Pages
    // of eight rows or more keep their height. Rows must be removed before this point, or the
    // height no longer fits them.
    if (rows < ItemMaxNum) {
        const Kit::Rect bounds = OnGetBounds();
        const int32_t shrink = (OnGetItemInterval() + ItemHeight) * (ItemMaxNum - rows);
        OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Bottom - shrink});
    }
    if (MenuSystem* menus = Menus()) {
        // The remembered index counts from 1 and GetCtrlAt from 0, so index 3 looks for the
        // control at 2.
        const int32_t index = menus->GetMenuIndex(OnGetMenuLevel());
        // A remembered row past this page's rows leaves no row focused.
        if (!GetCtrlAt(index - 1))
            OnSetFocus(nullptr);
        OnSetCurrentItemIndex(index);
    }
    // Values come before the handed-on key below, so that a key which changes a row starts from
    // the stored value.
    LoadSettings();
    MainApp::MessageAgent.Get()->Register(this);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr)) {
        // Without a box, or with another origin, the flag keeps its value; it starts as false,
        // which stands for the menus.
        if (box->Origin == Constants::MSG_FROM_QUICKMENU)
            FromQuickMenu_ = true;
        if (auto* key = Kit::Cast<Core::KeyEvent>(box->Object.Get()))
            HandleEvent(key);
    }
}

void ThirdMenu::Close()
{
    MenuClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void ThirdMenu::HandleMessage(Structures::Message* message)
{
    if (message && message->Id == Constants::MSG_OPTION_CHANGE)
        LoadSettings();
}

// Walks the controls on the page rather than Rows, so rows taken off are not read. An OptionType
// of 0 means unbound: the row keeps the value its page gave it, yet value and number rows still
// get their timeout slot. An option that is not found also leaves the row as it was. It runs again
// on each option change, so it must bear repeating.
void ThirdMenu::LoadSettings()
{
    const int32_t rows = OnGetItemsNum();
    for (int32_t i = 0; i < rows; ++i) {
        Forms::Ctrl* ctrl = GetCtrlAt(i);
        if (auto* row = Kit::Cast<SubMenuItemValue>(ctrl)) {
            if (row->OptionType != 0) {
                const OptionDatabase::ListOptionView view = OptionDatabase::OptionClient().ShowList(row->OptionType);
                if (view.Found) {
                    row->ItemCount = view.Count;
                    row->OnSetValue(view.Value);
                    row->CurrentIndex = view.Item;
                    // An option without a list still sets the number, but leaves the row's text
                    // alone.
                    if (view.List)
                        row->OnSetValueString(view.Text);
                }
            }
            row->OnResetTimeout = Kit::SlotOf(this, &KeyRoutingForm::ResetTimeout);
        } else if (auto* adjust = Kit::Cast<SubMenuItemAdjust>(ctrl)) {
            if (adjust->OptionType != 0) {
                const OptionDatabase::SliderOptionView view =
                    OptionDatabase::OptionClient().ShowSlider(adjust->OptionType);
                if (view.Found) {
                    // Limits and step go in before the value, so that a new position does not meet
                    // the old range.
                    adjust->OnSetMax(view.Max);
                    adjust->OnSetMin(view.Min);
                    adjust->OnSetStep(view.Step);
                    adjust->OnSetValue(view.Position);
                }
            }
            adjust->OnResetTimeout = Kit::SlotOf(this, &KeyRoutingForm::ResetTimeout);
        } else if (auto* colour = Kit::Cast<BaseColorAdjustItem>(ctrl)) {
            if (colour->OptionType != 0)
                LoadBaseColor(colour);
        }
    }
}

void ThirdMenu::LoadBaseColor(BaseColorAdjustItem* row)
{
    // The hue, saturation and brightness options follow one another; each
    // shows its courier's value as it stands.
    for (int32_t k = 0; k < 3; ++k) {
        // A row with OptionType n reads n, n + 1 and n + 2. If one has no record or no slider
        // courier, that number stays as it was and the others are still read.
        OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(row->OptionType + k);
        if (!record)
            continue;
        record->Initialize();
        record->GetData();
        // Looked up only after Initialize and GetData, so that Value is read once the record has
        // been refreshed.
        auto* courier = Kit::Cast<OptionDatabase::SliderCourier>(record->Courier.Get());
        if (!courier)
            continue;
        if (k == 0)
            row->OnSetHueValue(courier->Value);
        else if (k == 1)
            row->OnSetSaturationValue(courier->Value);
        else
            row->OnSetBrightValue(courier->Value);
    }
}

void ThirdMenu::Refresh()
{
    MenuClass::Refresh();
    const Kit::Point size = OnGetSize();
    TitleBand->OnSetBounds({0, 0, size.X, TitleHeight});
    Body->OnSetBounds({0, TitleHeight, size.X, size.Y});
    FrameBorder->OnSetBounds({0, 0, size.X, size.Y});
    const int32_t titleRight = size.X - OnGetItemXOffset();
    Title->OnSetBounds({18, 0, titleRight, TitleHeight});
    const Kit::Point up = UpArrow->OnGetSize();
    const Kit::Point down = DownArrow->OnGetSize();
    // Both arrows are centred in the right margin: with a width of 526 and an offset of 18, an
    // arrow 10 wide starts at 508 + 4 = 512.
    const int32_t upX = titleRight + (OnGetItemXOffset() - up.X) / 2;
    const int32_t downX = titleRight + (OnGetItemXOffset() - down.X) / 2;
    const int32_t upY = OnGetItemYOffset();
    const int32_t downY = size.Y - down.Y - DownArrowBottomMargin;
    UpArrow->OnSetBounds({upX, upY, upX + up.X, upY + up.Y});
    DownArrow->OnSetBounds({downX, downY, downX + down.X, downY + down.Y});

    // Scrolling starts again from the top, so the offset depends on the focused row and not on the
    // last layout. RefreshArrow goes last because it compares the rows' places after scrolling.
    OnSetScrollPos({0, 0});
    EnsureVisible(OnGetFocus());
    DoScrollContent(0, 0);
    RefreshArrow();
}

void ThirdMenu::RefreshArrow(Kit::XObject*)
{
    const Kit::Rect page = GetPageArea();
    Forms::Ctrl* first = GetFirstCtrl();
    Forms::Ctrl* last = GetLastCtrl();
    UpArrow->OnSetVisible(first && first->OnGetBounds().Top < page.Top);
    // On an unscrolled page the eighth row starts at 222 and a ninth at 40 + 8 x 26 = 248, just
    // past 247, so the ninth row is what brings up the arrow.
    DownArrow->OnSetVisible(last && last->OnGetBounds().Top > page.Bottom);
}

bool ThirdMenu::IsExcluded(Core::View* view)
{
    // A view added to the frame must be listed here too, or it is treated like a row.
    if (view && (view == Body.Get() || view == TitleBand.Get() || view == FrameBorder.Get() || view == Title.Get() ||
                 view == UpArrow.Get() || view == DownArrow.Get()))
        return true;
    return MenuClass::IsExcluded(view);
}

Kit::Rect ThirdMenu::GetPageArea()
{
    return PageArea;
}

void ThirdMenu::MoveFocus(bool down)
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    Forms::Ctrl* target = nullptr;
    // With nothing focused, down starts at the first row and up at the last, the same places the
    // wrap leads to.
    if (down)
        target = focused && focused != GetLastCtrl() ? GetNextCtrl(focused) : GetFirstCtrl();
    else
        target = focused && focused != GetFirstCtrl() ? GetPrevCtrl(focused) : GetLastCtrl();
    if (target)
        OnSetFocus(target);
    RefreshArrow();
}

Kit::XObject* ThirdMenu::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code > LastPageKey)
        return nullptr;
    switch (key.Code) {
    case Core::KEY_OK:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // Breaks instead of returning null, so the key counts as handled and restarts the timeout.
        break;
    case Core::KEY_UP:
        MoveFocus(false);
        break;
    case Core::KEY_DOWN:
        MoveFocus(true);
        break;
    case Core::KEY_BACK:
        GoBack();
        break;
    default:
        return nullptr;
    }
    ResetTimeout();
    return this;
}

void ThirdMenu::GoBack()
{
    Kit::NoCollection holding;
    // Fetched before Close, so the lookup does not depend on a page that is already closed.
    MenuSystem* menus = Menus();
    const int32_t level = OnGetMenuLevel();
    if (level == 3 || IsShortcut_) {
        Close();
        if (menus) {
            // Index 1 forgets the row of this level, so the next page opened there starts on its
            // first row.
            menus->SetMenuIndex(level, 1);
            menus->ClearHelpBar();
        }
        if (FromQuickMenu_ && menus) {
            menus->ChangeState(Kit::New<SubSystem::State>(OnGetPrevState()));
            return;
        }
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceVisible), nullptr);
        return;
    }
    // A deeper page without a menu system or a previous state stays open.
    if (level > 3 && menus && OnGetPrevState()) {
        Close();
        menus->SetMenuIndex(level, 1);
        // The parent is built anew and would otherwise lose the quick menu origin. No box is
        // needed for the menus, since Initialize takes its absence that way.
        Kit::XObject* data = FromQuickMenu_ ? Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_QUICKMENU) : nullptr;
        menus->ChangeState(Kit::New<SubSystem::State>(OnGetPrevState(), data));
    }
}

void ThirdMenu::OpenChild(const Kit::Class* formClass, int32_t value, bool flag, const Kit::Class* next)
{
    MenuSystem* menus = Menus();
    // Checked before Close, so the page does not disappear with nothing to follow it.
    if (!menus || !formClass)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(formClass);
    // The child's BACK returns to this class.
    state->PrevState = &GetClass();
    state->NextState = next;
    auto* box = Kit::New<RuziRiv::UserRefInt>(value, OriginTag());
    box->Flag = flag;
    state->Data = box;
    // Read while the page is open and stored for its level after Close; Initialize focuses this
    // row when the page is rebuilt.
    const int32_t row = OnGetCurrentItemIndex();
    Close();
    menus->SetMenuIndex(OnGetMenuLevel(), row);
    menus->ChangeState(state);
}

void ThirdMenu::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<SubMenuItem>(sender);
    if (!row || !row->OnGetNextState() || row->OnGetIsDisabled() || !Menus())
        return;
    auto* slider = Kit::Cast<AdjustItemSlider>(row);
    // The flag is true only for a slider row with SliderMiddlePoint set; other kinds of row pass
    // false.
    OpenChild(row->OnGetNextState(), row->OptionType, slider && slider->SliderMiddlePoint);
}

void ThirdMenu::DoFocus(Kit::XObject* sender)
{
    auto* row = Kit::Cast<SubMenuItem>(sender);
    if (row && Menus())
        Menus()->UpdateHelp(row->HelpMask, row->HelpString);
}

void ThirdMenu::DoTimeout(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
}

}  // namespace MenuSystem
