/*
 * Reads and overwrites the count words of each medium. The members only pick an array; the
 * templates add its length and the pointer-and-size functions do the work. Forcing replaces the
 * counts in place, so the earlier values are lost.
 */
#include "core/structures/MediaAvailability.h"

namespace System {

bool AnyCounted(const int32_t* counts, int size)
{
    for (int i = 0; i < size; ++i)
        if (counts[i] != 0)
            return true;
    return false;
}

void ForceCounted(int32_t* counts, int size, bool on)
{
    // Every word must go, or off would fail: {0, 3, 0, 0} would still count as available.
    for (int i = 0; i < size; ++i)
        counts[i] = 0;
    if (size > 0)
        counts[0] = on ? 1 : 0;
}

namespace {

// N comes from the array type, so AVCHD is scanned over 3 words, the others over 4.
template <int N>
bool AnySet(const int32_t (&counts)[N])
{
    return AnyCounted(counts, N);
}

template <int N>
void Force(int32_t (&counts)[N], bool on)
{
    ForceCounted(counts, N, on);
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
