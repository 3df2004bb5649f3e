/*
 * Checks the system information list, a table of numbered rows with a caption and a value. The
 * fixture sets the list up once; a test then prepares the simulated middleware's answers, puts an
 * acquisition event into the application's event agent where the signal matters, calls Refresh()
 * and compares the rows' texts by index. Values change only with Refresh(), while captions follow
 * the menu language by themselves. The event agent and the language are shared beyond a single
 * test, so both are put back afterwards.
 */
#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/EventAgent.h"
#include "platform/velk/Velk.h"

#include <string>
#include <vector>

namespace {

class SystemInfoTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        // The base comes first because it provides Settings, from which the list is taken.
        Fixture::SetUp();
        Info = Settings->SystemInfo.Get();
        Info->Initialize();
    }

    // Undoes the set-up in reverse: the event is taken out of the agent and the list let go before
    // the base clears away what they rest on.
    void TearDown() override
    {
        if (Kept)
            MainApp::EventAgent.Get()->DeleteEvent(Kept);
        Kept = nullptr;
        Info = nullptr;
        Fixture::TearDown();
    }

    // The main window's kept acquisition event, of a tuner or an input.
    void Acquired(int32_t status, bool channel)
    {
        // Takes out the event of an earlier call, so that the agent holds one acquisition event at
        // a time and Refresh() cannot read an old status.
        if (Kept)
            MainApp::EventAgent.Get()->DeleteEvent(Kept);
        if (channel) {
            auto* event = Kit::New<Events::VELK_EVENT_CHANNEL_ACQUIRED>();
            event->Status = status;
            Kept = event;
        } else {
            auto* event = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
            event->Status = status;
            Kept = event;
        }
        MainApp::EventAgent.Get()->InsertEvent(Kept);
    }

    // The index must be below Info->Count, as the slot after the last row is null.
    std::string Value(int32_t item) { return Info->Items[item]->Value.ToUtf8(); }

    // Gives a record as the raw bytes the simulated middleware hands out, so Record has to be
    // plain data without pointers or owned members.
    template <class Record>
    static std::vector<uint8_t> Bytes(const Record& record)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        return {bytes, bytes + sizeof record};
    }

    Kit::Pin<RuziRiv::SystemInfo> Info;
    // Pinned here because the same event has to be handed back to the agent for deletion.
    Kit::Pin<Core::Event> Kept;
};

TEST_F(SystemInfoTest, InitializeRunsOnceAndMarksOnlyValueRows)
{
    // The second call, after the one in SetUp(); the count must stay at 45 and not grow.
    Info->Initialize();
    EXPECT_EQ(Info->Count, 45);
    EXPECT_EQ(Info->Items[1]->Caption, Kit::String("  Build Version: "));
    EXPECT_EQ(Info->Items[0]->Caption, Kit::String("Miscellaneous Info"));
    EXPECT_EQ(Info->Items[32]->Caption, Kit::String("  Connection Type: "));
    // The blank rows are one shared item, so the pointers are compared and not the texts.
    for (int32_t blank : {16, 24, 30, 40})
        EXPECT_EQ(Info->Items[blank], Info->Items[4]);
    EXPECT_EQ(Info->Items[45], nullptr);
}

// The captions follow a change of menu language, marked as before; the
// captions the system gives in English only stay so.
TEST_F(SystemInfoTest, CaptionsFollowTheMenuLanguage)
{
    Kit::SetLanguage(Kit::LanguageFrench);
    EXPECT_EQ(Info->Items[0]->Caption, Kit::String::FromUtf8("Informations diverses"));
    // A match at position 0 means that the translated caption still begins with the two blanks
    // that mark a value row.
    EXPECT_EQ(Info->Items[1]->Caption.ToUtf8().rfind("  ", 0), 0u);
    EXPECT_NE(Info->Items[1]->Caption, Kit::String("  Build Version: "));
    EXPECT_EQ(Info->Items[32]->Caption, Kit::String("  Connection Type: "));
    // Going back shows that the captions are looked up anew, and it leaves the language as other
    // tests expect it.
    Kit::SetLanguage(Kit::LanguageEnglish);
    EXPECT_EQ(Info->Items[1]->Caption, Kit::String("  Build Version: "));
    EXPECT_EQ(Info->Items[0]->Caption, Kit::String("Miscellaneous Info"));
}

TEST_F(SystemInfoTest, InputAndTunerStatusRows)
{
    struct Case {
        int32_t SourceType;
        int32_t Status;
        bool Channel;
        const char* Type;
        const char* State;
        const char* Band;
    };
    // Tuners and inputs number their states differently: 6 from a tuner and 0x15 from an input
    // both read "No Such Channel". A status with no text of its own, such as 0x85, reads
    // "Unknown".
    const Case cases[] = {
        {5, 0x10, false, "HDMI", "Source Acquired", "0"}, {1, 1, true, "RF", "Tuner not Locked", "Antenna"},
        {1, 6, true, "RF", "No Such Channel", "Antenna"}, {1, 0x85, true, "RF", "Unknown", "Antenna"},
        {10, 0x15, false, "DVI", "No Such Channel", "0"},
    };
    for (const Case& c : cases) {
        Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, c.SourceType);
        Acquired(c.Status, c.Channel);
        Info->Refresh();
        EXPECT_EQ(Value(7), c.Type) << c.Status;
        EXPECT_EQ(Value(8), c.State) << c.Status;
        EXPECT_EQ(Value(9), c.Band) << c.Status;
        if (c.SourceType != 1) {
            EXPECT_EQ(Value(11), "-");
        }
    }
}

TEST_F(SystemInfoTest, StreamAndOutputRows)
{
    Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, 5);
    Acquired(0x10, false);
    VelkVideoContentInfo video {};
    video.Width = 1920;
    // Video coded in blocks of 16 lines carries 1080 lines as 1088 (68 x 16); the row must show
    // the 1080 that are seen.
    video.Height = 1088;
    video.ScanType = 2;
    // A code and not a rate: 9 stands for the "60" expected below.
    video.FrameRate = 9;
    video.Format3D = 1;
    Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
    Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, Bytes(video));
    // A result other than 0 is a failed query, which gives "-" in the output rows; "Unknown" is
    // kept for answers that have no text.
    Sim::TestMode::SetResult("VELK_GetVideoOutputProps", 1);
    Info->Refresh();
    EXPECT_EQ(Value(18), "1920 x 1080");
    EXPECT_EQ(Value(19), "60");
    EXPECT_EQ(Value(20), "Progressive");
    EXPECT_EQ(Value(23), "2D");
    EXPECT_EQ(Value(26), "-");
    EXPECT_EQ(Value(29), "-");

    // Values outside a table never show an earlier signal's text.
    video.FrameRate = 20;
    video.ScanType = 7;
    video.Format3D = 9;
    Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, Bytes(video));
    VelkVideoOutputProps output {1920, 1080, 30, 2, 12};
    Sim::TestMode::SetResult("VELK_GetVideoOutputProps", 0);
    Sim::TestMode::SetOut("VELK_GetVideoOutputProps", 0, Bytes(output));
    Info->Refresh();
    EXPECT_EQ(Value(19), "Unknown");
    EXPECT_EQ(Value(20), "Unknown");
    EXPECT_EQ(Value(23), "Unknown");
    EXPECT_EQ(Value(26), "1920 x 1080");
    EXPECT_EQ(Value(27), "Unknown");
    EXPECT_EQ(Value(29), "-");

    // Without a stream every stream value is missing.
    Acquired(0x11, false);
    // The stream query still succeeds with the record prepared above, so the dashes come from the
    // event's status, 0x11 instead of 0x10.
    Info->Refresh();
    EXPECT_EQ(Value(18), "-");
    EXPECT_EQ(Value(21), "-");
}

TEST_F(SystemInfoTest, NetworkUsbAndVersionRows)
{
    VELK_Eth_Enable(0);
    VELK_WLAN_Enable(0);
    // Drops the two calls that switched the interfaces off, leaving those made by Refresh().
    Forget();
    Info->Refresh();
    EXPECT_EQ(Value(32), "Not Connected");
    // One query is enough with both interfaces off; the "&" stands for the pointer to the result.
    EXPECT_EQ(Calls("VELK_LAN_GetIFState"), std::vector<std::string> {"VELK_LAN_GetIFState(1, &)"});
    EXPECT_EQ(Value(42), "Unknown");
    EXPECT_EQ(Value(43), "0MB");
    EXPECT_EQ(Value(44), "0MB");
    EXPECT_EQ(Value(1).rfind("TAVIK2.", 0), 0u) << Value(1);

    const std::string other = "beta-tavik";
    std::vector<uint8_t> text(other.begin(), other.end());
    // The middleware's text ends with a zero, which the copy from the string does not include.
    text.push_back(0);
    Sim::TestMode::SetOut("VELK_GetFirmwareVersion", 0, text);
    Info->Refresh();
    // A version text of another form is shown unchanged.
    EXPECT_EQ(Value(1), other);
    // MM/DD/YYYY hh:mm:ss
    EXPECT_EQ(Value(2).size(), 19u);
    // Ten characters of date and a blank put the hour at 11 and 12, so the first colon is at 13;
    // with eight characters of time the length is 19.
    EXPECT_EQ(Value(2)[2], '/');
    EXPECT_EQ(Value(2)[13], ':');
}

}  // namespace
