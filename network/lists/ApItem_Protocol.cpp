/*
 * Varies ApItem so that the MAC column shows mode words: the base fills the row first, then the
 * modes overwrite MacText, while MacAddress keeps the address.
 */
#include "network/lists/ApItem_Protocol.h"

#include "network/lists/ApCourier.h"
#include "network/lists/ApTexts.h"

namespace ListForm {

Kit::XObject* ApItem_Protocol::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ApCourier>(ApItem::GetData(data));
    courier->Mode = Protocol;
    return courier;
}

Kit::XObject* ApItem_Protocol::SetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ApCourier>(data);
    if (!courier) {
        ApItem::SetData(nullptr);
        Protocol = 0;
        MacText->OnSetString({});
        return nullptr;
    }
    ApItem::SetData(courier);
    OnSetProtocol(courier->Mode);
    // OnSetProtocol writes a text even for mode 0, so an empty row is blanked after it.
    if (NetworkName.IsEmpty() && MacAddress.IsEmpty())
        MacText->OnSetString({});
    return courier;
}

void ApItem_Protocol::OnSetProtocol(uint8_t protocol)
{
    Protocol = protocol;
    MacText->OnSetString(WlanModeText(protocol));
}

}  // namespace ListForm
