#include "core/mainapp/Root.h"

namespace MainApp {

void Root::Initialize(int width, int height)
{
    Width = width;
    Height = height;
}

bool Root::DispatchEvent(Core::Event*)
{
    return false;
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

Kit::Rect Root::Update()
{
    return {};
}

}  // namespace MainApp
