/*
 * Answers an item's questions about its place by way of its list, which OnGetgroup resolves first
 * for each of them. In an external list neighbours and identity follow from `UID`; elsewhere the
 * stored links and the item's own address decide.
 */
#include "media/listwidgets/DataItem.h"

#include "media/listwidgets/DataSource.h"

namespace ListWidgets {

DataSource* DataItem::OnGetgroup()
{
    if (group)
        return Kit::Cast<DataSource>(group.Get());
    return Kit::Cast<DataSource>(Owner.Get());
}

void DataItem::OnSetgroup(DataSource* list)
{
    group = list;
}

DataItem* DataItem::OnGetPrev()
{
    DataSource* list = OnGetgroup();
    if (list && list->IsExternal())
        Prev = list->GetPrev(this);
    return Prev;
}

DataItem* DataItem::OnGetNext()
{
    DataSource* list = OnGetgroup();
    if (list && list->IsExternal())
        Next = list->GetNext(this);
    return Next;
}

void DataItem::Select()
{
    if (DataSource* list = OnGetgroup())
        list->OnSetCurrent(this);
}

bool DataItem::IsSelected()
{
    DataSource* list = OnGetgroup();
    if (!list)
        return false;
    // Reads the field rather than OnGetCurrent, so asking never makes the first item current.
    return IsSameAsItem(list->Current);
}

bool DataItem::IsSameAsItem(DataItem* other)
{
    DataSource* list = OnGetgroup();
    if (list && list->IsExternal())
        return other && other->UID == UID;
    return other == this;
}

}  // namespace ListWidgets
