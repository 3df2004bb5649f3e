#pragma once

#include <cstdint>

#include "kit/views/MultilineText.h"

namespace RuziRiv {

// The text view of the product's text page: a wrapped text that stays quick
// to redraw however long it is, by remembering where lines start.
//
// Each line is known by its position (1 is the first line). A draw starts
// from the memo of the previous draw when the text has moved up by less than
// 30 pixels since, otherwise from the line cache: 100 buckets, one per
// hundredth of the view's height scrolled above the owner's top, each keeping
// the first line drawn there the first time. Either start is taken only when
// it lies at or above the top of the area to draw, so a start remembered
// from a smaller area never leaves lines out. Memo and cache are emptied when
// the text, the font, the size, the alignment or the row distance changes.
class MultilineText : public Views::MultilineText {
    KIT_CLASS(RuziRiv, MultilineText, Views::MultilineText)
public:
    static constexpr int32_t BucketCount = 100;

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

protected:
    void TextChanged() override;

private:
    // Where a draw started: the text's top and the line's top (in the
    // painter's coordinates) and the line's position (0: nothing kept).
    struct Start {
        int32_t TextTop = 0;
        int32_t LineTop = 0;
        int32_t Position = 0;
    };

    void Forget();
    // The bucket of a draw whose text top lies `above` pixels above the
    // owner's top, within 0 to 99.
    int32_t BucketOf(int32_t above, int32_t height);
    // `start` moved with the text to `textTop`, when it lies at or above
    // `clipTop` and within the text; otherwise an empty start.
    Start Shifted(const Start& start, int32_t textTop, int32_t clipTop, int32_t lines);

    Start Memo_;
    int32_t CacheTextTop_[BucketCount] = {};
    int32_t CacheLineTop_[BucketCount] = {};
    int32_t CachePosition_[BucketCount] = {};
    Kit::Point DrawnSize_;
};

}  // namespace RuziRiv
