#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/forms/Form.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/quick/QuickMenuItem.h"
#include "platform/sim/SystemManager.h"

#include <string>
#include <vector>

namespace QuickTest {

using Menu = ::QuickMenu::QuickMenu;

// The set in normal viewing on the tuner, live, with the real non-menu
// system and the quick menu wired to the quick key.
class Fixture : public NonMenuTest::NonMenuFixture {
protected:
    void TearDown() override
    {
        Sim::SystemManager::Instance().SetApps({});
        NonMenuTest::NonMenuFixture::TearDown();
    }

    static void UsbDisk(bool mounted)
    {
        Sim::TestMode::SetOut("VELK_Get_USB_MountPoint", 0, {static_cast<uint8_t>(mounted ? 1 : 0)});
    }
    static void Apps(std::vector<Sim::SystemManager::App> apps) { Sim::SystemManager::Instance().SetApps(apps); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    Menu* OpenMenu() { return Kit::Cast<Menu>(Find(WinIDs::WIN_ID_QuickMenu)); }
    // The quick key, as the remote sends it; answers the quick menu it opened.
    Menu* Quick()
    {
        Press(Core::KEY_QUICK);
        return OpenMenu();
    }
    static std::vector<std::string> Captions(Forms::Form* form)
    {
        std::vector<std::string> captions;
        for (Forms::Ctrl* ctrl = form->GetFirstCtrl(); ctrl; ctrl = form->GetNextCtrl(ctrl))
            if (auto* row = Kit::Cast<::QuickMenu::QuickMenuItem>(ctrl))
                captions.push_back(row->OnGetText().ToUtf8());
        return captions;
    }
    static int32_t FocusedRow(Forms::Form* form) { return form->GetIndexOf(form->GetFocusedCtrl()); }
    // The setting an option id is bound to, read through its record.
    static int32_t Setting(int32_t optionId)
    {
        OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(optionId);
        record->Initialize();
        return record->RefValue.Get();
    }
};

}  // namespace QuickTest
