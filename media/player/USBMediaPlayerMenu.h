#pragma once

#include "facade/widgets/Button.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace MediaPlayer {

// The small "Media Player" menu offered once a USB medium was inserted:
// Recordings, Video, Photo and Music, each opening the device choice for that
// kind of media over the menu. Without any medium only Recordings can be
// chosen. Up and down wrap round the rows.
class USBMediaPlayerMenu : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(MediaPlayer, USBMediaPlayerMenu, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t RowCount = 4;

    USBMediaPlayerMenu();

    // Greys Video, Photo and Music when no medium or server is there.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Opens the device choice for the button's media kind (its Tag).
    void DoActivate(Kit::XObject* sender);

    // Recordings, Video, Photo, Music, top to bottom.
    Kit::RefList<RuziRiv::Button> Rows {this};
};

}  // namespace MediaPlayer
