// Product properties of the settings object (the middleware's numbered
// properties) and the register table's GMT offset.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "platform/narb/Narb.h"
#include "platform/velk/Velk.h"

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks how the settings object passes product properties on to the middleware and reads them
// back. The tests share a pattern: bring the simulated middleware into a known state, clear the
// call log with Forget, use a setter or getter, then compare the logged calls. Forget leaves the
// stored property values alone, which lets a test write a property directly first and then see
// whether the object reads it, keeps its own copy or skips a needless write. Some setters have
// further effects, such as a message to the screens, a source change or a row in the register
// table, and these are checked alongside.
class ProductPropertiesTest : public SettingsTest::Fixture {};

struct ProductProperty {
    const char* Name;
    int32_t Id;
    int32_t (RuziRiv::Wrapper::*Get)();
    void (RuziRiv::Wrapper::*Set)(int32_t);
};
// Builds the accessor names from the property name: a row called PowerLed would give the text
// "PowerLed" and the members OnGetPowerLed and OnSetPowerLed.
#define PRODUCT_ROW(Name, Id) {#Name, Id, &RuziRiv::Wrapper::OnGet##Name, &RuziRiv::Wrapper::OnSet##Name},
// The rows come from the settings object's own list, so a property added there is tested here
// without further work.
const ProductProperty PlainProperties[] = {RUZIRIV_PRODUCT_PROPERTIES(PRODUCT_ROW)};
#undef PRODUCT_ROW

TEST_F(ProductPropertiesTest, PlainPropertiesReadAndWriteTheirId)
{
    auto& settings = *Settings;
    for (const ProductProperty& p : PlainProperties) {
        SCOPED_TRACE(p.Name);
        // Clears the calls of the previous row, since the check below expects exactly one write.
        Forget();
        (settings.*p.Set)(-7);
        EXPECT_THAT(Calls("VELK_SetExtOemProperty"),
                    ElementsAre("VELK_SetExtOemProperty(" + std::to_string(p.Id) + ", -7)"));
        ASSERT_EQ(VELK_SetExtOemProperty(p.Id, 41), 0);  // changed behind the object's back
        // 41 differs from the -7 written through the object, so a getter answering from a kept
        // copy would show up.
        EXPECT_EQ((settings.*p.Get)(), 41);
    }
    // A read that delivers nothing reads 0.
    Sim::TestMode::SetResult("VELK_GetExtOemProperty", 1);
    EXPECT_EQ(Settings->OnGetPowerLed(), 0);
}

TEST_F(ProductPropertiesTest, RemoteControlReceptionIsTracedAndNotCached)
{
    Settings->OnSetIRControl(1);
    ASSERT_EQ(VELK_SetExtOemProperty(0x67, 0), 0);
    EXPECT_EQ(Settings->OnGetIRControl(), 0);
    // The field keeps the last value set through the object, while the getter reports what the
    // middleware holds; reading does not update the field.
    EXPECT_EQ(Settings->IRControl, 1);
    EXPECT_THAT(Traces, ElementsAre("Set IR control 1", "Get IR control 0"));
}

TEST_F(ProductPropertiesTest, SeriesIsReadOnceAndMapped)
{
    struct Case {
        int32_t Code;
        int32_t Series;
    };
    for (const Case c : {Case {13, 1}, Case {7, 0}, Case {5, 1}, Case {12, 2}, Case {10, 3}}) {
        SCOPED_TRACE(c.Code);
        // The value 4 makes the getter ask the middleware again. Without this reset the second
        // case would still return the series of the first.
        Settings->SeriesType = 4;
        ASSERT_EQ(VELK_SetExtOemProperty(0x26, c.Code), 0);
        Forget();
        EXPECT_EQ(Settings->OnGetSeriesType(), c.Series);
        // Changing the code after the first read must not matter: with code 13 the series stays 1
        // although the property now says 6.
        ASSERT_EQ(VELK_SetExtOemProperty(0x26, 6), 0);
        EXPECT_EQ(Settings->OnGetSeriesType(), c.Series);
        // The log prints ids in decimal, so 0x26 appears as 38.
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetExtOemProperty(38"), 1u);
    }
}

// Counts the preview-window messages sent to every screen.
class PreviewScreen : public Kit::XObject, public Agent::MessageReceiver {
    KIT_CLASS(Test, PreviewScreen, Kit::XObject)
public:
    void HandleMessage(Structures::Message* message) override
    {
        if (message->Id == Constants::MSG_SET_VIDEO_PREVIEW_WINDOW && !message->Receiver)
            ++Count;
    }
    int Count = 0;
};

TEST_F(ProductPropertiesTest, HdmiOutputWritesOnlyAChangeButAlwaysMovesThePreview)
{
    Kit::Pin<PreviewScreen> screen = Kit::New<PreviewScreen>();
    MainApp::MessageAgent.Get()->Register(screen);
    ASSERT_EQ(VELK_SetExtOemProperty(0x6B, 2), 0);
    Forget();

    // The property already holds 2, so nothing is written, yet the preview message still goes out.
    Settings->OnSetHDMIOutput(2);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), IsEmpty());
    EXPECT_EQ(screen->Count, 1);
    Settings->OnSetHDMIOutput(1);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), ElementsAre("VELK_SetExtOemProperty(107, 1)"));
    EXPECT_EQ(screen->Count, 2);
    EXPECT_EQ(Settings->OnGetHDMIOutput(), 1);
    // The agent is reached through MainApp and not through the fixture, so the screen is taken off
    // its list by hand.
    MainApp::MessageAgent.Get()->UnRegister(screen);
}

TEST_F(ProductPropertiesTest, SharedPCInputMovesTheWindowAndTheAutomaticInputRoles)
{
    // The input roles are checked in the store, so it has to be open before they are set.
    OpenStore();
    ASSERT_EQ(VELK_SetSource(0, 21), 0);
    Settings->OnSetAutoInputTV(21);
    Settings->OnSetAutoInputBDDVD(21);
    Settings->OnSetAutoInputAUX(15);
    Forget();

    Settings->OnSetSharedPCInput(1);
    // The prefix "VELK_Set" matches both calls, which fixes their order as well: the property
    // changes first, then the window moves from source 21 to 13.
    EXPECT_THAT(Calls("VELK_Set"), ElementsAre("VELK_SetExtOemProperty(35, 1)", "VELK_SetSource(0, 13)"));
    EXPECT_EQ(Store->GetInteger("AutoInput_TV"), 13);
    // This role was not set here and still reads -1; just the roles that held 21 move to 13, and
    // AUX keeps its 15.
    EXPECT_EQ(Store->GetInteger("AutoInput_Cable"), -1);
    EXPECT_EQ(Store->GetInteger("AutoInput_BD"), 13);
    EXPECT_EQ(Store->GetInteger("AutoInput_AUX"), 15);

    // Back to the other use: the roles follow; the window shows neither.
    ASSERT_EQ(VELK_SetSource(0, 15), 0);
    // The window now shows 15, which is neither 13 nor 21, so switching back must leave its source
    // alone.
    Forget();
    Settings->OnSetSharedPCInput(0);
    EXPECT_THAT(Calls("VELK_SetSource"), IsEmpty());
    EXPECT_EQ(Store->GetInteger("AutoInput_TV"), 21);
    EXPECT_EQ(Store->GetInteger("AutoInput_BD"), 21);
}

TEST_F(ProductPropertiesTest, ModelCodeSelectsItsFactoryModelRow)
{
    // The model group the factory table gives rows 0, 6 and 12.
    struct Case {
        int32_t Code;
        const char* Group;
    };
    // Codes 0x40 and 0 both end in group 0, so the setter calls CHIP_SetModel for code 0 as well.
    for (const Case c : {Case {0x21, "CHIP_SetModel(3)"}, Case {0x53, "CHIP_SetModel(2)"},
                         Case {0x40, "CHIP_SetModel(0)"}, Case {0, "CHIP_SetModel(0)"}}) {
        SCOPED_TRACE(c.Code);
        Forget();
        Settings->OnSetTVModelId(c.Code);
        EXPECT_THAT(Calls("CHIP_SetModel"), ElementsAre(c.Group));
    }
    ASSERT_EQ(VELK_SetExtOemProperty(0x12, 0x42), 0);
    // The last code set through the object was 0, so 0x42 can only come from the property.
    EXPECT_EQ(Settings->OnGetTVModelId(), 0x42);
}

TEST_F(ProductPropertiesTest, ServiceModeFollowsTheFactoryMode)
{
    using Mode = RuziRiv::FactoryModeKind;
    // Starts from Factory so that the change to Service also has to leave that mode.
    Settings->OnSetFactoryMode(Mode::Factory);
    Forget();
    Settings->OnSetFactoryMode(Mode::Service);
    EXPECT_EQ(Settings->OnGetFactoryMode(), Mode::Service);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), ElementsAre("VELK_SetExtOemProperty(113, 1)"));
    EXPECT_EQ(Sim::TestMode::CallCount("PLIX_Led_SetState(1)"), 1u) << "factory mode M left";
    Forget();
    // Setting the mode that is already active writes nothing.
    Settings->OnSetFactoryMode(Mode::Service);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), IsEmpty());
    Settings->OnSetFactoryMode(Mode::Off);
    EXPECT_THAT(Calls("VELK_SetExtOemProperty"), ElementsAre("VELK_SetExtOemProperty(113, 0)"));
    EXPECT_EQ(Sim::TestMode::CallCount("PLIX_Led_SetState"), 0u) << "M mode is left only from M";
}

TEST_F(ProductPropertiesTest, TimeZoneWritesTheGmtOffsetOnlyWhenItChanges)
{
    Settings->OnSetDaylightSavingTime(0);
    Settings->OnSetTimeZone(2);
    const double offset = Settings->GetGMTOffset(2, false);
    // Starts at a value that is no GMT offset, so a read that left it untouched could not match.
    float stored = 99;
    ASSERT_EQ(NARB_RegisterTableGetFloat("GMT_OFFSET", &stored), 0);
    // The table holds a float, so this equality relies on the offset fitting one exactly, as whole
    // and half hours do.
    EXPECT_EQ(static_cast<double>(stored), offset);

    Forget();
    Settings->OnSetTimeZone(2);
    EXPECT_THAT(Calls("NARB_RegisterTablePutFloat"), IsEmpty());
    // The zone stays at 2, but the stored offset has to follow the daylight saving switch too.
    Settings->OnSetDaylightSavingTime(1);
    ASSERT_EQ(NARB_RegisterTableGetFloat("GMT_OFFSET", &stored), 0);
    EXPECT_EQ(static_cast<double>(stored), Settings->GetGMTOffset(2, true));
}

}  // namespace
