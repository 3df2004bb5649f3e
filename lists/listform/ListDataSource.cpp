#include "lists/listform/ListDataSource.h"

#include <algorithm>

#include "lists/listform/OptionList.h"
#include "lists/listform/SystemInfoList.h"
#include "lists/network/AccessPointList.h"
#include "lists/network/ZornAccessPointList.h"
#include "lists/rating/RRTDimensionList.h"
#include "lists/rating/RRTLevelList.h"
#include "lists/rating/ZornRRTDimensionList.h"
#include "lists/rating/ZornRRTLevelList.h"
#include "resources/bitmaps/Bitmaps.h"

namespace ListForm {

namespace {

using ItemGetter = Kit::XObject* (ListDataSource::*)(int32_t index);

// Which getter builds the rows of which list class. The match is exact: a
// subclass of a listed class has a row of its own or no rows at all.
struct GetterRow {
    const Kit::Class& (*ListClass)() noexcept;
    ItemGetter Getter;
};

// Each family of lists keeps its rows together.
constexpr GetterRow Getters[] = {
    // Option and system-information lists.
    {&OptionList::ClassOf, &ListDataSource::GetOptionItemData},
    {&SystemInfoList::ClassOf, &ListDataSource::GetSystemInfoItemData},

    // Input, input-labelling and channel-browser lists.

    // Channel scan, option, lock and logo lists.

    // Recording lists.

    // Guide lists.

    // Rating and access-point lists.
    {&RRTDimensionList::ClassOf, &ListDataSource::GetRRTDimensionItemData},
    {&ZornRRTDimensionList::ClassOf, &ListDataSource::GetZornRRTDimensionItemData},
    {&RRTLevelList::ClassOf, &ListDataSource::GetRRTLevelItemData},
    {&ZornRRTLevelList::ClassOf, &ListDataSource::GetZornRRTLevelItemData},
    {&AccessPointList::ClassOf, &ListDataSource::GetApItemData},
    {&ZornAccessPointList::ClassOf, &ListDataSource::GetZornApItemData},

    // Media lists.

};

}  // namespace

ListDataSource::ListDataSource()
    : SourceIcons {&Bitmaps::InputListSource0, &Bitmaps::InputListSource1, &Bitmaps::InputListSource2,
                   &Bitmaps::InputListSource3, &Bitmaps::InputListSource4, &Bitmaps::InputListSource5,
                   &Bitmaps::InputListSource6, &Bitmaps::InputListSource7, &Bitmaps::InputListSource8,
                   &Bitmaps::InputListSource9},
      ThemeNames {"Movie",    "Sports",   "Children", "News",          "Religious", "History", "Educational",
                  "Reality",  "Cooking",  "Shopping", "Entertainment", "Travel",    "",        "",
                  ""}
{
}

int32_t ListDataSource::MoveCursor(int32_t delta, int32_t mode)
{
    const int32_t old = Cursor;
    int32_t target = 0;
    switch (mode) {
    case MoveAbsolute: target = delta; break;
    case MoveRelative: target = Cursor + delta; break;
    case MoveFromEnd: target = Num - 1 + delta; break;
    default: target = 0; break;
    }
    Cursor = std::min(std::max(target, 0), Num - 1);
    return Cursor - old;
}

Kit::XObject* ListDataSource::GetItemData(const Kit::Class* listClass, int32_t offset)
{
    const int32_t index = Cursor + offset;
    if (index < 0 || index > Num - 1 || !listClass)
        return nullptr;
    for (const GetterRow& row : Getters)
        if (&row.ListClass() == listClass)
            return (this->*row.Getter)(index);
    return nullptr;
}

}  // namespace ListForm
