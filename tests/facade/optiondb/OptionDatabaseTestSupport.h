#pragma once

#include "facade/ruziriv/SettingsTestSupport.h"

#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <string>
#include <vector>

namespace OptionDatabaseTest {

inline std::string Utf8(const Kit::String& text)
{
    return text.ToUtf8();
}

// One record of a module table as the tests expect it.
struct RecordRow {
    uint32_t Id;
    const char* Caption;
    // 0 for a slider.
    int32_t Num;
    OptionDatabase::PropertyBinding Property;
    std::vector<std::string> Texts;
    // Lists: the value of each item. Sliders: the property's value at
    // position 2.
    std::vector<int32_t> Values;
    // False for a setting that does not read back what was written (it reads
    // a state the middleware reports): its items are checked, not the trip.
    bool ReadsBack = true;
};

inline const std::vector<std::string> OffOn = {"Off", "On"};

// 0, 1, ... count - 1.
inline std::vector<int32_t> Indices(int32_t count)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(i);
    return values;
}

// A settings object over the simulated set with an option database bound to
// it, and a client that follows the protocol against that database.
class Fixture : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        SettingsTest::Fixture::SetUp();
        Database = Kit::New<RuziRiv::OptionDatabaseClass>(Settings.Get());
    }

    void TearDown() override
    {
        Database = nullptr;
        SettingsTest::Fixture::TearDown();
    }

    OptionDatabase::OptionDataClass* Record(int32_t optionId) { return Database->GetOptionData(optionId); }
    OptionDatabase::OptionClient Client() { return OptionDatabase::OptionClient(Database.Get()); }

    // The item texts a list option offers; `focus` receives the focused item.
    std::vector<std::string> Items(int32_t optionId, int32_t& focus)
    {
        std::vector<std::string> texts;
        for (const Kit::String& text : Client().ListItems(optionId, focus))
            texts.push_back(Utf8(text));
        return texts;
    }

    // What a list option shows in a menu language.
    struct LanguageCase {
        int Language;
        int32_t Id;
        const char* Caption;
        const char* Text;
    };

    // Checks each case's caption and text with the menu in its language.
    void ExpectTextsByLanguage(const std::vector<LanguageCase>& cases)
    {
        for (const LanguageCase& c : cases) {
            SCOPED_TRACE(c.Caption);
            Kit::SetLanguage(c.Language);
            const auto shown = Client().ShowList(c.Id);
            EXPECT_EQ(Utf8(shown.Caption), c.Caption);
            EXPECT_EQ(Utf8(shown.Text), c.Text);
        }
    }

    // The main window shows a source of `type`; a PC signal reports
    // frame-rate code `frameRate`.
    static void ShowSourceOfType(int32_t type, int32_t frameRate = 9)
    {
        Sim::TestMode::SetOutInt("VELK_GetSourceType", 0, type);
        VelkVideoContentInfo content {};
        content.Width = 1024;
        content.Height = 768;
        content.FrameRate = frameRate;
        std::vector<uint8_t> bytes(sizeof content);
        std::memcpy(bytes.data(), &content, sizeof content);
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, bytes);
    }

    // Checks each row's record: its id, caption, item count and binding,
    // then a round trip from every item (or slider position 2) through the
    // setting and back to what the option shows.
    void ExpectRoundTrips(const std::vector<RecordRow>& rows)
    {
        using namespace OptionDatabase;
        for (const RecordRow& row : rows) {
            SCOPED_TRACE(testing::Message() << std::hex << row.Id << " " << row.Caption);
            const auto id = static_cast<int32_t>(row.Id);
            OptionDataClass* record = Record(id);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->OptionId, id);
            EXPECT_EQ(Utf8(record->Name), row.Caption);
            EXPECT_EQ(record->Num, row.Num);
            const Kit::Int32LinkValue expected = row.Property ? row.Property(Settings.Get()) : Kit::Int32LinkValue {};
            EXPECT_TRUE(record->RefValue.Value() == expected) << "bound to another property";

            if (row.Num == 0) {
                Client().ChangeSlider(id, 2);
                EXPECT_EQ(record->RefValue.Get(), row.Values[0]);
                EXPECT_EQ(Client().ShowSlider(id).Position, 2);
                continue;
            }
            int32_t focus = 0;
            EXPECT_EQ(Items(id, focus), row.Texts);
            ASSERT_EQ(row.Values.size(), row.Texts.size());
            if (!row.ReadsBack)
                continue;
            for (int32_t item = 0; item < static_cast<int32_t>(row.Texts.size()); ++item) {
                SCOPED_TRACE(testing::Message() << "item " << item);
                if (!row.Property) {
                    record->Id = item;
                    record->Id2Value();
                    EXPECT_EQ(record->Value, row.Values[static_cast<size_t>(item)]);
                    continue;
                }
                Client().ChooseItem(id, item);
                // Choosing a menu language switches the texts; the table holds
                // the English ones.
                Kit::SetLanguage(Kit::LanguageEnglish);
                EXPECT_EQ(record->RefValue.Get(), row.Values[static_cast<size_t>(item)]);
                const ListOptionView shown = Client().ShowList(id);
                EXPECT_EQ(shown.Item, item);
                EXPECT_EQ(Utf8(shown.Text), row.Texts[static_cast<size_t>(item)]);
            }
            Collect();
        }
    }

    Kit::Pin<RuziRiv::OptionDatabaseClass> Database;
};

// The source type of the PC input and the frame-rate code of 75 Hz.
inline constexpr int32_t VgaSourceType = 6;
inline constexpr int32_t HdmiSourceType = 5;
inline constexpr int32_t FrameRate75Hz = 13;

}  // namespace OptionDatabaseTest
