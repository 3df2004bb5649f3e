// The audio module: every record with its caption, items and bound sound
// property, and the offsets of bass, treble and lip sync.

#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using namespace OptionDatabase;
using namespace OptionDatabaseTest;
using W = RuziRiv::Wrapper;

// Holds the audio records to a table of expected ids, captions, counts, bindings, texts and
// setting values, then drives single records through the client. The table goes to the round-trip
// test as a whole. The other tests write a setting, ask the client for a list or slider view and
// compare it, or act through the client and read the setting back. Database, settings and client
// come from the shared fixture, so state set in one step of a test carries into its next steps.
const std::vector<RecordRow>& AudioRows()
{
    // Built on the first call and kept, so the returned reference stays valid. Slider rows have
    // count 0, no texts and a single value. For bass and treble that value is 52, two above the
    // centre 50, and for lip sync it is 5, two above 3; balance and volume have no offset and use
    // plain 2. Two rows carry the caption "MTS", so tell records apart by id, not by caption.
    static const std::vector<RecordRow> rows = {
        {0x02000000, "MTS", 3, Bind<&W::OnGetMTS, &W::OnSetMTS>, {"Mono", "Stereo", "SAP"}, Indices(3)},
        {0x02000001, "Balance", 0, Bind<&W::OnGetBalance, &W::OnSetBalance>, {}, {2}},
        {0x02000002, "Bass", 0, Bind<&W::OnGetBass, &W::OnSetBass>, {}, {52}},
        {0x02000003, "Treble", 0, Bind<&W::OnGetTreble, &W::OnSetTreble>, {}, {52}},
        {0x02000004, "Volume", 0, Bind<&W::OnGetVolume, &W::OnSetVolume>, {}, {2}},
        {0x02000005, "Audyssey EQ", 2, Bind<&W::OnGetAudysseyEQ, &W::OnSetAudysseyEQ>, OffOn, Indices(2)},
        {0x02000006,
         "Dynamic Volume",
         3,
         Bind<&W::OnGetDynamicVolume, &W::OnSetDynamicVolume>,
         {"Off", "Low", "High"},
         Indices(3)},
        {0x02000007,
         "Audio Effect",
         4,
         Bind<&W::OnGetAudioEffect, &W::OnSetAudioEffect>,
         {"Basic", "Audyssey", "SRS", "Studio Sound"},
         Indices(4)},
        {0x02000008,
         "Equalizer",
         6,
         Bind<&W::OnGetEqualizerPreset, &W::OnSetEqualizerPreset>,
         {"Off", "Flat", "Rock", "Pop", "Classical", "Jazz"},
         Indices(6)},
        {0x02000009,
         "Optical Out (SPDIF)",
         3,
         Bind<&W::OnGetSpdifFormat, &W::OnSetSpdifFormat>,
         {"PCM", "AC3", "None"},
         Indices(3)},
        {0x0200000A,
         "Mute Preference",
         2,
         Bind<&W::OnGetMutePreference, &W::OnSetMutePreference>,
         {"Mute Internal", "Mute All"},
         Indices(2)},
        {0x0200000B, "Auto Volume Level", 2, Bind<&W::OnGetAutoVolumeLevel, &W::OnSetAutoVolumeLevel>, OffOn,
         Indices(2)},
        {0x0200000C, "SRS TruVolume", 2, Bind<&W::OnGetSRSTruVolume, &W::OnSetSRSTruVolume>, OffOn, Indices(2)},
        {0x0200000D, "SRS TruSurround", 2, Bind<&W::OnGetSRSTruSurround, &W::OnSetSRSTruSurround>, OffOn, Indices(2)},
        {0x0200000E, "SS TruVolume", 2, Bind<&W::OnGetSSTruVolume, &W::OnSetSSTruVolume>, OffOn, Indices(2)},
        {0x0200000F, "SS TruSurround HD", 2, Bind<&W::OnGetSSTruSurround, &W::OnSetSSTruSurround>, OffOn, Indices(2)},
        {0x02000010,
         "MTS",
         3,
         Bind<&W::OnGetDigitalPreference, &W::OnSetDigitalPreference>,
         {"English", "Spanish", "French"},
         Indices(3)},
        {0x02000011, "Lip Sync", 0, Bind<&W::OnGetLipSync, &W::OnSetLipSync>, {}, {5}},
        {0x02000012, "", 2, Bind<&W::OnGetMute, &W::OnSetMute>, {"", "Mute"}, Indices(2)},
        {0x02000013,
         "HDMI Output",
         2,
         Bind<&W::OnGetHDMIAudioOutput, &W::OnSetHDMIAudioOutput>,
         {"PCM", "Pass Through"},
         Indices(2)},
    };
    return rows;
}

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class AudioModuleTest : public OptionDatabaseTest::Fixture {};

TEST_F(AudioModuleTest, EveryRecordRoundTripsFromItsItemsThroughItsSetting)
{
    OpenStore();
    // Compares the module with its own constant, not with the table, so a new record also needs a
    // row in AudioRows.
    EXPECT_EQ(Database->Audio->Options.Count(), AudioModule::OptionCount);
    ExpectRoundTrips(AudioRows());
}

// Checks the offset in both directions: showing subtracts the centre from the setting, and moving
// the slider adds it back.
TEST_F(AudioModuleTest, OffsetSlidersShowTheSettingAroundTheirCentre)
{
    OpenStore();
    struct Case {
        int32_t Id;
        int32_t Setting;
        int32_t Shown;
        int32_t MovedTo;
        int32_t Written;
    };
    // Bass at 50 shows 0, and moving to -20 writes 50 - 20 = 30. Treble at 62 shows 12, and moving
    // to 0 writes 50. Lip sync is centred on 3, so moving to 5 writes 8.
    const Case cases[] = {
        {OPTION_TYPE_BASS, 50, 0, -20, 30},
        {OPTION_TYPE_TREBLE, 62, 12, 0, 50},
        {OPTION_TYPE_LIP_SYNC, 3, 0, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id);
        // Goes past the client and stores the raw setting, so the position on the next line can
        // only come from the subtraction when the slider is shown.
        Record(c.Id)->RefValue.Set(c.Setting);
        EXPECT_EQ(Client().ShowSlider(c.Id).Position, c.Shown);
        Client().ChangeSlider(c.Id, c.MovedTo);
        EXPECT_EQ(Record(c.Id)->RefValue.Get(), c.Written);
    }
}

TEST_F(AudioModuleTest, ListsStepAndShowTheirOwnTexts)
{
    OpenStore();
    // The equalizer wraps from "Jazz" to "Off".
    const ListOptionView stepped = Client().StepList(OPTION_TYPE_EQUALIZER, 5, +1);
    EXPECT_EQ(Utf8(stepped.Text), "Off");
    // Stepping also writes the setting; it does not just return the next text.
    EXPECT_EQ(Settings->OnGetEqualizerPreset(), 0);

    // The digital preference is captioned like the analogue one and lists
    // languages.
    Settings->OnSetDigitalPreference(1);
    const ListOptionView digital = Client().ShowList(OPTION_TYPE_DIGITAL_PREFERENCE);
    EXPECT_EQ(Utf8(digital.Caption), "MTS");
    EXPECT_EQ(Utf8(digital.Text), "Spanish");

    // An unmuted set shows nothing.
    Settings->OnSetMute(0);
    const ListOptionView mute = Client().ShowList(OPTION_TYPE_MUTE);
    // Item 0 is a real item whose text is empty, which differs from the unknown item a list
    // reports for a value it does not offer.
    EXPECT_EQ(mute.Item, 0);
    EXPECT_EQ(Utf8(mute.Text), "");
}

TEST_F(AudioModuleTest, CaptionsFollowTheMenuLanguageExceptTheFixedOnes)
{
    Kit::SetLanguage(Kit::LanguageFrench);
    EXPECT_EQ(Utf8(Client().ShowList(OPTION_TYPE_EQUALIZER).Caption), "Égaliseur");
    const ListOptionView hdmi = Client().ShowList(OPTION_TYPE_HDMI_AUDIO_OUTPUT);
    EXPECT_EQ(Utf8(hdmi.Caption), "HDMI Output");
    // French is still the menu language here, so the English item text shows that the items of
    // this record are fixed as well as its caption.
    Settings->OnSetHDMIAudioOutput(1);
    EXPECT_EQ(Utf8(Client().ShowList(OPTION_TYPE_HDMI_AUDIO_OUTPUT).Text), "Pass Through");
    Kit::SetLanguage(Kit::LanguageSpanish);
    EXPECT_EQ(Utf8(Client().ShowSlider(OPTION_TYPE_BASS).Caption), "Graves");
}

}  // namespace
