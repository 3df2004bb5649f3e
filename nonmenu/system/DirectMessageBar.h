#pragma once

#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Core {
class KeyEvent;
}

namespace NonMenuSystem {

struct DirectMessageRow;

// The message bar: a notice of one line (or a few) over the picture. The
// non-menu system opens it by type (MessageType, the DirectMsgType* numbers),
// which chooses the text, icon, frame, size, place, time-out, the keys it
// takes and what closing it does; other screens make one themselves and show
// a text of their own (MessageInfo). A text taller than the bar grows it
// about its centre.
class DirectMessageBar : public WidgetClass {
    KIT_CLASS(NonMenuSystem, DirectMessageBar, WidgetClass)
public:
    static constexpr Kit::Point BarSize {420, 60};
    static constexpr Kit::Point BarOrigin {270, 450};
    static constexpr Kit::Point CornerSize {360, 40};
    static constexpr Kit::Point CornerOrigin {550, 370};
    static constexpr Kit::Rect IconBounds {20, 10, 60, 50};

    DirectMessageBar();

    // The widget's key handling, changed per type by the key rules.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, then the type from a RuziRiv::UserRefInt (or
    // Structures::RefInt) payload, or the text of a Structures::RefString.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The text takes the whole bar, right of a visible icon.
    void Refresh() override;
    // Nothing opens for a type whose bar closed while it was being built.
    void Open() override;
    // Closes, then does what closing the open type does.
    void Close() override;
    // A notice: it takes the keys while they come to it (its key rule then
    // says what they do), and leaves them to the screen under it otherwise,
    // as when a PIN prompt keeps the focus under its error.
    bool TakesKeys() override { return HasFocus(); }
    // A bar that a screen shows among its own views is laid over them as a
    // dialog is laid over the forms beneath it (kit/graphics/Backdrop.h):
    // none of the screen's text can be read through the bar's body.

    int32_t OnGetMessageType() { return MessageType; }
    // Builds the bar for a type; types without a row keep the built text.
    void OnSetMessageType(int32_t type);
    Kit::String OnGetMessageInfo() { return MessageInfo; }
    // Shows the text and grows the bar to fit it.
    void OnSetMessageInfo(Kit::String text);

    int32_t MessageType = 0;
    Kit::String MessageInfo = "This is a message";
    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Image> Icon {this, Kit::New<Views::Image>()};

private:
    // The text a row shows; empty when the bar is to close at once.
    Kit::String RowText(const DirectMessageRow& row);
    // True when the key rule of the open type consumed the key.
    bool HandleRuleKey(const DirectMessageRow& row, Core::KeyEvent* key);
    void CloseAtOnce();
    void EnterNextStateSlot(Kit::XObject* sender);

    // Set when the bar closed before it was opened: Open then shows nothing.
    bool Closed_ = false;
};

}  // namespace NonMenuSystem
