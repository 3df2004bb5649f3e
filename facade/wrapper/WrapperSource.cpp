// Source operations of the facade: the middleware's source list, which
// source each video window shows, which window shows the tuner, source
// changes with the memory of the source left, the antenna/cable input and
// picture-in-picture.

#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"

namespace Wrapper {

namespace {

// Sources of these types (external applications, media) are never
// remembered as the source left.
bool IsRememberedType(int32_t type)
{
    return type != 7 && type != 9;
}

}  // namespace

int32_t Wrapper::GetNumSources()
{
    int32_t count = 10;
    VELK_GetNumSources(&count);
    return count;
}

int32_t Wrapper::GetSourceId(int32_t index)
{
    int32_t source = 0;
    VELK_GetSourceID(index, &source);
    return source;
}

int32_t Wrapper::GetSourceType(int32_t source)
{
    int32_t type = 1;
    VELK_GetSourceType(source, &type);
    return type;
}

int32_t Wrapper::GetSourceIndex(int32_t source)
{
    if (source == -1)
        return -1;
    const int32_t count = GetNumSources();
    if (count <= 0)
        return 0;
    for (int32_t position = 0; position < count; ++position)
        if (GetSourceId(position) == source)
            return position;
    return count;
}

int32_t Wrapper::GetSourceByType(int32_t start, int32_t type, int32_t occurrence)
{
    const int32_t count = GetNumSources();
    if (count <= 0)
        return -1;
    if (occurrence < 1)
        occurrence = 1;
    if (start < 0)
        start = 0;
    if (start >= count)
        start = count - 1;
    for (int32_t position = start; position < count; ++position) {
        const int32_t source = GetSourceId(position);
        int32_t sourceType = GetSourceType(source);
        // The second kind of PC input is searched for as the first.
        if (sourceType == 10)
            sourceType = 5;
        if (sourceType == type && --occurrence == 0)
            return source;
    }
    return -1;
}

bool Wrapper::IsSourceSelectable(int32_t window, int32_t source)
{
    int8_t selectable = 1;
    if (VELK_IsSourceSelectable(window, source, &selectable) != 0)
        return false;
    return selectable != 0;
}

int32_t Wrapper::GetCurrentSource(int32_t window)
{
    int32_t source = 0;
    VELK_GetCurrentSource(window, &source);
    return source;
}

int32_t Wrapper::GetTunerWindow()
{
    // A window counts only when the middleware names its source and that
    // source's type: the presets of the two queries (source 0, type 1) would
    // otherwise make a sub window that shows nothing look like the tuner.
    for (int32_t window = 0; window < 2; ++window) {
        int32_t source = 0;
        int32_t type = 0;
        if (VELK_GetCurrentSource(window, &source) == 0 && VELK_GetSourceType(source, &type) == 0 && IsTunerType(type))
            return window;
    }
    return -1;
}

bool Wrapper::IsTunerSource()
{
    int32_t source = 0;
    if (VELK_GetCurrentSource(Window, &source) != 0)
        return false;
    int32_t type = 0;
    if (VELK_GetSourceType(source, &type) != 0)
        return false;
    return IsTunerType(type);
}

int32_t Wrapper::SetSource(int32_t window, int32_t source)
{
    // A blocked change reports no error.
    if (GetOSDLock())
        return 0;
    Kit::Trace("set source ", source, "in Window ", window);
    const int32_t current = GetCurrentSource(0);
    const int32_t currentType = GetSourceType(current);
    if (source != current && IsRememberedType(currentType))
        LastSource = current;
    return VELK_SetSource(window, source);
}

bool Wrapper::SetLastSource()
{
    if (LastSource == -1)
        return false;
    SetSource(0, LastSource);
    return true;
}

int32_t Wrapper::SetMainWindowToTuner()
{
    const int32_t tuner = GetSourceByType(0, 1, 1);
    const int32_t current = GetCurrentSource(0);
    if (tuner == current)
        return -1;
    SetSource(0, tuner);
    return current;
}

void Wrapper::SwapSource()
{
    if (GetOSDLock())
        return;
    VELK_SwapSources();
}

// ---- Antenna or cable --------------------------------------------------------------

void Wrapper::OnSetAntCableIn(int32_t value)
{
    AntCableIn = value;
    SetMedium(value);
}

void Wrapper::SetMedium(int32_t medium)
{
    VELK_SetMedium(medium);
    // The channels of the other medium differ: the last-channel memory no
    // longer applies.
    ResetLastChannel();
}

int32_t Wrapper::GetMedium()
{
    int32_t medium = 1;
    VELK_GetMedium(&medium);
    return medium;
}

// ---- Picture-in-picture ---------------------------------------------------------------

void Wrapper::SetPIP(int32_t mode)
{
    VELK_SetDualWindow(mode);
}

int32_t Wrapper::GetPIPState()
{
    // No answer from the middleware counts as one window shown.
    int32_t mode = 0;
    VELK_GetDualWindowMode(&mode);
    return mode;
}

int32_t Wrapper::GetPipPosition()
{
    int32_t position = 0;
    VELK_GetPipPosition(&position);
    return position;
}

void Wrapper::SetPipPosition(int32_t position)
{
    VELK_SetPipPosition(position);
}

bool Wrapper::GetPipAudio()
{
    int8_t on = 0;
    VELK_GetSecondaryWindowAudio(&on);
    return on != 0;
}

void Wrapper::SetPipAudio(bool on)
{
    VELK_SetSecondaryWindowAudio(on ? 1 : 0);
}

}  // namespace Wrapper
