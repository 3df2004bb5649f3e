#pragma once

#include "facade/wrapper/Wrapper.h"

#include <cstdint>

namespace Structures {
class EventInfo;
class LocalTime;
}  // namespace Structures

namespace RuziRiv {

// The programme now and next on the current channel, from the guide database
// or the middleware; a part of the settings object (RuziRiv::Wrapper derives
// from it).
class WrapperProgramInfo {
public:
    explicit WrapperProgramInfo(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // The current channel's programme on air from the guide database; null
    // when there is none.
    Structures::EventInfo* DB_GetCurrentProgramInfo();
    // The programme after `current`; null after the guide's end.
    Structures::EventInfo* DB_GetNextProgramInfo(Structures::EventInfo* current);
    // The programme on air from the middleware: an analogue channel's data
    // service (Flag 1) or the digital channel's own guide (Flag 0); empty
    // texts when neither knows one.
    Structures::EventInfo* GetEventInfoByTime(Structures::LocalTime* time);

private:
    // The settings object's generic facade: its current channel and medium.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
