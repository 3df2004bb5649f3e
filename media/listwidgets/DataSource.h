#pragma once

#include "kit/runtime/Kit.h"
#include "media/listwidgets/DataItem.h"

#include <cstdint>

namespace ListWidgets {

// An ordered list of data items with a current item, a cursor and a count of
// visible items. A static list (type 0) is linked once; a dynamic list (type
// 1) is edited with Insert and Remove; an external list (type 2) produces its
// items on demand through GetItemAtAbsolute, which its subclass provides.
//
// Reads of the count, the first, last and current items are lazy: a stale
// count (-1) is recounted by BuildList, which also repairs the Prev links.
// Views attach to the source with the kit's object observers; Notify reaches
// them.
class DataSource : public Kit::XObject {
    KIT_CLASS(ListWidgets, DataSource, Kit::XObject)
public:
    static constexpr int16_t Static = 0;
    static constexpr int16_t Dynamic = 1;
    static constexpr int16_t External = 2;

    bool IsExternal() const { return Type == External; }

    // Recounts a static or dynamic list whose count is stale.
    void BuildList();

    virtual int32_t OnGetCount();
    void OnSetCount(int32_t count) { Count = count; }
    DataItem* OnGetFirst();
    void OnSetFirst(DataItem* item);
    DataItem* OnGetLast();
    void OnSetLast(DataItem* item);
    virtual DataItem* OnGetCurrent();
    virtual void OnSetCurrent(DataItem* item);
    bool OnGetChanged() { return false; }
    // Only true may be set: observers re-read the list.
    virtual void OnSetChanged(bool value);

    DataItem* GetPrev(DataItem* item);
    DataItem* GetNext(DataItem* item);
    int32_t GetIndexOf(DataItem* item);
    int32_t GetIndexOfVisible(DataItem* item);
    // The index-th visible item (null past the end); external lists override.
    virtual DataItem* GetItemAtAbsolute(int32_t index);
    DataItem* GetItemByUID(int32_t uid);
    virtual bool ItemIsVisible(DataItem* item);

    int32_t OnGetCursor();
    void OnSetCursor(int32_t cursor);
    // Moves the cursor (mode 0 to `delta`, 1 by `delta`, 2 to count + `delta`,
    // any other mode to 0), wrapping once; answers the unwrapped distance.
    int32_t MoveCursor(int32_t delta, int32_t mode);
    DataItem* GetItemAtRelative(int32_t delta);

    virtual void Insert(DataItem* item, DataItem* before, DataItem* after);
    virtual void Remove(DataItem* item);

    void Notify();
    void Invalidate();
    // Hands the caption path of the cursor item to the platform's QA output.
    void PrintCursor();
    void Init() {}

    Kit::XObject* OnGetParent() { return Parent; }
    void OnSetParent(Kit::XObject* parent) { Parent = parent; }
    int16_t OnGetType() { return Type; }
    void OnSetType(int16_t type) { Type = type; }

    bool Changed = false;
    int16_t Type = Static;
    Kit::Ref<Kit::XObject> Parent {this};
    Kit::Ref<Kit::XObject> Reserved {this};
    Kit::Ref<DataItem> First {this};
    Kit::Ref<DataItem> Last {this};
    Kit::Ref<DataItem> Current {this};
    int32_t Cursor = -1;
    int32_t Count = -1;
    Kit::Ref<Kit::XObject> EmptyItem {this};

protected:
    // Links a static list's items in the order given (for subclasses that
    // embed their entries).
    void LinkStatic(std::initializer_list<DataItem*> items);

private:
    int32_t Wrap(int32_t target, int32_t count) const;
};

}  // namespace ListWidgets
