#pragma once

#include "channels/channellists/ChannelLogoGridView.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/MultilineText.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace Channels {

// The logo picker: a grid of the built-in station logos, opened over the
// logo setting dialog on a layer of its own, so that dialog stays open. OK
// on a logo closes the picker and hands the logo to the setting dialog's
// list.
class ChannelLogoPanel : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Channels, ChannelLogoPanel, NonMenuSystem::ZornWidgetClass)
public:
    ChannelLogoPanel();

    // Help, then the grid shows every logo.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    // The grid closes first.
    void Close() override;
    // The grid's exit clears the screen.
    void ExitSlot(Kit::XObject* sender);

    Kit::Ref<ListForm::ChannelLogoGridView> LogoGrid {this, Kit::New<ListForm::ChannelLogoGridView>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Line> Separator {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::MultilineText> Hint {this, Kit::New<Views::MultilineText>()};
};

}  // namespace Channels
