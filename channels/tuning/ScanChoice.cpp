/*
 * Picks the services a scan adds: a digital RF source forces digital only, while for other sources
 * both flags come from the settings.
 */
#include "channels/tuning/ScanChoice.h"

#include "facade/ruziriv/Settings.h"
#include "platform/velk/VelkSource.h"

namespace Channels {

ScanKinds ChosenScanKinds()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.GetSourceType(settings.GetCurrentSource(0)) == VELK_SOURCE_TYPE_RF_DIGITAL)
        return {false, true};
    return {settings.OnGetAddAnalog() != 0, settings.OnGetAddDigital() != 0};
}

}  // namespace Channels
