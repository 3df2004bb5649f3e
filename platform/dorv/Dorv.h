#pragma once

// The media service layer: the part of it the core of the UI calls.

#include <cstdint>

extern "C" {

// Tells the media service layer that the network link changed (0 wired down,
// 1 wired up, 3 wireless up, 5 wireless down), so that it can drop or look
// again for media servers.
void DorvNetworkStatusChanged(void* dorv, uint16_t status);

}
