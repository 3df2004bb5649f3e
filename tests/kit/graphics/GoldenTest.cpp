/*
 * Draws one fixed scene and compares it with stored pictures at two points of its way to the
 * screen. The first test reads the OSD's own pixels with their alpha; the second presents the OSD,
 * saves a screenshot and compares the decoded picture without alpha. Both share DrawScene and
 * kScene, so a change to either affects both golden pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/display/Display.h"
#include "kit/display/PngWriter.h"
#include "kit/graphics/Artwork.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/Surface.h"
#include "kit/graphics/TextLayout.h"
#include "kit/resources/PngReader.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"
#include "tests/support/GoldenImage.h"

using namespace Graphics;

namespace {

// The scene sits at this place of the 960 x 540 OSD.
constexpr Kit::Rect kScene {40, 30, 360, 210};

// A small menu-like scene that uses every kind of drawing: a translucent
// nine-part panel, bold and plain text with alignment and ellipsis, a focus
// ring, icons with alpha and opacity, lines, borders, a translucent fill and a
// filtered enlargement.
void DrawScene(Painter& painter)
{
    using namespace Artwork;
    // These bitmaps are static: they are built on the first call and reused when the other test
    // draws the scene in the same process.
    static Resources::Bitmap panel("GoldenPanel", 48, 48, 1, Panel(12, 0xE0302018, 0xFF806040, 2));
    static Resources::Bitmap ring("GoldenRing", 36, 36, 1, RingFrame(10, 3, 0xFFF9BC28));
    static Resources::Bitmap check("GoldenCheck", 20, 20, 1, CheckMark(0xFF40E040));
    static Resources::Bitmap arrow("GoldenArrow", 12, 16, 1, Arrow(Direction::Right, 0xFFFFFFFF, 2));
    static Resources::Bitmap dot("GoldenDot", 12, 12, 1, Dot(0xFF2020FF));

    const Font& title = GraphicsTest::UiFont(24, true);
    const Font& body = GraphicsTest::UiFont(18);
    Painter::Scope scope(painter);
    // The origin moves before the clip is set, because ClipTo works in translated coordinates: {0,
    // 0, 320, 180} becomes {40, 30, 360, 210} on the OSD.
    painter.Translate(kScene.Left, kScene.Top);
    painter.ClipTo({0, 0, kScene.Width(), kScene.Height()});

    painter.DrawNinePart({0, 0, 320, 180}, panel);
    DrawTextLine(painter, title, u"Réglages", {0, 6, 320, 40}, 0xFFFFFFFF, AlignH::Center, AlignV::Center, false);
    painter.DrawLine({16, 44}, {303, 44}, 0x80FFFFFF, 2);
    const std::u16string_view rows[] = {u"Picture", u"A very long programme title that does not fit", u"Sound"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 52, 88 and 124; each is 34 high, which leaves a gap of 2.
        const int top = 52 + i * 36;
        if (i == 1)
            painter.DrawNinePart({12, top, 308, top + 34}, ring);
        painter.DrawBitmap({20, top + 7}, check, 0, i == 2 ? 96 : 255);
        DrawTextLine(painter, body, rows[i], {46, top, 270, top + 34}, i == 1 ? 0xFFFFFFFF : 0xFFC8C8C8, AlignH::Left,
                     AlignV::Center, true);
        painter.DrawBitmap({282, top + 9}, arrow);
    }
    DrawTextLine(painter, body, u"3/3", {230, 160, 312, 180}, 0xFF7A91BD, AlignH::Right, AlignV::Bottom, false);
    // This fill reaches past the 320 by 180 scene, so the clip keeps only 70 by 30 of its 90 by 50
    // pixels.
    painter.FillRect({250, 150, 340, 200}, 0x6000FF00);
    painter.DrawBorder({0, 0, 320, 180}, 0x40FFFFFF, 1);
    painter.DrawBitmap({150, 160}, dot, 0, 128);
    // The 12 by 12 dot grows to 48 by 18, a different factor each way.
    painter.DrawBitmapStretched({20, 158, 68, 176}, dot, 0, 255, Filter::Bilinear);
}

void ExpectMatchesGolden(const Resources::PixelBuffer& pixels, const Kit::Rect& area, const std::string& name,
                         bool withAlpha)
{
    TestSupport::ExpectMatchesGolden(pixels, area, "tests/kit/graphics/golden", name, withAlpha);
}

TEST(GoldenTest, SceneOnTheOsdIsExact)
{
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    Surface osd(Kit::Display::Instance().Osd());
    {
        Painter painter(osd);
        // The display is shared by the tests of a process, so what an earlier one drew has to be
        // cleared first.
        painter.Clear(0);
        DrawScene(painter);
    }
    // The OSD keeps the scene's alpha for the mixer.
    Resources::PixelBuffer pixels = osd.Lock();
    ASSERT_TRUE(pixels.IsValid());
    ExpectMatchesGolden(pixels, kScene, "scene-osd.png", true);
    osd.Unlock();
}

TEST(GoldenTest, PresentedSceneOverVideoIsExact)
{
    ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
    Kit::Display& display = Kit::Display::Instance();
    Surface osd(display.Osd());
    {
        Painter painter(osd);
        painter.Clear(0);
        DrawScene(painter);
    }
    // A Rect's right and bottom lie just outside it, while this region names its last column and
    // row, 359 and 209.
    display.Present({kScene.Left, kScene.Top, kScene.Right - 1, kScene.Bottom - 1});
    const std::string shot = "golden-actual-screen.png";
    ASSERT_TRUE(display.SaveScreenshot(shot));
    Resources::PngImage screen;
    ASSERT_TRUE(Resources::ReadPng(shot, screen));
    // The file is removed once decoded and before the comparison, so a mismatch does not leave it
    // behind.
    std::filesystem::remove(shot);
    // This buffer only points into the decoded image, whose rows follow each other without
    // padding, so screen must outlive it.
    const Resources::PixelBuffer pixels {screen.Argb.data(), screen.Width, screen.Height, screen.Width};
    ExpectMatchesGolden(pixels, kScene, "scene-screen.png", false);
}

}  // namespace
