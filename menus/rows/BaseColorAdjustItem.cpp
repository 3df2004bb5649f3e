/*
 * Lays out a colour row as a small table: swatch, name, three signed numbers and an arrow. The
 * constructor creates the parts with provisional texts and bounds, the setters fill in colour and
 * numbers, and Refresh gives the parts their final places from the fixed separator positions. Key
 * handling is inherited: the row only names its activate key, and the base row signals OnActivate
 * for it.
 */
#include "menus/rows/BaseColorAdjustItem.h"

#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/KeyCodes.h"
#include "menus/rows/RowLayout.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

constexpr int32_t SeparatorWidth = 2;
constexpr int32_t TextTop = 0;
constexpr Kit::Point ArrowOrigin {475, 0};

}  // namespace

BaseColorAdjustItem::BaseColorAdjustItem() : BaseColor(Colors::Red)
{
    Swatch->OnSetColor(BaseColor);
    SwatchBorder->OnSetColor(Colors::StandardTextColor);
    SwatchBorder->OnSetWidth(1);
    Add(Swatch);
    Add(SwatchBorder);
    for (int32_t x : SeparatorX) {
        auto* separator = Kit::New<Views::Rectangle>();
        separator->OnSetColor(Colors::MenuBgColor);
        separator->OnSetBounds({x, 0, x + SeparatorWidth, 25});
        // The list keeps the order of SeparatorX, because Refresh pairs the two by index.
        Separators.Append(separator);
        Add(separator);
    }
    RightArrow->OnSetBitmap(&Bitmaps::InputListRightArrow);
    RightArrow->OnSetAutoSize(true);
    RightArrow->OnSetVisible(false);
    Add(RightArrow);
    // Sample texts that stand until the value setters replace them; the stored numbers start at 0
    // independently of them.
    const char* placeholders[] = {"0", "+1", "-2"};
    Views::Text* texts[] = {HueText.Get(), SaturationText.Get(), BrightText.Get()};
    for (int i = 0; i < 3; ++i) {
        texts[i]->OnSetFont(Fonts::MediumFont);
        texts[i]->OnSetColor(Colors::StandardTextColor);
        texts[i]->OnSetAlignH(Views::AlignCenter);
        texts[i]->OnSetAlignV(Views::AlignMiddle);
        texts[i]->OnSetString(placeholders[i]);
        Add(texts[i]);
    }

    // Makes the right key the one that SubMenuItem::HandleKeyDown compares against, so the help
    // below offers the right key instead of OK.
    OnSetActivateKey(Core::KEY_RIGHT);
    SetCaption(Strings::SID_MAGENTA);
    HelpString = RuziRiv::HelpLabels(Strings::SID_EDIT, Strings::SID_BACK);
    HelpMask = NonMenuSystem::HelpRight | NonMenuSystem::HelpReturn;
}

Kit::String BaseColorAdjustItem::SignedText(int32_t value)
{
    // FromInt supplies the minus sign itself, so only numbers above zero need a sign added, and
    // zero stays bare.
    return value > 0 ? Kit::String("+") + Kit::String::FromInt(value) : Kit::String::FromInt(value);
}

void BaseColorAdjustItem::OnSetHueValue(int32_t value)
{
    HueValue = value;
    HueText->OnSetString(SignedText(value));
}

void BaseColorAdjustItem::OnSetSaturationValue(int32_t value)
{
    SaturationValue = value;
    SaturationText->OnSetString(SignedText(value));
}

void BaseColorAdjustItem::OnSetBrightValue(int32_t value)
{
    BrightValue = value;
    BrightText->OnSetString(SignedText(value));
}

void BaseColorAdjustItem::OnSetBaseColor(Graphics::Color color)
{
    BaseColor = color;
    // The swatch holds its own copy of the colour to paint, so writing BaseColor directly would
    // leave the old colour on screen.
    Swatch->OnSetColor(color);
}

void BaseColorAdjustItem::HandleFocus(bool focused)
{
    SubMenuItem::HandleFocus(focused);
    RightArrow->OnSetVisible(focused);
}

void BaseColorAdjustItem::Refresh()
{
    SubMenuItem::Refresh();
    const int32_t height = OnGetSize().Y;
    constexpr Kit::Point at = RowLayout::ColorSwatchOrigin;
    const Kit::Rect swatch {at.X, at.Y, at.X + SwatchSize, at.Y + SwatchSize};
    Swatch->OnSetBounds(swatch);
    SwatchBorder->OnSetBounds(swatch);
    for (int32_t i = 0; i < Separators.Count(); ++i)
        Separators[i]->OnSetBounds({SeparatorX[i], 0, SeparatorX[i] + SeparatorWidth, height});
    const Kit::Rect caption = Caption->OnGetBounds();
    // The swatch covers 7 to 27, so the caption starts at 27 + 7 = 34 and is cut at the first
    // separator, 116, to keep a long name out of the hue column.
    Caption->OnSetBounds({swatch.Right + RowLayout::ColorCaptionGap, caption.Top, SeparatorX[0], caption.Bottom});
    Views::Text* texts[] = {HueText.Get(), SaturationText.Get(), BrightText.Get()};
    for (int i = 0; i < 3; ++i)
        texts[i]->OnSetBounds({SeparatorX[i] + SeparatorWidth, TextTop, SeparatorX[i + 1], height});
    const Kit::Point arrow = RightArrow->OnGetSize();
    RightArrow->OnSetBounds({ArrowOrigin.X, ArrowOrigin.Y, ArrowOrigin.X + arrow.X, ArrowOrigin.Y + arrow.Y});
}

}  // namespace MenuSystem
