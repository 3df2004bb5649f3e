// tvui-media-probe: the media layer's reader of a medium's music, video and
// EXIF tags, run by the program (MediaProbe.cpp) as a process of its own
// under limits it sets. It says it is ready, then answers requests read from
// standard input on standard output, one at a time, until its input ends.
// A request it cannot take ends it with status 2; a file that beats its
// readers ends it by whatever the fault is, and the program starts another.

#include "platform/dorv/MediaParsers.h"
#include "platform/dorv/MediaProbeWire.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace {

bool ReadAll(uint8_t* into, size_t size)
{
    while (size > 0) {
        const ssize_t got = read(0, into, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(const std::vector<uint8_t>& bytes)
{
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t put = write(1, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

int main()
{
    using namespace Dorv;
    if (!WriteAll({static_cast<uint8_t>(ProbeWire::Ready)}))
        return 1;
    std::vector<uint8_t> request;
    for (;;) {
        uint8_t head[5];
        if (!ReadAll(head, 5))
            return 0;
        const uint32_t size = ProbeWire::U32(head + 1);
        if (size > ProbeWire::MaxRequest)
            return 2;
        request.resize(size);
        if (!ReadAll(request.data(), size))
            return 2;
        std::vector<uint8_t> answer;
        if (head[0] == ProbeWire::TagsOf)
            answer = ProbeWire::TagsAnswer(Probe::Tags(std::string(request.begin(), request.end())));
        else if (head[0] == ProbeWire::ExifOf)
            answer = ProbeWire::ExifAnswer(Probe::Exif(request.data(), request.size()));
        else
            return 2;
        if (!WriteAll(answer))
            return 0;
    }
}
