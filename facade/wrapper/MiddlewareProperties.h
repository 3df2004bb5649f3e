#pragma once

#include <cstdint>

// The facade's properties that need no code of their own: the getter reads
// the middleware into the cached field (0 when the middleware does not
// answer) and returns it; the setter stores the field, then writes the
// middleware. The facade (Wrapper::Wrapper) declares the field and the
// accessor pair OnGet<Name>/OnSet<Name> of every row; a property whose
// accessors do more is written out by hand in the class.
// X(Name, middleware getter, middleware setter)
#define WRAPPER_MIDDLEWARE_PROPERTIES(X)                                          \
    /* Picture processing. */                                                     \
    X(DynamicContrast, VELK_GetDynamicContrast, VELK_SetDynamicContrast)          \
    X(ColorManager, VELK_GetCM3D, VELK_SetCM3D)                                   \
    X(GameMode, VELK_GetGameMode, VELK_SetGameMode)                               \
    /* Adjustments of the PC input. */                                            \
    X(VerticalPosition, VELK_GetVerticalPostition, VELK_SetVerticalPostition)     \
    X(HorizontalPosition, VELK_GetHorizontalPosition, VELK_SetHorizontalPosition) \
    X(VGAPhase, VELK_GetPhaseAdjust, VELK_SetPhaseAdjust)                         \
    X(HorizontalSize, VELK_GetHLineAdjust, VELK_SetHLineAdjust)                   \
    X(VerticalSize, VELK_GetVLineAdjust, VELK_SetVLineAdjust)                     \
    /* Sound. */                                                                  \
    X(LipSync, VELK_GetAdditionalAudioDelay, VELK_SetAdditionalAudioDelay)        \
    X(DynamicVolume, VELK_GetAudDynamicVolume, VELK_SetAudDynamicVolume)

namespace Wrapper {

// A Get operation: the out-value starts at its preset and is returned
// whatever the middleware answers.
template <class Call>
int32_t Read(int32_t preset, Call call)
{
    int32_t value = preset;
    call(&value);
    return value;
}

}  // namespace Wrapper
