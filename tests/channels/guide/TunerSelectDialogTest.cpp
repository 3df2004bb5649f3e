// The guide's tuner chooser: it starts on the tuner the main window shows,
// steps round its two buttons, closes on back and on its time-out without a
// choice, and a choice reaches the guide that opened it, which switches the
// main window when the chosen tuner is another source.

#include "tests/channels/guide/GuideTestSupport.h"

#include "channels/guide/TunerSelectDialog.h"
#include "facade/ruziriv/Settings.h"

namespace {

using namespace GuideTest;
using Channels::TunerSelectDialog;

constexpr int32_t SecondTuner = 29;

class TunerSelectDialogTest : public GuideFixture {
protected:
    // The chooser as the guide opens it.
    Kit::Pin<TunerSelectDialog> OpenChooser()
    {
        KitTest::RunTurn([&] { Guide->DoActivate(Guide->TunerButton); });
        Kit::Pin<TunerSelectDialog> chooser = Kit::Cast<TunerSelectDialog>(NonMenu()->OnGetFocus());
        EXPECT_NE(chooser.Get(), nullptr) << "the chooser did not open";
        return chooser;
    }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    // Puts tuner 1 (source 0) or tuner 2 on the main window as a viewer does:
    // the guide's chooser, down to the other tuner when the wanted one is not
    // focused, and OK.
    void ShowTuner(int32_t source)
    {
        OpenGuide();
        Kit::Pin<TunerSelectDialog> chooser = OpenChooser();
        ASSERT_NE(chooser.Get(), nullptr);
        if (chooser->OnGetFocus() != (source == SecondTuner ? chooser->Tuner2Button : chooser->Tuner1Button))
            Press(Core::KEY_DOWN);
        Press(Core::KEY_OK);
        Advance(1000);
        CloseAll();
        ASSERT_EQ(Settings().GetCurrentSource(0), source);
    }
};

TEST_F(TunerSelectDialogTest, ItStartsOnTheTunerShownAndStepsRoundItsButtons)
{
    const struct {
        int32_t Shown;
        int Key;
        bool StartsOnSecond;
    } cases[] = {
        {0, Core::KEY_DOWN, false},
        {0, Core::KEY_UP, false},
        {SecondTuner, Core::KEY_DOWN, true},
        {SecondTuner, Core::KEY_UP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.Shown << " key " << c.Key);
        ShowTuner(c.Shown);
        OpenGuide();
        Kit::Pin<TunerSelectDialog> chooser = OpenChooser();
        ASSERT_NE(chooser.Get(), nullptr);
        RuziRiv::Button* first = c.StartsOnSecond ? chooser->Tuner2Button : chooser->Tuner1Button;
        RuziRiv::Button* other = c.StartsOnSecond ? chooser->Tuner1Button : chooser->Tuner2Button;
        EXPECT_EQ(chooser->OnGetFocus(), first);
        Press(c.Key);
        EXPECT_EQ(chooser->OnGetFocus(), other);
        Press(c.Key);
        EXPECT_EQ(chooser->OnGetFocus(), first);
        Press(Core::KEY_BACK);
        EXPECT_FALSE(chooser->IsOpen());
        EXPECT_TRUE(Guide->IsOpen());
        CloseAll();
    }
}

TEST_F(TunerSelectDialogTest, AChoiceReachesTheGuideWhichSwitchesToAnotherTuner)
{
    const struct {
        const char* Name;
        int32_t Shown;
        int32_t Down;  // presses before OK
        int32_t Chosen;
        bool Switches;
    } cases[] = {
        {"tuner 2 from tuner 1", 0, 1, SecondTuner, true},
        {"tuner 1 again", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenGuide();
        Kit::Pin<TunerSelectDialog> chooser = OpenChooser();
        ASSERT_NE(chooser.Get(), nullptr);
        EXPECT_EQ(chooser->GuideDialog.Get(), Guide.Get());
        for (int32_t i = 0; i < c.Down; ++i)
            Press(Core::KEY_DOWN);
        Forget();
        Press(Core::KEY_OK);
        EXPECT_FALSE(chooser->IsOpen());
        EXPECT_EQ(Guide->ChosenSource, c.Chosen);
        EXPECT_EQ(Guide->ReinitOnAcquire, c.Switches);
        EXPECT_EQ(Calls("VELK_SetSource").empty(), !c.Switches);
        if (c.Switches) {
            EXPECT_EQ(Settings().GetCurrentSource(0), c.Chosen);
            EXPECT_EQ(Guide->TunerButton->OnGetText().ToUtf8(), "Tuner 2");
        }
        CloseAll();
        ShowTuner(0);
    }
}

TEST_F(TunerSelectDialogTest, TheTimeOutClosesItWithoutAChoice)
{
    OpenGuide();
    Kit::Pin<TunerSelectDialog> chooser = OpenChooser();
    ASSERT_NE(chooser.Get(), nullptr);
    Forget();
    Advance(NonMenuSystem::ZornWidgetClass::ZornTimeOut + 1000);
    EXPECT_FALSE(chooser->IsOpen());
    EXPECT_TRUE(Guide->IsOpen());
    EXPECT_TRUE(Calls("VELK_SetSource").empty());
}

}  // namespace
