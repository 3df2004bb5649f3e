/*
 * Follows the opening and closing of forms and reports the resulting screen state to the settings
 * object. Inserting or deleting a form only posts a pass; UpdateUIStatus later looks at the forms
 * then open and compares them with the flags of what was last reported. A menu or input dialog
 * takes precedence over a banner or channel entry, whose report is withdrawn first.
 */
#include "facade/ruziriv/WidgetManager.h"

#include "core/structures/RefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "resources/winids/WinIDs.h"

namespace RuziRiv {

Structures::ArrayInt* WidgetManager::WinIds(std::initializer_list<int32_t> ids)
{
    auto* array = Kit::New<Structures::ArrayInt>();
    for (int32_t id : ids)
        if (array->Count < Structures::ArrayInt::Capacity)
            array->Items[array->Count++] = id;
    return array;
}

void WidgetManager::InsertForm(Primitives::KeyRoutingForm* form)
{
    if (!form)
        return;
    // Asked before the base class adds the form, since afterwards the registry would no longer be
    // empty.
    if (Empty())
        FirstForm = true;
    ::WidgetManager::WidgetManager::InsertForm(form);
    PostUpdate();
}

void WidgetManager::DeleteForm(Primitives::KeyRoutingForm* form)
{
    if (!form)
        return;
    ::WidgetManager::WidgetManager::DeleteForm(form);
    PostUpdate();
}

void WidgetManager::PostUpdate()
{
    Kit::PostSignal(Kit::SlotOf(this, &WidgetManager::UpdateUIStatus), this);
}

void WidgetManager::UpdateUIStatus(Kit::XObject*)
{
    // The reports go through the settings object; before it exists (it is
    // made at start-up, before any form) there is no one to tell.
    if (!MainApp::Wrapper.Instance)
        return;
    RuziRiv::Wrapper& settings = *MainApp::Wrapper.Get();

    const bool empty = Empty();
    const bool channelEntryOpen = FindForm(WinIDs::WIN_ID_ChannelEntry) != nullptr;
    const bool menuOrInputDialog =
        HasWidgetInGroup(WinIDs::WIN_ID_MenuSystem) ||
        HasWidget(WinIds({WinIDs::WIN_ID_ExternalInputDialog, WinIDs::WIN_ID_PictureSizeDialog, WinIDs::WIN_ID_PinEntry,
                          WinIDs::WIN_ID_KeyPad}));

    if (!menuOrInputDialog) {
        // Bars that only show a value or a message capture no input.
        const bool shown =
            !empty && HasWidgetExcept(WinIds({WinIDs::WIN_ID_DirectMessageBar, WinIDs::WIN_ID_VolumeBar,
                                              WinIDs::WIN_ID_MuteBar, WinIDs::WIN_ID_RecordPlaybackFullscreenDialog}));
        // The menu's report is withdrawn before a banner or channel entry that is still open is
        // reported in its place.
        if (MenuOSDShown)
            settings.ReportInputOSDStatus(InputOSDMenu, false);
        // The flags alone would miss graphics changes: a volume bar opening on an empty screen
        // leaves shown false, and FirstForm is what gets the graphics reported as on. When that
        // bar closes, empty gets them reported as off.
        if (empty || MenuOSDShown || FirstForm || (ChannelEntryOSDShown || InputOSDShown) != shown) {
            // A channel entry that has just closed is no longer found, but its flag still sends
            // the closing report to the channel entry, not to the banner.
            if (!channelEntryOpen && !ChannelEntryOSDShown) {
                settings.ReportInputOSDStatus(InputOSDBanner, shown);
                InputOSDShown = shown;
            } else {
                settings.ReportInputOSDStatus(InputOSDChannelEntry, shown);
                ChannelEntryOSDShown = shown;
            }
            settings.ReportGraphicsStatus(false, !empty);
        }
        MenuOSDShown = false;
        FirstForm = false;
        return;
    }

    // A menu or an input-capturing dialog: reported once until it goes.
    if (!MenuOSDShown) {
        // Here a channel entry is withdrawn only once its form is gone; one that is still open
        // keeps its flag for a later pass.
        if (ChannelEntryOSDShown && !channelEntryOpen) {
            settings.ReportInputOSDStatus(InputOSDChannelEntry, false);
            ChannelEntryOSDShown = false;
        } else if (InputOSDShown) {
            settings.ReportInputOSDStatus(InputOSDBanner, false);
            InputOSDShown = false;
        }
        settings.ReportGraphicsStatus(false, true);
        settings.ReportInputOSDStatus(InputOSDMenu, true);
        MenuOSDShown = true;
    }
    FirstForm = false;
}

}  // namespace RuziRiv
