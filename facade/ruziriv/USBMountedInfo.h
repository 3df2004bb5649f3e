#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The mounted USB partitions the media device selection offers: the
// middleware names at most two of them.
class USBMountedInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, USBMountedInfo, Kit::XObject)
public:
    static constexpr int32_t Slots = 4;
    static constexpr int32_t Delivered = 2;

    void GetUSBMountedPoints();
    int32_t GetMountedNum() { return MountedNum; }

    Kit::String MountPoints[Slots];
    int32_t MountedNum = 0;
};

}  // namespace RuziRiv
