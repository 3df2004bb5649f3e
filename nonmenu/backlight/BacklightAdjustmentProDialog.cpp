/*
 * Edits an eleven-point brightness curve in two views that share one set of controls, with
 * InAdjusting telling which is shown. Initialize loads the levels into the sliders and enters the
 * result view through OnSetInAdjusting, which handles every switch: it refreshes the controls,
 * sets the help, starts or stops the sensor timer and redraws the curve. A step on a slider
 * arrives in SetBacklightControlLevel, which writes it and lets RefreshAllLevels pull the others
 * along. SavedLevels is what Cancel returns to; it is filled on loading and on leaving the
 * adjusting view, not while levels are being changed.
 */
#include "nonmenu/backlight/BacklightAdjustmentProDialog.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/bitmaps/BacklightBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

// The sliders' left edges, one over each point of the curve.
constexpr std::array<int32_t, BacklightAdjustmentProDialog::PointCount> SliderLefts {114, 139, 165, 191, 217, 243,
                                                                                     268, 294, 320, 346, 372};
// Lines the sliders up with the curve: 79 plus the marker inset of 7 gives 86, the curve's row for
// level 100, and 79 + 144 - 7 gives 216, its row for level 0. Change this, the slider's height or
// its inset only together with the curve's bounds.
constexpr int32_t SliderTop = 79;
constexpr Kit::Point ResultChartOrigin {118, 83};
constexpr Kit::Point AdjustingChartOrigin {112, 83};
// The curve's points: 26 pixels apart, 130 pixels from level 0 to 100.
constexpr int32_t PointSpacing = 26;
// Half a point marker (10 x 10), drawn centred on each point.
constexpr int32_t MarkerMargin = 5;
constexpr double CurveTension = 0.6;
constexpr int32_t CurveDivisions = 8;
// The sensor reads 0..1023.
constexpr int32_t SensorFullScale = 1023;

using MainApp::Settings;

// Shared by single-line and multi-line texts. Callers that need another vertical alignment set it
// after this call, as EditTitle does, because this one sets the middle.
void SetUpText(Views::Text& view, Kit::Rect bounds, const Kit::String& text, int32_t align, Graphics::Color color)
{
    view.OnSetBounds(bounds);
    // The small face: its ascent and descent fit the 21- and 22-px lines of
    // the chart's labels.
    view.OnSetFont(Fonts::SmallFont);
    view.OnSetString(text);
    view.OnSetAlignH(align);
    view.OnSetAlignV(Views::AlignMiddle);
    view.OnSetColor(color);
}

void SetUpButton(RuziRiv::Button& button, Kit::Rect bounds, const Kit::String& text)
{
    button.OnSetBounds(bounds);
    button.OnSetText(text);
    button.Focused_Bitmap = &Bitmaps::SelectButtonFocused;
}

// The curve's y of a level: 0 for 100, 130 for 0.
int32_t LevelY(int32_t level)
{
    // Multiplies before dividing to keep the precision in integers: level 33 gives 67 * 13 / 10 =
    // 87, while dividing first would give 78.
    return ((100 - level) * 13) / 10;
}

}  // namespace

// Builds every control of both views once; switching later only shows, hides and enables them.
// Children are added from the back to the front, the chart first, then the curve, then the sliders
// over it.
BacklightAdjustmentProDialog::BacklightAdjustmentProDialog()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_BACKLIGHT_ADJ_PRO));
    ChartBackground->OnSetAutoSize(true);
    ChartBackground->OnSetBitmap(&Bitmaps::BacklightAdjustResultBg);
    ChartBackground->OnSetOrigin(ResultChartOrigin);
    Add(ChartBackground);
    // The points lie 26 px apart over 130 px of height; the curve's box
    // reaches past every side by half a point marker, and the points lie
    // that far inside it, so that the markers at the ends are whole.
    Curve->OnSetBounds({120 - MarkerMargin, 86 - MarkerMargin, 120 + PointSpacing * (PointCount - 1) + MarkerMargin + 1,
                        86 + LevelY(0) + MarkerMargin + 1});
    // With eleven points the box set above is {115, 81, 386, 222}: 260 by 130 pixels for the
    // points, 5 more on each side for the markers and one more at the right and the bottom for the
    // exclusive edge.
    Curve->OnSetPointNum(PointCount);
    Curve->OnSetLinear(true);
    Add(Curve);
    SetUpText(*AmbientLabel, {120, 240, 380, 262}, OptionDatabase::TextOf(&Strings::SID_AMBIENT_LIGHT),
              Views::AlignCenter, Colors::DialogInfoTextColor);
    Add(AmbientLabel);
    AmbientBar->OnSetBounds({120, 267, 380, 287});
    AmbientBar->OnSetValue(50);
    AmbientBar->OnSetBgFrameBitmap(&Bitmaps::ScanSliderBackground);
    AmbientBar->OnSetIndicatorFrameBitmap(&Bitmaps::ScanSliderIndicator);
    AmbientBar->OnSetStretchIndicator(::Progress::ProgressClass::StretchFromStart);
    AmbientBar->OnSetBgImageBitmap(nullptr);
    AmbientBar->OnSetIndicatorImageBitmap(nullptr);
    // The bar only displays the sensor's reading, so neither up nor down is bound to step it.
    AmbientBar->IncreaseKey = 0;
    AmbientBar->DecreaseKey = 0;
    Add(AmbientBar);
    for (int32_t i = 0; i < PointCount; ++i) {
        auto* slider = Kit::New<BacklightAdjustSlider>();
        const int32_t left = SliderLefts[static_cast<size_t>(i)];
        slider->OnSetBounds(
            {left, SliderTop, left + BacklightAdjustSlider::Width, SliderTop + BacklightAdjustSlider::Height});
        // The slider's number equals its index in Sliders. Both are used to address the
        // middleware's points: the number when a step is written, the index when levels are
        // loaded, reset or cancelled. They must stay equal.
        slider->OnSetPointNumber(i);
        slider->OnFocus = Kit::SlotOf(this, &BacklightAdjustmentProDialog::DoFocus);
        slider->OnValueChanged = Kit::SlotOf(this, &BacklightAdjustmentProDialog::SetBacklightControlLevel);
        Sliders.Append(slider);
        Add(slider);
    }
    SetUpButton(*CancelButton, {395, 148, 485, 178}, OptionDatabase::TextOf(&Strings::SID_CANCEL));
    CancelButton->OnActivate = Kit::SlotOf(this, &BacklightAdjustmentProDialog::CancelSlot);
    CancelButton->OnFocus = Kit::SlotOf(this, &BacklightAdjustmentProDialog::DoFocus);
    Add(CancelButton);
    SetUpButton(*ResetButton, {395, 186, 485, 216}, OptionDatabase::TextOf(&Strings::SID_RESET));
    ResetButton->OnActivate = Kit::SlotOf(this, &BacklightAdjustmentProDialog::ResetSlot);
    ResetButton->OnFocus = Kit::SlotOf(this, &BacklightAdjustmentProDialog::DoFocus);
    Add(ResetButton);
    // Gives MoveAcross a button to reach from the ends of the row before SwitchButton has ever
    // run.
    LastButton = CancelButton.Get();
    // The axis title takes the free space left of its box and the small font,
    // so that its words ("Niveau de contrôle") never break inside.
    SetUpText(*AxisTitle, {10, 104, 104, 196}, OptionDatabase::TextOf(&Strings::SID_CONTROL_LEVEL), Views::AlignRight,
              Colors::DialogInfoTextColor);
    AxisTitle->OnSetFont(Fonts::SmallFont);
    Add(AxisTitle);
    SetUpText(*EditTitle, {160, 40, 320, 80}, OptionDatabase::TextOf(&Strings::SID_BACKLIGHT_CONTROL_LEVEL),
              Views::AlignLeft, Colors::StandardTextColor);
    EditTitle->OnSetAlignV(Views::AlignTop);
    Add(EditTitle);
    ValueBox->OnSetBounds({330, 45, 380, 75});
    ValueBox->OnSetColor(Colors::HighlightBgColor);
    Add(ValueBox);
    SetUpText(*ValueText, {330, 45, 380, 75}, "---", Views::AlignCenter, Colors::StandardTextColor);
    Add(ValueText);
    SetUpText(*AxisTop, {54, 77, 104, 98}, "100", Views::AlignRight, Colors::DialogInfoTextColor);
    Add(AxisTop);
    SetUpText(*AxisBottom, {54, 206, 104, 227}, "0", Views::AlignRight, Colors::DialogInfoTextColor);
    Add(AxisBottom);
    // With a period of 0 the repetition comes from GetLightSensor, which restarts the timer at
    // each trigger.
    SensorTimer->OnSetBegin(SensorPeriod);
    SensorTimer->OnSetPeriod(0);
    SensorTimer->OnTrigger = Kit::SlotOf(this, &BacklightAdjustmentProDialog::GetLightSensor);

    OnSetBounds({0, 0, 500, 300});
    OnSetWidgetOrigin({5, 235});
    OnSetWinID(WinIDs::WIN_ID_BacklightAdjustmentProDialog);
    OnSetPrevState(FormClass(::NonMenuSystem::Form::AutoBrightnessSensorMenu));
    // Runs last because it touches the controls set up above. InAdjusting is still false, so the
    // sliders, buttons and value box start out hidden and disabled. The qualified name makes plain
    // that a derived class's Refresh is not reached from a constructor.
    BacklightAdjustmentProDialog::Refresh();
}

void BacklightAdjustmentProDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    for (int32_t i = 0; i < Sliders.Count(); ++i) {
        Sliders[i]->OnSetValue(Settings().GetBacklightAdjustment(i));
        SavedLevels[static_cast<size_t>(i)] = Sliders[i]->OnGetValue();
    }
    ReadAmbientLevel();
    // Also draws the curve from the levels just loaded and starts the sensor's timer, so it has to
    // follow the loop.
    OnSetInAdjusting(false);
}

void BacklightAdjustmentProDialog::Close()
{
    // A closed dialog polls nothing, and its timer keeps it alive no longer.
    SensorTimer->OnSetEnabled(false);
    BorderWidgetClass::Close();
}

void BacklightAdjustmentProDialog::ReadAmbientLevel()
{
    // Widened to 32 bits before the multiplication, since 1023 * 100 does not fit in 16. A reading
    // of 300 gives 30000 / 1023 = 29 percent.
    AmbientLevel = static_cast<uint16_t>((int32_t {Settings().GetLightSensor()} * 100) / SensorFullScale);
    AmbientBar->OnSetValue(AmbientLevel);
}

// Adding 5 rounds to the nearest point: 24 percent gives 29 / 10 = slider 2, and 25 percent gives
// 30 / 10 = slider 3. At 100 percent the result is 10, the last slider.
int32_t BacklightAdjustmentProDialog::StartSlider()
{
    // A reading above full scale (or one that wrapped) would point past the
    // last slider.
    return std::clamp((int32_t {AmbientLevel} + 5) / 10, 0, PointCount - 1);
}

void BacklightAdjustmentProDialog::ShowHelp(int32_t mask, const Kit::String& labels)
{
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(mask, labels);
}

void BacklightAdjustmentProDialog::OnSetInAdjusting(bool value)
{
    InAdjusting = value;
    // Must come before the focus is set below: until Refresh has run, the sliders are still hidden
    // and disabled. On leaving, the same call drops the focus from the controls it hides.
    Refresh();
    if (value) {
        ShowHelp(AdjustingHelpMask, RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ADJUST));
        SensorTimer->OnSetEnabled(false);
        OnSetFocus(Sliders[StartSlider()]);
        UpdateCurve(AdjustingCurveColor, true);
        return;
    }
    ShowHelp(ResultHelpMask, RuziRiv::HelpLabels(Strings::SID_ADJUST, Strings::SID_BACK));
    SensorTimer->Restart();
    // Leaving the view accepts the levels: from here on Cancel returns to these and no longer to
    // the ones before.
    for (int32_t i = 0; i < Sliders.Count(); ++i)
        SavedLevels[static_cast<size_t>(i)] = Sliders[i]->OnGetValue();
    UpdateCurve(ResultCurveColor, true);
}

// Points are relative to the curve's own box, hence the margin. Point 3 at level 50 lies at 5 + 26
// * 3 = 83 across and 5 + 65 = 70 down. CreateCurve comes last because it works from the points
// set before it.
void BacklightAdjustmentProDialog::UpdateCurve(Graphics::Color color, bool linear)
{
    Curve->OnSetPointNum(PointCount);
    Curve->OnSetLinear(linear);
    Curve->OnSetColor(color);
    for (int32_t i = 0; i < Sliders.Count(); ++i)
        Curve->SetPoint(i, MarkerMargin + PointSpacing * i, MarkerMargin + LevelY(Sliders[i]->OnGetValue()));
    Curve->CreateCurve(CurveTension, CurveDivisions);
}

void BacklightAdjustmentProDialog::SetBacklightControlLevel(Kit::XObject* sender)
{
    auto* slider = Kit::Cast<BacklightAdjustSlider>(sender);
    if (!slider)
        return;
    Settings().SetBacklightAdjustment(slider->PointNumber, slider->OnGetValue());
    OptionDatabase::OptionClient().ReportChange(RuziRiv::OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR);
    // A slider without the focus has its level written but starts no sweep. A level set by
    // RefreshAllLevels, Reset or Cancel therefore cannot set off a further sweep from a slider
    // that was merely pulled along.
    if (GetFocusedCtrl() != slider)
        return;
    ValueText->OnSetString(Kit::String::FromInt(slider->OnGetValue()));
    ResetTimeout();
    Invalidate();
    RefreshAllLevels(Sliders.IndexOf(slider));
}

// Keeps the levels from falling from left to right. With 10, 20, 30, 40 and slider 2 raised to 45,
// slider 3 comes up to 45; with slider 2 lowered to 15, slider 1 comes down to 15 and slider 3
// stays. Slider n equals the level itself, so neither test touches it.
void BacklightAdjustmentProDialog::RefreshAllLevels(int32_t n)
{
    BacklightAdjustSlider* changed = Sliders[n];
    if (!changed)
        return;
    const int32_t level = changed->OnGetValue();
    for (int32_t i = 0; i < Sliders.Count(); ++i) {
        BacklightAdjustSlider* slider = Sliders[i];
        const int32_t value = slider->OnGetValue();
        if ((i < n && value > level) || (i >= n && value < level)) {
            slider->OnSetValue(level);
            Settings().SetBacklightAdjustment(slider->PointNumber, level);
        }
    }
    UpdateCurve(AdjustingCurveColor, true);
}

// The defaults are read back after the reset, so the sliders show what the middleware now holds.
// SavedLevels is left alone, so Cancel still undoes a reset. The dialog stays in the adjusting
// view.
void BacklightAdjustmentProDialog::ResetSlot(Kit::XObject*)
{
    Settings().ResetBacklightAdjustment();
    for (int32_t i = 0; i < Sliders.Count(); ++i)
        Sliders[i]->OnSetValue(Settings().GetBacklightAdjustment(i));
    UpdateCurve(AdjustingCurveColor, true);
}

void BacklightAdjustmentProDialog::CancelSlot(Kit::XObject*)
{
    for (int32_t i = 0; i < Sliders.Count(); ++i) {
        const int32_t saved = SavedLevels[static_cast<size_t>(i)];
        Sliders[i]->OnSetValue(saved);
        // Compared with the middleware's level rather than the slider's, which already holds the
        // saved one at this point.
        if (Settings().GetBacklightAdjustment(i) != saved)
            Settings().SetBacklightAdjustment(i, saved);
    }
    UpdateCurve(AdjustingCurveColor, true);
}

void BacklightAdjustmentProDialog::DoFocus(Kit::XObject* sender)
{
    auto* slider = Kit::Cast<BacklightAdjustSlider>(sender);
    ValueText->OnSetString(slider ? Kit::String::FromInt(slider->OnGetValue()) : Kit::String("---"));
}

void BacklightAdjustmentProDialog::GetLightSensor(Kit::XObject*)
{
    // Restarted on each trigger, which makes a single-shot timer poll until the adjusting view or
    // Close disables it.
    SensorTimer->Restart();
    ReadAmbientLevel();
}

void BacklightAdjustmentProDialog::Refresh()
{
    // The base class goes first, so that the visibility set below is what stands.
    BorderWidgetClass::Refresh();
    // A hidden slider or button keeps no focus: its keys would still act.
    Forms::Ctrl* focused = GetFocusedCtrl();
    if (!InAdjusting && focused &&
        (Sliders.Contains(focused) || focused == CancelButton.Get() || focused == ResetButton.Get()))
        OnSetFocus(nullptr);
    for (BacklightAdjustSlider* slider : Sliders) {
        slider->OnSetVisible(InAdjusting);
        slider->OnSetEnabled(InAdjusting);
    }
    for (Core::View* view : {static_cast<Core::View*>(EditTitle.Get()), static_cast<Core::View*>(ValueBox.Get()),
                             static_cast<Core::View*>(ValueText.Get())})
        view->OnSetVisible(InAdjusting);
    for (RuziRiv::Button* button : {CancelButton.Get(), ResetButton.Get()}) {
        button->OnSetVisible(InAdjusting);
        button->OnSetEnabled(InAdjusting);
    }
    ChartBackground->OnSetBitmap(InAdjusting ? &Bitmaps::BacklightAdjustingBg : &Bitmaps::BacklightAdjustResultBg);
    ChartBackground->OnSetOrigin(InAdjusting ? AdjustingChartOrigin : ResultChartOrigin);
}

// Sliders and buttons form a ring with one place for both buttons: right from slider 10 goes to
// LastButton, and right again goes to slider 0. Left runs the other way round.
void BacklightAdjustmentProDialog::MoveAcross(bool right)
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    const int32_t last = Sliders.Count() - 1;
    const int32_t index = Sliders.IndexOf(focused);
    Core::View* next = nullptr;
    // IndexOf also gives a negative index when nothing has the focus; the move then enters the row
    // at its first or last slider.
    if (index < 0)  // on a button
        next = Sliders[right ? 0 : last];
    else if (right)
        next = index == last ? static_cast<Core::View*>(LastButton.Get()) : Sliders[index + 1];
    else
        next = index == 0 ? static_cast<Core::View*>(LastButton.Get()) : Sliders[index - 1];
    OnSetFocus(next);
}

// Up and down swap the two buttons. With a slider focused, next stays null and the focus does not
// move. LastButton follows the swap, so that left and right come back to the button used last.
void BacklightAdjustmentProDialog::SwitchButton()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    RuziRiv::Button* next = focused == CancelButton.Get()  ? ResetButton.Get()
                            : focused == ResetButton.Get() ? CancelButton.Get()
                                                           : nullptr;
    if (!next)
        return;
    OnSetFocus(next);
    LastButton = next;
}

Kit::XObject* BacklightAdjustmentProDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Invalidate();
    switch (key.Code) {
    case Core::KEY_OK:
        OnSetInAdjusting(!InAdjusting);
        break;
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        if (InAdjusting)
            MoveAcross(key.Code == Core::KEY_RIGHT);
        break;
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        if (InAdjusting)
            SwitchButton();
        break;
    default:
        // Leaves before the time-out is restarted below; for these keys that is up to the base
        // class.
        return BorderWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

}  // namespace NonMenuSystem
