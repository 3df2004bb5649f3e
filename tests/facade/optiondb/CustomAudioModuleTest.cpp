// The product audio module: every record with its caption, items and bound
// sound property, and the audio selection that lists the programme's tracks
// on digital reception.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"

#include <functional>

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Covers the product's audio records, above all the one whose content depends on the reception. On
// an analogue channel that record offers fixed sound modes, and on a digital one it lists the
// programme's tracks under another caption and another bound setting. The tests tune the simulated
// main window, script the middleware's answers where a case needs it, and then inspect the list
// and the record. Tuning has to come before the list is used, because the expected content follows
// the channel.
const std::vector<RecordRow>& CustomAudioRows()
{
    // The trailing false marks rows whose getter need not return what was just set: the mute list
    // has three items but its setting reads back as 0 or 1 only. The last row describes the audio
    // selection in its analogue form, so it holds only while an analogue channel is tuned.
    static const std::vector<RecordRow> rows = {
        // The mute setting reads back as 0 or 1; no client looks this list up.
        {0x82000000, "", 3, Bind<&W::OnGetMute, &W::OnSetMute>, {"", "1/2 Mute", "Mute"}, Indices(3), false},
        {0x82000001, "Voice Enhancement", 2, Bind<&W::OnGetVoiceEnhancement, &W::OnSetVoiceEnhancement>, OffOn,
         Indices(2)},
        {0x82000002,
         "Dynamic Bass Boost",
         3,
         Bind<&W::OnGetDynamicBassBoost, &W::OnSetDynamicBassBoost>,
         {"Off", "Low", "High"},
         Indices(3)},
        {0x82000003, "Dynamic Range Control", 2, Bind<&W::OnGetDynamicRangeControl, &W::OnSetDynamicRangeControl>,
         OffOn, Indices(2)},
        {0x82000004, "Amplifier Volume", 0, Bind<&W::OnGetAmplifierVolume, &W::OnSetAmplifierVolume>, {}, {2}},
        {0x82000005, "", 2, Bind<&W::OnGetAmplifierMute, &W::OnSetAmplifierMute>, {"", "Amplifier Mute"}, Indices(2)},
        {0x82000006,
         "Speaker Preference",
         2,
         Bind<&W::OnGetQuickSpeakerPreference, &W::OnSetQuickSpeakerPreference>,
         {"TV Speakers", "Amplifier"},
         Indices(2),
         false},  // reads the amplifier's reported audio status
        {0x82000007, "Analog Audio", 3, Bind<&W::OnGetMTSKey, &W::OnSetMTSKey>, {"Mono", "Stereo", "SAP"}, Indices(3)},
    };
    return rows;
}

// Extends the shared fixture with tuning, which the audio selection depends on.
class CustomAudioModuleTest : public OptionDatabaseTest::Fixture {
protected:
    // The main window shows channel major-minor of the antenna tuner.
    static void Tune(int16_t major, int16_t minor)
    {
        // The source is chosen before the channel, since the channel belongs to the antenna tuner.
        // The helper returns void because the ASSERT macros require it.
        ASSERT_EQ(VELK_SetSource(0, 0), 0);
        ASSERT_EQ(VELK_SetChannel(0, VelkChannel {major, minor}), 0);
    }
};

TEST_F(CustomAudioModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    OpenStore();
    Tune(3, 0);  // an analogue channel
    // Minor number 0 above keeps the audio selection in its analogue form; a digital channel would
    // change the caption, texts and binding that the table expects.
    EXPECT_EQ(Database->CustomAudio->Options.Count(), RuziRiv::CustomAudioModule::OptionCount);
    ExpectRoundTrips(CustomAudioRows());
}

// Runs each reception through the same three checks: the item texts, the caption and the setting
// the record is bound to.
TEST_F(CustomAudioModuleTest, TheAudioSelectionListsWhatTheReceptionOffers)
{
    // Scripts one answer for the track query. The structure starts zeroed and the copy stops one
    // byte short, so the code stays terminated. The same answer serves every track, which is why
    // the two-letter case expects three identical texts.
    auto languageOf = [](const char* code) {
        VelkAudioServiceInfo info {};
        std::strncpy(info.Language, code, sizeof info.Language - 1);
        std::vector<uint8_t> bytes(sizeof info);
        std::memcpy(bytes.data(), &info, sizeof info);
        Sim::TestMode::SetResult("VELK_GetAudioServiceInfo", 0);
        Sim::TestMode::SetOut("VELK_GetAudioServiceInfo", 0, bytes);
    };
    // Scripts only the number of tracks; the language of each track still comes from the
    // simulator's own programme.
    auto tracks = [](int32_t count) {
        Sim::TestMode::SetResult("VELK_GetNumAudioServices", 0);
        Sim::TestMode::SetOutInt("VELK_GetNumAudioServices", 0, count);
    };
    // Twenty reported tracks are cut to sixteen entries. The first three keep their languages and
    // the other thirteen, which have none, fall back to "Unknown AC3".
    const std::vector<std::string> sixteen = {"eng",         "spa",         "eng",         "Unknown AC3",
                                              "Unknown AC3", "Unknown AC3", "Unknown AC3", "Unknown AC3",
                                              "Unknown AC3", "Unknown AC3", "Unknown AC3", "Unknown AC3",
                                              "Unknown AC3", "Unknown AC3", "Unknown AC3", "Unknown AC3"};
    struct Case {
        const char* Name;
        int16_t Major, Minor;
        std::function<void()> Program;
        const char* Caption;
        std::vector<std::string> Texts;
    };
    // A count of 0 or -3 gives one placeholder entry, not an empty list. The code "en" is not
    // taken as a language, so its tracks get the fallback text.
    const Case cases[] = {
        {"analogue channel", 3, 0, [] {}, "Analog Audio", {"Mono", "Stereo", "SAP"}},
        {"digital channel", 2, 1, [] {}, "Digital Audio", {"eng", "spa", "eng"}},
        {"no audio information", 2, 1, [&] { tracks(0); }, "Digital Audio", {"No Track Available"}},
        {"a negative count", 2, 1, [&] { tracks(-3); }, "Digital Audio", {"No Track Available"}},
        {"twenty tracks", 2, 1, [&] { tracks(20); }, "Digital Audio", sixteen},
        {"a two-letter code",
         4,
         1,
         [&] { languageOf("en"); },
         "Digital Audio",
         {"Unknown AC3", "Unknown AC3", "Unknown AC3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the answers scripted by the case before; otherwise its track count or language
        // would carry over into this one.
        Sim::TestMode::ClearProgram();
        Tune(c.Major, c.Minor);
        c.Program();
        int32_t focus = 0;
        // The list is used first, so that caption and binding are read after the record has met
        // this reception.
        EXPECT_EQ(Items(RuziRiv::OPTION_TYPE_MTS_KEY, focus), c.Texts);
        OptionDataClass* record = Record(RuziRiv::OPTION_TYPE_MTS_KEY);
        EXPECT_EQ(Utf8(record->Name), c.Caption);
        // The cases use minor number 0 for analogue and 1 for digital, which decides the expected
        // pair of getter and setter.
        const Kit::Int32LinkValue bound = c.Minor == 0
                                              ? Bind<&W::OnGetMTSKey, &W::OnSetMTSKey>(Settings.Get())
                                              : Bind<&W::OnGetMTSKeyDigital, &W::OnSetMTSKeyDigital>(Settings.Get());
        // Compares the links themselves, not their values, so the two settings are told apart even
        // when both hold the same number.
        EXPECT_TRUE(record->RefValue.Value() == bound);
    }
}

TEST_F(CustomAudioModuleTest, TheMuteListsShowNothingWhileTheSoundIsOn)
{
    // Starts muted, so the empty text checked below has to replace a text that was shown before.
    Settings->OnSetAmplifierMute(1);
    EXPECT_EQ(Utf8(Client().ShowList(RuziRiv::OPTION_TYPE_AMPLIFIER_MUTE).Text), "Amplifier Mute");
    Settings->OnSetAmplifierMute(0);
    const ListOptionView unmuted = Client().ShowList(RuziRiv::OPTION_TYPE_AMPLIFIER_MUTE);
    EXPECT_EQ(unmuted.Item, 0);
    EXPECT_EQ(Utf8(unmuted.Text), "");
}

}  // namespace
