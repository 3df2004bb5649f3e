#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// Service and factory operations, a part of the settings object
// (RuziRiv::Wrapper derives from it): the register table's change notices,
// the service UART, model and factory status readers, the key-held test, the
// output-mode switch and the update reboot.
class WrapperServiceOperations {
public:
    explicit WrapperServiceOperations(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    void RegisterTableChangeNotify(const Kit::String& key, bool on);
    // The service UART: open (true) or close (false), and one line written
    // to it (cut so that CR LF and the terminator fit 256 bytes).
    void OpenUART(bool open);
    void PrintEwString(const Kit::String& text);
    RuziRiv::ModelInfo* GetModelInfo();
    // The software-update services have no effect in this system: no check
    // or update runs and the progress stays 0.
    void StartUpdateCheck(int32_t, const Kit::String&) {}
    void ConfirmUpdate() {}
    void CancelUpdate() {}
    int32_t GetUpdateProgress() { return 0; }
    int32_t GetTVModelID();
    int32_t GetTvmVersion();
    int32_t GetADCCalibResult(int32_t x);
    Kit::String Get3DE2PROMVersion();
    // Sum of the nine factory test words, "0x%04xH".
    Kit::String GetFactoryTestStatus();
    int32_t GetPowerOnTime();
    void FactoryExitMMode();
    // Whether the mute, OK or info key is held down on the front panel.
    bool GetKeyHeld(int32_t keyCode);
    // Steps the HDMI output mode 1 -> 2 -> 1 and tells the video previews.
    void SwitchOutputMode();
    // Standby after a software update.
    void UpdateReboot();
    bool IsHDMIAvMuted();
    Kit::String ReadFromFile(const Kit::String& path);

private:
    // The settings object's generic facade: the root the update reboot's
    // standby goes to.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
