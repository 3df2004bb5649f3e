#pragma once

#include "kit/runtime/String.h"

#include <cstdint>

namespace NonMenuSystem {

// What the date and time editors report to the screen that opened them (the
// date-and-time dialog, the recording timer dialogs): every change of a
// value, as the editor shows it. An owner without this interface hears
// nothing.
class DateTimeEditorOwner {
public:
    // Month 0 to 11, day of the month, year (2010 to 2030).
    virtual void UpdateDateSettings(int32_t month, int32_t day, int32_t year) = 0;
    // Hour of the 12-hour clock (1 to 12), minute, and "AM" or "PM".
    virtual void UpdateTimeSettings(int32_t hour, int32_t minute, const Kit::String& ampm) = 0;

protected:
    ~DateTimeEditorOwner() = default;
};

}  // namespace NonMenuSystem
