// Where a viewer is after answering a question or ending a dialog, played by
// keys on a set set up by keys: the forms open after the answer, the focus
// path, and the next key acting there (not on a help bar, a hidden menu or a
// form left behind). The carousel, which no key opens, and the 3D pages,
// which no row of this set reaches, open by name.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

const std::string Down = "key DOWN\nwait 300\n";
const std::string Pin = "key 1\nkey 2\nkey 3\nkey 4\nwait 1500\n";

// The classic menu's item `item` (0 Picture, 2 Channel, 6 Record) opened.
std::string ClassicMenu(int item)
{
    return "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 400\n", item) + "key OK\nwait 800\n";
}

// The carousel's Settings fan, on its page `page` (0 Picture; LEFT goes round
// to Setup, then Preferences), opened.
std::string CarouselPage(int lefts)
{
    return "open MenuSystem::MainMenu\nwait 1000\nkey OK\nwait 1000\n" + Repeat("key LEFT\nwait 800\n", lefts) +
           "key OK\nwait 1000\n";
}

// The Preferences page's PIN Setting row: a PIN 1234 is made there first,
// then the row asks for it and opens the PIN page.
const std::string PinPage = CarouselPage(2) + Repeat(Down, 8) + "key OK\nwait 1000\n" + Pin + Pin +
                            "key EXIT\nwait 2000\n" + CarouselPage(2) + Repeat(Down, 8) + "key OK\nwait 1000\n" + Pin;

// The Reset button of Edit Rating Limits, reached from Parental Control and
// Locks (the PIN made on the way).
const std::string RatingReset = CarouselPage(2) + Repeat(Down, 8) + "key OK\nwait 1000\n" + Pin + Pin +
                                "key EXIT\nwait 2000\n" + CarouselPage(2) + Repeat(Down, 9) + "key OK\nwait 1000\n" +
                                Pin + Down + "key OK\nwait 1500\n" + Repeat("key RIGHT\nwait 200\n", 7) +
                                Repeat(Down, 3) + "key OK\nwait 1000\n";

// The 3D PIN page of the 3D Setup page, its PIN made on the way.
const std::string ThreeDPinPage = "open ThreeD::ThreeDMenu\nwait 1000\n" + Repeat(Down, 2) + "key OK\nwait 1000\n" +
                                  Pin + Pin + "key OK\nwait 1000\n" + Pin;

struct Journey {
    const char* Name;
    std::string Keys;   // up to and with the answer
    const char* Next;   // the next key
    const char* Open;   // a form open after the answer
    const char* Gone;   // a form no longer open (or left behind) after it
    const char* Focus;  // the end of the focus path after the answer ...
    const char* Moved;  // ... and after the next key
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.Name;
}

const Journey Journeys[] = {
    // "No" on the logo deletion: the list has the focus again.
    {"LogoDeletionNo",
     ClassicMenu(2) + Repeat(Down, 6) +
         "key OK\nwait 800\nkey OK\nwait 800\nkey OK\nwait 800\nkey FUNC1\nwait 800\n"
         "key OK\n",
     "key DOWN", "Channels::ChannelLogoSettingDialog", "NonMenuSystem::ConfirmMultiOptionDialog",
     "Channels::ChannelLogoSettingDialog > ListForm::ChannelLogoSettingList > ListForm::ChannelLogoSettingItem "
     "\"KCBS-HD\"",
     "ListForm::ChannelLogoSettingItem \"KCBS-WX\""},
    // Done on a new timer (Everyday from now, an hour): it records at once,
    // and the record status that follows leaves the menu its focus.
    {"TimerRecordingAtOnceDone", ClassicMenu(6) + Down + "key OK\nwait 1000\n" + Down + "key OK\n", "key DOWN",
     "MenuSystem::ClassicRecordMenu", "Record::RecordTimerDialog",
     "MenuSystem::ClassicRecordMenu > MenuSystem::ClassicSubMenuItem \"Manual Schedule\"",
     "MenuSystem::ClassicSubMenuItem \"Upcoming Recordings\""},
    // The software upgrade check ends (no update service answers within its
    // minute): its answer shows over the Settings fan, which takes the keys.
    {"UpgradeCheckEnds", CarouselPage(1) + Repeat(Down, 7) + "key OK\nwait 61000\n", "key LEFT",
     "NonMenuSystem::DirectMessageBar", "Update::CheckingMessage",
     "MenuSystem::SettingsMenu > MenuSystem::SecondaryMenuItem \"SETUP\"",
     "MenuSystem::SecondaryMenuItem \"PREFERENCES\""},
    // The PIN deletion: Cancel and BACK go back to the PIN page, Yes to the
    // Preferences page; no help bar is left behind for the next key.
    {"PinDeletionCancel", PinPage + Down + "key OK\nwait 1000\nkey OK\n", "key UP", "MenuSystem::PINSettingMenu",
     "NonMenuSystem::ConfirmMultiOptionDialog", "MenuSystem::PINSettingMenu > MenuSystem::SubMenuItem \"Delete PIN\"",
     "MenuSystem::SubMenuItem \"Change PIN\""},
    {"PinDeletionBack", PinPage + Down + "key OK\nwait 1000\nkey BACK\n", "key UP", "MenuSystem::PINSettingMenu",
     "NonMenuSystem::ConfirmMultiOptionDialog", "MenuSystem::PINSettingMenu > MenuSystem::SubMenuItem \"Delete PIN\"",
     "MenuSystem::SubMenuItem \"Change PIN\""},
    {"PinDeletionYes", PinPage + Down + "key OK\nwait 1000\nkey LEFT\nkey OK\n", "key DOWN",
     "MenuSystem::PreferencesMenu", "MenuSystem::PINSettingMenu",
     "MenuSystem::PreferencesMenu > MenuSystem::SubMenuItem \"PIN Setting\"",
     "MenuSystem::SubMenuItem \"Parental Control and Locks\""},
    {"ThreeDPinDeletionBack", ThreeDPinPage + Down + "key OK\nwait 1000\nkey BACK\n", "key UP", "ThreeD::ThreeDPinMenu",
     "NonMenuSystem::ConfirmMultiOptionDialog", "ThreeD::ThreeDPinMenu > MenuSystem::SubMenuItem \"Delete PIN\"",
     "MenuSystem::SubMenuItem \"Change PIN\""},
    // Copy to All Inputs from White Balance returns to the fan, with no help
    // bar left under the carousel.
    {"CopyToAllInputsBack",
     CarouselPage(0) + "key UP\nwait 300\nkey UP\nwait 300\nkey OK\nwait 1000\n" + Repeat(Down, 2) +
         "key OK\nwait 1000\nkey UP\nwait 300\nkey OK\nwait 1000\nkey BACK\n",
     "key LEFT", "MenuSystem::SettingsMenu", "NonMenuSystem::HelpBar",
     "MenuSystem::SettingsMenu > MenuSystem::SecondaryMenuItem \"PICTURE\"", "MenuSystem::SecondaryMenuItem \"SETUP\""},
    // Every answer of Edit Rating Limits' Reset leads back to the dialog.
    {"RatingResetCancel", RatingReset + "key OK\n", "key DOWN", "ParentalLocks::EditRatingLimits",
     "NonMenuSystem::ConfirmMultiOptionDialog", "ParentalLocks::USARatings > ParentalLocks::TVRatingItem \"TV-Y\"",
     "ParentalLocks::TVRatingItem \"TV-Y7\""},
    {"RatingResetBack", RatingReset + "key BACK\n", "key DOWN", "ParentalLocks::EditRatingLimits",
     "NonMenuSystem::ConfirmMultiOptionDialog", "ParentalLocks::USARatings > ParentalLocks::TVRatingItem \"TV-Y\"",
     "ParentalLocks::TVRatingItem \"TV-Y7\""},
    {"RatingResetYes", RatingReset + "key LEFT\nkey OK\n", "key DOWN", "ParentalLocks::EditRatingLimits",
     "NonMenuSystem::ConfirmMultiOptionDialog", "ParentalLocks::USARatings > ParentalLocks::TVRatingItem \"TV-Y\"",
     "ParentalLocks::TVRatingItem \"TV-Y7\""},
};

// The focus paths a run printed, in order.
std::vector<std::string> FocusLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("focus: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class Answer : public testing::TestWithParam<Journey> {};

TEST_P(Answer, TheViewerIsWhereTheAnswerLeadsAndTheNextKeyActsThere)
{
    const Journey& journey = GetParam();
    const PlayedRun run =
        PlayScript(FirstTimeSetupKeys + std::string(StartUpSettled) + journey.Keys + "wait 1500\nforms\nfocus\n" +
                       journey.Next + "\nwait 800\nforms\nfocus\nquit\n",
                   false, std::string("tvui-answer-") + journey.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::string after = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(after, journey.Open)) << after << run.Output;
    EXPECT_FALSE(Contains(after, journey.Gone)) << after;
    const std::vector<std::string> focus = FocusLines(run.Output);
    ASSERT_EQ(focus.size(), 2u) << run.Output;
    EXPECT_TRUE(EndsWith(focus[0], journey.Focus)) << focus[0];
    EXPECT_TRUE(EndsWith(focus[1], journey.Moved)) << focus[1];
}

INSTANTIATE_TEST_SUITE_P(Journeys, Answer, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace
