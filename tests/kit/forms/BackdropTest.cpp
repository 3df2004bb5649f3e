// A form drawn over another form: its solid body hides what lies beneath, its
// faint pixels do not, and over the video picture alone it keeps its
// translucency; forms inside a form are drawn plainly, unless they are panes
// laid over its views.

#include <gtest/gtest.h>

#include <cstdint>

#include "kit/forms/Form.h"
#include "kit/views/Rectangle.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace {

// A form holding one rectangle of `color` (0xAABBGGRR) over its bounds.
Forms::Form* FormOf(Core::Group* owner, Kit::Rect bounds, Graphics::Color color)
{
    auto* form = Kit::New<Forms::Form>();
    form->OnSetBounds(bounds);
    auto* fill = Kit::New<Views::Rectangle>();
    fill->OnSetBounds({0, 0, bounds.Width(), bounds.Height()});
    fill->OnSetColor(color);
    form->Add(fill);
    owner->Add(form);
    return form;
}

TEST(Backdrop, ASolidBodyHidesTheFormsBeneathAndKeepsItsTranslucencyOverThePicture)
{
    constexpr Graphics::Color White = 0xFFFFFFFF;
    struct Case {
        const char* Name;
        Graphics::Color Upper;  // the upper form's only colour
        bool Nested;            // the upper form lies in the lower one
        bool Overlay;           // the upper form is a pane laid over the lower one's views
        bool OverLower;         // the pixel looked at lies over the lower form
        uint32_t Expected;      // the pixel, 0xAARRGGBB
    };
    const Case cases[] = {
        {"a body over the picture keeps its translucency", 0xE0302010, false, false, false, 0xE0102030},
        {"a body over a form hides it", 0xE0302010, false, false, true, 0xFF102030},
        {"a faint shadow over a form lets it through", 0x30000000, false, false, true, 0xFFCFCFCF},
        {"a body inside the form is laid over it plainly", 0xE0302010, true, false, true, 0xFF2D3B49},
        {"a pane inside the form hides its views", 0xE0302010, true, true, true, 0xFF102030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestScreen screen;
        Forms::Form* lower = FormOf(screen.Root.Get(), {0, 0, 100, 100}, White);
        FormOf(c.Nested ? static_cast<Core::Group*>(lower) : screen.Root.Get(), {50, 50, 150, 150}, c.Upper)
            ->OnSetOverlay(c.Overlay);
        screen.Redraw();
        const uint32_t pixel = c.OverLower ? screen.Pixel(60, 60) : screen.Pixel(120, 120);
        EXPECT_EQ(pixel, c.Expected) << std::hex << pixel;
    }
}

}  // namespace
