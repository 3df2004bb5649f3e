#pragma once

#include "core/subsystem/SubSystemClass.h"
#include "facade/ruziriv/FactoryMode.h"
#include "factory/system/ModeIndicator.h"
#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace OptionDatabase {
class OptionDataClass;
}

namespace FactorySystem {

// The subsystem of the factory and service modes. It carries out what the
// service remote's commands ask for (open a menu at an item, show a named
// value, carry out a raw command, show a message box, possibly after a delay),
// the platform's discrete keys (picture mode and size, mute, inputs, keys, the
// modes, factory reset, the status page), and enters the service mode from
// the front panel's Menu with MUTE held. The mode indicator shows "M" or "S"
// while a mode is on. Its forms open only through its own ChangeState.
class FactorySystem : public SubSystem::SubSystemClass {
    KIT_CLASS(FactorySystem, FactorySystem, SubSystem::SubSystemClass)
public:
    FactorySystem();

    // The whole screen; registers with the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes.
    void Close() override;

    // The service gesture and the factory commands; other keys and events are
    // not handled here.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_CLEAR_ALL closes LAYER_O and the layer bit 0x8000 (not the status
    // page or the factory-mode notices); MSG_CHANGE_STATE is ignored.
    void HandleMessage(Structures::Message* message) override;
    // Opens a factory page at its WidgetOrigin; a form of another subsystem
    // is passed on to it.
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;

    // MSG_CLEAR_ALL to every receiver.
    void ClearAll();
    // Opens `formClass` with a Structures::RefInt holding `index` (a menu
    // takes it as the 1-based item to focus).
    void DisplayResultMenu(const Kit::Class* formClass, int32_t index);
    bool IsInFactoryMode();
    bool IsInServiceMode();
    // Carries out `event` again after `seconds`; a second one replaces it.
    void PostHandleEvent(Core::Event* event, int32_t seconds);
    void HandlePostEvent(Kit::XObject* sender = nullptr);
    // Carries out one raw code (FactoryRawCommands.cpp).
    void ProcessFacRawCommand(int32_t code);

    // The value a picture-mode, picture-size or mute code selects.
    static int32_t Command2Value(int32_t code);
    // The source an input code selects; -1 for none.
    static int32_t Command2SrcId(int32_t code);
    bool DiscreteKeyNeedHandled(int32_t code);
    bool IsDiscreteKeyNotAvailable(int32_t code);
    void DiscreteKey2KeyEvent(int32_t code);
    static bool IsValueValid(OptionDatabase::OptionDataClass* option, int32_t value);
    static bool IsValueCaptionValid(OptionDatabase::OptionDataClass* option, int32_t value, const Kit::String& caption);

    Kit::Ref<Core::Timer> PostTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Core::Event> PendingEvent {this};
    Kit::Ref<ModeIndicator> Indicator {this};

protected:
    // A factory page goes to its WidgetOrigin, keeping its size.
    void PlaceForm(Primitives::KeyRoutingForm* form) override;

private:
    // Shows the indicator with `caption`, creating it outside the registry.
    void ShowIndicator(const char* caption);
    void EnterMode(RuziRiv::FactoryModeKind mode);
    void LeaveMode();
    void OpenPage(const Kit::Class* pageClass, Kit::XObject* data = nullptr);
    // Gives the keys to the subsystem of `sender`, a form a command opened,
    // while it is open.
    void HandKeysToForm(Kit::XObject* sender);
    Kit::XObject* HandleFactoryCommand(Core::Event* event);
    // One of the option codes: picture mode or picture size.
    void SetPictureOption(int32_t option, int32_t code, const Kit::String& caption, const Kit::Class* overlay,
                          bool withData);
};

}  // namespace FactorySystem
