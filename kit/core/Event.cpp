/*
 * Fills a key event; only the code's low 16 bits are kept, so -1 becomes 65535.
 */
#include "kit/core/Event.h"

#include <cstdint>

namespace Core {

KeyEvent* KeyEvent::Initialize(int code, bool down)
{
    Code = static_cast<uint16_t>(code);
    Down = down;
    return this;
}

}  // namespace Core
