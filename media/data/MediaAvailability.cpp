/*
 * Answers which kinds of media a medium holds by testing the counters of one group, and hands out
 * a group's record by number so that its counters can be reached from outside.
 */
#include "media/data/MediaAvailability.h"

#include "core/structures/MediaAvailability.h"

namespace Media {

MediaCount* MediaAvailability::Group(int group)
{
    switch (group) {
    case GroupMusic:
        return Music;
    case GroupPictures:
        return Pictures;
    case GroupMovies:
        return Movies;
    case GroupFlash:
        return Flash;
    case GroupAVCHD:
        return AVCHD;
    default:
        return nullptr;
    }
}

bool MediaAvailability::isMusicAvailable()
{
    return System::AnyCounted(Music->Counts, 4);
}
bool MediaAvailability::arePicturesAvailable()
{
    return System::AnyCounted(Pictures->Counts, 4);
}
bool MediaAvailability::areMoviesAvailable()
{
    return System::AnyCounted(Movies->Counts, 4);
}
bool MediaAvailability::isFlashAvailable()
{
    return System::AnyCounted(Flash->Counts, 3);
}
bool MediaAvailability::isAVCHDAvailable()
{
    return System::AnyCounted(AVCHD->Counts, 3);
}

// The result is true whatever the flag, so it tells nothing about the group's new state.
bool MediaAvailability::debugMusicEnable(bool flag)
{
    System::ForceCounted(Music->Counts, 4, flag);
    return true;
}
bool MediaAvailability::debugPicturesEnable(bool flag)
{
    System::ForceCounted(Pictures->Counts, 4, flag);
    return true;
}
bool MediaAvailability::debugMoviesEnable(bool flag)
{
    System::ForceCounted(Movies->Counts, 4, flag);
    return true;
}
bool MediaAvailability::debugFlashEnable(bool flag)
{
    // Covers four counters, one more than isFlashAvailable tests, so the untested fourth is
    // overwritten as well.
    System::ForceCounted(Flash->Counts, 4, flag);
    return true;
}

}  // namespace Media
