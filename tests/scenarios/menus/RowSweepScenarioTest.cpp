// Every menu row a viewer can change by keys is kept: on a set taken through
// first-time setup by keys, every value row of every page the menu wheel
// (MENU) or the carousel (`open MenuSystem::MainMenu`) reaches is changed by
// keys; closing the menus and opening the page again shows the same value,
// and so does the next start of the program on the same root. A row a Part
// says is not kept, or that cannot change on this set, is in a table with the
// reason.
//
// Four runs per family on the script's own time line: the first reads each
// page's rows (their kinds come from the `rows` report: a row changed in place,
// a row that opens an option pop-up, a bar or an overlay); the second changes
// every row of every page, then closes the menus once and reads every page
// again; the third, a restart, reads every page again and then changes the
// rows that must come last (the menu language, the switches that grey the way
// to other pages); the fourth reads their pages once more.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace RowSweep {

using namespace TestSupport;

enum class Family { Wheel, Carousel };

// A page and the keys that reach it from normal viewing: the wheel's item
// (with the parental PIN for the Locks item), or the carousel's item and its
// fan's, then on each page on the way the row (from 0) whose OK opens the next.
struct Page {
    const char* Class;
    int Item;
    int Fan;
    std::vector<int> Rows;
    bool Pin = false;
};

// A page before the pages below it, so that a change of its rows that moves
// theirs (a picture mode) comes before they are changed and read. The rows
// that grey the way to the pages below are changed last (ChangedLast).
const std::vector<Page> WheelPages = {
    {"MenuSystem::ClassicPictureMenu", 0, 0, {}},
    {"MenuSystem::ClassicPictureSettingsMenu", 0, 0, {0}},
    {"MenuSystem::ClassicAdvancedSettingsMenu", 0, 0, {1}},
    {"MenuSystem::ClassicAudioMenu", 1, 0, {}},
    {"MenuSystem::ClassicTrebleBassMenu", 1, 0, {1}},
    {"MenuSystem::ClassicChannelsMenu", 2, 0, {}},
    {"MenuSystem::ClassicSettingsMenu", 3, 0, {}},
    {"MenuSystem::ClassicScaleWindowMenu", 3, 0, {1}},
    {"MenuSystem::ClassicCCMenu", 3, 0, {2}},
    {"MenuSystem::ClassicDTVCCStyleMenu", 3, 0, {2, 3}},
    {"MenuSystem::ClassicDateTimeMenu", 3, 0, {3}},
    {"MenuSystem::ClassicNetworkingMenu", 3, 0, {6}},
    {"MenuSystem::ClassicMediaMenu", 5, 0, {}},
    {"MenuSystem::ClassicRecordMenu", 6, 0, {}},
    {"MenuSystem::ClassicLocksMenu", 4, 0, {}, true},
};

// Not swept: the On Timer page, whose rows its Done row writes (its own
// journey tests it), and the Applications page, whose one value row is the
// sleep timer.
const std::vector<Page> CarouselPages = {
    {"MenuSystem::PictureMenu", 0, 0, {}},
    {"MenuSystem::AdvancedPictureMenu", 0, 0, {8}},
    {"MenuSystem::AutoBrightnessSensorMenu", 0, 0, {8, 3}},
    {"MenuSystem::NoiseReductionMenu", 0, 0, {8, 7}},
    {"MenuSystem::CrispenMenu", 0, 0, {8, 8}},
    {"MenuSystem::ExpertPictureMenu", 0, 0, {9}},
    {"MenuSystem::RGBFilterMenu", 0, 0, {9, 1}},
    {"MenuSystem::WhiteBalanceMenu", 0, 0, {9, 2}},
    {"MenuSystem::SoundMenu", 0, 1, {}},
    {"MenuSystem::AdvancedSoundSettingsMenu", 0, 1, {4}},
    {"MediaPlayer::MediaPlayerSetupMenu", 0, 2, {2, 3}},
    {"MenuSystem::PreferencesMenu", 0, 3, {}},
    {"ThreeD::ThreeDMenu", 0, 3, {0}},
    {"MenuSystem::ChBrowserSetupMenu", 0, 3, {7}},  // before HDMI-CEC control goes off, which greys a row
    {"MenuSystem::CECSetupMenu", 0, 3, {1}},
    {"MenuSystem::NetworkSetupMenu", 0, 3, {2}},
    {"MediaPlayer::PhotoFrameSetup", 0, 3, {6}},
    {"MenuSystem::DisplaySettingsMenu", 0, 3, {10}},
    {"MenuSystem::AVConnectionMenu", 0, 3, {11}},
    {"MenuSystem::AutoInputMenu", 0, 3, {12}},
    {"MenuSystem::EnergySavingSettingsMenu", 0, 3, {14}},
    {"MenuSystem::NoSignalPowerDownMenu", 0, 3, {14, 1}},
    {"MenuSystem::SetupMenu", 0, 4, {}},
    {"MenuSystem::TVSettingsMenu", 0, 4, {4}},
    {"MenuSystem::ClosedCaptionMenu", 0, 4, {4, 1}},
    {"MenuSystem::DigitalCCMenu", 0, 4, {4, 1, 2}},
    {"MenuSystem::LocalTimeMenu", 0, 4, {4, 2}},
};

// Rows whose Part says they are not kept, by page class and caption: they are
// neither changed nor compared.
const std::map<std::string, const char*> NotKept = {
    {"MenuSystem::RGBFilterMenu Red", "the menus put the colour filter back to all colours when they close"},
    {"MenuSystem::RGBFilterMenu Green", "the menus put the colour filter back to all colours when they close"},
    {"MenuSystem::RGBFilterMenu Blue", "the menus put the colour filter back to all colours when they close"},
    {"MenuSystem::ExpertPictureMenu Test Pattern", "the menus turn the test pattern off when they close"},
    {"MenuSystem::WhiteBalanceMenu Window Display", "the menus close the white-balance window when they close"},
};

// Rows that do not change on the set the sweep leaves them, with the reason
// (a greyed row, or an option with one value here). They are pressed like
// the others, and must stay as they were.
const std::map<std::string, const char*> NotChangeable = {
    {"MenuSystem::ClassicScaleWindowMenu H-Size", "at its largest already (0 of -100 to 0); right only grows it"},
    {"MenuSystem::ClassicScaleWindowMenu V-Size", "at its largest already (0 of -100 to 0); right only grows it"},
    {"MenuSystem::AutoInputMenu TV", "greyed while Enable Auto Input is off"},
    {"MenuSystem::AutoInputMenu CABLE/SAT", "greyed while Enable Auto Input is off"},
    {"MenuSystem::AutoInputMenu BD/DVD", "greyed while Enable Auto Input is off"},
    {"MenuSystem::AutoInputMenu AUX", "greyed while Enable Auto Input is off"},
    {"MenuSystem::DisplaySettingsMenu 4:3 Stretch", "greyed while Auto Aspect is off"},
    {"MenuSystem::ClosedCaptionMenu Analog CC Mode", "greyed on a digital channel"},
    {"ThreeD::ThreeDMenu 2D to 3D Depth", "greyed unless the picture is turned from 2D to 3D"},
};

// Rows not changed at all: the sleep timer is a countdown that ends with the
// power (and would put the set in standby during the run); blocking unrated
// shows locks the unrated programme of a cable channel (where the tuner row
// leaves the set) behind the lock prompt, which takes the keys; the parental
// locks' own journeys test that block.
const std::set<std::string> LeftAlone = {"Sleep Timer", "Block Unrated Shows"};

// Rows changed after every other row has been read back, then checked over a
// restart of their own: the menu language (every caption changes with it),
// and the switches that grey the way to the pages below them.
constexpr const char* LanguageRow = "Menu Language";
const std::set<std::string> ChangedLast = {
    "MenuSystem::PictureMenu Pandrel",                // greys Advanced and Expert Picture Settings
    "MenuSystem::ClosedCaptionMenu Closed Captions",  // off, greys Digital CC Settings
    "MenuSystem::SetupMenu ANT/CABLE In",             // cable tunes an analogue channel: the same
    "MenuSystem::ClassicChannelsMenu Tuner",          // the same; the audio menu's rows follow the channel
};

// Pages some of whose rows a later page's row moves: each is closed and
// opened again right after its own rows are changed, before that page comes.
// The other pages are opened again once every page has been changed.
const std::set<std::string> MovedByLaterPages = {
    "MenuSystem::PictureMenu",               // a later page moves its backlight, colour and tint
    "MenuSystem::ChBrowserSetupMenu",        // HDMI-CEC control off turns its HDMI-CEC list off
    "MenuSystem::EnergySavingSettingsMenu",  // the store location turns automatic power-down off
};

std::string KeyLines(const char* key, int times, int waitMs)
{
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += std::string("key ") + key + "\nwait " + std::to_string(waitMs) + "\n";
    return lines;
}

// How a row's value is changed by keys.
enum class Change {
    None,
    InPlace,     // left/right step it in place
    PopUp,       // a wheel row: right into its option pop-up, down to the next value, left back
    Bar,         // a wheel row: OK opens its adjustment bar, right steps, OK back
    Overlay,     // a page row: right opens its bar or overlay, right steps, OK back
    BaseColour,  // right opens the base-colour bar, up steps, back
};

std::string ChangeKeys(Change change)
{
    switch (change) {
    case Change::InPlace:
        return KeyLines("RIGHT", 1, 400);
    case Change::PopUp:
        return KeyLines("RIGHT", 1, 400) + KeyLines("DOWN", 1, 400) + KeyLines("LEFT", 1, 600);
    case Change::Bar:
        return KeyLines("OK", 1, 600) + KeyLines("RIGHT", 1, 300) + KeyLines("OK", 1, 800);
    case Change::Overlay:
        return KeyLines("RIGHT", 1, 500) + KeyLines("RIGHT", 1, 300) + KeyLines("OK", 1, 800);
    case Change::BaseColour:
        return KeyLines("RIGHT", 1, 500) + KeyLines("UP", 1, 300) + KeyLines("BACK", 1, 800);
    case Change::None:
        break;
    }
    return {};
}

// A row as its page's `rows` report gives it.
struct Row {
    std::string Class;
    std::string Caption;
    std::string Target;  // what activating it opens
};

// The keys that reach the pages of one family: they follow the menus' memory
// of the first level (which item the wheel or the carousel opens on), which
// also lasts over a restart, and whether the parental PIN is set yet. Among
// the carousel's pages, whose opening is slow, the way from one page to the
// next goes back up to where the two ways part (BACK) and down again.
class Ways {
public:
    explicit Ways(Family family) : Family_(family) {}

    // From normal viewing to `page`, its first row focused.
    std::string To(const Page& page)
    {
        std::string lines;
        if (Family_ == Family::Wheel) {
            lines += KeyLines("MENU", 1, 1000) + KeyLines("DOWN", (page.Item - Level1_ + 7) % 7, 330) +
                     KeyLines("OK", 1, 600);
            if (page.Pin) {
                for (int digits = PinSet_ ? 1 : 2; digits > 0; --digits)
                    lines +=
                        KeyLines("1", 1, 200) + KeyLines("2", 1, 200) + KeyLines("3", 1, 200) + KeyLines("4", 1, 200);
                lines += "wait 600\n";
                PinSet_ = true;
            }
            for (int row : page.Rows)
                lines += KeyLines("DOWN", row, 330) + KeyLines("OK", 1, 800);
        } else {
            lines += "open MenuSystem::MainMenu\nwait 1500\n" + KeyLines("RIGHT", (page.Item - Level1_ + 5) % 5, 600) +
                     KeyLines("OK", 1, 1000) + KeyLines("RIGHT", page.Fan, 600) + KeyLines("UP", 1, 800);
            for (int row : page.Rows)
                lines += KeyLines("DOWN", row, 100) + KeyLines("OK", 1, 800);
        }
        Level1_ = page.Item;
        Open_ = true;
        At_ = WayTo(page);
        return lines;
    }

    // From wherever the keys are to `page`, its first row focused.
    std::string Visit(const Page& page)
    {
        const std::vector<int> to = WayTo(page);
        size_t common = 0;
        while (common < At_.size() && common < to.size() && At_[common] == to[common])
            ++common;
        if (Family_ == Family::Wheel || !Open_ || page.Item != Level1_ || common == to.size()) {
            std::string lines = Open_ ? Close() : std::string();
            return lines + To(page);
        }
        // Back up to where the ways part: each BACK reopens the page above
        // on the row that led down (the fan on its item)...
        std::string lines;
        int row = 0;
        for (size_t depth = At_.size(); depth > common; --depth) {
            lines += KeyLines("BACK", 1, 800);
            row = At_[depth - 1];
        }
        // ...then down the other way.
        size_t step = common;
        if (common == 0) {
            lines += KeyLines(to[0] > row ? "RIGHT" : "LEFT", std::abs(to[0] - row), 600) + KeyLines("UP", 1, 800);
            row = 0;
            step = 1;
        }
        for (; step < to.size(); ++step) {
            lines += KeyLines(to[step] > row ? "DOWN" : "UP", std::abs(to[step] - row), 100) + KeyLines("OK", 1, 800);
            row = 0;
        }
        At_ = to;
        return lines;
    }

    // The menus close (EXIT also gives the picture back where a page took it).
    // A row's change may retune, and the banner of the
    // tune shows once they are closed: the carousel, which only `open`
    // reaches, would open over it, where a viewer's MENU key clears the
    // screen first; a second EXIT clears it.
    std::string Close()
    {
        Open_ = false;
        return KeyLines("EXIT", Family_ == Family::Wheel ? 1 : 2, 600);
    }

    // From row `at` back to the first row, where the way on to the next page
    // starts among the carousel's pages (the wheel's way starts from normal
    // viewing). The rows were changed from the bottom up: none above `at`
    // has moved.
    std::string BackToTop(int at) const { return Family_ == Family::Wheel ? std::string() : KeyLines("UP", at, 100); }

    // The keys between two rows of a page of `count` rows (both ways wrap).
    std::string Move(int from, int to, int count) const
    {
        const int down = (to - from + count) % count;
        const int up = (from - to + count) % count;
        const int waitMs = Family_ == Family::Wheel ? 330 : 100;
        return down <= up ? KeyLines("DOWN", down, waitMs) : KeyLines("UP", up, waitMs);
    }

private:
    // The fan's item, then the row activated on each page on the way.
    static std::vector<int> WayTo(const Page& page)
    {
        std::vector<int> way {page.Fan};
        way.insert(way.end(), page.Rows.begin(), page.Rows.end());
        return way;
    }

    Family Family_;
    int Level1_ = 0;
    bool PinSet_ = false;
    bool Open_ = false;
    std::vector<int> At_;
};

// Each report of a run, from one marker line ("picture: …", which every page
// starts with) to the next.
std::vector<std::vector<std::string>> Sections(const std::string& output)
{
    std::vector<std::vector<std::string>> sections;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("picture: ", 0) == 0)
            sections.emplace_back();
        else if (!sections.empty())
            sections.back().push_back(line);
    }
    return sections;
}

// The `values` reports of a section, each as its lines "Caption = Value".
std::vector<std::vector<std::string>> ValueBlocks(const std::vector<std::string>& section)
{
    std::vector<std::vector<std::string>> blocks;
    for (const std::string& line : section) {
        if (line.rfind("values: ", 0) == 0)
            blocks.emplace_back();
        else if (line.rfind("value: ", 0) == 0 && !blocks.empty())
            blocks.back().push_back(line.substr(7));
    }
    return blocks;
}

std::string CaptionOf(const std::string& valueLine)
{
    return valueLine.substr(0, valueLine.rfind(" = "));
}

// The value a block shows for a caption; "?" when the row is not there.
std::string ValueOf(const std::vector<std::string>& block, const std::string& caption)
{
    for (const std::string& line : block)
        if (CaptionOf(line) == caption)
            return line.substr(line.rfind(" = ") + 3);
    return "?";
}

// The menu page that a section's first focus line names below the menu
// subsystem; the whole line when no menu page has the keys.
std::string ReachedPage(const std::vector<std::string>& section)
{
    const std::string subsystem = " > MenuSystem::MenuSystem > ";
    for (const std::string& line : section) {
        if (line.rfind("focus: ", 0) != 0)
            continue;
        const size_t at = line.find(subsystem);
        if (at == std::string::npos)
            return line;
        const std::string page = line.substr(at + subsystem.size());
        return page.substr(0, page.find(" > "));
    }
    return "nothing";
}

// The rows of a section's `rows` report, in the order up and down follow.
std::vector<Row> ParseRows(const std::vector<std::string>& section)
{
    std::vector<Row> rows;
    for (const std::string& line : section) {
        if (line.rfind("row: ", 0) != 0)
            continue;
        Row row;
        const size_t quote = line.find(" \"");
        const size_t end = line.rfind('"');
        row.Class = line.substr(5, quote - 5);
        row.Caption = line.substr(quote + 2, end - quote - 2);
        const size_t arrow = line.find(" -> ", end);
        if (arrow != std::string::npos)
            row.Target = line.substr(arrow + 4, line.find(' ', arrow + 4) - arrow - 4);
        rows.push_back(row);
    }
    return rows;
}

Change ChangeOf(Family family, const Row& row, const std::vector<std::string>& values)
{
    if (family == Family::Wheel) {
        if (row.Target == "MenuSystem::ClassicOptionMenu")
            return Change::PopUp;
        if (row.Target == "NonMenuSystem::AdjustmentBarZorn")
            return Change::Bar;
        const bool shown = std::any_of(values.begin(), values.end(),
                                       [&row](const std::string& line) { return CaptionOf(line) == row.Caption; });
        return row.Target.empty() && shown ? Change::InPlace : Change::None;
    }
    for (const char* inPlace :
         {"MenuSystem::SubMenuItemValueSelect", "MenuSystem::RGBFilterOptionItem", "MenuSystem::TimerSetItem",
          "MenuSystem::ChannelSetItem", "MenuSystem::AdjustItemArrowSelect", "MenuSystem::VolumeSetItem",
          "MenuSystem::AdjustItemSliderSelect"})
        if (row.Class == inPlace)
            return Change::InPlace;
    for (const char* overlay : {"MenuSystem::SubMenuItemValue", "MenuSystem::AdjustItemArrow",
                                "MenuSystem::AdjustItemSlider", "MenuSystem::RGBFilterSliderItem"})
        if (row.Class == overlay)
            return Change::Overlay;
    return row.Class == "MenuSystem::BaseColorAdjustItem" ? Change::BaseColour : Change::None;
}

// One page's rows to change, in the order they are changed: from the bottom
// up, so that a switch that greys the rows below it comes after them.
struct Plan {
    const Page* Where = nullptr;
    std::vector<Row> Rows;
    std::vector<std::string> Fresh;  // the page's values on the new set
    std::vector<std::pair<int, Change>> Changes;
    std::vector<std::pair<int, Change>> Last;  // the rows changed after the restart
};

std::string Key(const Page& page, const std::string& caption)
{
    return std::string(page.Class) + " " + caption;
}

// Plays `script` on the set kept in `folder`/root (made by the first run),
// with the checks of the screen at rest when `check` is set.
PlayedRun Play(const TempFolder& folder, const std::string& script, const std::string& name, bool check)
{
    PlayedRun run;
    const std::string root = folder.Path() + "/root";
    const std::string path = folder.Path() + "/" + name + ".keys";
    std::ofstream(path) << script << "quit\n";
    std::vector<std::string> options = {"--headless", "--root", root, "--keys", path};
    if (check)
        options.insert(options.begin() + 1, "--check");
    const ProgramResult result = RunProgram(BuiltFile("app/tvui"), options);
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    EXPECT_EQ(CheckBreaches(run.Output), "") << name;
    return run;
}

void Sweep(Family family, const std::vector<Page>& pages)
{
    const TempFolder folder("tvui-row-sweep-");
    Ways ways(family);
    // The carousel opens only by name, over whatever the last page's change
    // left on screen (the banner of a retune, which a viewer's MENU key would
    // clear first): its sweep runs without the checks of the screen.
    const bool check = family == Family::Wheel;

    // The rows of every page, on a set taken through first-time setup.
    std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled;
    for (const Page& page : pages)
        script += "picture\n" + ways.Visit(page) + "focus\nrows\nvalues\n";
    // Every run ends with the menus closed, which is when the first level's
    // item is stored for the next start.
    script += ways.Close();
    const PlayedRun walked = Play(folder, script, "walk", check);
    ASSERT_EQ(walked.ExitCode, 0) << walked.Output;
    const auto walks = Sections(walked.Output);
    ASSERT_EQ(walks.size(), pages.size()) << walked.Output;

    std::vector<Plan> plans;
    for (size_t p = 0; p < pages.size(); ++p) {
        Plan plan;
        plan.Where = &pages[p];
        plan.Rows = ParseRows(walks[p]);
        ASSERT_EQ(ReachedPage(walks[p]), pages[p].Class) << "the keys to a page reach another";
        const auto blocks = ValueBlocks(walks[p]);
        ASSERT_FALSE(blocks.empty());
        plan.Fresh = blocks[0];
        for (size_t r = plan.Rows.size(); r-- > 0;) {
            const Row& row = plan.Rows[r];
            const Change change = ChangeOf(family, row, plan.Fresh);
            if (change == Change::None || LeftAlone.count(row.Caption) || NotKept.count(Key(pages[p], row.Caption)))
                continue;
            if (row.Caption == LanguageRow || ChangedLast.count(Key(pages[p], row.Caption)))
                plan.Last.push_back({static_cast<int>(r), change});
            else
                plan.Changes.push_back({static_cast<int>(r), change});
        }
        plans.push_back(plan);
    }

    // Every row of every page changed by keys (a page whose rows a later
    // page moves is closed and opened again at once); then the menus closed
    // once and every page opened again and read, after every change.
    script = StartUpSettled;
    std::vector<size_t> changedIn;   // each page's section of its changes
    std::vector<size_t> reopenedIn;  // the section that read it after closing the menus
    size_t count = 0;
    for (const Plan& plan : plans) {
        script += "picture\n" + ways.Visit(*plan.Where) + "focus\n";
        changedIn.push_back(count++);
        int at = 0;
        for (const auto& [row, change] : plan.Changes) {
            script +=
                ways.Move(at, row, static_cast<int>(plan.Rows.size())) + "values\n" + ChangeKeys(change) + "values\n";
            at = row;
        }
        script += "values\n";
        if (MovedByLaterPages.count(plan.Where->Class)) {
            script += ways.Close();  // one path a statement: the keys depend on the paths before them
            script += "picture\n" + ways.To(*plan.Where) + "focus\nvalues\n";
            reopenedIn.push_back(count++);
        } else {
            script += ways.BackToTop(at);
            reopenedIn.push_back(0);  // read once every page is changed
        }
    }
    const size_t readIn = count;  // page p's reading after every change: readIn + p
    for (size_t p = 0; p < plans.size(); ++p)
        reopenedIn[p] = reopenedIn[p] ? reopenedIn[p] : readIn + p;
    script += ways.Close();
    for (const Plan& plan : plans)
        script += "picture\n" + ways.Visit(*plan.Where) + "focus\nvalues\n";
    script += ways.Close();
    const PlayedRun changed = Play(folder, script, "change", check);
    ASSERT_EQ(changed.ExitCode, 0) << changed.Output;
    const auto sections = Sections(changed.Output);
    ASSERT_EQ(sections.size(), readIn + plans.size()) << changed.Output;

    // The same pages after a restart; then the rows changed last (the
    // language the very last), each page closed and opened again.
    std::vector<std::pair<const Plan*, std::pair<int, Change>>> last;
    for (const Plan& plan : plans)
        for (const auto& row : plan.Last)
            if (plan.Rows[row.first].Caption != LanguageRow)
                last.push_back({&plan, row});
    for (const Plan& plan : plans)
        for (const auto& row : plan.Last)
            if (plan.Rows[row.first].Caption == LanguageRow)
                last.push_back({&plan, row});
    ASSERT_FALSE(last.empty() || last.back().first->Rows[last.back().second.first].Caption != LanguageRow)
        << "no page of the family has the menu language";
    script = StartUpSettled;
    for (const Plan& plan : plans)
        script += "picture\n" + ways.Visit(*plan.Where) + "focus\nvalues\n";
    for (const auto& [plan, row] : last) {
        // One path a statement: the keys depend on the paths before them.
        script += "picture\n" + ways.Visit(*plan->Where) + "focus\n";
        script += ways.Move(0, row.first, static_cast<int>(plan->Rows.size())) + "values\n" + ChangeKeys(row.second) +
                  "values\n" + ways.Close();
        script += "picture\n" + ways.To(*plan->Where) + "focus\nvalues\n";
    }
    for (const auto& [plan, row] : last)
        script += "picture\n" + ways.Visit(*plan->Where) + "focus\nvalues\n";
    script += ways.Close();
    const PlayedRun restarted = Play(folder, script, "restart", check);
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Output;
    const auto again = Sections(restarted.Output);
    ASSERT_EQ(again.size(), plans.size() + 3 * last.size()) << restarted.Output;

    // The pages of the rows changed last, after one more restart.
    script = StartUpSettled;
    for (const auto& [plan, row] : last)
        script += "picture\n" + ways.Visit(*plan->Where) + "focus\nvalues\n";
    script += ways.Close();
    const PlayedRun finally = Play(folder, script, "last", check);
    ASSERT_EQ(finally.ExitCode, 0) << finally.Output;
    const auto latest = Sections(finally.Output);
    ASSERT_EQ(latest.size(), last.size()) << finally.Output;

    // Each row's value before and after its keys; each page's values kept
    // when it is opened again and after a restart, position by position (the
    // captions are in the new menu language at the end).
    size_t swept = 0;
    auto reached = [](const std::vector<std::string>& section, const Page& page, int pass) {
        const std::string seen = ReachedPage(section);
        EXPECT_EQ(seen, page.Class) << "the keys to a page reach another in reading " << pass;
        return seen == page.Class;
    };
    auto expectChanged = [&swept](const Page& page, const std::string& caption, const std::vector<std::string>& before,
                                  const std::vector<std::string>& after) {
        const bool moved = ValueOf(before, caption) != ValueOf(after, caption);
        const auto fixed = NotChangeable.find(Key(page, caption));
        if (fixed == NotChangeable.end()) {
            EXPECT_TRUE(moved) << caption << " does not change by its keys: " << ValueOf(before, caption);
        } else {
            EXPECT_FALSE(moved) << caption << " changes now; it is listed as: " << fixed->second;
        }
        ++swept;
    };
    auto expectKept = [](const Plan& plan, const std::vector<std::string>& was, const std::vector<std::string>& is,
                         const char* over) {
        ASSERT_EQ(was.size(), plan.Fresh.size()) << over;
        ASSERT_EQ(is.size(), plan.Fresh.size()) << over;
        for (size_t v = 0; v < plan.Fresh.size(); ++v) {
            if (NotKept.count(Key(*plan.Where, CaptionOf(plan.Fresh[v]))))
                continue;
            EXPECT_EQ(is[v], was[v]) << over;
        }
    };
    for (size_t p = 0; p < plans.size(); ++p) {
        const Plan& plan = plans[p];
        const Page& page = *plan.Where;
        SCOPED_TRACE(page.Class);
        const bool atOnce = reopenedIn[p] != readIn + p;
        const std::vector<std::string>* read[] = {&sections[changedIn[p]], &sections[reopenedIn[p]],
                                                  &sections[readIn + p], &again[p]};
        bool all = true;
        for (int pass = 0; pass < static_cast<int>(std::size(read)); ++pass)
            all = reached(*read[pass], page, pass) && all;
        if (!all)
            continue;
        const auto blocks = ValueBlocks(sections[changedIn[p]]);
        ASSERT_EQ(blocks.size(), 2 * plan.Changes.size() + 1) << changed.Output;
        for (size_t c = 0; c < plan.Changes.size(); ++c)
            expectChanged(page, plan.Rows[plan.Changes[c].first].Caption, blocks[2 * c], blocks[2 * c + 1]);
        const auto reopened = ValueBlocks(sections[reopenedIn[p]]);
        const auto read2 = ValueBlocks(sections[readIn + p]);
        const auto restart = ValueBlocks(again[p]);
        ASSERT_TRUE(reopened.size() == 1 && read2.size() == 1 && restart.size() == 1);
        expectKept(plan, blocks.back(), reopened[0],
                   atOnce ? "closing the menus and opening the page again"
                          : "closing the menus and opening the page again (or a later page moved a row: "
                            "list the page in MovedByLaterPages)");
        expectKept(plan, read2[0], restart[0], "a restart");
    }
    for (size_t l = 0; l < last.size(); ++l) {
        const auto& [plan, row] = last[l];
        SCOPED_TRACE(plan->Where->Class);
        const std::vector<std::string>* read[] = {&again[plans.size() + 2 * l], &again[plans.size() + 2 * l + 1],
                                                  &again[plans.size() + 2 * last.size() + l], &latest[l]};
        bool all = true;
        for (int pass = 0; pass < static_cast<int>(std::size(read)); ++pass)
            all = reached(*read[pass], *plan->Where, pass) && all;
        if (!all)
            continue;
        const auto blocks = ValueBlocks(again[plans.size() + 2 * l]);
        ASSERT_EQ(blocks.size(), 2u);
        expectChanged(*plan->Where, plan->Rows[row.first].Caption, blocks[0], blocks[1]);
        const auto reopened = ValueBlocks(again[plans.size() + 2 * l + 1]);
        const auto read2 = ValueBlocks(again[plans.size() + 2 * last.size() + l]);
        const auto restart = ValueBlocks(latest[l]);
        ASSERT_TRUE(reopened.size() == 1 && read2.size() == 1 && restart.size() == 1);
        expectKept(*plan, blocks[1], reopened[0], "closing the menus and opening the page again");
        expectKept(*plan, read2[0], restart[0], "a restart");
    }
    testing::Test::RecordProperty("rows", static_cast<int>(swept));
    EXPECT_GT(swept, family == Family::Wheel ? 40u : 70u);
}

}  // namespace RowSweep

namespace {

TEST(RowSweepScenario, EveryRowOfTheMenuWheelIsKept)
{
    RowSweep::Sweep(RowSweep::Family::Wheel, RowSweep::WheelPages);
}

TEST(RowSweepScenario, EveryRowOfTheCarouselPagesIsKept)
{
    RowSweep::Sweep(RowSweep::Family::Carousel, RowSweep::CarouselPages);
}

}  // namespace
