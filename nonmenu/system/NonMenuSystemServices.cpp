/*
 * Answers questions from lower layers about forms that may be open: each query finds one form by
 * window id in the manager it is handed, checks its type and reads one field. No answer is kept.
 */
#include "nonmenu/system/NonMenuSystemServices.h"

#include "core/widgetmanager/WidgetManager.h"
#include "nonmenu/system/ChannelEntry.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

const Kit::Class* Services::MessageReceiver() const
{
    return &NonMenuSystem::ClassOf();
}

int32_t Services::ShownMessageType(::WidgetManager::WidgetManager* widgets) const
{
    auto* bar = widgets ? Kit::Cast<DirectMessageBar>(widgets->FindForm(WinIDs::WIN_ID_DirectMessageBar)) : nullptr;
    // -1 means no manager, no such form or a form of another type.
    return bar ? bar->MessageType : -1;
}

bool Services::InfoBannerByInfoKey(::WidgetManager::WidgetManager* widgets) const
{
    auto* banner = widgets ? Kit::Cast<InfoBanner>(widgets->FindForm(WinIDs::WIN_ID_InfoBanner)) : nullptr;
    return banner && banner->InfoKeyPressed;
}

bool Services::ChannelEntryAwaitingTune(::WidgetManager::WidgetManager* widgets) const
{
    auto* entry = widgets ? Kit::Cast<ChannelEntry>(widgets->FindForm(WinIDs::WIN_ID_ChannelEntry)) : nullptr;
    // False covers both a missing form and one whose tuning has started.
    return entry && !entry->TuneStarted;
}

Services& TheServices()
{
    static Services services;
    return services;
}

}  // namespace NonMenuSystem
