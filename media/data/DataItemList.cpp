#include "media/data/DataItemList.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

namespace Media {

ListWidgets::DataItem* DataItemList::GetObjectAt(int32_t index)
{
    if (index < 0) {
        Kit::Trace("aIndex ", index);
        Kit::Panic("Index out of bounds");
    }
    if (index >= Count)
        Kit::Panic("Index exceeds number of objects in the list");
    KitObject entry = nullptr;
    DorvMediaConvertObject(globalDorv, Handle, index, Kit::ToC(Owner.Get()), &entry);
    return Kit::Cast<ListWidgets::DataItem>(Kit::FromC(entry));
}

void DataItemList::Done()
{
    // The layer's object list goes with the page (0: the page has none).
    if (Handle != 0)
        DorvMediaDeleteObjectList(globalDorv, Handle);
}

}  // namespace Media
