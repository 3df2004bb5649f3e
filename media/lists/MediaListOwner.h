#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace ListForm {

class MediaListItem;

// What the media lists ask of the screen that embeds them (the media browse
// screens): a row was activated, the focused entry changed or its metadata
// arrived. A list whose owner lacks this interface tells nobody.
class MediaListOwner {
public:
    // OK on a row: a folder is entered, a file opened.
    virtual void DoItemActivate(MediaListItem* row) = 0;
    // The focused entry's texts (name, position, resolution, size).
    virtual void UpdateMediaInfo() = 0;
    // The focused row changed (the browse lists): its title and position.
    virtual void UpdateContentInfo() {}

protected:
    ~MediaListOwner() = default;
};

// What the device list asks of the device dialog: a device row was chosen.
class MediumDeviceOwner {
public:
    // `kind`: 0 USB, 1 SD memory, 2 media server.
    virtual void LaunchPlayer(int32_t rowIndex, int32_t handle, int32_t kind, bool available,
                              const Kit::String& name) = 0;

protected:
    ~MediumDeviceOwner() = default;
};

}  // namespace ListForm
