/*
 * Draws one sub-menu row and keeps its parts in step with the flags that say what the row shows.
 * The setters store a flag or value and, where the layout depends on it, ask for a refresh;
 * Refresh then places and shows the parts from those flags, and RefreshCtrlState colours them for
 * the focus state. Both let IconButton do its share first and then adjust the result, the value
 * text copying the caption's look. A slider step goes the other way: DoValueChanged carries the
 * position out to the number, the option database and the listeners.
 */
#include "menus/classic/ClassicSubMenuItem.h"

#include "core/button/CaptionFont.h"
#include "facade/optiondb/OptionClient.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/FontEngine.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/MenuBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace MenuSystem {

namespace {

constexpr Graphics::Color CaptionColor = Graphics::MakeColor(255, 255, 255);
constexpr Graphics::Color FocusedColor = Graphics::MakeColor(40, 188, 249);
constexpr Graphics::Color NotEnabledColor = Graphics::MakeColor(88, 88, 88);
constexpr Kit::Rect ValueTextPlace {439, 22, 539, 48};
constexpr int32_t SliderLeft = 246;
constexpr int32_t SliderWidth = 180;
constexpr Kit::Point SwatchSize {60, 30};
constexpr int32_t SmallestCaption = 16;
// The room a caption leaves before the value, swatch or slider beside it, so
// that a caption fitted to its room never runs into the value's first letter.
constexpr int32_t CaptionValueGap = 12;

// A rectangle of `height` centred in a row of `rowHeight`.
Kit::Rect Centred(int32_t left, int32_t right, int32_t height, int32_t rowHeight)
{
    // Half the free height, rounded down: a swatch 30 high in a row of 70 gets top 20 and bottom
    // 50, a slider 12 high gets 29 and 41.
    const int32_t top = (rowHeight - height) / 2;
    return {left, top, right, top + height};
}

}  // namespace

ClassicSubMenuItem::ClassicSubMenuItem() : Color_(Graphics::MakeColor(0, 0, 255))
{
    OnSetBounds({0, 0, 530, 70});
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(CaptionGap_);
    IconImage->OnSetVisible(false);
    Disabled_TextColor = NotEnabledColor;
    Default_TextColor = CaptionColor;
    Nonfocused_TextColor = CaptionColor;
    Focused_TextColor = FocusedColor;
    Disabled_TextFont = Fonts::SubMenuItem;
    Default_TextFont = Fonts::SubMenuItem;
    Nonfocused_TextFont = Fonts::SubMenuItem;
    Focused_TextFont = Fonts::FocusedButton;
    OnSetTextFont(Fonts::SubMenuItem);
    OnSetTextColor(CaptionColor);

    ValueText->OnSetBounds(ValueTextPlace);
    ValueText->OnSetFont(Fonts::SubMenuItem);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetEllipsis(true);
    ValueText->OnSetString("0");
    ValueText->OnSetVisible(false);
    Add(ValueText);

    Slider->OnSetBounds({SliderLeft, 25, SliderLeft + SliderWidth, 37});
    Slider->OnSetBgFrameBitmap(&Bitmaps::SliderGroove);
    Slider->OnSetIndicatorFrameBitmap(&Bitmaps::SliderIndicatorRed);
    Slider->OnSetPositionMode(1);
    // Set before OnValueChanged is connected below, so this starting value cannot reach
    // DoValueChanged and be written as an option.
    Slider->OnSetValue(10);
    Slider->OnSetVisible(false);
    Slider->OnValueChanged = Kit::SlotOf(this, &ClassicSubMenuItem::DoValueChanged);
    Add(Slider);

    RightArrow->OnSetBounds({506, 24, 524, 45});
    RightArrow->OnSetAutoSize(true);
    RightArrow->OnSetBitmap(&Bitmaps::SubMenuRightArrow);
    RightArrow->OnSetVisible(false);
    Add(RightArrow);

    Swatch->OnSetBounds({310, 10, 370, 40});
    Swatch->OnSetColor(Color_);
    Swatch->OnSetVisible(false);
    Add(Swatch);
}

Kit::XObject* ClassicSubMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    // The key is taken here only when OnActivate is connected; in other cases IconButton decides
    // what becomes of it.
    if (key.Code == Core::KEY_RIGHT && IsItemValue_ && OnActivate) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return IconButton::HandleKeyDown(key);
}

void ClassicSubMenuItem::ShowArrow()
{
    RightArrow->OnSetVisible(IsItemValue_ && HasFocus());
}

void ClassicSubMenuItem::HandleFocus(bool focused)
{
    IconButton::HandleFocus(focused);
    // A greyed row passes null instead of its slider, so the slider does not receive the focus.
    if (focused && IsSlider_ && IsSelect_)
        OnSetFocus(OnGetIsDisabled() ? nullptr : static_cast<Core::View*>(Slider.Get()));
    ShowArrow();
}

int32_t ClassicSubMenuItem::CaptionRight()
{
    // With the constants of this row a value or colour row ends its caption at 300 - 12 = 288 and
    // a slider row at 246 - 12 = 234; a row of neither kind may use its whole width.
    if (IsItemValue_ || IsColor_)
        return ValueLeft - CaptionValueGap;
    if (IsSlider_)
        return SliderLeft - CaptionValueGap;
    return OnGetSize().X;
}

void ClassicSubMenuItem::OnSetTextFont(Resources::FontStyle font)
{
    // The fit holds for the text, kind and alignment the row has at this call: a left-aligned
    // caption with a gap of 5 on a value row has 288 - 5 = 283 pixels.
    const int32_t left = OnGetTextAlignH() == Views::AlignLeft ? CaptionGap_ : 0;
    const int32_t room = CaptionRight() - left;
    const Kit::String text = OnGetText();
    IconButton::OnSetTextFont(::Button::CaptionFontToFit(font, text.View(), room, SmallestCaption));
}

void ClassicSubMenuItem::OnSetText(Kit::String text)
{
    IconButton::OnSetText(text);
    PostRefresh();
}

void ClassicSubMenuItem::Refresh()
{
    // Has to come first, because the places set below are meant to replace those of the base
    // button.
    IconButton::Refresh();
    const Kit::Point size = OnGetSize();
    // The frame gives the background image no bitmap; it keeps its place.
    BgImage->OnSetBounds({0, 0, 400, 70});
    const int32_t captionRight = CaptionRight();
    // A value row's text runs from ValueLeft to the row's right edge and copies the caption's font
    // as well, so it follows a caption that was fitted smaller. A slider row's number takes the
    // colour but keeps its own font.
    if (IsItemValue_) {
        ValueText->OnSetBounds(Centred(ValueLeft, size.X, ValueTextPlace.Height(), size.Y));
        ValueText->OnSetColor(Caption->OnGetColor());
        ValueText->OnSetFont(Caption->OnGetFont());
    } else if (IsSlider_) {
        ValueText->OnSetBounds(Centred(ValueTextPlace.Left, ValueTextPlace.Right, ValueTextPlace.Height(), size.Y));
        ValueText->OnSetColor(Caption->OnGetColor());
    }
    if (IsSlider_) {
        // The height is read back from the slider, so centring it again keeps the 12 pixels given
        // in the constructor.
        const int32_t height = Slider->OnGetSize().Y;
        Slider->OnSetBounds(Centred(SliderLeft, SliderLeft + SliderWidth, height, size.Y));
    }
    if (IsColor_) {
        Swatch->OnSetBounds(Centred(ValueLeft, ValueLeft + SwatchSize.X, SwatchSize.Y, size.Y));
    }
    // Set from the flags on every refresh, also for parts the row does not use, so a row that
    // changes kind loses the parts of its old kind.
    ValueText->OnSetVisible(IsItemValue_ || IsSlider_);
    Slider->OnSetVisible(IsSlider_);
    Swatch->OnSetVisible(IsColor_);
    // The caption's box (the text is fitted and aligned inside it).
    const int32_t captionLeft = OnGetTextAlignH() == Views::AlignLeft ? CaptionGap_ : 0;
    Caption->OnSetBounds({captionLeft, 0, captionRight, size.Y});
    const Kit::Point arrow = RightArrow->OnGetSize();
    const Kit::Rect arrowPlace = Centred(506, 506 + arrow.X, arrow.Y, size.Y);
    RightArrow->OnSetBounds(arrowPlace);
    ShowArrow();
}

void ClassicSubMenuItem::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    // The base has applied the plain colour of the state; these branches replace it. A row that is
    // greyed but still IsEnabled_ keeps the base colour while unfocused.
    if (state == Forms::CtrlStateFocused) {
        if (OnGetIsDisabled() || !IsEnabled_)
            OnSetTextColor(Colors::FocusGreyedTextColor);
    } else if (!IsEnabled_) {
        OnSetTextColor(NotEnabledColor);
    }
    // Copied after the overrides above, otherwise the value would show the colour the caption had
    // before them.
    ValueText->OnSetColor(Caption->OnGetColor());
    if (IsItemValue_)
        ValueText->OnSetFont(Caption->OnGetFont());
}

void ClassicSubMenuItem::DoValueChanged(Kit::XObject*)
{
    // Value_, CurrentValue_ and ValueString_ are not touched by a step: their getters return what
    // the setters last stored, while the slider holds the new position.
    const int32_t position = Slider->OnGetValue();
    ValueText->OnSetString(Kit::String::FromInt(position));
    OptionDatabase::OptionClient().ChangeSlider(OptionType_, position, false);
    Kit::Signal(OnResetTimeout, this);
    Kit::Signal(OnValueChanged, this);
}

void ClassicSubMenuItem::OnSetIsEnabled(bool enabled)
{
    IsEnabled_ = enabled;
    Refresh();
    // Focus outranks disabled here: a row that is both is refreshed as focused, and
    // RefreshCtrlState then picks the dim colour for it.
    RefreshCtrlState(HasFocus() ? Forms::CtrlStateFocused
                                : (OnGetIsDisabled() ? Forms::CtrlStateDisabled : Forms::CtrlStateNonfocused));
}

void ClassicSubMenuItem::OnSetIsColor(bool color)
{
    IsColor_ = color;
    PostRefresh();
}

void ClassicSubMenuItem::UpdateHelpType()
{
    // Both flag setters call this, so the flags may arrive in either order. It works one way:
    // clearing a flag leaves HelpType_ as it is.
    if (IsSelect_ && IsSlider_)
        HelpType_ = HelpTypeLeftRight;
}

void ClassicSubMenuItem::OnSetIsSelect(bool select)
{
    // No refresh is needed, as the layout does not depend on this flag.
    IsSelect_ = select;
    UpdateHelpType();
}

void ClassicSubMenuItem::OnSetIsSlider(bool slider)
{
    IsSlider_ = slider;
    UpdateHelpType();
    PostRefresh();
}

void ClassicSubMenuItem::OnSetIsItemValue(bool value)
{
    IsItemValue_ = value;
    PostRefresh();
}

void ClassicSubMenuItem::OnSetCaptionGap(int32_t gap)
{
    // The gap is kept twice: the field serves the caption's box and the font fit in this class,
    // the call below passes it to the base button.
    CaptionGap_ = gap;
    OnSetTextGap(gap);
    PostRefresh();
}

void ClassicSubMenuItem::OnSetValueString(Kit::String text)
{
    ValueString_ = text;
    ValueText->OnSetString(text);
}

void ClassicSubMenuItem::OnSetValue(int32_t value)
{
    // The number also replaces ValueString_: after OnSetValue(3) it reads "3", so a row showing a
    // named value needs OnSetValueString after this call.
    Value_ = value;
    Slider->OnSetValue(value);
    CurrentValue_ = value;
    OnSetValueString(Kit::String::FromInt(value));
}

void ClassicSubMenuItem::OnSetMin(int32_t min)
{
    Min_ = min;
    Slider->Min = min;
}

void ClassicSubMenuItem::OnSetMax(int32_t max)
{
    Max_ = max;
    Slider->Max = max;
}

void ClassicSubMenuItem::OnSetColor(Graphics::Color color)
{
    Color_ = color;
    // The colour can be set on a row of any kind; the swatch appears only when Refresh runs with
    // IsColor_ set.
    Swatch->OnSetColor(color);
}

}  // namespace MenuSystem
