#pragma once

#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/Button.h"
#include "network/setup/ApInfo.h"
#include "network/setup/NetworkWidgetClass.h"

#include <cstdint>

namespace Network {

// "Assisted Setup": the chosen network's name, authentication, encryption
// and key (typed on the on-screen keyboard, checked by the key rule) and a
// "Done" button that joins it. While the join runs (up to 36 s) the page is
// busy; the result opens the configuration-complete page or an error page.
class AssistedSetup_ApInfo : public NetworkWidgetClass {
    KIT_CLASS(Network, AssistedSetup_ApInfo, NetworkWidgetClass)
public:
    static constexpr int32_t JoinTimeOut = 36000;
    static constexpr int32_t IdleTimeOut = 60000;

    AssistedSetup_ApInfo();

    // The widget's Initialize, the keyboard's answers, and the chosen
    // access point (or an empty record) in the form.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // A connect-complete event ends the join: the next page by its status.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The keyboard's answer: the text goes to the focused row.
    void HandleMessage(Structures::Message* message) override;
    // Keeps the scan results for the list, then goes back.
    void EnterPrevState() override;
    // Closes and stops hearing the keyboard.
    void Close() override;
    // What going back leaves behind: the list's results are kept.
    virtual void DoCleanup();

    // Busy: the circle and 36 s for the join; idle: a minute, then clear all.
    void ConfigScan(bool busy);
    // Hides the page and opens the keyboard with a length and a text; for a
    // secret (the network key) the keyboard is told so.
    void ShowKeyboard(int32_t maxLength, const Kit::String& text, bool secret = false);
    // The "Done" button (or the no-encryption question's "Yes"): joins the
    // network the form shows, or says why not.
    void ConnectAp(Kit::XObject* sender);
    // Asks whether to join without encryption.
    void CheckNoEncryption();
    void ScanTimeout(Kit::XObject* sender);
    // The help of the focused control: the button's or the form's row's.
    void UpdateHelp(Kit::XObject* sender);

    Kit::Ref<ApInfo> Info {this, Kit::New<ApInfo>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};

private:
    void ResetTimeoutSlot(Kit::XObject* sender);
    // Opens `next` as the next page.
    void GoTo(const Kit::Class* next);
};

// "Manual Setup": the same page starting empty, on the name row.
class ManualSetup_ApInfo : public AssistedSetup_ApInfo {
    KIT_CLASS(Network, ManualSetup_ApInfo, AssistedSetup_ApInfo)
public:
    ManualSetup_ApInfo();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Going back to the menu keeps nothing.
    void DoCleanup() override {}
};

// "Do you wish to configure without encryption?" over the setup page: "Yes"
// joins the open network, "No" (or a minute without an answer) shows the
// page again.
class CheckNoEncryption : public NetworkWidgetClass {
    KIT_CLASS(Network, CheckNoEncryption, NetworkWidgetClass)
public:
    CheckNoEncryption();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void EnterNextState() override;
    void EnterPrevState() override;
    void DoActivate(Kit::XObject* sender);

    Kit::Ref<RuziRiv::OptionButton> Answer {this, Kit::New<RuziRiv::OptionButton>()};
    // The page that asked.
    Kit::Ref<NonMenuSystem::WidgetClass> OwnerWidget {this};
};

}  // namespace Network
