/*
 * Shows a short factory message whose text, time-out, colours and layer arrive in one record. The
 * constructor sets the look that holds wherever a field of the flag word is 0, and Initialize then
 * unpacks the record over it. LargeMessage builds on both and changes only the geometry and the
 * alignment.
 */
#include "factory/system/SmallMessage.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"
#include "factory/system/FactoryWindows.h"
#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace FactorySystem {

namespace {

// Red is the lowest byte and blue the third, so 0xFF0000FF is opaque red.
constexpr uint32_t Palette[16] = {
    0xFFFFFFFF,  // white
    0xFF0000FF,  // red
    0xFF00FF00,  // green
    0xFFFF0000,  // blue
    0xFF00FFFF,  // yellow
    0xFFFF00FF,  // magenta
    0xFFFFFF00,  // cyan
    0xFFFF00FF,  // violet
    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
};

}  // namespace

SmallMessage::SmallMessage()
{
    OnSetBounds({0, 0, 250, 60});
    WidgetOrigin = {32, 460};
    OnSetWinID(WinIDs::WIN_ID_FactoryMessage);
    MessageText->OnSetBounds({15, 0, 250, 60});
    MessageText->OnSetFont(Fonts::MediumFont);
    MessageText->OnSetColor(Colors::White);
    MessageText->OnSetAlignH(Views::AlignLeft);
    MessageText->OnSetAlignV(Views::AlignMiddle);
    MessageText->OnSetString(Kit::String("Message"));
    Add(MessageText);
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::DismissSlot);
}

// An index outside 0 to 15 gives entry 0, white.
uint32_t SmallMessage::PaletteColor(int32_t index)
{
    return index >= 0 && index < int32_t(std::size(Palette)) ? Palette[index] : Palette[0];
}

void SmallMessage::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    // Without a record the constructed text and colours stay.
    if (!box)
        return;
    MessageText->OnSetString(box->Text);
    // For example, 0x10230 gives a time-out of 3000 ms, green text, an unchanged background and
    // the notice layer. The delay in bits 0-3 is not read here.
    const int32_t flags = box->Value;
    if (const int32_t seconds = (flags >> 4) & 0xF) {
        OnSetTimeOutValue(seconds * 1000);
        SetTimeout(false);
        SetTimeout(true);
    } else {
        // No time-out: the box stays until it is cleared or replaced.
        SetTimeout(false);
        OnSetTimeOutValue(0);
    }
    if (const int32_t text = (flags >> 8) & 0xF)
        MessageText->OnSetColor(PaletteColor(text));
    if (const int32_t background = (flags >> 12) & 0xF)
        Background->OnSetColor(PaletteColor(background));
    if ((flags & MessageNoticeMask) == MessageNotice)
        OnSetLayer(FactoryNoticeLayer);
}

}  // namespace FactorySystem
