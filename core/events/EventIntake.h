#pragma once

#include <cstdint>

extern "C" {
// Called by the middleware on its own threads for every event it reports:
// filters and renumbers the event, copies its payload and posts it to the GUI
// thread. Touches no GUI object.
void velkEventCallback(uint32_t cookie, uint32_t type, void* payload, uint32_t size);
// Called by the event pump on the GUI thread for each posted record: makes
// the event object of the type, fills it from the payload and dispatches it.
void gui_velkEventCallback(uint32_t cookie, uint32_t type, uint32_t size, void* payload);
}

namespace Events {

// The type a middleware event is posted under: the scan reports 14 to 18 are
// renumbered to 8, 9, 10, 12 and 13; every other type keeps its number.
uint32_t PostedType(uint32_t type);

// Where the channel list of a posted scan record starts: right after its
// 36-byte header. Word 8 of the copy is set to this offset when channels
// were found.
constexpr uint32_t ScanListOffset = 36;

// Tells the system manager the network link state of a middleware network
// status (0 wired down, 1 wired up, 3 wireless up); other values are
// reported as unknown on the console and not sent.
void ReportNetworkStatus(int32_t status);

}  // namespace Events
