#include "core/structures/TimerData.h"

namespace Structures {

bool TimerData::Difference(TimerData* other)
{
    if (!other || !StartTime)
        return false;
    if (Enabled != other->Enabled)
        return true;
    if (DaysOfWeek != other->DaysOfWeek || Duration != other->Duration || Source != other->Source ||
        ChannelMajor != other->ChannelMajor || ChannelMinor != other->ChannelMinor ||
        RecordWord72 != other->RecordWord72)
        return true;
    if (TimesType != other->TimesType || RecordWord80 != other->RecordWord80 || RecordWord0 != other->RecordWord0 ||
        SourceType != other->SourceType || MapId != other->MapId)
        return true;
    // A start time moved either way is a change; so is a start time that the
    // other record lacks (Difference answers -1 for it).
    return StartTime->Difference(other->StartTime) != 0;
}

}  // namespace Structures
