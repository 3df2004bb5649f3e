#pragma once

#include "kit/runtime/Kit.h"
#include "media/listwidgets/DataItem.h"

#include <cstdint>

namespace Media {

// One page of browse results: a wrapper of an object list of the media
// service layer (`Handle`). The layer fills `Handle` and `Count` through the
// exported accessors (DataModelExports.cpp); the program chains the pages of
// a folder through `Next` in the order they came, numbers them with `Index`
// and places them in the folder with `Start`.
class DataItemList : public Kit::XObject {
    KIT_CLASS(Media, DataItemList, Kit::XObject)
public:
    // The entry at `index` of the page, made by the layer through the owner's
    // CreateItem or CreateContainer; null when the layer made none.
    ListWidgets::DataItem* GetObjectAt(int32_t index);
    void Done() override;

    Kit::Ref<Kit::XObject> Reserved {this};
    Kit::Ref<DataItemList> Next {this};
    int32_t Handle = 0;
    int32_t Count = 256;
    Kit::Ref<Kit::XObject> Owner {this};
    int32_t Index = 0;
    // The folder's index of the page's first entry: where the window it
    // answers starts.
    int32_t Start = 0;
};

}  // namespace Media
