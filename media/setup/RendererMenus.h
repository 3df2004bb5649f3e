#pragma once

#include "facade/widgets/NumberInput.h"
#include "menus/rows/VolumeSetItem.h"
#include "menus/third/ThirdMenu.h"

#include <cstdint>

namespace MediaPlayer {

// The number entry of the controllers' maximum volume: up does nothing, down
// gives the default volume back at once (as if 50 had been typed and
// confirmed); the rest is the three-digit entry's.
class MaxVolNumInput : public RuziRiv::NumberInput {
    KIT_CLASS(MediaPlayer, MaxVolNumInput, RuziRiv::NumberInput)
public:
    static constexpr int32_t DefaultVolume = 50;

    MaxVolNumInput();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
};

// The maximum controller volume as a menu row: a volume row whose number
// entry is the one above. OK itself does nothing.
class MaxVolSeptupItem : public MenuSystem::VolumeSetItem {
    KIT_CLASS(MediaPlayer, MaxVolSeptupItem, MenuSystem::VolumeSetItem)
public:
    MaxVolSeptupItem();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
};

// "Media Renderer Setup": the installation walk, the renderer switch, the
// device name, the controllers' setup and their maximum volume. Opening it
// ends any installation walk left midway.
class MediaRenderSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(MediaPlayer, MediaRenderSetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { Install, Renderer, DeviceName, ControllerSetup, MaxVolume, RowCount };

    MediaRenderSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // Switches the home-network service to player and renderer, or to the
    // player alone, as the renderer setting now says.
    void RenderEnable(Kit::XObject* sender = nullptr);
    // Starts the installation walk at the renderer question.
    void DoActivate_Install(Kit::XObject* sender);
    // Opens the device-name page, which comes back here.
    void DoActivate_DeviceName(Kit::XObject* sender);
    // The maximum-volume row's help follows its entry mode.
    void DoNumberEditChange(Kit::XObject* sender);
};

// "Media Controller Setup": access control, and the controller choice, which
// is greyed while access control is off.
class MediaControllerSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(MediaPlayer, MediaControllerSetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { AccessControl, SelectController, RowCount };

    MediaControllerSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The controller choice opens over this page and comes back to it.
    void DoActivate(Kit::XObject* sender) override;
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

// The media player's "Setup": whether the player starts by itself when a USB
// medium is plugged in.
class MediaPlayerSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(MediaPlayer, MediaPlayerSetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { UsbAutoStart, RowCount };

    MediaPlayerSetupMenu();
};

}  // namespace MediaPlayer
