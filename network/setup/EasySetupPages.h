#pragma once

#include "network/setup/ApInfo.h"
#include "network/setup/NetworkWidgetClass.h"

#include "facade/ruziriv/NetworkSetup.h"
#include <cstdint>

namespace Network {

// "Easy Setup - PBC": waits (up to 120 s) for the WPS push-button join the
// easy setup menu started; "AP found." leads 2 s later to the result page,
// a failure shows why and returns to the menu after 60 s. Back, escape and
// exit ask before cancelling.
class EasySetupPBC : public NetworkWidgetClass {
    KIT_CLASS(Network, EasySetupPBC, NetworkWidgetClass)
public:
    static constexpr int32_t Searching = -1;
    static constexpr int32_t Failed = 0;
    static constexpr int32_t Joined = 1;
    static constexpr int32_t WrongName = 2;

    EasySetupPBC();

    // A connect-complete event: joined (status 2) or failed.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Leaves the wireless network, then removes the circle and closes.
    void DoCancel() override;
    void DoTimeout(Kit::XObject* sender);

    int32_t OnGetAP_Num() { return AP_Num; }
    // Shows the text of the result; a final one ends the busy state.
    void OnSetAP_Num(int32_t value);

    int32_t AP_Num = Searching;
};

// "Easy Setup - PIN": waits for the WPS PIN join started from the access
// point list, as the push-button page does.
class EasySetupPIN : public NetworkWidgetClass {
    KIT_CLASS(Network, EasySetupPIN, NetworkWidgetClass)
public:
    static constexpr int32_t Waiting = -1;
    static constexpr int32_t TimedOut = 0;
    static constexpr int32_t Joined = 1;
    static constexpr int32_t WrongName = 2;
    static constexpr int32_t WrongPin = 3;

    EasySetupPIN();

    Kit::XObject* HandleEvent(Core::Event* event) override;
    void DoCancel() override;
    void DoTimeout(Kit::XObject* sender);

    int32_t OnGetAP_Status() { return AP_Status; }
    void OnSetAP_Status(int32_t value);

    int32_t AP_Status = Waiting;
};

// "Wireless configuration is complete.": the network joined, read-only.
class EasySetup_ApInfo : public NetworkWidgetClass {
    KIT_CLASS(Network, EasySetup_ApInfo, NetworkWidgetClass)
public:
    EasySetup_ApInfo();

    // The widget's Initialize, then the wireless link's record in the form.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<ApInfo> Info {this, Kit::New<ApInfo>()};
};

class EasySetup_PINApInfo : public EasySetup_ApInfo {
    KIT_CLASS(Network, EasySetup_PINApInfo, EasySetup_ApInfo)
public:
    EasySetup_PINApInfo();
};

// The result pages of assisted and manual setup.
class AssistedSetup_ApConnected : public EasySetup_ApInfo {
    KIT_CLASS(Network, AssistedSetup_ApConnected, EasySetup_ApInfo)
public:
    AssistedSetup_ApConnected();
};

class ManualSetup_ApConnected : public EasySetup_ApInfo {
    KIT_CLASS(Network, ManualSetup_ApConnected, EasySetup_ApInfo)
public:
    ManualSetup_ApConnected();
};

// The settings object's network setup.
RuziRiv::NetworkSetup* Setup();
// The access point a list chose; null when the choice is not among the
// results.
Structures::WLAN_Info* ChosenAccessPoint();

}  // namespace Network
