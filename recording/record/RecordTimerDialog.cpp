#include "recording/record/RecordTimerDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "recording/record/TimerRules.h"
#include "resources/winids/WinIDs.h"

namespace Record {

RecordTimerDialog::RecordTimerDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordTimerDialog);
    OnSetLayer(128);
    OnSetCaption("Record Schedule Timer");
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    IsShortcut = true;
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);
}

void RecordTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
    EntrySource = MainApp::Wrapper.Get()->GetCurrentSource(0);
}

void RecordTimerDialog::ApplySourceType()
{
    RuziRiv::Wrapper* wrapper = MainApp::Wrapper.Get();
    wrapper->OnSetTimerSourceType(RecordSourceTimer);
    if (!IsUpdate) {
        StartTime = wrapper->GetCurrentTime();
        Duration = NewTimerDuration;
        wrapper->OnSetEnableTimer(1);
    }
    wrapper->OnSetTimerStartTime(CopyTime(StartTime));
    wrapper->OnSetTimerDuration(Duration);
    WriteDayMask(StartTime);
    wrapper->OnSetTimerStartEarly(wrapper->GetDefaultStartEarly());
    wrapper->OnSetTimerEndDelay(wrapper->GetDefaultEndDelay());
    OldTimer = CopyOfBufferedTimer();
}

}  // namespace Record
