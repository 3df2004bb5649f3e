// The settings object's minute counters on the facade's application-timer
// slots: each slot writes the remaining minutes into its property once a
// minute, and the property's setter acts on particular values.

#include "facade/ruziriv/Wrapper.h"

namespace RuziRiv {

namespace {

// Minutes of the 3D viewing limit by its choice 1 to 4; any other is off.
int32_t ThreeDLimitMinutes(int32_t choice)
{
    return choice >= 1 && choice <= 4 ? choice * 30 : 0;
}

}  // namespace

// ---- 3D viewing limit (slot 2) and continual 3D (slot 5) ----------------------------

void Wrapper::Start3DLockTimer()
{
    const int32_t minutes = ThreeDLimitMinutes(OnGetThreeD_EnableTimer());
    Kit::Trace("Set 3D lock time", minutes);
    SetApplicationTimer(APPTIMER_ID_3D, minutes,
                        Kit::RefTo(this, &Wrapper::OnGetRemain3DTime, &Wrapper::OnSetRemain3DTime));
    Stop3DContinualTimer();
}

void Wrapper::Stop3DLockTimer()
{
    Kit::Trace("Stop 3D lock time");
    SetApplicationTimer(APPTIMER_ID_3D, 0, {});
}

void Wrapper::Clear3DLockTimer()
{
    Stop3DLockTimer();
    Accumulated3DTime = 0;
    Remain3DTime = 0;
}

void Wrapper::Start3DContinualTimer()
{
    if (OnGetThreeD_EnableTimer() == 0)
        return;
    Kit::Trace("Set 3D continual timer", Continual3DMinutes);
    SetApplicationTimer(APPTIMER_ID_CONTINUAL_3D, Continual3DMinutes,
                        Kit::RefTo(this, &Wrapper::OnGetRemain3DContinualTime, &Wrapper::OnSetRemain3DContinualTime));
}

void Wrapper::Stop3DContinualTimer()
{
    Kit::Trace("Stop 3D continual timer");
    SetApplicationTimer(APPTIMER_ID_CONTINUAL_3D, 0, {});
}

void Wrapper::OnSetRemain3DTime(int32_t minutes)
{
    Kit::Trace("Remain 3D Time", minutes);
    Remain3DTime = minutes;
    if (minutes != 0)
        return;
    Accumulated3DTime += GetApplicationTimer(APPTIMER_ID_3D);
}

void Wrapper::OnSetRemain3DContinualTime(int32_t minutes)
{
    Kit::Trace("Remain 3D Continual Time", minutes);
    Remain3DContinualTime = minutes;
    // Fifteen minutes out of 3D reset the viewing limit.
    if (minutes == 0 && !Setup3D::Is3DDisplay(Setup3D->State))
        Clear3DLockTimer();
}

void Wrapper::OnSetThreeD_EnableTimer(int32_t value)
{
    WriteKey(ThreeD_EnableTimer, "ThreeD_EnableTimer", value);
    // The minutes already watched of a running limit are kept.
    if (Remain3DTime != 0) {
        const int32_t started = GetApplicationTimer(APPTIMER_ID_3D);
        if (Remain3DTime < started)
            Accumulated3DTime += started - Remain3DTime;
    }
    Start3DLockTimer();
    if (value == 0)
        Accumulated3DTime = 0;
}

}  // namespace RuziRiv
