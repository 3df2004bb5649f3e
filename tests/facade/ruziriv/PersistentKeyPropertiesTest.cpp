// Settings-file properties of the settings object whose setters do more than
// store: the messages to the media screens, the channel-browser list bits,
// the input lock, store mode with the viewer's power-down choice, and the
// on-timer moment.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/WidgetManager.h"
#include "platform/velk/Velk.h"
#include "resources/winids/WinIDs.h"

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A screen that takes every message and notes, for each, what the settings
// file held under the key it watches at that moment.
class Listener : public Kit::XObject, public Agent::MessageReceiver {
    KIT_CLASS(Test, Listener, Kit::XObject)
public:
    void HandleMessage(Structures::Message* message) override
    {
        Seen.push_back(message->Id);
        // Reads the store during delivery, which lets a test tell a key written before the message
        // from one written after it. Without a store or a key name it notes 0, so both lists keep
        // the same length.
        KeyAtDelivery.push_back(Store && !Key.empty() ? Store->GetInteger(Key.c_str()) : 0);
    }
    std::vector<int32_t> Seen;
    std::vector<int32_t> KeyAtDelivery;
    std::string Key;
    Kit::Ref<PersistentData::PersistentData> Store {this};
};

class PersistentKeyPropertiesTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        SettingsTest::Fixture::SetUp();
        MainApp::MessageAgent.Get()->Register(Screen);
    }
    void TearDown() override
    {
        // Unregistered while the pin still holds the screen, so the message agent is not left with
        // a receiver that has been let go.
        MainApp::MessageAgent.Get()->UnRegister(Screen);
        Screen = nullptr;
        SettingsTest::Fixture::TearDown();
    }

    Kit::Pin<Listener> Screen = Kit::New<Listener>();
};

TEST_F(PersistentKeyPropertiesTest, ListBitsShareOneMaskKey)
{
    // Without a store every list reads off and a setter changes the cache only.
    EXPECT_EQ(Settings->OnGetHistoryList(), 0);
    Settings->OnSetFavoritesList(1);
    EXPECT_EQ(Settings->FavoritesList, 1);

    OpenStore();
    // A new file starts with 111, binary 1101111: six lists on and bit 4 off.
    EXPECT_EQ(Store->GetInteger("CBListMask"), 111);
    EXPECT_EQ(Settings->OnGetHistoryList(), 1);
    EXPECT_EQ(Settings->OnGetAntCableList(), 1);
    EXPECT_EQ(Settings->OnGetInputsList(), 1);
    EXPECT_EQ(Settings->OnGetFavoritesList(), 1);
    EXPECT_EQ(Settings->OnGetKELSALinkList(), 0);

    Settings->OnSetKELSALinkList(1);
    // The KELSALink list is bit 4: 111 + 16 = 127. The other bits must survive the change.
    EXPECT_EQ(Store->GetInteger("CBListMask"), 127);
    Settings->OnSetAntCableList(0);
    // The AntCable list is bit 1, so clearing it gives 127 - 2 = 125.
    EXPECT_EQ(Store->GetInteger("CBListMask"), 125);
    EXPECT_EQ(Settings->OnGetAntCableList(), 0);

    // Lists outside the mask's bits read off and change nothing.
    for (int32_t list : {-1, 32, 99}) {
        // Shifting a 32-bit integer by -1, 32 or 99 is undefined in C++, so such a list number
        // must be turned away before a bit is formed from it.
        Settings->SetCBListStatus(list, true);
        EXPECT_FALSE(Settings->IsCBListEnabled(list)) << list;
    }
    EXPECT_EQ(Store->GetInteger("CBListMask"), 125);

    // A file that lost the key shows the lists of a new set; a change writes
    // the whole mask again.
    Store->RemoveString("CBListMask");
    EXPECT_EQ(Settings->OnGetHistoryList(), 1);
    EXPECT_EQ(Settings->OnGetKELSALinkList(), 0);
    // The default mask 111 has six bits set. The AntCable list, switched off earlier, counts as on
    // again because its bit went with the key.
    EXPECT_EQ(Settings->GetCBListsNum(), 6);
    Settings->OnSetKELSALinkList(1);
    // The new bit is added to the default mask, 111 + 16, and not to the 125 that was stored
    // before the removal.
    EXPECT_EQ(Store->GetInteger("CBListMask"), 127);
}

TEST_F(PersistentKeyPropertiesTest, MediaSettersTellEveryScreenOnceTheKeyIsWritten)
{
    struct Case {
        const char* Key;
        void (RuziRiv::Wrapper::*Set)(int32_t);
        int32_t Message;
    };
    // Each row pairs a settings key with its setter and the message it sends. The four repeat
    // settings share one message, so a receiver cannot tell from the id alone which of them
    // changed.
    const Case cases[] = {
        {"Playback_Repeat", &RuziRiv::Wrapper::OnSetPlayback_Repeat, Constants::MSG_APPLY_REPEAT},
        {"PlaybackSortType", &RuziRiv::Wrapper::OnSetPlaybackSortType, Constants::MSG_CHANGE_PLAYBACK_SORT},
        {"Photo_Repeat", &RuziRiv::Wrapper::OnSetPhoto_Repeat, Constants::MSG_APPLY_REPEAT},
        {"Movie_Repeat", &RuziRiv::Wrapper::OnSetMovie_Repeat, Constants::MSG_APPLY_REPEAT},
        {"Music_Repeat", &RuziRiv::Wrapper::OnSetMusic_Repeat, Constants::MSG_APPLY_REPEAT},
        {"PhotoBrowseMode", &RuziRiv::Wrapper::OnSetPhotoBrowseMode, Constants::MSG_APPLY_PHOTO_BROWSE},
    };
    OpenStore();
    Screen->Store = Store.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // The lists are emptied for each row, so that the checks below see the messages of one
        // setter only.
        Screen->Seen.clear();
        Screen->KeyAtDelivery.clear();
        Screen->Key = c.Key;
        (Settings.Get()->*c.Set)(2);
        // Matches exactly one message; a repeated one would fail as well.
        EXPECT_THAT(Screen->Seen, ElementsAre(c.Message));
        // The key already holds 2 when the message arrives. A screen that rereads its setting on
        // delivery would get the old value if the setter sent first and wrote later.
        EXPECT_THAT(Screen->KeyAtDelivery, ElementsAre(2));
    }
}

// Stand-ins for the media screens' forms, known to the settings object only
// by window id and class name.
namespace MediaPlayer {
class PhotoListView : public Primitives::KeyRoutingForm {
    KIT_CLASS(MediaPlayer, PhotoListView, Primitives::KeyRoutingForm)
};
// Shares the base class of PhotoListView and, in the test, its window id; the class name alone
// sets it apart.
class Lookalike : public Primitives::KeyRoutingForm {
    KIT_CLASS(Test, Lookalike, Primitives::KeyRoutingForm)
};
}  // namespace MediaPlayer

TEST_F(PersistentKeyPropertiesTest, OpenMediaViewsAreFoundByWindowAndExactClass)
{
    using RuziRiv::Wrapper;
    // With no form inserted the search gives null, not an error.
    EXPECT_EQ(Settings->OpenMediaView(Wrapper::SortViews), nullptr);

    auto* other = Kit::New<MediaPlayer::Lookalike>();
    other->OnSetWinID(WinIDs::WIN_ID_PhotoMultiView);
    auto* list = Kit::New<MediaPlayer::PhotoListView>();
    list->OnSetWinID(WinIDs::WIN_ID_PhotoMultiView);
    MainApp::WidgetManager.Get()->InsertForm(other);
    EXPECT_EQ(Settings->OpenMediaView(Wrapper::SortViews), nullptr) << "a form of another class";
    // Taken out before the real view goes in, so that the next search has a single candidate with
    // this window id.
    MainApp::WidgetManager.Get()->DeleteForm(other);

    MainApp::WidgetManager.Get()->InsertForm(list);
    EXPECT_EQ(Settings->OpenMediaView(Wrapper::SortViews), list);
    // The same open form is not found through the interval views: the result depends on the list
    // of views passed in, not just on what is open.
    EXPECT_EQ(Settings->OpenMediaView(Wrapper::IntervalViews), nullptr);
    MainApp::WidgetManager.Get()->DeleteForm(list);
}

TEST_F(PersistentKeyPropertiesTest, InputLockLocksInputsAndThePlayerChannels)
{
    OpenStore();
    // The flag starts at 0, so a read that leaves it alone counts as unlocked.
    const auto sourceLocked = [](int32_t source) {
        int8_t locked = 0;
        VELK_GetSourceLock(source, &locked);
        return locked != 0;
    };
    struct Case {
        int32_t Level;
        const char* Channel3;
        const char* Channel4;
        bool Inputs;
    };
    // Level 2 locks the inputs and channels 3 and 4, level 1 the inputs only, level 0 nothing. The
    // channels get an explicit unlock at levels 1 and 0. Going downwards makes the later rows undo
    // locks that the first one really set.
    for (const Case c : {Case {2, "VELK_SetChannelLock(3, 0, 1)", "VELK_SetChannelLock(4, 0, 1)", true},
                         Case {1, "VELK_SetChannelLock(3, 0, 0)", "VELK_SetChannelLock(4, 0, 0)", true},
                         Case {0, "VELK_SetChannelLock(3, 0, 0)", "VELK_SetChannelLock(4, 0, 0)", false}}) {
        SCOPED_TRACE(c.Level);
        // Empties the call log, so that the channel calls compared below belong to this level
        // alone.
        Forget();
        Settings->OnSetInputLock(c.Level);
        EXPECT_EQ(Store->GetInteger("InputLock"), c.Level);
        EXPECT_THAT(Calls("VELK_SetChannelLock"), ElementsAre(c.Channel3, c.Channel4));
        for (int32_t input : {1, 12, 15, 21})
            EXPECT_EQ(sourceLocked(input), c.Inputs) << input;
        // The tuners and the media input stay open.
        for (int32_t kept : {0, 24, 29})
            EXPECT_FALSE(sourceLocked(kept)) << kept;
    }
}

TEST_F(PersistentKeyPropertiesTest, StoreModeKeepsTheViewersPowerDownChoice)
{
    OpenStore();
    Settings->OnSetAutomaticPowerDown(0);
    Settings->OnSetLocation(1);
    EXPECT_EQ(Settings->OnGetLocation(), 1);
    // The viewer's choice was 0 but the saved key holds 1, so the key must not be read as the
    // plain setting. The return to location 0 below still brings back 0.
    EXPECT_EQ(Store->GetInteger("AutomaticPowerDown_User"), 1);
    EXPECT_EQ(Settings->OnGetStickerDemo(), 1);
    // Starts at a value that is neither mode, so a read that fills in nothing fails the check.
    int32_t storeMode = -1;
    VELK_GetExtOemPathProperty(0, 0x32, &storeMode);
    EXPECT_EQ(storeMode, 1);

    Settings->OnSetLocation(0);
    EXPECT_EQ(Settings->OnGetLocation(), 0);
    EXPECT_EQ(Settings->OnGetAutomaticPowerDown(), 0);
    // Leaving store mode removes the saved key. Its presence marks a choice waiting to be
    // restored, and a leftover would block the next save.
    EXPECT_FALSE(Store->IsStringExist("AutomaticPowerDown_User"));
    EXPECT_EQ(Settings->OnGetStickerDemo(), 0);
    VELK_GetExtOemPathProperty(0, 0x32, &storeMode);
    EXPECT_EQ(storeMode, 0);

    // A second switch to the store keeps the first saved choice.
    Settings->OnSetAutomaticPowerDown(3);
    Settings->OnSetLocation(1);
    Settings->OnSetLocation(1);
    // Store mode has already put the setting to 0. If the second switch saved again, it would
    // record that 0 and the viewer's 3 would be lost.
    EXPECT_EQ(Settings->OnGetAutomaticPowerDown(), 0);
    Settings->OnSetLocation(0);
    EXPECT_EQ(Settings->OnGetAutomaticPowerDown(), 3);
}

TEST_F(PersistentKeyPropertiesTest, StickerDemoWritesOnlyAChange)
{
    OpenStore();
    // The next step relies on this start value: setting 1 is no change only if the key already
    // holds 1.
    ASSERT_EQ(Store->GetInteger("StickerDemo"), 1);
    Settings->OnSetStickerDemo(1);
    EXPECT_EQ(FileWrites, 0);
    Settings->OnSetStickerDemo(0);
    EXPECT_EQ(FileWrites, 1);
    EXPECT_EQ(Store->GetInteger("StickerDemo"), 0);
}

// Adds an open store and an enabled on-timer in slot 0, made the active timer, to the message
// fixture.
class OnTimerTimeTest : public PersistentKeyPropertiesTest {
protected:
    void SetUp() override
    {
        PersistentKeyPropertiesTest::SetUp();
        OpenStore();
        VelkTimerRecord record {};
        record.Enabled = 1;
        record.Start = VelkTime {0, 30, 7, 1, 0, 110, 0, 0, 0};
        record.DaysOfWeek = 0x7F;  // the on-timer: every day, no duration
        ASSERT_EQ(VELK_SetTimer(0, record), 0);
        Settings->OnSetActiveTimerId(0);
        Settings->TimerBuffered = false;
        // Ticks are seconds here. The tests do not move the clock afterwards, so they can compare
        // stored moments with Now exactly.
        Now = Settings->GetCurrentTime()->GetTicks();
    }
    int32_t Now = 0;
};

TEST_F(OnTimerTimeTest, MinutesLeftRoundUpAndAPassedMomentSwitchesTheTimerOff)
{
    Store->PutInteger("OnTimer_Time", Now + 90);
    // 90 seconds are one and a half minutes, rounded up to 2.
    EXPECT_EQ(Settings->OnGetOnTimerTime(), 2);
    EXPECT_EQ(Settings->OnGetEnableTimer(), 1);

    // Rounded up, 30 seconds past gives zero minutes and 150 seconds past gives -2; both must
    // count as passed.
    for (int32_t past : {30, 150}) {
        SCOPED_TRACE(past);
        // Needed in each round, because reading a passed moment switches the timer off.
        Settings->OnSetEnableTimer(1);
        Store->PutInteger("OnTimer_Time", Now - past);
        EXPECT_EQ(Settings->OnGetOnTimerTime(), 10);
        EXPECT_EQ(Settings->OnGetEnableTimer(), 0);
    }

    // More than 12 hours ahead is not a moment the on-timer can have.
    Settings->OnSetEnableTimer(1);
    // 721 minutes is one more than the 720 in 12 hours, the first whole minute outside the range.
    Store->PutInteger("OnTimer_Time", Now + 721 * 60);
    EXPECT_EQ(Settings->OnGetOnTimerTime(), 10);
    EXPECT_EQ(Settings->OnGetEnableTimer(), 0);
    // Off, it reads 10 whatever is stored.
    Store->PutInteger("OnTimer_Time", Now + 90);
    // The same stored moment read as 2 at the start of the test, when the timer was on.
    EXPECT_EQ(Settings->OnGetOnTimerTime(), 10);
}

TEST_F(OnTimerTimeTest, SettingMinutesStoresTheMomentAndTheTimersHourAndMinute)
{
    Settings->OnSetOnTimerTime(15);
    // 15 minutes are 900 seconds, added to the current moment.
    EXPECT_EQ(Store->GetInteger("OnTimer_Time"), Now + 900);
    // The expected hour and minute come from the full time, so a quarter of an hour that crosses
    // into the next hour, or past midnight, still matches.
    Structures::LocalTime* target = Settings->GetCurrentTime()->AddTicks(900);
    EXPECT_EQ(Settings->TimerHour, target->Hour);
    EXPECT_EQ(Settings->TimerMin, target->Minute);
    EXPECT_EQ(Settings->OnGetOnTimerTime(), 15);
    // The set wakes at the start of the on-timer's record: it is the moment.
    Structures::TimerData* timer = Settings->GetTimer(0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->StartTime->GetTicks(), Now + 900);

    Settings->OnSetOnTimerTime(0);
    EXPECT_EQ(Store->GetInteger("OnTimer_Time"), Now + 900) << "below 1 only caches";
}

}  // namespace
