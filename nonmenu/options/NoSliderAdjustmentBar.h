#pragma once

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The adjustment bar without a slider (colour temperature): the number
// between two arrows, each arrow hidden at its end of the range. Left and
// right step and write the value; leaving is as the AdjustmentBar's.
class NoSliderAdjustmentBar : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, NoSliderAdjustmentBar, BorderWidgetClass)
public:
    NoSliderAdjustmentBar();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    void EnterPrevState() override;

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t id);
    int32_t OnGetValue() { return Value; }
    // Keeps the value within Min..Max and shows which way it can still go.
    void OnSetValue(int32_t value);
    Kit::String OnGetValueString() { return ValueString; }
    void OnSetValueString(Kit::String text);
    int32_t OnGetMax() { return Max; }
    void OnSetMax(int32_t value) { Max = value; }
    int32_t OnGetMin() { return Min; }
    void OnSetMin(int32_t value) { Min = value; }
    int32_t OnGetStep() { return Step; }
    void OnSetStep(int32_t value) { Step = value; }

    int32_t Max = 10;
    int32_t Min = 0;
    int32_t Value = 0;
    int32_t Step = 1;
    Kit::String ValueString = "Value";
    int32_t OptionType = 0;
    bool ExitedByDown = false;
    bool ExitedByUp = false;
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};

private:
    void LeaveOnTimeOut(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
