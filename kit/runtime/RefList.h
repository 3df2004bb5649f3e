#pragma once

#include <cstddef>
#include <vector>

#include "kit/runtime/Object.h"

namespace Kit {

// A field that holds an ordered list of objects (children, list entries, a
// fixed table of references): `Kit::RefList<Views::View> Items{this};`.
// Null entries are allowed. Out-of-range reads answer null.
template <class T>
class RefList : private TracedBase {
public:
    explicit RefList(XObject* owner, int count = 0) : TracedBase(owner), Items_(Clamp(count)) {}
    RefList& operator=(const RefList& other)
    {
        Items_.clear();
        for (XObject* item : other.Items_)
            Items_.push_back(Admitted(item));
        return *this;
    }

    int Count() const noexcept { return static_cast<int>(Items_.size()); }
    bool IsEmpty() const noexcept { return Items_.empty(); }

    T* operator[](int index) const noexcept { return At(index); }
    T* At(int index) const noexcept { return index >= 0 && index < Count() ? static_cast<T*>(Items_[index]) : nullptr; }
    T* First() const noexcept { return At(0); }
    T* Last() const noexcept { return At(Count() - 1); }

    // Replaces the entry at index; ignored when index is out of range.
    void Set(int index, T* item) noexcept
    {
        if (index >= 0 && index < Count())
            Items_[index] = Admitted(item);
    }
    void Append(T* item)
    {
        XObject* admitted = Admitted(item);
        if (admitted || !item)
            Items_.push_back(admitted);
    }
    // Inserts before index (clamped to 0..Count()).
    void Insert(int index, T* item)
    {
        XObject* admitted = Admitted(item);
        if (!admitted && item)
            return;
        index = index < 0 ? 0 : (index > Count() ? Count() : index);
        Items_.insert(Items_.begin() + index, admitted);
    }
    void RemoveAt(int index)
    {
        if (index >= 0 && index < Count())
            Items_.erase(Items_.begin() + index);
    }
    // Removes the first occurrence; answers whether the item was present.
    bool Remove(const XObject* item)
    {
        int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }
    void Clear() noexcept { Items_.clear(); }
    // Grows with nulls or cuts the tail.
    void Resize(int count) { Items_.resize(Clamp(count)); }

    int IndexOf(const XObject* item) const noexcept
    {
        for (std::size_t i = 0; i < Items_.size(); ++i)
            if (Items_[i] == item)
                return static_cast<int>(i);
        return -1;
    }
    bool Contains(const XObject* item) const noexcept { return IndexOf(item) >= 0; }

    class Iterator {
    public:
        explicit Iterator(std::vector<XObject*>::const_iterator it) : It_(it) {}
        T* operator*() const noexcept { return static_cast<T*>(*It_); }
        Iterator& operator++() noexcept
        {
            ++It_;
            return *this;
        }
        bool operator!=(const Iterator& other) const noexcept { return It_ != other.It_; }
        bool operator==(const Iterator& other) const noexcept { return It_ == other.It_; }

    private:
        std::vector<XObject*>::const_iterator It_;
    };
    Iterator begin() const noexcept { return Iterator(Items_.begin()); }
    Iterator end() const noexcept { return Iterator(Items_.end()); }

private:
    static std::size_t Clamp(int count) noexcept { return count > 0 ? static_cast<std::size_t>(count) : 0; }
    static XObject* Admitted(XObject* object) noexcept
    {
        return (Detail::Teardown && object) ? Detail::Admit(object) : object;
    }
    void Trace(Marker& marker) const override
    {
        for (XObject* item : Items_)
            marker.Mark(item);
    }

    std::vector<XObject*> Items_;
};

// A field that holds a list of values which each carry an object in their
// `Object` member (slot values, property reference values):
// `Kit::ValueList<Kit::PropLinkValue<int32_t>> AppTimerRefs{this, 10};`
template <class V>
class ValueList : private TracedBase {
public:
    explicit ValueList(XObject* owner, int count = 0)
        : TracedBase(owner), Items_(count > 0 ? static_cast<std::size_t>(count) : 0)
    {}

    int Count() const noexcept { return static_cast<int>(Items_.size()); }
    // Out-of-range reads answer an empty value.
    V At(int index) const { return index >= 0 && index < Count() ? Items_[index] : V {}; }
    V operator[](int index) const { return At(index); }
    void Set(int index, V value)
    {
        if (index < 0 || index >= Count())
            return;
        if (Detail::Teardown && value.Object && !Detail::Admit(value.Object))
            value = V {};
        Items_[index] = value;
    }
    void Append(V value)
    {
        if (Detail::Teardown && value.Object && !Detail::Admit(value.Object))
            return;
        Items_.push_back(value);
    }
    void RemoveAt(int index)
    {
        if (index >= 0 && index < Count())
            Items_.erase(Items_.begin() + index);
    }
    void Clear() noexcept { Items_.clear(); }
    auto begin() const noexcept { return Items_.begin(); }
    auto end() const noexcept { return Items_.end(); }

private:
    void Trace(Marker& marker) const override
    {
        for (const V& item : Items_)
            marker.Mark(item.Object);
    }

    std::vector<V> Items_;
};

}  // namespace Kit
