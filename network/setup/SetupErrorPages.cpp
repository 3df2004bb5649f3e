/*
 * Builds the pages shown when a wireless join is refused or fails. The base constructor sets size,
 * message area, time-out and both exits; the four derived constructors run after it and replace
 * only the message. Initialize comes later and may redirect both exits by the caption it is
 * handed.
 */
#include "network/setup/SetupErrorPages.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace Network {

using OptionDatabase::TextOf;

AssistedSetupSecureError::AssistedSetupSecureError()
{
    // 470 wide, and 10 pixels taller than the 130 the page was drawn for:
    // the key rules' texts take three lines in every menu language, 72
    // pixels where the message had 69.
    OnSetBounds({0, 0, 470, 140});
    OnSetCaption(TextOf(&Strings::SID_ASSISTED_SETUP));
    HelpString = TextOf(&Strings::SID_ENTER);
    HelpMask = NonMenuSystem::HelpOk;
    OnSetInfo(TextOf(&Strings::SID_WIFI_ENCRYPTION_MISMATCH));
    InfoView->OnSetAlignV(Views::AlignMiddle);
    InfoView->OnSetBounds({20, 43, 450, 122});
    OnSetTimeOutValue(ErrorTimeOut);
    // The time-out leaves by the previous state, so it ends on the same page as the back key.
    OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::EnterPrevStateSlot);
    OnSetNextState(&AssistedSetup_ApInfo::ClassOf());
    OnSetPrevState(&AssistedSetup_ApInfo::ClassOf());
    // The join that failed leaves no circle behind.
    OnSetShowWaiting(WaitingRemoved);
}

void AssistedSetupSecureError::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    // An empty text keeps the constructor's caption and the assisted setup exits.
    const Kit::String caption = PayloadText(parameter);
    if (caption.IsEmpty())
        return;
    OnSetCaption(caption);
    // The comparison is on the translated text, so the failing page's caption must come from the
    // same string in the same language. Both exits change together, or OK and the time-out would
    // part ways.
    if (caption == TextOf(&Strings::SID_MANUAL_SETUP)) {
        OnSetNextState(&ManualSetup_ApInfo::ClassOf());
        OnSetPrevState(&ManualSetup_ApInfo::ClassOf());
    }
}

AssistedSetupInvalidName::AssistedSetupInvalidName()
{
    OnSetInfo(TextOf(&Strings::SID_INPUT_LABEL_ERROR_2));
}

AssistedSetupInvalidWEPKey::AssistedSetupInvalidWEPKey()
{
    OnSetInfo(TextOf(&Strings::SID_WIFI_STRING_ERROR_WEP));
}

AssistedSetupInvalidWPAKey::AssistedSetupInvalidWPAKey()
{
    OnSetInfo(TextOf(&Strings::SID_WIFI_STRING_ERROR_WPA));
}

AssistedSetupNoApFound::AssistedSetupNoApFound()
{
    OnSetInfo(TextOf(&Strings::SID_WIFI_AP_NOT_FOUND));
}

}  // namespace Network
