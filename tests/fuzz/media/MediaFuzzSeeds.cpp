/*
 * Fills an empty corpus folder with starting inputs for a fuzzer, gathered from generated sample
 * media and from the hostile files of one browse type.
 */
#include "fuzz/media/MediaFuzzSeeds.h"

#include "platform/sim/SampleMedia.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

void WriteSeeds(int argc, char** argv, const std::vector<TestSupport::Bytes>& seeds)
{
    for (int i = 1; i < argc; ++i) {
        // Arguments with a leading dash are libFuzzer options; the first other one is taken as the
        // corpus folder.
        if (argv[i][0] == '-')
            continue;
        std::error_code error;
        // A folder that holds inputs already, or cannot be read, is left as it is.
        if (!fs::is_directory(argv[i], error) || !fs::is_empty(argv[i], error))
            return;
        for (size_t n = 0; n < seeds.size(); ++n)
            TestSupport::WriteFile(std::string(argv[i]) + "/seed-" + std::to_string(n), seeds[n]);
        return;
    }
}

std::vector<TestSupport::Bytes> SampleFiles(int type)
{
    std::vector<TestSupport::Bytes> files;
    // The process id keeps fuzzers that start at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tvui-fuzz-seeds-" + std::to_string(::getpid()));
    if (Sim::WriteSampleMedia(folder.string()))
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            // Any other extension gives 0, which matches none of the types 1 to 3.
            const int kind = ext == ".wav" ? 1 : ext == ".mp4" ? 3 : ext == ".png" || ext == ".jpg" ? 2 : 0;
            if (kind != type)
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    std::error_code error;
    fs::remove_all(folder, error);
    for (const TestSupport::HostileFile& file : TestSupport::HostileFiles())
        if (file.Type == type)
            files.push_back(file.Content);
    return files;
}
