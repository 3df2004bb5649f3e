// The settings object's channel to the system manager: which network
// applications run, launching and ending them, and the reports of what the
// TV user interface shows.

#include "tests/facade/ruziriv/SettingsTestSupport.h"

#include "core/primitives/KeyRoutingForm.h"
#include "facade/ruziriv/WidgetManager.h"
#include "platform/sim/SystemManager.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace {

using Sim::SystemManager;

// The status block of the system manager: a count, then eight entries
// {type, 512-byte name, flags}.
std::vector<uint8_t> StatusBlock(int32_t count, const std::vector<SystemManager::App>& apps)
{
    // 4 bytes of count and eight entries of 4 + 512 + 4 = 520 bytes make 4164. The zero fill ends
    // shorter names and leaves unused entries empty.
    std::vector<uint8_t> block(4164, 0);
    // The count is written as given, even when it does not match the entries, so that tests can
    // announce 12 or -3 applications.
    std::memcpy(block.data(), &count, 4);
    for (size_t i = 0; i < apps.size() && i < 8; ++i) {
        uint8_t* entry = block.data() + 4 + i * 520;
        std::memcpy(entry, &apps[i].Type, 4);
        // A name of 512 bytes fills its field and leaves no terminator, which one of the tests
        // needs.
        std::memcpy(entry + 4, apps[i].Name.data(), std::min<size_t>(apps[i].Name.size(), 512));
        std::memcpy(entry + 516, &apps[i].Flags, 4);
    }
    return block;
}

struct Report {
    int32_t Event;
    std::vector<uint8_t> Payload;
};

// Tells new reports from old ones by a mark on the running total of the system manager. Reports
// are never removed there; a test moves the mark with ForgetReports and then looks only at what
// came later.
class NetAppsTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Whatever the base set-up reported is left out of every test.
        ForgetReports();
    }

    // The reports sent since the last ForgetReports.
    std::vector<Report> Reports()
    {
        std::vector<Report> reports;
        const std::vector<SystemManager::Report> all = SystemManager::Instance().Reports();
        const uint64_t fresh = SystemManager::Instance().ReportCount() - Seen;
        // The new reports are the last ones of the list. With 10 held and 2 new, reading starts at
        // index 8; if more are new than the list holds, it starts at 0 instead of wrapping below
        // it.
        for (size_t i = all.size() - std::min<uint64_t>(fresh, all.size()); i < all.size(); ++i) {
            EXPECT_EQ(all[i].Application, 1);
            reports.push_back({all[i].Event, all[i].Payload});
        }
        return reports;
    }
    void ForgetReports() { Seen = SystemManager::Instance().ReportCount(); }
    // The one report sent since the last ForgetReports, checked to be
    // `event`; none (checked that nothing was sent) when event is -1.
    std::optional<Report> OnlyReport(int32_t event)
    {
        const std::vector<Report> reports = Reports();
        if (event < 0) {
            EXPECT_TRUE(reports.empty());
            return std::nullopt;
        }
        // A fatal assertion needs a function that returns nothing, so the size is checked softly
        // and tested again before the first report is read.
        EXPECT_EQ(reports.size(), 1u);
        if (reports.size() != 1)
            return std::nullopt;
        EXPECT_EQ(reports[0].Event, event);
        return reports[0];
    }
    static int32_t Word(const std::vector<uint8_t>& payload, size_t at)
    {
        int32_t value = 0;
        // A payload too short for the word gives 0, the same as a real zero. Callers that expect a
        // 0 should check the size as well.
        if (payload.size() >= at + 4)
            std::memcpy(&value, payload.data() + at, 4);
        return value;
    }
    // The name of a 520-byte launch block.
    static std::string LaunchName(const std::vector<uint8_t>& payload)
    {
        if (payload.size() != 520)
            return "<no launch block>";
        // The name starts after the 4-byte kind and is read for at most 512 bytes, whether or not
        // it is terminated.
        return std::string(reinterpret_cast<const char*>(payload.data() + 4),
                           strnlen(reinterpret_cast<const char*>(payload.data() + 4), 512));
    }
    Structures::AllActiveAppStatus& Apps() { return *Settings->ActiveApps.Get(); }
    void ReadStatus(int32_t count, const std::vector<SystemManager::App>& apps)
    {
        // The block answers one query only, and the refresh right after it uses it up.
        Sim::TestMode::SetOut("NARB_GetActiveAppsStatus", 0, StatusBlock(count, apps), 1);
        Settings->RefreshActiveAppStatus();
    }

    uint64_t Seen = 0;
};

TEST_F(NetAppsTest, TheLookupsSkipTheTVAndApplicationsNotInFront)
{
    ReadStatus(4, {{1, "tvui", 0x20}, {3, "/QAVE/QX702_en.swf", 0x20}, {2, "nettvmenu", 0}, {6, "vudu", 0}});
    EXPECT_EQ(Apps().ActiveCount, 4);
    // The first two entries carry flag 0x20 and are passed over. The lookup stops at the first one
    // without it, type 2, so "vudu" behind it is not found and IsVuduDock stays false.
    Structures::ActiveAppStatus* front = Settings->GetActiveNetAppStatus();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->AppType, 2);
    EXPECT_EQ(front->Name, Kit::String("nettvmenu"));
    EXPECT_TRUE(Settings->IsYahoo());
    EXPECT_FALSE(Settings->IsVuduDock());
    // The demonstration is known by type even when it is not in front.
    ASSERT_TRUE(Settings->GetNetAppStatusById(3));
    EXPECT_EQ(Settings->GetNetAppStatusById(3)->Flags, 0x20);
    EXPECT_FALSE(Settings->IsDemoFlash());

    // A shorter list clears the slots it no longer fills.
    ReadStatus(2, {{1, "tvui", 0x20}, {3, "/QAVE/QX702_en.swf", 0}});
    // The same movie now has no 0x20 flag, so it counts as the demonstration in front. It is type
    // 3 and not type 4, hence no Flash Lite application.
    EXPECT_TRUE(Settings->IsDemoFlash());
    EXPECT_FALSE(Settings->IsFlashlite());
    // Slot 2 held "nettvmenu" after the first block. It must be emptied, or a lookup by type 2
    // would still find it.
    EXPECT_EQ(Apps().Apps.At(2)->AppType, 0);
    EXPECT_EQ(Settings->GetNetAppStatusById(2), nullptr);

    ReadStatus(2, {{1, "tvui", 0x20}, {4, "pandora", 0}});
    EXPECT_TRUE(Settings->IsFlashlite());
    EXPECT_FALSE(Settings->IsDemoFlash());
}

TEST_F(NetAppsTest, AStatusBlockIsReadWithinItsEightSlots)
{
    // A block announcing 12 applications fills the eight slots; no lookup
    // reads past them.
    std::vector<SystemManager::App> apps(8, SystemManager::App {1, "tvui", 0x20});
    ReadStatus(12, apps);
    EXPECT_EQ(Apps().ActiveCount, 8);
    // All eight slots carry the 0x20 flag, so the search runs to the last slot without a hit and
    // has to stop there.
    EXPECT_EQ(Settings->GetActiveNetAppStatus(), nullptr);
    EXPECT_EQ(Settings->GetNetAppStatusById(0), nullptr);

    // A negative count is no application at all.
    ReadStatus(-3, {{2, "nettvmenu", 0}});
    EXPECT_EQ(Apps().ActiveCount, 0);
    EXPECT_FALSE(Settings->IsYahoo());

    // A name that fills its 512 bytes without a terminator is cut there.
    ReadStatus(1, {{2, std::string(512, 'n'), 0}});
    EXPECT_EQ(Settings->GetActiveNetAppStatus()->Name.Length(), 512);
}

TEST_F(NetAppsTest, NothingReadYetMeansNoApplication)
{
    EXPECT_FALSE(Settings->IsYahoo());
    EXPECT_FALSE(Settings->IsVuduDock());
    EXPECT_FALSE(Settings->IsDemoFlash());
    EXPECT_FALSE(Settings->IsFlashlite());
}

TEST_F(NetAppsTest, LaunchesAndEndsSendTheirEvents)
{
    // What FlashAppRunning becomes; Kept: left as it was.
    enum Flash { Off, On, Kept };
    // One request and what it should cause. A null Launch means an event without payload, whereas
    // an empty one still stands for a full launch block with no name in it.
    struct Case {
        const char* Name;
        std::function<void(RuziRiv::Wrapper&)> Run;
        int32_t Event;  // -1: nothing sent
        int32_t Kind;   // launch blocks only
        const char* Launch;
        int32_t Mode;
        Flash FlashRunning;
    };
    // The boolean given to a launch ends up in the mode word: true gives 1 and false gives 2. A
    // Flash id without a name sends nothing but still sets FlashAppRunning. Ending the widgets
    // leaves that flag alone, while switching the Vudu dock off clears it.
    const Case cases[] = {
        {"widget menu", [](RuziRiv::Wrapper& s) { s.LaunchYahooApp(1, false); }, 0x15, 6, "nettvmenu", 2, Kept},
        {"widget default", [](RuziRiv::Wrapper& s) { s.LaunchYahooApp(0, true); }, 0x15, 6, "", 1, Kept},
        {"widget unknown", [](RuziRiv::Wrapper& s) { s.LaunchYahooApp(2, true); }, -1, 0, nullptr, 0, Kept},
        {"flash netflix", [](RuziRiv::Wrapper& s) { s.LaunchFlashApp(1, true); }, 0x15, 2, "netflix", 1, On},
        {"flash 7", [](RuziRiv::Wrapper& s) { s.LaunchFlashApp(7, false); }, 0x15, 2, "cinemanow", 2, On},
        {"flash unlisted", [](RuziRiv::Wrapper& s) { s.LaunchFlashApp(50, false); }, -1, 0, nullptr, 0, On},
        {"flash between movies", [](RuziRiv::Wrapper& s) { s.LaunchFlashApp(105, false); }, -1, 0, nullptr, 0, On},
        {"flash past movies", [](RuziRiv::Wrapper& s) { s.LaunchFlashApp(133, false); }, -1, 0, nullptr, 0, On},
        {"vudu dock", [](RuziRiv::Wrapper& s) { s.LaunchVuduDock(true, false); }, 0x15, 4, "vudu", 2, On},
        {"vudu dock off", [](RuziRiv::Wrapper& s) { s.LaunchVuduDock(false, true); }, 0x1C, 0, nullptr, 0, Off},
        {"end flash", [](RuziRiv::Wrapper& s) { s.TerminateFlashApp(); }, 0x19, 0, nullptr, 0, Off},
        {"end widgets", [](RuziRiv::Wrapper& s) { s.TerminateYahooApp(); }, 0x1F, 0, nullptr, 0, Kept},
        {"resources", [](RuziRiv::Wrapper& s) { s.RequestTVResources(); }, 0x14, 0, nullptr, 0, Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetReports();
        // Each request runs with the flag off and then on, since one run could not tell "left as
        // it was" from "set to this value".
        for (bool before : {false, true}) {
            Settings->FlashAppRunning = before;
            c.Run(*Settings);
            EXPECT_EQ(Settings->FlashAppRunning, c.FlashRunning == Kept ? before : c.FlashRunning == On);
            // The reports of the first run are dropped, so that exactly one is left to check after
            // the second.
            if (!before)
                ForgetReports();
        }
        const std::optional<Report> report = OnlyReport(c.Event);
        if (!report)
            continue;
        if (!c.Launch) {
            EXPECT_TRUE(report->Payload.empty());
            continue;
        }
        EXPECT_EQ(Word(report->Payload, 0), c.Kind);
        EXPECT_EQ(LaunchName(report->Payload), c.Launch);
        // The mode follows the kind and the name, at byte 4 + 512 = 516.
        EXPECT_EQ(Word(report->Payload, 516), c.Mode);
    }

    // Ending everything ends the three kinds.
    ForgetReports();
    Settings->FlashAppRunning = true;
    Settings->TerminateAllcApps();
    EXPECT_FALSE(Settings->FlashAppRunning);
    std::vector<int32_t> events;
    for (const Report& report : Reports())
        events.push_back(report.Event);
    // The order is part of the check: widgets first, then the Vudu dock, then Flash.
    EXPECT_THAT(events, testing::ElementsAre(0x1F, 0x1C, 0x19));
}

TEST_F(NetAppsTest, TheReportsCarryWhatTheScreenShows)
{
    // One report call with the 32-bit words its payload should hold. An empty list means the event
    // goes out with no payload, or not at all when the event is -1.
    struct Case {
        const char* Name;
        std::function<void(RuziRiv::Wrapper&)> Run;
        int32_t Event;  // -1: nothing sent
        std::vector<int32_t> Words;
    };
    // Setup status 2 has an event of its own, and values outside 0 to 2 send nothing. For the
    // input display the first word tells shown or gone and the second names the screen: kind 2
    // gives 9, kind 3 gives 10, and the other kinds tried give 1.
    const Case cases[] = {
        {"setup runs", [](RuziRiv::Wrapper& s) { s.NotifySetupStatus(1); }, 1, {1}},
        {"setup does not run", [](RuziRiv::Wrapper& s) { s.NotifySetupStatus(0); }, 1, {0}},
        {"setup finished", [](RuziRiv::Wrapper& s) { s.NotifySetupStatus(2); }, 10, {}},
        {"setup status 3", [](RuziRiv::Wrapper& s) { s.NotifySetupStatus(3); }, -1, {}},
        {"setup status -1", [](RuziRiv::Wrapper& s) { s.NotifySetupStatus(-1); }, -1, {}},
        {"side bar up", [](RuziRiv::Wrapper& s) { s.ReportGraphicsStatus(true, true); }, 6, {1}},
        {"floater down", [](RuziRiv::Wrapper& s) { s.ReportGraphicsStatus(false, false); }, 7, {0}},
        {"menu shown", [](RuziRiv::Wrapper& s) { s.ReportInputOSDStatus(2, true); }, 8, {1, 9}},
        {"channel entry gone", [](RuziRiv::Wrapper& s) { s.ReportInputOSDStatus(3, false); }, 8, {0, 10}},
        {"banner shown", [](RuziRiv::Wrapper& s) { s.ReportInputOSDStatus(1, true); }, 8, {1, 1}},
        {"other kind", [](RuziRiv::Wrapper& s) { s.ReportInputOSDStatus(7, true); }, 8, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetReports();
        c.Run(*Settings);
        const std::optional<Report> report = OnlyReport(c.Event);
        if (!report)
            continue;
        // The exact size is required first, because a missing word would read as 0 and could pass
        // for an expected one.
        ASSERT_EQ(report->Payload.size(), c.Words.size() * 4);
        for (size_t i = 0; i < c.Words.size(); ++i)
            EXPECT_EQ(Word(report->Payload, i * 4), c.Words[i]) << "word " << i;
    }
}

TEST_F(NetAppsTest, DeviceIdsAreReadWithinTheirBuffers)
{
    EXPECT_EQ(Settings->GetNetflixESN(), Kit::String("NFXSIM-TVUI2013-000000001"));
    EXPECT_EQ(Settings->GetWidevineDeviceId(), Kit::String("WVSIM0000000001"));

    // An id that fills all 20 bytes has no terminator: it is cut at 20.
    Sim::TestMode::SetOut("VELK_GetWidevineDeviceId", 0, std::vector<uint8_t>(20, 'W'), 1);
    EXPECT_EQ(Settings->GetWidevineDeviceId(), Kit::String(std::string(20, 'W').c_str()));
    Sim::TestMode::SetOut("VELK_NetFlixGetESN", 0, std::vector<uint8_t>(64, 'E'), 1);
    // All 64 bytes are filled with no terminator, so the length must come from the buffer's size.
    EXPECT_EQ(Settings->GetNetflixESN().Length(), 64);

    // A failing middleware gives nothing.
    Sim::TestMode::SetResult("VELK_NetFlixGetESN", 1, 1);
    Sim::TestMode::SetResult("VELK_GetWidevineDeviceId", 1, 1);
    // Each failure is scripted for one call, so these two reads use them up.
    EXPECT_TRUE(Settings->GetNetflixESN().IsEmpty());
    EXPECT_TRUE(Settings->GetWidevineDeviceId().IsEmpty());
}

// ---- The store demonstration --------------------------------------------------

constexpr int32_t Second = 1000;
// The movie path and these options go out together as one launch name, so the tests compare them
// joined.
constexpr const char* MovieOptions = ".swf --bgalpha 0 --contentdims 960,540 --name demo --compliance 1";

// Adds the store demonstration to the report checks: forms stand in for screens, and launches are
// picked out of the reports. Series 1 with country 0 is the default, which selects
// "/QAVE/QX702_en".
class StoreDemoTest : public NetAppsTest {
protected:
    void SetUp() override
    {
        NetAppsTest::SetUp();
        OpenStore();
        Settings->OnSetSeriesType(1);
        Settings->OnSetCountry(0);
    }
    void TearDown() override
    {
        // The widget manager is reached through a global, so forms left in it could hold the movie
        // back in a later test.
        for (Primitives::KeyRoutingForm* form : Forms)
            MainApp::WidgetManager.Get()->DeleteForm(form);
        Forms.clear();
        // The wait is stopped while the settings object and the clock are still there.
        Settings->StopAutoDemoTimer();
        NetAppsTest::TearDown();
    }

    // The names of the Flash launches sent since the last look.
    std::vector<std::string> Launches()
    {
        std::vector<std::string> names;
        // Other events are skipped, and so are launches of other kinds; only kind 2 is a Flash
        // launch.
        for (const Report& report : Reports())
            if (report.Event == 0x15 && Word(report.Payload, 0) == 2) {
                EXPECT_EQ(Word(report.Payload, 516), 2);
                names.push_back(LaunchName(report.Payload));
            }
        // Looking also moves the mark, so a second look returns only what was launched in between.
        ForgetReports();
        return names;
    }
    // Registers a form with that window id, as if it were on screen.
    void Show(int32_t winId)
    {
        Kit::Pin<Primitives::KeyRoutingForm> form = Kit::New<Primitives::KeyRoutingForm>();
        form->OnSetWinID(winId);
        MainApp::WidgetManager.Get()->InsertForm(form);
        // The pin is kept so that the same form can be taken out of the manager again later.
        Forms.push_back(form);
    }
    void HideAll()
    {
        // The forms leave the manager first and lose their pins afterwards.
        for (Primitives::KeyRoutingForm* form : Forms)
            MainApp::WidgetManager.Get()->DeleteForm(form);
        Forms.clear();
    }

    std::vector<Kit::Pin<Primitives::KeyRoutingForm>> Forms;
};

TEST_F(StoreDemoTest, TheMovieFitsTheSeriesAndTheCountry)
{
    struct Case {
        int32_t Series, Country, Id;
        const char* Movie;  // null: none
    };
    // In the rows with a movie the id is 100 + 10 * series + country: series 2 and country 1 give
    // 121. Series 5 has no movie and gives -1.
    const Case cases[] = {
        {0, 0, 100, "/QAVE/QX502_en"}, {2, 1, 121, "/QAVE/QX902_fr"}, {3, 2, 132, "/QAVE/QX1002_sp"},
        {1, 0, 110, "/QAVE/QX702_en"}, {5, 0, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("series " + std::to_string(c.Series) + ", country " + std::to_string(c.Country));
        Settings->OnSetSeriesType(c.Series);
        Settings->OnSetCountry(c.Country);
        EXPECT_EQ(Settings->DemoAppId(), c.Id);
        ForgetReports();
        // The flag is cleared so that its value after the start comes from this case alone.
        Settings->FlashAppRunning = false;

        Settings->OnSetStartDemo(true);
        EXPECT_TRUE(Settings->OnGetStartDemo());
        if (c.Movie)
            EXPECT_THAT(Launches(), testing::ElementsAre(std::string(c.Movie) + MovieOptions));
        else
            EXPECT_THAT(Launches(), testing::IsEmpty());
        // Without a movie for the series nothing runs, though the demo counts
        // as started.
        EXPECT_EQ(Settings->FlashAppRunning, c.Movie != nullptr);

        // Asking again changes nothing; stopping ends the Flash application.
        Settings->OnSetStartDemo(true);
        EXPECT_THAT(Launches(), testing::IsEmpty());
        Settings->OnSetStartDemo(false);
        // The look for launches just before moved the mark, so the end event has to be the only
        // report of the stop. It is sent even when no movie was running.
        OnlyReport(0x19);
        EXPECT_FALSE(Settings->FlashAppRunning);
    }
}

TEST_F(StoreDemoTest, InTheStoreTheMovieStartsAfterThirtyQuietSeconds)
{
    Settings->OnSetLocation(1);
    // One second short of the wait nothing may start; the next second completes the thirty.
    Clock.Advance(29 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());
    Clock.Advance(Second);
    EXPECT_THAT(Launches(), testing::ElementsAre(std::string("/QAVE/QX702_en") + MovieOptions));
    EXPECT_TRUE(Settings->OnGetStartDemo());

    // Stopping it (a key) starts the wait again.
    Settings->OnSetStartDemo(false);
    ForgetReports();
    // No timer is started by hand here: stopping the demonstration has begun a new wait by itself.
    Clock.Advance(30 * Second);
    EXPECT_THAT(Launches(), testing::ElementsAre(std::string("/QAVE/QX702_en") + MovieOptions));

    // "StickerDemo" off stops the wait: the movie only starts from the menu.
    Settings->OnSetStartDemo(false);
    Settings->OnSetStickerDemo(0);
    Settings->StartAutoDemoTimer();
    // Twice the usual wait passes, so a movie that was merely late would show up too.
    Clock.Advance(60 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());
    EXPECT_FALSE(Settings->AutoDemoTimer->OnGetEnabled());

    // At home the wait is never started.
    Settings->OnSetLocation(0);
    Settings->OnSetStickerDemo(1);
    // The wait is allowed again by StickerDemo, so only the location can keep the movie from
    // starting here.
    Settings->StartAutoDemoTimer();
    Clock.Advance(60 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());
}

TEST_F(StoreDemoTest, ScreensAndTasksHoldTheMovieBack)
{
    Settings->OnSetLocation(1);
    // A menu open when the time is up: nothing starts.
    Show(WinIDs::WIN_ID_MenuSystem);
    // The wait runs its full time with the menu open; the screen is what stops the launch at its
    // end.
    Clock.Advance(30 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());
    EXPECT_FALSE(Settings->OnGetStartDemo());
    // Closing the menus starts the wait again; the volume bar does not hold it.
    HideAll();
    // The wait is started before the volume bar appears, and the bar is still registered when the
    // time is up.
    Settings->StartAutoDemoTimer();
    Show(WinIDs::WIN_ID_VolumeBar);
    Clock.Advance(30 * Second);
    EXPECT_EQ(Launches().size(), 1u);
    Settings->OnSetStartDemo(false);
    HideAll();

    // A software update on screen stops the wait.
    Show(WinIDs::WIN_ID_UBN_Updating);
    Settings->StartAutoDemoTimer();
    // This is checked without moving the clock: the update screen refuses the wait at once instead
    // of at its end.
    EXPECT_FALSE(Settings->AutoDemoTimer->OnGetEnabled());
    HideAll();

    // Another application in front keeps the screen.
    ReadStatus(2, {{1, "tvui", 0x20}, {2, "nettvmenu", 0}});
    // Type 2 without the 0x20 flag counts as an application in front, and no form is registered
    // any more, so it alone holds the movie back.
    Settings->StartAutoDemoTimer();
    Clock.Advance(30 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());

    // A full-screen task holds it until it ends.
    ReadStatus(1, {{1, "tvui", 0}});
    // The status read just before lists only the TV interface, so the critical section is the one
    // thing left in the way.
    Settings->EnterAppCriticalSection(true);
    Settings->StartAutoDemoTimer();
    Clock.Advance(60 * Second);
    EXPECT_THAT(Launches(), testing::IsEmpty());
    Settings->ExitAppCriticalSection();
    // Nothing but the exit happens before these thirty seconds, and they are enough for the one
    // launch.
    Clock.Advance(30 * Second);
    EXPECT_EQ(Launches().size(), 1u);
}

}  // namespace
