#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/MultilineText.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Update {

// "Checking the latest TV software version, please wait…" while the set
// looks for a newer software; the result turns into the next screen: the
// "more than 10 minutes" question on success, else a message bar. No key
// closes it. The update service may never answer, so a check without a
// result after a minute counts as "no upgrade available".
class CheckingMessage : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Update, CheckingMessage, NonMenuSystem::WidgetClass)
public:
    // How long the check waits for a result.
    static constexpr int32_t ResultWait = 60000;
    // The result the wait gives up with: no upgrade available.
    static constexpr int32_t NoUpgradeResult = 5000;

    CheckingMessage();

    // Swallows every key.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A result chooses the next screen and goes on.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Centred on the screen; starts the check and the wait.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes and opens the next screen; a message bar is centred on the
    // message.
    void EnterNextState() override;
    void Close() override;

    // The next screen for a result code (0 success).
    void HandleResult(int32_t result);

    int32_t NextType = 0;
    Kit::Ref<Views::MultilineText> Text {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Core::Timer> ResultTimer {this, Kit::New<Core::Timer>()};

private:
    void ResultTimeOut(Kit::XObject* sender);
};

}  // namespace Update
