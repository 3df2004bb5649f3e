/*
 * Gives the wireless setup pages their common frame, texts, keys and way of moving on. A derived
 * constructor sets the texts, the help entries, the time-out and the neighbouring states;
 * Initialize then shows the help. Keys and time-outs lead to the same few steps, and ShowWaiting
 * decides whether a step has to cancel a running operation first. When PromptCancel is set,
 * CheckCancel hides the page without closing it, so that UndoCancel can bring it back as it was.
 */
#include "network/setup/NetworkWidgetClass.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "network/setup/CancelDialog.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Network {

namespace {

constexpr int32_t CaptionLeft = 20;
constexpr int32_t CaptionHeight = 40;
// Used as the margin on both sides: the text is 2 * 20 narrower than the page.
constexpr int32_t InfoLeft = 20;
constexpr int32_t InfoTop = 43;
constexpr int32_t InfoBottom = 112;

}  // namespace

// The receiving end of EnterNextState, which packs the caption of the page before into such a box.
// A null parameter is treated like a missing payload.
Kit::String PayloadText(Primitives::KeyRoutingParameter* parameter)
{
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    return box ? box->Text : Kit::String();
}

// Pages call this in their constructors and keep the result, so the named class must be registered
// before the page is created.
const Kit::Class* ClassNamed(const char* name)
{
    return Kit::FindClass(name);
}

NetworkWidgetClass::NetworkWidgetClass()
    : Caption(OptionDatabase::TextOf(&Strings::SID_NETWORK_SETUP)),
      HelpString(OptionDatabase::TextOf(&Strings::SID_BACK)), HelpMask(NonMenuSystem::HelpReturn)
{
    Frame->OnSetWidth(1);
    Frame->OnSetColor(Colors::DialogBorder);
    Add(Frame);
    CaptionView->OnSetFont(Fonts::MediumFont);
    CaptionView->OnSetColor(Colors::StandardTextColor);
    CaptionView->OnSetAlignH(Views::AlignLeft);
    CaptionView->OnSetAlignV(Views::AlignMiddle);
    CaptionView->OnSetString(Caption);
    Add(CaptionView);
    InfoView->OnSetFont(Fonts::MediumFont);
    InfoView->OnSetColor(Colors::StandardTextColor);
    InfoView->OnSetAlignH(Views::AlignLeft);
    InfoView->OnSetAlignV(Views::AlignTop);
    InfoView->OnSetAutoSize(false);
    Add(InfoView);

    OnSetBounds({0, 0, 526, 150});
    CaptionView->OnSetBounds({CaptionLeft, 0, 526, CaptionHeight});
    InfoView->OnSetBounds({InfoLeft, InfoTop, 526 - InfoLeft, InfoBottom});
    // Lays the views out for the default width: the information text ends at 20 + 526 - 40 = 506,
    // as set above.
    NetworkWidgetClass::Refresh();
    OnSetTimeOutValue(0);
    OnSetWinID(WinIDs::WIN_ID_NetworkWidget);
    // HandleEvent relies on this: a page that is not modal leaves a standby to the base.
    OnSetIsModal(true);
}

void NetworkWidgetClass::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    ShowHelp();
}

void NetworkWidgetClass::ShowHelp()
{
    // A page without an owner has no help bar to update.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(HelpMask, HelpString);
}

void NetworkWidgetClass::HandleFocus(bool focused)
{
    WidgetClass::HandleFocus(focused);
    SetTimeout(focused);
}

void NetworkWidgetClass::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect caption = CaptionView->OnGetBounds();
    // Only the widths come from the page's size; the vertical positions and the text's left edge
    // stay as the page set them. At a width of 360 the text ends at 20 + 360 - 40 = 340. A right
    // edge chosen by a derived page is replaced here.
    CaptionView->OnSetBounds({CaptionLeft, caption.Top, size.X, caption.Bottom});
    Frame->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Rect info = InfoView->OnGetBounds();
    InfoView->OnSetBounds({info.Left, info.Top, info.Left + size.X - 2 * InfoLeft, info.Bottom});
}

void NetworkWidgetClass::OnSetMenuTriggered(bool value)
{
    MenuTriggered = value;
}

void NetworkWidgetClass::OnSetCaption(Kit::String text)
{
    // Kept beside the view because EnterNextState hands it to the next page.
    Caption = text;
    CaptionView->OnSetString(text);
}

void NetworkWidgetClass::OnSetInfo(Kit::String text)
{
    Info = text;
    InfoView->OnSetString(text);
}

void NetworkWidgetClass::OnSetShowWaiting(int32_t value)
{
    ShowWaiting = value;
    // WaitingNotSet sends no message, so UndoCancel can pass the stored state back in even on a
    // page that never showed the circle.
    if (value < 0)
        return;
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_WAITING_CIRCLE, nullptr, value),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

Kit::XObject* NetworkWidgetClass::HandleEvent(Core::Event* event)
{
    if (Kit::IsA(event, &Events::VELK_EVENT_STANDBY::ClassOf())) {
        if (!OnGetIsModal())
            return WidgetClass::HandleEvent(event);
        Kit::NoCollection holding;
        // The operation is stopped and the page closed before the standby is handed on. The event
        // counts as taken even when there is no standby form to send it to.
        DoCancel();
        if (const Kit::Class* standby = NonMenuSystem::FormClass(NonMenuSystem::Form::MainAppStandby))
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_EVENT_CACHED, event),
                                                  standby);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return WidgetClass::HandleEvent(event);
    Kit::NoCollection holding;
    const bool busy = ShowWaiting == WaitingBusy;
    switch (key->Code) {
    case Core::KEY_OK:
        if (!busy)
            EnterNextState();
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        // Escape and exit clear everything, while back returns one page. The question replaces
        // either step only while the page is busy and PromptCancel is set; an idle page leaves at
        // once.
        if (busy && PromptCancel) {
            CheckCancel();
        } else {
            if (busy)
                DoCancel();
            ClearAll();
        }
        break;
    case Core::KEY_BACK:
        if (busy && PromptCancel) {
            CheckCancel();
        } else {
            if (busy)
                DoCancel();
            EnterPrevState();
        }
        break;
    case Core::KEY_UP:
        SelectPrev();
        break;
    case Core::KEY_DOWN:
        SelectNext();
        break;
    default:
        break;
    }
    ResetTimeout();
    return this;
}

void NetworkWidgetClass::DoCancel()
{
    // ShowWaiting is no longer busy after this. Escape and back go on to ClearAll or
    // EnterPrevState afterwards, so those run on a page already closed.
    OnSetShowWaiting(WaitingRemoved);
    Close();
}

void NetworkWidgetClass::CheckCancel()
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    OnSetVisible(false);
    if (!owner)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(&CancelDialog::ClassOf(), this);
    // The question receives this page, to be shown again by UndoCancel, and as its next state the
    // page that back would have led to.
    state->NextState = OnGetPrevState();
    owner->ChangeState(state);
}

void NetworkWidgetClass::UndoCancel()
{
    OnSetVisible(true);
    // Sends the stored state once more: 1 shows the circle again, -1 sends nothing.
    OnSetShowWaiting(ShowWaiting);
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    ShowHelp();
    owner->OnSetFocus(this);
}

void NetworkWidgetClass::EnterNextState()
{
    Kit::NoCollection holding;
    // Close is virtual, so a page's own clean-up, such as stopping its animation, is done before
    // the next page opens. It also happens when there is no next state or owner; the page is then
    // just closed.
    Close();
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* box = Kit::New<RuziRiv::UserRefInt>(0, OriginTag());
    box->Text = Caption;
    owner->ChangeState(Kit::New<SubSystem::State>(next, box));
}

void NetworkWidgetClass::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

void NetworkWidgetClass::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

void NetworkWidgetClass::DoCancelSlot(Kit::XObject*)
{
    // Calls the virtual step, so a page's own override stops its operation first.
    DoCancel();
}

void NetworkWidgetClass::UndoCancelSlot(Kit::XObject*)
{
    UndoCancel();
}

void NetworkWidgetClass::ClearAllOnTimeOut(Kit::XObject*)
{
    // Goes straight on without the busy check that escape makes.
    ClearAll();
}

}  // namespace Network
