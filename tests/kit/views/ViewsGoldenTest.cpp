// Exact pictures of a small menu built from views, drawn by the root into the
// display's OSD surface: the whole scene, then the update after the focus
// moved to another row.

#include <gtest/gtest.h>

#include "kit/display/Display.h"
#include "kit/forms/Form.h"
#include "kit/graphics/Artwork.h"
#include "kit/graphics/Surface.h"
#include "kit/views/Border.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace {

// Fixes the form's place on the screen and the area both pictures are compared over, 320 by 220
// pixels from (40, 30). The Menu constructor hangs a form with its decoration and three rows under
// the root, and its Focus moves the form's focus and the ring together. The test draws by calling
// Update on the root, then locks the OSD surface to compare pixels. The rectangle each Update
// returns is checked too, so redrawing too much fails even when the picture is right.
constexpr Kit::Rect kScene {40, 30, 360, 250};

using namespace Graphics::Artwork;
// The views are given the addresses of these four bitmaps, so they stand at namespace scope and
// outlive every menu built from them.
Resources::Bitmap PanelArt {"ViewsGoldenPanel", 48, 48, 1, Panel(12, 0xE0302018, 0xFF806040, 2)};
Resources::Bitmap RingArt {"ViewsGoldenRing", 36, 36, 1, RingFrame(10, 3, 0xFFF9BC28)};
Resources::Bitmap CheckArt {"ViewsGoldenCheck", 20, 20, 1, CheckMark(0xFF40E040)};
Resources::Bitmap ArrowArt {"ViewsGoldenArrow", 12, 16, 1, Arrow(Direction::Right, 0xFFFFFFFF, 2)};

template <class T>
T* Place(Core::Group* owner, Kit::Rect bounds)
{
    T* view = Kit::New<T>();
    view->OnSetBounds(bounds);
    owner->Add(view);
    return view;
}

Views::Text* Label(Core::Group* owner, Kit::Rect bounds, const char* text, int size, bool bold, Graphics::Color color)
{
    auto* label = Place<Views::Text>(owner, bounds);
    label->OnSetFont({size, bold});
    label->OnSetColor(color);
    label->OnSetString(text);
    return label;
}

// A menu of three rows with icons, captions (one cut with an ellipsis) and
// arrows; a focus ring follows the focused row.
struct Menu {
    explicit Menu(Core::Root* root)
    {
        GraphicsTest::UiFont();  // registers the UI face
        Form = Place<Forms::Form>(root, kScene);
        Place<Views::Frame>(Form, {0, 0, 320, 220})->OnSetBitmap(&PanelArt);
        auto* title = Label(Form, {0, 6, 320, 40}, "Réglages", 24, true, 0xFFFFFFFF);
        title->OnSetAlignH(Views::AlignCenter);
        title->OnSetAlignV(Views::AlignMiddle);
        auto* rule = Place<Views::Line>(Form, {16, 44, 304, 45});
        rule->OnSetColor(0x80FFFFFF);
        rule->OnSetWidth(2);
        Ring = Place<Views::Frame>(Form, {12, 52, 308, 86});
        Ring->OnSetBitmap(&RingArt);
        Ring->OnSetEdges(Views::EdgeBorder);
        const char* captions[] = {"Picture", "A very long programme title that does not fit", "Sound"};
        for (int i = 0; i < 3; ++i) {
            // Rows are 34 high at a step of 36, which leaves a gap of 2: row 1 is {12, 88, 308,
            // 122} within the form. The icon, caption and arrow below are placed relative to their
            // row.
            Forms::Ctrl* row = Place<Forms::Ctrl>(Form, {12, 52 + i * 36, 308, 86 + i * 36});
            auto* icon = Place<Views::Image>(row, {8, 0, 30, 34});
            icon->OnSetBitmap(&CheckArt);
            icon->OnSetAlignV(Views::AlignMiddle);
            auto* caption = Label(row, {34, 0, 258, 34}, captions[i], 18, false, 0xFFC8C8C8);
            caption->OnSetAlignV(Views::AlignMiddle);
            caption->OnSetEllipsis(true);
            auto* arrow = Place<Views::Image>(row, {258, 0, 288, 34});
            arrow->OnSetBitmap(&ArrowArt);
            arrow->OnSetAlignH(Views::AlignRight);
            arrow->OnSetAlignV(Views::AlignMiddle);
            Rows[i] = row;
        }
        Rows[2]->OnSetOpacity(96);
        auto* note = Place<Views::MultilineText>(Form, {16, 162, 220, 212});
        note->OnSetFont({14, false});
        note->OnSetColor(0xFF7A91BD);
        note->OnSetAlignH(Views::AlignJustify);
        note->OnSetString("Press OK to open the page, or BACK to return to the previous menu.");
        // Reaches 20 pixels past the form's right and bottom edges; the comparison stops at those
        // edges.
        Place<Views::Rectangle>(Form, {230, 170, 340, 240})->OnSetColor(0x6000FF00);
        Place<Views::Border>(Form, {0, 0, 320, 220})->OnSetColor(0x40FFFFFF);
        root->OnSetFocus(Form);
        // Comes last because it needs Form, Ring and Rows filled in.
        Focus(0);
    }

    // The row must be 0 to 2, as it indexes Rows unchecked.
    void Focus(int row)
    {
        Form->OnSetFocus(Rows[row]);
        // The ring and the rows are both children of the form, so the bounds carry over without
        // conversion.
        const Kit::Rect bounds = Rows[row]->OnGetBounds();
        Ring->OnSetBounds(bounds);
    }

    // Plain pointers into the tree under the root, not to be used once the test has let the root
    // go.
    Forms::Form* Form = nullptr;
    Views::Frame* Ring = nullptr;
    Forms::Ctrl* Rows[3] = {};
};

TEST(ViewsGolden, AMenuOfViewsIsDrawnExactlyAndAFocusMoveRedrawsOnlyItsRows)
{
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    Kit::Pin<Core::Root> root = Kit::New<Core::Root>();
    Menu menu(root);
    EXPECT_EQ(root->Update(), (Kit::Rect {0, 0, 960, 540}));
    Graphics::Surface osd(Kit::Display::Instance().Osd());
    ExpectMatchesGolden(osd.Lock(), kScene, "menu.png");
    osd.Unlock();

    menu.Focus(1);
    // Rows 0 and 1 together span {12, 52, 308, 122} in the form; adding its origin (40, 30) gives
    // this rectangle.
    EXPECT_EQ(root->Update(), (Kit::Rect {52, 82, 348, 152}));  // the ring's old and new places
    ExpectMatchesGolden(osd.Lock(), kScene, "menu-row2.png");
    osd.Unlock();
    // Nothing changed since the last update, so the dirty area must be empty.
    EXPECT_EQ(root->Update(), (Kit::Rect {}));
    // The pin has to be dropped before the collection, or the tree would still be held during it.
    root = Kit::Pin<Core::Root>();
    Kit::ReclaimMemory();
}

}  // namespace
