// libFuzzer entry for the media probe's tag reader: any bytes as a music or
// video file (TagLib tells the format by the content) and as an MP4 for the
// movie header walk. A playing time is never negative nor beyond what the
// layer reports. Its first inputs include boxes and chapter frames nested
// some hundred levels deep, so that its runs reach the readers' depths.

#include "fuzz/media/MediaFuzzSeeds.h"

#include "platform/dorv/MediaParsers.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::vector<TestSupport::Bytes> seeds = SampleFiles(1);
    for (TestSupport::Bytes& video : SampleFiles(3))
        seeds.push_back(std::move(video));
    for (TestSupport::HostileFile& deep : TestSupport::DeepMediaFiles(300, 100, 64 << 10, 64 << 10))
        seeds.push_back(std::move(deep.Content));
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Dorv::MediaTags tags = Dorv::Probe::Tags(data, size);
    if (tags.DurationMs < 0 || tags.DurationMs > Dorv::MaxDurationMs ||
        Dorv::Probe::Mp4MovieDurationMs(data, size) < 0 || tags.Title.size() > 255) {
        std::fprintf(stderr, "a playing time below zero or a title too long\n");
        std::abort();
    }
    return 0;
}
