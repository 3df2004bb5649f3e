/*
 * Gives the driver tests a simulated platform, a headless display and a root object that stores
 * events instead of acting on them. Records posted for the GUI land in an event buffer, from which
 * Drain takes them as plain copies; events sent through the event sink go to DispatchEvent. The
 * root, the sink and the test mode are global, so SetUp installs them and TearDown removes them
 * around each test.
 */
#pragma once

#include "core/events/EventTranslation.h"
#include "core/events/GuiEventRecord.h"
#include "core/events/ProcessState.h"
#include "kit/display/Display.h"
#include "kit/system/Paths.h"
#include "platform/harness/TestMode.h"
#include "root/driver/GuiTask.h"
#include "root/mainapp/Root.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace DriverTest {

// A root that keeps what reaches it.
class RecordingRoot : public MainApp::Root {
    KIT_CLASS(DriverTest, RecordingRoot, MainApp::Root)
public:
    // The base class is not called, so an event is stored and has no further effect.
    Kit::XObject* DispatchEvent(Core::Event* event) override
    {
        Received.Append(event);
        return this;
    }
    Kit::RefList<Core::Event> Received {this};
};

// A posted GUI event record read back from the GUI event buffer.
struct Posted {
    uint32_t Type;
    std::vector<uint8_t> Payload;
};

// The simulated platform in test mode, a headless screen with the GUI event
// buffer, and a recording root.
class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder_ = std::make_unique<TestSupport::TempFolder>("tvui-driver-");
        Root_ = Folder_->Path();
        Kit::SetRootDirectory(Root_);
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset(Root_);
        auto& display = Kit::Display::Instance();
        ASSERT_TRUE(display.Open(Kit::Display::Mode::Headless));
        g_dfb = display.Dfb();
        // The buffer is static: the first test creates it and later ones reuse it.
        if (!Buffer_)
            g_dfb->CreateEventBuffer(g_dfb, &Buffer_);
        MainApp::SetGuiEventBuffer(Buffer_);
        // Throws away records left in the shared buffer before the test begins.
        Drain();
        RootObject = Kit::New<RecordingRoot>();
        // The lock keeps the root alive until TearDown.
        Kit::Lock(RootObject);
        rootObject = RootObject;
        Events::SetEventSink(&DispatchEvent);
        g_IsPowerOn = 1;
    }

    void TearDown() override
    {
        Drain();
        // The global pointer and the sink are cleared before the unlock, so neither leads to the
        // root once ReclaimMemory may free it.
        rootObject = nullptr;
        Events::SetEventSink(nullptr);
        Kit::Unlock(RootObject);
        Kit::ReclaimMemory();
        Sim::TestMode::Enable(false);
        Folder_.reset();
    }

    // Every record posted since the last call, in order.
    std::vector<Posted> Drain()
    {
        std::vector<Posted> posted;
        DFBEvent event;
        while (Buffer_ && Buffer_->GetEvent(Buffer_, &event) == DFB_OK) {
            // Events of other kinds carry no record to read or free.
            if (event.clazz != DFEC_USER || event.user.type != 0 || !event.user.data)
                continue;
            auto* record = static_cast<GuiEventRecord*>(event.user.data);
            const auto* bytes = static_cast<const uint8_t*>(record->Payload);
            // The payload is copied because the record is freed on the next line.
            posted.push_back({record->Type, std::vector<uint8_t>(bytes, bytes + record->Size)});
            MainApp::FreeGuiEventRecord(record);
        }
        return posted;
    }

    std::unique_ptr<TestSupport::TempFolder> Folder_;
    std::string Root_;
    RecordingRoot* RootObject = nullptr;
    static inline IDirectFBEventBuffer* Buffer_ = nullptr;
};

}  // namespace DriverTest
