/*
 * Lays out a caption, a number and a slider in one row and connects the slider to a numeric
 * option. Opening, loading and stepping are delegated to the AdjustmentBars helpers, while this
 * class supplies the slider's images and the layout. Before a step is applied, DoValueChanged may
 * switch the white-balance test pattern. The time-out leaves through EnterPrevState, which passes
 * on the two flags that HandleKeyDown gives to LeaveOnKey.
 */
#include "nonmenu/options/AdjustmentBar.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "nonmenu/options/AdjustmentBarLayout.h"
#include "nonmenu/options/AdjustmentBars.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionTop = 3;
constexpr int32_t SliderRightMargin = 11;
// The white-balance test patterns shown while an offset or a gain changes.
constexpr int32_t OffsetPattern = 13;
constexpr int32_t GainPattern = 18;

// With the white-balance window shown, an offset or gain bar switches the
// window's test pattern to the one for that kind of adjustment.
void ShowWhiteBalancePattern(int32_t optionId)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (!settings.OnGetWB_WindowDisplay())
        return;
    // The range tests rely on the ids from red to blue of each kind being consecutive, with no
    // other option between them.
    if (optionId >= OptionDatabase::OPTION_TYPE_RED_OFFSET && optionId <= OptionDatabase::OPTION_TYPE_BLUE_OFFSET)
        settings.SetTestPattern(OffsetPattern);
    else if (optionId >= OptionDatabase::OPTION_TYPE_RED_GAIN && optionId <= OptionDatabase::OPTION_TYPE_BLUE_GAIN)
        settings.SetTestPattern(GainPattern);
}

}  // namespace

AdjustmentBar::AdjustmentBar()
{
    Slider->OnSetBgImageBitmap(&Bitmaps::BlueSliderBgFrame);
    Slider->OnSetIndicatorImageBitmap(&Bitmaps::BlueSliderIndicator);
    Slider->OnSetValue(0);
    AdjustmentBars::Build(*this, {245, 3, 288, 25}, {0, 0, 490, 25}, {10, 504});
    OnTimeOut = Kit::SlotOf(this, &AdjustmentBar::LeaveOnTimeOut);
    // In a constructor this reaches only this class's layout, so a derived bar has to run its own
    // Refresh again.
    AdjustmentBar::Refresh();
}

void AdjustmentBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // An empty result leaves the present frame; false picks the frame without the middle mark.
    if (const std::optional<bool> middle = AdjustmentBars::Open(*this, parameter))
        Slider->OnSetBgImageBitmap(*middle ? &Bitmaps::BlueSliderBgFrame : &Bitmaps::BlueSliderBgFrameNoY);
}

void AdjustmentBar::OnSetOptionType(int32_t id)
{
    AdjustmentBars::LoadOption(*this, id);
}

void AdjustmentBar::DoValueChanged(Kit::XObject*)
{
    ShowWhiteBalancePattern(OptionType);
    AdjustmentBars::Step(*this);
}

Kit::XObject* AdjustmentBar::HandleKeyDown(Core::KeyEvent& key)
{
    if (LeaveOnKey(*this, key.Code, ExitedByUp, ExitedByDown))
        return this;
    return BorderWidgetClass::HandleKeyDown(key);
}

void AdjustmentBar::EnterPrevState()
{
    ReopenPrevState(this, ExitedByUp, ExitedByDown);
}

void AdjustmentBar::LeaveOnTimeOut(Kit::XObject*)
{
    EnterPrevState();
}

void AdjustmentBar::Refresh()
{
    BorderWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    // Each item starts from the one before, so the order matters: in a bar 490 wide the caption
    // spans 20 to 245, the number 245 to 285 and the slider 293 to 479.
    CaptionText->OnSetBounds({AdjustmentBarLayout::CaptionLeft, CaptionTop, size.X / 2, size.Y});
    const Kit::Rect caption = CaptionText->OnGetBounds();
    ValueText->OnSetBounds(
        {caption.Right, caption.Top, caption.Right + AdjustmentBarLayout::NumberWidth, caption.Bottom});
    const int32_t left = ValueText->OnGetBounds().Right + AdjustmentBarLayout::SliderGap;
    const int32_t height = Slider->OnGetSize().Y;
    const int32_t top = (size.Y - height) / 2 + 1;
    Slider->OnSetBounds({left, top, size.X - SliderRightMargin, top + height});
}

}  // namespace NonMenuSystem
