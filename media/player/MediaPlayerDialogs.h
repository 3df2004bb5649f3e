#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/MultilineText.h"
#include "nonmenu/system/ConfirmOptionDialog.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace MediaPlayer {

// The base of the media player's pop-up dialogs that show a list or a form
// (the device choice, the music selection): framed, no border, and never
// closed by time: the time-out runs out without effect. OK opens the dialog's
// NextState; escape and exit also end a media-renderer installation.
class MediaPlayerDialogTemplate : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(MediaPlayer, MediaPlayerDialogTemplate, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t DialogTimeOut = 60000;

    MediaPlayerDialogTemplate();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
};

// A media dialog with a message text. Only OK, escape, menu, left, right, the
// red key, back, exit and the keys from the volume keys up reach it; the
// other keys (digits, up and down among them) are swallowed.
class MediaPlayerConfirmDialogTemplate : public MediaPlayerDialogTemplate {
    KIT_CLASS(MediaPlayer, MediaPlayerConfirmDialogTemplate, MediaPlayerDialogTemplate)
public:
    MediaPlayerConfirmDialogTemplate();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A focused button shows its help line.
    virtual void DoFocus(Core::View* control);

    Kit::Ref<Views::MultilineText> MessageText {this, Kit::New<Views::MultilineText>()};
};

// The media yes/no question: No has the focus, left and right move between
// the two buttons without wrapping; Yes signals OnYesSlot and opens the
// NextState, No signals OnNoSlot and returns to the PrevState. It never
// closes by time.
class MediaPlayerConfirmDialog : public NonMenuSystem::ConfirmOptionDialog {
    KIT_CLASS(MediaPlayer, MediaPlayerConfirmDialog, NonMenuSystem::ConfirmOptionDialog)
public:
    static constexpr int32_t ButtonGap = 20;
    static constexpr int32_t ButtonBottomGap = 25;

    MediaPlayerConfirmDialog();

    // The question, then the two buttons centred in a row near the bottom.
    void Refresh() override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void OnSetYesButtonLabel(Kit::String label) override;
    void OnSetNoButtonLabel(Kit::String label) override;

    virtual void DoYesMethod();
    virtual void DoNoMethod();
    // The activated button: Yes or No.
    void DoActivate(Kit::XObject* sender);

    Kit::Slot OnYesSlot {this};
    Kit::Slot OnNoSlot {this};
    Kit::Ref<RuziRiv::Button> YesButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> NoButton {this, Kit::New<RuziRiv::Button>()};
};

// "USB device was connected to TV. Do you want to open Media Player?", asked
// when a USB medium is inserted: Yes opens the USB media menu. Pulling the
// announced medium out closes the question; another medium leaves it open.
class MediaPlayerOpenConfirmDialog : public MediaPlayerConfirmDialog {
    KIT_CLASS(MediaPlayer, MediaPlayerOpenConfirmDialog, MediaPlayerConfirmDialog)
public:
    MediaPlayerOpenConfirmDialog();

    // Takes the announced medium's code from a SelectedParam, then clears the
    // rest of the UI.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;

    // The removable-medium code of the announced medium; -1 none.
    int32_t RemovableCode = -1;
};

}  // namespace MediaPlayer
