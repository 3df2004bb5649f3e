// The generic TV facade over the simulated middleware: the OSD lock, the
// getters' presets, the menu's numbering of picture modes and sizes, mute,
// the audio reset, the source list rules and source changes.

#include "facade/FacadeTestSupport.h"

#include "facade/wrapper/Wrapper.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds nothing to the shared fixture; the class exists so that these tests form their own suite,
// while the facade, the recorded calls and the recorded traces come from the base.
class WrapperTest : public FacadeTest::WrapperFixture {};

// While the OSD lock is on, a locked setter still writes its cache but goes
// no further than the lock check: one trace, no middleware call.
TEST_F(WrapperTest, LockedSettersWriteTheirCacheAndNothingElse)
{
    // One row per setter. The cache reader runs after the setter on the same facade, and expected
    // is looked at only when there is such a reader.
    struct Case {
        const char* name;
        std::function<void(Wrapper::Wrapper&)> set;
        std::function<int32_t(Wrapper::Wrapper&)> cache;  // null: no cache behind it
        int32_t expected;
    };
    // Two rows prove that nothing changed instead of showing a written cache: menu language 2
    // would select French, yet the kit stays at English, and a sleep timer of 30 still reads 0.
    // The mute row shows that the cache takes the caller's 5 as it is. A locked SetSource still
    // answers 0, while a locked SetTimer answers 1.
    const Case cases[] = {
        {"volume", [](auto& w) { w.OnSetVolume(20); }, [](auto& w) { return w.Volume; }, 20},
        {"mute", [](auto& w) { w.OnSetMute(5); }, [](auto& w) { return w.Mute; }, 5},
        {"brightness", [](auto& w) { w.OnSetBrightness(40); }, [](auto& w) { return w.Brightness; }, 40},
        {"backlight", [](auto& w) { w.OnSetBacklight(9); }, [](auto& w) { return w.Backlight; }, 9},
        {"red gain", [](auto& w) { w.OnSetRed_Gain(5); }, [](auto& w) { return w.Red_Gain; }, 5},
        {"blue offset", [](auto& w) { w.OnSetBlue_Offset(7); }, [](auto& w) { return w.Blue_Offset; }, 7},
        {"picture mode", [](auto& w) { w.OnSetVideoPreset(3); }, [](auto& w) { return w.VideoPreset; }, 3},
        {"picture size", [](auto& w) { w.OnSetViewMode(2); }, [](auto& w) { return w.ViewMode; }, 2},
        {"preferred size", [](auto& w) { w.OnSetPreferViewMode(0x205); }, [](auto& w) { return w.PreferViewMode; },
         0x205},
        {"digital noise reduction", [](auto& w) { w.OnSetDigitalNR(2); }, [](auto& w) { return w.DigitalNR; }, 2},
        {"analogue audio mode", [](auto& w) { w.OnSetMTS(2); }, [](auto& w) { return w.MTS; }, 2},
        {"external output mute", [](auto& w) { w.OnSetMutePreference(1); }, [](auto& w) { return w.MutePreference; },
         1},
        {"source", [](auto& w) { EXPECT_EQ(w.SetSource(0, 15), 0); }, nullptr, 0},
        {"swap sources", [](auto& w) { w.SwapSource(); }, nullptr, 0},
        {"language", [](auto& w) { w.SetLanguage(2); }, [](auto&) { return Kit::GetLanguage(); }, Kit::LanguageEnglish},
        {"sleep timer", [](auto& w) { w.SetSleepTimer(30); }, [](auto& w) { return w.GetSleepTimer(); }, 0},
        {"timer record", [](auto& w) { EXPECT_EQ(w.SetTimer(nullptr), 1); }, nullptr, 0},
        {"channel name", [](auto& w) { w.SetChannelName(Kit::New<Structures::VirtualChannel>(2, 1), "News"); }, nullptr,
         0},
        {"add to ring", [](auto& w) { w.AddChannelToRing(1, Kit::New<Structures::VirtualChannel>(2, 1)); }, nullptr, 0},
        {"remove from ring", [](auto& w) { w.RemoveChannelFromRing(0, Kit::New<Structures::VirtualChannel>(-1, -1)); },
         nullptr, 0},
        {"automatic time update", [](auto& w) { w.SetAutoTimeUpdate(1); }, nullptr, 0},
        {"DPMS", [](auto& w) { w.SetDpms(true); }, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock is set before Forget(), so the exact matches below see only what the setter
        // itself leaves behind.
        Facade->SetOSDLock(true);
        Forget();
        c.set(*Facade);
        // An empty std::function tests as false here; calling it would throw.
        if (c.cache) {
            EXPECT_EQ(c.cache(*Facade), c.expected);
        }
        // ElementsAre with one entry demands exactly one trace, so a setter that passed through
        // the lock check twice, for instance by way of another locked setter, would fail here.
        EXPECT_THAT(Traces, ElementsAre(FacadeTest::LockTrace));
        EXPECT_THAT(Calls(), IsEmpty());
    }

    // Getters are never blocked.
    Forget();
    // The lock is still on from the last row, so the recorded middleware call shows that the
    // getter does not consult it.
    Facade->OnGetRed_Gain();
    EXPECT_THAT(Calls(), ElementsAre("VELK_GetColorTemperatureGain(0, &)"));
    EXPECT_THAT(Traces, IsEmpty());

    // Unlocked, the same setter reaches the middleware.
    Facade->SetOSDLock(false);
    // Drops the getter's call and anything recorded while unlocking, leaving the volume setter
    // alone in the lists.
    Forget();
    Facade->OnSetVolume(20);
    EXPECT_THAT(Calls(), ElementsAre("VELK_SetVolume(20)"));
    EXPECT_THAT(Traces, ElementsAre("Set Volume 20"));
}

// The window number and the running animation act as probes. Both start away from their reset
// state, so finding them unchanged shows that the locked call stopped early, and finding them
// cleared shows that the unlocked call went through.
TEST_F(WrapperTest, ResetAllUnderTheLockDoesNothingAndOtherwiseResetsTheSet)
{
    Facade->Window = 1;
    Facade->StartAnimation();
    Facade->SetOSDLock(true);
    Forget();
    Facade->ResetAll();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Traces, ElementsAre(FacadeTest::LockTrace));
    EXPECT_EQ(Facade->Window, 1);
    EXPECT_TRUE(Facade->IsAnimating());

    Facade->SetOSDLock(false);
    // Puts a real channel in the recall memory first; otherwise the -1 expected after the reset
    // would prove nothing.
    Facade->RecordLastChannel(7, 1);
    Forget();
    testing::internal::CaptureStdout();
    Facade->ResetAll();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Facade->Window, 0);
    EXPECT_FALSE(Facade->IsAnimating());
    EXPECT_EQ(Facade->LastChannel->Major, -1);
    // Matched as a substring because the reset may print other text around the date.
    EXPECT_THAT(printed, HasSubstr("day[1] mon[0] year[106]"));
    // The list fixes number and order: the local time is set first and VELK_Reset comes last. Only
    // the beginning of the time call is compared, so its argument is left open. The traces below
    // are checked more loosely, as a superset in any order.
    EXPECT_THAT(Calls(), ElementsAre(testing::StartsWith("VELK_SetLocalTime("), "VELK_Reset(0)"));
    EXPECT_THAT(Traces, testing::IsSupersetOf({"The setup settings are reset", "The channel settings are reset",
                                               "System will be reset"}));
}

TEST_F(WrapperTest, InitializeKeepsAnExistingLastChannel)
{
    // The address is kept, not a copy, because the test asks whether a second Initialize() leaves
    // the same object in place. Code that holds this object would lose touch with the facade if it
    // were replaced.
    Structures::VirtualChannel* kept = Facade->LastChannel;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Major, -1);
    kept->Major = 9;
    // The window and the lock are moved away from their initial state so that the second
    // Initialize() has something to undo; the last-channel object is the part that must survive
    // it.
    Facade->Window = 1;
    Facade->SetOSDLock(true);
    Facade->Initialize();
    EXPECT_EQ(Facade->LastChannel.Get(), kept);
    EXPECT_EQ(Facade->Window, 0);
    EXPECT_FALSE(Facade->OSDLock);
}

// A getter whose middleware call fails answers its preset value. The presets
// the facade adds itself (a failed picture-mode, PIP or sound-switch read)
// are neutral: the middleware's preset 0, one window, switched off.
TEST_F(WrapperTest, FailingGettersAnswerTheirPresets)
{
    // Each row pairs one middleware call with the getter that depends on it and the value the
    // getter must fall back to.
    struct Case {
        const char* call;
        std::function<int32_t(Wrapper::Wrapper&)> get;
        int32_t expected;
    };
    // A preset goes through the same translation as a value that was read: for a failed
    // picture-mode read the middleware's preset 0 becomes menu number 2, which is why that row
    // expects 2 and not 0.
    const Case cases[] = {
        {"VELK_GetVolume", [](auto& w) { return w.OnGetVolume(); }, 33},
        {"VELK_GetBrightness", [](auto& w) { return w.OnGetBrightness(); }, 33},
        {"VELK_GetSaturation", [](auto& w) { return w.OnGetColor(); }, 33},
        {"VELK_GetHue", [](auto& w) { return w.OnGetTint(); }, 33},
        {"VELK_GetContrast", [](auto& w) { return w.OnGetContrast(); }, 0},
        {"VELK_GetNumSources", [](auto& w) { return w.GetNumSources(); }, 10},
        {"VELK_GetSourceType", [](auto& w) { return w.GetSourceType(15); }, 1},
        {"VELK_GetMedium", [](auto& w) { return w.OnGetAntCableIn(); }, 1},
        {"VELK_GetViewMode", [](auto& w) { return w.OnGetViewMode(); }, 1},
        {"VELK_GetPreferredViewMode", [](auto& w) { return w.OnGetPreferViewMode(); }, 1},
        {"VELK_GetPreferredAudioDecodeMode", [](auto& w) { return w.OnGetMTS(); }, 1},
        {"VELK_GetAudioDecodeMode", [](auto& w) { return w.GetAudioDecodeMode(); }, 1},
        {"VELK_GetSpeaker", [](auto& w) { return int32_t {w.GetSpeaker()}; }, 1},
        {"VELK_GetNumAudioServices", [](auto& w) { return w.HasAlternateAudio(); }, 0},
        {"VELK_GetPreferredAudioLanguage", [](auto& w) { return w.OnGetDigitalPreference(); }, 0},
        {"VELK_IsSourceSelectable", [](auto& w) { return int32_t {w.IsSourceSelectable(0, 15)}; }, 0},
        {"VELK_GetVideoContentInfo", [](auto& w) { return w.GetVideoAspectRatio(); }, -1},
        {"VELK_GetNumChannelsInRing", [](auto& w) { return w.GetNumChannelsInRing(0); }, 0},
        {"VELK_GetVideoPreset", [](auto& w) { return w.OnGetVideoPreset(); }, 2},
        {"VELK_GetDualWindowMode", [](auto& w) { return w.GetPIPState(); }, 0},
        {"VELK_GetTruSurround", [](auto& w) { return w.OnGetSRSTruSurround(); }, 0},
        {"VELK_GetTruVolume", [](auto& w) { return w.OnGetSRSTruVolume(); }, 0},
        {"VELK_GetStudioSoundTruSurround", [](auto& w) { return w.OnGetSSTruSurround(); }, 0},
        {"VELK_GetStudioSoundTruVolume", [](auto& w) { return w.OnGetSSTruVolume(); }, 0},
        {"VELK_GetAEQ", [](auto& w) { return w.OnGetAudysseyEQ(); }, 0},
        {"VELK_GetVolumeLevelling", [](auto& w) { return w.OnGetAutoVolumeLevel(); }, 0},
    };
    // Values the simulated set holds that differ from the presets.
    VELK_SetVolume(70);
    // A switch that is off would read 0 whether or not the getter noticed the failure, so these
    // must be on for the expected 0 to mean anything.
    VELK_SetTruSurround(1);
    VELK_SetVolumeLevelling(1);
    VELK_SetDualWindow(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Any result other than 0 counts as a failure. It is programmed for this one call and
        // cleared at the end of the round, so that a row never runs with the previous row's
        // failure.
        Sim::TestMode::SetResult(c.call, 1);
        // Keeps the getters' error messages out of the test output; their text is not compared
        // here. The capture has to be ended in every round, because GoogleTest allows only one at
        // a time.
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.get(*Facade), c.expected);
        testing::internal::GetCapturedStdout();
        Sim::TestMode::ClearProgram(c.call);
    }
}

TEST_F(WrapperTest, TextsFromTheMiddlewareStayInsideTheirBuffers)
{
    EXPECT_EQ(Facade->GetFirmwareVersion(), Kit::String("tavik2.244.22.12-sim"));

    // A version text that fills its buffer without a terminating zero.
    Sim::TestMode::SetOut("VELK_GetFirmwareVersion", 0, std::vector<uint8_t>(300, 'A'));
    // The 300 programmed bytes contain no zero, so the text has to be cut by length, at 255
    // characters, instead of being read until a terminator turns up.
    EXPECT_EQ(Facade->GetFirmwareVersion().Length(), 255);
    Sim::TestMode::ClearProgram();

    Sim::TestMode::SetResult("VELK_GetFirmwareVersion", 1);
    testing::internal::CaptureStdout();
    // A failed read yields an empty text and a message on standard output, not an old or partly
    // filled version.
    EXPECT_TRUE(Facade->GetFirmwareVersion().IsEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cannot get the firmware version info.\n");
    Sim::TestMode::ClearProgram();

    // Only a complete three-letter language code names an audio track.
    std::vector<uint8_t> record(80, 0);
    // The facade takes the language text from byte 68 of the record. With two letters written, the
    // zero at byte 70 ends the text early, and the answer must be empty.
    record[68] = 'e';
    record[69] = 'n';
    Sim::TestMode::SetOut("VELK_GetAudioServiceInfo", 0, record);
    EXPECT_TRUE(Facade->GetAudioServiceLang(0).IsEmpty());
    // Now bytes 68 to 70 hold three letters and byte 71 is still zero, which is the one accepted
    // form.
    record[70] = 'g';
    Sim::TestMode::SetOut("VELK_GetAudioServiceInfo", 0, record);
    EXPECT_EQ(Facade->GetAudioServiceLang(0), Kit::String("eng"));
    record[71] = 'x';  // four letters and no terminating zero
    Sim::TestMode::SetOut("VELK_GetAudioServiceInfo", 0, record);
    EXPECT_TRUE(Facade->GetAudioServiceLang(0).IsEmpty());

    // The preferred audio language goes out as three letters and a zero.
    Facade->OnSetDigitalPreference(7);
    Facade->OnSetDigitalPreference(1);
    // Preference 7 goes out as eng and 1 as spa, so a number without a language of its own still
    // sends a complete code.
    EXPECT_THAT(Calls("VELK_SetPreferredAudioLanguage"),
                ElementsAre("VELK_SetPreferredAudioLanguage(\"eng\")", "VELK_SetPreferredAudioLanguage(\"spa\")"));
    // The getter turns the language code back into the menu's number.
    EXPECT_EQ(Facade->OnGetDigitalPreference(), 1);
}

// The menu numbers picture modes and sizes differently from the middleware.
TEST_F(WrapperTest, PictureModesAndSizesAreTranslatedBothWays)
{
    // Writing and reading have separate tables because the two translations are not exact
    // inverses. Picture modes 9 and -1 both go out as 8, and 8 reads back as 0.
    struct Case {
        const char* what;
        std::function<void(Wrapper::Wrapper&, int32_t)> set;
        const char* setCall;
        const char* getCall;
        std::function<int32_t(Wrapper::Wrapper&)> get;
        std::vector<std::pair<int32_t, int32_t>> written;  // menu -> middleware
        std::vector<std::pair<int32_t, int32_t>> read;     // middleware -> menu
    };
    // Both size rows share the low digits' numbering: menu 5 is middleware 6, 6 is 0 and 7 is 5.
    // The picture size ignores higher bits when reading, so 0x305 gives 7. The preferred size
    // carries some of them along, so 0x205 goes out as 0x206, but drops 0x1000: 0x1006 goes out as
    // 0 and 0x1005 reads as 7.
    const Case cases[] = {
        {"picture mode",
         [](auto& w, int32_t v) { w.OnSetVideoPreset(v); },
         "VELK_SetVideoPreset",
         "VELK_GetVideoPreset",
         [](auto& w) { return w.OnGetVideoPreset(); },
         {{0, 8}, {1, 4}, {2, 0}, {3, 1}, {4, 6}, {5, 5}, {6, 2}, {7, 7}, {9, 8}, {-1, 8}},
         {{0, 2}, {1, 3}, {2, 6}, {3, 0}, {4, 1}, {5, 5}, {6, 4}, {7, 7}, {8, 0}}},
        {"picture size",
         [](auto& w, int32_t v) { w.OnSetViewMode(v); },
         "VELK_SetViewMode",
         "VELK_GetViewMode",
         [](auto& w) { return w.OnGetViewMode(); },
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 0}, {7, 5}, {9, 1}},
         {{0, 0}, {4, 4}, {5, 7}, {6, 5}, {7, 0}, {0x305, 7}}},
        {"preferred size",
         [](auto& w, int32_t v) { w.OnSetPreferViewMode(v); },
         "VELK_SetPreferredViewMode",
         "VELK_GetPreferredViewMode",
         [](auto& w) { return w.OnGetPreferViewMode(); },
         {{0x205, 0x206}, {0x107, 0x105}, {0x1006, 0x000}},
         {{0x306, 0x305}, {0x105, 0x107}, {0x1005, 0x007}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [menu, middleware] : c.written) {
            Forget();
            c.set(*Facade, menu);
            // Calls are recorded with decimal numbers, so the preferred size 0x206 is expected as
            // "(0, 518)". The list was emptied just before, which makes this a check for exactly
            // one call per written value.
            EXPECT_THAT(Calls(), ElementsAre(std::string(c.setCall) + "(0, " + std::to_string(middleware) + ")"))
                << "menu value " << menu;
        }
        for (auto [middleware, menu] : c.read) {
            // The answer is programmed into the getter instead of being set beforehand, so reading
            // is tested without relying on the writing direction.
            Sim::TestMode::SetOutInt(c.getCall, 0, middleware);
            EXPECT_EQ(c.get(*Facade), menu) << "middleware value " << middleware;
        }
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(WrapperTest, MuteIsNormalisedForTheMiddlewareAndReadAsAFlag)
{
    // The value is normalised only on its way out: the cache keeps the caller's 5, while the
    // middleware receives 1 and the trace says true.
    Facade->OnSetMute(5);
    EXPECT_EQ(Facade->Mute, 5);
    EXPECT_THAT(Calls(), ElementsAre("VELK_SetMute(8, 1)"));
    EXPECT_THAT(Traces, ElementsAre("Set Audio mute true"));
    // The flag arrives as a single byte, and every value but 0 means muted. 0x80 catches a
    // comparison with 1 as well as a signed test for greater than zero.
    for (uint8_t flag : {uint8_t {0}, uint8_t {1}, uint8_t {0x80}}) {
        Sim::TestMode::SetOut("VELK_GetMute", 0, {flag});
        // The cast to int makes a failure message show a number, since a uint8_t would be printed
        // as a character.
        EXPECT_EQ(Facade->OnGetMute(), flag != 0 ? 1 : 0) << int {flag};
    }
}

TEST_F(WrapperTest, AudioResetRunsEveryStepAndUnmutesOnlyAMutedSet)
{
    // The muted flag sets the state of the simulated set before the reset, and failing lists the
    // calls that report an error together with their result.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> failing;
        bool muted;
        std::vector<std::string> calls;
        std::string printed;
    };
    // These four calls are made in this order in every row, even when earlier ones fail. The mute
    // state is read last and decides whether an unmute call follows.
    const std::vector<std::string> steps = {"VELK_SetPreferredAudioDecodeMode(1)",
                                            "VELK_SetPreferredAudioLanguage(\"eng\")", "VELK_ResetAudioDefaults()",
                                            "VELK_GetMute(&)"};
    // Works on a copy, so the common steps stay unchanged for the other rows.
    auto with = [&steps](std::vector<std::string> more) {
        std::vector<std::string> all = steps;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The failing calls get different results, 3 to 6, so each printed line can be tied to its own
    // call. In the last row the set really is muted, but since the read fails with 7 no unmute
    // call is made.
    const Case cases[] = {
        {"not muted", {}, false, steps, ""},
        {"muted", {}, true, with({"VELK_SetMute(8, 0)"}), ""},
        {"every step fails",
         {{"VELK_SetPreferredAudioDecodeMode", 3},
          {"VELK_SetPreferredAudioLanguage", 4},
          {"VELK_ResetAudioDefaults", 5},
          {"VELK_SetMute", 6}},
         true,
         with({"VELK_SetMute(8, 0)"}),
         "VELK_SetPreferredAudioDecodeMode returned error: 3\nVELK_SetPreferredAudioLanguage returned error: 4\n"
         "VELK_ResetAudioDefaults returned error: 5\nVELK_SetMute returned error: 6\n"},
        {"mute state unknown", {{"VELK_GetMute", 7}}, true, steps, "VELK_GetMute returned error: 7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing comes first because the previous row may have programmed VELK_SetMute to fail,
        // which would spoil the preparation on the next line. For the same reason this row's
        // failures are installed only after the mute state is set.
        Sim::TestMode::ClearProgram();
        VELK_SetMute(8, c.muted ? 1 : 0);
        for (auto [call, result] : c.failing)
            Sim::TestMode::SetResult(call, result);
        // The preparing VELK_SetMute call must not count as one of the reset's own.
        Forget();
        testing::internal::CaptureStdout();
        Facade->ResetAudio();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(Calls(), c.calls);
        // The trace appears once and reads the same whether or not steps failed; failures show
        // only in the printed text.
        EXPECT_THAT(Traces, ElementsAre("The audio settings are reset"));
    }
}

// The simulated set's source list starts 0 (tuner), 29 (digital tuner),
// 1 (composite), 12 (component), 15 (HDMI) ... ten sources in all.
TEST_F(WrapperTest, SourceListSearchRules)
{
    // Callers have two results to tell apart: a negative source gives -1, but an unknown one gives
    // the number of sources, which is one past the last valid position.
    EXPECT_EQ(Facade->GetSourceIndex(-1), -1);
    EXPECT_EQ(Facade->GetSourceIndex(15), 4);
    EXPECT_EQ(Facade->GetSourceIndex(23), 10);  // not in the list: the count

    // Four sources of types 1, 10, 3 and 5.
    Sim::Tv& tv = Sim::Tv::Instance();
    // Together with the untouched first entry this gives source 0 with type 1, source 29 with type
    // 10, source 1 with type 3 and source 12 with type 5.
    tv.FindSource(29)->Type = 10;
    tv.FindSource(1)->Type = 3;
    tv.FindSource(12)->Type = 5;
    // Only the reported count is cut to 4. The other six sources still exist in the simulated set
    // but lie beyond the end of the search.
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 4);
    struct Case {
        int32_t start, type, occurrence, expected;
    };
    // The expected value is a source number, not a position. In the first row, source 29 at
    // position 1 is the first match and source 12 at position 3 the second, so 12 is the answer. A
    // start of 20 becomes position 3, where type 5 is found and type 3 is not.
    const Case cases[] = {
        {0, 5, 2, 12},                   // type 10 counts as 5: position 1 is the first match
        {0, 5, 1, 29},  {0, 5, 0, 29},   // occurrence below 1 counts as 1
        {0, 10, 1, -1},                  // and is never found as itself
        {-3, 1, 1, 0},                   // start below 0 counts as 0
        {1, 1, 1, -1},  {20, 5, 1, 12},  // start beyond the list searches the last position only
        {20, 3, 1, -1}, {0, 5, 3, -1},   // the list ends first
    };
    for (const Case& c : cases)
        EXPECT_EQ(Facade->GetSourceByType(c.start, c.type, c.occurrence), c.expected)
            << c.start << ", " << c.type << ", " << c.occurrence;

    // Replaces the programmed count of 4. With an empty list, "not found" from GetSourceIndex is
    // 0, the same number a filled list gives for its first entry, so a caller has to compare with
    // the count.
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 0);
    EXPECT_EQ(Facade->GetSourceIndex(15), 0);
    EXPECT_EQ(Facade->GetSourceByType(0, 1, 1), -1);
}

TEST_F(WrapperTest, SourceChangesRememberTheSourceLeft)
{
    // Nothing has been left yet, so there is no source to recall and the call reports false. The
    // main window starts on the tuner, hence window 0 below.
    EXPECT_FALSE(Facade->SetLastSource());
    EXPECT_EQ(Facade->GetTunerWindow(), 0);

    // From the tuner to HDMI: the tuner is remembered, and recalled.
    EXPECT_EQ(Facade->SetSource(0, 15), 0);
    EXPECT_EQ(Facade->LastSource, 0);
    EXPECT_EQ(Facade->GetTunerWindow(), -1);  // the sub window shows nothing
    Forget();
    EXPECT_TRUE(Facade->SetLastSource());
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 0)"));
    // The recall is itself a source change and remembers the HDMI source it left, so repeated
    // recalls go back and forth between the two.
    EXPECT_EQ(Facade->LastSource, 15);

    // Leaving an external application or the media player remembers nothing;
    // selecting the source already shown neither.
    for (int32_t unremembered : {22, 24}) {
        // Resetting the memory to -1 makes any remembering visible. The next line goes to the
        // middleware directly, so the facade's own bookkeeping stays out of the preparation.
        Facade->LastSource = -1;
        ASSERT_EQ(VELK_SetSource(0, unremembered), 0);
        Facade->SetSource(0, 15);
        EXPECT_EQ(Facade->LastSource, -1) << unremembered;
    }
    // The last round already ended on source 15, so this selects what is being shown.
    Facade->SetSource(0, 15);
    EXPECT_EQ(Facade->LastSource, -1);
}

TEST_F(WrapperTest, MainWindowToTunerSwitchesOnlyWhenNeeded)
{
    // The main window already shows the tuner: -1 reports that nothing was switched, and no source
    // call is made.
    EXPECT_EQ(Facade->SetMainWindowToTuner(), -1);
    EXPECT_THAT(Calls("VELK_SetSource"), IsEmpty());

    ASSERT_EQ(VELK_SetSource(0, 16), 0);
    Forget();
    // When a switch is needed the result is the source that was left, here 16, which is also
    // remembered for the recall.
    EXPECT_EQ(Facade->SetMainWindowToTuner(), 16);
    EXPECT_THAT(Calls("VELK_SetSource"), ElementsAre("VELK_SetSource(0, 0)"));
    EXPECT_EQ(Facade->LastSource, 16);
}

TEST_F(WrapperTest, MenuLanguagesMapToTheKitsVariants)
{
    // Numbers without a language of their own, 0 and 7, fall back to English. Spanish and French
    // come first, so that the 0 row really has to change the language.
    const std::pair<int32_t, int> cases[] = {
        {1, Kit::LanguageSpanish}, {2, Kit::LanguageFrench}, {0, Kit::LanguageEnglish}, {7, Kit::LanguageEnglish}};
    for (auto [menu, kit] : cases) {
        Facade->SetLanguage(menu);
        EXPECT_EQ(Kit::GetLanguage(), kit) << menu;
    }
    // The traces are not cleared between rows, so the list holds all four in order. The fallback
    // is traced like a normal choice.
    EXPECT_THAT(Traces, ElementsAre("Set menu language to Spanish", "Set menu language to French",
                                    "Set menu language to English", "Set menu language to English"));
}

TEST_F(WrapperTest, TwoWindowsTakeTheAudioModeToTheSubWindowToo)
{
    Facade->OnSetMTS(2);
    // The filter keeps only the calls that set something, so any state the facade reads along the
    // way does not matter here.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetPreferredAudioDecodeMode(2)"));
    VELK_SetDualWindow(1);
    // Needed because VELK_SetDualWindow would itself pass the filter below.
    Forget();
    Facade->OnSetMTS(2);
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetPreferredAudioDecodeMode(2)", "VELK_SetAudioDecodeMode(1, 2)"));
}

TEST_F(WrapperTest, FailedFreezeKeepsTheCachedState)
{
    Sim::TestMode::SetResult("VELK_SetVideoFreezeState", 9);
    testing::internal::CaptureStdout();
    Facade->OnSetIsFrozen(true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "VELK_SetVideoFreezeState error: 9\n");
    // The cached state changes only after the middleware has accepted the call, unlike the setters
    // in the lock test, which write their cache even when they go no further.
    EXPECT_FALSE(Facade->IsFrozen);
    Sim::TestMode::ClearProgram();
    Facade->OnSetIsFrozen(true);
    // The same request succeeds once the programmed failure is gone, so the earlier one left
    // nothing behind that blocks a retry.
    EXPECT_TRUE(Facade->IsFrozen);
    EXPECT_TRUE(Facade->OnGetIsFrozen());
}

}  // namespace
