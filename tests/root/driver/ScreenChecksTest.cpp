// What a run that asks for the checks prints for a screen with a breach: one
// line naming what led to it, the forms open and the focus path, each breach
// once however often the screen is checked again, and counted so that the
// run fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingGroup.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "kit/views/Text.h"
#include "root/driver/ScreenChecks.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace ScreenChecksTest {

class Subsystem : public Primitives::KeyRoutingGroup {
    KIT_CLASS(ScreenChecksTest, Subsystem, Primitives::KeyRoutingGroup)
};
class Dialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(ScreenChecksTest, Dialog, Primitives::KeyRoutingForm)
};

}  // namespace ScreenChecksTest

namespace {

namespace Planted = ScreenChecksTest;

constexpr Kit::Rect WholeScreen {0, 0, 960, 540};

class ScreenChecks : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        GraphicsTest::UiFont();
        MainApp::ForgetScreenBreaches();
        System = Kit::New<Planted::Subsystem>();
        System->OnSetBounds(WholeScreen);
        Root->Add(System);
        Root->OnSetFocus(System);
        Form = Kit::New<Planted::Dialog>();
        Form->OnSetLayer(0x20);
        Form->OnSetBounds({200, 150, 300, 200});
        auto* caption = Kit::New<Views::Text>();
        caption->OnSetFont({22, false});
        caption->OnSetString("Delete Channel Logo");
        caption->OnSetBounds({10, 10, 90, 40});
        Form->Add(caption);
        Form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(System.Get()));
        Form->Open();
    }
    void TearDown() override
    {
        Form->Close();
        Form = Kit::Pin<Planted::Dialog>();
        System = Kit::Pin<Planted::Subsystem>();
        MainApp::ForgetScreenBreaches();
        ScreenTest::Fixture::TearDown();
    }

    Kit::Pin<Planted::Subsystem> System;
    Kit::Pin<Planted::Dialog> Form;
};

TEST_F(ScreenChecks, ABreachIsOneLineWithItsCauseTheFormsAndTheFocusPrintedOnce)
{
    // The dialog shows with its caption cut, and the keys stay with live TV.
    const std::string cause = "after key OK (script line 3: key OK)";
    const std::vector<std::string> lines = MainApp::CheckScreen(Root, WholeScreen, cause);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "check failed: focus, after key OK (script line 3: key OK): the keys go to live TV "
              "(ScreenChecksTest::Subsystem), not to ScreenChecksTest::Dialog, the top form that takes keys; forms: "
              "ScreenChecksTest::Dialog 0x20; focus: ScreenChecksTest::Subsystem");
    EXPECT_TRUE(lines[1].starts_with("check failed: text, after key OK (script line 3: key OK): "
                                     "ScreenChecksTest::Dialog \"Delete Channel Logo\" cut, width: needs "))
        << lines[1];
    EXPECT_TRUE(lines[1].ends_with(" px, has 80 px; forms: ScreenChecksTest::Dialog 0x20")) << lines[1];
    EXPECT_EQ(MainApp::ScreenCheckBreaches(), 2);

    // The same breaches after another key are not printed again; the text is
    // not checked where nothing was drawn.
    EXPECT_TRUE(MainApp::CheckScreen(Root, WholeScreen, "after key DOWN").empty());
    EXPECT_TRUE(MainApp::CheckScreen(Root, {}, "after key DOWN").empty());
    EXPECT_EQ(MainApp::ScreenCheckBreaches(), 2);

    // Mended, the screen breaks no check.
    System->OnSetFocus(Form);
    Form->OnSetBounds({200, 150, 560, 200});
    Form->ChildAt(0)->OnSetBounds({10, 10, 350, 40});
    MainApp::ForgetScreenBreaches();
    EXPECT_TRUE(MainApp::CheckScreen(Root, WholeScreen, cause).empty());
    EXPECT_EQ(MainApp::ScreenCheckBreaches(), 0);
}

}  // namespace
