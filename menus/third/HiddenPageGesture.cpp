/*
 * Recognises the gesture from a single key event plus the held state of a remote key, which is
 * asked of the service layer because the event does not carry it.
 */
#include "menus/third/HiddenPageGesture.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
#include "kit/core/KeyCodes.h"

namespace MenuSystem {

namespace {

// The remote's key held during the gesture.
constexpr int32_t HiddenPageHeldKey = Core::KEY_INFO;

}  // namespace

bool IsHiddenPageGesture(Core::Event* event)
{
    auto* key = Kit::Cast<Events::VELK_EVENT_KEY>(event);
    // Releases and keys from elsewhere than the front panel end here.
    if (!key || !key->Down || key->FromFrontPanel != 1)
        return false;
    if (key->Code != Core::KEY_MENU && key->Code != Core::KEY_BACK)
        return false;
    return MainApp::ServiceOperations().GetKeyHeld(HiddenPageHeldKey);
}

}  // namespace MenuSystem
