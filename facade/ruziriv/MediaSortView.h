#pragma once

namespace RuziRiv {

// A media browse screen that re-sorts its list when the sort order setting
// (MM_SortMode) is written. The settings object finds the open screen by its
// window id and class name and asks it through this interface, since the
// facade cannot name the media screens.
class MediaSortView {
public:
    virtual void ApplySortChange() = 0;

protected:
    ~MediaSortView() = default;
};

}  // namespace RuziRiv
