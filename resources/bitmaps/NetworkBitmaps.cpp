/*
 * Defines the connection test's animations and the octet boxes, giving each bitmap a size, a frame
 * count and a generator. TestAnimation serves both animations; its flag decides only what is drawn
 * beside the dots, two strokes rising from the router or one line joining it to the set. The boxes
 * need no drawing code here and take their panels from the shared style.
 */
#include "resources/bitmaps/NetworkBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kBody = MakeColor(0x90, 0x98, 0xA8);
constexpr Graphics::Color kScreen = MakeColor(0x18, 0x50, 0x80);
constexpr Graphics::Color kDotDim = MakeColor(0x40, 0x48, 0x58);
constexpr int kFrames = 8;
// With as many dots as frames, each dot is lit in exactly one frame of a run.
constexpr int kDots = 8;

// A set on the left, a router on the right and a row of dots between them;
// frame n lights dot n, so the frames played in order send a light across.
Resources::Bitmap::Generator TestAnimation(bool wireless)
{
    return [wireless](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        for (int frame = 0; frame < bitmap.FrameCount(); ++frame) {
            // Frames lie one below the other in the same pixels, so every y is offset by the
            // frame's top: at a height of 54, frame 3 covers rows 162 to 215.
            const float top = static_cast<float>(frame * size.Y);
            const Kit::Rect area {0, frame * size.Y, size.X, (frame + 1) * size.Y};
            Fill(painter, area, kBody, RoundedRect(4, top + 8, 64, top + 44, 4));
            Fill(painter, area, kScreen, RoundedRect(8, top + 12, 60, top + 40, 2));
            Fill(painter, area, kBody, RoundedRect(24, top + 44, 44, top + 50, 1));
            Fill(painter, area, kBody, RoundedRect(262, top + 26, 316, top + 44, 4));
            if (wireless) {
                Fill(painter, area, kBody, Segment({272, top + 26}, {268, top + 8}, 3));
                Fill(painter, area, kBody, Segment({306, top + 26}, {310, top + 8}, 3));
            } else {
                Fill(painter, area, kBody, Segment({64, top + 46}, {262, top + 46}, 2));
            }
            for (int dot = 0; dot < kDots; ++dot) {
                // Centres run from 84 to 245, so with a radius of 5 the row stays between the
                // set's edge at 64 and the router's at 262.
                const float x = 84 + static_cast<float>(dot) * 23;
                Fill(painter, area, dot == frame % kDots ? Style::Accent : kDotDim, Circle(x, top + 27, 5));
            }
        }
    };
}

}  // namespace

Resources::Bitmap AnimationWireless {"AnimationWireless", 320, 54, kFrames, TestAnimation(true)};
Resources::Bitmap AnimationWired {"AnimationWired", 320, 54, kFrames, TestAnimation(false)};
Resources::Bitmap IPAddressNonfocus {"IPAddressNonfocus", 50, 30, 1, Style::Button.Panel()};
Resources::Bitmap IPAddressFocus {"IPAddressFocus", 50, 30, 1, Style::FocusedButton.Panel()};

}  // namespace Bitmaps
