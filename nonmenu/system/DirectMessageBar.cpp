#include "nonmenu/system/DirectMessageBar.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/RefInt.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/UserRefInt.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

DirectMessageBar::DirectMessageBar()
{
    OnSetWinID(WinIDs::WIN_ID_DirectMessageBar);
    OnSetLayer(Layers::LAYER_H);
    OnSetSubSystemClass(&NonMenuSystem::ClassOf());
    OnSetFocusOnOpen(false);
    OnSetBounds({0, 0, 760, 60});
    OnTimeOut = Kit::SlotOf(this, &DirectMessageBar::CloseSlot);
}

void DirectMessageBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    Kit::XObject* data = parameter ? parameter->Data.Get() : nullptr;
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(data))
        OnSetMessageType(box->Value);
    else if (auto* number = Kit::Cast<Structures::RefInt>(data))
        OnSetMessageType(number->Value);
}

void DirectMessageBar::OnSetMessageType(int32_t type)
{
    MessageType = type;
    if (type == DirectMsgTypeNotAvailable)
        OnSetTimeOutValue(NotAvailableTimeOut);
    else if (type == DirectMsgTypePleaseWait)
        OnSetTimeOutValue(0);
    else
        OnSetTimeOutValue(DefaultTimeOut);
}

void DirectMessageBar::CloseSlot(Kit::XObject*)
{
    Close();
}

}  // namespace NonMenuSystem
