#pragma once

#include <cstdint>

#include "core/pinentry/PinEntry.h"
#include "facade/widgets/Button.h"

namespace RuziRiv {

// The product's four-digit PIN entry: four digit boxes in a centred row, each
// showing Indicator once its digit is typed, the focus on the box of the next
// digit, and OnCompleteEntry when the fourth digit arrives. The digits
// themselves are never shown.
class PinEntry : public ::PinEntry::PinEntry {
    KIT_CLASS(RuziRiv, PinEntry, ::PinEntry::PinEntry)
public:
    static constexpr int32_t BoxCount = 4;

    PinEntry();

    // Lays the boxes out in one row, centred, 3 pixels apart.
    void OnSetBounds(Kit::Rect bounds) override;
    void refreshPin() override;

    RuziRiv::Button* Box(int32_t index) { return Boxes[index]; }

    char16_t Indicator = u'*';
    Kit::Slot OnCompleteEntry {this};

private:
    Kit::RefList<RuziRiv::Button> Boxes {this};
};

}  // namespace RuziRiv
