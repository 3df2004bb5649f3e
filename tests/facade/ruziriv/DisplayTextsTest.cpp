// Display texts, the current channel's details and the caption services of
// the settings object.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/EventAgent.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// These tests check what the settings object turns middleware numbers and codes into: zone,
// resolution, channel, language, failure and timing texts, the details of the current channel and
// the caption service numbers. Most of them walk a table of inputs that mixes listed values with
// ones just outside, which usually give an empty text. Where the input comes from the middleware,
// its answer is programmed first, and a programmed answer stays in force for the calls that
// follow. Language cases set the menu language before they read a text.
class DisplayTextsTest : public SettingsTest::Fixture {};

TEST_F(DisplayTextsTest, TextTables)
{
    const struct {
        int32_t Zone;
        int32_t Dst;
        const char* Text;
    } zones[] = {{5, 1, "EDT"}, {2, 0, "PST"}, {0, 1, "AKDT"}, {8, 0, "SST"}, {9, 0, ""}, {-1, 0, ""}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.Zone);
        // The daylight flag picks between the two names of a zone: zone 5 with the flag on gives
        // EDT, zone 2 with it off gives PST. The zone numbers 9 and -1 have no name.
        Settings->OnSetDaylightSavingTime(z.Dst);
        // The zone as the middleware reports it.
        Sim::TestMode::SetOutInt("VELK_GetTimeZone", 0, z.Zone);
        EXPECT_EQ(Settings->GetTimeZoneAbbrev().ToUtf8(), z.Text);
    }
    // Drops the programmed time zone, so that the rest of the test runs on the simulated set's own
    // answers.
    Sim::TestMode::ClearProgram();

    const struct {
        int32_t Height;
        int32_t Scan;
        const char* Text;
    } resolutions[] = {{1080, 2, "1080p"}, {1080, 1, "1080i"}, {600, 2, ""},  {576, 1, "576i"},
                       {480, 2, "480p"},   {720, 1, "720p"},   {1100, 2, ""}, {479, 2, ""}};
    Kit::Pin<Structures::VideoContentInfo> video = Kit::New<Structures::VideoContentInfo>();
    for (const auto& r : resolutions) {
        SCOPED_TRACE(r.Height);
        video->Height = r.Height;
        video->ScanType = r.Scan;
        // The height must match exactly: 600, 1100 and 479 give no text. Scan type 1 reads as "i"
        // and 2 as "p" for 1080, but 720 is shown as "720p" even with scan type 1.
        EXPECT_EQ(Settings->GetResolutionString(video).ToUtf8(), r.Text);
    }
    EXPECT_EQ(Settings->GetResolutionString(nullptr).Length(), 0);

    EXPECT_EQ(Settings->GetChannelNumberStr(false, 5, 0), Kit::String("5"));
    // The minor number appears when the flag asks for it or when it is not 0, so 5 and 0 give "5"
    // or "5-0". A negative major number gives dashes whatever the minor number is.
    EXPECT_EQ(Settings->GetChannelNumberStr(true, 5, 0), Kit::String("5-0"));
    EXPECT_EQ(Settings->GetChannelNumberStr(false, 5, 3), Kit::String("5-3"));
    EXPECT_EQ(Settings->GetChannelNumberStr(true, -2, 1), Kit::String("---"));

    EXPECT_EQ(Settings->GetFullLangName("FRE"), Kit::String("French"));
    EXPECT_EQ(Settings->GetFullLangName("dut"), Kit::String("Dutch"));
    // An unlisted language gives an empty text here, while LanguageFromVELK in the next test hands
    // the code "kor" back unchanged.
    EXPECT_EQ(Settings->GetFullLangName("kor").Length(), 0);
}

TEST_F(DisplayTextsTest, LanguageNamesFollowTheMenuLanguage)
{
    const struct {
        const char* Code;
        int Language;
        const char* Text;
    } cases[] = {
        {"FRE", Kit::LanguageEnglish, "French"},  {"eng", Kit::LanguageFrench, "Anglais"},
        {"spa", Kit::LanguageSpanish, "Español"}, {"kor", Kit::LanguageEnglish, "kor"},
        {"9ab", Kit::LanguageEnglish, ""},        {"Kor", Kit::LanguageEnglish, ""},
        {"", Kit::LanguageEnglish, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        Kit::SetLanguage(c.Language);
        // Listed codes are found in capitals too, and their names come in the menu language. An
        // unlisted code comes back as it is only if it looks like one: "kor" does, while "Kor",
        // "9ab" and the empty code give nothing.
        EXPECT_EQ(Settings->LanguageFromVELK(c.Code).ToUtf8(), c.Text);
    }
}

TEST_F(DisplayTextsTest, EveryAcquireFailureHasItsNotice)
{
    const struct {
        int32_t Status;
        const char* Text;
    } cases[] = {
        {1, "No Signal"},
        {17, "No Signal"},
        {2, "No broadcast signals could be found. Please ensure your cable  is connected correctly."},
        {6, "No broadcast signals could be found. Please ensure your cable  is connected correctly."},
        {7, "No broadcast signals could be found. Please ensure your cable  is connected correctly."},
        {3, "NO VIDEO"},
        {4, "Channel Blocked"},
        {5, "This program exceeds the rating limit. Press 'MUTE' to enter PIN."},
        {20, "This program exceeds the rating limit. Press 'MUTE' to enter PIN."},
        {18, "Unsupported Video Signal"},
        {19, "Unsupported Video Signal"},
        {23, "Input Lock"},
        {48, "Please re-tune using the menu."},
        {0, ""},
        {8, ""},
        {0x10, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        // Neighbouring numbers can differ: 0x10 is 16 and has no notice, while 17 means no signal.
        EXPECT_EQ(Settings->GetFailReasonString(c.Status).ToUtf8(), c.Text);
    }
    // The same status 17 is asked for again, to show that the notice follows the menu language.
    Kit::SetLanguage(Kit::LanguageSpanish);
    EXPECT_EQ(Settings->GetFailReasonString(17).ToUtf8(), "Sin señal");
}

TEST_F(DisplayTextsTest, PcTimingText)
{
    Kit::Pin<Structures::VideoContentInfo> video = Kit::New<Structures::VideoContentInfo>();
    video->Width = 1024;
    video->Height = 768;
    // This flag has to be set for any timing text; with it cleared below, the same record gives an
    // empty one.
    video->RecordFlag7 = 1;
    const struct {
        int32_t Index;
        const char* Text;
    } cases[] = {{9, "1024x768/60Hz"}, {14, "1024x768/85Hz"}, {0, "1024x768/0Hz"},
                 {15, "1024x768/0Hz"}, {20, "1024x768/0Hz"},  {-1, "1024x768/0Hz"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        // An index without a known refresh rate, such as 0, 15 or -1, still gives the size,
        // followed by 0Hz.
        video->RecordWord10 = c.Index;
        EXPECT_EQ(Settings->GetVGAInfo(video).ToUtf8(), c.Text);
    }
    video->RecordFlag7 = 0;
    EXPECT_TRUE(Settings->GetVGAInfo(video).IsEmpty());
    EXPECT_TRUE(Settings->GetVGAInfo(nullptr).IsEmpty());

    // While the main window's source reports no signal, that is the text.
    auto* lost = Kit::New<Events::VELK_EVENT_SOURCE_ACQUIRED>();
    // 0x11 is 17, one of the two statuses the failure texts call "No Signal".
    lost->Status = 0x11;
    MainApp::EventAgent->InsertEvent(lost);
    EXPECT_EQ(Settings->GetVGAInfo(nullptr).ToUtf8(), "No Signal");
    video->RecordFlag7 = 1;
    // The lost signal wins over a record that would otherwise give a timing text, and over a
    // missing record as well.
    EXPECT_EQ(Settings->GetVGAInfo(video).ToUtf8(), "No Signal");
    MainApp::EventAgent->DeleteEvent(lost);
    // Once the event is gone the timing is back. The rate is 0Hz because the record still holds
    // the index -1 of the last table row.
    EXPECT_EQ(Settings->GetVGAInfo(video).ToUtf8(), "1024x768/0Hz");
}

TEST_F(DisplayTextsTest, ChannelDetailsOfTheTunerWindow)
{
    Kit::Pin<RuziRiv::CurrentChannelInfo> info = Settings->GetCurrentChannelDetailInfo();
    Kit::Pin<Structures::VirtualChannel> current = Settings->GetCurrentChannel();
    EXPECT_EQ(info->ChannelMajor, current->Major);
    EXPECT_EQ(info->ChannelMinor, current->Minor);
    // "WBC" is the name a fresh record starts with, so any other name shows that the record was
    // filled in.
    EXPECT_NE(info->ChannelName, Kit::String("WBC"));

    // A name that fills its field is read within it.
    VelkCurrentChannelInfo record {};
    // The name is filled to its last byte with no terminator, so reading it as an ordinary C
    // string would run on into the next fields. The expected length of 40 shows where the reading
    // stops.
    std::memset(record.Name, 'N', sizeof record.Name);
    record.Major = 9;
    record.ServiceKind = 2;
    Sim::TestMode::SetResult("VELK_GetCurrentChannelInfo", 0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    Sim::TestMode::SetOut("VELK_GetCurrentChannelInfo", 0, std::vector<uint8_t>(bytes, bytes + sizeof record));
    info = Settings->GetCurrentChannelDetailInfo();
    EXPECT_EQ(info->ChannelName.Length(), 40);
    EXPECT_EQ(info->ChannelMajor, 9);
    EXPECT_EQ(info->ServiceKind, 2);

    // Without a tuner window the record keeps its defaults.
    Sim::TestMode::SetResult("VELK_GetSourceType", -1);
    info = Settings->GetCurrentChannelDetailInfo();
    EXPECT_EQ(info->ChannelName, Kit::String("WBC"));
    EXPECT_EQ(info->ChannelMajor, 2);
    EXPECT_EQ(info->ChannelMinor, 1);
}

TEST_F(DisplayTextsTest, CaptionServicesCountFromZeroAndKeepTheRenderState)
{
    Kit::Pin<RuziRiv::ClosedCaptionService> service = Kit::New<RuziRiv::ClosedCaptionService>();
    service->Digital = 1;
    // The middleware counts from 1, so 2 here is sent as 3, basic 1 as 2 and advanced 4 as 5. The
    // getters take the one off again.
    service->Number = 2;
    Settings->SetCaptionService(service);
    Settings->SetBasicCaptionService(1);
    Settings->SetAdvanceCaptionService(4);
    EXPECT_THAT(Calls("VELK_Set"), Contains("VELK_SetCaptionService(0, 1, 3)"));
    EXPECT_THAT(Calls("VELK_SetPreferred"),
                ElementsAre("VELK_SetPreferredBasicCaptionService(2)", "VELK_SetPreferredAdvancedCaptionService(5)"));
    EXPECT_THAT(Traces, Contains(testing::HasSubstr("Set basic cc num")));
    EXPECT_THAT(Traces, Contains(testing::HasSubstr("Set advanced cc num")));
    EXPECT_EQ(Settings->GetBasicCaptionService(), 1);
    EXPECT_EQ(Settings->GetAdvanceCaptionService(), 4);
    Kit::Pin<RuziRiv::ClosedCaptionService> shown = Settings->GetCaptionService();
    EXPECT_EQ(shown->Digital, 1);
    EXPECT_EQ(shown->Number, 2);

    Sim::TestMode::SetResult("VELK_GetPreferredBasicCaptionService", -1);
    Sim::TestMode::SetResult("VELK_GetPreferredAdvancedCaptionService", -1);
    // When the middleware query fails, the basic service falls back to 2 and the advanced one to
    // 0.
    EXPECT_EQ(Settings->GetBasicCaptionService(), 2);
    EXPECT_EQ(Settings->GetAdvanceCaptionService(), 0);

    // With the lock on, none of the three setters may call the middleware. Forget comes after the
    // lock, so any calls made by setting it are not counted.
    Settings->SetOSDLock(true);
    Forget();
    Settings->SetCaptionService(service);
    Settings->SetBasicCaptionService(0);
    Settings->SetAdvanceCaptionService(0);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
