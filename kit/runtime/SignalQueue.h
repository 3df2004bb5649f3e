#pragma once

// The queue behind posted and idle signals; internal to kit/runtime.

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "kit/runtime/Object.h"
#include "kit/runtime/Slot.h"

namespace Kit::Detail {

// What makes two queued signals the same: the slot, plus the observed object
// for observer notifications (an observer of two objects hears about each).
struct SignalKey {
    XObject* Object;
    Method Handler;
    XObject* Subject;
    bool operator==(const SignalKey& other) const noexcept
    {
        return Object == other.Object && Handler == other.Handler && Subject == other.Subject;
    }
};

struct SignalKeyHash {
    std::size_t operator()(const SignalKey& key) const noexcept
    {
        uint64_t words[2] = {};
        static_assert(sizeof(Method) <= sizeof(words));
        std::memcpy(words, &key.Handler, sizeof(Method));
        std::size_t h = std::hash<const void*> {}(key.Object);
        h ^= std::hash<uint64_t> {}(words[0]) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= std::hash<uint64_t> {}(words[1]) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= std::hash<const void*> {}(key.Subject) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h;
    }
};

// A queue of waiting signals in arrival order. Each key waits at most once:
// an open-addressing index finds a waiting entry so that it can be moved or
// updated. The index maps a key to its latest entry; an entry that already ran
// or moved is recognised by its Live flag, so nothing is ever erased from the
// index - it is rebuilt when a run ends or when it fills up.
class SignalQueue {
public:
    enum class Repeat { MoveToEnd, Collapse };

    void Add(const SignalKey& key, XObject* sender, Repeat repeat)
    {
        if ((Used_ + 1) * 2 > Slots_.size())
            Rebuild();
        uint32_t& slot = Find(key);
        if (slot && Items_[slot - 1].Live) {
            Entry& waiting = Items_[slot - 1];
            if (repeat == Repeat::Collapse) {
                waiting.Sender = sender;
                return;
            }
            waiting.Live = false;
        } else {
            if (!slot)
                ++Used_;
            ++Live_;
        }
        Items_.push_back({key, sender, true});
        slot = static_cast<uint32_t>(Items_.size());
    }

    // Delivers the entries that were waiting when the run began.
    void Run()
    {
        if (Running_)
            return;  // a handler cannot run the queue it is called from
        Running_ = true;
        NoCollection turn;
        const std::size_t end = Items_.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (!Items_[i].Live)
                continue;
            Entry entry = Items_[i];
            Items_[i].Live = false;
            --Live_;
            Signal(SlotValue {entry.Key.Object, entry.Key.Handler}, entry.Sender);
        }
        // Keep what arrived during the run.
        std::erase_if(Items_, [](const Entry& entry) { return !entry.Live; });
        Rebuild();
        Running_ = false;
    }

    bool IsEmpty() const noexcept { return Live_ == 0; }

    void Mark(Marker& marker) const
    {
        for (const Entry& entry : Items_) {
            if (!entry.Live)
                continue;
            marker.Mark(entry.Key.Object);
            marker.Mark(entry.Key.Subject);
            marker.Mark(entry.Sender);
        }
    }

private:
    struct Entry {
        SignalKey Key;
        XObject* Sender;
        bool Live;
    };

    // The index slot of key: the one naming its latest entry, or an empty one.
    uint32_t& Find(const SignalKey& key)
    {
        std::size_t mask = Slots_.size() - 1;
        for (std::size_t at = SignalKeyHash {}(key)&mask;; at = (at + 1) & mask) {
            uint32_t& slot = Slots_[at];
            if (!slot || Items_[slot - 1].Key == key)
                return slot;
        }
    }

    // Indexes the live entries again, with room for as many more.
    void Rebuild()
    {
        if (!Running_ && Items_.size() > 2 * Live_ + 64)
            std::erase_if(Items_, [](const Entry& entry) { return !entry.Live; });
        std::size_t size = 16;
        while (size < 4 * (Live_ + 1))
            size *= 2;
        Slots_.assign(size, 0);
        Used_ = 0;
        for (std::size_t i = 0; i < Items_.size(); ++i) {
            if (!Items_[i].Live)
                continue;
            Find(Items_[i].Key) = static_cast<uint32_t>(i + 1);
            ++Used_;
        }
    }

    std::vector<Entry> Items_;
    std::vector<uint32_t> Slots_;  // entry number + 1; 0 is empty
    std::size_t Used_ = 0;         // occupied slots
    std::size_t Live_ = 0;         // waiting entries
    bool Running_ = false;
};

}  // namespace Kit::Detail
