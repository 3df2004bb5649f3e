/*
 * Runs a software check and turns its result code into the next screen. Initialize starts the
 * check and then ResultTimer; the result event and the timer's expiry both lead to HandleResult,
 * which sets the next class and NextType and calls EnterNextState. The success choice is set up
 * beforehand, so only a nonzero code changes it.
 */
#include "nonmenu/update/CheckingMessage.h"

#include "core/events/UserEvents.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WrapperServiceOperations.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/Event.h"
#include "kit/core/Root.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Update {

CheckingMessage::CheckingMessage()
{
    OnSetBounds({0, 0, 500, 80});
    OnSetWinID(WinIDs::WIN_ID_UBN_Message);
    OnSetWidgetOrigin({130, 310});
    OnSetNextState(&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
    Text->OnSetBounds({60, 9, 470, 189});
    Text->OnSetFont(Fonts::MediumFont);
    Text->OnSetColor(Colors::DefaultTextColor);
    Text->OnSetAutoSize(true);
    Text->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHECK_TV_SOFTWARE_VERSION));
    Add(Text);
    ResultTimer->OnSetBegin(ResultWait);
    ResultTimer->OnSetPeriod(0);
    ResultTimer->OnTrigger = Kit::SlotOf(this, &CheckingMessage::ResultTimeOut);
}

void CheckingMessage::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Must come first: for a menu origin it sets the 60 s time-out, which the zero below then
    // replaces.
    WidgetClass::Initialize(parameter);
    // The message stays until a result arrives.
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    NextType = NonMenuSystem::ConfirmTypeUpdateCheck;
    const Kit::Point size = OnGetSize();
    // An explicit origin avoids the lift that PlaceWidget gives CentredOrigin. The 500 x 80
    // message goes to (230, 230) on a 960 x 540 screen.
    OnSetWidgetOrigin(::Wrapper::GetCenterPosition(Core::Root::ScreenWidth, Core::Root::ScreenHeight, size.X, size.Y));
    // Dropped before the check starts, so that no value stored earlier carries over into it.
    MainApp::PersistentData.Get()->RemoveString("ConfirmedVersion");
    MainApp::ServiceOperations().StartUpdateCheck(1, Kit::String());
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    ResultTimer->OnSetEnabled(true);
}

Kit::XObject* CheckingMessage::HandleKeyDown(Core::KeyEvent&)
{
    return this;
}

Kit::XObject* CheckingMessage::HandleEvent(Core::Event* event)
{
    if (auto* result = Kit::Cast<Events::VELK_EVENT_UBN_RESULT>(event)) {
        HandleResult(result->Value1);
        return this;
    }
    return WidgetClass::HandleEvent(event);
}

void CheckingMessage::HandleResult(int32_t result)
{
    // Stopped first, so the wait cannot expire and supply a second result while the next screen
    // opens.
    ResultTimer->OnSetEnabled(false);
    if (result != 0) {
        OnSetNextState(&NonMenuSystem::DirectMessageBar::ClassOf());
        // Codes that are not whole thousands count as network errors: 5012 leaves 12. Of the whole
        // thousands, 5000 means no upgrade, and another such as 3000 is a download error.
        if (result % 1000 != 0)
            NextType = NonMenuSystem::DirectMsgTypeUpdateNetworkError;
        else if (result == NoUpgradeResult)
            NextType = NonMenuSystem::DirectMsgTypeUpdateUnavailable;
        else
            NextType = NonMenuSystem::DirectMsgTypeUpdateDownloadError;
    }
    EnterNextState();
}

void CheckingMessage::EnterNextState()
{
    Kit::NoCollection holding;
    Close();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    const Kit::Class* next = OnGetNextState();
    if (!owner || !next)
        return;
    // A message bar opens through ShowMessageOver, which centres it from this widget's size and
    // origin, here read after Close. Other screens go through ChangeState.
    if (next == &NonMenuSystem::DirectMessageBar::ClassOf()) {
        // The check ends here: the menus it was asked from, hidden while it
        // ran, come back under its answer and take the keys again.
        if (MenuTriggered)
            ReturnToMenus();
        ShowMessageOver(NextType);
        return;
    }
    // NextType travels as the payload's value. The origin is fixed instead of taken from
    // OriginTag, so a menu origin is not passed on.
    owner->ChangeState(
        Kit::New<SubSystem::State>(next, Kit::New<RuziRiv::UserRefInt>(NextType, Constants::MSG_FROM_NONMENUSYSTEM)));
}

void CheckingMessage::Close()
{
    // A message closed before its result must not have the timer fire later and open a screen.
    ResultTimer->OnSetEnabled(false);
    WidgetClass::Close();
}

void CheckingMessage::ResultTimeOut(Kit::XObject*)
{
    Kit::Trace("CheckingMessage: no result from the update service; no upgrade available");
    HandleResult(NoUpgradeResult);
}

}  // namespace Update
