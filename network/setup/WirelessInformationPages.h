#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/WLAN_Info.h"
#include "network/setup/ApInfoItem.h"
#include "network/setup/NetworkWidgetClass.h"

namespace Network {

// The read-only details of one access point: status, signal, speed, 802.11
// modes, channel and name.
class WInfo_ApInfo : public Primitives::KeyRoutingForm {
    KIT_CLASS(Network, WInfo_ApInfo, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t RowCount = 6;

    WInfo_ApInfo();

    // The form's Initialize, then the access point of the payload, or an
    // empty record.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Shows the record; a signal level above 4 and mode bits above 15 are
    // first brought into range in the record itself.
    void LoadWlanInfo(Structures::WLAN_Info* info);

    Kit::RefList<ApInfoItem> Rows {this};
    Kit::Ref<Structures::WLAN_Info> WlanInfo {this};
};

// "Wireless Information": the details of the access point chosen in the
// list; back returns to the list without scanning again.
class WirelessInformation_ApInfo : public NetworkWidgetClass {
    KIT_CLASS(Network, WirelessInformation_ApInfo, NetworkWidgetClass)
public:
    WirelessInformation_ApInfo();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // OK only restarts the time-out.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Keeps the list's results, then goes back.
    void EnterPrevState() override;

    Kit::Ref<WInfo_ApInfo> Info {this, Kit::New<WInfo_ApInfo>()};
};

}  // namespace Network
