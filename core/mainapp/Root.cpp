/*
 * Gives the root its screen-sized bounds, leaves event dispatch and the animation query to the
 * kit, and reports no UI on screen.
 */
#include "core/mainapp/Root.h"

namespace MainApp {

void Root::Initialize(int width, int height)
{
    OnSetBounds({0, 0, width, height});
}

Kit::XObject* Root::DispatchEvent(Core::Event* event)
{
    return Core::Root::DispatchEvent(event);
}

bool Root::HasUIOnScreen()
{
    return false;
}

bool Root::IsAnimationActive()
{
    return Kit::IsAnimationActive();
}

void Root::SetTZ707State(int state)
{
    TZ707State = state;
}

}  // namespace MainApp
