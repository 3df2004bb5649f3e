#pragma once

#include "menus/third/ThirdMenu.h"

namespace ThreeD {

// The 3D setup page below PREFERENCES: the 2D-to-3D depth (only while a 2D
// picture is shown as 3D), 3D auto start, the 3D PIN (created at the first
// activation, asked for afterwards), the safety settings behind the 3D PIN
// and the important information.
class ThreeDMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(ThreeD, ThreeDMenu, MenuSystem::ThirdMenu)
public:
    enum Row { Depth, AutoStart, Pin, Safety, ImportantInfo, RowCount };

    ThreeDMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Greys the depth outside the 2D-to-3D state; also auto start's
    // OnValueChanged.
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

// The 3D PIN page, behind the 3D PIN: a new PIN or its deletion.
class ThreeDPinMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(ThreeD, ThreeDPinMenu, MenuSystem::ThirdMenu)
public:
    enum Row { ChangePin, DeletePin, RowCount };

    ThreeDPinMenu();
};

// The 3D safety settings, behind the 3D PIN: the start message, the 3D lock,
// the timer lock (only with the 3D lock, and switched off with it) and the
// 3D timer.
class ThreeDSafetyMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(ThreeD, ThreeDSafetyMenu, MenuSystem::ThirdMenu)
public:
    enum Row { StartMessage, Lock, TimerLock, EnableTimer, RowCount };

    ThreeDSafetyMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The 3D lock's OnValueChanged.
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

}  // namespace ThreeD
