#include "nonmenu/system/DirectMessageBar.h"

#include <utility>
#include <vector>

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Backdrop.h"
#include "kit/graphics/Painter.h"
#include "nonmenu/system/DirectMessageTypes.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

using Row = DirectMessageRow;

// What a text of the bar keeps free around it: 10 pixels left and right, 30
// in height in all.
constexpr int32_t TextMargin = 10;
constexpr int32_t TextHeightMargin = 30;
// The bar never reaches this line of the screen.
constexpr int32_t ScreenBottomLimit = 536;
// Where the text starts for the failed-update notice, and the PIN notice's
// icon.
constexpr int32_t UpdateErrorTextLeft = 30;
constexpr int32_t PinErrorIconLeft = 5;
constexpr int32_t IconGap = 10;
constexpr const char16_t* Prefix = u"      ";

// Acquisition states of the main window for which the mute key offers the
// PIN: channel blocked, rating blocks, input lock.
bool IsLockStatus(int32_t status)
{
    return status == 4 || status == 5 || status == 20 || status == 23;
}

using OptionDatabase::TextOf;

// The game-timer notice for the remaining minutes; empty for the others.
Kit::String GameTimerText(int32_t minutes)
{
    switch (minutes) {
    case 0:
        return TextOf(&Strings::SID_GAME_TIMER_DONE);
    case 1:
        return TextOf(&Strings::SID_GAME_TIMER_1_MIN_LEFT);
    case 3:
        return TextOf(&Strings::SID_GAME_TIMER_3_MIN_LEFT);
    case 10:
        return TextOf(&Strings::SID_GAME_TIMER_10_MIN_LEFT);
    default:
        return {};
    }
}

bool IsKey(Core::KeyEvent* key, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes)
        if (key->Code == code)
            return true;
    return false;
}

}  // namespace

DirectMessageBar::DirectMessageBar()
{
    OnSetWinID(WinIDs::WIN_ID_DirectMessageBar);
    OnSetLayer(Layers::LAYER_H);
    OnSetBounds({0, 0, BarSize.X, BarSize.Y});
    WidgetOrigin = BarOrigin;
    OnTimeOut = Kit::SlotOf(this, &DirectMessageBar::Exit);
    OnSetTimeOutValue(WidgetTimeOut);
    IsPersistent = false;
    OnSetFocusOnOpen(true);
    // Shown among a media screen's own views, the bar hides what is under it;
    // a row, button or text it covers only in part hides while it shows.
    OnSetOverlay(true);
    OnSetHidesCutViews(true);
    Background->OnSetVisible(false);
    Background->OnSetColor(0);
    FrameImage->OnSetVisible(true);
    FrameImage->OnSetBitmap(&Bitmaps::MiniGuideBackground);

    Message->OnSetFont(Fonts::BannerBasicInfo);
    Message->OnSetColor(Colors::StandardTextColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetString(MessageInfo);
    Icon->OnSetBounds(IconBounds);
    Icon->OnSetAutoSize(true);
    Add(Message);
    Add(Icon);
    DirectMessageBar::Refresh();
}

void DirectMessageBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    Kit::XObject* data = parameter ? parameter->Data.Get() : nullptr;
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(data))
        OnSetMessageType(box->Value);
    else if (auto* number = Kit::Cast<Structures::RefInt>(data))
        OnSetMessageType(number->Value);
    else if (auto* text = Kit::Cast<Structures::RefString>(data))
        OnSetMessageInfo(text->Value);
}

void DirectMessageBar::OnSetMessageType(int32_t type)
{
    MessageType = type;
    Closed_ = false;
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Left + BarSize.X, bounds.Top + BarSize.Y});
    WidgetOrigin = BarOrigin;
    const Row* row = FindDirectMessageRow(type);
    if (!row) {
        if (type != 0)
            Kit::Trace("DirectMessageBar: no message of type", type);
        Refresh();
        return;
    }

    if (row->Picture == Row::Icon::Alert) {
        Icon->OnSetBitmap(&Bitmaps::Alert_Large);
        Icon->OnSetVisible(true);
    }
    FrameImage->OnSetBitmap(row->Frame ? row->Frame : &Bitmaps::MiniGuideBackground);
    if (row->TimeOut == 0)
        OnTimeOut = Kit::SlotValue {};
    else if (row->OnTimeOut == Row::Expiry::NextState)
        OnTimeOut = Kit::SlotOf(this, &DirectMessageBar::EnterNextStateSlot);
    if (row->OnTimeOut == Row::Expiry::NextState)
        OnSetNextState(FormClass(::NonMenuSystem::Form::Start3DWizard));
    if (row->Size != Kit::Point {})
        OnSetBounds({bounds.Left, bounds.Top, bounds.Left + row->Size.X, bounds.Top + row->Size.Y});

    const Kit::String text = RowText(*row);
    OnSetMessageInfo(text);

    OnSetTimeOutValue(row->TimeOut);
    if (row->Position == Row::Place::Centred) {
        WidgetOrigin = CentredOrigin;
    } else if (row->Position == Row::Place::Corner) {
        OnSetBounds({bounds.Left, bounds.Top, bounds.Left + CornerSize.X, bounds.Top + CornerSize.Y});
        WidgetOrigin = CornerOrigin;
    }
    if (row->Picture == Row::Icon::Hidden)
        Icon->OnSetVisible(false);
    Refresh();

    // A warning without a text, and a game time with no notice, show nothing.
    if (text.Length() == 0 && (row->From == Row::Text::FailReason || row->From == Row::Text::GameTimer))
        CloseAtOnce();
}

Kit::String DirectMessageBar::RowText(const DirectMessageRow& row)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    switch (row.From) {
    case Row::Text::FailReason:
        return settings.GetFailReasonString(MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus());
    case Row::Text::GameTimer:
        return GameTimerText(settings.OnGetRemainGameTime());
    case Row::Text::SleepTimer:
        return TextOf(&Strings::SID_TIMER_STARTING_MESSAGE) + " " + TextOf(&Strings::SID_SLEEP_TIMER);
    case Row::Text::Fixed:
        return Kit::String(row.Fixed);
    case Row::Text::String:
        break;
    }
    const Kit::String text = TextOf(row.String);
    return row.Prefix ? Kit::String(Prefix) + text : text;
}

namespace {

// The columns the text of a bar `width` pixels wide takes: right of a visible
// icon (or from x 30 for the failed-update notice), else from the margin, and
// to the margin on the right. The text is measured and laid out over the
// same columns, so that a long text never reaches the frame.
std::pair<int32_t, int32_t> TextColumns(DirectMessageBar& bar, int32_t width)
{
    int32_t left = TextMargin;
    if (bar.Icon->OnGetBitmap() && bar.Icon->OnGetVisible()) {
        const int32_t iconLeft =
            bar.MessageType == DirectMsgTypePINError ? PinErrorIconLeft : bar.Icon->OnGetBounds().Left;
        left = iconLeft + bar.Icon->GetFrameSize().X + IconGap;
    }
    if (bar.MessageType == DirectMsgTypeUpdateError)
        left = UpdateErrorTextLeft;
    return {left, width - TextMargin};
}

}  // namespace

void DirectMessageBar::OnSetMessageInfo(Kit::String text)
{
    MessageInfo = text;
    const Kit::Rect bar = OnGetBounds();
    const int32_t width = bar.Width();
    const int32_t height = bar.Height();
    const Kit::Rect area = Message->OnGetBounds();
    const auto [left, right] = TextColumns(*this, width);
    Message->OnSetBounds({left, area.Top, right, area.Bottom});
    Message->OnSetAutoSize(true);
    Message->OnSetString(text);
    const Kit::Rect extent = Message->OnGetBounds();
    Message->OnSetAutoSize(false);

    const int32_t needed = extent.Height() + TextHeightMargin;
    if (height >= needed)
        return;
    // The bar grows about its centre, and stays above the screen's bottom;
    // its width keeps the columns the text was measured in.
    OnSetBounds({bar.Left, bar.Top, bar.Left + width, bar.Top + needed});
    WidgetOrigin.Y -= (needed - height) / 2;
    if (WidgetOrigin.Y + needed >= ScreenBottomLimit)
        WidgetOrigin.Y = ScreenBottomLimit - 1 - needed;
}

void DirectMessageBar::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    if (MessageType == DirectMsgTypePINError) {
        const Kit::Point icon = Icon->GetFrameSize();
        const int32_t top = (size.Y - icon.Y) / 2;
        Icon->OnSetBounds({PinErrorIconLeft, top, PinErrorIconLeft + icon.X, top + icon.Y});
    }
    const auto [left, right] = TextColumns(*this, size.X);
    Message->OnSetBounds({left, 0, right, size.Y});
}

Kit::XObject* DirectMessageBar::HandleKeyDown(Core::KeyEvent& key)
{
    const Row* row = FindDirectMessageRow(MessageType);
    if (row && HandleRuleKey(*row, &key))
        return this;
    return WidgetClass::HandleKeyDown(key);
}

bool DirectMessageBar::HandleRuleKey(const DirectMessageRow& row, Core::KeyEvent* key)
{
    using namespace Core;
    switch (row.Rule) {
    case Row::Keys::K0:
        return false;
    case Row::Keys::K1:
        if (IsKey(key, {KEY_ESCAPE, KEY_BACK, KEY_EXIT}))
            return true;
        if (key->Code == KEY_MUTE && IsLockStatus(MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus())) {
            Kit::NoCollection holding;
            ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
            Close();
            if (owner)
                owner->ChangeState(Kit::New<SubSystem::State>(FormClass(::NonMenuSystem::Form::TempUnlock)));
            return true;
        }
        return false;
    case Row::Keys::K2:
        Close();
        return true;
    case Row::Keys::K3:
        return true;
    case Row::Keys::K4:
        // The viewer cancels the inactivity shutdown; the UI is then cleared.
        if (IsKey(key, {KEY_ESCAPE, KEY_EXIT}))
            MainApp::Settings().StopOnTimerShutdownTimer();
        return false;
    case Row::Keys::K5:
        if (!IsKey(key, {KEY_OK, KEY_ESCAPE, KEY_BACK, KEY_EXIT}))
            return false;
        Close();
        return true;
    case Row::Keys::K6:
        return !IsKey(key, {KEY_ESCAPE, KEY_EXIT});
    case Row::Keys::K7:
        if (IsKey(key, {KEY_OK, KEY_ESCAPE, KEY_EXIT}))
            ClearAll();
        return true;
    }
    return false;
}

void DirectMessageBar::CloseAtOnce()
{
    if (IsOpen())
        Close();
    else
        Closed_ = true;
}

void DirectMessageBar::Open()
{
    if (Closed_)
        return;
    WidgetClass::Open();
}

void DirectMessageBar::Close()
{
    // The side effects belong to the bar that was on screen, once.
    const bool wasOpen = IsOpen();
    WidgetClass::Close();
    if (!wasOpen)
        return;
    Kit::NoCollection holding;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::WidgetManager& widgets = *MainApp::WidgetManager.Get();
    switch (MessageType) {
    case DirectMsgTypeChannelSourceWarning:
        // The warning of the kept acquisition comes back once the bar is gone.
        if (MessageInfo.Length() != 0)
            settings.ResumeSignalEvent();
        break;
    case DirectMsgTypePINError:
    case DirectMsgTypeInvalidPIN:
    case DirectMsgTypePinNotSet: {
        const int32_t window =
            MessageType == DirectMsgTypePinNotSet ? WinIDs::WIN_ID_ChannelOptionDialog : WinIDs::WIN_ID_PinEntry;
        if (Primitives::KeyRoutingForm* form = widgets.FindForm(window))
            if (Core::Group* owner = form->OnGetOwner())
                owner->OnSetFocus(form);
        break;
    }
    case DirectMsgTypeUpdateDone:
    case DirectMsgTypeUSBUpdateDone:
        settings.PowerKeyControl(1);
        settings.UpdateReboot();
        break;
    default:
        break;
    }
    const Kit::Class* scheduleMenu = FormClass(::NonMenuSystem::Form::ClassicScheduleRecordMenu);
    if (IsShortcut && scheduleMenu && OnGetPrevState() == scheduleMenu)
        ReturnToMenus();
}

void DirectMessageBar::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

}  // namespace NonMenuSystem
