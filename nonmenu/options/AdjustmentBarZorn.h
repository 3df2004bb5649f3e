#pragma once

#include "facade/widgets/Progress.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The framed adjustment bar of the classic picture menus: like the
// AdjustmentBar, but up and down only restart its time-out, each step tells
// every open menu to re-read its values, and leaving shows the hidden menus
// again instead of reopening a state.
class AdjustmentBarZorn : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, AdjustmentBarZorn, ZornWidgetClass)
public:
    AdjustmentBarZorn();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    void EnterPrevState() override;

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t id);
    void DoValueChanged(Kit::XObject* sender);

    int32_t OptionType = 0;
    Kit::Ref<RuziRiv::ProgressZorn> Slider {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};

private:
    void LeaveOnTimeOut(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
