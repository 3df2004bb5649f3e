#include "core/structures/MediaAvailability.h"

namespace System {

namespace {

template <int N>
bool AnySet(const int32_t (&counts)[N])
{
    for (int32_t count : counts)
        if (count != 0)
            return true;
    return false;
}

template <int N>
void Force(int32_t (&counts)[N], bool on)
{
    for (int32_t& count : counts)
        count = 0;
    counts[0] = on ? 1 : 0;
}

}  // namespace

bool MediaAvailability::isMusicAvailable()
{
    return AnySet(Music);
}
bool MediaAvailability::arePicturesAvailable()
{
    return AnySet(Pictures);
}
bool MediaAvailability::areMoviesAvailable()
{
    return AnySet(Movies);
}
bool MediaAvailability::isFlashAvailable()
{
    return AnySet(Flash);
}
bool MediaAvailability::isAVCHDAvailable()
{
    return AnySet(AVCHD);
}

void MediaAvailability::debugMusicEnable(bool on)
{
    Force(Music, on);
}
void MediaAvailability::debugPicturesEnable(bool on)
{
    Force(Pictures, on);
}
void MediaAvailability::debugMoviesEnable(bool on)
{
    Force(Movies, on);
}
void MediaAvailability::debugFlashEnable(bool on)
{
    Force(Flash, on);
}

}  // namespace System
