/*
 * Feeds hand-built DirectFB events to MainApp::HandleDfbEvent and checks what arrives at the root
 * object, then checks two helpers of the GUI loop that work on plain values. The fixture stops the
 * key wall clock at kNow, and KeyEvent stamps its events relative to the same instant, so a key's
 * age is exact to the microsecond. Whatever passes the filters collects in RootObject->Received,
 * which Keys reduces to key codes. The list grows with each event, so a test that sends several
 * must clear it or expect the sum.
 */
#include "DriverTestSupport.h"

#include "core/events/Events.h"
#include "factory/system/SmallMessage.h"
#include "kit/core/KeyCodes.h"
#include "root/driver/GuiTask.h"
#include "root/driver/KeyTable.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace DriverTest;

const timeval kNow {1000, 500000};

timeval FixedNow()
{
    return kNow;
}

// Builds a window key event that is ageMicroseconds old by the fixture's clock; a negative age
// puts the stamp in the future.
DFBEvent KeyEvent(int platformCode, bool down, long ageMicroseconds = 0)
{
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_WINDOW;
    event.window.type = down ? DWET_KEYDOWN : DWET_KEYUP;
    event.window.key_code = platformCode;
    // Subtracting in whole microseconds lets the age borrow from the seconds: kNow is 1000500000,
    // an age of 1000000 leaves 999500000, and that splits into 999 s and 500000 us.
    long stamp = kNow.tv_sec * 1000000L + kNow.tv_usec - ageMicroseconds;
    event.window.timestamp.tv_sec = stamp / 1000000L;
    event.window.timestamp.tv_usec = stamp % 1000000L;
    return event;
}

class EventPump : public DriverFixture {
protected:
    void SetUp() override
    {
        DriverFixture::SetUp();
        MainApp::SetKeyWallClock(FixedNow);
    }
    void TearDown() override
    {
        // The hook is not part of the fixture object, so FixedNow would stay in force for later
        // tests if it were not taken out here.
        MainApp::SetKeyWallClock(nullptr);
        DriverFixture::TearDown();
    }
    // The key codes that reached the root.
    std::vector<int> Keys()
    {
        std::vector<int> codes;
        // Events of other classes fail the cast and are passed over, such as the factory notice
        // that precedes a front panel key.
        for (int i = 0; i < RootObject->Received.Count(); ++i)
            if (auto* key = Kit::Cast<Events::VELK_EVENT_KEY>(RootObject->Received[i]))
                codes.push_back(key->Code);
        return codes;
    }
};

TEST_F(EventPump, KeysPassTheirFiltersByAgeDirectionAndCode)
{
    struct Case {
        const char* What;
        DFBEvent Event;
        std::vector<int> Expected;
    };
    // The age limit is inclusive: 100000 us passes and 100001 us does not. A stamp in the future
    // counts as fresh. Codes without a mapping, 0 and 300 here, still reach the root, as key code
    // 0.
    const Case cases[] = {
        {"a fresh press", KeyEvent(34, true), {Core::KEY_VOLUME_UP}},
        {"a release", KeyEvent(34, false), {}},
        {"exactly 100 ms old", KeyEvent(34, true, 100000), {Core::KEY_VOLUME_UP}},
        {"100.001 ms old", KeyEvent(34, true, 100001), {}},
        {"a second old", KeyEvent(34, true, 1000000), {}},
        {"from the future", KeyEvent(34, true, -5000000), {Core::KEY_VOLUME_UP}},
        {"the consumed code", KeyEvent(MainApp::PlatformCodeConsumed, true), {}},
        {"an unlisted code", KeyEvent(0, true), {0}},
        {"a code beyond the table", KeyEvent(300, true), {0}},
    };
    for (const auto& c : cases) {
        // All cases share one root, so the keys of the case before must go first.
        RootObject->Received.Clear();
        MainApp::HandleDfbEvent(c.Event);
        EXPECT_EQ(Keys(), c.Expected) << c.What;
    }
}

TEST_F(EventPump, LateKeyIsDroppedWithALine)
{
    // The wall clock has moved on a quarter second since the key was pressed.
    testing::internal::CaptureStdout();
    MainApp::HandleDfbEvent(KeyEvent(34, true, 250000));
    std::fflush(stdout);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Keys().empty());
    // The line names the platform code 34, not the key code 46 it maps to.
    EXPECT_NE(printed.find("handleEvent: key 34 dropped, it arrived 250000 us late"), std::string::npos) << printed;
}

TEST_F(EventPump, FrontPanelButtonIsAnnouncedToTheFactoryMenuFirst)
{
    // Platform code 256 gives the same key as 34 on the remote, but one press makes two events at
    // the root: the notice with the button's name, then the key marked as coming from the front
    // panel.
    MainApp::HandleDfbEvent(KeyEvent(256, true));
    ASSERT_EQ(RootObject->Received.Count(), 2);
    auto* notice = Kit::Cast<Events::VELK_EVENT_FACTORY_COMMAND>(RootObject->Received[0]);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Kind, Events::FactoryCommandKind::Message);
    EXPECT_EQ(std::get<const Kit::Class*>(notice->Value1), &FactorySystem::SmallMessage::ClassOf());
    EXPECT_EQ(notice->Value2, 0x10010);
    EXPECT_EQ(notice->Text, Kit::String("Vol+"));
    auto* key = Kit::Cast<Events::VELK_EVENT_KEY>(RootObject->Received[1]);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Code, Core::KEY_VOLUME_UP);
    EXPECT_EQ(key->FromFrontPanel, 1);
    EXPECT_TRUE(key->Down);
}

TEST_F(EventPump, KeysRelayedToHdmiCecNeverReachTheRoot)
{
    // Both conditions count: with the relay on, a key of type 2 is kept from the root, while one
    // of type 1 still passes.
    Sim::TestMode::SetResult("velk_relayhdmicecrcu", 1);
    Sim::TestMode::SetResult("PLIX_CEC_GetKeyType", 2);
    MainApp::HandleDfbEvent(KeyEvent(34, true));
    EXPECT_TRUE(Keys().empty());
    Sim::TestMode::SetResult("PLIX_CEC_GetKeyType", 1);
    MainApp::HandleDfbEvent(KeyEvent(34, true));
    EXPECT_EQ(Keys(), std::vector<int>({Core::KEY_VOLUME_UP}));
}

TEST_F(EventPump, NothingReachesTheRootWhileTheSetIsOff)
{
    g_IsPowerOn = 0;
    MainApp::HandleDfbEvent(KeyEvent(34, true));
    // Counts everything received, not only keys, so a notice of another class would fail the test
    // too.
    EXPECT_EQ(RootObject->Received.Count(), 0);
}

TEST_F(EventPump, UserEventsOfAnotherTypeAreDropped)
{
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_USER;
    event.user.type = 7;
    MainApp::HandleDfbEvent(event);
    EXPECT_EQ(RootObject->Received.Count(), 0);
}

TEST(GuiLoop, WaitFollowsWhatTheLoopIsDoing)
{
    struct Case {
        bool Busy, Timer;
        int Timeout;
        bool IdlePass;
    };
    // Busy outweighs the timer: a busy loop waits 10 ms and makes no idle pass either way. An idle
    // loop waits 500 ms with a timer and 1000 ms without.
    const Case cases[] = {
        {true, true, 10, false}, {true, false, 10, false}, {false, true, 500, true}, {false, false, 1000, true}};
    for (const auto& c : cases) {
        const auto wait = MainApp::ChooseLoopWait(c.Busy, c.Timer);
        EXPECT_EQ(wait.TimeoutMs, c.Timeout);
        EXPECT_EQ(wait.IdlePass, c.IdlePass);
    }
}

TEST(GuiLoop, DirtyRectangleGrowsOneLineExceptAtTheScreenEdges)
{
    struct Case {
        Kit::Rect Dirty, Flipped;
    };
    // Rectangles are left, top, right, bottom. Only top and bottom move, held within 0 and 540:
    // rows 20 to 60 become 19 to 61, while a top of 0 or a bottom of 540 stays.
    const Case cases[] = {
        {{10, 20, 100, 60}, {10, 19, 100, 61}}, {{0, 0, 960, 540}, {0, 0, 960, 540}}, {{5, 0, 50, 10}, {5, 0, 50, 11}},
        {{5, 530, 50, 540}, {5, 529, 50, 540}}, {{5, 1, 50, 539}, {5, 0, 50, 540}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainApp::GrowDirtyRect(c.Dirty), c.Flipped);
}

}  // namespace
