/*
 * Enlarges SmallMessage to a 470 by 230 box with centred text; Initialize and the flag word are
 * inherited unchanged.
 */
#include "factory/system/LargeMessage.h"

#include "kit/views/Align.h"

namespace FactorySystem {

LargeMessage::LargeMessage()
{
    OnSetBounds({0, 0, 470, 230});
    WidgetOrigin = {245, 155};
    MessageText->OnSetBounds({40, 20, 420, 200});
    MessageText->OnSetAlignH(Views::AlignCenter);
}

}  // namespace FactorySystem
