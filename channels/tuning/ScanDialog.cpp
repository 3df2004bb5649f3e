/*
 * Provides the shared dialogs around a channel scan: the question before it, the progress display
 * and the no-signal notice. The progress dialog's Initialize shows the waiting text, calls
 * PrepareScan, sets the caption and queues StartScanProgress for idle time. After that, events
 * drive it: HandleEvent offers what is not a key to TakeProgress and then to IsScanEnd, and an end
 * fills the bar and calls ScanEnded. A derived dialog plugs its own scan into these hooks, while
 * the question and the notice get the state they lead to as a constructor argument.
 */
#include "channels/tuning/ScanDialog.h"

#include <string>

#include "core/events/MiddlewareEvents.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Color.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

constexpr Graphics::Color SeparatorColor = Graphics::MakeColor(0x25, 0x29, 0x2A);
constexpr Graphics::Color NoSignalColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);
constexpr int32_t LabelHeight = 26;
constexpr int32_t RowHeight = 28;
constexpr int32_t BarHeight = 12;

}  // namespace

ScanConfirmDialog::ScanConfirmDialog(const Kit::Class* next)
{
    OnSetBounds({0, 0, 420, 250});
    OnSetWinID(WinIDs::WIN_ID_AutoTuningConfirmDialog);
    // The channel menu belongs to the menu subsystem, found by its name.
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetNextState(next);
    OnSetIsShortcut(true);
    Warning->OnSetBounds({53, 81, 370, 130});
}

ScanProgressDialog::ScanProgressDialog(const Kit::String& countLabel, Kit::Rect waiting)
{
    OnSetBounds({0, 0, 596, 210});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_AUTO_TUNING_ANT));
    // An empty slot replaces the timeout action, so a long scan without key presses does not
    // trigger it.
    OnTimeOut = Kit::SlotValue {};
    ProgressLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_PROGRESS));
    CountLabel->OnSetString(countLabel);
    ChannelText->OnSetString(OptionDatabase::TextOf(&Strings::SID_CHANNEL) + ": ");
    WaitingText->OnSetString(OptionDatabase::TextOf(&Strings::SID_WAITING));
    WaitingText->OnSetFont(Fonts::MediumFont);
    WaitingText->OnSetAlignH(Views::AlignCenter);
    WaitingText->OnSetAlignV(Views::AlignMiddle);
    WaitingText->OnSetBounds(waiting);
    for (Views::Text* label : {ProgressLabel.Get(), CountLabel.Get()}) {
        label->OnSetFont(Fonts::MediumFont);
        label->OnSetColor(Colors::DialogInfoTextColor);
        label->OnSetAlignV(Views::AlignMiddle);
    }
    ProgressLabel->OnSetAlignH(Views::AlignLeft);
    CountLabel->OnSetAlignH(Views::AlignRight);
    ProgressLabel->OnSetAutoSize(true);
    CountLabel->OnSetAutoSize(true);
    ProgressRow->OnSetColor(Colors::ChannelScanBlockColor);
    ChannelRow->OnSetColor(Colors::ChannelScanBlockColor);
    Separator->OnSetColor(SeparatorColor);
    for (Views::Text* text : {PercentText.Get(), CountText.Get(), ChannelText.Get()}) {
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetColor(Colors::StandardTextColor);
        text->OnSetAlignH(Views::AlignCenter);
        text->OnSetAlignV(Views::AlignMiddle);
    }
    PercentText->OnSetString("0%");
    CountText->OnSetString("0");
    ProgressBar->OnSetValue(0);
    ProgressBar->OnSetStretchIndicator(::Progress::ProgressClass::StretchFromStart);
    ProgressBar->IncreaseKey = 0;
    ProgressBar->DecreaseKey = 0;
    // ShowWaiting does not touch these three, so going from waiting to progress does not reveal
    // them. They are still laid out, and ChannelText takes its bounds from ChannelRow.
    ProgressRow->OnSetVisible(false);
    ChannelRow->OnSetVisible(false);
    Separator->OnSetVisible(false);
    for (Core::View* view :
         std::initializer_list<Core::View*> {ProgressLabel, CountLabel, ProgressRow, ChannelRow, Separator, PercentText,
                                             ProgressBar, CountText, ChannelText, WaitingText})
        Add(view);
    // A virtual call in a constructor does not reach a derived override, so a derived class with a
    // layout of its own has to run it from its own constructor.
    ScanProgressDialog::Refresh();
}

void ScanProgressDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    // The rows hang from the divider's lower edge, so the base must have laid itself out first.
    const int32_t top = Divider->OnGetBounds().Bottom;
    const int32_t left = frame + 20;
    ProgressLabel->OnSetBounds({left, top, left + 200, top + LabelHeight});
    // At a width of 596 and no frame the label runs from 476 to 576 and ends flush with the row
    // below.
    const int32_t countLeft = size.X - frame - 100 - 20;
    CountLabel->OnSetBounds({countLeft, top, countLeft + 100, top + LabelHeight});
    const int32_t rowTop = top + LabelHeight;
    const Kit::Rect row {left, rowTop, size.X - frame - 20, rowTop + RowHeight};
    ProgressRow->OnSetBounds(row);
    ChannelRow->OnSetBounds({row.Left, row.Bottom + 5, row.Right, row.Bottom + 5 + RowHeight});
    // For a row from 20 to 576 the separator lies at 508 to 510. The percentage then takes 20 to
    // 80, the bar 86 to 502 and the count 510 to 576.
    const Kit::Rect separator {row.Right - 68, row.Top, row.Right - 66, row.Bottom};
    Separator->OnSetBounds(separator);
    PercentText->OnSetBounds({row.Left, row.Top, row.Left + 60, row.Bottom});
    // Centres the bar in its row: (28 - 12) / 2 leaves 8 pixels above and below.
    const int32_t barTop = row.Top + (RowHeight - BarHeight) / 2;
    ProgressBar->OnSetBounds({row.Left + 66, barTop, separator.Left - 6, barTop + BarHeight});
    CountText->OnSetBounds({separator.Right, row.Top, row.Right, row.Bottom});
    ChannelText->OnSetBounds(ChannelRow->OnGetBounds());
}

void ScanProgressDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpExit, OptionDatabase::TextOf(&Strings::SID_STOP));
    ShowWaiting(true);
    PrepareScan();
    SetScanCaption();
    // Queued instead of called, so Initialize can finish and the waiting text can appear before
    // the scan is started.
    Kit::IdleSignal(Kit::SlotOf(this, &ScanProgressDialog::StartScanProgress), this);
}

void ScanProgressDialog::SetScanCaption()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // A medium of 1 is cable; other values get the antenna caption.
    const Kit::String medium = OptionDatabase::TextOf(settings.OnGetAntCableIn() == 1 ? &Strings::SID_AUTO_TUNING_CABLE
                                                                                      : &Strings::SID_AUTO_TUNING_ANT);
    // Source 0 is named Tuner1 and any other source Tuner2.
    OnSetCaption(medium + (settings.GetCurrentSource(0) == 0 ? " - Tuner1" : " - Tuner2"));
}

// The waiting text and the four live views exclude each other; the labels above the row stay as
// they are.
void ScanProgressDialog::ShowWaiting(bool on)
{
    WaitingText->OnSetVisible(on);
    for (Core::View* view : std::initializer_list<Core::View*> {CountText, ProgressBar, ChannelText, PercentText})
        view->OnSetVisible(!on);
}

bool ScanProgressDialog::IsAbortKey(Core::Event*, uint16_t code)
{
    return code == Core::KEY_ESCAPE || code == Core::KEY_EXIT;
}

Kit::XObject* ScanProgressDialog::HandleEvent(Core::Event* event)
{
    if (auto* key = Kit::Cast<Core::KeyEvent>(event)) {
        // The abort is only a request, and the dialog stays open until the scan's end event comes.
        // Other keys, and releases, are swallowed so that they do nothing while the scan runs.
        if (key->Down && IsAbortKey(event, key->Code))
            AbortScan();
        return this;
    }
    // Progress is tried first, so an event taken as progress is not tested as an end.
    if (TakeProgress(event))
        return this;
    if (IsScanEnd(event)) {
        // The bar is filled for whatever counts as an end, which for the guide scan includes an
        // abort; PercentText keeps its last figure.
        ProgressBar->OnSetValue(100);
        ScanEnded();
        return this;
    }
    if (Kit::IsExactly<Events::VELK_EVENT_RATING_REGION_UPDATED>(event))
        return nullptr;
    if (Kit::IsExactly<Events::VELK_EVENT_STANDBY>(event)) {
        // The scan is given up, but the null answer lets the standby event pass on.
        AbortScan();
        return nullptr;
    }
    return this;
}

// The number is used as given, so its range is up to the caller; 25 sets the bar to 25 and the
// text to "25%".
void ScanProgressDialog::ShowPercent(int32_t percent)
{
    ProgressBar->OnSetValue(percent);
    PercentText->OnSetString(Decimal(percent) + "%");
}

// The 64-bit parameter takes signed and unsigned 32-bit counts without loss. The temporary string
// lives until the end of the expression, so its characters are still valid while the Kit::String
// is built.
Kit::String ScanProgressDialog::Decimal(int64_t value)
{
    return Kit::String(std::to_string(value).c_str());
}

ScanNoSignalDialog::ScanNoSignalDialog(const Kit::Class* previous)
{
    OnSetBounds({0, 0, 596, 186});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningErrorDialog);
    OnSetPrevState(previous);
    OnSetHasCaption(false);
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_NO_CHANNELS_WARNING));
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(NoSignalColor);
    Message->OnSetAlignH(Views::AlignLeft);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetAutoSize(true);
    OkButton->OnSetBounds({146, 71, 256, 98});
    OkButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_OK));
    ExitButton->OnSetBounds({276, 71, 386, 98});
    ExitButton->OnSetText(OptionDatabase::TextOf(&Strings::SID_EXIT));
    for (RuziRiv::Button* button : {OkButton.Get(), ExitButton.Get()}) {
        button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    }
    Add(Message);
    Add(OkButton);
    Add(ExitButton);
    OnSetFocus(OkButton);
    ScanNoSignalDialog::Refresh();
}

void ScanNoSignalDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpLR | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK));
}

Kit::XObject* ScanNoSignalDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        // LEFT and RIGHT wrap around between the two buttons.
        Forms::Ctrl* focused = GetFocusedCtrl();
        // If neither button has the focus, RIGHT goes to OK and LEFT to Exit.
        if (key.Code == Core::KEY_RIGHT)
            OnSetFocus(focused == OkButton.Get() ? ExitButton.Get() : OkButton.Get());
        else
            OnSetFocus(focused == ExitButton.Get() ? OkButton.Get() : ExitButton.Get());
        // The key ends here and does not reach the base, so the timeout has to be restarted
        // explicitly.
        ResetTimeout();
        return this;
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void ScanNoSignalDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    // Without a frame the message ends at 64, just above the buttons, whose top is at 71.
    Message->OnSetBounds({frame + 20, frame + 20, size.X - frame - 20, frame + 64});
}

}  // namespace Channels
