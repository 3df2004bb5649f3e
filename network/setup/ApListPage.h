#pragma once

#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/NetworkWidgetClass.h"
#include "network/setup/NoApFound.h"

#include <cstdint>

// What the access-point list pages share: the scan with its waiting circle
// and time-out, F1 to scan again, the "No APs found." notice. A page has the
// members List (a list of network/lists) and NoAp, NoApOrigin(), and the slot
// methods ScanTimeout and ClearAllSlot.
namespace Network::ApListPage {

inline constexpr int32_t IdleTimeOut = 60000;

RuziRiv::NetworkSetup* ScanSetup();

template <class Page>
void ShowNoApFound(Page* page, bool show)
{
    if (show) {
        if (page->NoAp)
            return;
        auto* notice = Kit::New<NoApFound>();
        notice->OnSetOrigin(page->NoApOrigin());
        page->Add(notice);
        page->NoAp = notice;
        return;
    }
    if (NoApFound* notice = page->NoAp) {
        page->Remove(notice);
        page->NoAp = nullptr;
    }
    page->OnSetFocus(page->List);
}

// Scanning: the circle and the scan time-out; idle: a minute, then clear all.
template <class Page>
void ConfigScan(Page* page, bool on)
{
    if (on) {
        ShowNoApFound(page, false);
        page->OnSetShowWaiting(NetworkWidgetClass::WaitingBusy);
        page->OnTimeOut = Kit::SlotOf(page, &Page::ScanTimeout);
    } else {
        page->List->StopSearching();
        page->OnSetShowWaiting(NetworkWidgetClass::WaitingRemoved);
        page->OnSetTimeOutValue(IdleTimeOut);
        page->OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(page), &NetworkWidgetClass::ClearAllOnTimeOut);
    }
    page->SetTimeout(false);
    page->SetTimeout(true);
    page->ResetTimeout();
}

template <class Page>
void Initialize(Page* page)
{
    ConfigScan(page, !ScanSetup()->KeepScanResult);
    page->List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(page));
}

// The page's own events: F1 rescans when idle, OK is taken, every key-down
// removes the notice; a finished scan fills the list or shows the notice.
// Answers null for what the network page handles.
template <class Page>
Kit::XObject* HandleEvent(Page* page, Core::Event* event)
{
    if (Kit::IsA(event, &Events::WlanScanCompleteEvent::ClassOf())) {
        ConfigScan(page, false);
        const bool none = page->List->GetScanResult() == 0;
        if (!none)
            page->OnSetFocus(page->List);
        ShowNoApFound(page, none);
        return page;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down)
        return nullptr;
    if (page->NoAp)
        ShowNoApFound(page, false);
    if (key->Code == Core::KEY_FUNC1) {
        if (page->ShowWaiting != NetworkWidgetClass::WaitingBusy) {
            ConfigScan(page, true);
            page->List->StartScan();
        }
        page->ResetTimeout();
        return page;
    }
    if (key->Code == Core::KEY_OK) {
        page->ResetTimeout();
        return page;
    }
    return nullptr;
}

template <class Page>
void ScanTimeout(Page* page)
{
    ConfigScan(page, false);
    ShowNoApFound(page, true);
}

}  // namespace Network::ApListPage
