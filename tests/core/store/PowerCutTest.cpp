// A save or a backup cut short at any moment, or failing, never costs the
// viewer's settings: the next start finds the old or the new ones, never the
// defaults.

#include "StoreTestSupport.h"

#include "core/store/PersistentDataStore.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>

using PersistentData::Store;
using testing::HasSubstr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

struct PowerCut {};

// Lets a number of steps reach the disk (each written byte, each sync and the
// rename count one), then cuts the power: nothing after that happens.
class PowerSupply {
public:
    explicit PowerSupply(long steps) : steps_(steps) {}

    StorageFileCalls Calls()
    {
        return {
            .Write = [this](int fd, const void* data, size_t size) -> ssize_t {
                Use(0);
                const ssize_t written = ::write(fd, data, std::min<size_t>(size, static_cast<size_t>(steps_)));
                if (written > 0)
                    Use(written);
                return written;
            },
            .Sync =
                [this](int fd) {
                    Use(1);
                    return ::fsync(fd);
                },
            .Rename =
                [this](const char* from, const char* to) {
                    Use(1);
                    return ::rename(from, to);
                },
        };
    }

    long Used() const { return used_; }

private:
    // A call that would use more steps than are left, or any call once none
    // are left, never happens.
    void Use(long n)
    {
        if (steps_ == 0 || steps_ < n)
            throw PowerCut {};
        steps_ -= n;
        used_ += n;
    }

    long steps_;
    long used_ = 0;
};

class PowerCutTest : public StoreTest {
protected:
    // Prepares the disk, runs the operation with power for that many steps and
    // tells whether it was cut. Returns the steps used.
    long RunOnce(const std::function<void()>& prepare, const std::function<void(Store&)>& operation, long steps,
                 bool& cut)
    {
        prepare();
        PowerSupply power(steps);
        Store store;
        store.Initialize(SettingsFile);
        SetStorageFileCalls(power.Calls());
        cut = false;
        try {
            operation(store);
        } catch (const PowerCut&) {
            cut = true;
        }
        SetStorageFileCalls({});
        return power.Used();
    }

    // Cuts the operation after every possible number of steps; after each cut
    // (and afterCut's own damage) a restart must find the old settings until
    // the rename and the new ones from then on, never the defaults.
    void Sweep(const std::function<void()>& prepare, const std::function<void(Store&)>& operation,
               const std::function<void()>& afterCut, long bytes)
    {
        bool cut = false;
        const long total = RunOnce(prepare, operation, LONG_MAX, cut);
        ASSERT_FALSE(cut);
        ASSERT_EQ(total, bytes + 3);  // the bytes, the file's sync, the rename, the directory's sync
        for (long steps = 0; steps <= total; ++steps) {
            RunOnce(prepare, operation, steps, cut);
            EXPECT_EQ(cut, steps < total);
            afterCut();

            int defaults = 0;
            Store restarted;
            restarted.SetRecoverFile(true);
            restarted.SetOnLoadDefaultData([&](Store&) { ++defaults; });
            CaptureStdout();
            restarted.Initialize(SettingsFile);
            GetCapturedStdout();
            ASSERT_EQ(defaults, 0) << "steps " << steps;
            EXPECT_EQ(restarted.GetString("Volume"), steps < bytes + 2 ? "10" : "11") << "steps " << steps;
            EXPECT_EQ(restarted.GetString("Label"), "TV") << "steps " << steps;
        }
    }

    const std::string oldFile = WithTrailer("[Language]=<0>\n[Volume]=<10>\n[Label]=<TV>\n");
    const std::string newFile = WithTrailer("[Language]=<0>\n[Volume]=<11>\n[Label]=<TV>\n");
};

TEST_F(PowerCutTest, SaveCutAtEveryStep)
{
    Sweep(
        [&] {
            WriteBytes(SettingsFile, oldFile);
            std::filesystem::remove(Kit::ResolvePath(BackupFile));
        },
        // A write cut short fails by design: what the disk holds is checked.
        [](Store& store) { static_cast<void>(store.PutString("Volume", "11")); },
        [&] {
            const std::string onDisk = ReadBytes(SettingsFile);
            EXPECT_TRUE(onDisk == oldFile || onDisk == newFile);
        },
        static_cast<long>(newFile.size()));
}

TEST_F(PowerCutTest, BackupCutAtEveryStep)
{
    Sweep(
        [&] {
            WriteBytes(SettingsFile, newFile);
            WriteBytes(BackupFile, oldFile);
        },
        [](Store& store) { store.Backup(); },
        [&] {
            const std::string onDisk = ReadBytes(BackupFile);
            EXPECT_TRUE(onDisk == oldFile || onDisk == newFile);
            WriteBytes(SettingsFile, "damaged");
        },
        static_cast<long>(newFile.size()));
}

TEST_F(PowerCutTest, AFailedSaveReportsItAndKeepsTheOldFile)
{
    const std::pair<const char*, StorageFileCalls> failures[] = {
        {"write", {.Write = [](int, const void*, size_t) -> ssize_t {
             errno = ENOSPC;
             return -1;
         }}},
        {"sync",
         {.Sync =
              [](int) {
                  errno = EIO;
                  return -1;
              }}},
        {"rename",
         {.Rename =
              [](const char*, const char*) {
                  errno = EACCES;
                  return -1;
              }}},
    };
    for (const auto& [name, calls] : failures) {
        SCOPED_TRACE(name);
        WriteBytes(SettingsFile, oldFile);
        Store store;
        store.Initialize(SettingsFile);
        SetStorageFileCalls(calls);
        CaptureStdout();
        EXPECT_EQ(store.PutString("Volume", "11"), 2);
        EXPECT_THAT(GetCapturedStdout(), HasSubstr(std::string("APP Library: UDSM_Save: cannot ") + name));
        SetStorageFileCalls({});
        EXPECT_EQ(ReadBytes(SettingsFile), oldFile);
        EXPECT_FALSE(Exists(std::string(SettingsFile) + ".tmp"));

        // The choice that could not be written is taken back: what the store
        // answers, and writes next time, is what the file holds.
        EXPECT_EQ(store.GetString("Volume"), "10");
        EXPECT_EQ(store.SyncData(), 0);
        EXPECT_EQ(ReadBytes(SettingsFile), oldFile);
    }
}

}  // namespace
