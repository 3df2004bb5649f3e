#pragma once

#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/options/BaseColorAdjustItem.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The bar at the bottom of the screen that corrects one of the six base
// colours of the picture: a swatch and the colour's name, then its hue,
// saturation and brightness side by side. Left and right move between the
// three numbers (round the ends), up and down change the focused one, each
// change written at once. Opened with a RuziRiv::UserRefInt holding the
// colour's hue option id; back returns to the base-colour menu.
class BaseColorAdjustmentBar : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, BaseColorAdjustmentBar, BorderWidgetClass)
public:
    // The compact help: "Select" at the left/right icon, "Adjust" at the
    // up/down icon.
    static constexpr int32_t HelpMask = 0x10000024;

    BaseColorAdjustmentBar();

    // Left and right move the focus, OK only restarts the time-out; the rest
    // is the widget's.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, the option of a RuziRiv::UserRefInt, then the
    // compact help through the owning subsystem.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The headings follow the menu language.
    void ReInit() override;

    int32_t OnGetOptionType() { return OptionType; }
    // Shows the colour of a hue option id: its name (from the option's
    // record), its swatch, and its three numbers bound to the hue, the
    // saturation and the brightness options (id, id + 1, id + 2).
    void OnSetOptionType(int32_t id);

    int32_t OptionType = 0;
    Kit::Ref<Views::Text> ColorName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> Swatch {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> SwatchBorder {this, Kit::New<Views::Border>()};
    // "Hue", "Saturation" and "Brightness" over the numbers.
    Kit::RefList<Views::Text> HeadingTexts {this};
    // The hue, saturation and brightness numbers, left to right.
    Kit::RefList<BaseColorAdjustItem> Items {this};
};

}  // namespace NonMenuSystem
