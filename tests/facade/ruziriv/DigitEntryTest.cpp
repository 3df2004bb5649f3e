// The product's number and time entries: digits typed with the keys, the
// digits a time refuses, the result on OK, the keys left to the owner, the
// row layout, and one exact picture of each after typing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facade/widgets/EnterTime.h"
#include "facade/widgets/NumberInput.h"
#include "kit/core/KeyCodes.h"
#include "kit/display/Display.h"
#include "kit/graphics/Surface.h"
#include "resources/colors/Colors.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"
#include "tests/support/GoldenImage.h"

namespace {

using namespace Core;

// Number and time entries are opened on a test screen, fed with key presses and checked by their
// captions, focus, result and the slots they fire. The Listener's slots append to this list, which
// the tests share: SetUp empties it, and tests clear it again before a step whose slots they
// compare. Open must run before the other helpers, because it puts the entry into Entry, which
// Type, Shown and BoxLefts read. The picture tests build on the same helpers and compare the drawn
// entry with a stored image.
std::vector<std::string> Fired;

// Records the slots of an entry.
class Listener : public Kit::XObject {
    KIT_CLASS(DigitEntryTest, Listener, Kit::XObject)
public:
    void Reset(Kit::XObject*) { Fired.push_back("reset"); }
    void Changed(Kit::XObject*) { Fired.push_back("changed"); }
    void Cancel(Kit::XObject*) { Fired.push_back("cancel"); }
};

class DigitEntryTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Fired.clear();
        Slots = Kit::New<Listener>();
    }
    void TearDown() override
    {
        // A test that has already removed its entry leaves it without an owner, so only an entry
        // still on the screen is taken off. Both pins are dropped before the base fixture is torn
        // down.
        if (Entry && Entry->OnGetOwner())
            Root->Remove(Entry);
        Entry = Kit::Pin<RuziRiv::DigitEntry>();
        Slots = Kit::Pin<Listener>();
        ScreenTest::Fixture::TearDown();
    }
    // Connects the two slots both entries have; the result slot is named differently in each, so
    // the tests connect it themselves. Entry pins the new object, which keeps the returned plain
    // pointer usable until the next Open or the teardown. The focus is set last, once the entry is
    // on the root, so that typed keys reach it.
    template <class T>
    T* Open(Kit::Rect bounds = {100, 100, 345, 125})
    {
        T* entry = Kit::New<T>();
        Entry = entry;
        entry->OnSetBounds(bounds);
        entry->OnResetTimeout = Kit::SlotOf(Slots.Get(), &Listener::Reset);
        entry->OnCancelChange = Kit::SlotOf(Slots.Get(), &Listener::Cancel);
        Root->Add(entry);
        Root->OnSetFocus(entry);
        return entry;
    }
    void Type(const std::vector<int>& codes)
    {
        // Press gives back the object that took the key. A refused or ignored digit must therefore
        // still be taken by the entry and not passed on to its owner.
        for (int code : codes)
            EXPECT_EQ(Press(code), Entry.Get()) << "key " << code;
    }
    // The captions of the boxes, the focused one marked with "<".
    std::string Shown()
    {
        std::string shown;
        // With 4 and 2 typed into a number entry this gives "42-<": two filled boxes and an empty
        // third one that has the focus.
        for (int32_t i = 0; i < Entry->BoxCount(); ++i)
            shown += Entry->Box(i)->OnGetText().ToUtf8() + (Entry->OnGetFocus() == Entry->Box(i) ? "<" : "");
        return shown;
    }
    std::vector<int32_t> BoxLefts()
    {
        std::vector<int32_t> lefts;
        for (int32_t i = 0; i < Entry->BoxCount(); ++i)
            lefts.push_back(Entry->Box(i)->OnGetBounds().Left);
        return lefts;
    }

    Kit::Pin<RuziRiv::DigitEntry> Entry;
    Kit::Pin<Listener> Slots;
};

TEST_F(DigitEntryTest, TheNumberEntryTakesUpToThreeDigitsAndGivesTheNumberOnOk)
{
    struct Case {
        std::vector<int> Keys;
        std::string Shown;
        int32_t Value;
    };
    const Case cases[] = {
        {{KEY_4, KEY_2}, "42-<", 42},
        {{KEY_4, KEY_2, KEY_7, KEY_9}, "427<", 427},  // the fourth digit is ignored
        {{KEY_0, KEY_0, KEY_7}, "007<", 7},
        {{KEY_4, KEY_2, KEY_DOWN}, "-<--", 0},  // cleared
        {{}, "-<--", 0},
    };
    for (const Case& c : cases) {
        auto* entry = Open<RuziRiv::NumberInput>();
        entry->OnNumChanged = Kit::SlotOf(Slots.Get(), &Listener::Changed);
        Fired.clear();
        Type(c.Keys);
        EXPECT_EQ(Shown(), c.Shown);
        // The value is spoiled first, so that the 0 expected of an empty or cleared entry has to
        // be written by OK.
        entry->Value = -1;
        Type({KEY_OK});
        EXPECT_EQ(entry->Value, c.Value) << c.Shown;
        // Every key restarts the owner's time-out; OK reports the number first.
        std::vector<std::string> fired(c.Keys.size(), "reset");
        // For the keys 4 and 2 the full list is reset, reset, changed, reset. The ignored fourth
        // digit and the clearing key count as resets too.
        fired.insert(fired.end(), {"changed", "reset"});
        EXPECT_EQ(Fired, fired) << c.Shown;
        Root->Remove(entry);
    }
}

TEST_F(DigitEntryTest, TheTimeEntryRefusesDigitsThatMakeNoTimeUpToNoon)
{
    struct Case {
        std::vector<int> Keys;
        std::string Shown;
        int32_t Minutes;
    };
    // The result is in minutes and the last digit stays 0. For 0, 9, 4, 5 the entry first shows
    // 09:4, then 5 replaces the 4, giving 9 * 60 + 50 = 590. In 0, 0, 7, 1 the 7 is refused as
    // minute tens, and the 1 makes 10 minutes.
    const Case cases[] = {
        {{KEY_1, KEY_3}, "1-<:-0", 600},         // 13 o'clock is refused
        {{KEY_1, KEY_2, KEY_3}, "12:-<0", 720},  // so is 12:30
        {{KEY_1, KEY_2, KEY_0}, "12:0<0", 720},
        {{KEY_0, KEY_9, KEY_4, KEY_5}, "09:5<0", 590},  // the minute tens are replaced
        {{KEY_1}, "1-<:-0", 600},                       // one digit is the hour tens
        {{KEY_2}, "-<-:-0", 0},
        {{KEY_0, KEY_0, KEY_7, KEY_1}, "00:1<0", 10},
        {{KEY_0, KEY_9, KEY_4, KEY_DOWN}, "-<-:-0", 0},
    };
    for (const Case& c : cases) {
        auto* entry = Open<RuziRiv::EnterTime>();
        entry->OnTimeChanged = Kit::SlotOf(Slots.Get(), &Listener::Changed);
        Type(c.Keys);
        EXPECT_EQ(Shown(), c.Shown);
        // The resets of the typed keys are cleared here, so the list below holds just what OK
        // fires.
        Fired.clear();
        Type({KEY_OK});
        EXPECT_EQ(entry->TimeIndex, c.Minutes) << c.Shown;
        EXPECT_EQ(Fired, (std::vector<std::string> {"changed", "reset"}));
        Root->Remove(entry);
    }
}

TEST_F(DigitEntryTest, BothEntriesLeaveEveryOtherKeyAndTheReleasesToTheOwner)
{
    const std::vector<int> others = {0,         KEY_ESCAPE, KEY_MENU, KEY_UP, KEY_LEFT, KEY_RIGHT,     8,         9,
                                     KEY_FUNC1, 30,         40,       42,     KEY_EXIT, KEY_VOLUME_UP, KEY_POWER, 255};
    for (bool time : {false, true}) {
        if (time)
            Open<RuziRiv::EnterTime>();
        else
            Open<RuziRiv::NumberInput>();
        for (int code : others)
            EXPECT_EQ(Press(code), nullptr) << "key " << code;
        // These keys are ones the entries do take when pressed; their releases must still go to
        // the owner.
        for (int code : {KEY_OK, KEY_DOWN, KEY_5, KEY_BACK})
            EXPECT_EQ(Press(code, false), nullptr) << "release of " << code;
        EXPECT_TRUE(Fired.empty());
        Type({KEY_BACK});
        EXPECT_EQ(Fired, (std::vector<std::string> {"cancel", "reset"}));
        // The list has to be empty again for the second kind of entry, whose check for no fired
        // slots would otherwise see these two.
        Fired.clear();
        Root->Remove(Entry);
    }
}

TEST_F(DigitEntryTest, TheBoxesFormARowCentredInTheEntry)
{
    // Steps of width + 4 for the number (the boxes stand apart), width + 1
    // for the time.
    auto* number = Open<RuziRiv::NumberInput>();
    // Three boxes of 20 with two gaps of 4 take 68. In a width of 245 the row starts at (245 - 68)
    // / 2 = 88, rounded down.
    EXPECT_EQ(BoxLefts(), (std::vector<int32_t> {88, 112, 136}));
    // New bounds must lay the boxes out again: (300 - 68) / 2 = 116 from the left and (35 - 20) /
    // 2 = 7 from the top, rounded down.
    number->OnSetBounds({0, 0, 300, 35});
    EXPECT_EQ(BoxLefts(), (std::vector<int32_t> {116, 140, 164}));
    EXPECT_EQ(number->Box(0)->OnGetBounds(), (Kit::Rect {116, 7, 136, 27}));
    EXPECT_EQ(number->Background->OnGetBounds(), (Kit::Rect {0, 0, 300, 35}));
    number->OnSetBgColor(0xFF102030);
    EXPECT_EQ(number->Background->OnGetColor(), 0xFF102030u);
    Root->Remove(number);

    auto* time = Open<RuziRiv::EnterTime>();
    // Four boxes of 20, a separator of 10 and four steps of 1 between them take 94, so the row
    // starts at (245 - 94) / 2 = 75, rounded down.
    EXPECT_EQ(BoxLefts(), (std::vector<int32_t> {75, 96, 117, 128, 149}));
    EXPECT_EQ(time->Box(RuziRiv::EnterTime::MinuteUnits)->OnGetBounds(), (Kit::Rect {149, 2, 169, 22}));
}

// Draws an entry after typing and compares it with its golden picture.
class EntryPictureTest : public DigitEntryTest {
protected:
    // Needs an entry opened beforehand. The display and font come first, then one turn before the
    // keys, and another turn and an update after them, so that the typed digits are in the
    // picture. Just the area of the entry's own bounds is compared, and the pixels are read while
    // the surface is locked.
    void ExpectPicture(const std::vector<int>& keys, const char* golden)
    {
        ASSERT_TRUE(GraphicsTest::OpenHeadlessDisplay());
        GraphicsTest::UiFont();
        Turn();  // the boxes take their looks
        Type(keys);
        Turn();
        Root->Update();
        Graphics::Surface osd(Kit::Display::Instance().Osd());
        TestSupport::ExpectMatchesGolden(osd.Lock(), Entry->OnGetBounds(), "tests/facade/ruziriv/golden", golden, true);
        osd.Unlock();
    }
};

TEST_F(EntryPictureTest, TheNumberEntryAfterTwoDigits)
{
    // The size is the usual 245 by 25 at another position, so the row layout inside the entry is
    // the one checked above.
    Open<RuziRiv::NumberInput>({20, 20, 265, 45});
    ExpectPicture({KEY_4, KEY_2}, "number_entry.png");
}

TEST_F(EntryPictureTest, TheTimeEntryAfterATime)
{
    Open<RuziRiv::EnterTime>({20, 20, 265, 45});
    ExpectPicture({KEY_0, KEY_9, KEY_5}, "time_entry.png");
}

}  // namespace
