// The player keys: which codes the player takes, what each does to the state
// and the speed, and the speed series stepped through the virtual accessors.

#include "core/overlay/Player.h"
#include "core/subsystem/KeyRoles.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A derived player that keeps its speed itself (the base field stays 0) and
// counts the steps, as a real player acts on them.
class TestPlayer : public Overlay::Player {
    KIT_CLASS(OverlayTest, TestPlayer, Overlay::Player)
public:
    // Writes OwnSpeed and leaves the base field alone, so key handling that read or wrote Speed
    // directly would work on the wrong number and fail the tests.
    void OnSetSpeed(int32_t speed) override { OwnSpeed = speed; }
    int32_t OnGetSpeed() override { return OwnSpeed; }
    void Next() override { ++Nexts; }
    void Prev() override { ++Prevs; }

    int32_t OwnSpeed = 0;
    int Nexts = 0;
    int Prevs = 0;
};

class PlayerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The pin is dropped first, otherwise the player would still be held during the reclaim.
        Player = {};
        Kit::ReclaimMemory();
    }

    // Presses (or releases) a key; true when the player took it.
    bool Press(int code, bool down = true)
    {
        Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>();
        key->Initialize(code, down);
        // HandleEvent returns the object that took the key, or null to let it go on to the owner.
        // For this player the taker can be no one but the player itself.
        Kit::XObject* handler = Player->HandleEvent(key.Get());
        EXPECT_TRUE(handler == nullptr || handler == Player.Get());
        return handler != nullptr;
    }

    Kit::Pin<TestPlayer> Player = Kit::New<TestPlayer>();
};

TEST_F(PlayerTest, FreshPlayerIsStoppedAtNormalSpeed)
{
    // A plain base player, because TestPlayer overrides the speed accessors and would hide what
    // the base returns.
    Kit::Pin<Overlay::Player> plain = Kit::New<Overlay::Player>();
    EXPECT_EQ(plain->OnGetState(), 7);
    EXPECT_EQ(plain->OnGetSpeed(), 0);
    EXPECT_EQ(plain->GetTotalItems(), 0);
    EXPECT_FALSE(plain->IsRepeatModeSupported(1));
    plain->HandleZoomChange(3, 2);
    EXPECT_EQ(plain->OnGetZoomFactor(), 3);
}

TEST_F(PlayerTest, KeyTable)
{
    struct Case {
        int Code;
        bool Handled;
        int16_t State;  // after the key, from stopped at normal speed
        int32_t Speed;  // after the key, from speed 2
    };
    // The start speed 2 belongs to the slow forward series 1, 2, 3. The slow forward key therefore
    // moves it to 3, while the other three speed keys, KEY_RETURN among them, find a speed outside
    // their own series and set 0. Play also sets 0, whereas pause and stop leave the speed as it
    // is. Rows that are handled without any change are keys the player takes so that they do not
    // reach its owner.
    const Case cases[] = {
        {Core::KEY_PLAY, true, 1, 0},
        {Core::KEY_PAUSE, true, 2, 2},
        {Core::KEY_ESCAPE, true, 7, 2},
        {Core::KEY_STOP, true, 7, 2},
        {Core::KEY_POWER, false, 7, 2},  // stops, and the owner still gets the key
        {Core::KEY_PREVIOUS, true, 7, 2},
        {Core::KEY_NEXT, true, 7, 2},
        {Core::KEY_RETURN, true, 1, 0},
        {SubSystem::KeyPlayerSlowForward, true, 1, 3},
        {SubSystem::KeyPlayerFastBackward, true, 1, 0},
        {SubSystem::KeyPlayerFastForward, true, 1, 0},
        {Core::KEY_OK, true, 7, 2},
        {Core::KEY_MENU, true, 7, 2},
        {Core::KEY_UP, true, 7, 2},
        {Core::KEY_DOWN, true, 7, 2},
        {Core::KEY_LEFT, true, 7, 2},
        {Core::KEY_RIGHT, true, 7, 2},
        {60, true, 7, 2},
        {SubSystem::KeyWidgetEngine, true, 7, 2},
        {Core::KEY_0, false, 7, 2},
        {Core::KEY_REWIND, false, 7, 2},
        {Core::KEY_VOLUME_UP, false, 7, 2},
        {104, false, 7, 2},
        {-1, false, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // State and speed are written directly for each row, so no row depends on the key before
        // it.
        Player->State = 7;
        Player->OwnSpeed = 2;
        EXPECT_EQ(Press(c.Code), c.Handled);
        EXPECT_EQ(Player->OnGetState(), c.State);
        EXPECT_EQ(Player->OwnSpeed, c.Speed);
        EXPECT_EQ(Player->Speed, 0) << "speed goes through the virtual accessors";
    }
}

TEST_F(PlayerTest, KeyReleasesAndOtherEventsAreLeftAlone)
{
    // A speed other than 0 makes a wrongly handled release of KEY_PLAY visible, since a press
    // would reset it.
    Player->OwnSpeed = 1;
    EXPECT_FALSE(Press(Core::KEY_PLAY, false));
    EXPECT_FALSE(Press(Core::KEY_OK, false));
    Kit::Pin<Core::Event> other = Kit::New<Core::Event>();
    EXPECT_EQ(Player->HandleEvent(other.Get()), nullptr);
    EXPECT_EQ(Player->OnGetState(), 7);
    EXPECT_EQ(Player->OwnSpeed, 1);
}

TEST_F(PlayerTest, PreviousAndNextStep)
{
    Press(Core::KEY_NEXT);
    Press(Core::KEY_NEXT);
    Press(Core::KEY_PREVIOUS);
    EXPECT_EQ(Player->Nexts, 2);
    EXPECT_EQ(Player->Prevs, 1);
}

TEST_F(PlayerTest, SpeedKeysStepThroughTheirSeriesAndBackToNormal)
{
    struct Case {
        int Code;
        std::vector<int32_t> Speeds;
    };
    // Each list is one full round from normal speed. Slow forward goes 0, 1, 2, 3 and then 0
    // again, so the fourth press ends the series; the backward series use the same steps with a
    // minus sign.
    const Case cases[] = {
        {SubSystem::KeyPlayerFastForward, {4, 5, 6, 0}},
        {SubSystem::KeyPlayerSlowForward, {1, 2, 3, 0}},
        {SubSystem::KeyPlayerFastBackward, {-4, -5, -6, 0}},
        {Core::KEY_RETURN, {-1, -2, -3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Player->OwnSpeed = 0;
        std::vector<int32_t> speeds;
        for (size_t press = 0; press < c.Speeds.size(); ++press) {
            Press(c.Code);
            speeds.push_back(Player->OwnSpeed);
            // Holds after the last press as well: coming back to speed 0 leaves the player
            // playing, not stopped.
            EXPECT_EQ(Player->OnGetState(), 1);
        }
        EXPECT_EQ(speeds, c.Speeds);
    }
}

TEST_F(PlayerTest, SpeedKeyOfAnotherSeriesReturnsToNormal)
{
    // 5 is a fast forward speed, so the slow forward key goes to 0 and not straight to 1; entering
    // the other series takes a second press. The same holds from -2, a backward speed, with the
    // fast forward key.
    Player->OwnSpeed = 5;
    Press(SubSystem::KeyPlayerSlowForward);
    EXPECT_EQ(Player->OwnSpeed, 0);
    Player->OwnSpeed = -2;
    Press(SubSystem::KeyPlayerFastForward);
    EXPECT_EQ(Player->OwnSpeed, 0);
}

}  // namespace
