// The loop's screen update: each area the root drew is laid over the video
// and shown on its own, one line larger above and below, so the screen
// between two far changes is left as it was.

#include "DriverTestSupport.h"

#include "kit/views/Rectangle.h"

#include <cstdint>

namespace {

using namespace DriverTest;

constexpr std::uint32_t kBlue = 0xFF000080;
constexpr std::uint32_t kRed = 0xFF800000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class ScreenUpdate : public DriverFixture {
protected:
    void SetUp() override
    {
        DriverFixture::SetUp();
        // The video is one colour; changing it without telling the display
        // shows which parts of the screen were composed again.
        Kit::Display::Instance().SetVideoPainter([this](IDirectFBSurface* target, const DFBRegion& clip) {
            target->SetColor(target, (Video_ >> 16) & 0xFF, (Video_ >> 8) & 0xFF, Video_ & 0xFF, 0xFF);
            target->FillRectangle(target, clip.x1, clip.y1, clip.x2 - clip.x1 + 1, clip.y2 - clip.y1 + 1);
        });
        MainApp::ResetScreenState();
    }

    void TearDown() override
    {
        Kit::Display::Instance().SetVideoPainter({});
        DriverFixture::TearDown();
    }

    // What the viewer sees at (x, y).
    static std::uint32_t Shown(int x, int y)
    {
        IDirectFBWindow* window = Kit::Display::Instance().Window();
        IDirectFBSurface* surface = nullptr;
        if (window->GetSurface(window, &surface) != DFB_OK)
            return 0;
        void* pixels = nullptr;
        int pitch = 0;
        std::uint32_t pixel = 0;
        if (surface->Lock(surface, DSLF_READ, &pixels, &pitch) == DFB_OK) {
            pixel = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch)[x];
            surface->Unlock(surface);
        }
        surface->Release(surface);
        return pixel;
    }

    Views::Rectangle* AddRectangle(const Kit::Rect& bounds, Graphics::Color color)
    {
        auto* rectangle = Kit::New<Views::Rectangle>();
        rectangle->OnSetBounds(bounds);
        rectangle->OnSetColor(color);
        RootObject->Add(rectangle);
        return rectangle;
    }

    std::uint32_t Video_ = kBlue;
};

TEST_F(ScreenUpdate, FarChangesAreShownApartEachOneLineLarger)
{
    UpdateRoot(RootObject);
    ASSERT_EQ(Shown(480, 270), kBlue);

    Video_ = kRed;
    AddRectangle({10, 10, 50, 30}, kGreen);
    AddRectangle({900, 500, 940, 530}, kWhite);
    UpdateRoot(RootObject);

    struct Case {
        int X, Y;
        std::uint32_t Seen;
        const char* What;
    };
    const Case cases[] = {
        {20, 20, kGreen, "the first change"},
        {920, 520, kWhite, "the second change"},
        {20, 9, kRed, "the line above the first change, composed again"},
        {20, 30, kRed, "the line below the first change, composed again"},
        {920, 530, kRed, "the line below the second change, composed again"},
        {920, 531, kBlue, "two lines below the second change"},
        {20, 8, kBlue, "two lines above the first change"},
        {480, 270, kBlue, "the screen between the changes"},
        {920, 20, kBlue, "the corner beside both"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.X, c.Y), c.Seen) << c.What;
}

TEST_F(ScreenUpdate, NothingDrawnShowsNothing)
{
    UpdateRoot(RootObject);
    Video_ = kRed;
    UpdateRoot(RootObject);
    EXPECT_EQ(Shown(480, 270), kBlue);
}

}  // namespace
