/*
 * Sends raw codes and message commands to the factory subsystem of a running application and
 * checks the mode, the boxes on screen and the current input. The mode carries over from code to
 * code, so each case is a sequence whose order matters. The message boxes share one window id, and
 * their flags word decides the delay, the time-out and whether a box is a notice.
 */
#include "FactoryTestSupport.h"
#include "facade/ruziriv/Settings.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "factory/system/LargeMessage.h"
#include "factory/system/SmallMessage.h"
#include "factory/system/StatusCheck.h"

namespace {

using namespace FactoryTest;
using FactorySystemTest = FactoryFixture;

constexpr uint32_t FactoryEntry = 0x40EE02FD;
constexpr uint32_t FactoryExit = 0x40EE03FC;
constexpr uint32_t ServiceEntry = 0x40EE1A;
constexpr uint32_t ServiceExit = 0x40EE1B;

TEST_F(FactorySystemTest, ModesFollowTheirOwnEntryAndExitCodes)
{
    struct Step {
        uint32_t Code;
        Mode Expected;
        bool Indicator;
    };
    // The rows run on one state. Each mode ends only by its own exit code: ServiceExit leaves the
    // factory mode on, and FactoryExit leaves the service mode on.
    const Step steps[] = {
        {FactoryEntry, Mode::Factory, true}, {FactoryEntry, Mode::Factory, true},  // already on: nothing changes
        {ServiceExit, Mode::Factory, true},                                        // the other mode's exit: nothing
        {FactoryExit, Mode::Off, false},     {ServiceEntry, Mode::Service, true},
        {FactoryExit, Mode::Service, true},  {ServiceExit, Mode::Off, false},
    };
    for (const Step& s : steps) {
        Raw(s.Code);
        EXPECT_EQ(CurrentMode(), s.Expected) << std::hex << s.Code;
        EXPECT_EQ(Factory()->Indicator.Get() != nullptr, s.Indicator) << std::hex << s.Code;
        // The indicator stays out of the registry.
        EXPECT_EQ(Find(WinIDs::WIN_ID_ModeIndicator), nullptr);
    }
}

TEST_F(FactorySystemTest, ADelayedMessageShowsLaterAndASecondReplacesIt)
{
    Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), 0x3, "first");
    Advance(1000);
    Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), 0x3, "second");
    // The low digit of the flags is the delay in seconds. The second message was sent at 1000 ms
    // and is due at 4000. At 3900 nothing is open, although the first was due at 3000, so it was
    // dropped; at 4100 the second is there.
    Advance(2900);
    EXPECT_EQ(Find(WinIDs::WIN_ID_FactoryMessage), nullptr);
    Advance(200);
    auto* box = Kit::Cast<FactorySystem::SmallMessage>(Find(WinIDs::WIN_ID_FactoryMessage));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText->OnGetString(), Kit::String("second"));
    Advance(5000);
    EXPECT_NE(Find(WinIDs::WIN_ID_FactoryMessage), nullptr);  // no time-out in the flags
}

TEST_F(FactorySystemTest, FrontPanelNoticeShowsOnlyInFactoryModeAndClearsNothing)
{
    // In the flags 0x10010, 0x10000 marks a front-panel notice and 0x10 closes it after 1 s. With
    // the mode off it does not open at all.
    Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), 0x10010, "VOL+");
    EXPECT_EQ(Find(WinIDs::WIN_ID_FactoryMessage), nullptr);

    Raw(FactoryEntry);
    Command(Kind::Message, &FactorySystem::LargeMessage::ClassOf(), 0, "report");
    Kit::Pin<Primitives::KeyRoutingForm> report = Find(WinIDs::WIN_ID_FactoryMessage);
    ASSERT_NE(report.Get(), nullptr);
    Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), 0x10010, "VOL+");
    // Both boxes are open: the notice on the top factory layer, the report below.
    EXPECT_TRUE(report->IsOpen());
    // The notice and the report share a window id, so the notice is taken from the subsystem's
    // focus instead of by Find.
    Kit::Pin<FactorySystem::SmallMessage> notice = Kit::Cast<FactorySystem::SmallMessage>(Factory()->OnGetFocus());
    ASSERT_NE(notice.Get(), nullptr);
    // A cast also accepts derived classes, so the exact class is checked separately.
    EXPECT_TRUE(Kit::IsExactly<FactorySystem::SmallMessage>(notice.Get()));
    EXPECT_EQ(notice->OnGetLayer(), Layers::LAYER_Q);
    EXPECT_EQ(notice->MessageText->OnGetString(), Kit::String("VOL+"));
    Advance(1100);
    EXPECT_FALSE(notice->IsOpen());
}

TEST_F(FactorySystemTest, ClearAllLeavesTheStatusPageAndTheNotices)
{
    Raw(FactoryEntry);
    Raw(0x40BFAB54);  // the status page
    // The time digit is 0 here, so the notice cannot close by itself and be mistaken for one that
    // was cleared.
    Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), 0x10000, "notice");
    Kit::Pin<Primitives::KeyRoutingForm> status = Find(WinIDs::WIN_ID_StatusCheck);
    ASSERT_NE(status.Get(), nullptr);
    Kit::Pin<Primitives::KeyRoutingForm> notice = Find(WinIDs::WIN_ID_FactoryMessage);
    ASSERT_NE(notice.Get(), nullptr);
    KitTest::RunTurn([] {
        MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    });
    EXPECT_TRUE(status->IsOpen());
    EXPECT_TRUE(notice->IsOpen());
    // Leaving the mode closes the status page.
    Raw(FactoryExit);
    EXPECT_FALSE(status->IsOpen());
}

TEST_F(FactorySystemTest, InputCodesFollowTheSetAndTheOpenMedia)
{
    const int32_t before = MainApp::Settings().GetCurrentSource(0);
    Raw(0x40BF3C);  // no such input
    EXPECT_EQ(MainApp::Settings().GetCurrentSource(0), before);

    // With a movie player open the inputs do nothing, and picture sizes 0x40BE55
    // and 0x40BE56 are "not available".
    Kit::Pin<MainAppTest::Probe> player = Open(0x12000035, Layers::LAYER_Bottom, App()->NonMenuSystem.Get());
    // With the player open, the source must still be the one read at the start of the case.
    Raw(0x40BF22);
    EXPECT_EQ(MainApp::Settings().GetCurrentSource(0), before);
    Raw(0x40BE55);
    // The "not available" answer appears in the direct message bar.
    EXPECT_NE(Find(WinIDs::WIN_ID_DirectMessageBar), nullptr);
}

}  // namespace
