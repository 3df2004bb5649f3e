#pragma once

#include "support/MediaSamples.h"

#include <vector>

// Gives a media fuzzer its first inputs: when the corpus folder named on its
// command line is empty, the seeds are written into it (a run from nothing
// would spend its seconds finding a JPEG header).
void WriteSeeds(int argc, char** argv, const std::vector<TestSupport::Bytes>& seeds);

// The sample stick's files of the browse type (1 music, 2 pictures, 3 video)
// and the hostile files of that type.
std::vector<TestSupport::Bytes> SampleFiles(int type);
