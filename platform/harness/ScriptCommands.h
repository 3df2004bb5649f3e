#pragma once

#include "platform/sim/KeyScript.h"

#include <string>

namespace Sim {

// Adds the platform's lines to a key script:
//   command CODE [BYTE ...]   the system manager sends command CODE with the
//                             payload bytes (hex, "0x" optional)
//   event TYPE [BYTE ...]     the middleware posts event TYPE (its own
//                             numbering) with the payload bytes, from its thread
//   standby                   the set goes to standby (power reason)
//   wakeup                    the set wakes up (power reason)
// CODE and TYPE are decimal or "0x" hexadecimal.
void AddScriptCommands(KeyScriptHooks& hooks);

// A stick or card (usba ... usbd, mmc) plugged in or pulled out by hand, as
// the script's `media insert` and `media remove` do: the media service
// reports it, and the recorder finds its disk there again or gone. False for
// a name the set has no slot for.
bool PlugMediumByHand(const std::string& name, bool in);

}  // namespace Sim
