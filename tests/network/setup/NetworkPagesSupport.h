#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "network/setup/NetworkPages.h"
#include "network/setup/NetworkWidgetClass.h"
#include "platform/harness/TestMode.h"

#include <string>
#include <vector>

namespace NetworkTest {

// The set in normal viewing with the network pages registered; a page is
// opened as a menu opens it, and the simulated middleware's answers are
// handed to the pages as the GUI thread would.
class PagesFixture : public NonMenuTest::NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuTest::NonMenuFixture::SetUp();
        Network::RegisterPages();
    }
    void TearDown() override
    {
        RuziRiv::NetworkSetup* setup = MainApp::Settings().NetworkSetup;
        for (int32_t i = 0; i < RuziRiv::NetworkSetup::MaxAccessPoints; ++i)
            setup->AccessPoints.Set(i, nullptr);
        setup->NumAccessPoints = 0;
        setup->SelectedIndex = 0;
        setup->KeepScanResult = false;
        setup->ManualAccessPoint = nullptr;
        NonMenuTest::NonMenuFixture::TearDown();
    }

    // The network page on top (the questions share the pages' window id),
    // whatever its class.
    Network::NetworkWidgetClass* Page()
    {
        if (auto* focused = Kit::Cast<Network::NetworkWidgetClass>(NonMenu()->OnGetFocus()))
            return focused;
        return Kit::Cast<Network::NetworkWidgetClass>(Find(WinIDs::WIN_ID_NetworkWidget));
    }
    std::string PageClass()
    {
        Network::NetworkWidgetClass* page = Page();
        return page ? page->GetClass().Name : std::string("none");
    }
    // The scan the middleware runs finishes and its event arrives.
    void FinishScan()
    {
        Sim::TestMode::AdvanceClock(2000);
        Dispatch(Kit::New<Events::WlanScanCompleteEvent>());
    }
    void ConnectComplete(int32_t status)
    {
        auto* event = Kit::New<Events::WlanConnectCompleteEvent>();
        event->Status = status;
        Dispatch(event);
    }
    // The keyboard's answer: a text, or nothing.
    void KeyboardAnswer(const char* text)
    {
        KitTest::RunTurn([text] {
            Kit::XObject* data = text ? Kit::New<Structures::RefString>(Kit::String(text)) : nullptr;
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE, data),
                                                  nullptr);
        });
    }
    size_t Calls(const char* name) { return Sim::TestMode::CallLog(name).size(); }
};

}  // namespace NetworkTest
