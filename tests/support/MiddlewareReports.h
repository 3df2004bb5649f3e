#pragma once

#include "core/events/EventIntake.h"
#include "core/events/EventTranslation.h"
#include "core/events/ProcessState.h"
#include "kit/core/Event.h"
#include "kit/runtime/Object.h"
#include "platform/velk/VelkCore.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace TestSupport {

// The reports of one type that the simulated set sends while a fixture runs
// the program's objects without its threads: kept as the middleware hands
// them to its subscriber, then made into the program's events by the
// program's own intake on the GUI side (gui_velkEventCallback), as the GUI
// thread makes them. One listener at a time; it stops listening when it goes.
class MiddlewareReports {
public:
    explicit MiddlewareReports(uint32_t type)
    {
        std::lock_guard lock(Lock());
        Kept().clear();
        Type() = type;
        VELK_SubscribeEventClient(&Keep, 0);
    }
    ~MiddlewareReports()
    {
        VELK_UnsubscribeEventClient(&Keep, 0);
        std::lock_guard lock(Lock());
        Kept().clear();
    }
    MiddlewareReports(const MiddlewareReports&) = delete;
    MiddlewareReports& operator=(const MiddlewareReports&) = delete;

    size_t Count() const
    {
        std::lock_guard lock(Lock());
        return Kept().size();
    }

    // The program's events of the reports kept so far, in their order; the
    // reports are then forgotten. Call it inside a turn of the GUI loop.
    std::vector<Kit::Pin<Core::Event>> Translate()
    {
        std::vector<Report> reports;
        {
            std::lock_guard lock(Lock());
            reports.swap(Kept());
        }
        Made().clear();
        // The GUI thread takes middleware events once its start-up flush is
        // done; the gates are put back as they were.
        const int32_t accepting = gTVProcessKeysandEvents.exchange(1);
        const int32_t flushed = gKeyEventFlushMarkerFound.exchange(1);
        Events::SetEventSink(&Take);
        for (Report& report : reports)
            gui_velkEventCallback(0, report.Type, static_cast<uint32_t>(report.Payload.size()),
                                  report.Payload.empty() ? nullptr : report.Payload.data());
        Events::SetEventSink(nullptr);
        gTVProcessKeysandEvents = accepting;
        gKeyEventFlushMarkerFound = flushed;
        std::vector<Kit::Pin<Core::Event>> events;
        events.swap(Made());
        return events;
    }

private:
    struct Report {
        uint32_t Type;
        std::vector<uint8_t> Payload;
    };
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static std::vector<Report>& Kept()
    {
        static std::vector<Report> kept;
        return kept;
    }
    static uint32_t& Type()
    {
        static uint32_t type = 0;
        return type;
    }
    static std::vector<Kit::Pin<Core::Event>>& Made()
    {
        static std::vector<Kit::Pin<Core::Event>> made;
        return made;
    }
    static void Keep(uint32_t, uint32_t type, void* payload, uint32_t size)
    {
        std::lock_guard lock(Lock());
        if (type != Type())
            return;
        const auto* bytes = static_cast<const uint8_t*>(payload);
        Kept().push_back({type, bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t> {}});
    }
    static void Take(Core::Event* event) { Made().emplace_back(event); }
};

}  // namespace TestSupport
