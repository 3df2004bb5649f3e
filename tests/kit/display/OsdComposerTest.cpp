// Laying the OSD over the video: each OSD pixel covers the video by its
// alpha, and a new video picture is covered again exactly where the OSD
// holds something.

#include "kit/display/OsdComposer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 16;
constexpr std::uint32_t kVideo = 0xFF0000FF;
constexpr std::uint32_t kNewVideo = 0xFF00FF00;
const DFBRegion kAll {0, 0, kWidth - 1, kHeight - 1};

// A screen's worth of pixels in memory.
struct Plane {
    explicit Plane(std::uint32_t fill) : Words(kWidth * kHeight, fill) {}
    Kit::OsdComposer::Pixels Pixels() { return {Words.data(), kWidth * 4}; }
    std::uint32_t& At(int x, int y) { return Words[static_cast<std::size_t>(y * kWidth + x)]; }
    void Fill(std::uint32_t value) { Words.assign(Words.size(), value); }
    std::vector<std::uint32_t> Words;
};

TEST(OsdComposer, EachPixelCoversTheVideoByItsAlpha)
{
    struct Case {
        std::uint32_t Osd, Video, Shown;
    };
    const Case cases[] = {
        {0x00FFFFFF, 0xFF0000FF, 0xFF0000FF},  // transparent: the video
        {0xFF123456, 0xFF0000FF, 0xFF123456},  // opaque: the OSD
        {0x80FF0000, 0xFF0000FF, 0xFF80007F},  // half: each channel rounded
        {0x01FFFFFF, 0xFF000000, 0xFF010101}, {0xFE000000, 0xFFFFFFFF, 0xFF010101},
        {0x40204060, 0xFFC08040, 0xFF987048},
    };
    for (const Case& c : cases) {
        Plane osd(c.Osd);
        Plane target(c.Video);
        Kit::OsdComposer composer(kHeight);
        composer.LayOver(target.Pixels(), osd.Pixels(), kAll);
        EXPECT_EQ(target.At(5, 5), c.Shown) << std::hex << c.Osd << " over " << c.Video;
    }
}

TEST(OsdComposer, ANewPictureIsCoveredWhereTheOsdHoldsSomethingAndWhereItChanged)
{
    Plane osd(0);
    Plane target(kVideo);
    Kit::OsdComposer composer(kHeight);
    osd.At(10, 2) = 0xFF111111;
    osd.At(40, 2) = 0xFF222222;
    osd.At(30, 9) = 0xFF333333;
    composer.LayOver(target.Pixels(), osd.Pixels(), kAll);

    // A dialog closes on row 9 and the change is composed; one more pixel is
    // drawn on row 12 and composed with the new picture.
    osd.At(30, 9) = 0;
    composer.LayOver(target.Pixels(), osd.Pixels(), {20, 8, 50, 10});
    osd.At(5, 12) = 0xFF444444;
    target.Fill(kNewVideo);
    composer.LayOverNewVideo(target.Pixels(), osd.Pixels(), {{0, 12, 20, 12}});

    struct Case {
        int X, Y;
        std::uint32_t Shown;
    };
    const Case cases[] = {
        {10, 2, 0xFF111111}, {40, 2, 0xFF222222}, {25, 2, kNewVideo},
        {30, 9, kNewVideo},  {5, 12, 0xFF444444}, {0, 0, kNewVideo},
    };
    for (const Case& c : cases)
        EXPECT_EQ(target.At(c.X, c.Y), c.Shown) << c.X << "," << c.Y;
}

TEST(OsdComposer, APartOfARowComposedKeepsWhatTheRestOfTheRowHolds)
{
    Plane osd(0);
    Plane target(kVideo);
    Kit::OsdComposer composer(kHeight);
    osd.At(3, 4) = 0xFF111111;
    osd.At(60, 4) = 0xFF222222;
    composer.LayOver(target.Pixels(), osd.Pixels(), kAll);
    // Only the middle of the row changes: both ends still count.
    osd.At(30, 4) = 0xFF333333;
    composer.LayOver(target.Pixels(), osd.Pixels(), {20, 4, 40, 4});
    target.Fill(kNewVideo);
    composer.LayOverNewVideo(target.Pixels(), osd.Pixels(), {});
    EXPECT_EQ(target.At(3, 4), 0xFF111111u);
    EXPECT_EQ(target.At(30, 4), 0xFF333333u);
    EXPECT_EQ(target.At(60, 4), 0xFF222222u);
    EXPECT_EQ(target.At(50, 4), kNewVideo);
}

// A row composed at once goes four pixels at a time; one pixel composed alone
// goes the single-pixel way. Both must give the same words and remember the
// same places, whatever mix of alphas a group of four holds.
TEST(OsdComposer, ARowComposedAtOnceGivesThePixelByPixelWords)
{
    const std::uint32_t kAlphas[] = {0x00, 0x01, 0x80, 0xFE, 0xFF};
    Plane osd(0);
    Plane video(0);
    std::uint32_t seed = 7;
    for (std::uint32_t& word : video.Words) {
        seed = seed * 1103515245u + 12345u;
        word = 0xFF000000u | seed >> 8;
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Row 0 stays transparent; the others mix alphas in runs of
            // different lengths.
            const std::uint32_t alpha = y == 0 ? 0 : kAlphas[(x / (1 + y % 5) + y) % 5];
            osd.At(x, y) = alpha << 24 | (seed >> 8 & 0xFFFFFF);
        }
    }
    Plane whole = video;
    Plane single = video;
    Kit::OsdComposer atOnce(kHeight);
    Kit::OsdComposer oneByOne(kHeight);
    atOnce.LayOver(whole.Pixels(), osd.Pixels(), kAll);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            oneByOne.LayOver(single.Pixels(), osd.Pixels(), {x, y, x, y});
    EXPECT_EQ(whole.Words, single.Words);

    // A new picture is covered where each remembered the OSD holds something.
    whole.Fill(kNewVideo);
    single.Fill(kNewVideo);
    atOnce.LayOverNewVideo(whole.Pixels(), osd.Pixels(), {});
    oneByOne.LayOverNewVideo(single.Pixels(), osd.Pixels(), {});
    EXPECT_EQ(whole.Words, single.Words);
}

}  // namespace
