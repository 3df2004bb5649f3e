// The programme now and next on the current channel: from the guide database,
// or from the middleware's own event information.

#include "facade/ruziriv/WrapperProgramInfo.h"

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "facade/ruziriv/RecordFill.h"
#include "facade/ruziriv/WrapperRecordingCalls.h"
#include "facade/wrapper/AnsiText.h"
#include "platform/chip/Bkni.h"
#include "platform/db/Db.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkGuide.h"
#include "platform/velk/VelkTime.h"

#include <cstring>
#include <ctime>
#include <string_view>

namespace RuziRiv {

namespace {

// A text the middleware allocated, with the length it states, is read up to
// that length and never past its terminator. A negative or oversized length
// reads up to the terminator, at most this far.
constexpr int32_t MaxEventText = 2048;

Kit::String AllocatedText(const char* text, int32_t length)
{
    if (!text)
        return {};
    const auto limit = static_cast<std::size_t>(length < 0 || length > MaxEventText ? MaxEventText : length);
    return Kit::String::FromAnsi(std::string_view(text, ::strnlen(text, limit)));
}

// Network seconds count the set's wall time as if it were UTC: they are
// broken down without the process's time zone.
void SetFromNetworkSeconds(Structures::LocalTime& time, int32_t seconds)
{
    const std::time_t value = seconds;
    std::tm parts {};
    gmtime_r(&value, &parts);
    RecordFill::FromParts(time, parts);
}

// The second text is dropped when it only repeats the first.
void SetTexts(Structures::EventInfo& event, const Kit::String& title, const Kit::String& description)
{
    event.Title = title;
    event.Description = description == title ? Kit::String() : description;
}

}  // namespace

Structures::EventInfo* WrapperProgramInfo::DB_GetCurrentProgramInfo()
{
    const int32_t tuner = WrapperRecordingCalls::GetCurrentTunerId();
    const int32_t medium = Facade_.OnGetAntCableIn();
    Structures::VirtualChannel* channel = Facade_.GetCurrentChannel();
    const int32_t now = VELK_GetCurrentNetworkTime();
    DbProgramInfo program {};
    if (DB_Get_Program_Info(channel->Major, channel->Minor, now, tuner, medium, &program) != 0)
        return nullptr;
    auto* event = Kit::New<Structures::EventInfo>();
    SetFromNetworkSeconds(*event->Start, program.Start);
    RecordFill::FromProgram(*event, program);
    return event;
}

Structures::EventInfo* WrapperProgramInfo::DB_GetNextProgramInfo(Structures::EventInfo* current)
{
    if (!current)
        return nullptr;
    const int32_t tuner = WrapperRecordingCalls::GetCurrentTunerId();
    const int32_t medium = Facade_.OnGetAntCableIn();
    Structures::VirtualChannel* channel = Facade_.GetCurrentChannel();
    const int32_t after = current->Start ? current->Start->GetTicks() : 0;
    DbProgramInfo program {};
    if (DB_Get_Program_Info_Next(channel->Major, channel->Minor, after, tuner, medium, &program) != 0)
        return nullptr;
    auto* event = Kit::New<Structures::EventInfo>();
    RecordFill::FromNetworkSeconds(*event->Start, program.Start);
    RecordFill::FromProgram(*event, program);
    return event;
}

// Both sources answer for the programme on air now, whatever the time.
Structures::EventInfo* WrapperProgramInfo::GetEventInfoByTime([[maybe_unused]] Structures::LocalTime* time)
{
    auto* event = Kit::New<Structures::EventInfo>();
    VelkCurrentChannelInfo channel {};
    const bool known = VELK_GetCurrentChannelInfo(0, &channel) == 0;
    if (known && !channel.Digital) {
        // An analogue channel has no guide: its data service tells the
        // programme. The block and its texts are the middleware's to give back.
        VelkCurrentEvent* current = nullptr;
        if (VELK_GetCurrentEventInformation(0, &current) == 0 && current) {
            const Kit::String title =
                current->TitleLength != 0 ? AllocatedText(current->Title, current->TitleLength) : Kit::String();
            const Kit::String description = current->DescriptionLength != 0
                                                ? AllocatedText(current->Description, current->DescriptionLength)
                                                : Kit::String();
            SetTexts(*event, title, description);
            SetFromNetworkSeconds(*event->Start, current->Start);
            event->Duration = current->Duration;
            event->UsRating = current->RatingCode;
            BKNI_Free(current->Title);
            BKNI_Free(current->Description);
            BKNI_Free(current);
        }
        event->Flag = 1;
        return event;
    }
    VelkEventList* list = nullptr;
    if (VELK_GetEventsByFixedCount(channel.Major, channel.Minor, VELK_GetCurrentNetworkTime(), 1, &list) == 0 && list) {
        int32_t count = 0;
        VelkEventInfo first {};
        if (VELK_GetEventCount(list, &count) == 0 && count > 0 && VELK_GetEventInfo(list, 0, &first) == 0) {
            RecordFill::FromNetworkSeconds(*event->Start, first.Start);
            event->Duration = first.Duration;
            event->UsRating = first.RatingCode;
            SetTexts(*event, ::Wrapper::TextOfField(first.Title), ::Wrapper::TextOfField(first.Description));
        }
        VELK_ReleaseEvents(list);
    }
    event->Flag = 0;
    return event;
}

}  // namespace RuziRiv
