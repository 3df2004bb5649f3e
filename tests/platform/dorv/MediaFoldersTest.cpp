// What the media layer tells of a medium without listing it: how many files
// of each type it holds, looked for within a bound, so that a stick of many
// folders answers at once and counts every type it could not look through.

#include "support/TempFolder.h"

#include "platform/dorv/DorvLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Counts = std::array<int32_t, 3>;

void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(MediaFoldersTest, AMediumCountsItsTypesWithinItsBound)
{
    TestSupport::TempFolder folder("tvui-types-");
    const fs::path medium = folder.Path();
    Touch(medium / "Music" / "a.mp3");
    Touch(medium / "Music" / "b.wav");
    Touch(medium / "Photos" / "Trip" / "c.jpg");
    Touch(medium / "notes.txt");
    EXPECT_EQ(Dorv::CountsOfTypes(medium.string(), 1000, 4096), (Counts {2, 1, 0}));
    EXPECT_EQ(Dorv::CountsOfTypes(medium.string(), 1, 4096), (Counts {1, 1, 0})) << "counts stop at the limit";

    // Deeper than the walk goes: not found, and not unknown either.
    fs::path deep = medium / "Deep";
    for (int level = 0; level < 10; ++level)
        deep /= "d";
    Touch(deep / "film.mp4");
    EXPECT_EQ(Dorv::CountsOfTypes(medium.string(), 1000, 4096), (Counts {2, 1, 0}));

    // More entries than the bound: a type not found in what was looked
    // through counts as present (the folders are read in no set order, so
    // the music and the photo may or may not have been found).
    for (int n = 0; n < 300; ++n)
        fs::create_directories(medium / "Empty" / std::to_string(n));
    const Counts bounded = Dorv::CountsOfTypes(medium.string(), 1000, 100);
    EXPECT_GE(bounded[0], 1);
    EXPECT_GE(bounded[1], 1);
    EXPECT_EQ(bounded[2], 1) << "no video was seen, and the medium was not looked through";
}

}  // namespace
