#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Media {

// A medium, server or controller as the device screens show it: a record the
// bridge builds from an entry of its lists.
class MediumDevice : public Kit::XObject {
    KIT_CLASS(Media, MediumDevice, Kit::XObject)
public:
    static constexpr int16_t TypeUsb = 0;
    static constexpr int16_t TypeSdMemory = 1;
    static constexpr int16_t TypeServer = 2;
    static constexpr int16_t TypeNone = 3;
    static constexpr int16_t TypeOther = 4;
    static constexpr int16_t TypeController = 6;

    bool IsLocal = false;
    bool Available = false;
    int16_t Type = TypeNone;
    Kit::String Name = "0";
    int32_t UID = 0;
    int32_t Detail1 = 0;
    int32_t Detail2 = 0;
    Kit::String Uri = "0";
};

class UsbMediumDevice : public MediumDevice {
    KIT_CLASS(Media, UsbMediumDevice, MediumDevice)
public:
    Kit::String Port;
};

class NetworkMediumDevice : public MediumDevice {
    KIT_CLASS(Media, NetworkMediumDevice, MediumDevice)
public:
    Kit::String IpAddr;
    Kit::String MacAddr;
};

class MediaServer : public NetworkMediumDevice {
    KIT_CLASS(Media, MediaServer, NetworkMediumDevice)
public:
    bool Registered = false;
    int16_t Status = 0;
};

class MediaControllor : public NetworkMediumDevice {
    KIT_CLASS(Media, MediaControllor, NetworkMediumDevice)
public:
    // For a controller: approved to control this set.
    bool Registered = false;
    int16_t Status = 0;
};

// At most eight registered servers; no device selected.
inline constexpr int32_t MediaMEDIA_SERVER_REGISTER_MAX = 8;
inline constexpr int32_t MediaNoneDevice = -1;
inline constexpr int32_t MediaEnabledOpacity = 255;

}  // namespace Media
