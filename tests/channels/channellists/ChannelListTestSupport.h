#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "facade/ruziriv/Settings.h"
#include "lists/listform/ListClass.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Tv.h"
#include "tests/lists/SimListFixture.h"
#include "tests/root/mainapp/SettingsCaseState.h"

namespace ChannelListTest {

// A list on a root over the simulated set, fresh from the factory, switched
// on and in test mode under a root directory of its own, tuned to its first
// channel; the settings object's channel table is dropped after each test.
class Fixture : public ListTest::SimFixture {
protected:
    void TearDown() override
    {
        // A list closes with its dialog: its timers stop, it stops listening.
        if (Shown)
            Turn([&] { Shown->Close(); });
        // What tuning adds to the settings object goes with the test.
        MainAppTest::ForgetCaseState(*Settings());
        ListTest::SimFixture::TearDown();
    }

    static RuziRiv::Wrapper* Settings() { return &MainApp::Settings(); }
    // The middleware calls whose name starts with `prefix` since the last look.
    static std::vector<std::string> Calls(std::string_view prefix)
    {
        std::vector<std::string> calls = Sim::TestMode::CallLog(prefix);
        Sim::TestMode::ClearCallLog();
        return calls;
    }
    // The time passes on the list's clock, one GUI turn at the end.
    void Wait(int64_t ms)
    {
        Clock.Advance(ms);
        Turn();
    }
    // The rows of the list in pool order, as the given row class.
    template <class Row>
    std::vector<Row*> RowsOf()
    {
        std::vector<Row*> rows;
        for (Forms::Ctrl* ctrl : Shown->GetWindow())
            rows.push_back(static_cast<Row*>(ctrl));
        return rows;
    }
    template <class Row>
    Row* FocusedRow()
    {
        return Kit::Cast<Row>(Shown->GetFocusedCtrl());
    }
    // The number texts of the rows on screen.
    std::vector<std::string> Numbers() { return Rows(); }
};

}  // namespace ChannelListTest
