#pragma once

#include "kit/resources/Bitmap.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace ListWidgets {

class DataSource;

// One item of a linked data source: an entry of a media list. Items link to
// their neighbours themselves; in an external list (one whose items are
// fetched by index) `UID` is the item's absolute index and the links are
// fetched from the list on every read.
class DataItem : public Kit::XObject {
    KIT_CLASS(ListWidgets, DataItem, Kit::XObject)
public:
    // The list of the item: `group`, or else the object that embeds the item
    // when that is a data source.
    DataSource* OnGetgroup();
    void OnSetgroup(DataSource* list);

    DataItem* OnGetPrev();
    void OnSetPrev(DataItem* item) { Prev = item; }
    DataItem* OnGetNext();
    void OnSetNext(DataItem* item) { Next = item; }

    // Makes the item its list's current item (nothing without a list).
    virtual void Select();
    // Drops what the item holds for showing; nothing at this level.
    virtual void Release() {}
    virtual void Acquire() {}

    bool IsSelected();
    // In an external list two items are the same when they stand at the same
    // index (UID); elsewhere only an item is the same as itself.
    bool IsSameAsItem(DataItem* other);
    bool IsEnabled() { return true; }

    int32_t OnGetUID() { return UID; }
    void OnSetUID(int32_t uid) { UID = uid; }
    Resources::Bitmap* OnGetBitmap() { return Bitmap; }
    void OnSetBitmap(Resources::Bitmap* bitmap) { Bitmap = bitmap; }
    const Kit::Class* OnGetMenuClass() { return MenuClass; }
    void OnSetMenuClass(const Kit::Class* cls) { MenuClass = cls; }
    const Kit::Class* OnGetInfoClass() { return InfoClass; }
    void OnSetInfoClass(const Kit::Class* cls) { InfoClass = cls; }
    const Kit::Class* OnGetDataSourceClass() { return DataSourceClass; }
    void OnSetDataSourceClass(const Kit::Class* cls) { DataSourceClass = cls; }
    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(const Kit::String& text) { Caption = text; }
    Kit::String OnGetValue() { return Value; }
    void OnSetValue(const Kit::String& text) { Value = text; }
    int32_t OnGetSubUID() { return SubUID; }
    void OnSetSubUID(int32_t uid) { SubUID = uid; }

    int32_t UID = 0;
    Kit::Ref<Resources::Bitmap> Bitmap {this};
    const Kit::Class* MenuClass = nullptr;
    const Kit::Class* InfoClass = nullptr;
    const Kit::Class* DataSourceClass = nullptr;
    // The list the item belongs to (a ListWidgets::DataSource).
    Kit::Ref<Kit::XObject> group {this};
    Kit::Ref<DataItem> Prev {this};
    Kit::Ref<DataItem> Next {this};
    Kit::String Caption;
    Kit::String Value = "Value";
    int32_t SubUID = 0;

    // The object that embeds this item (a static list's own entries), which
    // stands in for `group` when that is not set.
    Kit::Ref<Kit::XObject> Owner {this};
};

}  // namespace ListWidgets
