#include "nonmenu/options/AdjustmentBar.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "nonmenu/options/AdjustmentBarLayout.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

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
    Slider->OnValueChanged = Kit::SlotOf(this, &AdjustmentBar::DoValueChanged);
    ValueText->OnSetBounds({245, 3, 288, 25});
    ValueText->OnSetFont(Fonts::MediumFont);
    ValueText->OnSetString("0");
    ValueText->OnSetAlignH(Views::AlignRight);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetColor(Colors::StandardTextColor);
    Add(Slider);
    Add(ValueText);
    OnSetFocus(Slider);

    OnSetBounds({0, 0, 490, 25});
    OnSetWidgetOrigin({10, 504});
    OnSetWinID(WinIDs::WIN_ID_AdjustmentBar);
    OnSetLayer(Layers::LAYER_F);
    OnTimeOut = Kit::SlotOf(this, &AdjustmentBar::LeaveOnTimeOut);
    AdjustmentBar::Refresh();
}

void AdjustmentBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    if (!box)
        return;
    OnSetOptionType(box->Value);
    Slider->OnSetBgImageBitmap(box->Flag ? &Bitmaps::BlueSliderBgFrame : &Bitmaps::BlueSliderBgFrameNoY);
}

void AdjustmentBar::OnSetOptionType(int32_t id)
{
    OptionType = id;
    Kit::String caption;
    if (LoadSlider(id, *Slider, *ValueText, caption))
        OnSetCaption(caption);
}

void AdjustmentBar::DoValueChanged(Kit::XObject*)
{
    ValueText->OnSetString(Kit::String::FromInt(Slider->OnGetValue()));
    ShowWhiteBalancePattern(OptionType);
    WriteSliderPosition(OptionType, Slider->OnGetValue());
    ResetTimeout();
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
