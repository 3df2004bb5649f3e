/*
 * Shows the values of one database option as rows and writes the chosen one back. Initialize takes
 * the option type from the parameter, and the hooks called by ListClass::Initialize then look that
 * option up for its count and current value. Row texts come from GetOptionItemData, which runs on
 * the data source and knows the option through Param. All these steps share the option object and
 * its Id, so each sets or rereads Id before relying on it.
 */
#include "lists/listform/OptionList.h"

#include <algorithm>

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/listform/ListCourier.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/UserRefInt.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

OptionDatabase::OptionDataClass* FindOption(int32_t optionId)
{
    // Can answer null for an option type, which is why the callers test the result before use.
    return MainApp::OptionDB.Get()->GetOptionData(optionId);
}

bool IsTimeZone(int32_t optionId)
{
    return optionId == OptionDatabase::OPTION_TYPE_TIME_ZONE_ZORN;
}

}  // namespace

OptionListItem::OptionListItem()
{
    OnSetBounds({0, 0, 180, OptionList::RowHeight});
    OnSetText(OptionDatabase::TextOf(&Strings::TimeZone8));
    Nonfocused_Bitmap = &Bitmaps::TimeZoneListButtonNonfocus;
    Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    OnSetTextAlignH(Views::AlignLeft);
}

void OptionListItem::Refresh()
{
    ListItem::Refresh();
    // The base refresh must come first: its caption bounds are taken over, with just the left edge
    // changed.
    Kit::Rect text = Caption->OnGetBounds();
    text.Left = 8;
    Caption->OnSetBounds(text);
}

void PlaceArrows(ListClass* list, Core::View* up, Core::View* down)
{
    const Kit::Point size = list->OnGetSize();
    // The arrows stand in the right margin: a list 190 wide with an offset of 20 puts them at x =
    // 170.
    const int32_t x = size.X - list->OnGetItemXOffset();
    up->OnSetOrigin({x, -4});
    down->OnSetOrigin({x, size.Y - 16});
}

void SetUpArrows(ListClass* list, Forms::ImageIndicator* up, Forms::ImageIndicator* down)
{
    up->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    // Sets the arrows' size of 20 by 20; PlaceArrows moves them when an option list refreshes.
    up->OnSetBounds({180, 0, 200, 20});
    down->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    down->OnSetBounds({180, 280, 200, 300});
    list->Add(up);
    list->Add(down);
    list->OnSetPrevIndicator(up);
    list->OnSetNextIndicator(down);
}

OptionList::OptionList()
{
    OnSetBounds({0, 0, 220, 172});
    OnSetItemXOffset(20);
    OnSetItemInterval(2);
    MaxItemNum = 6;
    OnSetItemClass(&OptionListItem::ClassOf());
    OnActivateOption = Kit::SlotOf(this, &OptionList::DoActivate);
    SetUpArrows(this, UpArrow, DownArrow);
}

void OptionList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The type has to be stored before the base call, whose hooks use it. Without a UserRefInt the
    // type set earlier stays.
    if (parameter)
        if (auto* option = Kit::Cast<RuziRiv::UserRefInt>(parameter->Data.Get()))
            OptionType_ = option->Value;
    ListClass::Initialize(parameter);
    // Set after the base call, which creates the data source if there is none.
    OnGetDataSource()->Param = OptionType_;
    const int32_t rows = std::min(OnGetItemNum(), MaxItemNum);
    const Kit::Rect bounds = OnGetBounds();
    const int32_t width = GetItemsWidth() + 2 * OnGetItemXOffset();
    // The last row has no interval below it: 6 rows give 6 * 29 - 2 = 172, and 3 rows give 85.
    const int32_t height = rows * (GetItemsHeight() + OnGetItemInterval()) - OnGetItemInterval();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + width, bounds.Top + height});
}

void OptionList::Refresh()
{
    ListClass::Refresh();
    PlaceArrows(this, UpArrow, DownArrow);
}

void OptionList::InitializeItems()
{
    for (int32_t position = 0; position < MaxItemNum; ++position)
        if (auto* row = Kit::Cast<ListItem>(GetPoolItem(position))) {
            row->OnSetSize({GetItemsWidth(), GetItemsHeight()});
            row->Nonfocused_Bitmap = GetNonfocusBitmap();
            row->Focused_Bitmap = GetFocusBitmap();
        }
}

int32_t OptionList::GetFocusItemIndex()
{
    OptionDatabase::OptionDataClass* option = FindOption(OptionType_);
    if (!option)
        return 0;
    // Reads the setting, then converts it to an Id, which serves as the item index. The base class
    // clamps it to the items.
    option->ReadSetting();
    option->Val2Id();
    return option->Id;
}

int32_t OptionList::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    OptionDatabase::OptionDataClass* option = FindOption(OptionType_);
    if (!option)
        return 0;
    // Runs before Num is read, and also before GetFocusItemIndex, which the base class calls
    // later.
    option->Initialize();
    return option->Num;
}

// The time zones' rows are 200 px wide so that the longest name in every
// language ("Montaña (EE. UU., CAN)") shows whole.
int32_t OptionList::GetItemsWidth()
{
    return IsTimeZone(OptionType_) ? 200 : 150;
}

Resources::Bitmap* OptionList::GetFocusBitmap()
{
    return IsTimeZone(OptionType_) ? &Bitmaps::TimeZoneListButtonFocus : &Bitmaps::NetworkButtonFocus;
}

void OptionList::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<OptionListItem>(sender);
    OptionDatabase::OptionDataClass* option = FindOption(OptionType_);
    if (row && option) {
        // Id must hold the row's item index before Id2Value converts it and WriteSetting stores
        // the result.
        option->Id = row->Index;
        option->Id2Value();
        option->WriteSetting();
    }
    Kit::Signal(OnValueChanged, this);
}

Kit::XObject* ListDataSource::GetOptionItemData(int32_t index)
{
    auto* courier = Kit::New<ListCourier>();
    OptionDatabase::OptionDataClass* option = FindOption(Param);
    // An unknown option gives a courier without text or index set, not null.
    if (!option)
        return courier;
    courier->Index = index;
    // Overwrites the shared Id for each row built, so afterwards Id need not match the stored
    // setting.
    option->Id = index;
    option->GetData();
    if (auto* shown = Kit::Cast<OptionDatabase::OptionCourier>(option->Courier.Get()))
        courier->Text = shown->Text;
    return courier;
}

}  // namespace ListForm
