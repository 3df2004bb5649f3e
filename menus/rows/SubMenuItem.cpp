/*
 * Provides the shared behaviour of menu rows: look, caption, activation key and the exchange of
 * row data through a courier object. A caption is either a string constant, remembered so that
 * ReInit can fetch it again in a new language, or fixed text. GetData and SetData carry the
 * caption, help text and two words between rows. The base button does its own refresh and state
 * work first, and this class then adjusts the result.
 */
#include "menus/rows/SubMenuItem.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "menus/system/MenuItemCourier.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

// The caption's box is the row's height, so that the face's ascent and
// descent both fit inside the row.
constexpr int32_t CaptionTop = 0;
constexpr int32_t CaptionIndent = 7;

}  // namespace

SubMenuItem::SubMenuItem()
    : HelpString(RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK)),
      HelpMask(NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn)
{
    OnSetBounds({0, 0, 490, 25});
    OnSetText("SubMenuItem");
    // Provisional: for a left-aligned caption, Refresh replaces the left edge of 15 with
    // CaptionIndent.
    Caption->OnSetBounds({15, 0, 360, 25});
    OnSetTextAlignH(Views::AlignLeft);
    Disabled_BackgroundColor = Colors::DisableBgColor;
    Disabled_TextColor = Colors::DisableTextColor;
    Default_BackgroundColor = Colors::DefaultBgColor;
    Default_TextColor = Colors::DefaultTextColor;
    Nonfocused_BackgroundColor = Colors::StandardBgColor;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Focused_BackgroundColor = Colors::HighlightBgColor;
    Focused_TextColor = Colors::HighlightTextColor;
    Disabled_TextFont = Fonts::MediumFont;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::MediumFont;
}

Kit::XObject* SubMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    // An activate key of 0 means the row has none. A greyed row, or one with no OnActivate
    // handler, returns null even for its own key, so the caller sees the key as not handled.
    if (key.Code == OnGetActivateKey() && OnGetActivateKey() != 0 && OnActivate && !OnGetIsDisabled()) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return nullptr;
}

void SubMenuItem::Refresh()
{
    IconButton::Refresh();
    Kit::Rect caption = Caption->OnGetBounds();
    // Top and height are taken from the row, so a caption in a row 25 high spans 0 to 25; the
    // right edge stays where the base layout put it.
    caption = {caption.Left, CaptionTop, caption.Right, OnGetSize().Y};
    if (OnGetTextAlignH() == Views::AlignLeft)
        caption = {CaptionIndent, caption.Top, caption.Right, caption.Bottom};
    Caption->OnSetBounds(caption);
}

void SubMenuItem::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    // Has to follow the base call, which applies the state first; otherwise the dimmed colour
    // could be overwritten.
    if (state == Forms::CtrlStateFocused && OnGetIsDisabled())
        OnSetTextColor(Colors::FocusGreyedTextColor);
}

Kit::XObject* SubMenuItem::GetData(Kit::XObject* data)
{
    if (!data)
        data = Kit::New<MenuItemCourier>();
    if (auto* courier = Kit::Cast<MenuItemCourier>(data)) {
        courier->Text = OnGetText();
        courier->HelpString = HelpString;
        courier->Word1 = CourierWord1;
        courier->Word2 = CourierWord2;
    }
    return data;
}

Kit::XObject* SubMenuItem::SetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<MenuItemCourier>(data);
    if (!courier)
        return nullptr;
    // Sets the text without touching CaptionText_, so a row captioned through SetCaption goes back
    // to its constant at the next ReInit.
    OnSetText(courier->Text);
    HelpString = courier->HelpString;
    CourierWord1 = courier->Word1;
    CourierWord2 = courier->Word2;
    return courier;
}

void SubMenuItem::SetCaption(const Resources::StringConstant& text)
{
    // Keeps the address, not a copy, so the constant must outlive the row; a temporary would leave
    // ReInit with a dangling pointer.
    CaptionText_ = &text;
    OnSetText(OptionDatabase::TextOf(&text));
}

void SubMenuItem::SetFixedCaption(const Kit::String& text)
{
    // Clearing the pointer makes ReInit leave this text alone; otherwise an earlier constant would
    // come back with the next language change.
    CaptionText_ = nullptr;
    OnSetText(text);
}

void SubMenuItem::ReInit()
{
    IconButton::ReInit();
    if (CaptionText_)
        OnSetText(OptionDatabase::TextOf(CaptionText_));
}

Kit::String DigitRowHelp(bool editing)
{
    // The language is looked up at the time of the call, so the returned text does not follow a
    // later change by itself. While not editing, the parts are input, edit and back.
    return Kit::String(Strings::SID_INPUT.Get(Kit::GetLanguage())) + "," +
           RuziRiv::HelpLabels(editing ? Strings::SID_ENTER : Strings::SID_EDIT, Strings::SID_BACK);
}

}  // namespace MenuSystem
