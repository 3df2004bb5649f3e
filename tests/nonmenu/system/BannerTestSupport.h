/*
 * Programs the simulated middleware with what tests of the banner need it to answer. Tune,
 * ShowVideo and PlayAudio each set a query's result to 0 and store a record, turned into raw bytes
 * by BytesOf, as the query's first out-value. Tune takes a record that TunedChannel can build and
 * goes on to ChannelDigital, so the stored answer is already in place when that call runs.
 */
#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Wrapper.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkPicture.h"
#include "platform/velk/VelkSound.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace BannerTest {

using namespace NonMenuTest;

// Copies the object's own bytes, padding included, so Record must be trivially copyable; a pointer
// member would be stored as a bare address.
template <class Record>
std::vector<uint8_t> BytesOf(const Record& record)
{
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// The set in normal viewing, with what the banner reads programmed into the
// simulated middleware.
class BannerFixture : public NonMenuFixture {
protected:
    // The tuner window's channel record.
    static VelkCurrentChannelInfo TunedChannel(bool digital, int32_t major, int32_t minor, const char* name)
    {
        VelkCurrentChannelInfo record {};
        record.Digital = digital ? 1 : 0;
        // Copies at most one byte less than the field holds. The zeroed record supplies the
        // terminator, so a longer name is cut but still ends properly.
        std::strncpy(record.Name, name, sizeof record.Name - 1);
        record.Major = major;
        record.Minor = minor;
        return record;
    }
    static void Tune(const VelkCurrentChannelInfo& record)
    {
        Sim::TestMode::SetResult("VELK_GetCurrentChannelInfo", 0);
        Sim::TestMode::SetOut("VELK_GetCurrentChannelInfo", 0, BytesOf(record));
        ChannelDigital(record.Digital != 0);
    }
    static void ShowVideo(const VelkVideoContentInfo& record)
    {
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, BytesOf(record));
    }
    static void PlayAudio(int32_t format, int32_t channels)
    {
        VelkAudioServiceInfo record {};
        record.Type = format;
        record.Channels = channels;
        Sim::TestMode::SetResult("VELK_GetCurrentAudioServiceInfo", 0);
        Sim::TestMode::SetOut("VELK_GetCurrentAudioServiceInfo", 0, BytesOf(record));
    }
};

inline std::string Utf8(const Kit::String& text)
{
    return text.ToUtf8();
}

}  // namespace BannerTest
