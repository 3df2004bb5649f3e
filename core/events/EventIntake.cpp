#include "core/events/EventIntake.h"

#include "core/events/EventPayload.h"
#include "core/events/GuiEventRecord.h"
#include "core/events/ProcessState.h"
#include "platform/narb/Narb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Events {

namespace {

constexpr uint32_t IgnoredType = 25;
constexpr uint32_t NetworkStatusType = 85;

constexpr std::pair<uint32_t, uint32_t> kRenumbered[] = {{14, 8}, {15, 9}, {16, 10}, {17, 12}, {18, 13}};

// The posted scan records: full-scan progress and single-channel scan
// completion.
bool IsScanRecord(uint32_t postedType)
{
    return postedType == 8 || postedType == 12;
}

// In the private copy of a scan record, word 8 (the list pointer of the
// middleware's record) is made to point into the copy itself. A pointer does
// not fit a 32-bit word on every build, so the word holds the list's offset
// within the copy. A copy too short to hold word 8 is left alone.
void FixUpScanList(GuiEventRecord& record)
{
    const Payload copy(record.Payload, record.Size);
    if (!copy.Has(ScanListOffset) || copy.UWord(7) == 0)
        return;
    const uint32_t offset = ScanListOffset;
    std::memcpy(static_cast<uint8_t*>(record.Payload) + 32, &offset, sizeof(offset));
}

}  // namespace

uint32_t PostedType(uint32_t type)
{
    for (const auto& [from, to] : kRenumbered)
        if (type == from)
            return to;
    return type;
}

void ReportNetworkStatus(int32_t status)
{
    int32_t report[2];  // {interface (0 wired, 1 wireless), link (1 up)}
    switch (status) {
    case 0:
        report[0] = 0;
        report[1] = 0;
        break;
    case 1:
        report[0] = 0;
        report[1] = 1;
        break;
    case 3:
        report[0] = 1;
        report[1] = 1;
        break;
    default:
        std::printf("\n\nNetwork Status is Unknown\n");
        return;
    }
    NARB_ReportAsyncEvent(1, 17, report, sizeof(report));
}

}  // namespace Events

extern "C" void velkEventCallback(uint32_t cookie, uint32_t type, void* payload, uint32_t size)
{
    if (!gTVProcessKeysandEvents)
        return;
    if (type == Events::IgnoredType)
        return;
    if (!payload)
        size = 0;
    if (type == Events::NetworkStatusType) {
        const Events::Payload status(payload, size);
        if (!status.Has(4)) {
            std::printf("velkEventCallback: network status without its status word dropped\n");
            return;
        }
        Events::ReportNetworkStatus(status.Word(0));
    }

    auto* record = static_cast<GuiEventRecord*>(std::calloc(1, sizeof(GuiEventRecord)));
    if (!record) {
        std::printf("velkEventCallback: Out of memory\n");
        return;
    }
    record->Cookie = cookie;
    record->Type = Events::PostedType(type);
    if (payload && size) {
        record->Payload = std::malloc(size);
        if (!record->Payload) {
            std::printf("velkEventCallback: Out of memory\n");
            std::free(record);
            return;
        }
        std::memcpy(record->Payload, payload, size);
        record->Size = size;
    }
    if (Events::IsScanRecord(record->Type))
        Events::FixUpScanList(*record);

    const int result = post_velk_event(record);
    if (result != 0) {
        std::printf("velkEventCallback: RiloCore_QueuePost = 0x%08X Failed\n", static_cast<unsigned>(result));
        MainApp::FreeGuiEventRecord(record);
    }
}
