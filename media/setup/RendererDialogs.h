#pragma once

#include "media/player/MediaPlayerDialogs.h"
#include "menus/rows/AdjustItemArrow.h"

#include <cstdint>

namespace MediaPlayer {

// The pages of the media renderer's installation walk. While the settings
// object's IsMediaRenderInstallation is set they lead from one to the next:
// renderer on or off, device name, access control, the registration question,
// the controller choice, the maximum volume, and back to the setup menu.
// Opened singly they return to the setup menu.

// A yes/no page of the walk: 510 x 258 with Yes focused.
class RendererQuestionDialog : public MediaPlayerConfirmDialog {
    KIT_CLASS(MediaPlayer, RendererQuestionDialog, MediaPlayerConfirmDialog)
public:
    static constexpr Kit::Point DialogSize {510, 258};

    RendererQuestionDialog();

    // What the page shows: caption, question and the two labels.
    void SetTexts(const Resources::StringConstant& caption, const Resources::StringConstant& question,
                  const Resources::StringConstant& yes, const Resources::StringConstant& no);
};

// "Media Renderer": On switches the home-network service to player and
// renderer and goes on to the device name; Off switches the renderer off and
// returns to the setup menu.
class MediaRendererOnOffDialog : public RendererQuestionDialog {
    KIT_CLASS(MediaPlayer, MediaRendererOnOffDialog, RendererQuestionDialog)
public:
    MediaRendererOnOffDialog();

    void RendererOn(Kit::XObject* sender);
    void RendererOff(Kit::XObject* sender);
};

// "Access Control": On turns access control on and asks about registering
// controllers; Off turns it off and skips to the maximum volume.
class AccessControlSelectDialog : public RendererQuestionDialog {
    KIT_CLASS(MediaPlayer, AccessControlSelectDialog, RendererQuestionDialog)
public:
    AccessControlSelectDialog();

    void DoNoMethod() override;
    void AccessOn(Kit::XObject* sender);
    void AccessOff(Kit::XObject* sender);
};

// "Select Media Controller": Yes opens the controller choice, No skips to the
// maximum volume.
class SelectMediaControllerConfirmDialog : public RendererQuestionDialog {
    KIT_CLASS(MediaPlayer, SelectMediaControllerConfirmDialog, RendererQuestionDialog)
public:
    SelectMediaControllerConfirmDialog();

    void DoNoMethod() override;
};

// The maximum controller volume as one button: left and right change the
// setting at once, OK activates. Both arrows always show, 7 pixels inside the
// button's ends, around the number.
class AdjustArrowButton : public MenuSystem::AdjustItemArrow {
    KIT_CLASS(MediaPlayer, AdjustArrowButton, MenuSystem::AdjustItemArrow)
public:
    AdjustArrowButton();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    void RefreshArrow() override {}

    Kit::SlotValue OnGetOnValueChanged() { return OnValueChanged.Value(); }
    void OnSetOnValueChanged(Kit::SlotValue slot) { OnValueChanged = slot; }

    Kit::Slot OnValueChanged {this};
};

// "Maximum Volume Setup", the last page of the walk: the controllers' maximum
// volume, which OK hands to the media service before the walk returns to the
// setup menu; back returns to the access-control question.
class MaximumVolumeSetupDialog : public MediaPlayerConfirmDialogTemplate {
    KIT_CLASS(MediaPlayer, MaximumVolumeSetupDialog, MediaPlayerConfirmDialogTemplate)
public:
    MaximumVolumeSetupDialog();

    // Reads the setting and its range into the button and sets where the
    // page leads.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    void DoActivate(Kit::XObject* sender);
    void DoButtonFocus(Kit::XObject* sender);

    Kit::Ref<AdjustArrowButton> VolumeButton {this, Kit::New<AdjustArrowButton>()};
};

}  // namespace MediaPlayer
