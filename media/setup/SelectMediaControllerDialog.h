#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Text.h"
#include "media/lists/MediaDeviceLists.h"
#include "media/player/MediaPlayerDialogs.h"

namespace MediaPlayer {

// "Select Media Controller": the controllers the media service has seen, to
// tick the ones allowed to drive the set. The red key fetches the list again,
// the blue key deletes the focused controller; Done registers the ticked
// controllers, unregisters the others and goes on.
class SelectMediaControllerDialog : public MediaPlayerDialogTemplate {
    KIT_CLASS(MediaPlayer, SelectMediaControllerDialog, MediaPlayerDialogTemplate)
public:
    SelectMediaControllerDialog();

    // Fetches the list and sets where the page leads.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    void UpdateHelp(Kit::XObject* sender);
    void DoDone(Kit::XObject* sender = nullptr);
    // The list with the controllers as they are now.
    void InitList();

    Kit::Ref<Views::Text> NameHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MacHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<ListForm::MediaControllerList> ControllerList {this, Kit::New<ListForm::MediaControllerList>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    // Says so in the list's place while the media service has seen no
    // controller.
    Kit::Ref<Views::Text> EmptyText {this, Kit::New<Views::Text>()};
};

}  // namespace MediaPlayer
