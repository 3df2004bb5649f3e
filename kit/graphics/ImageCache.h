#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace Graphics {

// Images the painter keeps of what it drew (each an Entry with its Pixels),
// found by a hash of what they show and kept within a budget of pixels: the
// least recently used give way to new ones.
template <class Entry>
class ImageCache {
public:
    explicit ImageCache(std::size_t budget) : Budget_(budget) {}

    // The entry under `hash` that `match` accepts, or nullptr; with `touch`
    // it becomes the most recently used.
    template <class Match>
    Entry* Find(std::size_t hash, Match match, bool touch = true)
    {
        const auto [first, last] = Index_.equal_range(hash);
        for (auto found = first; found != last; ++found) {
            const auto node = found->second;
            if (!match(node->second))
                continue;
            if (touch)
                Kept_.splice(Kept_.begin(), Kept_, node);
            return &node->second;
        }
        return nullptr;
    }

    // Keeps `entry` (of at most the budget's pixels) under `hash`; each that
    // gives way is shown to `dropped(hash, entry)` first.
    template <class Dropped>
    Entry& Keep(std::size_t hash, Entry entry, Dropped dropped)
    {
        const std::size_t pixels = entry.Pixels.size();
        while (!Kept_.empty() && Pixels_ + pixels > Budget_) {
            const auto oldest = std::prev(Kept_.end());
            for (auto [found, last] = Index_.equal_range(oldest->first); found != last; ++found) {
                if (found->second == oldest) {
                    Index_.erase(found);
                    break;
                }
            }
            Pixels_ -= oldest->second.Pixels.size();
            dropped(oldest->first, oldest->second);
            Kept_.pop_back();
        }
        Pixels_ += pixels;
        Kept_.emplace_front(hash, std::move(entry));
        Index_.emplace(hash, Kept_.begin());
        return Kept_.front().second;
    }

    Entry& Keep(std::size_t hash, Entry entry)
    {
        return Keep(hash, std::move(entry), [](std::size_t, const Entry&) {});
    }

    void Clear()
    {
        Kept_.clear();
        Index_.clear();
        Pixels_ = 0;
    }

private:
    using Node = std::pair<std::size_t, Entry>;
    const std::size_t Budget_;
    std::list<Node> Kept_;  // most recently used first
    std::unordered_multimap<std::size_t, typename std::list<Node>::iterator> Index_;
    std::size_t Pixels_ = 0;
};

}  // namespace Graphics
