// The PIN entry base: digits up to the capacity, the delete key, what goes on
// to the owner, and the display hook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pinentry/PinEntry.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// Shared by the entry and the tests, so the order of refreshes and slot calls can be compared as
// one list. SetUp empties it for each test.
std::vector<std::string> Log;

// An entry that records its display hook and the slots it fires.
class RecordingEntry : public PinEntry::PinEntry {
    KIT_CLASS(PinEntryTest, RecordingEntry, ::PinEntry::PinEntry)
public:
    RecordingEntry()
    {
        MaxNumDigits = 4;
        OnResetTimeout = Kit::SlotOf(this, &RecordingEntry::ResetTimeout);
        OnPrevPin = Kit::SlotOf(this, &RecordingEntry::PrevPin);
    }
    // Records the count as it is during the call, which shows that the digits are changed before
    // the display is refreshed.
    void refreshPin() override { Log.push_back("refresh " + std::to_string(DigitCount())); }
    void ResetTimeout(Kit::XObject*) { Log.push_back("reset"); }
    void PrevPin(Kit::XObject*) { Log.push_back("previous"); }
};

class PinEntryTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Log.clear();
        Entry = Kit::New<RecordingEntry>();
        // The entry has to be in the tree and focused before a test presses keys, as they reach it
        // along the focus path from Root.
        Root->Add(Entry);
        Root->OnSetFocus(Entry);
    }
    void TearDown() override
    {
        // The entry leaves the tree and loses its pin before the base fixture tears down what is
        // left.
        Root->Remove(Entry);
        Entry = Kit::Pin<RecordingEntry>();
        ScreenTest::Fixture::TearDown();
    }
    void Type(std::initializer_list<int> codes)
    {
        // Expects the entry to take the key even when it changes nothing, as with a digit typed
        // into a full entry.
        for (int code : codes)
            EXPECT_EQ(Press(code), Entry.Get()) << code;
    }

    Kit::Pin<RecordingEntry> Entry;
};

TEST_F(PinEntryTest, DigitsFillTheEntryUpToItsCapacity)
{
    Type({Core::KEY_1, Core::KEY_2, Core::KEY_3, Core::KEY_4, Core::KEY_5});
    EXPECT_EQ(Entry->CurrentPin(), "1234");
    // The fifth digit is taken and restarts the time-out but is neither stored nor shown, hence
    // the last reset without a refresh.
    EXPECT_EQ(Log, (std::vector<std::string> {"refresh 1", "reset", "refresh 2", "reset", "refresh 3", "reset",
                                              "refresh 4", "reset", "reset"}));
}

TEST_F(PinEntryTest, TheDeleteKeyRemovesADigitOrAsksForThePreviousField)
{
    Type({Core::KEY_9, Core::KEY_LEFT, Core::KEY_LEFT});
    EXPECT_EQ(Entry->CurrentPin(), "");
    EXPECT_EQ(Entry->DigitCount(), 0);
    // The first delete removes the 9 and refreshes. The second finds the entry empty and fires
    // OnPrevPin without a refresh. Both end with a reset of the time-out.
    EXPECT_EQ(Log, (std::vector<std::string> {"refresh 1", "reset", "refresh 0", "reset", "previous", "reset"}));
}

TEST_F(PinEntryTest, OtherKeysReachTheOwner)
{
    for (int code : {Core::KEY_OK, Core::KEY_RIGHT, Core::KEY_UP, Core::KEY_DOWN})
        EXPECT_EQ(Press(code), nullptr) << code;
    // A digit counts on its press; the release goes to the owner and does not even restart the
    // time-out.
    EXPECT_EQ(Press(Core::KEY_1, false), nullptr);
    EXPECT_TRUE(Log.empty());
}

TEST_F(PinEntryTest, ClearShowsTheEmptyEntryOnceAndFiresNothing)
{
    Type({Core::KEY_1, Core::KEY_2, Core::KEY_3});
    Log.clear();
    Entry->Clear();
    EXPECT_EQ(Entry->CurrentPin(), "");
    // Three digits go in a single refresh, and neither OnResetTimeout nor OnPrevPin fires, so
    // clearing from code does not look like a key press.
    EXPECT_EQ(Log, (std::vector<std::string> {"refresh 0"}));
}

}  // namespace
