#pragma once

// The Events unit: every event class that travels through the GUI besides the
// kit's own. Receivers tell them apart by class, never by a type number.
#include "core/events/MediaEvents.h"
#include "core/events/MiddlewareEvents.h"
#include "core/events/UserEvents.h"
