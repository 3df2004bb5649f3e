#pragma once

#include "kit/views/Image.h"
#include "network/setup/NetworkWidgetClass.h"

namespace Network {

// "Network Connection Test": an animation while the middleware tests the
// name lookup and the speed; success opens the success page 2 s later, a
// failed speed test or two minutes without success the failure page.
// Escape and exit end the test and return to the menu; back returns
// without ending it.
class NetworkConnectionTest : public NetworkWidgetClass {
    KIT_CLASS(Network, NetworkConnectionTest, NetworkWidgetClass)
public:
    static constexpr int32_t TestTimeOut = 120000;
    static constexpr int32_t SuccessDelay = 2000;
    // The middleware's tests: the name lookup (1) and the speed (4).
    static constexpr int32_t DnsTest = 1;
    static constexpr int32_t TestSet = 5;

    NetworkConnectionTest();

    // The widget's Initialize, then the animation and the test.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes and stops the animation.
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void DoTimeout(Kit::XObject* sender);

    Kit::Ref<Views::Image> Animation {this, Kit::New<Views::Image>()};

private:
    bool Animating_ = false;
};

// "Network connection was completed successfully." for 4 s.
class NetworkTestSuccess : public NetworkWidgetClass {
    KIT_CLASS(Network, NetworkTestSuccess, NetworkWidgetClass)
public:
    static constexpr int32_t ShowTime = 4000;

    NetworkTestSuccess();
};

// The failure notice, as the success page.
class NetworkTestFail : public NetworkTestSuccess {
    KIT_CLASS(Network, NetworkTestFail, NetworkTestSuccess)
public:
    NetworkTestFail();
};

}  // namespace Network
