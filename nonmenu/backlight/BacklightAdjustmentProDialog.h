#pragma once

#include "core/button/Button.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/Progress.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/backlight/BacklightAdjustSlider.h"
#include "nonmenu/curves/SmoothCurve.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

// The editor of the automatic brightness's curve: the backlight level
// (0-100) at eleven ambient-light points, darkest first, kept by the
// middleware per picture mode. The result view draws the levels as a curve
// over a chart and shows the light sensor's reading, read every 1.5 s. OK
// enters the adjusting view: a slider on each point, a value box, Cancel and
// Reset; every step is written at once and the levels never fall from the
// darkest point to the brightest. OK again leaves it, keeping the levels.
class BacklightAdjustmentProDialog : public BorderWidgetClass {
    KIT_CLASS(NonMenuSystem, BacklightAdjustmentProDialog, BorderWidgetClass)
public:
    static constexpr int32_t PointCount = 11;
    static constexpr int32_t SensorPeriod = 1500;
    // The help of the adjusting view: "Select" at left/right, "Adjust" at
    // up/down; and of the result view: "Adjust" at OK, "Back" at return.
    static constexpr int32_t AdjustingHelpMask = 0x10000024;
    static constexpr int32_t ResultHelpMask = 0x10040200;
    // The curve's colour in the result view and while adjusting.
    static constexpr Graphics::Color ResultCurveColor = Graphics::MakeColor(0x17, 0x56, 0x8C);
    static constexpr Graphics::Color AdjustingCurveColor = Graphics::MakeColor(0xCC, 0xCC, 0xCC);

    BacklightAdjustmentProDialog();

    // Every key first redraws the dialog; OK switches the views, the arrows
    // move between the sliders and the buttons while adjusting; the rest is
    // the widget's.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, the middleware's levels into the sliders (and
    // the saved levels), the sensor's reading, then the result view.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The view's controls and chart: sliders, buttons and the value box only
    // while adjusting.
    void Refresh() override;
    // The sensor's polling stops with the dialog.
    void Close() override;

    bool OnGetInAdjusting() { return InAdjusting; }
    // Switches the view (Refresh at once): entering stops the polling and
    // focuses the slider nearest to the ambient light; leaving polls again
    // and keeps the levels as the saved ones.
    void OnSetInAdjusting(bool value);
    // Nothing to do: the constructor sets everything up.
    void Init() {}

    // Draws the sliders' levels as the curve: point i at (26 i, (100 -
    // level) x 13 / 10).
    void UpdateCurve(Graphics::Color color, bool linear);
    // A slider stepped: its level is written; the focused one also shows its
    // value and pulls its neighbours along (RefreshAllLevels).
    void SetBacklightControlLevel(Kit::XObject* sender);
    // Levels to the left of slider n above its level come down to it, levels
    // from n on below it come up to it; each one changed is written.
    void RefreshAllLevels(int32_t n);
    // The middleware's default levels.
    void ResetSlot(Kit::XObject* sender = nullptr);
    // Back to the saved levels, writing those that differ.
    void CancelSlot(Kit::XObject* sender = nullptr);
    // The value box shows the focused slider's level, "---" for a button.
    void DoFocus(Kit::XObject* sender);
    // The sensor's timer: reads the ambient light and polls again.
    void GetLightSensor(Kit::XObject* sender = nullptr);

    // The slider that adjusting starts on: the point nearest to the ambient
    // light, kept within the eleven points.
    int32_t StartSlider();

    bool InAdjusting = false;
    // The last sensor reading in percent.
    uint16_t AmbientLevel = 0;
    std::array<int32_t, PointCount> SavedLevels {};
    Kit::Ref<Views::Image> ChartBackground {this, Kit::New<Views::Image>()};
    Kit::Ref<Curves::SmoothCurve> Curve {this, Kit::New<Curves::SmoothCurve>()};
    Kit::Ref<Views::Text> AmbientLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Progress> AmbientBar {this, Kit::New<RuziRiv::Progress>()};
    Kit::RefList<BacklightAdjustSlider> Sliders {this};
    Kit::Ref<RuziRiv::Button> CancelButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ResetButton {this, Kit::New<RuziRiv::Button>()};
    // The button that left and right reach from the ends of the sliders.
    Kit::Ref<RuziRiv::Button> LastButton {this};
    Kit::Ref<Views::MultilineText> AxisTitle {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::MultilineText> EditTitle {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Rectangle> ValueBox {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> AxisTop {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> AxisBottom {this, Kit::New<Views::Text>()};
    Kit::Ref<Core::Timer> SensorTimer {this, Kit::New<Core::Timer>()};

private:
    // The sensor's reading in percent, into AmbientLevel and the bar.
    void ReadAmbientLevel();
    // The arrows of the adjusting view.
    void MoveAcross(bool right);
    void SwitchButton();
    void ShowHelp(int32_t mask, const Kit::String& labels);
};

}  // namespace NonMenuSystem
