#pragma once

#include "facade/optiondb/OptionButton.h"
#include "kit/core/Event.h"
#include "kit/resources/StringTable.h"
#include "network/setup/NetworkWidgetClass.h"
#include <initializer_list>

namespace Network {

// "Do you want to cancel?" over a busy page (on a layer above it, so the
// page stays open beneath): "Yes" stops the page's operation and returns to
// the page before it, "No" (also after 60 s without an answer) shows the
// busy page again and hands it a scan or join result that arrived
// meanwhile.
class CancelDialog : public NetworkWidgetClass {
    KIT_CLASS(Network, CancelDialog, NetworkWidgetClass)
public:
    static constexpr int32_t AnswerTimeOut = 60000;

    CancelDialog();

    // The widget's Initialize; a network page as the payload is the owner
    // whose caption the question shows.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Keeps the last scan-complete or connect-complete event for the owner;
    // everything else as a network page.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Cancel confirmed: closes, cancels the owner and opens NextState.
    void EnterNextState() override;
    // Not cancelled: closes, shows the owner again and replays the kept event.
    void EnterPrevState() override;
    // The answer row's activation: "Yes" (index 0) confirms.
    void DoActivate(Kit::XObject* sender);

    Kit::Ref<RuziRiv::OptionButton> Answer {this, Kit::New<RuziRiv::OptionButton>()};
    Kit::Ref<NetworkWidgetClass> OwnerWidget {this};
    Kit::Ref<Core::Event> PendingEvent {this};
};

// "Label1,Label2,…": the help bar's labels in the current language.
Kit::String HelpLabelList(std::initializer_list<const Resources::StringConstant*> labels);

}  // namespace Network
