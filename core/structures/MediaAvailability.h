#pragma once

#include "kit/runtime/Object.h"

#include <cstdint>

namespace System {

// The counting rule shared by the availability records: a kind of media is
// there when any of its counters is not 0; a hand switch sets the first
// counter to 0 or 1 and clears the others.
bool AnyCounted(const int32_t* counts, int size);
void ForceCounted(int32_t* counts, int size, bool on);

// A record of media counts.
class MediaCount : public Kit::XObject {
    KIT_CLASS(System, MediaCount, Kit::XObject)
public:
    int32_t Counts[4] = {};
};

// Count words per medium; a medium is available when any of its words is
// not 0. The debug switches force a medium on (first word 1) or off.
class MediaAvailability : public Kit::XObject {
    KIT_CLASS(System, MediaAvailability, Kit::XObject)
public:
    int32_t Music[4] = {};
    int32_t Pictures[4] = {};
    int32_t Movies[4] = {};
    int32_t Flash[4] = {};
    int32_t AVCHD[3] = {};

    bool isMusicAvailable();
    bool arePicturesAvailable();
    bool areMoviesAvailable();
    bool isFlashAvailable();
    bool isAVCHDAvailable();

    void debugMusicEnable(bool on);
    void debugPicturesEnable(bool on);
    void debugMoviesEnable(bool on);
    void debugFlashEnable(bool on);
};

}  // namespace System
