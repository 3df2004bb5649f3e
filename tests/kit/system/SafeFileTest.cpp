// Files read so that nothing found at their names can hold the reader: a
// FIFO no one writes, a link, a folder; and a key file others could read is
// made private.

#include "kit/system/SafeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
protected:
    std::string At(const char* name) const { return Folder.Path() + "/" + name; }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so the text is complete before the next call opens it.
    void Write(const char* name, const std::string& text) const { std::ofstream(At(name)) << text; }

    TestSupport::TempFolder Folder {"kit-safefile-"};
};

TEST_F(SafeFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    Write("settings.dat", "value Volume 11\n");
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    // The link points at a regular file that the first case reads without trouble, so the refusal
    // of "link" is about the link itself and not about its target.
    fs::create_symlink(At("settings.dat"), At("link"));
    fs::create_directory(At("folder"));
    // 100 bytes against the limit of 64 passed below; the 16 bytes of settings.dat stay within it.
    Write("large", std::string(100, 'x'));
    struct Case {
        const char* Name;
        Kit::FileRead Answer;
        const char* Contents;
    };
    const Case cases[] = {
        {"settings.dat", Kit::FileRead::Read, "value Volume 11\n"},
        {"missing", Kit::FileRead::Missing, ""},
        // Opening a FIFO no one writes would wait for good; it is refused.
        {"fifo", Kit::FileRead::NotRegular, ""},
        {"link", Kit::FileRead::NotRegular, ""},
        {"folder", Kit::FileRead::NotRegular, ""},
        {"large", Kit::FileRead::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts with text in it, so a refused file passes only if the call empties the string;
        // leaving it untouched would fail the comparison with "".
        std::string contents = "left over";
        EXPECT_EQ(Kit::ReadRegularFile(At(c.Name), 64, contents), c.Answer);
        EXPECT_EQ(contents, c.Contents);
    }
}

TEST_F(SafeFileTest, ALogIsAppendedToOnlyWhenItIsARegularFile)
{
    ASSERT_EQ(::mkfifo(At("fifo.log").c_str(), 0600), 0);
    // A FIFO no one reads would hold a writer's open() for good.
    EXPECT_EQ(Kit::OpenRegularFile(At("fifo.log"), O_WRONLY | O_APPEND | O_CREAT), -1);
    // Nothing exists at this name yet, so the call has to create the file; the read further down
    // checks that the line reached it.
    const int fd = Kit::OpenRegularFile(At("new.log"), O_WRONLY | O_APPEND | O_CREAT);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "line\n", 5), 5);
    ::close(fd);
    std::string contents;
    EXPECT_EQ(Kit::ReadRegularFile(At("new.log"), 64, contents), Kit::FileRead::Read);
    EXPECT_EQ(contents, "line\n");
}

TEST_F(SafeFileTest, AKeyFileOthersCouldReadIsMadePrivate)
{
    struct Case {
        const char* Name;
        mode_t Mode;
        bool MadePrivate;
    };
    const Case cases[] = {
        {"private.key", 0600, false},
        {"readable.key", 0644, true},
        {"group.key", 0640, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(c.Name, "key");
        // The mode is set explicitly because the one a new file gets depends on the process's
        // umask.
        ASSERT_EQ(::chmod(At(c.Name).c_str(), c.Mode), 0);
        // Starts as the opposite of the expected answer, so the call must write the flag in both
        // directions: for private.key it goes in as true and must come out false.
        bool madePrivate = !c.MadePrivate;
        const int fd = Kit::OpenPrivateFile(At(c.Name), madePrivate);
        ASSERT_GE(fd, 0);
        // One byte larger than the three-byte key, so a read of 3 also shows that nothing follows
        // it.
        char bytes[4] = {};
        EXPECT_EQ(::read(fd, bytes, sizeof bytes), 3);
        ::close(fd);
        EXPECT_EQ(madePrivate, c.MadePrivate);
        struct stat status {};
        ASSERT_EQ(::stat(At(c.Name).c_str(), &status), 0);
        // The mask drops the file type bits of st_mode and leaves the permissions, which must be
        // 0600 whether the file started as 0600, 0640 or 0644.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    bool madePrivate = false;
    ASSERT_EQ(::mkfifo(At("fifo.key").c_str(), 0644), 0);
    EXPECT_EQ(Kit::OpenPrivateFile(At("fifo.key"), madePrivate), -1);
}

}  // namespace
