#include "recording/record/EPGRecordTimerDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "recording/record/TimerRules.h"
#include "resources/winids/WinIDs.h"

namespace Record {

EPGRecordTimerDialog::EPGRecordTimerDialog()
{
    OnSetWinID(WinIDs::WIN_ID_EPGRecordTimerDialog);
    OnSetLayer(128);
    OnSetCaption("EPG Record Setting");
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Width, Height});
    IsShortcut = true;
    OnTimeOut = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::Exit);
}

void EPGRecordTimerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        RecordSourceType = box->Value;
}

void EPGRecordTimerDialog::ApplySourceType()
{
    RuziRiv::Wrapper* wrapper = MainApp::Wrapper.Get();
    wrapper->OnSetTimerSourceType(RecordSourceGuide);
    if (!IsUpdate) {
        wrapper->OnSetEnableTimer(1);
        wrapper->OnSetTimerStartTime(CopyTime(StartTime));
        wrapper->OnSetTimerDuration(Duration);
        if (!ChannelPreset) {
            wrapper->OnSetTimerSource(TimerSourceOfTuner(wrapper->GetCurrentTunerId()));
            wrapper->OnSetTimerChannel(wrapper->OnGetCurrentChannel());
            wrapper->OnSetTimerMapId(wrapper->OnGetAntCableIn());
        }
        wrapper->OnSetTimerStartEarly(wrapper->GetDefaultStartEarly());
        wrapper->OnSetTimerEndDelay(wrapper->GetDefaultEndDelay());
    } else {
        StartTime = CopyTime(wrapper->OnGetTimerStartTime());
    }
    WriteDayMask(StartTime);
    OldTimer = CopyOfBufferedTimer();
}

}  // namespace Record
