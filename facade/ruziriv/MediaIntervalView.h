#pragma once

namespace RuziRiv {

// The photo viewer, which takes a changed slide-show interval
// (MM_IntervalTime) for its next picture. The settings object finds the open
// viewer by its window id and class name and asks it through this interface,
// since the facade cannot name the media screens.
class MediaIntervalView {
public:
    virtual void ApplyIntervalChange() = 0;

protected:
    ~MediaIntervalView() = default;
};

}  // namespace RuziRiv
