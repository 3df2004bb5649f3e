// A medium's files as the media layer opens them: only a regular file opens,
// never waiting on a FIFO; a call that does not come back is given up, and
// the thread left with it ends once the call returns.

#include "support/TempFolder.h"

#include "platform/dorv/MediumFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Waits (for long, on a loaded machine) until no call is left behind.
bool NoneLeftBehind()
{
    for (int i = 0; i < 2000 && Dorv::CallThread::LeftBehind() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Dorv::CallThread::LeftBehind() == 0;
}

TEST(MediumFileTest, OnlyARegularFileOpensAndNothingWaitsOnAFifo)
{
    TestSupport::TempFolder folder("tvui-medium-");
    const std::string photo = folder.Path() + "/photo.jpg";
    std::ofstream(photo) << "pixels";
    const std::string fifo = folder.Path() + "/fifo.jpg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(folder.Path() + "/folder.jpg");

    // Read from the page cache, and (its pages dropped first, where the file
    // system lets them go) by the file's thread.
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "cached");
        if (dropped) {
            const int fd = open(photo.c_str(), O_RDONLY);
            fdatasync(fd);
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            close(fd);
        }
        FILE* file = Dorv::OpenMediumFile(photo);
        ASSERT_NE(file, nullptr);
        char text[16] = {};
        EXPECT_EQ(std::fread(text, 1, sizeof text, file), 6u);
        EXPECT_STREQ(text, "pixels");
        EXPECT_EQ(std::fseek(file, 2, SEEK_SET), 0);
        EXPECT_EQ(std::fgetc(file), 'x');
        std::fclose(file);
    }

    for (const std::string& path :
         {fifo, folder.Path() + "/folder.jpg", folder.Path() + "/missing.jpg", std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Dorv::OpenRegularFile(path), -1);
        EXPECT_EQ(Dorv::OpenMediumFile(path), nullptr);
    }
    EXPECT_TRUE(NoneLeftBehind());
}

// A call that hangs (a read of a pipe no one writes yet) is given up, at its
// stall time or at the caller's abort; its thread takes no other call and
// ends when the read returns.
TEST(MediumFileTest, ACallThatHangsIsGivenUpAndItsThreadEndsWhenItReturns)
{
    for (const bool aborted : {false, true}) {
        SCOPED_TRACE(aborted ? "aborted" : "stalled");
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::atomic<bool> abort {false};
        auto started = std::make_shared<std::atomic<bool>>(false);
        {
            Dorv::CallThread calls(aborted ? 600000 : 50);
            EXPECT_TRUE(calls.Run([] {}, &abort));
            std::thread aborter;
            if (aborted)
                aborter = std::thread([&] {
                    while (!*started)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    abort = true;
                });
            const int from = ends[0];
            EXPECT_FALSE(calls.Run(
                [started, from] {
                    *started = true;
                    char byte = 0;
                    (void)read(from, &byte, 1);
                },
                &abort));
            if (aborter.joinable())
                aborter.join();
            EXPECT_FALSE(calls.Run([] {}, nullptr)) << "a thread left behind takes no other call";
        }
        ASSERT_EQ(write(ends[1], "x", 1), 1);
        EXPECT_TRUE(NoneLeftBehind());
        close(ends[0]);
        close(ends[1]);
    }
}

}  // namespace
