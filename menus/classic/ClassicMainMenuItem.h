#pragma once

#include "core/button/IconButton.h"

#include <cstdint>

namespace MenuSystem {

// An item of the main menu wheel: an icon button whose caption is not drawn
// (the icon carries the look). Gaining the focus plays the icon's frames
// from 0; at rest the icon shows frame 7 when focused (or the menu's
// default) and frame 0 otherwise. A playing icon counts once in the settings
// object's animation counter. KEY_RIGHT activates the item like KEY_OK.
class ClassicMainMenuItem : public ::Button::IconButton {
    KIT_CLASS(MenuSystem, ClassicMainMenuItem, ::Button::IconButton)
public:
    static constexpr int32_t RestFrame = 7;
    static constexpr int32_t FrameDelay = 40;

    ClassicMainMenuItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    void RefreshCtrlState(uint16_t state) override;

    // Plays the icon from frame 0.
    void StartAnimation();
    // Ends the icon's play on its rest frame (also when the play ends).
    void StopAnimation(Kit::XObject* sender = nullptr);

    int32_t OnGetOptionType() { return OptionType_; }
    void OnSetOptionType(int32_t value) { OptionType_ = value; }
    bool IsStopped() const { return Stopped_; }

private:
    bool Stopped_ = true;
    int32_t OptionType_ = 0;
};

}  // namespace MenuSystem
