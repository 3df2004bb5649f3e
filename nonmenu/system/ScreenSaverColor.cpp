/*
 * Converts the screen saver's colour between stored text and numbers. Reading fetches the text and
 * parses it strictly; writing stores a text as given, so a malformed one shows only at the next
 * read.
 */
#include "nonmenu/system/ScreenSaverColor.h"

#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "kit/graphics/Color.h"
#include "kit/runtime/Kit.h"

namespace NonMenuSystem {

namespace {

::PersistentData::PersistentData* Store()
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    return settings ? settings->PersistentData.Get() : nullptr;
}

// Checks nothing itself: Parse has already proved length and digits. For "017" the value goes 0,
// 1, 17.
int32_t Number(const Kit::String& text, int32_t start, int32_t count)
{
    int32_t value = 0;
    for (int32_t n = start; n < start + count; ++n)
        value = value * 10 + (text.CharAt(n) - u'0');
    return value;
}

}  // namespace

std::optional<ScreenSaverColor> ScreenSaverColor::Read()
{
    ::PersistentData::PersistentData* store = Store();
    if (!store)
        return std::nullopt;
    return Parse(store->GetString(Key));
}

std::optional<ScreenSaverColor> ScreenSaverColor::Parse(const Kit::String& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    // The length test comes first and stops the loop at once, so CharAt stays inside the text.
    bool digits = text.Length() == Length;
    for (int32_t n = 0; digits && n < Length; ++n)
        digits = text.CharAt(n) >= u'0' && text.CharAt(n) <= u'9';
    if (!digits) {
        Kit::Trace("ScreenSaverColor is not eleven digits, ignored: \"" + text.ToUtf8() + "\"");
        return std::nullopt;
    }
    return ScreenSaverColor {Number(text, 0, 1), Number(text, 1, 1), Number(text, 2, 3), Number(text, 5, 3),
                             Number(text, 8, 3)};
}

Kit::String ScreenSaverColor::Format(int32_t row, int32_t column, std::optional<uint32_t> color)
{
    // Row and column are not padded, so each must be 0 to 9: row 10 would make twelve characters,
    // which Parse rejects. Without a colour only two remain, rejected too.
    Kit::String text = Kit::String::FromInt(row) + Kit::String::FromInt(column);
    if (color) {
        text = text + Kit::String::FromInt(Graphics::RedOf(*color), 3, u'0') +
               Kit::String::FromInt(Graphics::GreenOf(*color), 3, u'0') +
               Kit::String::FromInt(Graphics::BlueOf(*color), 3, u'0');
    }
    return text;
}

bool ScreenSaverColor::Write(const Kit::String& text)
{
    ::PersistentData::PersistentData* store = Store();
    if (!store)
        return false;
    return store->PutString(Key, text) == UDSM_OK;
}

}  // namespace NonMenuSystem
