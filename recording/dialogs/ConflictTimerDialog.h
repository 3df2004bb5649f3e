#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/widgets/Button.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"
#include "recording/lists/ConflictTimerList.h"
#include "recording/record/TimerSave.h"

#include <cstdint>

namespace Record {

// "Manage Conflict Schedules": the timers a refused timer overlaps, and three
// ways out: Modify keeps the new timer and makes the others inactive, Back
// returns to the timer screen with its edits, Cancel drops the new timer and
// keeps the others. Focus on Modify or Cancel previews the choice in the
// list's Active column. Its opener (the Owner, underneath) hands it the new
// timer's values through TakeOver.
class ConflictTimerDialog : public NonMenuSystem::ZornWidgetClass, public ConflictTaker {
    KIT_CLASS(Record, ConflictTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 900;
    static constexpr int32_t Height = 450;
    static constexpr Kit::Rect ListBounds {26, 160, 806, 261};

    ConflictTimerDialog();

    // The widget's initialisation; the parameter's value is the record source
    // type; the list loads the conflicting timers, shown inactive.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    // Back: closes; the owner keeps the focus and its edits.
    void EnterPrevState() override;

    void TakeOver(const ConflictRequest& request) override;

    bool OnGetIsUpdate() { return IsUpdate; }
    // Editing an existing timer: Modify reads "Update".
    void OnSetIsUpdate(bool value);

    // The time range of the new timer, and a caption naming its tuner and
    // channel when the opener had no programme title.
    void ApplySourceType();
    // Modify and Cancel.
    void DoneSlot(Kit::XObject* sender);
    void DoFocus(Kit::XObject* sender);
    void BackSlot(Kit::XObject* sender);
    void StartRecord();

    Kit::Ref<Views::Image> AlertIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> WarningText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeRangeText {this, Kit::New<Views::Text>()};
    Kit::RefList<Views::Text> Headers {this, 7};
    Kit::Ref<Views::Rectangle> UpperLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> LowerLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<ListForm::ConflictTimerList> List {this, Kit::New<ListForm::ConflictTimerList>()};
    Kit::Ref<RuziRiv::Button> ModifyButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> BackButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> CancelButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::MultilineText> HelpText {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};

    bool IsUpdate = false;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;  // seconds
    int32_t RecordSourceType = 1;
    Kit::Ref<Structures::TimerData> OldTimer {this};
    Kit::Ref<NonMenuSystem::WidgetClass> Owner {this};

private:
    // Every conflicting copy active or not, and the new timer the other way.
    void Preview(bool keepNew);
    // Writes the conflicting timers as the list shows them; answers the
    // timers as they were stored, to take back a refused choice.
    void RestoreTimers(const std::vector<Kit::Pin<Structures::TimerData>>& stored);
    // The owner returns to where it came from; this dialog closes.
    void Leave();
};

}  // namespace Record
