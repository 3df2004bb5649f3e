/*
 * Implements a family of USB disk notices, questions and progress dialogs whose size, texts and
 * destinations come from one table. Each constructor looks up its row by class name and applies
 * it, then adds what is its own. The progress dialogs animate a waiting line from a timer until a
 * middleware event, or a format that cannot start, brings the result through ShowResult. The speed
 * check leaves its figure in the settings, where the disk status dialog reads it.
 */
#include "recording/record/RecordStatusDialog.h"

#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <cstring>
#include <iterator>

namespace Record {

namespace {

using OptionDatabase::TextOf;
using Form = NonMenuSystem::Form;

using MainApp::Settings;

// Taken off both dimensions of a table row: 450 by 240 becomes bounds of 382 by 172. Left
// positions given for the full width lose half of it, 34.
constexpr int32_t FrameShrink = 68;
constexpr int32_t WaitingMs = 500;
constexpr int32_t ProgressBand = 40;
constexpr int32_t ProgressLineHeight = 26;
constexpr int32_t SpeedCheckHeight = 172;

// Where a notice leads: a form of the non-menu table, or one of this family.
struct Target {
    // Form::Count stands for no form, so a default Target leads nowhere.
    Form Entry = Form::Count;
    const char* Name = nullptr;
};

// One member of the family: its constructed size, caption, text (null:
// none), button label (null: the base's Cancel) and where back and on lead.
struct NoticeRow {
    const char* Class;
    int32_t Width, Height;
    const Resources::StringConstant* Caption;
    const Resources::StringConstant* Warning;
    const Resources::StringConstant* Label;
    Target Prev, Next;
    bool Shortcut;
};

constexpr Target RecordMenu {Form::ClassicRecordMenu, nullptr};
constexpr Target Nowhere {};

// Each constructor finds its row by the exact Class string, and Next names are looked up the same
// way at run time, so renaming a class means changing its strings here too. In the
// RecordStatusDialog notices a true Shortcut overrides Next, since EnterNextState then returns to
// the menus.
const NoticeRow Notices[] = {
    {"Record::USBDiskStatusDialog", 430, 340, &Strings::RecordMenuUSBDiskStatus, nullptr, &Strings::SID_OK, RecordMenu,
     RecordMenu, true},
    {"Record::USBDiskErrorDialog", 450, 250, &Strings::USBDiskError, &Strings::USBDiskNotMounted, &Strings::SID_OK,
     Nowhere, RecordMenu, true},
    {"Record::USBDiskFormatDialog",
     530,
     220,
     &Strings::RecordMenuUSBDiskFormat,
     &Strings::USBDiskFormatWarning,
     &Strings::SID_START,
     RecordMenu,
     {Form::Count, "Record::USBDiskFormatStatusDialog"},
     true},
    {"Record::USBDiskFormatStatusDialog", 450, 240, &Strings::USBDiskFormatStatus, &Strings::USBDiskFormatting,
     &Strings::SID_OK, Nowhere, Nowhere, false},
    {"Record::USBSpeedCheckDialog",
     530,
     220,
     &Strings::USBSpeedTest,
     nullptr,
     &Strings::USBSpeedTestButton,
     RecordMenu,
     {Form::Count, "Record::USBSpeedCheckStatusDialog"},
     true},
    {"Record::USBSpeedCheckStatusDialog", 450, 240, &Strings::USBSpeedCheckStatus, nullptr, &Strings::SID_CANCEL,
     RecordMenu, Nowhere, true},
};

// The speed line: its label, five blanks and the speed ("---" before the
// result).
Kit::String SpeedLine(const Kit::String& speed)
{
    return TextOf(&Strings::USBSpeedReadWrite) + "     " + speed;
}

const NoticeRow* RowOf(const char* name)
{
    for (const NoticeRow& row : Notices)
        if (std::strcmp(row.Class, name) == 0)
            return &row;
    return nullptr;
}

const Kit::Class* ClassOf(const Target& target)
{
    // A name wins over a form. ClassOf gives null when the target has neither, which the dialogs
    // take as no state to go to.
    if (target.Name)
        return Kit::FindClass(target.Name);
    return target.Entry == Form::Count ? nullptr : NonMenuSystem::FormClass(target.Entry);
}

Kit::String LabelOf(const NoticeRow& row)
{
    return TextOf(row.Label);
}

// The settings every member takes from its row.
template <class Dialog>
void Apply(Dialog& dialog, const NoticeRow& row)
{
    // The bounds come before the warning text because the OnSetWarningInfo overrides below work
    // out a new height from the current bounds.
    dialog.OnSetBounds({0, 0, row.Width - FrameShrink, row.Height - FrameShrink});
    dialog.OnSetCaption(TextOf(row.Caption));
    // A row without text clears the view directly, so the height handling in OnSetWarningInfo does
    // not run for it.
    if (row.Warning)
        dialog.OnSetWarningInfo(TextOf(row.Warning));
    else
        dialog.Warning->OnSetString(Kit::String());
    dialog.OnSetPrevState(ClassOf(row.Prev));
    dialog.OnSetNextState(ClassOf(row.Next));
    dialog.IsShortcut = row.Shortcut;
}

}  // namespace

// ---- The notice base ----------------------------------------------------------

RecordStatusDialog::RecordStatusDialog()
{
    ItemWidth = 110;
    OkButton->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    OkButton->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    OkButton->OnActivate = Kit::SlotOf(this, &RecordStatusDialog::DoActivate);
    OnSetYesButtonLabel(TextOf(&Strings::SID_CANCEL));
}

void RecordStatusDialog::SetUp(const char* name)
{
    // An unknown name changes nothing: the dialog keeps the Cancel label and the settings of its
    // constructor.
    if (const NoticeRow* row = RowOf(name)) {
        Apply(*this, *row);
        OnSetYesButtonLabel(LabelOf(*row));
    }
}

void RecordStatusDialog::DoActivate(Kit::XObject*)
{
    // The button's meaning follows its displayed text: Done and OK lead on, Cancel leads back, and
    // a button with other text does nothing here. A subclass that uses another label needs its own
    // OnActivate, as the progress dialogs have.
    const Kit::String label = YesButtonLabel;
    if (label == TextOf(&Strings::SID_DONE) || label == TextOf(&Strings::SID_OK))
        EnterNextState();
    else if (label == TextOf(&Strings::SID_CANCEL))
        EnterPrevState();
}

void RecordStatusDialog::EnterNextState()
{
    Kit::NoCollection holding;
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    // The dialog closes before anything else opens, on both ways out. With no next class or no
    // owner, closing is all that happens.
    Close();
    if (IsShortcut) {
        ReturnToMenus();
        return;
    }
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* state = Kit::New<SubSystem::State>(next, Kit::New<RuziRiv::UserRefInt>(0, OriginTag()));
    // The new state is told this class as its previous one, so going back from it can return here.
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

// ---- Disk status ------------------------------------------------------------

USBDiskStatusDialog::USBDiskStatusDialog()
{
    // Must run first: the value column below takes its right edge from the width set here.
    SetUp("Record::USBDiskStatusDialog");
    static const Resources::StringConstant* const Names[RowCount] = {
        &Strings::USBDiskTotalSpace, &Strings::USBDiskAvailableSpace, &Strings::USBDiskFileSystem,
        &Strings::USBDiskQualification};
    for (int32_t i = 0; i < RowCount; ++i) {
        // The rows are 40 apart, at 66, 106, 146 and 186.
        const int32_t top = 66 + 40 * i;
        auto* label = Kit::New<Views::Text>();
        auto* value = Kit::New<Views::Text>();
        // Each line as high as the face's ascent and descent.
        label->OnSetBounds({36, top - 1, 222, top + 23});
        value->OnSetBounds({226, top - 1, OnGetSize().X - 10, top + 23});
        label->OnSetString(TextOf(Names[i]));
        // Placeholder that remains for the first three rows when Initialize finds no mounted disk.
        value->OnSetString("---");
        for (Views::Text* text : {label, value}) {
            text->OnSetFont(Fonts::EPGListFont);
            text->OnSetColor(Colors::StandardTextColor);
            text->OnSetAlignV(Views::AlignMiddle);
            Add(text);
        }
        Labels.Set(i, label);
        Values.Set(i, value);
    }
}

void USBDiskStatusDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RecordStatusDialog::Initialize(parameter);
    // Opened from the quick menu, the dialog leads back there both ways, replacing the record menu
    // set from the table.
    if (QuickMenuTriggered) {
        const Kit::Class* quickMenu = NonMenuSystem::FormClass(NonMenuSystem::Form::QuickMenu);
        OnSetPrevState(quickMenu);
        OnSetNextState(quickMenu);
    }
    Kit::Pin<RuziRiv::USBDiskStatus> status = Settings().GetUSBDiskStatus();
    if (status && status->Mounted) {
        Values[0]->OnSetString(Kit::String::FromInt(status->TotalSpace) + "MB");
        Values[1]->OnSetString(Kit::String::FromInt(status->FreeSpace) + "MB");
        Values[2]->OnSetString(status->FileSystem);
    }
    // The last measured speed comes from the settings, not from the disk's status, so it shows
    // even with no disk mounted. A speed of 0 means no figure yet and reads "---MB/s".
    const int32_t speed = Settings().LastUSBSpeed;
    Values[3]->OnSetString((speed ? Kit::String::FromInt(speed) : Kit::String("---")) + "MB/s");
}

void USBDiskStatusDialog::EnterPrevState()
{
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    RecordStatusDialog::EnterPrevState();
}

USBDiskErrorDialog::USBDiskErrorDialog()
{
    // The row's OK label and Shortcut make the button return to the menus through EnterNextState.
    SetUp("Record::USBDiskErrorDialog");
}

// ---- The two questions ----------------------------------------------------------

USBDiskFormatDialog::USBDiskFormatDialog()
{
    if (const NoticeRow* row = RowOf("Record::USBDiskFormatDialog")) {
        Apply(*this, *row);
        OnSetYesButtonLabel(LabelOf(*row));
    }
    // Starting the format takes a deliberate move to the other button; an OK press right after
    // opening only cancels.
    OnSetFocus(CancelButton);
}

USBSpeedCheckDialog::USBSpeedCheckDialog()
{
    if (const NoticeRow* row = RowOf("Record::USBSpeedCheckDialog")) {
        Apply(*this, *row);
        OnSetYesButtonLabel(LabelOf(*row));
    }
    // The speed test, unlike the format, has its start button focused.
    OnSetFocus(OkButton);
}

// ---- Progress -----------------------------------------------------------------

RecordProgressDialog::RecordProgressDialog()
{
    // An empty slot replaces the timeout action, so the dialog does not leave by itself while the
    // disk is at work.
    OnTimeOut = Kit::SlotValue {};
    ProgressText->OnSetFont(Fonts::EPGListFont);
    ProgressText->OnSetColor(Colors::White);
    ProgressText->OnSetAlignV(Views::AlignMiddle);
    Add(ProgressText);
    WaitingTimer->OnSetBegin(WaitingMs);
    WaitingTimer->OnSetPeriod(WaitingMs);
    WaitingTimer->OnTrigger = Kit::SlotOf(this, &RecordProgressDialog::WaitingSlot);
    // The first trigger comes after 500 ms. Subclasses call WaitingSlot once at the end of their
    // constructors, after setting Word, so the line is not blank until then.
    WaitingTimer->OnSetEnabled(true);
}

void RecordProgressDialog::Close()
{
    // Stopped before the base closes, so the animation does not go on writing to a closed dialog.
    WaitingTimer->OnSetEnabled(false);
    RecordStatusDialog::Close();
}

void RecordProgressDialog::WaitingSlot(Kit::XObject*)
{
    static const char* const Dots[4] = {" ", " .", " ..", " ..."};
    // Four steps of 500 ms make a cycle of two seconds; WaitingStep stays within 0 to 3 and is a
    // valid index.
    ProgressText->OnSetString(Word + Dots[WaitingStep]);
    WaitingStep = (WaitingStep + 1) % 4;
}

void RecordProgressDialog::ShowResult(const Kit::String& text)
{
    // The timer has to stop first, or its next trigger would overwrite the result with the waiting
    // word.
    WaitingTimer->OnSetEnabled(false);
    ResultShown = true;
    ProgressText->OnSetString(text);
    PlaceProgressLine();
}

void RecordProgressDialog::Refresh()
{
    // The base lays out first, since the progress line is placed from the bottom of the warning
    // text.
    RecordStatusDialog::Refresh();
    PlaceProgressLine();
}

void RecordProgressDialog::PlaceProgressLine()
{
    // The line sits under the text, however many lines the text took in this
    // font: the animation from its left edge, the result centred.
    const int32_t top = Warning->OnGetBounds().Bottom + (ProgressBand - ProgressLineHeight) / 2;
    // While waiting, both margins are ProgressLeft and the text keeps its left edge, so the word
    // stands still as dots are added. The result uses the whole width inside the frame.
    const int32_t width = OnGetSize().X;
    int32_t left = ProgressLeft;
    int32_t right = width - ProgressLeft;
    if (ResultShown) {
        left = FrameWidth;
        right = width - FrameWidth;
        ProgressText->OnSetAlignH(Views::AlignCenter);
    }
    ProgressText->OnSetBounds({left, top, right, top + ProgressLineHeight});
}

USBDiskFormatStatusDialog::USBDiskFormatStatusDialog()
{
    SetUp("Record::USBDiskFormatStatusDialog");
    Word = TextOf(&Strings::USBDiskFormattingWord);
    // 146 less half the shrink, 34, gives 112.
    ProgressLeft = 146 - FrameShrink / 2;
    // The hidden button gives up the focus too: keys reach the dialog itself,
    // which keeps them all, instead of an OK key activating the button.
    OkButton->OnSetVisible(false);
    OkButton->OnSetEnabled(false);
    OnSetFocus(nullptr);
    // Replaces the label-based action: the OK that appears later goes to the previous state, which
    // FormatFinished chooses by the outcome.
    OkButton->OnActivate = Kit::SlotOf(this, &USBDiskFormatStatusDialog::EnterPrevStateSlot);
    WaitingSlot();
}

void USBDiskFormatStatusDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

void USBDiskFormatStatusDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RecordProgressDialog::Initialize(parameter);
    // A format the middleware refuses to start never reports: it has failed.
    if (Settings().USBDiskFormat() != 0)
        FormatFinished(false);
}

void USBDiskFormatStatusDialog::OnSetWarningInfo(Kit::String text)
{
    RecordProgressDialog::OnSetWarningInfo(text);
    // The base's bounds are read after its own call and extended by 40 for the progress line. The
    // band is added on each call, so the result relies on the height the base has left.
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Bottom + ProgressBand});
}

void USBDiskFormatStatusDialog::FormatFinished(bool succeeded)
{
    Finished = true;
    ShowResult(TextOf(succeeded ? &Strings::USBDiskFormatDone : &Strings::USBDiskFormatFailed));
    // The way out is settled before the button is shown: success leads to the record menu as a
    // shortcut, failure back to the format question so that it can be tried again.
    if (succeeded) {
        OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::ClassicRecordMenu));
        IsShortcut = true;
    } else {
        OnSetPrevState(Kit::FindClass("Record::USBDiskFormatDialog"));
        IsShortcut = false;
    }
    OkButton->OnSetText(TextOf(&Strings::SID_OK));
    // Undoes the constructor's hiding; the button has to be enabled and visible again to take the
    // focus and the OK key.
    OkButton->OnSetEnabled(true);
    OkButton->OnSetVisible(true);
    OnSetFocus(OkButton);
}

Kit::XObject* USBDiskFormatStatusDialog::HandleEvent(Core::Event* event)
{
    // A status of 0 is success. The event still goes on to the base afterwards.
    if (auto* format = Kit::Cast<Events::PVRUSBFormatEvent>(event)) {
        FormatFinished(format->Status == 0);
        return RecordProgressDialog::HandleEvent(event);
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Keys stay locked while formatting; after it only the result's OK
    // button (which takes its key first) leads on.
    if (key && key->Down)
        return this;
    return RecordProgressDialog::HandleEvent(event);
}

USBSpeedCheckStatusDialog::USBSpeedCheckStatusDialog()
{
    SetUp("Record::USBSpeedCheckStatusDialog");
    // The row has no text because this line is composed at run time; setting it also gives the
    // dialog its fixed height.
    OnSetWarningInfo(SpeedLine("---"));
    Word = TextOf(&Strings::USBSpeedTestingWord);
    ProgressLeft = 156 - FrameShrink / 2;
    // One action serves both labels, Cancel during the test and OK after it: each goes to the
    // previous state, the record menu.
    OkButton->OnActivate = Kit::SlotOf(this, &USBSpeedCheckStatusDialog::EnterPrevStateSlot);
    WaitingSlot();
}

void USBSpeedCheckStatusDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

void USBSpeedCheckStatusDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RecordProgressDialog::Initialize(parameter);
    Settings().USBSpeedCheck();
}

void USBSpeedCheckStatusDialog::Close()
{
    RecordProgressDialog::Close();
    // Runs on every close, so leaving early stops the measurement; after a finished test the call
    // is made as well.
    Settings().AbortUSBSpeedCheck();
}

void USBSpeedCheckStatusDialog::OnSetWarningInfo(Kit::String text)
{
    RecordProgressDialog::OnSetWarningInfo(text);
    const Kit::Rect bounds = OnGetBounds();
    // The height is counted from the top, not added to the bottom as in the format dialog, so
    // setting the line again with the result does not make the dialog grow.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + SpeedCheckHeight + 2 * FrameWidth});
}

Kit::XObject* USBSpeedCheckStatusDialog::HandleEvent(Core::Event* event)
{
    if (auto* result = Kit::Cast<Events::PVRPerfStatusEvent>(event)) {
        // Kept in the settings so that USBDiskStatusDialog can show it later.
        Settings().LastUSBSpeed = static_cast<int32_t>(result->Speed);
        OnSetWarningInfo(SpeedLine(Kit::String::FromInt(Settings().LastUSBSpeed) + "MB/s"));
        OnSetYesButtonLabel(TextOf(&Strings::SID_OK));
        // Comes after the new speed line, because it places the result under the warning text as
        // that now stands.
        ShowResult(TextOf(&Strings::USBSpeedTestDone));
    }
    return RecordProgressDialog::HandleEvent(event);
}

}  // namespace Record
