#pragma once

#include "facade/ruziriv/FactoryServices.h"

namespace FactoryCommand {

// The factory subsystem's services to the settings object, each the factory
// command or utility file's own function.
class SettingsServices : public RuziRiv::FactoryServices {
public:
    void SelectModel(int32_t row) override;
    void ExitMMode() override;
    void OpenServicePort() override;
    void PrintServicePort(const char* text) override;
    void CloseServicePort() override;
    void ForceApplyQuelpix() override;
};

// The one services object of the program, which the root binds.
SettingsServices& TheSettingsServices();

}  // namespace FactoryCommand
