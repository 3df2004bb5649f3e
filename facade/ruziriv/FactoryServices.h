#pragma once

#include <cstdint>

namespace RuziRiv {

// What the settings object needs of the factory subsystem: the factory model
// row and the end of the factory "M" mode, the service serial port, and the
// light-sensor picture control's forced apply. The factory subsystem
// implements it and the composition root binds it at start-up; until then
// nothing is bound and these calls do nothing.
class FactoryServices {
public:
    virtual ~FactoryServices() = default;

    // Selects row 0 to 12 of the factory model table.
    virtual void SelectModel(int32_t row) = 0;
    // Leaves the factory "M" mode.
    virtual void ExitMMode() = 0;
    // Opens, writes a text's bytes to, and closes the service serial port.
    virtual void OpenServicePort() = 0;
    virtual void PrintServicePort(const char* text) = 0;
    virtual void CloseServicePort() = 0;
    // Makes the light-sensor picture control apply the automatic picture
    // mode again.
    virtual void ForceApplyQuelpix() = 0;
};

// The services bound, null before the root binds them.
FactoryServices* BoundFactoryServices();
// Binds the services (null unbinds) and answers those bound before.
FactoryServices* BindFactoryServices(FactoryServices* services);

}  // namespace RuziRiv
