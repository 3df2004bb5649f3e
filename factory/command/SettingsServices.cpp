/*
 * Passes each service call of the settings object straight to a free function, keeping no state of
 * its own. The one instance is made on the first TheSettingsServices call, and later calls return
 * the same object.
 */
#include "factory/command/SettingsServices.h"

#include "factory/command/FactoryCommand.h"
#include "factory/utility/Quelpix.h"
#include "factory/utility/SerialPort.h"

namespace FactoryCommand {

void SettingsServices::SelectModel(int32_t row)
{
    ServiceSelectModel(row);
}

void SettingsServices::ExitMMode()
{
    FactoryCommandExitMMode();
}

void SettingsServices::OpenServicePort()
{
    VELK_OpenUART();
}

void SettingsServices::PrintServicePort(const char* text)
{
    VELK_PrintStringUART(text);
}

void SettingsServices::CloseServicePort()
{
    VELK_CloseUART();
}

void SettingsServices::ForceApplyQuelpix()
{
    VELK_Utility_Quelpix_ForceApply();
}

SettingsServices& TheSettingsServices()
{
    static SettingsServices services;
    return services;
}

}  // namespace FactoryCommand
