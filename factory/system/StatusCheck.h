#pragma once

#include "factory/system/WidgetClass.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace FactorySystem {

// The service mode's status page: the set's identity, versions, calibration
// results and network data, on screen and (PrintStatusResults) on the
// service serial port. Escape, 9, back and exit close it, and so does its
// time-out of two minutes.
class StatusCheck : public WidgetClass {
    KIT_CLASS(FactorySystem, StatusCheck, WidgetClass)
public:
    // The rows of the page, in the order of the serial report.
    enum Row : int32_t {
        Model,
        ModelId,
        MainSoftware,
        SubMicro,
        GlobalData,
        PanelVendor,
        PowerOnTime,
        AdcComponent,
        AdcPc,
        PhotoView,
        MacAddress,
        Dhcp,
        IpAddress,
        SubnetMask,
        FactoryTestStatus,
        NetflixEsn,
        WidevineId,
        ThreeDEeprom,
        RowCount
    };

    StatusCheck();

    // Escape, 9, back and exit close the page; every other key is consumed.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Fills the values from the settings object.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // Writes the page to the service serial port: every row on sets of a
    // series, only the MAC address and the two device ids on the others.
    void PrintStatusResults();

    // "10.0.0.1" for 0x0A000001: the bytes in decimal, the highest first.
    static Kit::String GetAddressString(uint32_t address);

    Kit::String Value(Row row);
    Kit::String Label(Row row);

    Kit::Ref<Views::Text> Values[RowCount] = {
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
        Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this}, Kit::Ref<Views::Text> {this},
    };
};

}  // namespace FactorySystem
