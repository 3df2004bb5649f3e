/*
 * Helpers without state of their own for the players of recordings: they turn a device name, a
 * number of seconds, a rate step or a play state into the path, text or icon to show. DiskRemoved
 * only tests an event; clearing the screen and telling the user is left to AnnounceDeviceRemoved.
 * Wind and RateText share the same rate steps, of which step 1 has no text.
 */
#include "recording/playback/PlaybackTexts.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/MediaSettings.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/PlayerBitmaps.h"

#include <array>

namespace Record::Playback {

Kit::String UsbPath(const Kit::String& device)
{
    static constexpr std::array<const char*, 4> Disks {"usba", "usbb", "usbc", "usbd"};
    for (const char* disk : Disks)
        if (device.Find(Kit::String(disk)) >= 0)
            return Kit::String("/mnt/removable/") + disk;
    return "/mnt/removable/usba";
}

bool DiskRemoved(Core::Event* event, const Kit::String& device)
{
    auto* status = Kit::Cast<Events::StatusEvent>(event);
    if (!status || !status->IsMedium(Events::MediumChange::Removed))
        return false;
    RuziRiv::MediaSettings* media = MainApp::MediaBridge();
    const Kit::String removed = media ? media->RemovableName(status->SubCode2) : Kit::String();
    // This also covers a missing media object, whose name is left empty, so `media` can be used
    // below without another test.
    if (removed.IsEmpty())
        return false;
    // The recordings list opens no medium of the media player: its disk is
    // the one its device names.
    if (UsbPath(device) == Kit::String("/mnt/removable/") + removed)
        return true;
    return media->BrowsesUsb(removed);
}

void AnnounceDeviceRemoved()
{
    Kit::NoCollection holding;
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    // The order matters: sent second, the clearing message could take away the notice that has
    // just been shown.
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    agent->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeDeviceRemoved),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

Kit::String PlayTimeFormat(int32_t seconds)
{
    // A negative time counts as zero. For example 3725 seconds give 1 hour, 2 minutes and 5
    // seconds: "01:02:05".
    if (seconds < 0)
        seconds = 0;
    return Kit::String::FromInt(seconds / 3600, 2, u'0') + ":" + Kit::String::FromInt(seconds % 3600 / 60, 2, u'0') +
           ":" + Kit::String::FromInt(seconds % 60, 2, u'0');
}

Kit::String RateText(int32_t state, int32_t rate)
{
    if (rate < 2 || rate > 9)
        return {};
    // The factor doubles with each step: rate 2 gives 2 and rate 9 gives 256, so winding at rate 4
    // reads "x8" and slow motion at rate 3 reads "x1/4".
    const Kit::String factor = Kit::String::FromInt(int64_t {1} << (rate - 1));
    if (state == StateFastForward || state == StateFastBackward)
        return Kit::String("x") + factor;
    if (state == StateSlowForward || state == StateSlowBackward)
        return Kit::String("x1/") + factor;
    return {};
}

Resources::Bitmap* StateBitmap(int32_t state)
{
    switch (state) {
    case StateStop:
        return &Bitmaps::MediaStop;
    case StatePause:
        return &Bitmaps::MediaPause;
    case StatePlay:
        return &Bitmaps::MediaPlay;
    case StateFastForward:
    case StateSlowForward:
        return &Bitmaps::MediaForward;
    case StateFastBackward:
    case StateSlowBackward:
        return &Bitmaps::MediaBackward;
    default:
        return nullptr;
    }
}

Resources::Bitmap* RepeatBitmap(int32_t mode)
{
    return mode == RuziRiv::RepeatChoice::All   ? &Bitmaps::MediaRepeatAll
           : mode == RuziRiv::RepeatChoice::One ? &Bitmaps::MediaRepeatOne
                                                : &Bitmaps::MediaRepeatOff;
}

void Wind(int32_t windState, int32_t& state, int32_t& rate)
{
    if (state == windState) {
        rate = rate >= 9 ? 1 : rate + 1;
    } else {
        state = windState;
        rate = 2;
    }
}

Kit::String CompanionFile(const Kit::String& path)
{
    // Without a slash the position is -1, so the name always starts at slash + 1. The shortest
    // name accepted has five characters: "/a/b.mpg" has length 8 and its slash at 2, the
    // difference is 6, and the result is "/a/b.nav". For "/a/.mpg" the difference is 5 and the
    // result is empty.
    const int32_t length = path.Length();
    const int32_t slash =
        path.View().rfind(u'/') == std::u16string_view::npos ? -1 : static_cast<int32_t>(path.View().rfind(u'/'));
    // Only a name (after the last "/") that ends in "." and three characters.
    if (length - slash < 6 || path.CharAt(length - 4) != u'.')
        return {};
    return path.Left(length - 3) + "nav";
}

}  // namespace Record::Playback
