#pragma once

#include "facade/widgets/Progress.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The one-line bar at the bottom of the screen in which a numeric option is
// stepped with left and right while the picture stays visible; every step is
// written at once. Up, down, OK, back and the time-out close it and reopen
// the menu that opened it, handing it the up or down key so that it moves to
// the neighbouring row. Opened with a RuziRiv::UserRefInt: the option id, and
// the flag set for a slider with a middle mark.
class AdjustmentBar : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, AdjustmentBar, BorderWidgetClass)
public:
    AdjustmentBar();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    void EnterPrevState() override;

    int32_t OnGetOptionType() { return OptionType; }
    // Loads the option: caption, range and the setting's position.
    void OnSetOptionType(int32_t id);
    // The slider stepped: shows and writes its value.
    void DoValueChanged(Kit::XObject* sender);

    int32_t OptionType = 0;
    bool ExitedByDown = false;
    bool ExitedByUp = false;
    Kit::Ref<RuziRiv::Progress> Slider {this, Kit::New<RuziRiv::Progress>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};

private:
    void LeaveOnTimeOut(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
