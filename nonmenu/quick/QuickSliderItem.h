#pragma once

#include "facade/widgets/Progress.h"
#include "kit/views/Text.h"
#include "nonmenu/quick/QuickMenuItem.h"

#include <cstdint>

namespace QuickMenu {

// A quick row for a numeric option: the caption, the value as a number and a
// bar. Left and right signal OnActivate unless greyed (the form opens an
// adjustment bar); OK does nothing. Max, Min and Step are kept in the row
// and in the bar; Value is clamped to Min..Max.
class QuickSliderItem : public QuickMenuItem {
    KIT_CLASS(QuickMenu, QuickSliderItem, QuickMenuItem)
public:
    QuickSliderItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The caption from x 15 to 172; the number keeps its right edge, takes the
    // caption's font and colour and follows its top.
    void Refresh() override;

    bool OnGetSliderMiddlePoint() { return SliderMiddlePoint; }
    void OnSetSliderMiddlePoint(bool value);
    bool OnGetSliderVisible() { return SliderVisible; }
    void OnSetSliderVisible(bool value);
    Kit::String OnGetValueString() { return ValueString; }
    void OnSetValueString(Kit::String text);
    int32_t OnGetMax() { return Max; }
    void OnSetMax(int32_t value);
    int32_t OnGetMin() { return Min; }
    void OnSetMin(int32_t value);
    int32_t OnGetStep() { return Step; }
    void OnSetStep(int32_t value);
    int32_t OnGetValue() { return Value; }
    // Clamps to Min..Max, shows the number and moves the bar.
    void OnSetValue(int32_t value);

    bool SliderMiddlePoint = true;
    bool SliderVisible = true;
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::String ValueString = "Value";
    Kit::Slot OnResetTimeout {this};
    int32_t Max = 100;
    int32_t Min = 0;
    int32_t Value = 0;
    int32_t Step = 0;
    Kit::Ref<RuziRiv::ProgressZorn> Slider {this, Kit::New<RuziRiv::ProgressZorn>()};

private:
    void RefreshSlot(Kit::XObject* sender);
};

// A slider row whose bar takes left and right while the row has the focus
// (unless greyed): each step shows the bar's value, writes the option, marks
// the change for the reset groups and signals OnResetTimeout and
// OnValueChanged.
class QuickSliderItemSelect : public QuickSliderItem {
    KIT_CLASS(QuickMenu, QuickSliderItemSelect, QuickSliderItem)
public:
    QuickSliderItemSelect();

    // On gaining the focus the bar takes the row's inner focus, unless the
    // row is greyed.
    void HandleFocus(bool focused) override;
    void DoValueChanged(Kit::XObject* sender);

    Kit::Slot OnValueChanged {this};
};

}  // namespace QuickMenu
