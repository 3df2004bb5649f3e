// Journeys through the settings menus that once led a viewer somewhere wrong,
// each played by keys on a set set up by keys, one row each: what is open,
// what is drawn on screen and what is kept on disk at the journey's end.

#include "tests/scenarios/recording/RecordsQuery.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <ostream>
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

const std::string Down = "key DOWN\nwait 400\n";

// The classic menu's item `item` (0 Picture, 1 Audio, 4 Locks, 6 Record) opened.
std::string ClassicMenu(int item)
{
    return "key MENU\nwait 1000\n" + Repeat(Down, item) + "key OK\nwait 800\n";
}

// Record > Manual Schedule > Done: the new timer (every day from now, an
// hour) records at once and the record page shows again.
const std::string RecordAtOnce = ClassicMenu(6) + Down + "key OK\nwait 1000\n" + Down + "key OK\nwait 3000\n";

// Record > Manual Schedule with the start put two minutes on (the time's
// minutes up twice), Done, EXIT: a timer that warns 15 s before it records.
const std::string TimerInTwoMinutes = ClassicMenu(6) + Down + "key OK\nwait 1000\n" +
                                      "key RIGHT\nkey RIGHT\nkey RIGHT\nwait 300\nkey OK\nwait 800\n"
                                      "key RIGHT\nkey UP\nkey UP\nwait 300\nkey OK\nwait 800\n"
                                      "key DOWN\nwait 300\nkey OK\nwait 3000\nkey EXIT\nwait 1000\n";

struct Journey {
    const char* Name;
    int32_t Language;  // the menu language chosen in first-time setup: 0 English, 1 Spanish, 2 French
    std::string Keys;
    std::vector<std::string> Drawn;     // texts on screen at the end
    std::vector<std::string> NotDrawn;  // texts not on screen at the end
    std::vector<std::string> Open;      // forms open at the end
    std::vector<std::string> Closed;    // forms not open at the end
    const char* Records;                // a query of the recording database that must answer rows, or null
    Kit::Rect Apart {};                 // a band of the screen where the focused row draws nothing, or empty
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.Name;
}

const Journey Journeys[] = {
    // The record page that comes back after a timer began recording has no
    // disk tools: the rows it had before are gone, and the keys that led to
    // USB Disk Format and its Start leave the stick and its recordings alone.
    {"RecordPageFollowsARecordingThatBegins",
     0,
     RecordAtOnce,
     {"Manual Schedule", "USB Disk Status", "Timeshift Duration"},
     {"USB Speed Check", "USB Disk Format"},
     {"MenuSystem::ClassicRecordMenu"},
     {"Record::RecordTimerDialog"},
     nullptr},
    {"FormatKeysAfterARecordingBeganEraseNothing",
     0,
     RecordAtOnce + Repeat(Down, 5) + "key OK\nwait 1000\nkey LEFT\nkey OK\nwait 5000\n",
     {},
     {"Format is successful!"},
     {},
     {"Record::USBDiskFormatStatusDialog"},
     "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1"},
    // The wheel beside it leaves its Locks item out from then on too: two
    // items up from Record is Settings.
    {"WheelLeavesLocksOutOnceARecordingBegins",
     0,
     RecordAtOnce + "key LEFT\nwait 400\nkey UP\nwait 600\nkey UP\nwait 1000\n",
     {"Input Labels"},
     {},
     {"MenuSystem::ClassicSettingsMenu"},
     {"MenuSystem::ChangePinMenu"},
     nullptr},
    // The timer's warning shows; MENU, OK opens the record page, down to
    // Timeshift Duration, RIGHT gives its pop-up the keys; the recording
    // begins: the page loses its disk tools and takes the keys back, so UP
    // moves to the row above and the pop-up closes.
    {"RecordingBeginsUnderTheTimeshiftPopUp",
     0,
     TimerInTwoMinutes + "wait 100000\nkey MENU\nwait 1000\nkey OK\nwait 600\n" + Repeat("key DOWN\nwait 300\n", 7) +
         "key RIGHT\nwait 300\nwait 20000\nkey UP\nwait 600\n",
     {"Timeshift Duration", "USB Disk Status"},
     {"USB Speed Check", "USB Disk Format"},
     {"MenuSystem::ClassicRecordMenu"},
     {"MenuSystem::ClassicOptionMenu"},
     "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1"},
    // Manual Schedule left alone closes at its time-out and the menus it hid
    // show again with the keys: UP turns the record page.
    {"ManualScheduleTimeOutGivesTheMenusBack",
     0,
     ClassicMenu(6) + Down + "key OK\nwait 1000\nwait 70000\nkey UP\nwait 600\n",
     {"Program Guide", "Manual Schedule"},
     {"Record Schedule Timer"},
     {"MenuSystem::ClassicRecordMenu"},
     {"Record::RecordTimerDialog"},
     nullptr},
    // HDMI 3 sends 3D: the important information shows first; DOWN scrolls
    // its text a line at a time, every line drawn whole, until the question
    // below it takes the keys.
    {"ImportantInfoScrollsByWholeLines",
     0,
     "key INPUT\nwait 1000\n" + Repeat("key DOWN\nwait 200\n", 6) + "key OK\nwait 5000\n" +
         Repeat("key DOWN\nwait 200\n", 3),
     {"Display this message every time?"},
     {},
     {"ThreeD::ImportantInfoDialog"},
     {},
     nullptr},
    // Locks with a PIN made on the way in (the page opens with the keys),
    // then BACK: the wheel has the keys and keeps Locks beside it; UP turns
    // the wheel on to the page above it.
    {"BackFromLocksGivesTheWheelTheKeys",
     0,
     ClassicMenu(4) + Repeat("key 1\nkey 2\nkey 3\nkey 4\nwait 1500\n", 2) + "key BACK\nwait 1000\nkey UP\nwait 1500\n",
     {"Input Labels"},
     {"Change PIN"},
     {"MenuSystem::ClassicSettingsMenu"},
     {"MenuSystem::ClassicLocksMenu"},
     nullptr},
    // Locks > Ratings Locks in French: the focused row's long caption is
    // fitted with room to spare, so it ends clear of its value "Désactivé"
    // (from x 480) instead of running into it.
    {"LongCaptionEndsClearOfItsValue",
     2,
     ClassicMenu(4) + Repeat("key 1\nkey 2\nkey 3\nkey 4\nwait 1500\n", 2) + "key OK\nwait 1500\n",
     {"Bloquer les émissions non classées", "Désactivé"},
     {},
     {"MenuSystem::ClassicRatingsLocksMenu"},
     {},
     nullptr,
     {466, 115, 480, 155}},
    // Captions the menus keep in English whatever the menu language.
    {"FixedAudioCaptionInSpanish", 1, ClassicMenu(1), {"HDMI Output"}, {"Salida HDMI"}, {}, {}, nullptr},
    {"FixedPictureCaptionInSpanish",
     1,
     ClassicMenu(0),
     {"HDMI Output Resolution"},
     {"Resolución de salida HDMI"},
     {},
     {},
     nullptr},
    {"FixedRecordCaptionsInFrench",
     2,
     ClassicMenu(6),
     {"Program Guide", "Manual Schedule", "Upcoming Recordings", "Recording History", "USB Speed Check"},
     {"Programmation manuelle"},
     {},
     {},
     nullptr},
};

class MenuJourney : public testing::TestWithParam<Journey> {};

TEST_P(MenuJourney, EndsWhereTheViewerShouldBe)
{
    const Journey& journey = GetParam();
    const PlayedRun run = PlayScript(FirstTimeSetupKeysIn(journey.Language) + std::string(StartUpSettled) +
                                         journey.Keys + "forms\ntexts\nshot end.png\nquit\n",
                                     false, std::string("tvui-menujourney-") + journey.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::string forms = FormsReport(run.Output, 0);
    const std::string texts = ReportItems(run.Output, "texts", "text: ", 0);
    for (const std::string& text : journey.Drawn)
        EXPECT_TRUE(Contains(texts, "\"" + text + "\"")) << text << "\n" << texts;
    for (const std::string& text : journey.NotDrawn)
        EXPECT_FALSE(Contains(texts, "\"" + text + "\"")) << text << "\n" << texts;
    for (const std::string& form : journey.Open)
        EXPECT_TRUE(Contains(forms, form + " ")) << form << "\n" << forms;
    for (const std::string& form : journey.Closed)
        EXPECT_FALSE(Contains(forms, form + " ")) << form << "\n" << forms;
    if (!journey.Apart.IsEmpty()) {
        Resources::PngImage shot;
        ASSERT_TRUE(Resources::ReadPng(run.Shots + "/end.png", shot));
        // The focused row's text colour (40, 188, 249), blended a little.
        for (int y = journey.Apart.Top; y < journey.Apart.Bottom; ++y)
            for (int x = journey.Apart.Left; x < journey.Apart.Right; ++x)
                ASSERT_FALSE(Near(shot.Argb[static_cast<std::size_t>(y * shot.Width + x)] & 0xFFFFFF, 0x28BCF9, 50))
                    << x << ", " << y;
    }
    if (journey.Records) {
        EXPECT_FALSE(QueryRecords(run, journey.Records).empty()) << journey.Records << "\n" << run.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, MenuJourney, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace
