// The media wrapper's start of the media service layer and its DLNA modes.

#include "facade/FacadeTestSupport.h"

#include "media/wrapper/MediaWrapper.h"

namespace {

using testing::ElementsAre;

// Checks how the media wrapper starts the service layer, by the calls it makes and the flags it
// keeps. The layer is initialised first and its DLNA mode set after that; once this has worked,
// further start requests change nothing.
class MediaWrapperTest : public FacadeTest::Fixture {
protected:
    void TearDown() override
    {
        Media = nullptr;
        Collect();
        Fixture::TearDown();
    }

    Kit::Pin<Media::MediaWrapper> Media = Kit::New<Media::MediaWrapper>();
};

TEST_F(MediaWrapperTest, TheLayerStartsOnceInTheAskedDlnaMode)
{
    struct Case {
        bool dlna, renderer;
        const char* mode;
    };
    // The renderer counts only together with DLNA: asked for alone it gives mode 0, DLNA alone
    // gives 1, and both give 3.
    const Case cases[] = {{false, true, "DorvMediaEnableDLNA(null, 0)"},
                          {true, false, "DorvMediaEnableDLNA(null, 1)"},
                          {true, true, "DorvMediaEnableDLNA(null, 3)"}};
    for (const Case& c : cases) {
        Kit::Pin<Media::MediaWrapper> media = Kit::New<Media::MediaWrapper>();
        Forget();
        media->DorvInitialize(c.dlna, c.renderer, true);
        // The second request has every flag reversed, so a repeated start would show in the calls
        // or in the flags below.
        media->DorvInitialize(!c.dlna, !c.renderer, false);
        EXPECT_THAT(Calls("Dorv"), ElementsAre("DorvInit()", c.mode));
        EXPECT_TRUE(media->DorvInitialized);
        EXPECT_EQ(media->DlnaEnabled, c.dlna);
        EXPECT_EQ(media->DmrEnabled, c.dlna && c.renderer);
    }
}

TEST_F(MediaWrapperTest, AFailedStartIsTriedAgain)
{
    // Only the first start fails, with result 5; the next one gets the normal answer.
    Sim::TestMode::SetResult("DorvInit", 5, 1);
    Media->DorvInitialize(true, false, false);
    EXPECT_FALSE(Media->DorvInitialized);
    EXPECT_THAT(Traces, ElementsAre("DorvInit() error, return 5"));
    Media->DorvInitialize(true, false, false);
    EXPECT_TRUE(Media->DorvInitialized);
    // No mode is set after the failed start, so the single mode call follows the second one.
    EXPECT_THAT(Calls("Dorv"), ElementsAre("DorvInit()", "DorvInit()", "DorvMediaEnableDLNA(null, 1)"));
}

TEST_F(MediaWrapperTest, TheRendererIsNotConfiguredInThisProduct)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Media->IsDmrConfiged());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DMR feature is disabled\n");
}

}  // namespace
