#pragma once

// The middleware's channel scans (full band and one physical channel) and
// guide-data scans. Only one channel scan and one guide scan run at a time.

#include <cstdint>

#include "platform/velk/VelkChannel.h"

extern "C" {

// Channel scans. A full scan visits every physical channel of the band of
// `medium` (antenna 2 to 69, cable 1 to 135; `first` and `last` 0 for the whole
// band), reports each with a progress event and ends with the completed event;
// without `additive` the map of that medium is emptied first. VELK_ERROR_STATE
// while a scan runs.
int32_t VELK_StartChannelScan(int32_t medium, int8_t addAnalog, int8_t addDigital, int8_t additive, int16_t first,
                              int16_t last);
int32_t VELK_AbortChannelScan(void);
// Scans one physical channel; the single-scan completed event lists what was found.
int32_t VELK_StartChannelDiscovery(int32_t physical, int8_t addAnalog, int8_t addDigital, int8_t additive, int8_t flag4,
                                   int8_t flag5);
int32_t VELK_AbortChannelDiscovery(void);

// Guide-data scans over the channels of ring 0.
int32_t VELK_EPG_FullChannelScan(int32_t flags, int32_t mode, int32_t count, int32_t medium, int32_t tuner);
int32_t VELK_EPG_SingleChannelScan(int32_t flags, int32_t major, int32_t minor, int32_t tuner);
int32_t VELK_EPG_AbortScan(int32_t flags);
}
