/*
 * Builds four settings pages from constant row tables: the on-timer, the local time, standby
 * without a signal for each source, and the store demo. The constructors connect row callbacks to
 * methods of the page and set its caption, window id and menu level; the no-signal page adds its
 * rows in Initialize, once the source count is known. The callbacks work on one shared settings
 * object, MainApp::Settings(), and greying is derived from it when a page opens and when a
 * governing row changes. The on-timer page holds its time back until Done is activated.
 */
#include "menus/apps/TimerPages.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDatabaseClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/apps/ApplicationPages.h"
#include "menus/rows/ChannelSetItem.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/rows/TimerSetItem.h"
#include "menus/rows/VolumeSetItem.h"
#include "menus/system/MenuSystem.h"
#include "menus/third/PageRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace MenuSystem {

namespace {

// The on-timer's rows keep these places; the page does not stack them.
constexpr uint16_t ArrangeNone = 2;
// Left, top, right and bottom of each row, indexed by OnTimerMenu::Row. The five setting rows are
// 25 high and start 26 apart, so Channel, row 2, has its top at 40 + 2 * 26 = 92. The right edge
// at 508 leaves the same 18 margin in the page's Width of 526 as the left edge.
constexpr Kit::Rect OnTimerRowBounds[] = {
    {18, 40, 508, 65},   {18, 66, 508, 91},   {18, 92, 508, 117},
    {18, 118, 508, 143}, {18, 144, 508, 169}, {120, 191, 415, 221},
};
// The shortest time the on-timer can be set to, in minutes.
constexpr int32_t OnTimerMinMinutes = 10;
// Where the settings object keeps the on-timer's moment.
constexpr const char* OnTimerTimeKey = "OnTimer_Time";

// The row kinds must agree with the classes the constructor casts to with RowAt, because it uses
// the results without a null check. Done has option type 0: it stands for no stored option and
// acts through OnActivate.
constexpr PageRow OnTimerRows[] = {
    {OnTimerMenu::Enable, RowKind::Select, &Strings::SID_ENABLE_ON_TIMER, OptionDatabase::OPTION_TYPE_ENABLE_ON_TIMER,
     nullptr},
    {OnTimerMenu::Input, RowKind::Select, &Strings::SID_INPUT, RuziRiv::OPTION_TYPE_ONTIMER_INPUT, nullptr},
    {OnTimerMenu::Channel, RowKind::Channel, &Strings::SID_CHAN, RuziRiv::OPTION_TYPE_ONTIMER_CHANNEL, nullptr},
    {OnTimerMenu::Volume, RowKind::Volume, &Strings::SID_VOLUME, RuziRiv::OPTION_TYPE_ONTIMER_VOLUME, nullptr},
    {OnTimerMenu::Time, RowKind::Timer, &Strings::SID_TILL_POWER_ON, RuziRiv::OPTION_TYPE_ONTIMER_TIME, nullptr},
    {OnTimerMenu::Done, RowKind::Button, &Strings::SID_DONE, 0, nullptr},
};
// The enum values serve as row indexes, so a reordered table would make RowAt return the wrong
// row.
static_assert(RowsInPlace(OnTimerRows, OnTimerMenu::RowCount), "each row stands where its name says");
// The constructor reads one rectangle for each row up to RowCount; a row added without one would
// be read past the end of the array.
static_assert(std::size(OnTimerRowBounds) == OnTimerMenu::RowCount, "every row has its place");

constexpr PageRow LocalTimeRows[] = {
    {LocalTimeMenu::TimeZone, RowKind::Select, &Strings::SID_TIME_ZONE, OptionDatabase::OPTION_TYPE_TIME_ZONE, nullptr},
    {LocalTimeMenu::DaylightSavings, RowKind::Select, &Strings::SID_DAYLIGHT_SAVINGS,
     OptionDatabase::OPTION_TYPE_DAYLIGHT_SAVING_TIME, nullptr},
};
static_assert(RowsInPlace(LocalTimeRows, LocalTimeMenu::RowCount), "each row stands where its name says");

// One row per valid source, each a copy of this one.
constexpr PageRow SourceRows[] = {
    {NoSignalPowerDownMenu::Source, RowKind::Select, &Strings::SID_NO_SIGNAL_POWER_DOWN,
     RuziRiv::OPTION_TYPE_NO_SIGNAL_POWERDOWN, nullptr},
};
// RowCount is 1 here because it counts the table's template, not the rows on the page, which
// follow the number of sources.
static_assert(RowsInPlace(SourceRows, NoSignalPowerDownMenu::RowCount), "each row stands where its name says");

constexpr PageRow AutoDemoRows[] = {
    {AutoDemoMenu::StickerDemo, RowKind::Select, &Strings::SID_STICKER_DEMO, RuziRiv::OPTION_TYPE_STICKER_DEMO,
     nullptr},
    {AutoDemoMenu::Country, RowKind::Select, &Strings::SID_COUNTRY, RuziRiv::OPTION_TYPE_COUNTRY, nullptr},
    {AutoDemoMenu::StartDemo, RowKind::Link, &Strings::SID_START_DEMO, 0, nullptr},
};
static_assert(RowsInPlace(AutoDemoRows, AutoDemoMenu::RowCount), "each row stands where its name says");

// Sends the help of `sender` (a row entering or leaving its entry) to the
// help bar.
void ShowRowHelp(MenuSystem* menus, Kit::XObject* sender)
{
    // The sender arrives as a plain XObject, and Menus() may answer null; without both a row and a
    // menu system the help bar stays as it is.
    auto* row = Kit::Cast<SubMenuItem>(sender);
    if (row && menus)
        menus->UpdateHelp(row->HelpMask, row->HelpString);
}

}  // namespace

// ---- On Timer ----------------------------------------------------------------------

OnTimerMenu::OnTimerMenu()
{
    // The rows have to exist before the RowAt calls below can find them.
    BuildRows(OnTimerRows);
    auto* enable = RowAt<SubMenuItemValueSelect>(Enable);
    auto* input = RowAt<SubMenuItemValueSelect>(Input);
    auto* channel = RowAt<ChannelSetItem>(Channel);
    auto* volume = RowAt<VolumeSetItem>(Volume);
    auto* time = RowAt<TimerSetItem>(Time);
    SubMenuItem* done = RowAt(Done);
    time->OnSetMinIndex(OnTimerMinMinutes);
    // The time row must not store its value while it is edited; SetTimerData reads it from the row
    // and stores it, which is what lets Back drop an edit.
    time->OnSetApplyValue(false);
    done->OnSetTextAlignH(Views::AlignCenter);
    done->HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    done->HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    // Both rows feed the same greying, since the Channel row depends on the switch and on the
    // chosen input.
    enable->OnValueChanged = Kit::SlotOf(this, &OnTimerMenu::RefreshGrayout);
    input->OnValueChanged = Kit::SlotOf(this, &OnTimerMenu::RefreshGrayout);
    channel->OnChannelEditChanged = Kit::SlotOf(this, &OnTimerMenu::DoEditModeChanged);
    volume->OnIsEditChanged = Kit::SlotOf(this, &OnTimerMenu::DoEditModeChanged);
    time->OnIsEditChanged = Kit::SlotOf(this, &OnTimerMenu::DoEditModeChanged);
    done->OnActivate = Kit::SlotOf(this, &OnTimerMenu::SetTimerData);
    for (int32_t row = 0; row < RowCount; ++row)
        RowAt(row)->OnSetBounds(OnTimerRowBounds[row]);
    OnSetArrangeMode(ArrangeNone);
    OnSetBounds({0, 0, Width, Height});
    OnSetWinID(WinIDs::WIN_ID_OnTimerMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&ApplicationsMenu::ClassOf());
    SetCaption(Strings::SID_ON_TIMER);
}

TimerSetItem* OnTimerMenu::TimeRow()
{
    return RowAt<TimerSetItem>(Time);
}

void OnTimerMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The page edits the on-timer, the middleware's timer 0, whichever timer
    // a recording screen made the active one before (the scheduled list and
    // a new recording timer leave theirs active): its record is fetched
    // afresh, and the timer properties act on it.
    MainApp::Settings().OnSetActiveTimerId(OnTimerId);
    // A moment that has come or gone switches the on-timer off when it is
    // read: read before the rows, so that the Enable row shows what is left.
    MainApp::Settings().OnGetOnTimerTime();
    ThirdMenu::Initialize(parameter);
    // Position and width stay as the base Initialize left them, and only the height is forced back
    // to Height: a page with its top at 100 ends at 340.
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + Height});
    RefreshGrayout();
}

// Serves both as a row callback and as a direct call from Initialize and SetTimerData, so the
// sender is not used. Enable and Done are left alone, which keeps the timer switchable and the
// page closable while it is off.
void OnTimerMenu::RefreshGrayout(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool off = settings.OnGetEnableTimer() == 0;
    RowAt(Input)->OnSetIsDisabled(off);
    RowAt(Volume)->OnSetIsDisabled(off);
    RowAt(Time)->OnSetIsDisabled(off);
    // The channel needs the timer on and timer source 0. With the timer on and source 3, Input,
    // Volume and Time are open and only Channel is grey.
    RowAt(Channel)->OnSetIsDisabled(off || settings.OnGetTimerSource() != 0);
}

void OnTimerMenu::DoEditModeChanged(Kit::XObject* sender)
{
    ShowRowHelp(Menus(), sender);
}

void OnTimerMenu::SetTimerData(Kit::XObject*)
{
    // The guard lives until the method returns, so it also covers the new key event at the end,
    // which no field refers to.
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    ::PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    // Read before the next line overwrites it, as the failure branch needs the old moment. 0
    // counts as no stored moment, and the key is then removed instead of written back.
    const int32_t moment = store->GetInteger(OnTimerTimeKey);
    settings.OnSetOnTimerTime(TimeRow()->OnGetValue());
    // Comes after the time is stored, so that a timer that is switched off does not keep the
    // moment just written.
    if (settings.OnGetEnableTimer() == 0)
        settings.CancelOnTimer(false);
    settings.OnSetTimerDaysOfWeek(Wrapper::GetDaysOfWeek(true, true, true, true, true, true, true));
    settings.OnSetTimerDuration(0);
    // Any result other than 0 is a refusal. The weekdays and the duration are set before this call
    // because it is what hands the record over.
    if (settings.SetTimer(nullptr) != 0) {
        // The set did not take the timer: the moment goes back to what it
        // was, the page shows again what the set holds and the viewer is
        // told; the page stays, so that Back or another try follows.
        if (moment != 0)
            store->PutInteger(OnTimerTimeKey, moment);
        else
            store->RemoveString(OnTimerTimeKey);
        // The record still carries the refused edits. It is dropped before LoadSettings and
        // RefreshGrayout, which would otherwise work from those edits.
        settings.TimerRecord = nullptr;
        LoadSettings();
        RefreshGrayout();
        settings.ChangeNotKept();
        return;
    }
    // Leaves through the page's own key handling, as if the viewer had pressed Back, so that
    // leaving by Done and by Back takes one path.
    HandleEvent(Kit::New<Core::KeyEvent>()->Initialize(Core::KEY_BACK, true));
}

// ---- Local Time Setting --------------------------------------------------------------

LocalTimeMenu::LocalTimeMenu()
{
    BuildRows(LocalTimeRows);
    OnSetWinID(WinIDs::WIN_ID_LocalTimeMenu);
    OnSetMenuLevel(5);
    // The previous page is given by name, which the compiler does not check: if that class is
    // renamed, this string has to change with it.
    OnSetPrevState(TargetClass("MenuSystem::TVSettingsMenu"));
    SetCaption(Strings::SID_LOCAL_TIME_SETTING);
}

// ---- No Signal Power Down ------------------------------------------------------------

NoSignalPowerDownMenu::NoSignalPowerDownMenu()
{
    // No rows until the page opens and knows the valid sources.
    OnSetItemsNum(Rows.Count());
    // The page shares the energy saving page's window id.
    OnSetWinID(WinIDs::WIN_ID_EnergySavingSettingsMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(TargetClass("MenuSystem::EnergySavingSettingsMenu"));
    SetCaption(Strings::SID_NO_SIGNAL_POWER_DOWN);
}

// Adds the rows first and runs the base Initialize last, so that the page opens with its rows,
// item count and focus already in place.
void NoSignalPowerDownMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    int32_t sources = settings.GetValidSourceNum();
    // The count is brought into 0 to MaxSources: -1 gives no rows and 40 gives 30.
    if (sources < 0)
        sources = 0;
    if (sources > MaxSources)
        sources = MaxSources;
    for (int32_t i = 0; i < sources; ++i) {
        auto* row = Kit::Cast<SubMenuItemValueSelect>(AddTableRow(SourceRows[Source]));
        row->SetFixedCaption(settings.GetSourceName(settings.GetSourceId(i)));
        // Keeps the index in the list of valid sources, not the source id. LoadSettings and
        // ChangeNoSignal turn it into the id with GetSourceId whenever they need the bit.
        row->CourierWord1 = i;
        row->OnValueChanged = Kit::SlotOf(this, &NoSignalPowerDownMenu::ChangeNoSignal);
    }
    OnSetItemsNum(Rows.Count());
    // Without sources there is no row 0 to focus, and a focus that is already set is kept.
    if (sources > 0 && !GetFocusedCtrl())
        OnSetFocus(RowAt(0));
    ThirdMenu::Initialize(parameter);
}

// The rows share one option type and therefore one option record, which cannot hold a value per
// source. The record is used as a converter instead: for each row it receives that source's bit
// and gives back the matching index and text, and the next row overwrites it.
void NoSignalPowerDownMenu::LoadSettings()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t mask = settings.OnGetNoSignalPowerDown();
    const int32_t rows = OnGetItemsNum();
    for (int32_t i = 0; i < rows; ++i) {
        auto* row = RowAt<SubMenuItemValueSelect>(i);
        if (!row || row->OptionType == 0)
            continue;
        row->OnResetTimeout = Kit::SlotOf(this, &KeyRoutingForm::ResetTimeout);
        OptionDatabase::OptionDataClass* record = MainApp::OptionDB.Get()->GetOptionData(row->OptionType);
        if (!record)
            continue;
        record->Initialize();
        row->ItemCount = record->Num;
        const int32_t bit = settings.GetSourceId(row->CourierWord1);
        // With a mask of 5, binary 101, the sources with ids 0 and 2 read 1 and id 1 reads 0. The
        // range test comes first because shifting a 32-bit value by a negative amount or by 32 and
        // more is undefined; such an id reads as off.
        const int32_t value = bit >= 0 && bit < 32 && (static_cast<uint32_t>(mask) >> bit & 1u) ? 1 : 0;
        record->Value = value;
        row->OnSetValue(value);
        // The order matters: Val2Id works from the Value set above, and the courier's text is read
        // only after GetData has run for this row.
        record->Val2Id();
        row->CurrentIndex = record->Id;
        record->GetData();
        if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
            row->OnSetValueString(courier->Text);
    }
}

// Reads the whole mask, changes one bit and writes it back, so the other sources keep their
// setting. Switching on source id 1 in a mask of 5 gives 7.
void NoSignalPowerDownMenu::ChangeNoSignal(Kit::XObject* sender)
{
    auto* row = Kit::Cast<SubMenuItemValueSelect>(sender);
    if (!row)
        return;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetSourceId(row->CourierWord1);
    settings.OnSetNoSignalPowerDown(Wrapper::SetBit(settings.OnGetNoSignalPowerDown(), source, row->OnGetValue() != 0));
}

// ---- Auto Demo -------------------------------------------------------------------------

AutoDemoMenu::AutoDemoMenu()
{
    BuildRows(AutoDemoRows);
    // The sticker demo switch alone decides whether Start Demo is open; the Country row needs no
    // callback for that.
    RowAt<SubMenuItemValueSelect>(StickerDemo)->OnValueChanged = Kit::SlotOf(this, &AutoDemoMenu::RefreshGrayout);
    RowAt(StartDemo)->OnSetTextAlignH(Views::AlignCenter);
    RowAt(StartDemo)->OnActivate = Kit::SlotOf(this, &AutoDemoMenu::StartDemoSlot);
    OnSetWinID(WinIDs::WIN_ID_AutoDemoMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&ApplicationsMenu::ClassOf());
    SetCaption(Strings::SID_AUTO_DEMO);
}

void AutoDemoMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Run once by hand, since the callback connected in the constructor only answers later changes
    // of the switch.
    RefreshGrayout();
}

void AutoDemoMenu::RefreshGrayout(Kit::XObject*)
{
    RowAt(StartDemo)->OnSetIsDisabled(MainApp::Settings().OnGetStickerDemo() == 0);
}

void AutoDemoMenu::StartDemoSlot(Kit::XObject* sender)
{
    auto* row = Kit::Cast<SubMenuItem>(sender);
    // An activation that comes from a greyed row is dropped here, so the demo does not start while
    // the sticker demo is off.
    if (row && row->OnGetIsDisabled())
        return;
    Kit::NoCollection sending;
    // The start is recorded before the message goes out, because MSG_CLEAR_ALL closes the screens,
    // this page among them.
    MainApp::Settings().OnSetStartDemo(true);
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

}  // namespace MenuSystem
