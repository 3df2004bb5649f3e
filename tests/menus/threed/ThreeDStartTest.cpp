// The way into 3D: what a detected 3D signal opens, the step machine between
// the widgets (where each step leads from the chooser, the message bar, the
// important information, the PIN and the format chooser), the choosers' keys
// and what they set, and the important information's keys as the wizard or
// the 3D setup page opened it.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/threed/ThreeDChoosers.h"
#include "menus/threed/ThreeDMenu.h"
#include "menus/threed/ThreeDNotices.h"
#include "menus/threed/ThreeDStart.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/sim/Tv.h"
#include "resources/bitmaps/ThreeDBitmaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>

namespace {

using namespace Core;
using RuziRiv::Setup3D;

// Counts the "3D started" messages sent to every receiver.
class StartListener : public NonMenuSystem::WidgetClass {
    KIT_CLASS(ThreeDTest, StartListener, NonMenuSystem::WidgetClass)
public:
    void HandleMessage(Structures::Message* message) override
    {
        if (message && message->Id == Constants::MSG_3D_STARTED && message->Param == 1)
            ++Heard;
    }
    int Heard = 0;
};

class Start3DWizardTest : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Listener = Kit::New<StartListener>();
        KitTest::RunTurn([&] {
            MainApp::MessageAgent.Get()->Register(Listener.Get());
            Store().RemoveString("ThreeD_First");
            Settings().OnSetThreeD_DisplayInfo(0);
            Settings().OnSetThreeDLock(0);
            Settings().OnSetThreeDStartMessage(1);
            Settings().Setup3D->Chose3D = 0;
            Settings().ChoseTopAndBottom = 0;
        });
    }
    void TearDown() override
    {
        KitTest::RunTurn([&] {
            MainApp::MessageAgent.Get()->UnRegister(Listener.Get());
            Settings().OnSetThreeDLock(0);
            Settings().OnSetRemain3DTime(0);
        });
        Listener = Kit::Pin<StartListener>();
        Sim::TestMode::ClearProgram("VELK_3DTV_GetVideoStatus");
        PageFixture::TearDown();
    }
    // The middleware's 3D status (input format, mode, display), read into the
    // set's 3D state.
    // No key gives an input a 3D format: the middleware's 3D status is programmed.
    void VideoStatus(int32_t input, int32_t mode, int32_t display)
    {
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, display);
        KitTest::RunTurn([] { Settings().Setup3D->RefreshState(); });
    }
    template <class T>
    Kit::Pin<T> OpenWidget(const Kit::Class* prev = nullptr, int32_t value = 0)
    {
        auto* state = Kit::New<SubSystem::State>(
            &T::ClassOf(), Kit::New<RuziRiv::UserRefInt>(value, Constants::MSG_FROM_NONMENUSYSTEM));
        state->PrevState = prev;
        Kit::Pin<T> form = Kit::Cast<T>(ChangeState(state).Get());
        Advance(100);
        return form;
    }
    // The widget on the 3D dialog's window, or the name of what else holds
    // the focus of the non-menu system.
    std::string Shown()
    {
        Primitives::KeyRoutingForm* form = Find(WinIDs::WIN_ID_3D_Dialog);
        if (form && form->IsOpen())
            return form->GetClass().Name;
        if (MessageShown())
            return "message " + std::to_string(MessageShown());
        auto* focus = Kit::Cast<Primitives::KeyRoutingForm>(NonMenu()->OnGetFocus());
        return focus && focus->IsOpen() ? focus->GetClass().Name : "-";
    }
    Kit::Pin<StartListener> Listener;
};

TEST_F(Start3DWizardTest, EachStepLeadsWhereTheThreeDStateSays)
{
    struct Case {
        const char* Name;
        int32_t Input;                   // the signal's 3D format
        int32_t Choice;                  // the button chosen in the mode chooser
        std::function<void()> Settings;  // what the set holds besides
        const char* Next;                // what opens after the choice
        int32_t State;                   // the display state then
        int Announced;                   // "3D started" messages
    };
    auto nothing = [] {};
    const Case cases[] = {
        {"a signal the set cannot show", -2, ThreeD::SelectMode_Button::Button3D, nothing, "message 9",
         Setup3D::StateUnsupported, 0},
        {"the first 3D use", 1, ThreeD::SelectMode_Button::Button3D, [] { Store().PutInteger("ThreeD_First", 1); },
         "ThreeD::ImportantInfoDialog", Setup3D::State3D, 0},
        {"the information every time", 1, ThreeD::SelectMode_Button::Button3D,
         [] { Settings().OnSetThreeD_DisplayInfo(1); }, "ThreeD::ImportantInfoDialog", Setup3D::State3D, 0},
        {"the 3D lock", 1, ThreeD::SelectMode_Button::Button3D, [] { Settings().OnSetThreeDLock(1); },
         "NonMenuSystem::EnterPinDialog", Setup3D::State3D, 0},
        {"3D without a format yet", 1, ThreeD::SelectMode_Button::Button3D, nothing, "ThreeD::SelectFormat",
         Setup3D::State3D, 0},
        {"2D to 3D needs no format", 1, ThreeD::SelectMode_Button::Button2Dto3D, nothing, "ThreeD::StartMessage",
         Setup3D::State2DAs3D, 1},
        {"2D to 3D without the start message", 1, ThreeD::SelectMode_Button::Button2Dto3D,
         [] { Settings().OnSetThreeDStartMessage(0); }, "ThreeD::DisplayMode", Setup3D::State2DAs3D, 1},
        {"the lock timer still running", 3, ThreeD::SelectMode_Button::Button3D,
         [] {
             Settings().OnSetThreeDLock(1);
             Settings().OnSetRemain3DTime(20);
         },
         "ThreeD::DisplayMode", Setup3D::State3D, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        VideoStatus(c.Input, 1, 0);
        KitTest::RunTurn([&] {
            Settings().OnSetThreeD_DisplayInfo(0);
            Settings().OnSetThreeDLock(0);
            Settings().OnSetThreeDStartMessage(1);
            Settings().OnSetRemain3DTime(0);
            c.Settings();
        });
        Listener->Heard = 0;
        KitTest::RunTurn([] { Settings().Setup3D->Chose3D = 0; });
        Kit::Pin<ThreeD::SelectMode_Button> chooser = OpenWidget<ThreeD::SelectMode_Button>();
        ASSERT_NE(chooser.Get(), nullptr);
        if (c.Choice == ThreeD::SelectMode_Button::Button3D)
            Hit(KEY_RIGHT);
        Hit(KEY_OK);
        Advance(300);
        EXPECT_EQ(Shown(), c.Next);
        EXPECT_EQ(Settings().Setup3D->State, c.State);
        EXPECT_EQ(Listener->Heard, c.Announced);
        EXPECT_FALSE(Store().IsStringExist("ThreeD_First")) << "the first-use mark is gone once it was shown";
        if (std::string(c.Next) == "NonMenuSystem::EnterPinDialog") {
            auto* pin = Kit::Cast<NonMenuSystem::EnterPinDialog>(NonMenu()->OnGetFocus());
            ASSERT_NE(pin, nullptr);
            EXPECT_EQ(pin->EnterPinType, NonMenuSystem::EnterPinType3DUnlock);
        }
        CloseAll();
    }
}

TEST_F(Start3DWizardTest, TheFormatChooserAppliesTheFocusedFormatAndGoesOnWhenLeft)
{
    VideoStatus(1, 1, 0);
    Kit::Pin<ThreeD::SelectFormat> chooser = OpenWidget<ThreeD::SelectFormat>();
    ASSERT_NE(chooser.Get(), nullptr);
    EXPECT_EQ(chooser->FocusedButton(), ThreeD::SelectFormat::ButtonSideBySide);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().Setup3D->Mode, 3) << "moving the focus applies top and bottom";
    EXPECT_EQ(Settings().ChoseTopAndBottom, 1);
    Hit(KEY_BACK);
    EXPECT_EQ(Shown(), "ThreeD::SelectFormat") << "BACK is swallowed";
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().Setup3D->Mode, 2) << "RIGHT from the last button wraps to side by side";

    // Eight seconds without a key leave with the focused format, into the
    // start message.
    KitTest::RunTurn([] { Settings().Setup3D->State = Setup3D::State3D; });
    Listener->Heard = 0;
    Advance(8300);
    EXPECT_EQ(Shown(), "ThreeD::StartMessage");
    EXPECT_EQ(Listener->Heard, 1);
    EXPECT_EQ(Settings().Setup3D->Mode, 2);

    // The start message goes on with OK and closes everything.
    Hit(KEY_OK);
    Advance(200);
    EXPECT_EQ(Shown(), "-");

    // Opened from the quick menu, it starts on the remembered format and
    // leaves without a next step.
    KitTest::RunTurn([] { Settings().Setup3D->Mode = 1; });
    KitTest::RunTurn([] { Settings().ChoseTopAndBottom = 1; });
    auto* state = Kit::New<SubSystem::State>(&ThreeD::SelectFormat::ClassOf(),
                                             Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_QUICKMENU));
    Kit::Pin<ThreeD::SelectFormat> quick = Kit::Cast<ThreeD::SelectFormat>(ChangeState(state).Get());
    ASSERT_NE(quick.Get(), nullptr);
    EXPECT_EQ(quick->FocusedButton(), ThreeD::SelectFormat::ButtonTopAndBottom);
    Hit(KEY_OK);
    Advance(300);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(Start3DWizardTest, TheTwoDFormatChooserGreysTheFormatTheSignalDoesNotCarry)
{
    VideoStatus(2, 2, 0);
    Kit::Pin<ThreeD::Select2DFormat> chooser = OpenWidget<ThreeD::Select2DFormat>();
    ASSERT_NE(chooser.Get(), nullptr);
    EXPECT_EQ(chooser->FocusedButton(), ThreeD::Select2DFormat::ButtonSideBySide);
    EXPECT_TRUE(chooser->ButtonAt(ThreeD::Select2DFormat::ButtonTopAndBottom)->OnGetIsDisabled());
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().Setup3D->Mode, 2) << "a greyed format does not change the mode";
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().Setup3D->Mode, 1) << "native";
    Hit(KEY_OK);
    EXPECT_EQ(Shown(), "-");
}

TEST_F(Start3DWizardTest, TheDetectedSignalChooserTreatsLeavingAsChoosingTwoD)
{
    // Shown while the set is in 3D: leaving goes flat and says so.
    VideoStatus(2, 2, 1);
    KitTest::RunTurn([] { Settings().Setup3D->State = Setup3D::State3D; });
    Kit::Pin<ThreeD::SelectMode_Flag> chooser = OpenWidget<ThreeD::SelectMode_Flag>();
    ASSERT_NE(chooser.Get(), nullptr);
    Hit(KEY_BACK);
    EXPECT_EQ(Shown(), "ThreeD::SelectMode_Flag") << "BACK is swallowed";
    Advance(7000);
    EXPECT_EQ(Shown(), "ThreeD::SelectMode_Flag") << "no time-out";
    Hit(KEY_EXIT);
    Advance(300);
    EXPECT_EQ(Shown(), "ThreeD::DisplayMode");
    EXPECT_EQ(Settings().Setup3D->State, Setup3D::State3DAs2D);
    EXPECT_EQ(Kit::Cast<ThreeD::DisplayMode>(Find(WinIDs::WIN_ID_3D_Dialog))->ModeImage->OnGetBitmap(),
              &Bitmaps::Mode3D_2D);
    Advance(6200);
    EXPECT_EQ(Shown(), "-") << "the banner closes after 6 s";
}

TEST_F(Start3DWizardTest, ADetectedThreeDSignalOpensWhatTheAutoStartAsksFor)
{
    struct Case {
        const char* Name;
        int32_t AutoStart;
        int32_t Input, Mode, Display;
        std::string Shown;
    };
    const Case cases[] = {
        {"3D signal, auto start off", 0, 2, 1, 1, "ThreeD::SelectMode_Flag"},
        {"3D signal, auto start 3D", 1, 3, 1, 1, "message " + std::to_string(NonMenuSystem::DirectMsgType3DDetected)},
        {"3D signal, auto start 2D", 2, 2, 1, 1, "-"},
        {"2D signal", 0, 1, 1, 1, "-"},
        {"shown in 3D already", 0, 2, 2, 2, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] { Settings().OnSetThreeDAutoStart(c.AutoStart); });
        VideoStatus(c.Input, c.Mode, c.Display);
        auto* report = Kit::New<Events::VELK_EVENT_REPORT_3DMODE>();
        Kit::Pin<Events::VELK_EVENT_REPORT_3DMODE> held = report;
        Dispatch(report);
        Advance(100);
        EXPECT_EQ(Shown(), c.Shown);
        CloseAll();
    }
    // The notice leads into 3D: the wizard goes on to its next step.
    KitTest::RunTurn([] { Settings().OnSetThreeDAutoStart(1); });
    VideoStatus(3, 1, 1);
    auto* report = Kit::New<Events::VELK_EVENT_REPORT_3DMODE>();
    Kit::Pin<Events::VELK_EVENT_REPORT_3DMODE> held = report;
    Dispatch(report);
    Advance(2500);
    EXPECT_EQ(Shown().rfind("ThreeD::", 0), 0u) << Shown();
    // Another window's report changes nothing.
    CloseAll();
    KitTest::RunTurn([] { Settings().OnSetThreeDAutoStart(0); });
    VideoStatus(2, 1, 1);
    auto* other = Kit::New<Events::VELK_EVENT_REPORT_3DMODE>();
    other->Window = 1;
    Kit::Pin<Events::VELK_EVENT_REPORT_3DMODE> heldOther = other;
    Dispatch(other);
    Advance(100);
    EXPECT_EQ(Shown(), "-");
}

// The simulated set itself, not a programmed answer: an HDMI or DVI input
// carries the HDMI signal in the 3D format it is set to, so the set's 3D
// report there opens the chooser; a PC input's signal is never 3D.
TEST_F(Start3DWizardTest, AThreeDReportOnAnHdmiInputReachesTheChooser)
{
    struct Case {
        const char* Name;
        int32_t Type;
        std::string Shown;
    };
    const Case cases[] = {
        {"HDMI", 5, "ThreeD::SelectMode_Flag"},
        {"DVI", 10, "ThreeD::SelectMode_Flag"},
        {"PC", 6, "-"},
        {"component", 4, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KitTest::RunTurn([&] {
            Sim::Tv& tv = Sim::Tv::Instance();
            std::lock_guard lock(tv.Lock());
            Sim::Tv::Source* input = tv.FindSource(15);
            input->Type = c.Type;
            input->Signal = true;
            tv.SetValue("Hdmi3DFormat.15", 2);  // side by side
            tv.SelectSource(0, 15);
            Settings().OnSetThreeDAutoStart(0);
        });
        // What the change of input shows goes first.
        Advance(500);
        CloseAll();
        auto* report = Kit::New<Events::VELK_EVENT_REPORT_3DMODE>();
        Kit::Pin<Events::VELK_EVENT_REPORT_3DMODE> held = report;
        Dispatch(report);
        Advance(100);
        EXPECT_EQ(Shown(), c.Shown);
        CloseAll();
    }
}

TEST_F(Start3DWizardTest, TheImportantInformationKeysDependOnWhoOpenedIt)
{
    VideoStatus(1, 1, 0);
    // From the wizard: OK on the option goes on into 3D (here the format).
    Kit::Pin<ThreeD::ImportantInfoDialog> info = OpenWidget<ThreeD::ImportantInfoDialog>();
    ASSERT_NE(info.Get(), nullptr);
    Hit(KEY_OK);
    EXPECT_EQ(Shown(), "ThreeD::ImportantInfoDialog") << "OK on the text does nothing";
    Hit(KEY_DOWN);
    while (info->OnGetFocus() != info->ShowEveryTime.Get() && info->IsOpen())
        Hit(KEY_DOWN);
    Hit(KEY_OK);
    Advance(300);
    EXPECT_EQ(Shown(), "ThreeD::SelectFormat");
    CloseAll();

    // BACK from the wizard's dialog: 2D, not applied, and everything closes.
    KitTest::RunTurn([] { Settings().Setup3D->State = Setup3D::State3D; });
    info = OpenWidget<ThreeD::ImportantInfoDialog>();
    Sim::TestMode::ClearCallLog();
    Hit(KEY_BACK);
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(Settings().Setup3D->State, Setup3D::State2D);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_3DTV_SetOutput"), 0);

    // From the 3D setup page: BACK returns there.
    Kit::Pin<ThreeD::ThreeDMenu> page = OpenPage<ThreeD::ThreeDMenu>();
    ASSERT_NE(page.Get(), nullptr);
    for (int n = 0; n < 8 && page->OnGetFocus() != page->RowAt(ThreeD::ThreeDMenu::ImportantInfo); ++n)
        Hit(KEY_DOWN);
    Hit(KEY_OK);
    Advance(200);
    ASSERT_EQ(Shown(), "ThreeD::ImportantInfoDialog");
    Hit(KEY_BACK);
    Advance(200);
    EXPECT_NE(Shown(), "ThreeD::ImportantInfoDialog");
    EXPECT_NE(OpenPageOf<ThreeD::ThreeDMenu>(), nullptr);
}

}  // namespace
