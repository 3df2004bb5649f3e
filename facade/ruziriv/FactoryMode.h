#pragma once

#include <cstdint>

namespace RuziRiv {

// The set's factory mode: off, the factory's adjustment mode (the indicator
// shows "M"; the sliders step by 4, the automatic power-off does not count)
// or the service mode ("S").
enum class FactoryModeKind : uint8_t {
    Off,
    Factory,
    Service,
};

// The letter the mode indicator shows for a mode; empty when it is off.
inline const char* FactoryModeLetter(FactoryModeKind mode)
{
    switch (mode) {
    case FactoryModeKind::Factory:
        return "M";
    case FactoryModeKind::Service:
        return "S";
    case FactoryModeKind::Off:
        break;
    }
    return "";
}

}  // namespace RuziRiv
