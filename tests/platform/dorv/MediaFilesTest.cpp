// The media layer's tag reader: tags and playing times through TagLib, the
// movie header of a video without sound through the one hand-written walk,
// and files made to wrap or overrun that walk read without harm.

#include "support/MediaSamples.h"
#include "support/TempFolder.h"

#include "platform/dorv/MediaFiles.h"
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
        EXPECT_EQ(Dorv::DurationMs(folder.Path() + "/" + c.File), c.DurationMs);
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
        EXPECT_EQ(Dorv::ReadMediaTags(file.Content.data(), file.Content.size()).DurationMs, 0);
        EXPECT_EQ(Dorv::Mp4MovieDurationMs(path), 0);
    }
}

}  // namespace
