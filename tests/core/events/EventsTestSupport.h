#pragma once

#include "core/events/EventIntake.h"
#include "core/events/EventTranslation.h"
#include "core/events/Events.h"
#include "platform/sim/EventBus.h"
#include "platform/velk/VelkCore.h"
#include "root/driver/DriverTestSupport.h"
#include "root/driver/GuiTask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace EventsTest {

using Sim::PayloadWriter;

// The driver fixture with the middleware subscribed to the intake, every gate
// open and the deferred initialisation done.
class EventFixture : public DriverTest::DriverFixture {
protected:
    void SetUp() override
    {
        DriverFixture::SetUp();
        gTVProcessKeysandEvents = 1;
        gKeyEventFlushMarkerFound = 1;
        ctvInited = 1;
        VELK_SubscribeEventClient(velkEventCallback, 0);
        Events::SetFactoryCommandProcessor(nullptr);
    }

    void TearDown() override
    {
        Events::SetFactoryCommandProcessor(nullptr);
        ctvInited = 0;
        DriverFixture::TearDown();
    }

    // Runs the pump until the GUI event buffer is empty.
    void Pump()
    {
        while (Buffer_->HasEvent(Buffer_) == DFB_OK)
            handleEvent(0);
    }

    // Delivers a middleware event and pumps it through the GUI.
    void Deliver(uint32_t type, const std::vector<uint8_t>& payload = {}, int64_t cookie = -1)
    {
        Sim::TestMode::InjectEvent(type, payload, cookie);
        Pump();
    }

    int ReceivedCount() const { return RootObject->Received.Count(); }
    Core::Event* Received(int index) const { return RootObject->Received[index]; }
    // The one event that reached the root, as T (null when it is not exactly one T).
    template <class T>
    T* Only() const
    {
        return ReceivedCount() == 1 ? Kit::Cast<T>(Received(0)) : nullptr;
    }
    void Forget() { RootObject->Received.Clear(); }
};

}  // namespace EventsTest
