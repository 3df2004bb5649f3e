#pragma once

#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Setup3D.h"
#include "kit/runtime/Kit.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

// What the widgets of the way into 3D (ThreeDStart.h, ThreeDChoosers.h,
// ThreeDNotices.h) share: the set's 3D state and two things they all do.
namespace ThreeD {

// The settings object's 3D state.
inline RuziRiv::Setup3D& State3D()
{
    return *MainApp::Settings().Setup3D.Get();
}

// Applies the 3D state when the GUI thread is next idle.
inline void ApplyAtIdle()
{
    RuziRiv::Setup3D& state = State3D();
    Kit::IdleSignal(Kit::SlotOf(&state, &RuziRiv::Setup3D::ApplyStateSlot), &state);
}

// Shows `labels` for the keys of `mask` on the help bar of the widget's
// non-menu system.
inline void ShowHelp(NonMenuSystem::WidgetClass* widget, int32_t mask, const Kit::String& labels)
{
    if (NonMenuSystem::NonMenuSystem* owner = widget->OnGetNonMenuSystem())
        owner->UpdateHelp(mask, labels);
}

// Whether `cls` is exactly `which`.
inline bool Is(const Kit::Class* cls, const Kit::Class& which)
{
    return cls == &which;
}

}  // namespace ThreeD
