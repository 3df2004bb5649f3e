#pragma once

#include "core/button/IconButton.h"
#include "facade/widgets/Progress.h"
#include "kit/resources/StringTable.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace MenuSystem {

// A row of the sub-menus (and a value line of the option pop-up): a caption
// with, by kind, the option's current value text, a slider with its number
// or a colour swatch. The flags set by the menu that builds the row decide
// what activating it does (ClassicSubMenu::DoActivate); a row that is not
// IsEnabled shows a grey caption and opens nothing, but can be focused.
//
// A slider row with IsSelect hands the focus to its slider, so left and right
// step the setting in place: each step writes the option through its record
// at once, without a change mark and without telling other menus.
class ClassicSubMenuItem : public ::Button::IconButton {
    KIT_CLASS(MenuSystem, ClassicSubMenuItem, ::Button::IconButton)
public:
    // The help icons of HelpType.
    enum : int32_t { HelpTypeEnter = 1, HelpTypeUpDown = 2, HelpTypeLeftRight = 3 };
    // Where a value row's text starts.
    static constexpr int32_t ValueLeft = 300;

    ClassicSubMenuItem();

    // KEY_RIGHT on a value row activates it like KEY_OK.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A focused select slider row focuses its slider; the right arrow shows
    // while a value row is focused.
    void HandleFocus(bool focused) override;
    // Lays out the caption, the value text, the slider and the swatch by kind.
    void Refresh() override;
    // The caption's colour and font of the state; a row that is not enabled
    // is grey, a focused greyed or not enabled row dim.
    void RefreshCtrlState(uint16_t state) override;
    // A caption wider than its room (up to the value, the slider or the
    // swatch) takes the font two pixels smaller, down to 16 pixels.
    void OnSetTextFont(Resources::FontStyle font) override;
    void OnSetText(Kit::String text) override;

    // The slider was stepped: the number shows its value, the option is
    // written, then OnResetTimeout and OnValueChanged are signalled.
    void DoValueChanged(Kit::XObject* sender);

    bool OnGetIsEnabled() { return IsEnabled_; }
    void OnSetIsEnabled(bool enabled);
    bool OnGetIsColor() { return IsColor_; }
    void OnSetIsColor(bool color);
    bool OnGetNeedHideMenu() { return NeedHideMenu_; }
    void OnSetNeedHideMenu(bool hide) { NeedHideMenu_ = hide; }
    bool OnGetIsSelect() { return IsSelect_; }
    void OnSetIsSelect(bool select);
    bool OnGetIsSlider() { return IsSlider_; }
    void OnSetIsSlider(bool slider);
    bool OnGetIsItemValue() { return IsItemValue_; }
    void OnSetIsItemValue(bool value);
    int32_t OnGetCaptionGap() { return CaptionGap_; }
    void OnSetCaptionGap(int32_t gap);
    int32_t OnGetOptionType() { return OptionType_; }
    void OnSetOptionType(int32_t id) { OptionType_ = id; }
    Kit::String OnGetValueString() { return ValueString_; }
    void OnSetValueString(Kit::String text);
    int32_t OnGetValue() { return Value_; }
    // Moves the slider, keeps the value as CurrentValue and shows it.
    void OnSetValue(int32_t value);
    int32_t OnGetMin() { return Min_; }
    void OnSetMin(int32_t min);
    int32_t OnGetMax() { return Max_; }
    void OnSetMax(int32_t max);
    int32_t OnGetCurrentValue() { return CurrentValue_; }
    int32_t OnGetStep() { return Step_; }
    void OnSetStep(int32_t step) { Step_ = step; }
    int32_t OnGetHelpType() { return HelpType_; }
    void OnSetHelpType(int32_t type) { HelpType_ = type; }
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);

    // The caption's text constant, set again after a change of menu language
    // (null: a fixed caption).
    const Resources::StringConstant* CaptionText = nullptr;

    Kit::Ref<Views::Text> ValueText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> Slider {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Rectangle> Swatch {this, Kit::New<Views::Rectangle>()};
    Kit::Slot OnValueChanged {this};
    Kit::Slot OnResetTimeout {this};

private:
    void UpdateHelpType();
    // Where the caption's box ends by the row's kind.
    int32_t CaptionRight();
    void ShowArrow();

    bool IsEnabled_ = true;
    bool IsColor_ = false;
    bool NeedHideMenu_ = false;
    bool IsSelect_ = false;
    bool IsSlider_ = false;
    bool IsItemValue_ = false;
    int32_t CaptionGap_ = 5;
    int32_t OptionType_ = 0;
    Kit::String ValueString_;
    int32_t Value_ = 0;
    int32_t Min_ = 0;
    int32_t Max_ = 0;
    int32_t CurrentValue_ = 0;
    int32_t Step_ = 0;
    int32_t HelpType_ = HelpTypeEnter;
    Graphics::Color Color_;
};

}  // namespace MenuSystem
