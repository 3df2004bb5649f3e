// Lookup of option records by id: the product bit, the module number and
// the index, and the full id the lookup writes into the record.

#include "facade/ruziriv/Settings.h"
#include "tests/facade/optiondb/OptionDatabaseTestSupport.h"

namespace {

using OptionDatabase::OptionDataClass;

// A product module with one record at index 2, in the slot of module 1.
class SampleProductModule : public OptionDatabase::OptionModuleClass {
    KIT_CLASS(Test, SampleProductModule, OptionDatabase::OptionModuleClass)
public:
    explicit SampleProductModule(RuziRiv::Wrapper* settings)
    {
        static constexpr OptionDatabase::OptionRow Rows[] = {{2, nullptr, OptionDatabase::OptionKind::OffOn}};
        Build(0x81, settings, 3, Rows);
    }
};

class OptionLookupTest : public OptionDatabaseTest::Fixture {};

TEST_F(OptionLookupTest, IdsReachTheirModuleOnlyAndTheLookupStampsTheFullId)
{
    Kit::Pin<SampleProductModule> product = Kit::New<SampleProductModule>(Settings.Get());
    Database->ProductModules.Set(1, product);

    struct Case {
        uint32_t Id;
        OptionDataClass* Expected;
    };
    OptionDataClass* picture1 = Database->Picture->Options[1];
    OptionDataClass* picture2 = Database->Picture->Options[2];
    const Case cases[] = {
        {0x01000001, picture1},
        {0x01000002, picture2},
        {0x0300001F, Database->BasicTV->Options[31]},
        {0x81000002, product->Options[2]},
        {0x82000002, Database->CustomAudio->Options[2]},
        // Module number 0, with or without the product bit.
        {0x00000001, nullptr},
        {0x80000002, nullptr},
        // A product id never falls back to the general module of the same
        // number, even where the product module has no record.
        {0x81000001, nullptr},
        // Index beyond the module's table, module beyond the known ones.
        {0x0100001E, nullptr},
        {0x01FFFFFF, nullptr},
        {0x05000000, nullptr},
        {0x7F000001, nullptr},
        {0x82000008, nullptr},
        {0xFF000002, nullptr},
    };
    ASSERT_NE(picture1, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Id);
        OptionDataClass* record = Database->GetOptionData(static_cast<int32_t>(c.Id));
        EXPECT_EQ(record, c.Expected);
        if (record) {
            EXPECT_EQ(static_cast<uint32_t>(record->OptionId), c.Id);
        }
    }

    // The same record for every lookup, stamped again each time.
    picture1->OptionId = 0;
    EXPECT_EQ(Database->GetOptionData(0x01000001), picture1);
    EXPECT_EQ(picture1->OptionId, 0x01000001);
}

TEST_F(OptionLookupTest, ProgramDatabaseIsTheProductClassBoundToTheProgramSettings)
{
    RuziRiv::OptionDatabaseClass* database = MainApp::OptionDB.Get();
    EXPECT_TRUE(Kit::IsExactly<RuziRiv::OptionDatabaseClass>(database));
    EXPECT_EQ(database->Settings.Get(), &MainApp::Settings());
    OptionDataClass* backlight = database->GetOptionData(OptionDatabase::OPTION_TYPE_BACKLIGHT);
    ASSERT_NE(backlight, nullptr);
    EXPECT_EQ(backlight->RefValue.Value().Object, &MainApp::Settings());
}

}  // namespace
