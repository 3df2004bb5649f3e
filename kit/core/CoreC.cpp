/*
 * Forwards C calls to the kit's C++ objects and turns the results back into C types. Each entry
 * converts its handles through As and calls the method only when the target has the right class.
 */
#include "kit/core/CoreC.h"

#include "kit/core/Event.h"
#include "kit/core/Group.h"
#include "kit/core/Root.h"

KIT_EXPORT_CLASS(Core, Event)
KIT_EXPORT_CLASS(Core, KeyEvent)
KIT_EXPORT_CLASS(Core, Root)

namespace {

// Gives null for an object of another class, so a wrong handle is treated like a null one.
template <class T>
T* As(KitObject object)
{
    return Kit::Cast<T>(Kit::FromC(object));
}

}  // namespace

extern "C" {

KitObject CoreGroup__DispatchEvent(KitObject group, KitObject event)
{
    Core::Group* target = As<Core::Group>(group);
    return target ? Kit::ToC(target->DispatchEvent(As<Core::Event>(event))) : nullptr;
}

KitObject CoreGroup__Broadcast(KitObject group, KitObject event)
{
    Core::Group* target = As<Core::Group>(group);
    // Filter 0 asks for no state bits, so no view is left out for its state.
    return target ? Kit::ToC(target->Broadcast(As<Core::Event>(event), 0)) : nullptr;
}

KitObject CoreView__GetRoot(KitObject view)
{
    Core::View* target = As<Core::View>(view);
    return target ? Kit::ToC(target->GetRoot()) : nullptr;
}

KitObject CoreKeyEvent_Initialize(KitObject event, int32_t code, int32_t down)
{
    Core::KeyEvent* target = As<Core::KeyEvent>(event);
    return target ? Kit::ToC(target->Initialize(code, down != 0)) : nullptr;
}

KitRect CoreRoot_Update(KitObject root)
{
    Core::Root* target = As<Core::Root>(root);
    const Kit::Rect area = target ? target->Update() : Kit::Rect {};
    return {area.Left, area.Top, area.Right, area.Bottom};
}

}  // extern "C"
