// Picture properties of the settings object that the picture and set-up
// options bind: motion processing, super resolution and the picture-size
// bits of the preferred view mode.

#include "facade/ruziriv/Wrapper.h"

#include "platform/velk/Velk.h"

namespace RuziRiv {

namespace {

// The FRC mode that switches motion processing on.
constexpr int32_t FrcModeOn = 6;
// A super-resolution level above this is "on", with level - 5 as strength.
constexpr int32_t SuperResolutionOnAbove = 5;
constexpr int32_t AutoAspectBit = 0x100;
constexpr int32_t Stretch43Bit = 0x200;

// A plain Get call: the out-value is cleared first, so a call that writes
// nothing reads 0.
template <class Call>
int32_t Read(Call call)
{
    int32_t value = 0;
    call(&value);
    return value;
}

}  // namespace

// ---- Motion processing ---------------------------------------------------------

int32_t Wrapper::OnGetFrcMode()
{
    FrcMode = Read([](int32_t* out) { return VELK_GetFrcMode(out); }) != 0 ? 1 : 0;
    return FrcMode;
}

void Wrapper::OnSetFrcMode(int32_t value)
{
    FrcMode = value;
    VELK_SetFrcMode(value == 1 ? FrcModeOn : value);
}

int32_t Wrapper::OnGetFrcFilm()
{
    FrcFilm = Read([](int32_t* out) { return VELK_GetFrcFilmStrength(out); });
    return FrcFilm;
}

void Wrapper::OnSetFrcFilm(int32_t value)
{
    FrcFilm = value;
    VELK_SetFrcFilmStrength(value);
}

int32_t Wrapper::OnGetFrcVideo()
{
    FrcVideo = Read([](int32_t* out) { return VELK_GetFrcVideoStrength(out); });
    return FrcVideo;
}

void Wrapper::OnSetFrcVideo(int32_t value)
{
    FrcVideo = value;
    VELK_SetFrcVideoStrength(value);
}

// ---- Super resolution ------------------------------------------------------------

int32_t Wrapper::OnGetSuperResolutionStatus()
{
    SuperResolutionStatus = VELK_GetSuperResolutionLevel(Window) > SuperResolutionOnAbove ? 1 : 0;
    return SuperResolutionStatus;
}

void Wrapper::OnSetSuperResolutionStatus(int32_t value)
{
    SuperResolutionStatus = value;
    int32_t level = VELK_GetSuperResolutionLevel(Window);
    // Switching keeps the strength: off drops the "on" step, on adds it.
    if (value == 0) {
        if (level > SuperResolutionOnAbove)
            level -= SuperResolutionOnAbove;
    } else if (level <= SuperResolutionOnAbove) {
        level += SuperResolutionOnAbove;
    }
    VELK_SetSuperResolutionLevel(Window, level);
}

// ---- Picture-size bits -------------------------------------------------------------

int32_t Wrapper::OnGetAutoAspect()
{
    return (GetPreferViewMode() & AutoAspectBit) != 0 ? 1 : 0;
}

void Wrapper::OnSetAutoAspect(int32_t value)
{
    AutoAspect = value;
    const int32_t mode = GetPreferViewMode();
    ::Wrapper::Wrapper::OnSetPreferViewMode(value != 0 ? mode | AutoAspectBit : mode & ~AutoAspectBit);
}

int32_t Wrapper::OnGetStretch43()
{
    return (GetPreferViewMode() & Stretch43Bit) != 0 ? 1 : 0;
}

void Wrapper::OnSetStretch43(int32_t value)
{
    Stretch43 = value;
    const int32_t mode = GetPreferViewMode();
    ::Wrapper::Wrapper::OnSetPreferViewMode(value != 0 ? mode | Stretch43Bit : mode & ~Stretch43Bit);
}

}  // namespace RuziRiv
