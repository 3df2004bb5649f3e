#pragma once

#include "facade/ruziriv/SettingsTestSupport.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionTypes.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <string>
#include <vector>

namespace OptionDatabaseTest {

// A settings object over the simulated set with an option database bound to
// it, and a client that follows the protocol against that database.
class Fixture : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        SettingsTest::Fixture::SetUp();
        Database = Kit::New<RuziRiv::OptionDatabaseClass>(Settings.Get());
    }

    void TearDown() override
    {
        Database = nullptr;
        SettingsTest::Fixture::TearDown();
    }

    OptionDatabase::OptionDataClass* Record(int32_t optionId) { return Database->GetOptionData(optionId); }
    OptionDatabase::OptionClient Client() { return OptionDatabase::OptionClient(Database.Get()); }

    // The main window shows a source of `type`; a PC signal reports
    // frame-rate code `frameRate`.
    static void ShowSourceOfType(int32_t type, int32_t frameRate = 9)
    {
        Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, type);
        VelkVideoContentInfo content {};
        content.Width = 1024;
        content.Height = 768;
        content.FrameRate = frameRate;
        std::vector<uint8_t> bytes(sizeof content);
        std::memcpy(bytes.data(), &content, sizeof content);
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, bytes);
    }

    Kit::Pin<RuziRiv::OptionDatabaseClass> Database;
};

inline std::string Utf8(const Kit::String& text)
{
    return text.ToUtf8();
}

// The source type of the PC input and the frame-rate code of 75 Hz.
inline constexpr int32_t VgaSourceType = 6;
inline constexpr int32_t HdmiSourceType = 5;
inline constexpr int32_t FrameRate75Hz = 13;

}  // namespace OptionDatabaseTest
