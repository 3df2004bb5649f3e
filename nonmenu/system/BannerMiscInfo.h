#pragma once

#include "kit/runtime/Kit.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BannerForm.h"

#include <cstdint>

namespace NonMenuSystem {

// A small panel of three lines: whether what is on screen is the memorized
// channel or input, the game timer's remaining minutes, and (on sets that
// show 3D) the 3D state and format. A line in use shows in the active colour,
// one that is not in the inactive colour; the panel shows only while at
// least one line is active.
class BannerMiscInfo : public BannerForm {
    KIT_CLASS(NonMenuSystem, BannerMiscInfo, BannerForm)
public:
    BannerMiscInfo();

    void LoadSettings() override;

    Kit::Ref<Views::Text> ThreeDState {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ThreeDFormat {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> GameTimerIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> GameTimerText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Memorized {this, Kit::New<Views::Text>()};

private:
    // Each line's text and colour; true when the line is active.
    bool LoadMemorized();
    bool LoadGameTimer();
    bool Load3D();
};

}  // namespace NonMenuSystem
