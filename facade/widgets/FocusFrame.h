#pragma once

#include "core/cursor/FocusFrame.h"

namespace RuziRiv {

// The product's focus frame: no bitmap of its own (the owner sets one), no
// border; the ring overlaps the client bounds by one pixel left and right.
class FocusFrame : public Cursor::FocusFrame {
    KIT_CLASS(RuziRiv, FocusFrame, Cursor::FocusFrame)
public:
    FocusFrame();

    void Refresh() override;
};

// The channel browser's cursor: a ring 4 pixels outside the row.
class CBFocusFrame : public Cursor::FocusFrame {
    KIT_CLASS(RuziRiv, CBFocusFrame, Cursor::FocusFrame)
public:
    CBFocusFrame();
};

}  // namespace RuziRiv
