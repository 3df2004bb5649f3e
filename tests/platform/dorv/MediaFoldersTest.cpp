// What the media layer tells of a medium without listing it: how many files
// of each type it holds, looked for within a bound, so that a stick of many
// folders answers at once and counts every type it could not look through.

#include "support/TempFolder.h"

#include "kit/system/Paths.h"
#include "platform/dorv/DorvLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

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

// A file's URI stands for its name's very bytes, UTF-8 or not, in ASCII the
// program hands back unchanged; read back it names that file on the medium
// and nothing outside it.
TEST(MediaFoldersTest, AnEntrysUriGivesBackItsNameAndStaysOnTheMedium)
{
    const std::string folder = "file:///mnt/removable/usba/Names";
    struct Case {
        std::string Name;
        const char* Uri;
    };
    const Case cases[] = {
        {"a.jpg", "file:///mnt/removable/usba/Names/a.jpg"},
        {"My Trip.jpg", "file:///mnt/removable/usba/Names/My Trip.jpg"},
        {"caf\xc3\xa9.jpg", "file:///mnt/removable/usba/Names/caf%C3%A9.jpg"},
        {"lone-\xe2.jpg", "file:///mnt/removable/usba/Names/lone-%E2.jpg"},
        // Read loosely, these bytes would be "../": here they are a name.
        {"\xc0\xae\xc0\xae\xc0\xaf", "file:///mnt/removable/usba/Names/%C0%AE%C0%AE%C0%AF"},
        {"100%.jpg", "file:///mnt/removable/usba/Names/100%25.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Uri);
        const std::string uri = Dorv::UriOfEntry(folder, c.Name);
        EXPECT_EQ(uri, c.Uri);
        EXPECT_EQ(Dorv::RemovablePathOf(uri), Kit::ResolvePath("/mnt/removable/usba/Names/" + c.Name));
    }
    // A URI made elsewhere that climbs out, or cuts its name short, names
    // nothing.
    for (const char* outside :
         {"file:///mnt/removable/usba/../../etc/passwd", "file:///mnt/removable/usba/%2E%2E/%2e%2e/etc/passwd",
          "file:///mnt/removable/usba/a.jpg%00.txt", "file:///mnt/other/a.jpg", "dlna://10.0.0.2/Server/a.jpg"})
        EXPECT_EQ(Dorv::RemovablePathOf(outside), "") << outside;
}

// The stick's volume label is read only from a regular file: a FIFO in its
// place holds no thread, and the stick shows its mount name.
TEST(MediaFoldersTest, AVolumeLabelThatIsNoRegularFileGivesTheMountName)
{
    TestSupport::TempFolder folder("tvui-label-");
    const std::string stick = folder.Path() + "/usba";
    fs::create_directories(stick);
    std::ofstream(stick + ".label") << "HOLIDAYS\nsecond line\n";
    EXPECT_EQ(Dorv::VolumeLabel(stick, "usba"), "HOLIDAYS");
    fs::remove(stick + ".label");
    ASSERT_EQ(::mkfifo((stick + ".label").c_str(), 0600), 0);
    EXPECT_EQ(Dorv::VolumeLabel(stick, "usba"), "usba");
}

}  // namespace
