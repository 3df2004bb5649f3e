/*
 * Fetches the paths of the mounted USB partitions from the middleware and limits the count to the
 * two paths a call can deliver.
 */
#include "facade/ruziriv/USBMountedInfo.h"

#include "facade/wrapper/AnsiText.h"
#include "platform/velk/VelkRecording.h"

#include <algorithm>

namespace RuziRiv {

void USBMountedInfo::GetUSBMountedPoints()
{
    for (int32_t i = 0; i < MountedNum && i < Slots; ++i)
        MountPoints[i] = Kit::String();
    int32_t status = 0;
    int32_t count = 0;
    ::Wrapper::AnsiText<VELK_PATH_SIZE> first;
    ::Wrapper::AnsiText<VELK_PATH_SIZE> second;
    VELK_Get_USB_MountPoint_Count(&status, &count, first.Data(), second.Data());
    // Only two paths come back, whatever the count says.
    MountedNum = std::clamp(count, 0, Delivered);
    // A count of 1 empties slot 1, so no path of a removed partition stays behind.
    MountPoints[0] = MountedNum >= 1 ? first.ToString() : Kit::String();
    MountPoints[1] = MountedNum >= 2 ? second.ToString() : Kit::String();
}

}  // namespace RuziRiv
