// A controller on the home network pushing stick files to the simulated
// media layer's renderer: the renderer status the program gets, the pushed
// file playing, and files outside the removable media refused.

#include "tests/media/wrapper/MediaWrapperTestSupport.h"

#include "core/events/MediaEvents.h"
#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/dorv/DorvMedia.h"

using namespace MediaWrapperTest;

namespace {

class RendererPushTest : public MediaWrapperTest::Fixture {
public:
    void SetUp() override
    {
        MediaWrapperTest::Fixture::SetUp();
        ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
        View->Events.Clear();
    }
    // The renderer statuses the program got: kind, state, URI.
    std::vector<std::tuple<int32_t, int32_t, std::string>> Pushes()
    {
        std::vector<std::tuple<int32_t, int32_t, std::string>> pushes;
        for (Core::Event* event : View->Events)
            if (auto* dmr = Kit::Cast<Events::DMRStatusEvent>(event))
                pushes.emplace_back(dmr->Code1, dmr->Code2, dmr->String0.ToUtf8());
        View->Events.Clear();
        return pushes;
    }
    // The layer's renderer bit, through the bridge as the settings switch it.
    void Renderer(bool on)
    {
        DorvMediaEnableDLNA(globalDorv, on ? 3 : 1);
        Bridge->DmrEnabled = on;
    }
};

TEST_F(RendererPushTest, OnlyARunningRendererReportsAPushAndItsStop)
{
    const std::string red = "/mnt/removable/usba/Photos/01-red.png";
    Renderer(false);
    EXPECT_TRUE(Dorv::PushMedia("photo", red));
    Answer(0);
    EXPECT_TRUE(Pushes().empty()) << "the renderer is off";

    Renderer(true);
    EXPECT_TRUE(Dorv::PushMedia("photo", red));
    Answer(0);
    EXPECT_EQ(Pushes(), (std::vector<std::tuple<int32_t, int32_t, std::string>> {{10, 3, "file://" + red}}));
    EXPECT_EQ(Bridge->GetDmrMediaItem()->Uri, Kit::String::FromUtf8("file://" + red));
    EXPECT_TRUE(Dorv::PushStop());
    Answer(0);
    EXPECT_EQ(Pushes(), (std::vector<std::tuple<int32_t, int32_t, std::string>> {{10, 4, ""}}));

    // Pushed music plays on the layer: started, then its end after 8 s.
    EXPECT_TRUE(Dorv::PushMedia("music", "/mnt/removable/usba/Music/01-first-light.wav"));
    Answer(0);
    EXPECT_EQ(std::get<0>(Pushes().at(0)), 7);
    Answer(8500);
    EXPECT_TRUE(Traced("=========Media::StatusEvent =========== 5 7 0 8 0"));
}

TEST_F(RendererPushTest, NoFileOutsideTheRemovableMediaIsPushed)
{
    Renderer(true);
    for (const char* file : {"/mnt/removable/usba/../../etc/passwd", "/etc/passwd", "/mnt/removable/usba/None.png",
                             "/mnt/removable/usba/Photos"})
        EXPECT_FALSE(Dorv::PushMedia("photo", file)) << file;
    EXPECT_FALSE(Dorv::PushMedia("slides", "/mnt/removable/usba/Photos/01-red.png"));
    Answer(0);
    EXPECT_TRUE(Pushes().empty());
    EXPECT_EQ(Dorv::RemovablePathOf("file:///mnt/removable/usba/a/../../b"), "");
    EXPECT_EQ(Dorv::RemovablePathOf("dlna://server/x.png"), "");
}

}  // namespace
