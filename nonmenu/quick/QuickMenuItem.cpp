#include "nonmenu/quick/QuickMenuItem.h"

#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace QuickMenu {

namespace {

constexpr Graphics::Color NonfocusedColor = 0xFFC8C8C8;
constexpr Graphics::Color FocusedColor = 0xFFF9BC28;
constexpr Graphics::Color DisabledColor = 0xFF787878;
// The caption's box runs the row's whole height, which holds the face's
// ascent and descent.
constexpr Kit::Point CaptionAt {15, 0};

}  // namespace

QuickMenuItem::QuickMenuItem()
{
    OnSetBounds({0, 0, Size.X, Size.Y});
    OnSetText("Text");
    Nonfocused_TextColor = NonfocusedColor;
    Default_TextColor = NonfocusedColor;
    Focused_TextColor = FocusedColor;
    Disabled_TextColor = DisabledColor;
    Disabled_TextFont = Fonts::EPGListFont0;
    Nonfocused_TextFont = Fonts::EPGListFont0;
    Default_TextFont = Fonts::EPGListFont0;
    Focused_TextFont = Fonts::MediumFont;
    // The focus image is stretched over the focused row; no state has an
    // icon, so the icon image stays empty once the row has drawn its state.
    Focused_Bitmap = &Bitmaps::EPG_ChanButtonFocus;
    IconImage->OnSetAutoSize(false);
    IconImage->OnSetBitmap(&Bitmaps::InputListSource0);
    IconImage->OnSetAlignH(Views::AlignCenter);
    IconImage->OnSetAlignV(Views::AlignMiddle);
    BgImage->OnSetVisible(false);
    BgRectangle->OnSetVisible(false);
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAutoSize(false);
    // The caption stays above the focus image.
    Remove(Caption);
    Add(Caption);
}

Kit::XObject* QuickMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (OnGetActivateKey() != 0 && key.Code == OnGetActivateKey() && OnActivate && !OnGetIsDisabled()) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return nullptr;
}

void QuickMenuItem::FollowCaptionLook(Views::Text* value)
{
    if (!(value->OnGetFont() == Caption->OnGetFont()))
        value->OnSetFont(Caption->OnGetFont());
    if (value->OnGetColor() != Caption->OnGetColor())
        value->OnSetColor(Caption->OnGetColor());
}

void QuickMenuItem::Refresh()
{
    IconButton::Refresh();
    const Kit::Point size = OnGetSize();
    IconImage->OnSetBounds({0, 0, size.X, size.Y});
    Caption->OnSetBounds({CaptionAt.X, CaptionAt.Y, size.X, size.Y});
}

void QuickMenuItem::RefreshCtrlState(uint16_t state)
{
    IconButton::RefreshCtrlState(state);
    // A greyed row on the focus image: dimmer than a focused row's caption,
    // yet readable on the focused fill (the plain grey gives 2:1 there).
    if (state == Forms::CtrlStateFocused && OnGetIsDisabled())
        OnSetTextColor(Colors::FocusGreyedTextColor);
}

void QuickMenuItem::SetCaption(const Resources::StringConstant& text)
{
    CaptionText_ = &text;
    OnSetText(OptionDatabase::TextOf(&text));
}

void QuickMenuItem::SetFixedCaption(const Kit::String& text)
{
    CaptionText_ = nullptr;
    OnSetText(text);
}

void QuickMenuItem::ReInit()
{
    IconButton::ReInit();
    if (CaptionText_)
        OnSetText(OptionDatabase::TextOf(CaptionText_));
}

}  // namespace QuickMenu
