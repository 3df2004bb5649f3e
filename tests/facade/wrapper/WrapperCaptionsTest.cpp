// Captions, parental ratings and locks of the generic TV facade over the
// simulated middleware: what each setter hands the middleware, the OSD lock,
// the getters' presets, the caption and lock resets.

#include "facade/FacadeTestSupport.h"

#include "facade/wrapper/Wrapper.h"
#include "platform/velk/Velk.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Action = std::function<void(Wrapper::Wrapper&)>;
using Getter = std::function<int32_t(Wrapper::Wrapper&)>;

// Gives these tests their own suite name over the shared fixture. A test sets the scene through
// the facade or the simulated middleware, calls Forget() to drop what was recorded so far, acts,
// and then compares Calls() and Traces. The simulated set keeps its state for the length of a
// test, so earlier steps and table rows affect later ones.
class WrapperCaptionsTest : public FacadeTest::WrapperFixture {};

// Each setter's middleware calls and trace, and the getter reading the value
// back from the middleware.
TEST_F(WrapperCaptionsTest, SettersHandTheMiddlewareTheirValues)
{
    // One setter with what it must leave behind: the middleware calls in order, the traces in
    // order, and the value its getter then reads.
    struct Case {
        const char* name;
        Action set;
        std::vector<std::string> calls;
        std::vector<std::string> traces;
        Getter get;  // null: nothing to read back
        int32_t readBack;
    };
    // The rows run in this order on one facade. "captions on" must come before the two service
    // rows, which expect rendering to return to 1. Several rows pin a conversion: mask 0x1FE loses
    // its ninth bit and arrives as 254 (0xFE), unrated 5 and panel lock 7 both become 1, and
    // language 5 falls back to "eng". The age and child rows set one rating and read a higher one,
    // 3 then 5 and 1 then 2. The movie row passes 1, 0 and reads back 1, so the middle argument is
    // the value stored.
    const Case cases[] = {
        {"captions on",
         [](auto& w) { w.OnSetClosedCaptionState(1); },
         {"VELK_SetCaptionRenderState(0, 1)"},
         {"Set Closed Caption render state 1"},
         [](auto& w) { return w.OnGetClosedCaptionState(); },
         1},
        {"decode mode",
         [](auto& w) { w.OnSetCCPreference(2); },
         {"VELK_SetCaptionDecodeMode(2)"},
         {"Set Closed Captions decode mode 2"},
         [](auto& w) { return w.OnGetCCPreference(); },
         2},
        // The menu counts services from 0, the middleware from 1; rendering
        // is off while the service changes and as it was afterwards.
        {"basic service",
         [](auto& w) { w.OnSetBasicCCMode(0); },
         {"VELK_GetCaptionRenderState(0, &)", "VELK_SetCaptionRenderState(0, 0)",
          "VELK_SetPreferredBasicCaptionService(1)", "VELK_SetCaptionRenderState(0, 1)"},
         {"Set basic cc num 0"},
         [](auto& w) { return w.OnGetBasicCCMode(); },
         0},
        {"advanced service",
         [](auto& w) { w.OnSetAdvancedCCMode(5); },
         {"VELK_GetCaptionRenderState(0, &)", "VELK_SetCaptionRenderState(0, 0)",
          "VELK_SetPreferredAdvancedCaptionService(6)", "VELK_SetCaptionRenderState(0, 1)"},
         {"Set advanced cc num 5"},
         [](auto& w) { return w.OnGetAdvancedCCMode(); },
         5},
        {"analogue style",
         [](auto& w) { w.SetBasicCaptionProperty(3, 9); },
         {"VELK_SetBasicCaptionProperty(3, 9)"},
         {"Set Basic Captions Propety 3 9"},
         [](auto& w) { return w.GetBasicCaptionProperty(3); },
         9},
        // Only states 0 to 2 reach the middleware.
        {"parental state 3",
         [](auto& w) { w.OnSetParentalLocks(3); },
         {},
         {"Set Parental Lock State 3"},
         [](auto& w) { return w.ParentalLocks; },
         3},
        {"parental state 1",
         [](auto& w) { w.OnSetParentalLocks(1); },
         {"VELK_SetParentalLocksState(1)"},
         {"Set Parental Lock State 1"},
         [](auto& w) { return w.OnGetParentalLocks(); },
         1},
        {"lock mask",
         [](auto& w) { w.SetParentalLocksMask(0x1FE); },
         {"VELK_SetParentalLocksMask(254)"},
         {},
         [](auto& w) { return int32_t {w.GetParentalLocksMask()}; },
         0xFE},
        {"age rating",
         [](auto& w) { w.SetUsAgeRating(3, 0x10000, 1, 1); },
         {"VELK_SetUsAgeRating(3, 65536, 1, 1)"},
         {"Set USA TV Age Rating 3 Content 65536 Graduation 1 to 1"},
         [](auto& w) { return int32_t {w.GetUsAgeRating(5, 0x10000)}; },
         1},
        {"child rating",
         [](auto& w) { w.SetUsChildRating(1, 0x1111111, 1, 1); },
         {"VELK_SetUsChildRating(1, 17895697, 1, 1)"},
         {"Set USA TV Child Rating 1 Content 17895697 Graduation 1 to 1"},
         [](auto& w) { return int32_t {w.GetUsChildRating(2, 0x1111111)}; },
         1},
        {"movie rating",
         [](auto& w) { w.SetUsMovieRating(4, 1, 0); },
         {"VELK_SetUsMovieRating(4, 1, 0)"},
         {"Set USA Movie Rating 4 Graduation 1 to 0"},
         [](auto& w) { return int32_t {w.GetUsMovieRating(4)}; },
         1},
        {"Canadian level",
         [](auto& w) { w.SetCanadaLevel(1, 3, 1, 1); },
         {"VELK_SetCanadaLevel(1, 3, 1, 1)"},
         {"Set Canada Rating 1 Level 3 Graduation 1 to 1"},
         [](auto& w) { return int32_t {w.GetCanadaLevel(1, 5)}; },
         1},
        {"unrated shows",
         [](auto& w) { w.OnSetBlockUnratedContent(5); },
         {"VELK_SetUnratedContent(1)"},
         {"Set Unrated Content 1"},
         [](auto& w) { return w.OnGetBlockUnratedContent(); },
         1},
        {"every channel",
         [](auto& w) { w.SetChannelLock(Kit::New<Structures::VirtualChannel>(-1, -1), true); },
         {"VELK_SetChannelLock(-1, -1, 1)"},
         {},
         nullptr,
         0},
        {"source lock",
         [](auto& w) { w.SetSourceLock(15, true); },
         {"VELK_SetSourceLock(15, 1)"},
         {},
         [](auto& w) { return int32_t {w.GetSourceLock(15)}; },
         1},
        {"panel lock",
         [](auto& w) { w.OnSetPanelLock(7); },
         {"VELK_SetFrontPanelLockState(1)"},
         {},
         [](auto& w) { return w.OnGetPanelLock(); },
         1},
        {"rating language",
         [](auto& w) { w.SetPreferRatingLanguage(1); },
         {"VELK_SetPreferredRatingLanguage(\"spa\")"},
         {},
         nullptr,
         0},
        {"rating language French",
         [](auto& w) { w.SetPreferRatingLanguage(2); },
         {"VELK_SetPreferredRatingLanguage(\"fre\")"},
         {},
         nullptr,
         0},
        {"rating language other",
         [](auto& w) { w.SetPreferRatingLanguage(5); },
         {"VELK_SetPreferredRatingLanguage(\"eng\")"},
         {},
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous row's calls and traces would still be in the lists, and the
        // exact comparisons below would fail.
        Forget();
        c.set(*Facade);
        // The match is exact and ordered, so an additional query by a setter fails the row just as
        // a missing call does.
        EXPECT_THAT(Calls(), ElementsAreArray(c.calls));
        EXPECT_THAT(Traces, ElementsAreArray(c.traces));
        // The getter runs after the calls and traces have been compared, because it calls the
        // middleware itself and would add to them.
        if (c.get) {
            EXPECT_EQ(c.get(*Facade), c.readBack);
        }
        Collect();
    }
    // The service changes left the captions on, as they found them.
    EXPECT_EQ(Facade->OnGetClosedCaptionState(), 1);
}

// The eleven digital caption style properties: each caches its value and
// writes it under its own number; the reset puts "Auto" back in a fixed order.
TEST_F(WrapperCaptionsTest, DigitalCaptionStyleUsesTheMiddlewaresPropertyNumbers)
{
    // Member pointers tie a property number to its setter, getter and cache field, so one loop
    // body can check the whole family.
    struct Case {
        int32_t id;
        void (Wrapper::Wrapper::*set)(int32_t);
        int32_t (Wrapper::Wrapper::*get)();
        int32_t Wrapper::Wrapper::*cache;
    };
    using W = Wrapper::Wrapper;
    // The id is the number the middleware must see. A new property needs its own row here and a
    // place in the reset order checked below.
    const Case cases[] = {
        {0, &W::OnSetCC708_WinJustification, &W::OnGetCC708_WinJustification, &W::CC708_WinJustification},
        {1, &W::OnSetCC708_WinColor, &W::OnGetCC708_WinColor, &W::CC708_WinColor},
        {2, &W::OnSetCC708_WinOpacity, &W::OnGetCC708_WinOpacity, &W::CC708_WinOpacity},
        {3, &W::OnSetCC708_FontSize, &W::OnGetCC708_FontSize, &W::CC708_FontSize},
        {4, &W::OnSetCC708_FontStyle, &W::OnGetCC708_FontStyle, &W::CC708_FontStyle},
        {5, &W::OnSetCC708_EdgeColor, &W::OnGetCC708_EdgeColor, &W::CC708_EdgeColor},
        {6, &W::OnSetCC708_EdgeType, &W::OnGetCC708_EdgeType, &W::CC708_EdgeType},
        {7, &W::OnSetCC708_FontColor, &W::OnGetCC708_FontColor, &W::CC708_FontColor},
        {8, &W::OnSetCC708_FontOpacity, &W::OnGetCC708_FontOpacity, &W::CC708_FontOpacity},
        {9, &W::OnSetCC708_BgColor, &W::OnGetCC708_BgColor, &W::CC708_BgColor},
        {10, &W::OnSetCC708_BgOpacity, &W::OnGetCC708_BgOpacity, &W::CC708_BgOpacity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A different value for each property, so a setter wired to the wrong number or field
        // shows up: id 3 writes 35 and id 10 writes 42.
        const int32_t value = 0x20 + c.id;
        Forget();
        ((*Facade).*c.set)(value);
        EXPECT_EQ((*Facade).*c.cache, value);
        // For id 3 the one call expected is "VELK_SetAdvancedCaptionProperty(3, 35)".
        EXPECT_THAT(Calls(), ElementsAre("VELK_SetAdvancedCaptionProperty(" + std::to_string(c.id) + ", " +
                                         std::to_string(value) + ")"));
        EXPECT_THAT(Traces,
                    ElementsAre("Set Advance Captions Propety " + std::to_string(c.id) + " " + std::to_string(value)));
        // The getter asks the middleware, not the cache.
        (*Facade).*c.cache = 0;
        // With the cache just zeroed, the value can come back only from the middleware.
        EXPECT_EQ(((*Facade).*c.get)(), value);
    }

    // Drops the calls of the loop, so that the list below holds the reset's writes alone.
    Forget();
    Facade->ResetAdvanceCaptionProperty();
    // The colour has its top bit set and is recorded as a signed number, so 0xFF000000 appears as
    // -16777216 in the call text.
    const std::string autoColour = std::to_string(static_cast<int32_t>(0xFF000000u));
    // The order is part of the check: font colour and opacity, background, font size and style,
    // edge, then window colour, opacity and justification. It does not follow the property
    // numbers, so a reset that looped from 0 to 10 would fail.
    EXPECT_THAT(
        Calls(),
        ElementsAre("VELK_SetAdvancedCaptionProperty(7, " + autoColour + ")", "VELK_SetAdvancedCaptionProperty(8, 4)",
                    "VELK_SetAdvancedCaptionProperty(9, " + autoColour + ")", "VELK_SetAdvancedCaptionProperty(10, 4)",
                    "VELK_SetAdvancedCaptionProperty(3, 3)", "VELK_SetAdvancedCaptionProperty(4, 7)",
                    "VELK_SetAdvancedCaptionProperty(5, " + autoColour + ")", "VELK_SetAdvancedCaptionProperty(6, 6)",
                    "VELK_SetAdvancedCaptionProperty(1, " + autoColour + ")", "VELK_SetAdvancedCaptionProperty(2, 4)",
                    "VELK_SetAdvancedCaptionProperty(0, 4)"));
    // Only the first trace is compared, which leaves open what is traced for the single writes
    // after it.
    EXPECT_EQ(Traces.front(), "Reset Advance Captions Propety");
    // The reset brings the cache into line as well as the middleware: size 3 is the value sent in
    // the call (3, 3).
    EXPECT_EQ(Facade->CC708_FontSize, 3);
    EXPECT_EQ(Facade->OnGetCC708_EdgeColor(), static_cast<int32_t>(0xFF000000u));
}

// Under the OSD lock a locked setter writes its cache and goes no further
// than the lock check; the operations that are not locked go on.
TEST_F(WrapperCaptionsTest, TheOsdLockStopsTheLockedOperationsOnly)
{
    // One operation tried under the lock, with the cached field it should still change, if it has
    // one.
    struct Case {
        const char* name;
        Action set;
        std::function<int32_t(Wrapper::Wrapper&)> cache;  // null: no cache behind it
        int32_t expected;
    };
    // Row order matters for "style reset": it expects the font size 2 that the "font size" row
    // cached, which shows that a reset under the lock leaves the cache alone instead of writing
    // its default 3.
    const Case locked[] = {
        {"decode mode", [](auto& w) { w.OnSetCCPreference(2); }, [](auto& w) { return w.CCPreference; }, 2},
        {"basic service", [](auto& w) { w.OnSetBasicCCMode(3); }, [](auto& w) { return w.BasicCCMode; }, 3},
        {"advanced service", [](auto& w) { w.OnSetAdvancedCCMode(4); }, [](auto& w) { return w.AdvancedCCMode; }, 4},
        {"font size", [](auto& w) { w.OnSetCC708_FontSize(2); }, [](auto& w) { return w.CC708_FontSize; }, 2},
        {"window colour", [](auto& w) { w.OnSetCC708_WinColor(0xAB); }, [](auto& w) { return w.CC708_WinColor; }, 0xAB},
        {"style reset", [](auto& w) { w.ResetAdvanceCaptionProperty(); }, [](auto& w) { return w.CC708_FontSize; }, 2},
        {"analogue style", [](auto& w) { w.SetBasicCaptionProperty(1, 1); }, nullptr, 0},
        {"sample text", [](auto& w) { w.ShowSampleCCText(true, Kit::String("ABC123"), 350, 50); }, nullptr, 0},
        {"parental state", [](auto& w) { w.OnSetParentalLocks(1); }, [](auto& w) { return w.ParentalLocks; }, 1},
        {"lock mask", [](auto& w) { w.SetParentalLocksMask(2); }, nullptr, 0},
        {"age rating", [](auto& w) { w.SetUsAgeRating(3, 0, 1, 1); }, nullptr, 0},
        {"child rating", [](auto& w) { w.SetUsChildRating(1, 0, 1, 1); }, nullptr, 0},
        {"movie rating", [](auto& w) { w.SetUsMovieRating(2, 1, 1); }, nullptr, 0},
        {"Canadian level", [](auto& w) { w.SetCanadaLevel(0, 2, 1, 1); }, nullptr, 0},
        {"unrated shows", [](auto& w) { w.OnSetBlockUnratedContent(1); }, [](auto& w) { return w.BlockUnratedContent; },
         1},
        {"channel lock", [](auto& w) { w.SetChannelLock(Kit::New<Structures::VirtualChannel>(-1, -1), true); }, nullptr,
         0},
        {"source lock", [](auto& w) { w.SetSourceLock(15, true); }, nullptr, 0},
    };
    // The lock stays on for both tables, so the second one shows operations that pass while it is
    // held.
    Facade->SetOSDLock(true);
    for (const Case& c : locked) {
        SCOPED_TRACE(c.name);
        Forget();
        c.set(*Facade);
        if (c.cache) {
            // The cache takes the new value although the middleware is not told, so the two can
            // differ after a locked call. Code that needs the value in force has to ask the
            // getter.
            EXPECT_EQ(c.cache(*Facade), c.expected);
        }
        // The lock trace stands alone: the setter's usual text, such as "Set Closed Captions
        // decode mode 2", must not appear, because the setter stops before tracing it.
        EXPECT_THAT(Traces, ElementsAre(FacadeTest::LockTrace));
        EXPECT_THAT(Calls(), IsEmpty());
        Collect();
    }

    // ResetLock changes channel locks and ratings, which are refused one by one in the table
    // above. It still has to get through without a lock trace, so it cannot be built on the locked
    // setters.
    const Case open[] = {
        {"captions", [](auto& w) { w.OnSetClosedCaptionState(1); }, [](auto& w) { return w.ClosedCaptionState; }, 1},
        {"panel lock", [](auto& w) { w.OnSetPanelLock(1); }, [](auto& w) { return w.PanelLock; }, 1},
        {"rating language", [](auto& w) { w.SetPreferRatingLanguage(0); }, nullptr, 0},
        {"lock reset", [](auto& w) { w.ResetLock(); }, nullptr, 0},
    };
    for (const Case& c : open) {
        SCOPED_TRACE(c.name);
        Forget();
        c.set(*Facade);
        if (c.cache) {
            EXPECT_EQ(c.cache(*Facade), c.expected);
        }
        // These operations may trace text of their own, so the check rules out the lock trace and
        // leaves the rest open.
        EXPECT_THAT(Traces, testing::Not(testing::Contains(FacadeTest::LockTrace)));
        EXPECT_THAT(Calls(), testing::Not(IsEmpty()));
    }
}

// A getter whose middleware call fails answers its preset value.
TEST_F(WrapperCaptionsTest, FailingGettersAnswerTheirPresets)
{
    // The middleware call to fail, the getter that depends on it, and the answer expected in its
    // place.
    struct Case {
        const char* call;
        Getter get;
        int32_t expected;
    };
    // The presets are values as the facade reports them, and not all are 0: decode mode answers 1,
    // the basic service 2 and the font size 1.
    const Case cases[] = {
        {"VELK_GetCaptionRenderState", [](auto& w) { return w.OnGetClosedCaptionState(); }, 0},
        {"VELK_GetCaptionDecodeMode", [](auto& w) { return w.OnGetCCPreference(); }, 1},
        {"VELK_GetPreferredBasicCaptionService", [](auto& w) { return w.OnGetBasicCCMode(); }, 2},
        {"VELK_GetPreferredAdvancedCaptionService", [](auto& w) { return w.OnGetAdvancedCCMode(); }, 0},
        {"VELK_GetBasicCaptionProperty", [](auto& w) { return w.GetBasicCaptionProperty(3); }, 0},
        {"VELK_GetAdvancedCaptionProperty", [](auto& w) { return w.OnGetCC708_FontSize(); }, 1},
        {"VELK_GetParentalLocksState", [](auto& w) { return w.OnGetParentalLocks(); }, 0},
        {"VELK_GetParentalLocksMask", [](auto& w) { return int32_t {w.GetParentalLocksMask()}; }, 0},
        {"VELK_GetUsAgeRating", [](auto& w) { return int32_t {w.GetUsAgeRating(5, 0)}; }, 0},
        {"VELK_GetUsChildRating", [](auto& w) { return int32_t {w.GetUsChildRating(2, 0)}; }, 0},
        {"VELK_GetUsMovieRating", [](auto& w) { return int32_t {w.GetUsMovieRating(7)}; }, 0},
        {"VELK_GetCanadaLevel", [](auto& w) { return int32_t {w.GetCanadaLevel(0, 6)}; }, 0},
        {"VELK_GetUnratedContent", [](auto& w) { return w.OnGetBlockUnratedContent(); }, 0},
        {"VELK_GetSourceLock", [](auto& w) { return int32_t {w.GetSourceLock(15)}; }, 0},
        // A failed panel-lock read keeps the value last set.
        {"VELK_GetFrontPanelLockState", [](auto& w) { return w.OnGetPanelLock(); }, 1},
    };
    // Values the simulated set holds that differ from the presets.
    Facade->OnSetClosedCaptionState(1);
    // Set to 2 because the preset is 1. If both were the same, the test could not tell a preset
    // from a successful read.
    Facade->OnSetCCPreference(2);
    // Menu service 5 against the preset 2.
    Facade->OnSetBasicCCMode(5);
    Facade->OnSetAdvancedCCMode(3);
    Facade->SetBasicCaptionProperty(3, 4);
    // Font size 2 against the preset 1.
    Facade->OnSetCC708_FontSize(2);
    Facade->OnSetParentalLocks(2);
    Facade->SetParentalLocksMask(6);
    // The 1 is the value stored and the 0 after it the graduation, so a working read would answer
    // 1 where the failed one must answer 0. The three rating calls below follow the same pattern.
    Facade->SetUsAgeRating(5, 0, 1, 0);
    Facade->SetUsChildRating(2, 0, 1, 0);
    Facade->SetUsMovieRating(7, 1, 0);
    Facade->SetCanadaLevel(0, 6, 1, 0);
    Facade->OnSetBlockUnratedContent(1);
    Facade->SetSourceLock(15, true);
    // The exception in this list: here the value set is also the value expected, since a failed
    // read leaves the panel lock at what was last set. A fixed answer of 0 would fail the row.
    Facade->OnSetPanelLock(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A result other than 0 counts as failure. It is programmed for this one call, so the
        // values set above stay in the simulated set.
        Sim::TestMode::SetResult(c.call, 1);
        EXPECT_EQ(c.get(*Facade), c.expected);
        // Takes the failure back before the next row, so that one call at a time is failing.
        Sim::TestMode::ClearProgram(c.call);
    }
}

TEST_F(WrapperCaptionsTest, CaptionServiceInfoKeepsTheLanguageInsideItsField)
{
    // The raw bytes the middleware would fill in. The language starts at offset 8 and takes four
    // bytes, and the flags at 12 and 16 follow it.
    std::vector<uint8_t> record(20, 0);
    record[8] = 's';
    record[9] = 'p';
    record[10] = 'a';
    record[11] = 'X';  // no terminating zero inside the field
    record[12] = 1;    // easy reader
    record[16] = 0;
    Sim::TestMode::SetResult("VELK_GetCaptionServiceInfo", 0);
    // Puts these bytes into the call's output, so the test decides what lies directly behind the
    // language field.
    Sim::TestMode::SetOut("VELK_GetCaptionServiceInfo", 0, record);
    Structures::CaptionServiceInfo* info = Facade->GetCaptionServiceInfo(true, 1);
    ASSERT_NE(info, nullptr);
    // Exactly four characters. A read that ran on to the next zero would also take the 1 at offset
    // 12 and return five.
    EXPECT_EQ(info->Language, Kit::String("spaX"));
    EXPECT_EQ(info->Flag1, 0);
    // The 1 at offset 12 comes out as Flag2, while Flag1 stays 0.
    EXPECT_EQ(info->Flag2, 1);
    // The request is two little-endian 32-bit numbers. The bool becomes 1, and service 1, counted
    // from 0 by the caller, becomes 2 for the middleware.
    EXPECT_THAT(Calls(), ElementsAre("VELK_GetCaptionServiceInfo(0, [01 00 00 00 02 00 00 00], &)"));

    // A service the programme does not carry.
    Sim::TestMode::ClearProgram();
    Forget();
    Sim::TestMode::SetResult("VELK_GetCaptionServiceInfo", VELK_ERROR_NOT_FOUND);
    // A failed query answers null instead of an empty record, so callers must test the pointer
    // before reading the language.
    EXPECT_EQ(Facade->GetCaptionServiceInfo(false, 2), nullptr);
    // Again one higher than the caller's number: service 2 is asked for as 3, and false goes out
    // as 0.
    EXPECT_THAT(Calls(), ElementsAre("VELK_GetCaptionServiceInfo(0, [00 00 00 00 03 00 00 00], &)"));
    EXPECT_THAT(Traces, ElementsAre("Get captions service info 0 3 0 0 0"));
}

TEST_F(WrapperCaptionsTest, SampleTextIsCutToItsBuffer)
{
    // Three cases: a text that fits, one that is too long, and switching the sample off.
    Facade->ShowSampleCCText(true, Kit::String("ABC123"), 350, 50);
    Facade->ShowSampleCCText(true, Kit::String("ABCDEFGHIJKLMNOPQRST"), 350, 50);
    Facade->ShowSampleCCText(false, Kit::String("ABC123"), 350, 50);
    // Twenty letters are cut to the first fifteen, A to O, and the length passed is that of the
    // cut text, 15 and not 20. Switching off changes the first argument to 0 and still sends text
    // and position.
    EXPECT_THAT(Calls(), ElementsAre("VELK_ShowAdvancedSampleCaptionText(1, \"ABC123\", 6, 350, 50)",
                                     "VELK_ShowAdvancedSampleCaptionText(1, \"ABCDEFGHIJKLMNO\", 15, 350, 50)",
                                     "VELK_ShowAdvancedSampleCaptionText(0, \"ABC123\", 6, 350, 50)"));
}

// Every step of the caption reset is tried; the failures are reported.
TEST_F(WrapperCaptionsTest, CaptionResetGoesOnAfterFailedSteps)
{
    // Fails the four steps that follow the style reset. The style writes use another call and go
    // on succeeding.
    for (const char* call : {"VELK_SetCaptionRenderState", "VELK_SetPreferredBasicCaptionService",
                             "VELK_SetPreferredAdvancedCaptionService", "VELK_SetCaptionDecodeMode"})
        Sim::TestMode::SetResult(call, VELK_ERROR);
    // The failures are printed to standard output and not traced, so the output has to be captured
    // before the reset runs.
    testing::internal::CaptureStdout();
    Facade->ResetClosedCaption();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failed to reset RenderState to default\nFailed to reset PreferredBasic to default\n"
              "Failed to reset PreferredAdvanced to default\nFailed to reset DecodeMode to default\n");
    const std::vector<std::string> calls = Calls();
    // Eleven style writes and the four steps. The services are set without the render state being
    // switched off and on around them, which would add calls. This is an ASSERT because the
    // iterator arithmetic below needs at least four entries.
    ASSERT_EQ(calls.size(), 15u);
    // The defaults in order: render state 2, service 1 for both kinds, which is 0 in the menu's
    // count, and decode mode 2.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 4, calls.end()),
                ElementsAre("VELK_SetCaptionRenderState(0, 2)", "VELK_SetPreferredBasicCaptionService(1)",
                            "VELK_SetPreferredAdvancedCaptionService(1)", "VELK_SetCaptionDecodeMode(2)"));
    EXPECT_EQ(Traces.front(), "The CC settings are reset");

    // Under the OSD lock only the style reset is held back.
    Sim::TestMode::ClearProgram();
    // Programmed failures are cleared first, so that the lock is the one thing that can hold calls
    // back here.
    Facade->SetOSDLock(true);
    Forget();
    Facade->ResetClosedCaption();
    // The eleven style writes are gone and the four steps remain. Those steps must therefore
    // bypass the facade's own service and decode mode setters, which the lock would stop.
    EXPECT_EQ(Calls().size(), 4u);
}

// "Enable On Timer" edits the enabled flag of the active timer record like
// the other timer properties: in the buffered record, or straight through to
// the middleware when buffering is off.
TEST_F(WrapperCaptionsTest, EnableTimerEditsTheActiveTimerRecord)
{
    // Stored directly in the middleware, so that the facade finds an existing record under id 3.
    VelkTimerRecord record {};
    record.Start = VelkTime {0, 30, 7, 1, 0, 110, 0, 0, 0};
    // All seven day bits are set, which gives the record days to run on.
    record.DaysOfWeek = 0x7F;
    ASSERT_EQ(VELK_SetTimer(3, record), 0);
    // Later timer properties act on this id. Whatever the selection itself calls is dropped by the
    // Forget() that follows.
    Facade->OnSetActiveTimerId(3);
    Forget();

    Facade->OnSetEnableTimer(5);
    // The property keeps the raw 5, while the record holds a flag, so the getter below answers 1.
    EXPECT_EQ(Facade->EnableTimer, 5);
    // Buffering is on at this point, so the edit stays in the facade's record and nothing is sent
    // yet.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Facade->OnGetEnableTimer(), 1);
    // Called with null, it writes out the buffered record. The read after buffering is switched
    // off depends on this step.
    EXPECT_EQ(Facade->SetTimer(nullptr), 0);

    Facade->TimerBuffered = false;
    EXPECT_EQ(Facade->OnGetEnableTimer(), 1);  // read back from the middleware
    Forget();
    Facade->OnSetEnableTimer(0);
    // Unbuffered, the edit reads the record, changes the flag and writes it back, once each.
    // Counting before the next getter keeps that getter's own read out of the number.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetTimer(3"), 1u);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer(3"), 1u);
    EXPECT_EQ(Facade->OnGetEnableTimer(), 0);
}

// Adds helpers that lock channels in the simulated map and spell out the unlock calls a reset
// should make.
class WrapperLockResetTest : public WrapperCaptionsTest {
protected:
    // Every other channel of the map from the first, `count` of them, locked;
    // unlocked channels lie between them.
    std::vector<VelkChannel> LockChannels(size_t count)
    {
        std::vector<VelkChannel> locked;
        // Starting from -1, -1 asks for the first channel of the map.
        VelkChannel channel {-1, -1};
        for (int32_t position = 0; locked.size() < count; ++position) {
            // The channel is both the starting point and the output, so each turn moves one
            // channel on. An error ends the loop, which keeps a map that is too short from looping
            // forever.
            if (VELK_GetNextChannel(-1, -1, 0, channel.Major, channel.Minor, &channel, 0, 0, 0) != 0)
                break;
            // Positions 0, 2, 4 and so on are locked, so three locked channels need a map of at
            // least five.
            if (position % 2 == 0) {
                EXPECT_EQ(VELK_SetChannelLock(channel.Major, channel.Minor, 1), 0);
                locked.push_back(channel);
            }
        }
        // Reports a map that was too short. EXPECT is used because a fatal ASSERT cannot stand in
        // a function that returns a value.
        EXPECT_EQ(locked.size(), count);
        // The helper's own walk and lock calls must not count towards the reset under test.
        Forget();
        return locked;
    }

    // Builds the expected calls in the order the channels were locked. Channel 2-1 gives
    // "VELK_SetChannelLock(2, 1, 0)".
    static std::vector<std::string> UnlockCalls(const std::vector<VelkChannel>& channels)
    {
        std::vector<std::string> calls;
        for (const VelkChannel& c : channels)
            calls.push_back("VELK_SetChannelLock(" + std::to_string(c.Major) + ", " + std::to_string(c.Minor) + ", 0)");
        return calls;
    }
};

TEST_F(WrapperLockResetTest, UnlocksExactlyTheLockedChannelsThenSetsStateTwo)
{
    const std::vector<VelkChannel> locked = LockChannels(3);
    Facade->ResetLock();
    // An exact match in map order: a call for one of the unlocked channels in between would fail
    // it.
    EXPECT_THAT(Calls("VELK_SetChannelLock"), ElementsAreArray(UnlockCalls(locked)));
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetCanadaLevel(0, "), 7u);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetCanadaLevel(1, "), 6u);
    // Ending in 0, 1 means the value 0 with graduation 1, for all thirteen Canadian writes counted
    // above.
    EXPECT_THAT(Calls("VELK_SetCanadaLevel"), testing::Each(testing::EndsWith(", 0, 1)")));
    const std::vector<std::string> calls = Calls();
    // The parental state has to be the last write, after the channels, ratings and panel lock have
    // been cleared.
    EXPECT_THAT(
        std::vector<std::string>(calls.end() - 3, calls.end()),
        ElementsAre("VELK_SetUnratedContent(0)", "VELK_SetFrontPanelLockState(0)", "VELK_SetParentalLocksState(2)"));
    EXPECT_THAT(Traces, ElementsAre("The lock settings are reset"));
}

// A failed query is asked again from the same channel; a middleware that
// keeps failing ends the walk, and the rest of the reset still runs.
TEST_F(WrapperLockResetTest, ChannelWalkRetriesFailedQueriesWithinABound)
{
    const std::vector<VelkChannel> locked = LockChannels(2);
    // The count of 2 limits the failure to the first two queries, after which the simulated map
    // answers again.
    Sim::TestMode::SetResult("VELK_GetNextChannel", VELK_ERROR_TIMEOUT, 2);
    Facade->ResetLock();
    EXPECT_THAT(Calls("VELK_SetChannelLock"), ElementsAreArray(UnlockCalls(locked)));
    const std::vector<std::string> walk = Calls("VELK_GetNextChannel");
    ASSERT_GE(walk.size(), 3u);
    // The third query repeats the first, so the failures did not move the walk on and no channel
    // was skipped.
    EXPECT_EQ(walk[0], walk[2]);

    Forget();
    // Without a count the failure lasts, so the walk can end only by giving up.
    Sim::TestMode::SetResult("VELK_GetNextChannel", VELK_ERROR_TIMEOUT);
    testing::internal::CaptureStdout();
    Facade->ResetLock();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("cannot be walked"));
    // A loose ceiling: the exact number of retries may change as long as the walk stays bounded.
    EXPECT_LT(Sim::TestMode::CallCount("VELK_GetNextChannel"), 100u);
    // The final step still runs, so giving up on the channels does not cut the reset short.
    EXPECT_EQ(Calls().back(), "VELK_SetParentalLocksState(2)");
}

}  // namespace
