#pragma once

#include "channels/guide/FullEPGDialog.h"
#include "facade/widgets/Button.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace Channels {

// The guide's tuner chooser: "Tuner 1" and "Tuner 2" on a small framed
// panel without a caption. The chosen tuner's source goes into the guide
// that opened it (GuideDialog), the chooser closes and OnValueChanged fires;
// back or the time-out close it without a choice.
class TunerSelectDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Channels, TunerSelectDialog, NonMenuSystem::ZornWidgetClass)
public:
    TunerSelectDialog();

    // The widget's, then the focus on the tuner the main window shows.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down step round the two buttons, back closes; each counts the
    // time-out again. The rest as every widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    void ValueChangedSlot(Kit::XObject* sender = nullptr);

    Kit::Ref<FullEPGDialog> GuideDialog {this};
    Kit::Ref<RuziRiv::Button> Tuner1Button {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> Tuner2Button {this, Kit::New<RuziRiv::Button>()};
    Kit::Slot OnValueChanged {this};
};

}  // namespace Channels
