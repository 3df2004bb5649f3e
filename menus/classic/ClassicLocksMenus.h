#pragma once

#include "menus/classic/ClassicSubMenu.h"

namespace MenuSystem {

// The Locks menu of the main menu family, reached only through a PIN screen
// (which is why it takes the focus when it opens): the ratings locks, the
// channel locks, the front panel lock, a new PIN (no old one is asked) and
// the reset of every lock.
class ClassicLocksMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicLocksMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        RatingsLocksLine = 1,
        ChannelLocksLine,
        FrontPanelLockLine,
        ChangePinLine,
        ResetLocksLine,
        LineCount = ResetLocksLine
    };

    ClassicLocksMenu();
};

// The ratings locks below Locks: unrated shows, the four rating systems and,
// when the broadcaster sent a downloadable region with at least one
// dimension, its rating. Without one that row is left out, and a
// remembered place on it becomes the first row.
class ClassicRatingsLocksMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicRatingsLocksMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        UnratedLine = 1,
        USTVLine,
        USMovieLine,
        CanadianEnglishLine,
        CanadianFrenchLine,
        DownloadableLine,
        LineCount = DownloadableLine
    };

    ClassicRatingsLocksMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
