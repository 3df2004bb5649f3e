/*
 * Shows a name and one byte in hexadecimal and binary. The constructor creates the five texts and
 * keeps the three that change; the setters store what they are given and rewrite those texts at
 * once.
 */
#include "factory/system/ValueDisplay.h"

#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

#include <string>

namespace FactorySystem {

namespace {

// The labels and values in the small font, so that "BINARY" and eight binary
// digits with their blank fit the 175-pixel box.
struct Field {
    Kit::Rect Bounds;
    const char* Text;
};
constexpr Field NameField {{10, 7, 65, 31}, "Name"};
constexpr Field DataLabel {{10, 32, 65, 56}, "DATA"};
constexpr Field BinaryLabel {{70, 32, 170, 56}, "BINARY"};
constexpr Field HexField {{10, 60, 65, 84}, "XXH"};
constexpr Field BinaryField {{70, 60, 170, 84}, "0000 0000"};

}  // namespace

ValueDisplay::ValueDisplay()
{
    OnSetBounds({0, 0, 175, 87});
    WidgetOrigin = {32, 32};
    OnSetWinID(WinIDs::WIN_ID_ValueDisplay);
    auto text = [this](const Field& field) {
        Views::Text* view =
            AddText(field.Bounds, field.Text, Colors::StandardTextColor, Views::AlignLeft, Views::AlignMiddle);
        view->OnSetFont(Fonts::SmallFont);
        return view;
    };
    NameText = text(NameField);
    // A name may need more than the 55 pixels of its field.
    NameText->OnSetAutoSize(true);
    text(DataLabel);
    text(BinaryLabel);
    HexText = text(HexField);
    BinaryText = text(BinaryField);
}

void ValueDisplay::OnSetFacName(const Kit::String& text)
{
    FacName = text;
    NameText->OnSetString(text);
}

// The stored value keeps its upper bits although only the low byte is displayed: 0x1A5 shows as
// "A5H" and "10100101", while OnGetFacValue still returns 0x1A5.
void ValueDisplay::OnSetFacValue(int32_t value)
{
    FacValue = value;
    HexText->OnSetString(Dec2Hex((value >> 4) & 0xF) + Dec2Hex(value & 0xF) + Kit::String("H"));
    std::string bits;
    // From bit 7 down, so that the highest bit stands on the left.
    for (int bit = 7; bit >= 0; --bit)
        bits += (value >> bit) & 1 ? '1' : '0';
    BinaryText->OnSetString(Kit::String::FromAnsi(bits));
}

}  // namespace FactorySystem
