// Writes the simulated set's sample media into the folder given (the build
// makes data/media with it; the simulated TV copies that onto a new USB disk).

#include "platform/sim/SampleMedia.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!Sim::WriteSampleMedia(argv[1])) {
        std::fprintf(stderr, "%s: cannot write the sample media into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
