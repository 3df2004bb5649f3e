// The media layer's tag reader: tags and playing times through TagLib, the
// movie header of a video without sound through the one hand-written walk,
// files made to wrap or overrun that walk read without harm, and files that
// beat TagLib's stack, memory or time ending only the media probe, whose
// next request is answered by a new one.

#include "support/MediaSamples.h"
#include "support/TempFolder.h"

#include "platform/dorv/MediaFiles.h"
#include "platform/dorv/MediaParsers.h"
#include "platform/sim/SampleMedia.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(MediaFilesTest, TheSampleMediaGiveTheirTagsAndPlayingTimes)
{
    TempFolder folder("tvui-tags-");
    ASSERT_TRUE(Sim::WriteSampleMedia(folder.Path()));
    struct Case {
        const char* File;
        const char* Title;
        const char* Artist;
        const char* Track;
        const char* Year;
        int64_t DurationMs;
    };
    const Case cases[] = {
        {"Music/01-first-light.wav", "First Light", "The Sample Band", "1", "2011", 8000},
        {"Music/03-untagged.wav", "", "", "", "", 3000},
        {"Videos/01-clip-a.mp4", "", "", "", "", 30000},
        {"Videos/03-broken.mp4", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const Dorv::MediaTags tags = Dorv::ReadMediaTags(folder.Path() + "/" + c.File);
        EXPECT_EQ(tags.Title, c.Title);
        EXPECT_EQ(tags.Artist, c.Artist);
        EXPECT_EQ(tags.Track, c.Track);
        EXPECT_EQ(tags.Year, c.Year);
        EXPECT_EQ(tags.DurationMs, c.DurationMs);
        Dorv::MediaTags known;
        ASSERT_TRUE(Dorv::KnownMediaTags(folder.Path() + "/" + c.File, known));
        EXPECT_EQ(known.DurationMs, c.DurationMs);
    }
}

TEST(MediaFilesTest, HostileMusicAndVideoFilesHaveNoPlayingTime)
{
    TempFolder folder("tvui-tags-");
    for (const HostileFile& file : HostileFiles()) {
        if (file.Type == 2)
            continue;
        SCOPED_TRACE(file.Name);
        const std::string path = folder.Path() + "/" + file.Name;
        ASSERT_TRUE(WriteFile(path, file.Content));
        EXPECT_EQ(Dorv::ReadMediaTags(path).DurationMs, 0);
        EXPECT_EQ(Dorv::Probe::Tags(file.Content.data(), file.Content.size()).DurationMs, 0);
        EXPECT_EQ(Dorv::Probe::Mp4MovieDurationMs(path), 0);
    }
}

TEST(MediaFilesTest, FilesThatBeatTheTagReaderAreUnreadAndTheProbeStartsAgain)
{
    TempFolder folder("tvui-tags-");
    ASSERT_TRUE(Sim::WriteSampleMedia(folder.Path()));
    const std::string sample = folder.Path() + "/Music/01-first-light.wav";
    for (const HostileFile& file : DeepMediaFiles(60000, 20000, 1 << 20, 1 << 20)) {
        SCOPED_TRACE(file.Name);
        const std::string path = folder.Path() + "/" + file.Name;
        ASSERT_TRUE(WriteFile(path, file.Content));
        // Nothing of it is a playing time; the chapters' title may be read.
        const Dorv::MediaTags tags = Dorv::ReadMediaTags(path);
        EXPECT_EQ(tags.DurationMs, 0);
        EXPECT_TRUE(tags.Title.empty() || tags.Title == "Deep") << tags.Title;
        // The probe answers the next file whatever became of it.
        const Dorv::MediaTags after = Dorv::ReadMediaTags(sample);
        EXPECT_EQ(after.Title, "First Light");
        EXPECT_EQ(after.DurationMs, 8000);
    }
}

TEST(MediaFilesTest, APlayingTimeBeyondTheTimeRecordIsUnknown)
{
    // 2^32 seconds in the movie header: read as it is by the walk, unknown
    // once it is a playing time.
    for (const HostileFile& file : DeepMediaFiles(1, 1, 4, 8))
        if (file.Name == "endless.mp4") {
            EXPECT_EQ(Dorv::Probe::Mp4MovieDurationMs(file.Content.data(), file.Content.size()),
                      (int64_t {1} << 32) * 1000);
            EXPECT_EQ(Dorv::Probe::Tags(file.Content.data(), file.Content.size()).DurationMs, 0);
        }
}

}  // namespace
