/*
 * Opens the factory pages by commands or raw codes, finds each window by its id and checks its
 * texts, colours and time on screen. Time passes through Advance, keys go in through Press, and
 * calls made directly on a page run inside KitTest::RunTurn. Windows that are still needed after
 * time has passed or a key was pressed are held by a Kit::Pin.
 */
#include "FactoryTestSupport.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/ruziriv/UserRefInt.h"
#include "factory/system/AdjustmentMenu.h"
#include "factory/system/DetectLightSensor.h"
#include "factory/system/SmallMessage.h"
#include "factory/system/StatusCheck.h"
#include "factory/system/ValueDisplay.h"
#include "kit/core/KeyCodes.h"
#include "platform/velk/Velk.h"

namespace {

using namespace FactoryTest;
using FactoryPagesTest = FactoryFixture;

TEST_F(FactoryPagesTest, ValueDisplayShowsTheLowByteInHexAndBinary)
{
    struct Case {
        int32_t Value;
        const char* Hex;
        const char* Binary;
    };
    // Only the low byte counts: 0x1A5 shows as A5. Both texts keep their full width, so 127 has a
    // leading zero in binary and 0 is written as 00H.
    const Case cases[] = {{0x1A5, "A5H", "10100101"}, {127, "7FH", "01111111"}, {0, "00H", "00000000"}};
    for (const Case& c : cases) {
        Command(Kind::Value, nullptr, c.Value, "RDRV");
        auto* display = Kit::Cast<FactorySystem::ValueDisplay>(Find(WinIDs::WIN_ID_ValueDisplay));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->NameText->OnGetString(), Kit::String("RDRV"));
        EXPECT_EQ(display->HexText->OnGetString(), Kit::String(c.Hex));
        EXPECT_EQ(display->BinaryText->OnGetString(), Kit::String(c.Binary));
    }
    // Dec2Hex works on a single digit, and 16 is past the last one, F, so it gives "X".
    EXPECT_EQ(FactorySystem::WidgetClass::Dec2Hex(16), Kit::String("X"));
}

TEST_F(FactoryPagesTest, MessageFlagsGiveTimeOutColoursAndLayer)
{
    struct Case {
        int32_t Flags;
        int32_t OpenAfterMs;  // -1: still open after 20 s
        uint32_t Text, Background;
    };
    // Bits 4 to 7 hold the seconds: 0x30 has 3 there and closes after 3000 ms, 0x1210 has 1 and
    // closes after 1000 ms, and 0 means no time-out. The colour words carry red in their low byte,
    // so 0xFF0000FF is red.
    const Case cases[] = {
        {0, -1, 0xFFFFFFFF, 0xFF0B0A09},
        {0x30, 3000, 0xFFFFFFFF, 0xFF0B0A09},
        {0x1210, 1000, 0xFF00FF00, 0xFF0000FF},  // green on red for 1 s
    };
    for (const Case& c : cases) {
        // All rows use the same window id, so the box of the row before must be gone before the
        // next is looked up.
        CloseAll();
        Command(Kind::Message, &FactorySystem::SmallMessage::ClassOf(), c.Flags, "Message");
        Kit::Pin<FactorySystem::SmallMessage> box =
            Kit::Cast<FactorySystem::SmallMessage>(Find(WinIDs::WIN_ID_FactoryMessage));
        ASSERT_NE(box.Get(), nullptr);
        EXPECT_EQ(box->MessageText->OnGetColor(), c.Text);
        EXPECT_EQ(box->Background->OnGetColor(), c.Background);
        if (c.OpenAfterMs < 0) {
            Advance(20000);
            EXPECT_TRUE(box->IsOpen());
        } else {
            // Checks 100 ms either side of the end: a 3000 ms box is open at 2900 and closed at
            // 3100.
            Advance(c.OpenAfterMs - 100);
            EXPECT_TRUE(box->IsOpen()) << c.Flags;
            Advance(200);
            EXPECT_FALSE(box->IsOpen()) << c.Flags;
        }
    }
}

TEST_F(FactoryPagesTest, LightSensorPageShowsTheLow16Bits)
{
    Raw(0x40EE54AB);
    Kit::Pin<FactorySystem::DetectLightSensor> page =
        Kit::Cast<FactorySystem::DetectLightSensor>(Find(WinIDs::WIN_ID_FactoryMessage));
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->MessageText->OnGetString(), Kit::String("SEN: 140"));
    // 0x10000 has only bit 16 set, so its low 16 bits are 0.
    KitTest::RunTurn([&] { page->OnSetLightSensor(0x10000); });
    EXPECT_EQ(page->MessageText->OnGetString(), Kit::String("SEN: 0"));
    // It polls again every 1.5 s.
    Sim::TestMode::ClearCallLog();
    // 1600 ms takes in one 1.5 s poll but not a second, hence exactly one call.
    Advance(1600);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_GetLightSensor"), 1u);
}

TEST_F(FactoryPagesTest, AdjustmentMenuStepsItemsAndValues)
{
    Raw(0x40EE1A);
    Kit::Pin<FactorySystem::AdjustmentMenu> menu =
        Kit::Cast<FactorySystem::AdjustmentMenu>(Find(WinIDs::WIN_ID_AdjustmentMenu));
    ASSERT_NE(menu.Get(), nullptr);
    EXPECT_EQ(menu->FacName, Kit::String("RCUT"));
    Press(Core::KEY_CHANNEL_DOWN);
    EXPECT_EQ(menu->FacName, Kit::String("MOID"));
    Press(Core::KEY_CHANNEL_UP);
    EXPECT_EQ(menu->FacName, Kit::String("RCUT"));

    // At the top of its range a slider stays there and is written again.
    KitTest::RunTurn([&] { menu->OnSetFacValue(255); });
    Sim::TestMode::ClearCallLog();
    Press(Core::KEY_VOLUME_UP);
    EXPECT_EQ(menu->FacValue, 255);
    EXPECT_GT(Sim::TestMode::CallLog().size(), 0u);
    Press(Core::KEY_VOLUME_DOWN);
    // Going down from the limit moves by one full Step.
    EXPECT_EQ(menu->FacValue, 255 - menu->Step);

    Press(Core::KEY_9);
    EXPECT_NE(Find(WinIDs::WIN_ID_StatusCheck), nullptr);
}

TEST_F(FactoryPagesTest, StatusPageTexts)
{
    EXPECT_EQ(FactorySystem::StatusCheck::GetAddressString(0x0A000001), Kit::String("10.0.0.1"));
    // The highest byte comes first: 0xC0 is 192, 0xA8 is 168, 0x01 is 1 and 0xC8 is 200.
    EXPECT_EQ(FactorySystem::StatusCheck::GetAddressString(0xC0A801C8), Kit::String("192.168.1.200"));
    VELK_SetExtOemProperty(0x12, 0x21);  // the model-id byte
    Raw(0x40BFAB54);
    auto* status = Kit::Cast<FactorySystem::StatusCheck>(Find(WinIDs::WIN_ID_StatusCheck));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Value(FactorySystem::StatusCheck::ModelId), Kit::String("0x21H"));
}

}  // namespace
