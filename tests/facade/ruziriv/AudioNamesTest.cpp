// The audio names of the banners and the audio key, stepping through the
// audio services, and the record of the service in use.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "platform/velk/Velk.h"

#include <cstring>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the texts that name what is playing, the step the audio key makes from one mode or
// service to the next, and the record of the service in use. The tests set the simulated
// middleware to a channel, override selected answers with Sim::TestMode, call Settings, then
// compare its result or the middleware calls it made. Overrides and recorded calls outlive a
// single check, so a test has to clear them before it relies on a new state.
class AudioNamesTest : public SettingsTest::Fixture {
protected:
    // Forget comes last so that the VELK_Set calls made here are not counted as calls of the code
    // under test. A failed ASSERT leaves only this helper, and the test itself runs on.
    void Tune(int32_t major, int32_t minor)
    {
        ASSERT_EQ(VELK_SetSource(0, 0), 0);
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {major, minor}), 0);
        Sim::TestMode::ClearProgram();
        Forget();
    }
    // The override holds until ClearProgram, which Tune also calls.
    static void ShowNonTunerInput() { Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, 5); }
};

TEST_F(AudioNamesTest, TheAudioKeyNamesWhatPlays)
{
    Tune(2, 1);
    EXPECT_EQ(Settings->GetAutoAudioName().ToUtf8(), "English");
    Kit::SetLanguage(Kit::LanguageSpanish);
    EXPECT_EQ(Settings->GetAutoAudioName().ToUtf8(), "Inglés");
    Kit::SetLanguage(Kit::LanguageEnglish);

    // A service without a language of three letters is just "Audio".
    Sim::TestMode::SetResult("VELK_GetAudioServiceInfo", VELK_ERROR);
    EXPECT_EQ(Settings->GetCurrentAudioService().ToUtf8(), "Audio");
    EXPECT_EQ(Settings->GetAutoAudioName().ToUtf8(), "Audio");

    // Tuning also drops the failing service query programmed above.
    Tune(3, 0);
    const char* modes[] = {"Mono", "Stereo", "SAP"};
    for (int32_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(VELK_SetPreferredAudioDecodeMode(mode), 0);
        EXPECT_EQ(Settings->GetAutoAudioName().ToUtf8(), modes[mode]);
    }
    // The set accepts mode 7, but there is no name for it, so the text is empty.
    ASSERT_EQ(VELK_SetPreferredAudioDecodeMode(7), 0);
    EXPECT_TRUE(Settings->GetAutoAudioName().IsEmpty());

    ShowNonTunerInput();
    EXPECT_EQ(Settings->GetAutoAudioName().ToUtf8(), "NOT AVAILABLE");

    Sim::TestMode::ClearProgram();
    Settings->SetOSDLock(true);
    EXPECT_TRUE(Settings->GetAutoAudioName().IsEmpty());
}

TEST_F(AudioNamesTest, TheAudioKeyStepsModesAndServices)
{
    struct Case {
        const char* name;
        int32_t major;
        int32_t minor;
        void (*program)();
        // The exact setter calls expected; an empty list means the key must change nothing.
        std::vector<std::string> set;
    };
    // The step is the current index plus one, wrapped at the count: 2 of three services gives 3
    // modulo 3, so 0. For -4 a plain signed remainder would be negative (-3 modulo 2 is -1), yet
    // the first service is expected.
    const Case cases[] = {
        {"analogue SAP back to mono",
         3,
         0,
         [] { Sim::TestMode::SetOutInt("VELK_GetPreferredAudioDecodeMode", 0, 2); },
         {"VELK_SetPreferredAudioDecodeMode(0)"}},
        {"analogue mono to stereo",
         3,
         0,
         [] { Sim::TestMode::SetOutInt("VELK_GetPreferredAudioDecodeMode", 0, 0); },
         {"VELK_SetPreferredAudioDecodeMode(1)"}},
        {"three services, the last back to the first",
         2,
         1,
         [] {
             Sim::TestMode::SetOutInt("VELK_GetNumAudioServices", 0, 3);
             Sim::TestMode::SetOutInt("VELK_GetCurrentAudioService", 0, 2);
         },
         {"VELK_SetAudioService(0, 0)"}},
        {"two services", 2, 1, [] {}, {"VELK_SetAudioService(0, 1)"}},
        {"one service", 5, 1, [] { Sim::TestMode::SetOutInt("VELK_GetNumAudioServices", 0, 1); }, {}},
        // 2^31 modulo the three services, without overflowing on the way.
        {"the largest index",
         2,
         1,
         [] {
             Sim::TestMode::SetOutInt("VELK_GetNumAudioServices", 0, 3);
             Sim::TestMode::SetOutInt("VELK_GetCurrentAudioService", 0, INT32_MAX);
         },
         {"VELK_SetAudioService(0, 2)"}},
        {"a negative index",
         2,
         1,
         [] { Sim::TestMode::SetOutInt("VELK_GetCurrentAudioService", 0, -4); },
         {"VELK_SetAudioService(0, 0)"}},
        {"off the tuner", 2, 1, [] { Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, 5); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tune(c.major, c.minor);
        // Runs after Tune, which would clear these overrides.
        c.program();
        Settings->AutoAudioSwitch();
        // Both setters are gathered, so a case also fails when the wrong kind of call is made.
        std::vector<std::string> set = Calls("VELK_SetAudioService");
        for (const std::string& call : Calls("VELK_SetPreferredAudioDecodeMode"))
            set.push_back(call);
        EXPECT_EQ(set, c.set);
    }

    // Clears the source type left by the last case; without the lock, this channel would step to
    // another service.
    Tune(2, 1);
    Settings->SetOSDLock(true);
    Settings->AutoAudioSwitch();
    EXPECT_THAT(Calls("VELK_Set"), IsEmpty());
}

TEST_F(AudioNamesTest, ServiceRecordOfAWindow)
{
    VelkAudioServiceInfo record {};
    // Fills the whole field and leaves no terminating zero, so the reader must stop at the field's
    // size of 64.
    std::memset(record.Name, 'M', sizeof record.Name);
    // Four bytes, to include the terminating zero.
    std::memcpy(record.Language, "spa", 4);
    record.Type = 3;
    record.Channels = 6;
    record.SampleRate = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    Sim::TestMode::SetResult("VELK_GetCurrentAudioServiceInfo", 0);
    Sim::TestMode::SetOut("VELK_GetCurrentAudioServiceInfo", 0, std::vector<uint8_t>(bytes, bytes + sizeof record));
    Kit::Pin<RuziRiv::CurrentAudioServiceInfo> info = Settings->GetCurrentAudioServiceInfo(1);
    EXPECT_THAT(Calls("VELK_GetCurrentAudioServiceInfo"), testing::SizeIs(1));
    EXPECT_EQ(info->ServiceName, Kit::String::FromChar(u'M', 64)) << "a full name is read within its field";
    EXPECT_EQ(info->AudioType, 3);
    EXPECT_EQ(info->Language, Kit::String("spa"));
    EXPECT_EQ(info->AudioWord, 6);
    EXPECT_EQ(info->SampleRate, 1);

    Forget();
    // A negative window is answered with defaults, without asking the middleware.
    info = Settings->GetCurrentAudioServiceInfo(-1);
    EXPECT_EQ(info->ServiceName, Kit::String("WBC"));
    EXPECT_EQ(info->AudioType, 0);
    EXPECT_THAT(Calls("VELK_GetCurrentAudioServiceInfo"), IsEmpty());
    // A failed query gives the placeholder text too.
    Sim::TestMode::SetResult("VELK_GetCurrentAudioServiceInfo", VELK_ERROR);
    info = Settings->GetCurrentAudioServiceInfo(0);
    EXPECT_EQ(info->Language, Kit::String("WBC"));
}

}  // namespace
