/*
 * Runs a two-page on-screen guide: page 1 is a programme banner, page 2 adds a description of the
 * programme focused there. Initialize starts at page 1, and the info key steps Page forward until
 * it closes the dialog. LoadSettings is the common path for opening, paging and the refresh timer;
 * it builds the form for the current page on first need and reloads it afterwards. The two forms
 * meet only in UpdateDescription, which uses the banner's focus index to pick the event whose text
 * the description shows.
 */
#include "channels/guide/MiniGuideDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/ChannelData.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

MiniGuideDialog::MiniGuideDialog()
{
    // The mini guide takes the info banner's window: one replaces the other.
    OnSetWinID(WinIDs::WIN_ID_InfoBanner);
    OnSetLayer(Layers::LAYER_E);
    OnSetSubSystemClass(&NonMenuSystem::NonMenuSystem::ClassOf());
    OnSetBounds({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    WidgetOrigin = {0, 0};
    IsPersistent = false;
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(false);
    OnSetTimeOutValue(MiniGuideTimeOut);
    // The mini guide closes itself instead of clearing the whole screen.
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::Exit);
    RefreshTimer->OnSetBegin(RefreshPeriod);
    RefreshTimer->OnSetPeriod(RefreshPeriod);
    RefreshTimer->OnTrigger = Kit::SlotOf(this, &MiniGuideDialog::RefreshSlot);
    SlideEffect->OnSetBegin(0);
    SlideEffect->OnSetPeriod(MiniGuideForm::SlidePeriod);
    SlideEffect->OnSetNoOfFrames(MiniGuideForm::SlideFrames);
    SlideEffect->OnSetFactor(2);
    SlideEffect->OnFinished = Kit::SlotOf(this, &MiniGuideDialog::EndMove);
}

// The early return keeps the settings calls paired: setting true twice calls StartAnimation once,
// and StopAnimation follows only after a true.
void MiniGuideDialog::OnSetAnimating(bool value)
{
    if (value == Animating)
        return;
    Animating = value;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (value)
        settings.StartAnimation();
    else
        settings.StopAnimation();
}

void MiniGuideDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    WidgetClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    // Must precede LoadSettings, which chooses the form by Page.
    Page = 1;
    RefreshTimer->OnSetEnabled(true);
    LoadSettings();
}

void MiniGuideDialog::LoadSettings()
{
    Kit::NoCollection holding;
    if (Page == 1) {
        if (!Banner)
            Banner = Kit::Cast<ProgramForm>(CreateBannerForm(&ProgramForm::ClassOf()));
        if (!Banner)
            return;
        Banner->LoadSettings();
        // Moving to another programme on page 1 also lands in UpdateDescription, which returns at
        // once while no description form exists.
        Banner->OnEPGChanged = Kit::SlotOf(this, &MiniGuideDialog::UpdateDescription);
        Banner->OnFocusMove = Kit::SlotOf(static_cast<KeyRoutingForm*>(this), &KeyRoutingForm::ResetTimeout);
        OnSetFocus(Banner);
        return;
    }
    // Banner is kept on page 2, because its FocusIndex still selects the programme described.
    if (!Description)
        Description = Kit::Cast<DescriptionForm>(CreateBannerForm(&DescriptionForm::ClassOf()));
    if (Description)
        Description->LoadSettings();
    UpdateDescription();
}

// Returns null when there is no class or the object made is not a MiniGuideForm. Callers store the
// result as it is, so a failed form is tried again at the next LoadSettings.
MiniGuideForm* MiniGuideDialog::CreateBannerForm(const Kit::Class* formClass)
{
    Kit::NoCollection holding;
    auto* form = Kit::Cast<MiniGuideForm>(formClass ? formClass->New() : nullptr);
    if (!form)
        return nullptr;
    form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, nullptr));
    form->OnSetOrigin(form->WidgetOrigin);
    form->Open();
    return form;
}

void MiniGuideDialog::ProcessInfoKey()
{
    ++Page;
    // From page 1, the first press gives 2 and loads the description; the second gives 3 and
    // closes.
    if (Page > 2) {
        Close();
        return;
    }
    LoadSettings();
}

void MiniGuideDialog::UpdateDescription(Kit::XObject*)
{
    if (!Banner || !Description)
        return;
    RuziRiv::EPGEventsInfo_DB* reader = MainApp::Settings().OnGetEPGProgramList();
    if (!reader || reader->GetNumEvents() <= 0) {
        Description->OnSetDescriptionText(Kit::String(Strings::SID_NO_INFORMATION_AVAILABLE.Get(Kit::GetLanguage())));
        return;
    }
    // An index that addresses no programme read leaves the page as it is.
    if (Structures::EventInfo* program = reader->Events[Banner->FocusIndex])
        Description->OnSetDescriptionText(program->Description);
}

void MiniGuideDialog::RefreshSlot(Kit::XObject*)
{
    LoadSettings();
}

void MiniGuideDialog::EndMove(Kit::XObject*)
{
    SlideEffect->OnSetEnabled(false);
    OnSetAnimating(false);
    Close();
}

Kit::XObject* MiniGuideDialog::HandleKeyDown(Core::KeyEvent& key)
{
    Kit::NoCollection holding;
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        // The key goes straight to the list, on either page, and counts as handled even when there
        // is no banner.
        if (Banner)
            Banner->ProgramList->HandleEvent(&key);
        break;
    case Core::KEY_REWIND:
    case Core::KEY_FAST_FORWARD:
        if (Description)
            Description->Text->HandleEvent(&key);
        break;
    case Core::KEY_INFO:
        ProcessInfoKey();
        break;
    default:
        return WidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void MiniGuideDialog::Close()
{
    if (Banner)
        Banner->Close();
    if (Description)
        Description->Close();
    Banner = nullptr;
    Description = nullptr;
    // The timer has to stop along with the forms: a later tick would run LoadSettings, which
    // creates a form wherever it finds none.
    RefreshTimer->OnSetEnabled(false);
    WidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

}  // namespace Channels
