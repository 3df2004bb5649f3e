#pragma once

#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The one-line overlay in which a list option (picture mode, noise
// reduction, the film modes, ...) is stepped through its values with left
// and right, each step written at once. Leaving is as the adjustment bars':
// up, down, OK, back and the time-out reopen the menu that opened it.
class ToggleOptionOverlay : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, ToggleOptionOverlay, BorderWidgetClass)
public:
    ToggleOptionOverlay();

    // Loads the option of a RuziRiv::UserRefInt; without two values to
    // choose from, no arrows.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    void EnterPrevState() override;

    int32_t OnGetOptionType() { return OptionType; }
    // Loads the option: its name, its values and the setting's value.
    void OnSetOptionType(int32_t id);
    uint16_t OnGetToggleIncreaseKey() { return ToggleIncreaseKey; }
    void OnSetToggleIncreaseKey(uint16_t code) { ToggleIncreaseKey = code; }
    uint16_t OnGetToggleDecreaseKey() { return ToggleDecreaseKey; }
    void OnSetToggleDecreaseKey(uint16_t code) { ToggleDecreaseKey = code; }
    // Steps to the next (forward) or previous value, round the ends, and
    // writes it. Without values nothing is written.
    void ToggleOption(bool forward);

    bool ExitedByDown = false;
    bool ExitedByUp = false;
    uint16_t ToggleIncreaseKey;
    uint16_t ToggleDecreaseKey;
    Kit::Ref<Views::MultilineText> Caption {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    int32_t CurrentId = 0;
    int32_t OptionType = 0;
    int32_t ValueNum = 0;

private:
    // The courier's text of the record's current Id, when it is a list's.
    void ShowValueText();
    void LeaveOnTimeOut(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
