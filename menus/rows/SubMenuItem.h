#pragma once

#include "core/button/IconButton.h"
#include "kit/resources/StringTable.h"

#include <cstdint>

namespace MenuSystem {

// A menu row: a caption on an icon button that makes its page open the row's
// NextState when activated. The rows of the third-level pages and of the
// network, media and 3D pages derive from it. OptionType is the option the
// row shows or the argument the screen it opens receives; the item count is
// filled in by the page.
class SubMenuItem : public ::Button::IconButton {
    KIT_CLASS(MenuSystem, SubMenuItem, ::Button::IconButton)
public:
    SubMenuItem();

    // ActivateKey signals OnActivate unless the row is greyed; everything
    // else is left to the page.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The caption 3 pixels down and, left aligned, 7 pixels in.
    void Refresh() override;
    // A focused greyed row dims its caption.
    void RefreshCtrlState(uint16_t state) override;
    // The caption, the help text and the two courier words into a
    // MenuSystem::MenuItemCourier (a new one when `data` is null); another
    // kind of object is answered unchanged.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Takes the same from a MenuSystem::MenuItemCourier; null for anything
    // else.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The caption constant's text in the new menu language.
    void ReInit() override;

    // Shows `text` as the caption in the menu language, now and after every
    // change of language.
    void SetCaption(const Resources::StringConstant& text);
    // Shows `text` (a name, not a string constant) as the caption in every
    // menu language.
    void SetFixedCaption(const Kit::String& text);

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t id) { OptionType = id; }

    int32_t MessageType = 0;
    int32_t MessageParam = 0;
    int32_t MessageTarget = 0;
    int32_t IndentLevel = 0;
    Kit::String HelpString;
    int32_t HelpMask = 0;
    int32_t ItemCount = 0;
    int32_t OptionType = 0;
    // The two row values a courier carries in and out unchanged.
    int32_t CourierWord1 = 0;
    int32_t CourierWord2 = 0;

private:
    const Resources::StringConstant* CaptionText_ = nullptr;
};

// The help of a row that takes digits: input, and edit or (while editing)
// enter, and back.
Kit::String DigitRowHelp(bool editing);

}  // namespace MenuSystem
