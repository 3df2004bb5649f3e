#include "recording/dialogs/ScheduledRecordInfo.h"

#include "facade/ruziriv/DB_ScheduledInfo.h"
#include "facade/ruziriv/RecordData.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "recording/record/TimerSave.h"
#include "resources/strings/Strings.h"

namespace Record {

ScheduledRecordInfo::ScheduledRecordInfo()
{
    OnTimeOut = Kit::SlotOf(this, &ScheduledRecordInfo::ExitPane);
    // The rows and texts of the list it meets only in part hide while it
    // shows, so that none peeks out half from under it.
    OnSetHidesCutViews(true);
    // Rewind and fast forward page the description.
    Description->PageUpKey = Core::KEY_REWIND;
    Description->PageDownKey = Core::KEY_FAST_FORWARD;
}

void ScheduledRecordInfo::ShowEntry(int32_t index)
{
    EntryIndex = index;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::DB_ScheduledInfo* schedules = settings.ScheduledRecordList;
    RuziRiv::ScheduledRecordData* entry =
        schedules && index >= 0 && index < schedules->GetNumEvents() && index < schedules->Events.Count()
            ? schedules->Events[index]
            : nullptr;
    if (entry) {
        PlaceHeader(Kit::String(entry->TunerId == 0 ? "Tuner 1" : "Tuner 2") + " - " +
                        Text(entry->ShowByte == 1 ? Strings::SID_CABLE_UPPERCASE : Strings::SID_ANT),
                    settings.GetChannelNumberStr(true, entry->ChannelMajor, entry->ChannelMinor), entry->ShowText1);
        OnSetTitle(entry->Title);
        OnSetDescriptionText(entry->ShowText2);
        Rating = entry->ShowWord;
        HasClosedCaption = entry->HasCaptions;
        // The schedule keeps seconds; the pane counts minutes.
        Duration = entry->Duration / 60;
        OnSetStartTime(entry->StartTime);
    }
    ShowFields();
}

void ScheduledRecordInfo::ExitPane(Kit::XObject*)
{
    if (auto* owner = Kit::Cast<ScheduledRecordDialog>(OnGetParent()))
        if (owner->InfoPane.Get() == this)
            owner->InfoPane = nullptr;
    Close();
}

}  // namespace Record
