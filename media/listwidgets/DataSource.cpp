/*
 * Keeps an ordered list whose count, ends and current item are worked out when they are read.
 * Edits set `Count` to -1 and notify the observers; the next read goes through BuildList, which
 * follows the Next links to recount, relink Prev and find Last. An external list skips all that:
 * its items come from the subclass's GetItemAtAbsolute and an item's UID is its index. The cursor
 * is a position among the visible items and moves independently of `Current`.
 */
#include "media/listwidgets/DataSource.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

namespace ListWidgets {

void DataSource::BuildList()
{
    if (Count != -1 || IsExternal())
        return;
    // Leaves -1 before the walk, so an ItemIsVisible override that asks for the count does not
    // start a second walk.
    Count = 0;
    DataItem* previous = nullptr;
    for (DataItem* item = First; item; item = item->OnGetNext()) {
        if (previous)
            item->Prev = previous;
        if (ItemIsVisible(item))
            ++Count;
        previous = item;
    }
    // Hidden items are linked too and can be Last; they are only left out of the count.
    Last = previous;
}

int32_t DataSource::OnGetCount()
{
    BuildList();
    return Count;
}

DataItem* DataSource::OnGetFirst()
{
    BuildList();
    if (IsExternal())
        First = GetItemAtAbsolute(0);
    return First;
}

DataItem* DataSource::OnGetLast()
{
    BuildList();
    // With a count of 0 this asks for index -1, so an override has to accept that.
    if (IsExternal())
        Last = GetItemAtAbsolute(OnGetCount() - 1);
    return Last;
}

void DataSource::OnSetFirst(DataItem* item)
{
    if (IsExternal())
        Kit::Panic("Impossible");
    First = item;
    // With no current item, the next OnGetCurrent falls back to the new first item.
    if (Type == Dynamic)
        OnSetCurrent(nullptr);
    Invalidate();
}

void DataSource::OnSetLast(DataItem* item)
{
    if (IsExternal())
        Kit::Panic("Impossible");
    // Holds until the next recount, which sets Last to the end of the Next chain.
    Last = item;
    Invalidate();
}

DataItem* DataSource::OnGetCurrent()
{
    BuildList();
    // The default is stored without a Notify, so a read does not wake the observers.
    if (!Current)
        Current = OnGetFirst();
    return Current;
}

void DataSource::OnSetCurrent(DataItem* item)
{
    Current = item;
    Notify();
}

void DataSource::OnSetChanged(bool value)
{
    if (!value)
        Kit::Panic("This cannot be set to false");
    Changed = false;
    // Insert and Remove reset a dynamic list's count themselves, and BuildList does not count an
    // external list.
    if (Type == Static)
        Count = -1;
    Notify();
}

DataItem* DataSource::GetPrev(DataItem* item)
{
    if (!item)
        Kit::Panic("Item cannot be null");
    if (IsExternal())
        return GetItemAtAbsolute(item->UID - 1);
    return item->OnGetPrev();
}

DataItem* DataSource::GetNext(DataItem* item)
{
    if (!item)
        Kit::Panic("Item cannot be null");
    if (IsExternal())
        return GetItemAtAbsolute(item->UID + 1);
    return item->OnGetNext();
}

int32_t DataSource::GetIndexOf(DataItem* item)
{
    if (!item)
        Kit::Panic("Item cannot be null");
    if (IsExternal())
        return item->UID;
    int32_t index = 0;
    for (DataItem* walk = OnGetFirst(); walk; walk = walk->OnGetNext(), ++index)
        if (walk == item)
            return index;
    return -1;
}

int32_t DataSource::GetIndexOfVisible(DataItem* item)
{
    if (!item)
        Kit::Panic("Item cannot be null");
    if (IsExternal())
        return item->UID;
    int32_t index = 0;
    for (DataItem* walk = OnGetFirst(); walk; walk = walk->OnGetNext()) {
        // Tested before visibility, so a hidden item gets the number of visible items ahead of it.
        // With A visible, B hidden and C visible, both B and C give 1.
        if (walk == item)
            return index;
        if (ItemIsVisible(walk))
            ++index;
    }
    return -1;
}

DataItem* DataSource::GetItemAtAbsolute(int32_t index)
{
    // An external list without its own version would otherwise recurse through OnGetFirst, which
    // calls this method.
    if (IsExternal())
        Kit::Panic("External must implement GetItemAtAbsolute");
    int32_t visible = 0;
    for (DataItem* walk = OnGetFirst(); walk; walk = walk->OnGetNext()) {
        if (!ItemIsVisible(walk))
            continue;
        if (visible == index)
            return walk;
        ++visible;
    }
    return nullptr;
}

DataItem* DataSource::GetItemByUID(int32_t uid)
{
    for (DataItem* walk = OnGetFirst(); walk; walk = walk->OnGetNext())
        if (ItemIsVisible(walk) && walk->UID == uid)
            return walk;
    return nullptr;
}

bool DataSource::ItemIsVisible(DataItem*)
{
    return true;
}

int32_t DataSource::OnGetCursor()
{
    // A negative cursor means unset and starts at the current item. One left past the end by a
    // shrunken list is pulled back: 5 with 3 items becomes 2.
    if (Cursor < 0) {
        DataItem* current = OnGetCurrent();
        Cursor = current ? GetIndexOfVisible(current) : 0;
    } else if (Cursor >= OnGetCount()) {
        Cursor = OnGetCount() - 1;
    }
    return Cursor;
}

void DataSource::OnSetCursor(int32_t cursor)
{
    const int32_t count = OnGetCount();
    // Negative values pass and unset the cursor, so the next read takes it from the current item
    // again.
    if (count > 0 && cursor >= count)
        Kit::Panic("Cursor out of range");
    Cursor = cursor;
}

int32_t DataSource::Wrap(int32_t target, int32_t count) const
{
    // Corrects by one count only, so the target must lie between -count and 2 * count - 1. With 10
    // items, 12 becomes 2 and -3 becomes 7.
    if (target >= count)
        return target - count;
    if (target < 0)
        return target + count;
    return target;
}

int32_t DataSource::MoveCursor(int32_t delta, int32_t mode)
{
    const int32_t count = OnGetCount();
    int32_t target = 0;
    switch (mode) {
    case 0:
        target = delta;
        break;
    case 1:
        target = OnGetCursor() + delta;
        break;
    case 2:
        target = count + delta;
        break;
    default:
        target = 0;
        break;
    }
    const int32_t old = OnGetCursor();
    Cursor = Wrap(target, count);
    // With 10 items, the cursor at 8 and a delta of 3 in mode 1, the cursor goes to 1 and the
    // answer is 3, not -7.
    return target - old;
}

DataItem* DataSource::GetItemAtRelative(int32_t delta)
{
    const int32_t count = OnGetCount();
    if (count < 1)
        return GetItemAtAbsolute(0);
    return GetItemAtAbsolute(Wrap(OnGetCursor() + delta, count));
}

void DataSource::Insert(DataItem* item, DataItem* before, DataItem* after)
{
    if (Type != Dynamic)
        Kit::Panic("Insert is only for dynamic lists");
    if (before && after)
        Kit::Panic("Before and after cannot both be set");
    if (before)
        Kit::Panic("Before not implemented");
    if (after) {
        if (after == OnGetLast())
            Last = item;
        // The item that follows gets its Prev link from the next recount, which the Invalidate
        // below brings about.
        item->Next = after->Next;
        item->Prev = after;
        item->group = this;
        after->Next = item;
    } else {
        if (OnGetFirst() || OnGetLast())
            Kit::Panic("First and Last must be null");
        First = item;
        Last = item;
        item->group = this;
        item->Prev = nullptr;
        item->Next = nullptr;
    }
    Invalidate();
}

void DataSource::Remove(DataItem* item)
{
    if (Type != Dynamic)
        Kit::Panic("Remove is only for dynamic lists");
    // OnGetFirst also recounts a stale list, which puts right the Prev links used below.
    if (OnGetFirst()) {
        DataItem* walk = First;
        while (walk && walk != item)
            walk = walk->OnGetNext();
        if (!walk)
            Kit::Panic("Item not part of list");
    }
    if (item->Prev)
        item->Prev->Next = item->Next.Get();
    else
        OnSetFirst(item->Next);
    if (item->Next)
        item->Next->Prev = item->Prev.Get();
    else
        OnSetLast(item->Prev);
    // Cleared only now, because joining the neighbours above reads both links.
    item->Prev = nullptr;
    item->Next = nullptr;
    item->group = nullptr;
    if (OnGetCurrent() == item)
        OnSetCurrent(nullptr);
    Invalidate();
}

void DataSource::Notify()
{
    Kit::NotifyObservers(this);
}

void DataSource::Invalidate()
{
    Count = -1;
    Notify();
}

void DataSource::PrintCursor()
{
    if (OnGetCount() <= 0) {
        DorvGuiSettingsPrintQaOutput(globalDorv, nullptr);
        return;
    }
    DataItem* item = GetItemAtAbsolute(OnGetCursor());
    Kit::String path;
    if (item) {
        path = item->Caption;
        if (item->IsSelected())
            path = path + " *";
    }
    // Up through the lists: each list's Parent is the item whose content it is.
    for (Kit::XObject* parent = Parent; auto* up = Kit::Cast<DataItem>(parent);) {
        // Captions go in front, so the outermost comes first: a selected item B in a list under A
        // gives "A.B *".
        path = up->Caption + "." + path;
        DataSource* list = up->OnGetgroup();
        parent = list ? list->Parent.Get() : nullptr;
    }
    const std::string text = path.ToAnsi();
    DorvGuiSettingsPrintQaOutput(globalDorv, text.c_str());
}

void DataSource::LinkStatic(std::initializer_list<DataItem*> items)
{
    DataItem* previous = nullptr;
    for (DataItem* item : items) {
        // `group` stays unset; OnGetgroup falls back to the owner.
        item->Owner = this;
        item->Prev = previous;
        if (previous)
            previous->Next = item;
        else
            First = item;
        previous = item;
    }
    // Makes the next read count the items and find Last, which is not set here.
    Count = -1;
}

}  // namespace ListWidgets
