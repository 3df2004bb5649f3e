/*
 * Shows and steps a numeric option in a row, as AdjustmentBar does, but tells other parts of the
 * program by messages. A step goes through AdjustmentBars::Step and is then announced with
 * MSG_OPTION_CHANGE. Leaving, by OK, back or the time-out, closes the bar and dispatches
 * MSG_CHANGE_APPEARANCE, first to show again and then to give the menus the focus.
 */
#include "nonmenu/options/AdjustmentBarZorn.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/AdjustmentBarLayout.h"
#include "nonmenu/options/AdjustmentBars.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionRight = 200;
constexpr int32_t SliderRightMargin = 16;
// The appearance messages' parameters: show again, take the focus.
constexpr int32_t AppearanceVisible = 1;
constexpr int32_t AppearanceFocus = 3;

}  // namespace

AdjustmentBarZorn::AdjustmentBarZorn()
{
    Slider->OnSetBgFrameBitmap(&Bitmaps::BlueSliderBgFrame);
    Slider->OnSetIndicatorFrameBitmap(&Bitmaps::BlueSliderIndicator);
    Slider->OnSetPositionMode(1);
    Slider->OnSetValue(20);
    AdjustmentBars::Build(*this, {200, 12, 240, 32}, {0, 0, 480, 40}, {30, 470});
    OnTimeOut = Kit::SlotOf(this, &AdjustmentBarZorn::LeaveOnTimeOut);
    AdjustmentBarZorn::Refresh();
}

void AdjustmentBarZorn::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // With no value, the frame already set stays.
    if (const std::optional<bool> middle = AdjustmentBars::Open(*this, parameter))
        Slider->OnSetBgFrameBitmap(*middle ? &Bitmaps::BlueSliderBgFrame : &Bitmaps::BlueSliderBgFrameNoY);
}

void AdjustmentBarZorn::OnSetOptionType(int32_t id)
{
    AdjustmentBars::LoadOption(*this, id);
}

void AdjustmentBarZorn::DoValueChanged(Kit::XObject*)
{
    Kit::NoCollection holding;
    AdjustmentBars::Step(*this);
    // Sent after Step, so that a receiver reading the option finds the new value.
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
}

Kit::XObject* AdjustmentBarZorn::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    // Unlike in AdjustmentBar, these two keys do not close the bar: they are consumed and only
    // restart its time-out.
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        ResetTimeout();
        return this;
    case Core::KEY_OK:
    case Core::KEY_BACK:
        EnterPrevState();
        return this;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
}

void AdjustmentBarZorn::EnterPrevState()
{
    // Stays in scope to the end of the method, since the message below is held here by nothing but
    // a local pointer.
    Kit::NoCollection holding;
    Close();
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    auto* message = Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceVisible);
    agent->Dispatch(message, nullptr);
    // The same message object serves both dispatches, so its parameter changes only after the
    // first has returned.
    message->Param = AppearanceFocus;
    // When FormClass gives null, the focus step is skipped and the bar is still closed.
    if (const Kit::Class* menus = FormClass(::NonMenuSystem::Form::MenuSystem))
        agent->Dispatch(message, menus);
}

void AdjustmentBarZorn::LeaveOnTimeOut(Kit::XObject*)
{
    EnterPrevState();
}

void AdjustmentBarZorn::Refresh()
{
    ZornWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t captionHeight = CaptionText->OnGetSize().Y;
    const int32_t captionTop = (size.Y - captionHeight) / 2;
    CaptionText->OnSetBounds({AdjustmentBarLayout::CaptionLeft, captionTop, CaptionRight, captionTop + captionHeight});
    const Kit::Rect number = ValueText->OnGetBounds();
    ValueText->OnSetBounds({CaptionRight, number.Top, CaptionRight + AdjustmentBarLayout::NumberWidth, number.Bottom});
    // In a bar 480 wide the number spans 200 to 240 and the slider 248 to 464.
    const int32_t left = CaptionRight + AdjustmentBarLayout::NumberWidth + AdjustmentBarLayout::SliderGap;
    const int32_t height = Slider->OnGetSize().Y;
    const int32_t top = (size.Y - height) / 2;
    Slider->OnSetBounds({left, top, size.X - SliderRightMargin, top + height});
}

}  // namespace NonMenuSystem
