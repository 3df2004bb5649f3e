#pragma once

#include "facade/widgets/Button.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// Asked before a recording with a resume point plays full screen: resume
// where it was left, or play from the beginning (which forgets the resume
// point first).
class PlayOptionsDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, PlayOptionsDialog, NonMenuSystem::ZornWidgetClass)
public:
    PlayOptionsDialog();

    static Kit::String GetUsbPath(const Kit::String& device);

    // The recording from a MediaPlayer::SelectedParam.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The buttons centred under the divider, one below the other.
    void Refresh() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Back to the recordings list, on this recording.
    void EnterPrevState() override;

    void DoActivate(Kit::XObject* sender);
    void LaunchFullScreenPlayer();
    void ExitByDeviceRemoved();

    Kit::Ref<RuziRiv::Button> ResumeButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> BeginningButton {this, Kit::New<RuziRiv::Button>()};
    const Kit::Class* ReturnClass = nullptr;
    int32_t CurrentIndex = 0;
    Kit::String FileName;
    Kit::String DeviceName;
};

}  // namespace Record
