#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "lists/input/InputItem.h"
#include "nonmenu/input/CecInputDialog.h"
#include "nonmenu/input/ExternalInputDialog.h"

#include <string>
#include <vector>

namespace InputListTest {

// The set in normal viewing on its ten inputs, in the middleware's order:
// Tuner 1 (0), Tuner 2 (29), CVBS (1), Component (12), HDMI 1 (15, "BD
// Player"), HDMI 2 (16, "Game Console"), HDMI 3 (17), HDMI 4 (18), VGA (21),
// MM (24). The main window shows Tuner 1.
class Fixture : public NonMenuTest::NonMenuFixture {
protected:
    void TearDown() override
    {
        Inputs = Kit::Pin<NonMenuSystem::ExternalInputDialog>();
        NonMenuTest::NonMenuFixture::TearDown();
    }

    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    static PersistentData::PersistentData& Store() { return *MainApp::PersistentData.Get(); }
    static int32_t Shown() { return Settings().GetCurrentSource(0); }
    static size_t Switches() { return Sim::TestMode::CallLog("VELK_SetSource(").size(); }

    NonMenuSystem::ExternalInputDialog* OpenInputs()
    {
        Inputs = Kit::Cast<NonMenuSystem::ExternalInputDialog>(
            ChangeState(Kit::New<SubSystem::State>(&NonMenuSystem::ExternalInputDialog::ClassOf())).Get());
        KitTest::RunTurn();
        return Inputs.Get();
    }
    NonMenuSystem::ExternalInputDialog* OpenedInputs()
    {
        return Kit::Cast<NonMenuSystem::ExternalInputDialog>(Find(WinIDs::WIN_ID_ExternalInputDialog));
    }
    NonMenuSystem::CecInputDialog* OpenedDevices()
    {
        return Kit::Cast<NonMenuSystem::CecInputDialog>(Find(WinIDs::WIN_ID_CecInputDialog));
    }
    ListForm::InputItem* Row(int32_t position)
    {
        return Kit::Cast<ListForm::InputItem>(Inputs->List->GetPoolItem(position));
    }
    // The pool position of the focused row of a list; -1 without one.
    static int32_t FocusedRow(ListForm::ListClass* list)
    {
        Forms::Ctrl* focused = list->GetFocusedCtrl();
        return focused ? focused->OnGetTag() : -1;
    }
    void Keys(std::initializer_list<int> codes)
    {
        for (int code : codes)
            Press(code);
    }

    Kit::Pin<NonMenuSystem::ExternalInputDialog> Inputs;
};

}  // namespace InputListTest
