#pragma once

// The media service layer: the part of it the core of the UI calls.

#include <cstdint>

extern "C" {

// Starts the media service layer: 0 when it runs.
int32_t DorvInit(void);
// Home-network services of the layer: bit 0 media player (DMP), bit 1 media
// renderer (DMR); 0 switches both off.
int32_t DorvMediaEnableDLNA(void* dorv, int32_t flags);

// Tells the media service layer that the network link changed (0 wired down,
// 1 wired up, 3 wireless up, 5 wireless down), so that it can drop or look
// again for media servers.
void DorvNetworkStatusChanged(void* dorv, uint16_t status);
}
