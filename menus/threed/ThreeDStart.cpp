#include "menus/threed/ThreeDStart.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/threed/ThreeDMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/ThreeDBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ThreeD {

namespace {

using RuziRiv::Setup3D;

using MainApp::Settings;

Setup3D& State3D()
{
    return *Settings().Setup3D.Get();
}

void ShowHelp(NonMenuSystem::WidgetClass* widget, int32_t mask, const Kit::String& labels)
{
    if (NonMenuSystem::NonMenuSystem* owner = widget->OnGetNonMenuSystem())
        owner->UpdateHelp(mask, labels);
}

// Tells every receiver (the media players among them) that the picture is
// now in 3D.
void Announce3DStarted()
{
    Kit::NoCollection holding;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_3D_STARTED, nullptr, 1),
                                          nullptr);
}

void ApplyAtIdle()
{
    Setup3D& state = State3D();
    Kit::IdleSignal(Kit::SlotOf(&state, &Setup3D::ApplyStateSlot), &state);
}

bool Is(const Kit::Class* cls, const Kit::Class& which)
{
    return cls == &which;
}

constexpr Graphics::Color kButtonText = 0xFFCCCCCC;
// The choosers: the dialog, the message under the caption, the row of
// picture buttons.
constexpr Kit::Point ChooserSize {560, 270};
constexpr Kit::Rect MessageBox {20, 44, 540, 96};
constexpr Kit::Point ButtonSize {150, 128};
constexpr int32_t ButtonTop = 112;
constexpr int32_t ButtonGap = 24;

}  // namespace

// ---------------------------------------------------------------------------
// Start3DWizard

Start3DWizard::Start3DWizard()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 1, 1});
    Background->OnSetColor(0);
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(false);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
}

void Start3DWizard::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    NextStateValue = 0;
    CheckNextState();
}

void Start3DWizard::GoTo(const Kit::Class* next)
{
    // Also without a next step: the wizard is opened only after its
    // Initialize decided, so it closes itself once the event is over.
    OnSetNextState(next);
    Kit::PostSignal(Kit::SlotOf(this, &Start3DWizard::EnterNextStateSlot), this);
}

void Start3DWizard::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

void Start3DWizard::Start3DNow()
{
    ApplyAtIdle();
    Announce3DStarted();
    ClearAll();
}

void Start3DWizard::CheckNextState()
{
    RuziRiv::Wrapper& settings = Settings();
    Setup3D& state = State3D();
    const Kit::Class* came = OnGetPrevState();
    const bool fromChooser = Is(came, SelectMode_Flag::ClassOf()) || Is(came, SelectMode_Button::ClassOf());
    const bool fromMessage = Is(came, NonMenuSystem::DirectMessageBar::ClassOf());
    const bool fromInfo = Is(came, ImportantInfoDialog::ClassOf());
    const bool fromPin = Is(came, NonMenuSystem::EnterPinDialog::ClassOf());

    if (Is(came, ThreeD::SelectFormat::ClassOf())) {
        if (Setup3D::Is3DDisplay(state.State))
            Announce3DStarted();
        if (settings.OnGetThreeDStartMessage() == 1) {
            GoTo(&StartMessage::ClassOf());
        } else {
            ClearAll();
            GoTo(&DisplayMode::ClassOf());
        }
        return;
    }
    if (Is(came, StartMessage::ClassOf())) {
        ClearAll();
        GoTo(nullptr);
        return;
    }
    if (!fromChooser && !fromMessage && !fromInfo && !fromPin) {
        GoTo(nullptr);
        return;
    }

    // After a chooser: a signal the set cannot show in 3D ends here.
    if (fromChooser && !Setup3D::IsFormatSupported(state.Format)) {
        state.State = Setup3D::StateUnsupported;
        NextStateValue = NonMenuSystem::DirectMsgType3DUnsupport;
        GoTo(&NonMenuSystem::DirectMessageBar::ClassOf());
        return;
    }
    // The first steps: the important information, or straight into 3D while
    // the viewing-time lock still runs.
    if (fromChooser || fromMessage) {
        if (settings.OnGetRemain3DTime() >= 1) {
            if (!Is(came, SelectMode_Flag::ClassOf()) && !state.IsFormatSelected()) {
                GoTo(&ThreeD::SelectFormat::ClassOf());
            } else {
                Start3DNow();
                GoTo(&DisplayMode::ClassOf());
            }
            return;
        }
        PersistentData::PersistentData& store = *MainApp::PersistentData.Get();
        if (settings.OnGetThreeD_DisplayInfo() == 1 || !store.GetString("ThreeD_First").IsEmpty()) {
            store.RemoveString("ThreeD_First");
            GoTo(&ImportantInfoDialog::ClassOf());
            return;
        }
    }
    // The viewing-time question, then the 3D PIN.
    if (!fromPin) {
        if (settings.OnGetRemain3DTime() < 1 && settings.OnGetThreeD_EnableTimer() != 0 &&
            settings.OnGetRemain3DContinualTime() > 0) {
            settings.OnSetRemain3DContinualTime(-1);
            NextStateValue = NonMenuSystem::ConfirmType3DTimerExpire;
            GoTo(&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
            return;
        }
        if (settings.OnGetThreeDLock() == 1) {
            NextStateValue = NonMenuSystem::EnterPinType3DUnlock;
            GoTo(&NonMenuSystem::EnterPinDialog::ClassOf());
            return;
        }
    }
    // Into 3D: the lock timer, then the format (chosen now, or applied at
    // idle when the signal already says it).
    if (settings.OnGetThreeD_EnableTimer() != 0)
        settings.Start3DLockTimer();
    if (state.IsFormatSelected()) {
        OnSetPrevState(&ThreeD::SelectFormat::ClassOf());
        Kit::IdleSignal(Kit::SlotOf(this, &Start3DWizard::PostCheckState), this);
        return;
    }
    GoTo(&ThreeD::SelectFormat::ClassOf());
}

void Start3DWizard::PostCheckState(Kit::XObject*)
{
    State3D().ApplyState();
    CheckNextState();
}

void Start3DWizard::EnterNextState()
{
    Kit::NoCollection holding;
    Close();
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* step = Kit::New<SubSystem::State>(
        next, Kit::New<RuziRiv::UserRefInt>(NextStateValue, Constants::MSG_FROM_NONMENUSYSTEM));
    owner->ChangeState(step);
}

// ---------------------------------------------------------------------------
// IconButton

IconButton::IconButton()
{
    ApplyLook(this);
}

void IconButton::ApplyLook(::Button::IconButton* button)
{
    button->Nonfocused_TextColor = kButtonText;
    button->Focused_TextColor = kButtonText;
    button->Default_TextColor = kButtonText;
    button->Nonfocused_TextFont = Fonts::MediumFont;
    button->Focused_TextFont = Fonts::MediumFont;
    button->Default_TextFont = Fonts::MediumFont;
    button->Caption->OnSetAlignV(Views::AlignBottom);
}

// ---------------------------------------------------------------------------
// SelectMode

SelectMode::SelectMode()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, ChooserSize.X, ChooserSize.Y});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_MODE_SELECT));
    Message->OnSetBounds(MessageBox);
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(Colors::DefaultTextColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_SELECT_DESIRED_SETTING_MSG));
    Add(Message);
    OnExit = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::ClearAllSlot);
}

::Button::IconButton* SelectMode::AddButton(::Button::IconButton* button, const Resources::StringConstant& caption,
                                            Resources::Bitmap* icon, Resources::Bitmap* focusedIcon)
{
    button->OnSetText(OptionDatabase::TextOf(&caption));
    button->Nonfocused_Icon = icon;
    button->Default_Icon = icon;
    button->Disabled_Icon = icon;
    button->Focused_Icon = focusedIcon;
    IconButton::ApplyLook(button);
    Buttons_.push_back(button);
    Add(button);
    ArrangeButtons();
    if (Buttons_.size() == 1)
        OnSetFocus(button);
    return button;
}

void SelectMode::ArrangeButtons()
{
    const auto count = static_cast<int32_t>(Buttons_.size());
    const int32_t width = count * ButtonSize.X + (count - 1) * ButtonGap;
    int32_t left = (OnGetBounds().Width() - width) / 2;
    for (::Button::IconButton* button : Buttons_) {
        button->OnSetBounds({left, ButtonTop, left + ButtonSize.X, ButtonTop + ButtonSize.Y});
        // The picture sits above the caption.
        button->IconImage->OnSetBounds({20, 14, 130, 84});
        left += ButtonSize.X + ButtonGap;
    }
}

int32_t SelectMode::FocusedButton()
{
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (OnGetFocus() == ButtonAt(i))
            return i;
    return -1;
}

void SelectMode::FocusButton(int32_t index)
{
    if (index >= 0 && index < ButtonCount())
        OnSetFocus(ButtonAt(index));
}

void SelectMode::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::BorderWidgetClass::Initialize(parameter);
    ShowHelp(this, NonMenuSystem::HelpLR | NonMenuSystem::HelpExit,
             RuziRiv::HelpLabels(Strings::SID_OK, Strings::SID_EXIT));
}

Kit::XObject* SelectMode::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t count = ButtonCount();
    switch (key.Code) {
    case Core::KEY_OK:
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        Kit::Signal(OnExit, this);
        break;
    case Core::KEY_LEFT:
        if (count > 0)
            FocusButton(FocusedButton() <= 0 ? count - 1 : FocusedButton() - 1);
        break;
    case Core::KEY_RIGHT:
        if (count > 0)
            FocusButton(FocusedButton() < 0 || FocusedButton() >= count - 1 ? 0 : FocusedButton() + 1);
        break;
    default:
        return NonMenuSystem::BorderWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

// ---------------------------------------------------------------------------
// SelectMode_Button

SelectMode_Button::SelectMode_Button()
{
    for (auto* button :
         {AddButton(Kit::New<::Button::IconButton>(), Strings::SID_2D_TO_3D, &Bitmaps::Mode3D_2Dto3D,
                    &Bitmaps::Mode3D_2Dto3D_Focus),
          AddButton(Kit::New<::Button::IconButton>(), Strings::SID_3D, &Bitmaps::Mode3D_3D, &Bitmaps::Mode3D_3D_Focus)})
        button->OnActivate = Kit::SlotOf(this, &SelectMode_Button::SelectMode);
}

void SelectMode_Button::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    FocusButton(State3D().Chose3D == 1 ? Button3D : Button2Dto3D);
}

Kit::XObject* SelectMode_Button::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK) {
        ResetTimeout();
        return this;
    }
    if (key.Code == Core::KEY_3D) {
        Kit::Signal(OnExit, this);
        ResetTimeout();
        return this;
    }
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectMode_Button::SelectMode(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    Setup3D& state = State3D();
    ClearAll();
    if (sender == ButtonAt(Button3D)) {
        state.Chose3D = 1;
        state.State = Setup3D::State3D;
    } else {
        state.State = Setup3D::State2DAs3D;
        state.Mode = Setup3D::Mode2D;
        state.Chose3D = 0;
    }
    OnSetNextState(&Start3DWizard::ClassOf());
    EnterNextState();
}

// ---------------------------------------------------------------------------
// SelectMode_Flag

SelectMode_Flag::SelectMode_Flag()
{
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_SIGNAL_DETECTED) + "\n" +
                         OptionDatabase::TextOf(&Strings::SID_SELECT_DESIRED_SETTING_MSG));
    for (auto* button :
         {AddButton(Kit::New<::Button::IconButton>(), Strings::SID_3D, &Bitmaps::Mode3D_3D, &Bitmaps::Mode3D_3D_Focus),
          AddButton(Kit::New<::Button::IconButton>(), Strings::SID_2D, &Bitmaps::Mode3D_2D, &Bitmaps::Mode3D_2D_Focus)})
        button->OnActivate = Kit::SlotOf(this, &SelectMode_Flag::SelectMode);
    OnExit = Kit::SlotOf(this, &SelectMode_Flag::SelectMode);
    OnTimeOut = Kit::SlotValue {};
}

Kit::XObject* SelectMode_Flag::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK)
        return this;
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectMode_Flag::SelectMode(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    Setup3D& state = State3D();
    ClearAll();
    if (sender == ButtonAt(Button3D)) {
        state.State = Setup3D::State3D;
        OnSetNextState(&Start3DWizard::ClassOf());
        EnterNextState();
        return;
    }
    // "2D", ESCAPE or EXIT: the picture goes flat; a set that showed 3D says
    // so with the banner.
    const int32_t shown = state.State;
    state.SwitchTo2DState(true);
    if (Setup3D::Is3DDisplay(shown)) {
        OnSetNextState(&DisplayMode::ClassOf());
        EnterNextState();
    }
}

// ---------------------------------------------------------------------------
// SelectFormat

SelectFormat::SelectFormat()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_FORMAT_SELECT));
    for (auto* button : {AddButton(Kit::New<IconButton>(), Strings::SID_SIDE_BY_SIDE, &Bitmaps::Format3D_SBS,
                                   &Bitmaps::Format3D_SBS_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_TOP_AND_BOTTOM, &Bitmaps::Format3D_TAB,
                                   &Bitmaps::Format3D_TAB_Focus)}) {
        button->OnActivate = Kit::SlotOf(this, &SelectFormat::ExitSlot);
        button->OnFocus = Kit::SlotOf(this, &SelectFormat::SelectFormatSlot);
    }
    OnExit = Kit::SlotOf(this, &SelectFormat::ExitSlot);
    OnSetTimeOutValue(8000);
    OnTimeOut = Kit::SlotOf(this, &SelectFormat::ExitSlot);
    OnSetNextState(&Start3DWizard::ClassOf());
}

void SelectFormat::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    if (QuickMenuTriggered)
        OnSetNextState(nullptr);
    const int32_t mode = State3D().Mode;
    const bool topAndBottom = mode == 3 || (mode != 2 && Settings().ChoseTopAndBottom == 1);
    FocusButton(topAndBottom ? ButtonTopAndBottom : ButtonSideBySide);
}

Kit::XObject* SelectFormat::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK && !QuickMenuTriggered)
        return this;
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectFormat::SelectFormatSlot(Kit::XObject* sender)
{
    int32_t format = 0;
    if (sender == ButtonAt(ButtonSideBySide)) {
        format = 2;
        Settings().ChoseTopAndBottom = 0;
    } else if (sender == ButtonAt(ButtonTopAndBottom)) {
        format = 3;
        Settings().ChoseTopAndBottom = 1;
    } else {
        return;
    }
    Setup3D& state = State3D();
    if (state.Mode != format) {
        state.Mode = format;
        ApplyAtIdle();
    }
}

void SelectFormat::ExitSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    ClearAll();
    EnterNextState();
}

// ---------------------------------------------------------------------------
// Select2DFormat

Select2DFormat::Select2DFormat()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_2D_FORMAT_SELECT));
    for (auto* button : {AddButton(Kit::New<IconButton>(), Strings::SID_NATIVE, &Bitmaps::Format3D_Native,
                                   &Bitmaps::Format3D_Native_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_SIDE_BY_SIDE, &Bitmaps::Format2D_SBS,
                                   &Bitmaps::Format2D_SBS_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_TOP_AND_BOTTOM, &Bitmaps::Format2D_TAB,
                                   &Bitmaps::Format2D_TAB_Focus)}) {
        button->OnActivate =
            Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::ClearAllSlot);
        button->OnFocus = Kit::SlotOf(this, &Select2DFormat::SelectFormat);
    }
    ButtonAt(ButtonSideBySide)->Disabled_Icon = &Bitmaps::Format2D_SBS_Disabled;
    ButtonAt(ButtonTopAndBottom)->Disabled_Icon = &Bitmaps::Format2D_TAB_Disabled;
    OnSetTimeOutValue(8000);
}

void Select2DFormat::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    const Setup3D& state = State3D();
    if (state.Format == 3) {
        ButtonAt(ButtonSideBySide)->OnSetIsDisabled(true);
        ButtonAt(ButtonSideBySide)->Focused_Icon = &Bitmaps::Format2D_SBS_Disabled_Focus;
    } else if (state.Format == 2) {
        ButtonAt(ButtonTopAndBottom)->OnSetIsDisabled(true);
        ButtonAt(ButtonTopAndBottom)->Focused_Icon = &Bitmaps::Format2D_TAB_Disabled_Focus;
    }
    FocusButton(state.Mode == 2 ? ButtonSideBySide : state.Mode == 3 ? ButtonTopAndBottom : ButtonNative);
}

void Select2DFormat::SelectFormat(Kit::XObject* sender)
{
    auto* button = Kit::Cast<::Button::IconButton>(sender);
    if (!button || button->OnGetIsDisabled())
        return;
    int32_t mode = 0;
    if (button == ButtonAt(ButtonSideBySide))
        mode = 2;
    else if (button == ButtonAt(ButtonTopAndBottom))
        mode = 3;
    else if (button == ButtonAt(ButtonNative))
        mode = 1;
    else
        return;
    Setup3D& state = State3D();
    if (state.Mode != mode) {
        state.Mode = mode;
        ApplyAtIdle();
    }
}

// ---------------------------------------------------------------------------
// DisplayMode

DisplayMode::DisplayMode()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    ModeImage->OnSetAutoSize(true);
    ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
    ModeImage->OnSetBounds({0, 0, 110, 70});
    Add(ModeImage);
    OnSetBounds({0, 0, 110, 70});
    FrameImage->OnSetVisible(false);
    Background->OnSetVisible(false);
    WidgetOrigin = {30, 430};
    OnSetTimeOutValue(WidgetTimeOut);
}

void DisplayMode::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(WidgetTimeOut);
    switch (State3D().State) {
    case Setup3D::State3D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
        break;
    case Setup3D::State2DAs3D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_2Dto3D);
        break;
    case Setup3D::State2D:
    case Setup3D::State3DAs2D:
        ModeImage->OnSetBitmap(&Bitmaps::Mode3D_2D);
        break;
    default:
        break;
    }
}

Kit::XObject* DisplayMode::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        ClearAll();
        return this;
    }
    if (key.Code == Core::KEY_EXIT)
        return this;
    return NonMenuSystem::WidgetClass::HandleKeyDown(key);
}

// ---------------------------------------------------------------------------
// StartMessage

StartMessage::StartMessage()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 900, 202});
    ModeImage->OnSetBounds({12, 12, 122, 82});
    ModeImage->OnSetBitmap(&Bitmaps::Mode3D_3D);
    Add(ModeImage);
    Warning->OnSetBounds({136, 4, 890, 200});
    // A size smaller than the medium font, so that the four paragraphs fit
    // above the help bar in every language.
    Warning->OnSetFont(Fonts::BannerBasicInfo);
    Warning->OnSetColor(Colors::DefaultTextColor);
    Warning->OnSetAlignH(Views::AlignLeft);
    Warning->OnSetAlignV(Views::AlignTop);
    Warning->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_WARNING));
    Add(Warning);
    WidgetOrigin = {30, 300};
    OnSetTimeOutValue(20000);
    OnTimeOut = Kit::SlotOf(this, &StartMessage::EnterNextStateSlot);
    OnSetNextState(&Start3DWizard::ClassOf());
}

void StartMessage::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::WidgetClass::Initialize(parameter);
    OnSetTimeOutValue(20000);
    ShowHelp(this, NonMenuSystem::HelpOk, OptionDatabase::TextOf(&Strings::SID_EXIT));
}

Kit::XObject* StartMessage::HandleKeyDown(Core::KeyEvent& key)
{
    ResetTimeout();
    if (key.Code == Core::KEY_OK || key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_EXIT)
        EnterNextState();
    return this;
}

void StartMessage::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

// ---------------------------------------------------------------------------
// ImportantInfoDialog

ImportantInfoDialog::ImportantInfoDialog()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, 760, 440});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION));
    Body->OnSetBounds({19, 40, 741, 370});
    Body->OnSetColor(Colors::DefaultBgColor);
    Add(Body);
    Page->OnSetBounds({30, 48, 706, 362});
    Page->OnSetFont(Fonts::MediumFont);
    Page->OnSetColor(Colors::DefaultTextColor);
    Page->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION_MSG));
    Page->OnResetTimeout = Kit::SlotOf(this, &ImportantInfoDialog::ResetTimeout);
    Add(Page);
    PageScrollBar->OnSetBounds({712, 48, 732, 362});
    Add(PageScrollBar);
    Page->OnSetVertScrollBar(PageScrollBar);
    // The question on the left, its answer (stepped with LEFT and RIGHT) on
    // the right.
    ShowEveryTimeLabel->OnSetBounds({40, 384, 500, 416});
    ShowEveryTimeLabel->OnSetFont(Fonts::MediumFont);
    ShowEveryTimeLabel->OnSetColor(Colors::DefaultTextColor);
    ShowEveryTimeLabel->OnSetAlignH(Views::AlignLeft);
    ShowEveryTimeLabel->OnSetAlignV(Views::AlignMiddle);
    ShowEveryTimeLabel->OnSetString(OptionDatabase::TextOf(&Strings::SID_DO_NOT_DISPLAY_AGAIN));
    Add(ShowEveryTimeLabel);
    ShowEveryTime->OnSetBounds({510, 384, 720, 416});
    ShowEveryTime->OnSetText(OptionDatabase::TextOf(&Strings::SID_DO_NOT_DISPLAY_AGAIN));
    RuziRiv::SetRowLook(ShowEveryTime);
    Add(ShowEveryTime);
    OnSetFocus(Page);
}

bool ImportantInfoDialog::FromSetupPage()
{
    return Is(OnGetPrevState(), ThreeDMenu::ClassOf());
}

void ImportantInfoDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::BorderWidgetClass::Initialize(parameter);
    if (Settings().OnGetSeriesType() == 2)
        Page->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_INFORMATION_MSG_SERIES2));
    ShowEveryTime->OnSetOptionType(RuziRiv::OPTION_TYPE_3D_IMPORTANT_INFO);
    OnTimeOut = Kit::SlotValue {};
    UpdateHelp();
}

void ImportantInfoDialog::UpdateHelp()
{
    using namespace NonMenuSystem;
    if (OnGetFocus() == ShowEveryTime.Get())
        ShowHelp(this, HelpReturn | HelpOk | HelpUp | HelpLR,
                 RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_PAGE, Strings::SID_ENTER, Strings::SID_BACK));
    else
        ShowHelp(this, HelpReturn | HelpUD, RuziRiv::HelpLabels(Strings::SID_PAGE, Strings::SID_BACK));
}

Kit::XObject* ImportantInfoDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Kit::NoCollection holding;
    const bool onOption = OnGetFocus() == ShowEveryTime.Get();
    switch (key.Code) {
    case Core::KEY_OK:
        if (!onOption)
            return this;
        if (!OnGetPrevState()) {
            OnSetNextState(&Start3DWizard::ClassOf());
            EnterNextState();
        } else if (FromSetupPage()) {
            EnterPrevState();
        }
        return this;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        if (!OnGetPrevState())
            State3D().SwitchTo2DState(true);
        ClearAll();
        return this;
    case Core::KEY_UP:
        if (onOption)
            OnSetFocus(Page);
        UpdateHelp();
        ResetTimeout();
        return this;
    case Core::KEY_DOWN:
        if (!onOption)
            OnSetFocus(ShowEveryTime);
        UpdateHelp();
        ResetTimeout();
        return this;
    case Core::KEY_BACK:
        if (FromSetupPage()) {
            EnterPrevState();
        } else {
            State3D().State = Setup3D::State2D;
            ClearAll();
        }
        return this;
    default:
        if (FromSetupPage())
            return NonMenuSystem::BorderWidgetClass::HandleKeyDown(key);
        return this;
    }
}

}  // namespace ThreeD
