#pragma once

#include "network/setup/NetworkWidgetClass.h"

namespace Network {

// Why a wireless join was refused or failed: one message; OK, back and a
// minute all lead to a new setup page, manual setup when the failing page's
// caption (handed on as the payload's text) is "Manual Setup", else
// assisted setup.
class AssistedSetupSecureError : public NetworkWidgetClass {
    KIT_CLASS(Network, AssistedSetupSecureError, NetworkWidgetClass)
public:
    static constexpr int32_t ErrorTimeOut = 60000;

    AssistedSetupSecureError();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

class AssistedSetupInvalidName : public AssistedSetupSecureError {
    KIT_CLASS(Network, AssistedSetupInvalidName, AssistedSetupSecureError)
public:
    AssistedSetupInvalidName();
};

class AssistedSetupInvalidWEPKey : public AssistedSetupSecureError {
    KIT_CLASS(Network, AssistedSetupInvalidWEPKey, AssistedSetupSecureError)
public:
    AssistedSetupInvalidWEPKey();
};

class AssistedSetupInvalidWPAKey : public AssistedSetupSecureError {
    KIT_CLASS(Network, AssistedSetupInvalidWPAKey, AssistedSetupSecureError)
public:
    AssistedSetupInvalidWPAKey();
};

class AssistedSetupNoApFound : public AssistedSetupSecureError {
    KIT_CLASS(Network, AssistedSetupNoApFound, AssistedSetupSecureError)
public:
    AssistedSetupNoApFound();
};

}  // namespace Network
