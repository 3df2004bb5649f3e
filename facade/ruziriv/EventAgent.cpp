/*
 * Decides for each event whether to act on it now, pass it on as a message or leave it open.
 * HandleEvent picks the handler by the event's exact class; acquisitions and cached messages must
 * also pass CheckHandle, which holds them back while other widgets or certain warnings are on
 * screen. The Handled flag inside the event ties this together: a handler that finds it set
 * answers true without acting again, and one that cannot act yet leaves it unset. Notices go to
 * the receiver class named by the bound non-menu services.
 */
#include "facade/ruziriv/EventAgent.h"

#include "core/events/Events.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/MessageBarTypes.h"
#include "core/subsystem/NonMenuServices.h"
#include "resources/winids/WinIDs.h"

namespace RuziRiv {

namespace {

using Events::USER_EVENT_CABLE_ON_OFF;
using Events::USER_EVENT_CACHED_MESSAGE;
using Events::USER_EVENT_LAST_CHANNEL;
using Events::USER_EVENT_TIMER_WAKEUP;
using Events::VELK_EVENT_CHANNEL_ACQUIRED;
using Events::VELK_EVENT_RATING_REGION_UPDATED;
using Events::VELK_EVENT_SOURCE_ACQUIRED;
using Events::VELK_EVENT_UBN_MEDIA_INSERTED;
using Events::VELK_EVENT_UBN_UPDATE_REMIND;

// Status words of the source-acquired event that the agent tells apart.
constexpr int32_t SourceAcquired = VELK_EVENT_SOURCE_ACQUIRED::SOURCE_OK;
constexpr int32_t SourceAcquiredLowRate = 0x12;
constexpr int32_t SourceStatus14 = 0x14;
constexpr int32_t SourceStatus17 = 0x17;

// The event as E when it is exactly of that class, else null.
template <class E>
E* Exactly(Core::Event* event)
{
    // An event of a derived class gives null too, so it is not taken for its base class.
    return Kit::IsExactly<E>(event) ? static_cast<E*>(event) : nullptr;
}

bool IsAcquisition(Core::Event* event)
{
    return Kit::IsExactly<VELK_EVENT_CHANNEL_ACQUIRED>(event) || Kit::IsExactly<VELK_EVENT_SOURCE_ACQUIRED>(event);
}

// A 576-line picture at frame-rate code 6 counts as acquired at the low rate.
bool IsLowRatePicture(Structures::VideoContentInfo* info)
{
    return info && info->Height == 576 && info->FrameRate == 6;
}

}  // namespace

void EventAgent::ProcessEvents()
{
    // In this mode only the post-processing step runs; the base class's processing is skipped.
    if (Wrapper && Wrapper->TVAgingMode != 0) {
        PostProcessEvents();
        return;
    }
    Agent::EventAgent::ProcessEvents();
}

bool EventAgent::HandleEvent(Core::Event* event)
{
    // The handlers called from here use these members without checking them again.
    if (!Wrapper || !WidgetManager || !MessageAgent || !event)
        return false;

    if (Kit::IsExactly<VELK_EVENT_CHANNEL_ACQUIRED>(event))
        return HandleChannelAcquired(event);
    if (Kit::IsExactly<VELK_EVENT_SOURCE_ACQUIRED>(event))
        return HandleSourceAcquired(event);

    if (auto* rating = Exactly<VELK_EVENT_RATING_REGION_UPDATED>(event)) {
        if (!rating->Handled) {
            rating->Handled = true;
            if (PersistentData)
                PersistentData->PutInteger("RRTRegion", rating->Region);
        }
        return true;
    }
    if (auto* wakeup = Exactly<USER_EVENT_TIMER_WAKEUP>(event)) {
        wakeup->Handled = true;
        return true;
    }
    if (auto* cable = Exactly<USER_EVENT_CABLE_ON_OFF>(event)) {
        if (cable->Handled)
            return true;
        // Leaves the event unhandled during a channel change, so the medium is not switched in the
        // middle of it.
        if (Wrapper->IsTuningChannel)
            return false;
        cable->Handled = true;
        // An event naming the medium already in use is consumed without a retune.
        if (Wrapper->GetMedium() != cable->Medium) {
            Wrapper->SetMedium(cable->Medium);
            Wrapper->CableOnOffTuning();
        }
        return true;
    }
    if (Kit::IsExactly<USER_EVENT_LAST_CHANNEL>(event))
        return HandleLastChannel(event);
    if (auto* remind = Exactly<VELK_EVENT_UBN_UPDATE_REMIND>(event)) {
        if (!remind->Handled) {
            remind->Handled = true;
            SendCached(event);
        }
        return true;
    }
    if (auto* media = Exactly<VELK_EVENT_UBN_MEDIA_INSERTED>(event)) {
        if (!media->Handled) {
            media->Handled = true;
            SendCached(event);
        }
        return true;
    }
    if (auto* cached = Exactly<USER_EVENT_CACHED_MESSAGE>(event)) {
        if (cached->Handled)
            return true;
        // The message stays in its event until the screen allows it. An event without a message is
        // consumed as well.
        if (!CheckHandle(event))
            return false;
        cached->Handled = true;
        if (Structures::Message* message = cached->Message)
            MessageAgent->Dispatch(message, message->Receiver);
        return true;
    }
    return false;
}

bool EventAgent::HandleChannelAcquired(Core::Event* event)
{
    auto* acquired = static_cast<VELK_EVENT_CHANNEL_ACQUIRED*>(event);
    if (acquired->Handled)
        return true;
    if (CheckHandle(event)) {
        // A failed acquisition may stay unhandled here and still send its notice below, so it can
        // be offered once more.
        if (!KeepEventUnhandled(event))
            acquired->Handled = true;
        Structures::VirtualChannel* current = Wrapper->GetCurrentChannel();
        Structures::VirtualChannel* channel = acquired->Channel;
        // Compared by number, not by object. An acquisition of a channel that is no longer current
        // gets no notice.
        if (current && channel && current->Major == channel->Major && current->Minor == channel->Minor)
            SendCached(event);
    }
    return acquired->Handled;
}

bool EventAgent::HandleSourceAcquired(Core::Event* event)
{
    auto* acquired = static_cast<VELK_EVENT_SOURCE_ACQUIRED*>(event);
    if (acquired->Handled)
        return true;
    if (!CheckHandle(event))
        return acquired->Handled;
    // Has to run before KeepEventUnhandled, which looks at the status: a low-rate picture then no
    // longer counts as plain success, so its first offer stays unhandled and the second is marked
    // handled.
    if (acquired->Status == SourceAcquired && IsLowRatePicture(Wrapper->GetVideoContentInfo(0)))
        acquired->Status = SourceAcquiredLowRate;
    if (!KeepEventUnhandled(event))
        acquired->Handled = true;

    const int32_t source = Wrapper->GetCurrentSource(0);
    const int32_t type = Wrapper->GetSourceType(source);
    const int32_t status = acquired->Status;
    Kit::Trace("EventAgent handle Source Acquired");
    // Clears the flag that may just have been set, so for these two source types the offer count
    // does not end the repeats. While the input is muted, the display is cleared and no notice is
    // sent.
    if ((type == 5 || type == 10) && status != SourceAcquired && status != SourceStatus17 && status != SourceStatus14) {
        // An HDMI input without a picture keeps its notice coming back.
        acquired->Handled = false;
        if (Wrapper->IsHDMIAvMuted()) {
            ClearAll();
            return false;
        }
    }
    // An acquisition of a source other than the current one gets no notice.
    if (acquired->Source == source)
        SendCached(event);
    return acquired->Handled;
}

// Tries the ways back in order: a stored return point, the last channel when a tuner source is
// active, then the last source. If SetLastChannel answers anything but 0, the last source is still
// tried; when that fails too, the viewer gets the not-available notice.
bool EventAgent::HandleLastChannel(Core::Event* event)
{
    auto* request = static_cast<USER_EVENT_LAST_CHANNEL*>(event);
    if (request->Handled)
        return true;
    if (Wrapper->IsTuningChannel)
        return false;
    request->Handled = true;
    ClearAll();

    RuziRiv::Wrapper& settings = *Wrapper.Get();
    if (Structures::VirtualChannel* back = settings.ReturnPoint) {
        // A negative first word names a source in the second.
        if (back->Major < 0)
            settings.SetSource(0, back->Minor);
        else
            settings.SetChannel(back->Major, back->Minor, true, true);
        // A return point serves one request; the next one goes on to the last channel or source.
        settings.ReturnPoint = nullptr;
    } else if (settings.IsTunerSource() && settings.SetLastChannel() == 0) {
        // Makes further last-channel and cable requests wait, as both are left unhandled while
        // this is set.
        settings.IsTuningChannel = true;
    } else if (!settings.SetLastSource()) {
        SendToNonMenu(Constants::MSG_SHOW_MESSAGE, NonMenuSystem::DirectMsgTypeNotAvailable);
    }
    return true;
}

bool EventAgent::CheckWidgetInOperation()
{
    if (!WidgetManager)
        return false;
    // These widgets alone do not count as the viewer being busy. The info banner and the channel
    // entry are asked about separately below, since only some of their states should hold notices
    // back.
    auto* quiet = Kit::New<Structures::ArrayInt>();
    for (int32_t id : {WinIDs::WIN_ID_MuteBar, WinIDs::WIN_ID_DirectMessageBar, WinIDs::WIN_ID_InfoBanner,
                       WinIDs::WIN_ID_ChannelEntry})
        quiet->Items[quiet->Count++] = id;
    if (WidgetManager->HasWidgetExcept(quiet))
        return true;
    const SubSystem::NonMenuServices* nonMenu = SubSystem::BoundNonMenuServices();
    if (!nonMenu)
        return false;
    if (nonMenu->InfoBannerByInfoKey(WidgetManager))
        return true;
    return nonMenu->ChannelEntryAwaitingTune(WidgetManager);
}

bool EventAgent::CheckHandle(Core::Event* event)
{
    if (!WidgetManager)
        return false;
    const bool acquisition = IsAcquisition(event);
    const bool cached = Kit::IsExactly<USER_EVENT_CACHED_MESSAGE>(event);
    // Other kinds of event are not held back by what is on screen.
    if (!acquisition && !cached)
        return true;
    if (CheckWidgetInOperation())
        return false;
    const SubSystem::NonMenuServices* nonMenu = SubSystem::BoundNonMenuServices();
    const int32_t shown = nonMenu ? nonMenu->ShownMessageType(WidgetManager) : -1;
    // Warnings of a coming power-down stay in front of any notice.
    if (shown == NonMenuSystem::DirectMsgTypeSleepTimer || shown == 8 ||
        shown == NonMenuSystem::DirectMsgTypeNoSignalTimer || shown == NonMenuSystem::DirectMsgTypeAutoPowerTimer)
        return false;
    // A cached message passes here, while an acquisition must also wait for one more type of
    // warning to go.
    if (cached)
        return true;
    return shown != NonMenuSystem::DirectMsgTypeYahooWarning;
}

// Answers true just for the first offer of an unsuccessful acquisition. A spare word of 0 gives
// true and is counted up; the next offer finds 1 and gives false. Successful events have no count
// and are never kept.
bool EventAgent::KeepEventUnhandled(Core::Event* event)
{
    // The count of offers lives in the event's spare word.
    int32_t* offers = nullptr;
    if (auto* channel = Kit::Cast<VELK_EVENT_CHANNEL_ACQUIRED>(event);
        channel && channel->Status != VELK_EVENT_CHANNEL_ACQUIRED::CHANNEL_OK &&
        channel->Status != VELK_EVENT_CHANNEL_ACQUIRED::OPERATION_NOT_AVAILABLE)
        offers = &channel->Spare;
    else if (auto* source = Kit::Cast<VELK_EVENT_SOURCE_ACQUIRED>(event); source && source->Status != SourceAcquired)
        offers = &source->Spare;
    if (!offers)
        return false;
    // Read before the count goes up, otherwise the first offer would not be recognised.
    const bool first = *offers == 0;
    if (*offers < MaxOfferCount)
        ++*offers;
    return first;
}

// The message carries the event itself, so the receiver can read its status. Without bound
// services there is no receiver and nothing is sent.
void EventAgent::SendCached(Core::Event* event)
{
    if (const Kit::Class* nonMenu = NonMenuClass())
        MessageAgent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_EVENT_CACHED, event), nonMenu);
}

void EventAgent::SendToNonMenu(int32_t id, int32_t param)
{
    if (const Kit::Class* nonMenu = NonMenuClass())
        MessageAgent->Dispatch(Kit::New<Structures::Message>(id, nullptr, param), nonMenu);
}

const Kit::Class* EventAgent::NonMenuClass()
{
    const SubSystem::NonMenuServices* nonMenu = SubSystem::BoundNonMenuServices();
    return nonMenu ? nonMenu->MessageReceiver() : nullptr;
}

void EventAgent::ClearAll()
{
    // Sent without a receiver class, unlike the notices above, so it does not depend on the
    // non-menu services being bound.
    MessageAgent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

}  // namespace RuziRiv
