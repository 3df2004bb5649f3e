#include "channels/guidelists/PagedProgramList.h"

#include <algorithm>

#include "channels/guidelists/EPGChannelList.h"
#include "channels/guidelists/GuideOwner.h"
#include "channels/guidelists/GuideProgramItem.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/TimerRules.h"

namespace ListForm {

namespace {

// MSG_DELETE_ITEM's parameter for a deleted guide timer.
constexpr int32_t DeleteEpgRecord = 4;

}  // namespace

PagedProgramList::PagedProgramList()
{
    MaxItemNum = 8;
    OnSetPageUpKey(Core::KEY_PREVIOUS);
    OnSetPageDownKey(Core::KEY_NEXT);
    SetUpGuideArrows(this, UpArrow, DownArrow);
    OnActivateOption = Kit::SlotOf(this, &PagedProgramList::ToggleRecord);
}

Kit::XObject* PagedProgramList::HandleKeyDown(Core::KeyEvent& key)
{
    const int code = key.Code;
    int32_t direction = 0;
    bool page = false;
    if (code == OnGetDecreaseKey() || code == OnGetIncreaseKey()) {
        direction = code == OnGetDecreaseKey() ? -1 : 1;
    } else if (OnGetPageUpKey() != 0 && (code == OnGetPageUpKey() || code == OnGetPageDownKey())) {
        direction = code == OnGetPageUpKey() ? -1 : 1;
        page = true;
    } else {
        return ListClass::HandleKeyDown(key);
    }
    Forms::Ctrl* focused = GetFocusedCtrl();
    const int32_t cursor = GetCursor();
    if (Scroll(direction, page) == 0 && direction > 0 && HasMoreToRead()) {
        LoadNextPage();
        Scroll(direction, page);
    }
    // The programmes moved under the same focused row: the row itself did
    // not signal, so the list does.
    if (GetFocusedCtrl() == focused && GetCursor() != cursor)
        Kit::Signal(OnFocusOption, this);
    Kit::Signal(FocusMove, this);
    return this;
}

int32_t PagedProgramList::Scroll(int32_t direction, bool page)
{
    return page ? ScrollPages(direction) : ScrollItems(direction);
}

void PagedProgramList::HandleMessage(Structures::Message* message)
{
    GuideProgramItem* row = FocusedProgram();
    if (!message || !row)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    switch (message->Id) {
    case Constants::MSG_UPDATE_RECORD_TYPE:
    case Constants::MSG_UPDATE_ALL_SCHEDULES:
        // The saved timer is the active one: the row names it from now on,
        // so that the row opened again edits, deletes or refuses it, not the
        // on-timer the row named before it had one.
        row->TimerId = settings.OnGetActiveTimerId();
        row->TimerEnabled = settings.OnGetEnableTimer() != 0;
        row->OnSetRecordType(settings.OnGetTimerTimesType());
        break;
    case Constants::MSG_DELETE_ITEM: {
        // Only a programme with a timer has one to give back: a row without
        // one names timer 0, the on-timer, which must stay as it is.
        if (message->Param != DeleteEpgRecord || row->RecordType <= 0)
            break;
        const int32_t timer = row->TimerId;
        settings.DB_CheckInTimerId(timer);
        settings.ResetTimer(timer);
        settings.DB_DeleteScheduledRecord(settings.GetScheduleIdByTimerId(timer));
        row->OnSetRecordType(0);
        break;
    }
    default:
        break;
    }
}

void PagedProgramList::ToggleRecord(Kit::XObject*)
{
    GuideProgramItem* row = FocusedProgram();
    NonMenuSystem::NonMenuSystem* system = GuideNonMenuSystem(this);
    if (!row || !system)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // A free id becomes the active timer of a new one; a programme that has
    // a timer edits it and needs none.
    const bool hasTimer = row->RecordType > 0;
    if (settings.GetFirstAvailableTimerId() < 0 && !hasTimer) {
        system->ShowMessage(NonMenuSystem::DirectMsgTypeInvalidTimerId);
        return;
    }
    // Only a programme with a timer can be the one a tuner records: a row
    // without one names timer 0, the on-timer.
    if (hasTimer && (row->TimerId == settings.GetActiveTimer(0) || row->TimerId == settings.GetActiveTimer(1))) {
        system->ShowMessage(NonMenuSystem::DirectMsgTypeActiveTimerId);
        return;
    }
    if (hasTimer)
        settings.OnSetActiveTimerId(row->TimerId);
    // The first row is the programme on air: its timer starts recording as
    // soon as it is saved.
    const int32_t sourceType = row->Index == 0 ? Record::RecordSourceStart : Record::RecordSourceGuide;
    auto* state =
        Kit::New<SubSystem::State>(&Record::EPGRecordTimerDialog::ClassOf(),
                                   Kit::New<RuziRiv::UserRefInt>(sourceType, Constants::MSG_FROM_NONMENUSYSTEM));
    auto* dialog = Kit::Cast<Record::EPGRecordTimerDialog>(system->ChangeState(state));
    if (!dialog)
        return;
    dialog->OnSetcanDelete(hasTimer);
    if (hasTimer)
        dialog->OnSetIsUpdate(true);
    dialog->OnSetPrevState(nullptr);
    dialog->OnSetNextState(nullptr);
    dialog->OnSetIsShortcut(false);
    dialog->StartTime = Record::CopyTime(row->StartTime);
    // The guide counts minutes, the timer seconds.
    dialog->Duration = row->Duration * 60;
    dialog->OnSetCaption(row->OnGetText());
    BindTimer(dialog, row);
    dialog->ApplySourceType();
}

void PagedProgramList::BindTimer(Record::EPGRecordTimerDialog*, GuideProgramItem*) {}

void PagedProgramList::Refresh()
{
    ListClass::Refresh();
    PlaceGuideArrows(this, UpArrow, DownArrow);
}

bool PagedProgramList::HasMoreToRead()
{
    return false;
}

void PagedProgramList::LoadNextPage() {}

void PagedProgramList::ShowFirstPage(int32_t count, int32_t num, int32_t param)
{
    OnSetItemNum(std::min(MaxItemNum, std::max(count, 0)));
    ListDataSource* source = OnGetDataSource();
    if (!source)
        OnSetDataSource(Kit::New<ListDataSource>());
    else
        Reload();
    OnGetDataSource()->Num = num;
    OnGetDataSource()->Param = param;
    OnSetCurrentItemIndex(1);
    FocusedIndex = 0;
}

void PagedProgramList::WithWaitingCircle(const std::function<void()>& load)
{
    NonMenuSystem::NonMenuSystem* system = GuideNonMenuSystem(this);
    if (system)
        system->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleShow,
                                  NonMenuSystem::NonMenuSystem::WaitingImageCircle);
    load();
    if (system)
        system->ShowWaitingCircle(NonMenuSystem::NonMenuSystem::WaitingCircleClear, 0);
}

}  // namespace ListForm
