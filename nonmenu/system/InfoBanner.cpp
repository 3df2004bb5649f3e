/*
 * Decides which banner panels are open and keeps them current. The info key and the repeating
 * refresh timer both end in LoadSettings, which turns the state into panel bits with GetInfoType
 * and passes each panel through UpdatePanel to be opened, reloaded or closed. InfoKeyPressed and
 * InfoKeyCount carry the presses from one call to the next, so the timer keeps the panels a press
 * has opened. Initialize joins the message agent, and Close must run to leave it and to stop the
 * timer.
 */
#include "nonmenu/system/InfoBanner.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/ChannelData.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "nonmenu/system/BannerBasicInfo.h"
#include "nonmenu/system/BannerEPGInfo.h"
#include "nonmenu/system/BannerHDMIInfo.h"
#include "nonmenu/system/BannerMiscInfo.h"
#include "nonmenu/system/KeyRows.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

// The inputs that carry an HDMI signal: HDMI and DVI.
bool IsHdmiSourceType(int32_t type)
{
    return type == 5 || type == 10;
}

}  // namespace

InfoBanner::InfoBanner()
{
    OnSetWinID(WinIDs::WIN_ID_InfoBanner);
    OnSetLayer(Layers::LAYER_E);
    OnSetSubSystemClass(&NonMenuSystem::ClassOf());
    OnSetBounds({0, 0, Core::Root::ScreenWidth, Core::Root::ScreenHeight});
    WidgetOrigin = {0, 0};
    IsPersistent = false;
    // The banner draws nothing itself; only its panels show.
    Background->OnSetColor(0);
    Background->OnSetVisible(false);
    FrameImage->OnSetVisible(false);
    OnTimeOut = Kit::SlotOf(static_cast<WidgetClass*>(this), &WidgetClass::Exit);
    RefreshTimer->OnSetBegin(RefreshBegin);
    RefreshTimer->OnSetPeriod(RefreshPeriod);
    RefreshTimer->OnTrigger = Kit::SlotOf(this, &InfoBanner::RefreshSlot);
    RefreshTimer->OnSetEnabled(true);
}

void InfoBanner::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void InfoBanner::Close()
{
    ClosePanel(BasicInfoPanel);
    ClosePanel(EPGInfoPanel);
    ClosePanel(MiscInfoPanel);
    ClosePanel(HDMIInfoPanel);
    // Left running, the timer would call LoadSettings on its next tick and open the panels again.
    RefreshTimer->OnSetEnabled(false);
    WidgetClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

Kit::XObject* InfoBanner::HandleKeyDown(Core::KeyEvent& key)
{
    // On a digital tuner channel the key goes to the base class, so this method calls
    // ProcessInfoKey only where the programme panel does not apply.
    if (key.Code == Core::KEY_INFO && !OnGetIsEPGDisplayed()) {
        ProcessInfoKey();
        ResetTimeout();
        return this;
    }
    return WidgetClass::HandleKeyDown(key);
}

void InfoBanner::LoadSettings()
{
    const int32_t bits = GetInfoType();
    // Each masked value becomes a bool. With bits 3, the basic and programme panels open or
    // reload, and the other two close if they were open.
    UpdatePanel(BasicInfoPanel, bits & BasicInfoID, BannerBasicInfo::ClassOf());
    UpdatePanel(EPGInfoPanel, bits & EPGInfoID, BannerEPGInfo::ClassOf());
    UpdatePanel(MiscInfoPanel, bits & InfoMiscID, BannerMiscInfo::ClassOf());
    UpdatePanel(HDMIInfoPanel, bits & HDMIInfoID, BannerHDMIInfo::ClassOf());
    // Raised for the programme panel and never lowered again.
    if (bits & EPGInfoID)
        OnSetTimeOutValue(EPGTimeOut);
}

int32_t InfoBanner::GetInfoType()
{
    if (!InfoKeyPressed)
        return BasicInfoID;
    // The digital channel is tested before the HDMI input, so the programme and signal panels are
    // never asked for together: the result is 1, 3 or 9.
    if (OnGetIsEPGDisplayed())
        return BasicInfoID | EPGInfoID;
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    if (IsHdmiSourceType(type) && settings.OnGetHDMIInformationDisplay() != 0)
        return BasicInfoID | HDMIInfoID;
    return BasicInfoID;
}

BannerForm* InfoBanner::CreateBannerForm(const Kit::Class* panelClass)
{
    Kit::NoCollection holding;
    auto* panel = Kit::Cast<BannerForm>(panelClass ? panelClass->New() : nullptr);
    // The caller gets null and its reference stays empty, so UpdatePanel tries again at the next
    // reload.
    if (!panel) {
        Kit::Trace("InfoBanner: not a banner panel");
        return nullptr;
    }
    panel->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // Initialize may change the panel's size and origin.
    panel->OnSetOrigin(panel->WidgetOrigin);
    panel->Open();
    return panel;
}

void InfoBanner::ProcessInfoKey()
{
    Kit::NoCollection holding;
    // Set before LoadSettings runs, because GetInfoType reads the flag to choose more than the
    // basic panel.
    InfoKeyPressed = true;
    ++InfoKeyCount;
    if (OnGetIsEPGDisplayed()) {
        // Presses one and two show the programme now and next; the third
        // closes the banner.
        if (InfoKeyCount >= 3) {
            Close();
            return;
        }
        // The index is set before the reload below so that the reload works with it: press one
        // gives 0, press two gives 1.
        if (auto* programme = Kit::Cast<BannerEPGInfo>(EPGInfoPanel.Get()))
            programme->OnSetEPGIndex(InfoKeyCount - 1);
        LoadSettings();
        return;
    }
    // Both branches share one count. A press on a digital channel followed by a change to another
    // input makes the next press number two, which closes the banner here.
    if (InfoKeyCount >= 2) {
        Close();
        return;
    }
    LoadSettings();
}

void InfoBanner::RefreshSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    LoadSettings();
}

void InfoBanner::OnSetInfoKeyPressed(bool pressed)
{
    // The open panels stay as they are until the next LoadSettings, which with the flag clear
    // keeps just the basic one.
    InfoKeyPressed = pressed;
    if (!pressed)
        InfoKeyCount = 0;
}

bool InfoBanner::OnGetIsEPGDisplayed()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (!IsTunerSourceType(settings.GetSourceType(settings.GetCurrentSource(0))))
        return false;
    Structures::ChannelData* channel = settings.GetCurrentChannelInfo();
    return channel && channel->IsDigital;
}

void InfoBanner::UpdatePanel(Kit::Ref<BannerForm>& panel, bool wanted, const Kit::Class& panelClass)
{
    if (!wanted) {
        ClosePanel(panel);
        return;
    }
    // A panel that is already open is kept and only reloaded; a new one gets its first
    // LoadSettings in the same call.
    if (!panel)
        panel = CreateBannerForm(&panelClass);
    if (panel)
        panel->LoadSettings();
}

void InfoBanner::ClosePanel(Kit::Ref<BannerForm>& panel)
{
    if (!panel)
        return;
    panel->Close();
    // Emptied after closing, so that the next reload that wants the panel makes a new one, and a
    // second ClosePanel does nothing.
    panel = nullptr;
}

}  // namespace NonMenuSystem
