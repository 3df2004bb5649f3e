#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Media {

// Four counters of one kind of media on a medium, filled by the media
// service layer.
class MediaCount : public Kit::XObject {
    KIT_CLASS(Media, MediaCount, Kit::XObject)
public:
    int32_t Counts[4] = {};
};

// Which kinds of media a medium holds: the layer fills the five groups
// (music, pictures, movies, flash, AVCHD) through the exported accessors.
class MediaAvailability : public Kit::XObject {
    KIT_CLASS(Media, MediaAvailability, Kit::XObject)
public:
    static constexpr int GroupMusic = 0;
    static constexpr int GroupPictures = 1;
    static constexpr int GroupMovies = 2;
    static constexpr int GroupFlash = 3;
    static constexpr int GroupAVCHD = 4;
    static constexpr int GroupCount = 5;

    // The group's record; null outside 0 to 4.
    MediaCount* Group(int group);

    bool isMusicAvailable();
    bool arePicturesAvailable();
    bool areMoviesAvailable();
    // Flash and AVCHD test only their first three counters.
    bool isFlashAvailable();
    bool isAVCHDAvailable();

    // Hand switches: the group's first counter becomes `flag`, the others 0.
    bool debugMusicEnable(bool flag);
    bool debugPicturesEnable(bool flag);
    bool debugMoviesEnable(bool flag);
    bool debugFlashEnable(bool flag);

    int32_t Header = 0;
    Kit::Ref<MediaCount> Music {this, Kit::New<MediaCount>()};
    Kit::Ref<MediaCount> Pictures {this, Kit::New<MediaCount>()};
    Kit::Ref<MediaCount> Movies {this, Kit::New<MediaCount>()};
    Kit::Ref<MediaCount> Flash {this, Kit::New<MediaCount>()};
    Kit::Ref<MediaCount> AVCHD {this, Kit::New<MediaCount>()};
};

}  // namespace Media
