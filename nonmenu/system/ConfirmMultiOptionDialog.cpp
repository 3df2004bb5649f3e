/*
 * Asks a yes/no question whose texts, actions and follow-up screens come from a table row chosen
 * by the confirm type. OnSetConfirmType finds the row and ApplyRow copies it into the slots,
 * states and captions; the buttons then end in DoActivate, which fires the slot and, after Yes,
 * usually moves on. EnterNextState and EnterPrevState both go through Enter, which closes the
 * dialog first and then either returns to the menus or opens the target with a number telling it
 * why it was opened. IsShortcut decides between those two, so a row that leads to another screen
 * needs it cleared.
 */
#include "nonmenu/system/ConfirmMultiOptionDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/ConfirmTypes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <cstring>
#include <string>

namespace NonMenuSystem {

namespace {

using Row = ConfirmRow;

// The gap between the two buttons and their distance from the bottom edge.
constexpr int32_t ButtonGap = 20;
constexpr int32_t ButtonBottomGap = 25;

using OptionDatabase::TextOf;

// The text of a caption or question from its row; the default keeps `own`.
Kit::String RowText(Row::Text from, const Resources::StringConstant* string, const char* fixed, Kit::String own)
{
    switch (from) {
    case Row::Text::Default:
        return own;
    case Row::Text::Empty:
        return {};
    case Row::Text::String:
        return TextOf(string);
    case Row::Text::Fixed:
        return Kit::String(fixed);
    }
    return own;
}

// Indexed by the video preset number, so the order matters: preset 3 shows SID_MOVIE_1. A new
// entry also needs PictureModeCount raised.
constexpr const Resources::StringConstant* PictureModes[ConfirmMultiOptionDialog::PictureModeCount] = {
    &Strings::SID_QUELPIX, &Strings::SID_SPORTS, &Strings::SID_STANDARD, &Strings::SID_MOVIE_1,
    &Strings::SID_MOVIE_2, &Strings::SID_STORE,  &Strings::SID_GAME,     &Strings::SID_PC,
};

}  // namespace

ConfirmMultiOptionDialog::ConfirmMultiOptionDialog()
{
    for (int32_t i = 0; i < PictureModeCount; ++i)
        PictureModeNames[i] = TextOf(PictureModes[i]);
    OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    // Over the list or page that asked, the rows it would cut hide while the
    // question shows.
    OnSetHidesCutViews(true);
    IsShortcut = true;
    OnSetCaption(TextOf(&Strings::SID_RESET));
    OnSetWarningInfo(TextOf(&Strings::SID_SETTINGS_RESET_MSG));
    Warning->OnSetBounds({53, 81, 480, 120});
    OnSetBounds({0, 0, 530, 190});
    ItemWidth = 110;
    ItemHeight = 27;

    for (RuziRiv::Button* button : {YesButton.Get(), NoButton.Get()}) {
        button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
        button->OnActivate = Kit::SlotOf(this, &ConfirmMultiOptionDialog::DoActivate);
        Add(button);
    }
    YesButton->OnSetBounds({140, 130, 250, 157});
    YesButton->OnSetText(YesButtonLabel);
    NoButton->OnSetBounds({270, 130, 380, 157});
    NoButton->OnSetText(NoButtonLabel);
    // No has the focus at first, so pressing OK without looking does not confirm; a row can move
    // it with FocusOnYes.
    OnSetFocus(NoButton);
    // Stands until ApplyRow puts the row's own No action in its place.
    OnNoSlot = Kit::SlotOf(this, &ConfirmMultiOptionDialog::EnterPrevStateSlot);
    // Virtual calls in a constructor stop at this class anyway; the qualified name makes that
    // plain. It also replaces the button bounds set above with computed ones.
    ConfirmMultiOptionDialog::Refresh();
}

void ConfirmMultiOptionDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ConfirmOptionDialog::Initialize(parameter);
    // A parameter without a UserRefInt leaves FromGuide unchanged; GetPrevStateType reads it
    // later.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        FromGuide = box->Flag;
}

void ConfirmMultiOptionDialog::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    // Centres the pair: at a width of 530 with 110 wide buttons, Yes spans 145 to 255 and No 275
    // to 385, leaving 145 on either side.
    const int32_t left = (size.X - 2 * ItemWidth - ButtonGap) / 2;
    const int32_t top = size.Y - ItemHeight - FrameWidth - ButtonBottomGap;
    YesButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
    const int32_t right = left + ItemWidth + ButtonGap;
    NoButton->OnSetBounds({right, top, right + ItemWidth, top + ItemHeight});
}

void ConfirmMultiOptionDialog::OnSetYesButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetYesButtonLabel(label);
    YesButton->OnSetText(label);
}

void ConfirmMultiOptionDialog::OnSetNoButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetNoButtonLabel(label);
    NoButton->OnSetText(label);
}

void ConfirmMultiOptionDialog::OnSetConfirmType(int32_t type)
{
    // Close hands the recording on while this is false, so each new question has to start as
    // unanswered.
    TimerAnswered_ = false;
    ConfirmOptionDialog::OnSetConfirmType(type);
    if (const Row* row = FindConfirmRow(type))
        ApplyRow(*row);
    else if (type != 0)
        Kit::Trace("ConfirmMultiOptionDialog: no question of type", type);
}

void ConfirmMultiOptionDialog::ApplyRow(const ConfirmRow& row)
{
    OnSetCaption(RowText(row.CaptionFrom, row.CaptionString, row.CaptionFixed, Caption));
    // A default text is skipped only when there is nothing to fill in; with a fill, the present
    // WarningInfo serves as the template.
    if (row.WarningFrom != Row::Text::Default || row.WarningFill != Row::Fill::None)
        OnSetWarningInfo(WarningOf(row));
    // With no Yes action the slot is emptied, so that the action of an earlier question cannot
    // fire; Yes then only moves on.
    OnYesSlot = row.YesAction ? Action(row.YesAction) : Kit::SlotValue {};
    OnNoSlot = Action(row.NoAction);
    // Three cases: a null pointer keeps the present time-out slot, an empty name clears it, and
    // any other name sets that action.
    if (row.TimeOutAction)
        OnTimeOut = *row.TimeOutAction ? Action(row.TimeOutAction) : Kit::SlotValue {};

    // From here the steps go from general to specific and later ones win: the kind of row sets the
    // states, the row's own forms replace them, and the checks for a further confirmation and for
    // the PIN come last.
    if (row.Rows == Row::Kind::Reset) {
        OnSetNextState(OnGetPrevState());
    } else if (row.Rows == Row::Kind::Record) {
        OnSetYesButtonLabel(TextOf(&Strings::SID_YES));
        OnSetNoButtonLabel(TextOf(&Strings::SID_NO));
        OnSetPrevState(nullptr);
        OnSetNextState(nullptr);
        IsShortcut = false;
    }
    // Form::Count means that the row names no form, so the state set so far is kept.
    if (row.PrevState != ::NonMenuSystem::Form::Count)
        OnSetPrevState(FormClass(row.PrevState));
    if (row.NextState != ::NonMenuSystem::Form::Count)
        OnSetNextState(FormClass(row.NextState));
    // The next screen is this same class again; GetNextStateType supplies the type of the second
    // question, as when ConfirmTypeUpdateCheck leads to ConfirmTypeUpdateStart.
    if (row.NextIsConfirmation)
        OnSetNextState(&ConfirmMultiOptionDialog::ClassOf());
    // With a parental PIN, Quick Setup asks for it before it starts.
    if (row.Type == ConfirmTypeQuickSetup && MainApp::Settings().IsPinExisting()) {
        // Emptied so that Yes starts nothing yet: DoActivate then only enters the PIN dialog, and
        // GetNextStateType passes EnterPinTypeQuickSetup along.
        OnYesSlot = Kit::SlotValue {};
        OnSetNextState(FormClass(::NonMenuSystem::Form::EnterPinDialog));
    }
    // While IsShortcut is set, Enter returns to the menus without looking at the target, so a
    // chain would end here.
    if (row.Chains)
        IsShortcut = false;

    if (row.Layer != 0)
        OnSetLayer(row.Layer);
    if (row.TimeOut != 0)
        OnSetTimeOutValue(row.TimeOut);
    if (row.FocusOnYes)
        OnSetFocus(YesButton);
    if (row.GuideFrame && MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_FullEPGDialog))
        FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
}

Kit::String ConfirmMultiOptionDialog::WarningOf(const ConfirmRow& row)
{
    const Kit::String text = RowText(row.WarningFrom, row.WarningString, row.WarningFixed, WarningInfo);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    switch (row.WarningFill) {
    case Row::Fill::None:
        return text;
    case Row::Fill::ThreeDMinutes:
        return text.Replace("%", Kit::String::FromInt(settings.Accumulated3DTime), 1);
    case Row::Fill::PictureMode: {
        // Only the eight presets have a name.
        const int32_t preset = settings.OnGetVideoPreset();
        return preset >= 0 && preset < PictureModeCount ? text + PictureModeNames[preset] : text;
    }
    case Row::Fill::TimerRecord: {
        Structures::TimerData* timer = settings.TimerRecord;
        // Major 7, minor 1 and a source other than 0 read as channel 7-1 of tuner 2; without a
        // timer the channel is blank and the tuner is 1.
        const Kit::String channel =
            timer ? Kit::String::FromInt(timer->ChannelMajor) + "-" + Kit::String::FromInt(timer->ChannelMinor)
                  : Kit::String();
        const Kit::String tuner = timer && timer->Source != 0 ? "2" : "1";
        return "The channel " + channel + " of the tuner " + tuner +
               " will start recording in 15 seconds, are you sure to start this recording? If select No button, "
               "this recording will be cancelled.";
    }
    }
    return text;
}

Kit::XObject* ConfirmMultiOptionDialog::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t code = key.Code;
    if (code == Core::KEY_LEFT || code == Core::KEY_RIGHT) {
        // Two buttons: either way leads to the other one, wrapping at the ends.
        OnSetFocus(OnGetFocus() == NoButton.Get() ? static_cast<Core::View*>(YesButton) : NoButton.Get());
        ResetTimeout();
        return this;
    }
    const bool escape = code == Core::KEY_ESCAPE || code == Core::KEY_EXIT;
    switch (ConfirmType) {
    case ConfirmType3DTimerExpire:
        // Only the escape keys go on to the base; other keys that get this far are consumed and do
        // not restart the time-out.
        if (!escape)
            return this;
        break;
    case ConfirmTypeUpdateStart:
    case ConfirmTypeUpdateCheck:
        // Left and right were handled above; every other key that arrives here is swallowed, so
        // the base cannot close these questions by key.
        return this;
    case ConfirmTypeTimerRecordWarning:
        // The cancel action has to run before the base sees the key, because closing with the
        // question still unanswered makes Close hand the recording on.
        if (escape || code == Core::KEY_BACK)
            Kit::Signal(Action("CancelTimerRecord"), this);
        break;
    default:
        break;
    }
    return ConfirmOptionDialog::HandleKeyDown(key);
}

void ConfirmMultiOptionDialog::DoActivate(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    if (sender == NoButton.Get()) {
        // The No slot must leave the dialog itself, as the default EnterPrevStateSlot does;
        // nothing here changes the state after it.
        Kit::Signal(OnNoSlot, this);
        return;
    }
    // Fired while the dialog is still open, before EnterNextState closes it. A sender other than
    // the No button counts as Yes.
    Kit::Signal(OnYesSlot, this);
    // Resetting the whole set restarts the UI; the dialog goes with it.
    if (ConfirmType != ConfirmTypeResetAll)
        EnterNextState();
}

int32_t ConfirmMultiOptionDialog::GetNextStateType()
{
    // The first test keeps a missing next state from matching a form class that is null as well.
    const bool toPin = OnGetNextState() && OnGetNextState() == FormClass(::NonMenuSystem::Form::EnterPinDialog);
    if (ConfirmType == ConfirmType3DTimerExpire && toPin)
        return EnterPinType3DUnlock;
    if (ConfirmType == ConfirmTypeUpdateCheck)
        return ConfirmTypeUpdateStart;
    if (ConfirmType == ConfirmTypeQuickSetup && toPin)
        return EnterPinTypeQuickSetup;
    return 0;
}

int32_t ConfirmMultiOptionDialog::GetPrevStateType()
{
    const bool fromPin = OnGetPrevState() && OnGetPrevState() == FormClass(::NonMenuSystem::Form::EnterPinDialog);
    if (ConfirmType == ConfirmTypeResetAll && fromPin)
        return EnterPinTypeResetAll;
    if (ConfirmType == ConfirmTypeStartRecord)
        return FromGuide ? 2 : 1;
    return 0;
}

void ConfirmMultiOptionDialog::EnterNextState()
{
    Enter(OnGetNextState(), GetNextStateType(), true);
}

void ConfirmMultiOptionDialog::EnterPrevState()
{
    Enter(OnGetPrevState(), GetPrevStateType(), false);
}

void ConfirmMultiOptionDialog::Enter(const Kit::Class* target, int32_t value, bool forward)
{
    Kit::NoCollection holding;
    // Closes before the target is checked, so the dialog goes away even when there is nowhere to
    // go, and the work in Close is done before the next screen opens.
    Close();
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (IsShortcut) {
        // The help bar was the question's: the menus coming back show their
        // own.
        if (owner)
            owner->ClearHelpBar();
        ReturnToMenus();
        return;
    }
    if (!target || !owner)
        return;
    auto* state = Kit::New<SubSystem::State>(target, Kit::New<RuziRiv::UserRefInt>(value, OriginTag()));
    // Only a forward step names this dialog as the way back; a step back leaves PrevState alone,
    // so the two screens do not point at each other in a loop.
    if (forward)
        state->PrevState = &ConfirmMultiOptionDialog::ClassOf();
    owner->ChangeState(state);
}

void ConfirmMultiOptionDialog::ClearAll()
{
    ConfirmOptionDialog::ClearAll();
    // Clearing counts as a refusal for this question, so its abort action runs even though no
    // button was pressed.
    if (ConfirmType == ConfirmType3DTimerExpire)
        Kit::Signal(Action("Abort3DSlot"), this);

}

void ConfirmMultiOptionDialog::Close()
{
    // Switched off on every way out, so that it cannot fire after the dialog has closed.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->StandbyTimer->OnSetEnabled(false);
    // A timer's warning closed by another screen (MENU, a source change)
    // was not answered No: the showing records at its time, as when the
    // question is left to run out, without taking the screen from the viewer.
    if (ConfirmType == ConfirmTypeTimerRecordWarning && !TimerAnswered_)
        HandTimerRecordToTheSet();
    ConfirmOptionDialog::Close();
}

// Gives EnterPrevState the signature a slot needs; the sender plays no part.
void ConfirmMultiOptionDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

}  // namespace NonMenuSystem
