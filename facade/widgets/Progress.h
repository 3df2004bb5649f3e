#pragma once

#include "core/progress/Progress.h"
#include "kit/views/Rectangle.h"

namespace RuziRiv {

// The image slider of some menu, non-menu and software-update screens: a
// groove image with a knob centred on the value. The two rectangles are
// invisible and kept for the owners.
class Progress : public ::Progress::Progress {
    KIT_CLASS(RuziRiv, Progress, ::Progress::Progress)
public:
    Progress();

    Kit::Ref<Views::Rectangle> Rectangle1 {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Rectangle2 {this, Kit::New<Views::Rectangle>()};
};

// The framed bar slider of most adjustment bars and progress displays: a red
// bar growing from the start of a framed groove, as tall as the control.
class ProgressZorn : public ::Progress::Progress {
    KIT_CLASS(RuziRiv, ProgressZorn, ::Progress::Progress)
public:
    ProgressZorn();

    void Refresh() override;

    Kit::Ref<Views::Rectangle> Rectangle1 {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Rectangle2 {this, Kit::New<Views::Rectangle>()};
};

}  // namespace RuziRiv
