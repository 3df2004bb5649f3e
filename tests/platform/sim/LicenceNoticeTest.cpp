// The simulated set's licence notice: every library the program ships with,
// its licence, and the terms of its installed package as the set's 8-bit
// reader shows them.

#include "platform/sim/Licences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class LicenceNoticeTest : public ::testing::Test {
protected:
    // The base name ends in six X's because mkdtemp needs them. It overwrites them in place, so
    // the string has to be writable and Root can be set only once the call has succeeded.
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "licences-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Root); }
    void Package(const std::string& folder, const std::string& copyright)
    {
        std::filesystem::create_directories(Root / folder);
        std::ofstream(Root / folder / "copyright", std::ios::binary) << copyright;
    }

    std::filesystem::path Root;
};

TEST_F(LicenceNoticeTest, EachLibraryIsNamedWithItsLicenceAndItsPackagesTerms)
{
    // The literal is split after \xAF because a hex escape takes in every hex digit that follows,
    // and the "c" of "c Gailly" is one. The bytes C3 AF are U+00EF, which fits in 8 bits and comes
    // out as EF; E2 80 94 is U+2014, which does not fit and comes out as a single '?'.
    Package("zlib1g", "Copyright (C) Jean-lo\xC3\xAF"
                      "c Gailly \xE2\x80\x94 zlib terms\n");
    // This text has no newline at its end, yet the check below looks for one after it: the notice
    // has to close the last line itself.
    Package("libsqlite3-0", "The author disclaims copyright to this source code.");
    const std::string notice = Sim::LicenceNotice(Root.string());
    for (const char* name : {"DirectFB", "FreeType", "SQLite", "libsodium", "libjpeg-turbo", "libpng", "zlib", "TagLib",
                             "libexif", "Liberation fonts"})
        EXPECT_NE(notice.find(std::string("==== ") + name + " ===="), std::string::npos) << name;
    EXPECT_NE(notice.find("Licence: The zlib License"), std::string::npos);
    // UTF-8 becomes the 8-bit text the set reads; what 8 bits cannot hold is '?'.
    EXPECT_NE(notice.find("Jean-lo\xEF"
                          "c Gailly ? zlib terms\n"),
              std::string::npos);
    EXPECT_NE(notice.find("disclaims copyright to this source code.\n"), std::string::npos);
    // A library whose package is not installed still names its licence.
    const size_t directfb = notice.find("==== DirectFB ====");
    // The search starts at the DirectFB heading, so the same words in an earlier section do not
    // count. Were the heading missing, the start would be npos and the search would fail too.
    EXPECT_NE(notice.find("source distribution", directfb), std::string::npos);
    EXPECT_LT(notice.size(), 256u * 1024u) << "the set reads 256 KiB at most";
}

TEST_F(LicenceNoticeTest, AnInstalledNoticeIsWrittenOnceAndNeverThroughALink)
{
    const std::filesystem::path file = Root / "QAVE" / "eula.txt";
    // Root is empty at this point, so the install also has to create the QAVE folder.
    ASSERT_TRUE(Sim::InstallLicenceNotice(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // Four bytes stand in for a notice already there. A size of 4 after the second install shows
    // that the file was neither rewritten nor added to, although the call still reports success.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "kept";
    ASSERT_TRUE(Sim::InstallLicenceNotice(file.string()));
    EXPECT_EQ(std::filesystem::file_size(file), 4u) << "an existing notice stays";

    const std::filesystem::path link = Root / "QAVE" / "link.txt";
    // The link's target does not exist, so a write that followed the link would create
    // elsewhere.txt, which the last check would find.
    std::filesystem::create_symlink(Root / "elsewhere.txt", link);
    EXPECT_TRUE(Sim::InstallLicenceNotice(link.string()));
    EXPECT_FALSE(std::filesystem::exists(Root / "elsewhere.txt"));
}

}  // namespace
