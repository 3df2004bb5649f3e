#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The audio names and services, a part of the settings object
// (RuziRiv::Wrapper derives from it): what the audio key shows and switches
// on the analogue and the digital channels.
class WrapperAudioNames {
public:
    explicit WrapperAudioNames(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // The language of the audio service in use, or "Audio".
    Kit::String GetCurrentAudioService();
    // What the audio key shows: "NOT AVAILABLE" off the tuner, the service's
    // language on a digital channel, Mono/Stereo/SAP on an analogue one; null
    // under the OSD lock.
    Kit::String GetAutoAudioName();
    // The next analogue audio mode, or the next audio service of a digital
    // channel that has more than one.
    void AutoAudioSwitch();
    // The service a window plays; the defaults for a negative window or a
    // failed query.
    CurrentAudioServiceInfo* GetCurrentAudioServiceInfo(int32_t window);
    bool IsOnDigitalChannel();

private:
    // The settings object's generic facade: its OSD lock, current channel and
    // audio services.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
