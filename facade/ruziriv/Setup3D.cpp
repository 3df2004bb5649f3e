/*
 * Reduces the middleware's input format and display value to one of four display states, and turns
 * a state back into a mode call and an output call. RefreshState goes from the middleware to the
 * fields, ApplyState from the fields to the panel. SwitchTo2DState sets Mode and State first and
 * then has them applied, because ApplyState works from the fields alone.
 */
#include "facade/ruziriv/Setup3D.h"

#include "platform/velk/Velk.h"

#include <cstdio>

namespace RuziRiv {

void Setup3D::MatchInputAndDisplay(int32_t format, int32_t display)
{
    // This comparison is signed, unlike Is3DMode: a negative display counts as 2D, a negative
    // format as 3D.
    const bool display3D = display > 1;
    if (Is3DMode(format))
        State = display3D ? State3D : State3DAs2D;
    else
        State = display3D ? State2DAs3D : State2D;
}

void Setup3D::RefreshState()
{
    int32_t input = 1;
    int32_t mode = 1;
    int32_t display = 1;
    if (VELK_3DTV_GetVideoStatus(&input, &mode, &display) != VELK_OK) {
        std::printf("\nVELK_3DTV_GetVideoStatus returns error\n");
        // A failed call ends as a plain 2D input on a 2D display, whatever it wrote before
        // failing.
        input = mode = display = 1;
    }
    std::printf("[RuziRivSetup3D_RefreshState] >>>> input=%d, mode=%d, display=%d\n", int(input), int(mode),
                int(display));
    Mode = mode;
    Format = input;
    MatchInputAndDisplay(input, display);
    if (State != State2DAs3D)
        OnSetThreeD_LeftRightImage(0);
}

void Setup3D::ApplyState()
{
    switch (State) {
    case State3D:
        SetMode(Is3DMode(Format) ? Format : Mode);
        SetOutput(true);
        break;
    case State2DAs3D:
        SetMode(Mode);
        SetOutput(true);
        break;
    case State2D:
    case State3DAs2D:
        SetMode(Mode);
        SetOutput(false);
        break;
    default:
        break;
    }
}

void Setup3D::ApplyStateSlot(Kit::XObject*)
{
    ApplyState();
}

void Setup3D::SwitchTo2DState(bool idle)
{
    if (Is3DMode(Format)) {
        Mode = Format;
        State = State3DAs2D;
    } else {
        Mode = Mode2D;
        State = State2D;
    }
    // The fields have changed already; only the middleware calls wait, and they use the state
    // found at idle time.
    if (idle)
        Kit::IdleSignal(Kit::SlotOf(this, &Setup3D::ApplyStateSlot), this);
    else
        ApplyState();
}

void Setup3D::SetMode(int32_t mode)
{
    Kit::Trace("Setup3D SetMode", mode);
    if (mode >= 0)
        VELK_3DTV_SetMode(mode);
}

void Setup3D::SetOutput(bool on)
{
    Kit::Trace("Setup3D SetOutput", on ? 1 : 0);
    VELK_3DTV_SetOutput(on ? 1 : 0);
}

void Setup3D::OnSetThreeD_LeftRightImage(int32_t value)
{
    ThreeD_LeftRightImage = value;
    if (VELK_3DTV_Set3DLRReverse(value) != VELK_OK)
        std::printf("\n VELK_3DTV_Set3DLRReverse returns error\n");
}

}  // namespace RuziRiv
