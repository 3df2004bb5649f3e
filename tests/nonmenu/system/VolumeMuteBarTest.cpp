// The volume and mute bars: what the volume and mute keys write, show and
// close, the amplifier's bars, a missing option record.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "facade/optionids/OptionTypes.h"
#include "nonmenu/system/AmplifierMuteBar.h"
#include "nonmenu/system/AmplifierVolumeBar.h"
#include "nonmenu/system/CommonMuteBar.h"
#include "nonmenu/system/CommonVolumeBar.h"
#include "resources/bitmaps/Bitmaps.h"

namespace {

using namespace NonMenuTest;
using namespace ::Core;

// The bars are looked up by window ID after each step, as a key may open, replace or close one.
// The setting behind a bar is checked next to its texts, because with an amplifier or without an
// option record the two must differ.
class VolumeMuteBarTest : public NonMenuFixture {
protected:
    RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    // Gives null both when no window has the ID and when it is of another class. The class matters
    // because the common and the amplifier bar share one ID.
    template <class Bar>
    Bar* Shown(int32_t winId)
    {
        return Kit::Cast<Bar>(Find(winId));
    }
    NonMenuSystem::CommonVolumeBar* VolumeBar()
    {
        return Shown<NonMenuSystem::CommonVolumeBar>(WinIDs::WIN_ID_VolumeBar);
    }
    NonMenuSystem::CommonMuteBar* MuteBar() { return Shown<NonMenuSystem::CommonMuteBar>(WinIDs::WIN_ID_MuteBar); }
    // The HDMI-CEC link, amplifier control and the amplifier's audio status on.
    void AmplifierActive()
    {
        Settings().OnSetEnableKELSA(1);
        Settings().OnSetAmplifierControl(1);
        // The simulated call hands back 1 through its first out parameter. Together with the two
        // settings this makes the keys open the amplifier's bars.
        Sim::TestMode::SetOut("VELK_HdmiCec_GetQuick", 0, {1});
    }
    // Opens a widget of layer 32 that leaves the focus where it is.
    Kit::Pin<Probe> OpenWithoutFocus()
    {
        Kit::Pin<Probe> form = Kit::New<Probe>(0x2000300, Layers::LAYER_E, &NonMenu()->GetClass());
        // Has to be set before opening. A form that took the focus would also take the keys meant
        // for the bar.
        form->OnSetFocusOnOpen(false);
        KitTest::RunTurn([&] {
            auto* state = Kit::New<SubSystem::State>(&Probe::ClassOf());
            // The state is given the finished form, so the system opens this one, with the focus
            // setting made above.
            state->Form = form.Get();
            NonMenu()->ChangeState(state);
        });
        return form;
    }
    // Opens `bar` with its option id changed to one without a record.
    void OpenWithoutRecord(NonMenuSystem::VolumeMuteBar* bar)
    {
        // Changed before the bar opens, so that the opening itself already finds no record.
        bar->OptionType = 0x02007F00;
        KitTest::RunTurn([&] {
            auto* state = Kit::New<SubSystem::State>(&bar->GetClass());
            state->Form = bar;
            NonMenu()->ChangeState(state);
        });
    }
};

TEST_F(VolumeMuteBarTest, VolumeKeysStepTheVolumeAndTheBarClosesTwoSecondsAfterTheLast)
{
    Settings().OnSetVolume(20);
    Kit::Pin<Probe> banner = Open(0x2000300, Layers::LAYER_E, NonMenu());
    // One key does two things: it opens the bar and takes the volume from 20 to 21.
    Dispatch(Key(KEY_VOLUME_UP));
    ASSERT_NE(VolumeBar(), nullptr);
    EXPECT_EQ(Settings().OnGetVolume(), 21) << "the opening key steps once";
    EXPECT_EQ(VolumeBar()->ValueText->OnGetString(), Kit::String("21"));
    EXPECT_EQ(VolumeBar()->CaptionText->OnGetString(), Kit::String("Volume"));
    EXPECT_FALSE(banner->IsOpen()) << "the screen was cleared before the bar opened";

    Advance(1500);
    Dispatch(Key(KEY_VOLUME_DOWN));
    Dispatch(Key(KEY_VOLUME_DOWN));
    EXPECT_EQ(Settings().OnGetVolume(), 19);
    // This is 1800 ms after the last key but 3300 ms after the bar opened. Without the restart it
    // would have closed at 2000 ms.
    Advance(1800);
    ASSERT_NE(VolumeBar(), nullptr) << "each key restarts the time-out";
    // Opened after the last key, as a key that opens a bar clears the screen, and without focus,
    // so that the bar stays as it is.
    Kit::Pin<Probe> other = OpenWithoutFocus();
    // Brings the time since the last key to 2200 ms, past the two seconds.
    Advance(400);
    EXPECT_EQ(VolumeBar(), nullptr);
    EXPECT_TRUE(other->IsOpen()) << "the bar's time-out closes only the bar";
}

TEST_F(VolumeMuteBarTest, VolumeDownAtZeroStaysAtZeroAndRestartsTheTimeOut)
{
    Settings().OnSetVolume(0);
    Dispatch(Key(KEY_VOLUME_DOWN));
    ASSERT_NE(VolumeBar(), nullptr);
    Advance(1500);
    // The level cannot go lower, yet the key still counts as use of the bar.
    Dispatch(Key(KEY_VOLUME_DOWN));
    EXPECT_EQ(Settings().OnGetVolume(), 0);
    EXPECT_EQ(VolumeBar()->Slider->OnGetValue(), 0);
    EXPECT_EQ(VolumeBar()->ValueText->OnGetString(), Kit::String("0"));
    // Now 3300 ms after the first key and 1800 ms after the second. The bar is open only because
    // the second key restarted the time-out.
    Advance(1800);
    EXPECT_NE(VolumeBar(), nullptr);
}

TEST_F(VolumeMuteBarTest, MuteTwiceMutesWithTheMuteImageThenUnmutesAndCloses)
{
    Settings().OnSetMute(0);
    Dispatch(Key(KEY_MUTE));
    ASSERT_NE(MuteBar(), nullptr);
    EXPECT_EQ(Settings().OnGetMute(), 1);
    // Index 1 is the muted item. It agrees with the setting, which the opening key has already
    // changed from 0 to 1.
    EXPECT_EQ(MuteBar()->MuteIndex, 1);
    EXPECT_EQ(MuteBar()->MuteImage->OnGetBitmap(), &Bitmaps::FullMuteImage);
    EXPECT_EQ(MuteBar()->CaptionText->OnGetString(), Kit::String("Mute"));

    Advance(1000);
    Dispatch(Key(KEY_MUTE));
    EXPECT_EQ(Settings().OnGetMute(), 0);
    EXPECT_EQ(MuteBar(), nullptr) << "back to not muted closes the bar at once";
}

TEST_F(VolumeMuteBarTest, AMutedSetOpensTheBarOnTheHalfMuteItem)
{
    Settings().OnSetMute(1);
    // Opened through a state and not by the mute key, which would itself change the setting.
    Kit::Pin<Primitives::KeyRoutingForm> bar =
        ChangeState(Kit::New<SubSystem::State>(&NonMenuSystem::CommonMuteBar::ClassOf()));
    auto* mute = Kit::Cast<NonMenuSystem::CommonMuteBar>(bar.Get());
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->MuteIndex, 1);
    // The index is 1 as after a mute key, but the image differs: half mute here, full mute when
    // the key did the muting.
    EXPECT_EQ(mute->MuteImage->OnGetBitmap(), &Bitmaps::HalfMuteImage);
}

TEST_F(VolumeMuteBarTest, EachBarOpensTheOtherKindThroughTheSubsystem)
{
    Dispatch(Key(KEY_MUTE));
    ASSERT_NE(MuteBar(), nullptr);
    Dispatch(Key(KEY_VOLUME_UP));
    EXPECT_EQ(MuteBar(), nullptr) << "same layer: the volume bar replaces the mute bar";
    ASSERT_NE(VolumeBar(), nullptr);
    // Read after the volume key has made its step, so the comparison below covers the mute key
    // alone.
    const int32_t volume = Settings().OnGetVolume();
    Dispatch(Key(KEY_MUTE));
    EXPECT_EQ(VolumeBar(), nullptr);
    EXPECT_NE(MuteBar(), nullptr);
    EXPECT_EQ(Settings().OnGetVolume(), volume) << "mute on the volume bar does not step the volume";
}

TEST_F(VolumeMuteBarTest, EscapeBackAndExitCloseOnlyTheBar)
{
    for (int code : {KEY_ESCAPE, KEY_BACK, KEY_EXIT}) {
        SCOPED_TRACE(code);
        Dispatch(Key(KEY_VOLUME_UP));
        ASSERT_NE(VolumeBar(), nullptr);
        Kit::Pin<Probe> other = OpenWithoutFocus();
        // Something other than null comes back when the key was handled, so it did not pass
        // through the bar unused.
        EXPECT_NE(Dispatch(Key(code)), nullptr);
        EXPECT_EQ(VolumeBar(), nullptr);
        EXPECT_TRUE(other->IsOpen());
        CloseAll();
    }
}

TEST_F(VolumeMuteBarTest, WithAnAmplifierTheBarsOnlyShowWhatTheKeyDid)
{
    AmplifierActive();
    Settings().OnSetMute(0);
    // Comes after the settings above were written, so that the counts below cover nothing but the
    // keys.
    Sim::TestMode::ClearCallLog();
    Dispatch(Key(KEY_MUTE));
    auto* mute = Shown<NonMenuSystem::AmplifierMuteBar>(WinIDs::WIN_ID_MuteBar);
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->CaptionText->OnGetString(), Kit::String("Amplifier Mute"));
    // The item moves to muted although the TV's own setting stays 0: the bar follows the key and
    // not the setting.
    EXPECT_EQ(mute->MuteIndex, 1);
    EXPECT_EQ(Settings().OnGetMute(), 0) << "the TV's mute is never written";
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetMute"), 0u);

    Dispatch(Key(KEY_VOLUME_UP));
    auto* volume = Shown<NonMenuSystem::AmplifierVolumeBar>(WinIDs::WIN_ID_VolumeBar);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->ArrowImage->OnGetBitmap(), &Bitmaps::AmplifierVolumePlus);
    // The bar already open takes this key and turns its arrow, as the pointer from before shows.
    Dispatch(Key(KEY_VOLUME_DOWN));
    EXPECT_EQ(volume->ArrowImage->OnGetBitmap(), &Bitmaps::AmplifierVolumeMinus);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetVolume"), 0u) << "the bar shows no level and writes none";
}

TEST_F(VolumeMuteBarTest, WithoutItsOptionRecordABarKeepsItsTextsAndWritesNothing)
{
    Settings().OnSetVolume(20);
    Settings().OnSetMute(0);
    // The settings above are written first and their calls dropped here. The two counts at the end
    // then speak for both bars.
    Sim::TestMode::ClearCallLog();

    Kit::Pin<NonMenuSystem::CommonVolumeBar> volume = Kit::New<NonMenuSystem::CommonVolumeBar>();
    OpenWithoutRecord(volume);
    ASSERT_TRUE(volume->IsOpen());
    EXPECT_EQ(volume->CaptionText->OnGetString(), Kit::String("Volume"));
    // The volume is 20, but without the record the bar has no way to read it and keeps its initial
    // text.
    EXPECT_EQ(volume->ValueText->OnGetString(), Kit::String("0"));
    Dispatch(Key(KEY_VOLUME_UP));
    // The key reaches the open bar and still makes no step, so the level stays at 20.
    EXPECT_EQ(Settings().OnGetVolume(), 20);

    Kit::Pin<NonMenuSystem::CommonMuteBar> mute = Kit::New<NonMenuSystem::CommonMuteBar>();
    OpenWithoutRecord(mute);
    EXPECT_EQ(mute->CaptionText->OnGetString(), Kit::String("Mute"));
    Dispatch(Key(KEY_MUTE));
    EXPECT_EQ(Settings().OnGetMute(), 0);
    // Checked at the middleware as well as in the settings, so a write that bypassed the settings
    // would show up too.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetVolume"), 0u);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetMute"), 0u);
}

}  // namespace
