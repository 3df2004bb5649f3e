#pragma once

#include "factory/system/SmallMessage.h"

namespace FactorySystem {

// The light-sensor page: "SEN: " and the ambient-light reading, read again
// every 1.5 s and written to the service serial port as well, which the page
// keeps open while it is shown.
class DetectLightSensor : public SmallMessage {
    KIT_CLASS(FactorySystem, DetectLightSensor, SmallMessage)
public:
    DetectLightSensor();

    // The message box's set-up, then the port is opened and the reading shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the page, then the port.
    void Close() override;

    // The poll timer's slot: a new reading, and the next poll.
    void GetLightSensor(Kit::XObject* sender = nullptr);

    int32_t OnGetLightSensor() { return LightSensor; }
    // Keeps the reading and shows (and writes) "SEN: " and its low 16 bits.
    void OnSetLightSensor(int32_t value);

    int32_t LightSensor = 0;
    Kit::Ref<Core::Timer> PollTimer {this, Kit::New<Core::Timer>()};
};

}  // namespace FactorySystem
