/*
 * Resolves class names through the registry at each use, so a list can test a dialog's class or
 * message one class of receivers.
 */
#include "lists/input/NonMenuLink.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "kit/runtime/ClassRegistry.h"

namespace ListForm {

bool IsOfClass(Kit::XObject* object, const char* className)
{
    return Kit::IsA(object, Kit::FindClass(className));
}

Primitives::KeyRoutingForm* NonMenuOwner(Core::Group* parent, const char* className)
{
    auto* dialog = Kit::Cast<Primitives::KeyRoutingForm>(parent);
    if (!dialog || !IsOfClass(dialog, className) || !IsOfClass(dialog->OnGetParent(), NonMenuSystemClass))
        return nullptr;
    return dialog;
}

void SendToClass(int32_t id, Kit::XObject* data, int32_t param, const char* className)
{
    const Kit::Class* receiver = nullptr;
    // A null name leaves the receiver null, which addresses everybody, so a failed lookup must
    // return here instead of carrying on with the same null.
    if (className) {
        receiver = Kit::FindClass(className);
        if (!receiver) {
            Kit::Trace("No class", className, "to send the message to");
            return;
        }
    }
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, data, param), receiver);
}

}  // namespace ListForm
