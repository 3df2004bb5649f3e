/*
 * Checks that a medium counts as available when one of its count words is nonzero, even if it is
 * not the first, and that the debug switches overwrite those counts.
 */
#include "core/structures/MediaAvailability.h"
#include "kit/runtime/RuntimeSupport.h"

using System::MediaAvailability;

namespace {

using MediaAvailabilityTest = KitTest::RuntimeTest;

TEST_F(MediaAvailabilityTest, AnyCountWordMakesAMediumAvailable)
{
    auto* media = Kit::New<MediaAvailability>();
    EXPECT_FALSE(media->isMusicAvailable() || media->arePicturesAvailable() || media->areMoviesAvailable() ||
                 media->isFlashAvailable() || media->isAVCHDAvailable());
    media->Pictures[3] = 2;
    media->AVCHD[2] = 1;
    EXPECT_TRUE(media->arePicturesAvailable());
    EXPECT_TRUE(media->isAVCHDAvailable());
    EXPECT_FALSE(media->isMusicAvailable() || media->areMoviesAvailable() || media->isFlashAvailable());
}

TEST_F(MediaAvailabilityTest, DebugSwitchesForceTheFirstWordAndClearTheOthers)
{
    auto* media = Kit::New<MediaAvailability>();
    media->Movies[2] = 5;
    media->debugMoviesEnable(true);
    EXPECT_EQ(media->Movies[0], 1);
    // The switch replaces real counts: the 5 set above is gone and the 1 in the first word alone
    // makes movies available.
    EXPECT_EQ(media->Movies[2], 0);
    EXPECT_TRUE(media->areMoviesAvailable());

    media->Music[1] = 4;
    // Switching off has to clear the later words too, or the 4 in the second would keep music
    // available.
    media->debugMusicEnable(false);
    EXPECT_FALSE(media->isMusicAvailable());
    media->debugFlashEnable(true);
    media->debugPicturesEnable(true);
    EXPECT_TRUE(media->isFlashAvailable() && media->arePicturesAvailable());
    EXPECT_TRUE(media->areMoviesAvailable());
}

}  // namespace
