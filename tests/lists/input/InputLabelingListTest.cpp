// The input labelling list in its dialog: stepping through the label
// choices, the skip mark, and the text typed on the keyboard.

#include "tests/lists/input/InputListTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "kit/core/KeyCodes.h"
#include "lists/input/InputLabelingItem.h"
#include "nonmenu/input/InputLabelingDialog.h"
#include "nonmenu/keypad/KeyPad.h"
#include "nonmenu/system/HelpBar.h"

namespace {

using namespace ::Core;

// Tests the labelling dialog from the key press to the settings store. OpenLabels opens it by a
// message, Focused gives the row being edited, and Answer plays the part of the keyboard by
// sending the text it would return. The checks compare three things that must agree: the text in
// the row, the row's choice index, and the keys kept for each source in the store.
class InputLabelingList : public InputListTest::Fixture {
protected:
    void TearDown() override
    {
        // The pin is released before the base teardown, so the dialog is not held while the screen
        // is taken down.
        Labels = Kit::Pin<NonMenuSystem::InputLabelingDialog>();
        InputListTest::Fixture::TearDown();
    }
    // Opens the dialog as the menus do: by asking the non-menu system.
    NonMenuSystem::InputLabelingDialog* OpenLabels()
    {
        // The request names the non-menu system as its receiver and carries the menus' origin
        // code, so the dialog opens with the menu system as its caller.
        KitTest::RunTurn([] {
            auto* state = Kit::New<SubSystem::State>(&NonMenuSystem::InputLabelingDialog::ClassOf(),
                                                     Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM));
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state),
                                                  &NonMenuSystem::NonMenuSystem::ClassOf());
        });
        KitTest::RunTurn();
        // Dispatching returns no dialog, so it is looked up by its window id once the turns have
        // run. Labels is null if it did not open.
        Labels = Kit::Cast<NonMenuSystem::InputLabelingDialog>(Find(WinIDs::WIN_ID_InputLabelingDialog));
        return Labels.Get();
    }
    // Needs an open dialog, as it goes through Labels; gives null when the focused control is not
    // a labelling row.
    ListForm::InputLabelingItem* Focused()
    {
        return Kit::Cast<ListForm::InputLabelingItem>(Labels->List->GetFocusedCtrl());
    }
    static Kit::String Stored(const char* key) { return Store().GetString(key); }
    // Sends the text without naming a receiving class, and needs no keyboard to be open.
    static void Answer(Kit::XObject* text)
    {
        KitTest::RunTurn([&] {
            MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE, text),
                                                  nullptr);
        });
    }

    Kit::Pin<NonMenuSystem::InputLabelingDialog> Labels;
};

TEST_F(InputLabelingList, LeftAndRightStepThroughTheChoicesAndStoreThem)
{
    // Label and Custom are what the input has before the key; Shown is the row's text and
    // StoredLabel the setting after it. The choices form a ring: after VCR comes the custom label,
    // then the empty one shown as "--", then Air. An empty custom label is left out, so Right from
    // VCR goes straight to "--".
    struct Case {
        const char* Name;
        const char* Label;
        const char* Custom;
        int Key;
        const char* Shown;
        const char* StoredLabel;
    };
    const Case cases[] = {
        {"Game to PC", "Game", "", KEY_RIGHT, "PC", "PC"},
        {"VCR to the custom label", "VCR", "Mine", KEY_RIGHT, "Mine", "Mine"},
        {"VCR to the empty label", "VCR", "", KEY_RIGHT, "--", ""},
        {"empty back to VCR", "", "", KEY_LEFT, "VCR", "VCR"},
        {"empty back to the custom label", "", "Mine", KEY_LEFT, "Mine", "Mine"},
        {"custom to the empty label", "Mine", "Mine", KEY_RIGHT, "--", ""},
        {"an unknown label starts from the empty one", "Câble", "", KEY_RIGHT, "Air", "Air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both labels are set before the dialog opens, because the row picks its starting choice
        // from them.
        ASSERT_TRUE(Settings().SetSourceLabel(0, Kit::String::FromUtf8(c.Label)));
        ASSERT_TRUE(Settings().SetSourceCustomLabel(0, Kit::String::FromUtf8(c.Custom)));
        OpenLabels();
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->SourceId, 0);
        Press(c.Key);
        EXPECT_EQ(Focused()->Label->OnGetString().ToUtf8(), c.Shown);
        EXPECT_EQ(Stored("Source0Label").ToUtf8(), c.StoredLabel);
        EXPECT_EQ(Store().IsStringExist("Source0Label"), *c.StoredLabel != 0) << "an empty label removes the key";
        CloseAll();
    }
}

TEST_F(InputLabelingList, TheSkipMarkTakesTheInputOutOfTheInputList)
{
    OpenLabels();
    // Two steps down reach source 1, which is why the mark is stored under Source1Disable.
    Keys({KEY_DOWN, KEY_DOWN, KEY_FUNC1});
    EXPECT_TRUE(Focused()->IsSkip);
    EXPECT_EQ(Store().GetInteger("Source1Disable"), 1);
    CloseAll();

    OpenInputs();
    EXPECT_TRUE(Row(2)->OnGetIsDisabled());
    Keys({KEY_DOWN, KEY_DOWN});
    // Row 2 is passed over: the first Down goes from 0 to 1, the second from 1 to 3.
    EXPECT_EQ(FocusedRow(Inputs->List), 3);
}

TEST_F(InputLabelingList, TheKeyboardOpensWithTheCustomLabelOnlyWhenItIsChosen)
{
    // The custom label stays "Mine" in both passes, so only the chosen label decides whether the
    // keyboard starts with it or empty.
    EXPECT_EQ(Store().PutString("Source0CustomLabel", "Mine"), UDSM_OK);
    for (const char* label : {"DVD", "Mine"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Store().PutString("Source0Label", label), UDSM_OK);
        OpenLabels();
        Press(KEY_FUNC2);
        auto* keypad = Kit::Cast<NonMenuSystem::KeyPad>(Find(WinIDs::WIN_ID_KeyPad));
        ASSERT_NE(keypad, nullptr);
        // One side is a std::string so that the contents are compared; two char pointers would
        // compare addresses.
        EXPECT_EQ(keypad->OnGetLabelString(), Kit::String(label == std::string("Mine") ? "Mine" : ""));
        EXPECT_TRUE(Labels->IsOpen()) << "the dialog stays under the keyboard";
        CloseAll();
    }
}

TEST_F(InputLabelingList, TheTypedTextBecomesLabelAndCustomLabel)
{
    OpenLabels();
    Press(KEY_FUNC2);
    ASSERT_NE(Find(WinIDs::WIN_ID_KeyPad), nullptr);
    // The keyboard is closed by hand and its answer sent separately, so the case does not depend
    // on typing single characters.
    KitTest::RunTurn([&] { Find(WinIDs::WIN_ID_KeyPad)->Close(); });
    Answer(Kit::New<Structures::RefString>("Ab1"));
    EXPECT_EQ(Stored("Source0Label"), Kit::String("Ab1"));
    EXPECT_EQ(Stored("Source0CustomLabel"), Kit::String("Ab1"));
    EXPECT_EQ(Focused()->LabelOptionIndex, ListForm::InputLabelingItem::CustomChoice);
    EXPECT_EQ(NonMenu()->OnGetFocus(), Labels.Get()) << "the dialog takes the focus back";

    // The same text again stores nothing.
    Store().RemoveString("Source0Label");
    // The key was just removed by hand, so if the dialog stored the same text again, the key would
    // reappear and the check below would fail.
    Answer(Kit::New<Structures::RefString>("Ab1"));
    EXPECT_FALSE(Store().IsStringExist("Source0Label"));
}

// A text the settings file cannot hold (one that would break its lines and
// make a key of its own, a character beyond 8 bits) is refused: no key is
// made or changed, and the row shows at once the label the input keeps.
TEST_F(InputLabelingList, ATextTheFileCannotHoldIsRefusedAndTheRowShowsTheKeptLabel)
{
    ASSERT_TRUE(Settings().SetSourceLabel(0, "DVD"));
    // The last text holds the bytes C4 9F, which are UTF-8 for U+011F, or 287, and so above the
    // 255 that 8 bits can hold. The escape ends before the "u" because that is no hex digit.
    for (const char* text : {"a>Password", "a\nPassword", "A>A", "Do\xc4\x9fu"}) {
        SCOPED_TRACE(text);
        OpenLabels();
        Answer(Kit::New<Structures::RefString>(Kit::String::FromUtf8(text)));
        EXPECT_EQ(Stored("Source0Label"), Kit::String("DVD"));
        EXPECT_FALSE(Store().IsStringExist("Source0CustomLabel"));
        EXPECT_FALSE(Store().IsStringExist("Password"));
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->Label->OnGetString(), Kit::String("DVD"));
        // The index has to go back along with the text; otherwise the next arrow key would step
        // from the refused label.
        EXPECT_EQ(Focused()->LabelOptionIndex, 3) << "DVD among the fixed choices";
        CloseAll();
    }
}

TEST_F(InputLabelingList, TheDialogShrinksAndShowsItsHelp)
{
    // No key changes how many inputs the set has: the count is programmed.
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 5);
    OpenLabels();
    // The list is made for 208 / 26 = 8 rows. Five inputs leave three rows out, so list and dialog
    // both lose 78: the list keeps 130 and the dialog 282.
    EXPECT_EQ(Labels->OnGetSize().Y, 360 - 3 * 26);
    EXPECT_EQ(Labels->List->OnGetSize().Y, 208 - 3 * 26);
    auto* help = Find(WinIDs::WIN_ID_HelpBar);
    EXPECT_NE(help, nullptr);
}

TEST_F(InputLabelingList, TheHelpComesBackWhenTheKeyboardAnswers)
{
    OpenLabels();
    // Looks the bar up anew at each call, since opening or closing the keyboard may replace it and
    // a kept pointer could be stale.
    auto help = [&] { return Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar)); };
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(static_cast<int32_t>(help()->OnGetHelpButtonMask()), NonMenuSystem::InputLabelingDialog::HelpMask);
    // The keyboard can end in two ways, with its text accepted or given up, and the dialog's help
    // must return after both.
    for (int answer : {KEY_FUNC3, KEY_BACK}) {
        SCOPED_TRACE(answer == KEY_FUNC3 ? "done" : "back");
        Press(KEY_FUNC2);
        ASSERT_NE(Find(WinIDs::WIN_ID_KeyPad), nullptr);
        ASSERT_NE(help(), nullptr);
        EXPECT_NE(static_cast<int32_t>(help()->OnGetHelpButtonMask()), NonMenuSystem::InputLabelingDialog::HelpMask)
            << "the keyboard shows its own help";
        Press(answer);
        EXPECT_EQ(Find(WinIDs::WIN_ID_KeyPad), nullptr);
        ASSERT_NE(help(), nullptr);
        EXPECT_EQ(static_cast<int32_t>(help()->OnGetHelpButtonMask()), NonMenuSystem::InputLabelingDialog::HelpMask);
    }
}

}  // namespace
