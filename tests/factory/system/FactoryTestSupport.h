/*
 * Gives the factory cases a running application in normal viewing and a short way to send it
 * commands. Command builds the event and dispatches it, and Raw goes through Command with the code
 * as the value. Factory, Find and CurrentMode then read back what the subsystem did.
 */
#pragma once

#include "tests/root/mainapp/MainAppTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/Settings.h"
#include "factory/command/FactoryCommand.h"
#include "factory/system/FactorySystem.h"
#include "resources/winids/WinIDs.h"

#include <cstdint>
#include <string>

namespace FactoryTest {

// The set in normal viewing with its real factory subsystem.
class FactoryFixture : public MainAppTest::Fixture {
protected:
    void SetUp() override
    {
        MainAppTest::Fixture::SetUp();
        FactoryCommand::ResetState();
        WakeToNormalTV();
        // Comes last, so that forms opened while waking the set are not there when a case starts.
        CloseAll();
    }
    void TearDown() override
    {
        FactoryCommand::ResetState();
        MainAppTest::Fixture::TearDown();
    }

    ::FactorySystem::FactorySystem* Factory() { return App() ? App()->FactorySystem.Get() : nullptr; }
    Primitives::KeyRoutingForm* Find(int32_t winId) { return MainApp::WidgetManager.Get()->FindForm(winId); }
    using Mode = RuziRiv::FactoryModeKind;
    Mode CurrentMode() { return MainApp::Settings().FactoryMode; }

    using Kind = Events::FactoryCommandKind;

    // A factory command as the event translator makes it.
    void Command(Kind kind, const Kit::Class* formClass, int32_t value, const char* text = "")
    {
        auto* event = Kit::New<Events::VELK_EVENT_FACTORY_COMMAND>();
        event->Kind = kind;
        // Without a form class, Value1 stays as the new event has it.
        if (formClass)
            event->Value1 = formClass;
        event->Value2 = value;
        event->Text = Kit::String(text);
        Dispatch(event);
    }
    // The code travels in a signed field; the cast keeps its 32 bits.
    void Raw(uint32_t code) { Command(Kind::Raw, nullptr, static_cast<int32_t>(code)); }
};

}  // namespace FactoryTest
