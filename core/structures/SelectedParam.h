#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace MediaPlayer {

// What one media or recording screen hands the next: the chosen device and
// entry, and the screen the chain returns to at its end. The non-menu
// system's USB pop-up, the media screens and the recording screens all read
// or write it, so it lives below them.
class SelectedParam : public Kit::XObject {
    KIT_CLASS(MediaPlayer, SelectedParam, Kit::XObject)
public:
    bool IsRecordDevice = false;  // the device is a recording disk
    int32_t DeviceIndex = 0;      // in the media wrapper's medium list
    int32_t ItemIndex = 0;        // in the current browse list, or the recorded show
    const Kit::Class* ReturnClass = nullptr;
    Kit::String ItemName;    // the entry's title, or the device's name
    Kit::String DeviceName;  // the device the entry lies on
};

}  // namespace MediaPlayer
