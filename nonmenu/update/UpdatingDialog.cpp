#include "nonmenu/update/UpdatingDialog.h"

#include "core/events/UserEvents.h"
#include "core/persistent/PersistentData.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Update {

namespace {

constexpr int32_t BandLeft = 20;
constexpr int32_t BandBottomMargin = 18;
constexpr int32_t BandHeight = 28;
constexpr int32_t TextInsetH = 15;
constexpr int32_t TextInsetV = 10;
constexpr int32_t TextGap = 5;
constexpr int32_t BarIndent = 66;
constexpr int32_t BarHeight = 10;
constexpr int32_t BarRight = 434;

using MainApp::Settings;

}  // namespace

UpdatingDialog::UpdatingDialog()
{
    OnSetWinID(WinIDs::WIN_ID_UBN_Updating);
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    // The rounded dialog frame of the other dialogs, rather than a flat box.
    Background->OnSetColor(Colors::MenuBgColor);
    Background->OnSetVisible(false);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    FrameImage->OnSetVisible(true);

    Band->OnSetColor(Colors::ChannelScanBlockColor);
    Add(Band);
    Text->OnSetFont(Fonts::MediumFont);
    Text->OnSetColor(Colors::StandardTextColor);
    Text->OnSetAlignH(Views::AlignCenter);
    Text->OnSetAlignV(Views::AlignMiddle);
    Text->OnSetString(OptionDatabase::TextOf(&Strings::SID_UPGRADING_TITLE) + "\n" +
                      OptionDatabase::TextOf(&Strings::SID_SWU_MSG_PROGRESS));
    Add(Text);
    ProgressBar->OnSetValue(0);
    // A framed groove with the bar stretched from its start; no images.
    ProgressBar->OnSetBgImageBitmap(nullptr);
    ProgressBar->OnSetIndicatorImageBitmap(nullptr);
    ProgressBar->OnSetBgFrameBitmap(&Bitmaps::ScanSliderBackground);
    ProgressBar->OnSetIndicatorFrameBitmap(&Bitmaps::ScanSliderIndicator);
    ProgressBar->OnSetStretchIndicator(Progress::ProgressClass::StretchFromStart);
    Add(ProgressBar);

    PollTimer->OnSetBegin(PollPeriod);
    PollTimer->OnSetPeriod(PollPeriod);
    PollTimer->OnTrigger = Kit::SlotOf(this, &UpdatingDialog::Slot);
    // Tall enough for the whole warning in each menu language above the
    // progress band.
    OnSetBounds({0, 0, 541, 200});
    UpdatingDialog::Refresh();
}

void UpdatingDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(0);
    ShowWaiting(false);
    RuziRiv::Wrapper& s = Settings();
    s.EnterAppCriticalSection(true);
    s.PowerKeyControl(0);
    // The bar starts at 0; the stall is counted from the opening.
    LastProgress_ = 0;
    StalledFor_ = 0;
    PollTimer->OnSetEnabled(true);
}

void UpdatingDialog::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t bandTop = size.Y - BandBottomMargin - BandHeight;
    const Kit::Rect band {BandLeft, bandTop, size.X - BandLeft, bandTop + BandHeight};
    Band->OnSetBounds(band);
    Text->OnSetBounds({TextInsetH, TextInsetV, size.X - TextInsetH, band.Top - TextGap});
    const int32_t barTop = band.Top + (BandHeight - BarHeight) / 2;
    ProgressBar->OnSetBounds({band.Left + BarIndent, barTop, BarRight, barTop + BarHeight});
}

void UpdatingDialog::ShowWaiting(bool on)
{
    Band->OnSetVisible(on);
    ProgressBar->OnSetVisible(on);
}

void UpdatingDialog::Slot(Kit::XObject*)
{
    const int32_t progress = Settings().GetUpdateProgress();
    ProgressBar->OnSetValue(progress);
    if (progress > 0)
        ShowWaiting(true);
    // The service may stop reporting; a progress that stands still for too
    // long ends the update as failed, so the set is never left without its
    // power key.
    StalledFor_ = progress == LastProgress_ ? StalledFor_ + PollPeriod : 0;
    LastProgress_ = progress;
    if (StalledFor_ >= StallLimit) {
        Kit::Trace("UpdatingDialog: the update stopped progressing");
        HandleResult(StalledResult);
    }
}

Kit::XObject* UpdatingDialog::HandleEvent(Core::Event* event)
{
    if (auto* result = Kit::Cast<Events::VELK_EVENT_UBN_RESULT>(event))
        HandleResult(result->Value1);
    // Nothing reaches what lies behind, standby requests included.
    return this;
}

void UpdatingDialog::HandleResult(int32_t result)
{
    Kit::NoCollection holding;
    if (!PollTimer->OnGetEnabled())
        return;
    PollTimer->OnSetEnabled(false);
    ProgressBar->OnSetValue(100);
    RuziRiv::Wrapper& s = Settings();
    StopScan();
    int32_t bar = NonMenuSystem::DirectMsgTypeUpdateError;
    if (result != 0)
        s.PowerKeyControl(1);
    else
        bar = s.IsUSBUpdate() ? NonMenuSystem::DirectMsgTypeUSBUpdateDone : NonMenuSystem::DirectMsgTypeUpdateDone;
    ShowMessageOver(bar);
    MainApp::PersistentData.Get()->RemoveString("USBUpdate");
    MainApp::PersistentData.Get()->RemoveString("ConfirmedVersion");
}

void UpdatingDialog::StopScan()
{
    Settings().ExitAppCriticalSection();
    EnterNextState();
    Kit::Signal(OnStop, this);
}

void UpdatingDialog::Close()
{
    // Closed from outside before any result (the UI cleared): the set gets
    // its timers and its power key back.
    if (PollTimer->OnGetEnabled()) {
        PollTimer->OnSetEnabled(false);
        Settings().ExitAppCriticalSection();
        Settings().PowerKeyControl(1);
    }
    WidgetClass::Close();
}

}  // namespace Update
