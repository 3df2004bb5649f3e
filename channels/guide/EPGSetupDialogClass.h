#pragma once

#include <cstdint>

#include "facade/widgets/Button.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/MultilineText.h"
#include "nonmenu/system/ConfirmOptionDialog.h"

namespace Structures {
class Message;
class RefString;
}  // namespace Structures

namespace Channels {

// The base of the guide-data service's account pages: a caption, the
// warning at the top, a Next button, and an information line with its icon
// under a separator at the bottom. The arrows move the focus to the nearest
// control their way; the page clears the help bar when it gains the focus.
class EPGSetupDialogClass : public NonMenuSystem::ConfirmOptionDialog {
    KIT_CLASS(Channels, EPGSetupDialogClass, NonMenuSystem::ConfirmOptionDialog)
public:
    EPGSetupDialogClass();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void HandleFocus(bool focused) override;
    // The separator 54 pixels above the bottom, the icon and the information
    // text (two lines) 5 pixels below it, the Next button centred 48 pixels
    // above it.
    void Refresh() override;

    // Next: the widget base's EnterNextState.
    void NextSlot(Kit::XObject* sender);

    Kit::Ref<RuziRiv::Button> NextButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Line> Separator {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::MultilineText> InfoText {this, Kit::New<Views::MultilineText>()};

protected:
    // Shows the warning; when its height changed the page becomes the
    // warning's height, the frame, `room` and the caption line high.
    void FitWarning(Kit::String text, int32_t room);
    // Opens the on-screen keyboard over this page through its subsystem,
    // with the longest text and the text to start with (and whether the text
    // is a secret); the answer comes back as MSG_LABEL_CHANGE.
    void OpenKeyPad(int32_t maxLength, const Kit::String& text, bool secret = false);
    // The keyboard's answer (MSG_LABEL_CHANGE) gives the page the focus
    // again; answers the text it carries, null without one and for every
    // other message.
    Structures::RefString* TakeLabel(Structures::Message* message);
    // The arrow keys' moves; answers true when it was one.
    bool MoveByArrow(int32_t code);
};

}  // namespace Channels
