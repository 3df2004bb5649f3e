/*
 * Edits the shown channel number: HandleKeyDown decides whether a key confirms the number, starts
 * a new one or goes on to the text field, and HandleNumber cuts a text down to the digits that are
 * kept. NeedClearNumber links one number to the next: while it is set, a digit empties the old
 * text before the field gets the key. HandleNumber trims to the last digits first and strips zeros
 * second, so zeros that move to the front when older digits drop out go too.
 */
#include "nonmenu/system/ChannelNumberEdit.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

// The digits kept on either side of the dash.
constexpr int32_t HalfLength = 3;

// `digits` without leading zeros; empty when nothing but zeros remains.
Kit::String StripLeadingZeros(const Kit::String& digits)
{
    int32_t start = 0;
    while (start < digits.Length() && digits.CharAt(start) == u'0')
        ++start;
    return digits.Right(digits.Length() - start);
}

Kit::String LastDigits(const Kit::String& text)
{
    return text.Length() > HalfLength ? text.Right(HalfLength) : text;
}

}  // namespace

ChannelNumberEdit::ChannelNumberEdit()
{
    OnSetBounds({0, 0, 210, 50});
    Nonfocused_TextColor = Colors::White;
    Focused_TextColor = Colors::White;
    Default_TextColor = Colors::White;
    Disabled_TextColor = Colors::White;
    Nonfocused_TextFont = Fonts::BannerChannelNumber;
    Focused_TextFont = Fonts::BannerChannelNumber;
    Default_TextFont = Fonts::BannerChannelNumber;
    Disabled_TextFont = Fonts::BannerChannelNumber;
    OnSetTextAlignH(Views::AlignLeft);
    MaxLength = 2 * HalfLength;
    SupportDot = true;
    DotString = "-";
    CursorString = Kit::String();
    EnableEraseKey = false;
    EditModeEnabled = true;
}

Kit::XObject* ChannelNumberEdit::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == OnGetActivateKey() && OnActivate) {
        Kit::Signal(TextChanged, this);
        Kit::Signal(OnActivate, this);
        return this;
    }
    if (NeedClearNumber && key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        ClearText();
        // A 0 leaves the flag set, so after 0 and then 5 the text is emptied again before the
        // field gets the 5.
        if (key.Code != Core::KEY_0)
            NeedClearNumber = false;
        Kit::Signal(TextChanged, this);
    }
    Kit::XObject* handler = TextEdit::HandleKeyDown(key);
    // A dash the field refuses (a second one, or no room) is still its key:
    // it must not reach the entry, which would start a new number with it.
    if (!handler && key.Code == Core::KEY_DOT)
        return this;
    return handler;
}

Kit::String ChannelNumberEdit::HandleNumber(Kit::String text)
{
    const int32_t dash = text.Find(DotString);
    if (dash < 0) {
        const Kit::String last = LastDigits(text);
        if (last.Length() == 0 || last.CharAt(0) != u'0')
            return last;
        // Text 1005 gives 005 and then 5. Text 1000 leaves only zeros, so its first three digits,
        // 100, stay and the last 0 is dropped; 00 becomes 0.
        const Kit::String number = StripLeadingZeros(last);
        if (number.Length() > 0)
            return number;
        return text.Length() > HalfLength ? text.Left(HalfLength) : Kit::String("0");
    }
    const Kit::String minor = LastDigits(text.Right(text.Length() - dash - DotString.Length()));
    Kit::String number = StripLeadingZeros(minor);
    // 12-0034 becomes 12-34 and 12-000 becomes 12-0, while 12- with nothing after the dash stays
    // as it is.
    if (number.Length() == 0 && minor.Length() > 0)
        number = "0";
    return text.Left(dash + DotString.Length()) + number;
}

}  // namespace NonMenuSystem
