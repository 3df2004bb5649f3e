// Every screen speaks the menu language: the real program shows each screen
// of the atlas (data/atlas.tsv and every form class registered by name) in
// English, French and Spanish, and a text that a French or Spanish screen
// shows exactly as the English screen does must be one that stays the same in
// every language, for a reason the allow-list gives.

#include "support/EveryScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// Texts that stay the same in the menu languages, each pattern (matching the
// whole text) with the languages it holds for ("" both) and its reason.
struct SameText {
    // Compiled with std::regex's default grammar on the first call of SameInBoth, so a malformed
    // pattern throws there and not when the test is built.
    const char* Pattern;
    // Compared as a whole with Language::Code, so a row can name one code only. A text that is the
    // same in both languages for different reasons stands in two rows, as "Audio" does under "fr"
    // and "es".
    const char* Languages;
    const char* Reason;
};
// One matching row is enough, so the order of the rows doesn't change the answer. The patterns
// work on bytes: the first row takes "12:30" but not "12:30 AM", whose letters need a row of their
// own.
const SameText kSameText[] = {
    {R"([^A-Za-z]*)", "", "no word: numbers, times, dates in digits, signs"},
    {R"([A-Za-z])", "", "a single letter: the keyboard's keys, the content letters of a rating"},
    {R"(.*\.(png|jpg|wav|mp4|mpg)|/.*|Photos|Music|Videos|More)", "", "the USB stick's files and folders, by name"},
    {R"((USB|LAN-S):.*)", "", "a medium's row: its fixed kind and the name of its volume or server"},
    {"Netflix|VUDU|YouTube|Skype|Pandora|CinemaNow Blue|Blockbuster|Napster|NET TV|Netflix ESN:", "",
     "names of services"},
    {R"(([0-9A-F]{2}:){5}[0-9A-F]{2}|NFX[A-Z0-9-]+)", "", "the set's network addresses and serial number"},
    {"HOPLET™|Glimrod|Tintwell|Orvel DCR|Audyssey EQ|Tavrin HD1|CORVALEN LCDTV|Quelpix", "",
     "names of the set's features and of the set itself"},
    {"HDMI( [0-9])?|HDMI CEC|VGA|DVI|CVBS|BD/DVD|AUX|PC|MM|ANT|EXT|CABLE/SAT", "", "names of inputs and connectors"},
    {R"(PCM|AC3|MTS|IRE|ESN|PBC|PIN|AES|WPA2?-PSK|CH|KB|(480|720|1080)[ip]|[23]D|CC[1-4]|T[1-4]|eng|spa|vfat|[0-9]+MB(/s)?|---MB/s)",
     "", "technical names, codes and units"},
    {R"(TV-.*|PG(-13)?|NC-17|NR|C8\+|1[48]\+|[0-9]+ ans\+|FV)", "", "the rating systems' own names"},
    {R"(USA - TV|USA - Movie|TV \(V-CHIP\))", "", "the US rating captions exist in English only"},
    {R"(Dim [0-9]+)", "", "a downloadable rating dimension without a name is captioned by its number"},
    {R"([0-9]+ BD Player)", "", "the name a connected HDMI-CEC device gives itself, after its port"},
    {R"(Tuner [12] - (ANT|CABLE))", "",
     "the information panes name their tuner in English, as the set does, then the input"},
    {R"(Channel Name|Program Title|Tuner Select|Page (Up|Dn|Up/Dn)|Rename)", "",
     "fixed captions of the guide and the recordings list (\"Page\" is the same in French)"},
    {R"(File Size(: .*)?|File Name: .*|(Title|Artist|Album|Genre): .*)", "",
     "the media screens' fixed captions, then the file's or the tag's own text"},
    {R"(Output Resolution|Pass Through|[0-9]+ Seconds)", "",
     "option captions and values the settings give in English only"},
    {R"(Settings-Picture In Picture|U\.S\.|Normal|Zoom[12]|Direct|Type:)", "",
     "option captions and values the settings give in English only"},
    {"Standard|Recordings", "", "option captions and values the settings give in English only"},
    {"HDMI Output( Resolution)?|[HV]-Position|Manual Time Setting|Home Network|Front Panel LED Display|"
     "Full EPG Scan|EPG (Setup|Data Service|Tuning Mode)|Program Guide|Manual Schedule|Upcoming Recordings|"
     "Recording History|USB (Speed Check|Disk Format|Pop up Message)|Record All Tuner[12]|"
     "(Forward|Backward) Skip Time|Record - Schedule Recordings",
     "", "the menu pages' fixed captions, English in every language"},
    {R"(Connecting Mode:|Discovery|Enroll|PIN Mode|PIN:|Generate|WiFi Setup|WPS: .*|Establish (DNS|NTP):|Throughput:)",
     "", "the wireless pages' own texts, English in every language"},
    {R"(Testing \.*|Now Testing…|Network connection was .*|Unable to complete network connection\..*)", "",
     "the wireless pages' own texts, English in every language"},
    {R"(Please (configure|enter your Security|select KB|wait until the AP).*|Enter the PIN into .*|Push the .*)", "",
     "the wireless pages' own texts, English in every language"},
    {R"(Does your router .*|Encryption and Security Key .*|Wireless configuration is complete\.)", "",
     "the wireless pages' own texts, English in every language"},
    {R"(Channel Logo Setting|Logo|Logo Selection|To add station logo.*|Use Select keys .*)", "",
     "the logo pages' own texts, English in every language"},
    {"Dummy|Text|Value", "",
     "the literal captions of the launcher page no path reaches, of the bare sub-menu "
     "frame and of the bare option overlay"},
    {"Audio|Balance|Cyan|Magenta|Date|Mode( [1-3])?|Navigation|Page|Photo|Position|Saturation|Signal|Source|Sports|"
     "Standard|Type|Volume|Installation|Test|Auto|APPLICATIONS|OK|Canada|[0-9]+ minutes",
     "fr", "the French word is spelt as the English one"},
    {"Color|Video|No|Cursor|WPS - PIN|[0-9]+ Mbps|Audio|Balance|Magenta|Auto", "es",
     "the Spanish word is spelt as the English one"},
    {"Widgets", "", "the word is used as it stands in French and Spanish"},
};

// The words of the simulated TV's world (data/lineup.txt, data/recordings.txt):
// channel names, programme titles and descriptions, input devices, networks
// and servers are names, the same in every language.
std::set<std::string> WorldNames()
{
    std::set<std::string> names;
    // A file that does not open adds no names and raises no error here; its names could then turn
    // up in the test's report as texts left in English.
    for (const char* file : {"/data/lineup.txt", "/data/recordings.txt"}) {
        // TVUI_SOURCE_DIR must be set: getenv answers null otherwise, and a std::string cannot be
        // built from that.
        std::ifstream data(std::string(std::getenv("TVUI_SOURCE_DIR")) + file);
        for (std::string line; std::getline(data, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            // Takes every field of the line, not just the names: 7 "Evening News" ABC gives the
            // three entries 7, Evening News and ABC. Blanks separate fields except inside quotes.
            for (size_t at = 0; at < line.size();) {
                if (line[at] == ' ' || line[at] == '\t') {
                    ++at;
                    continue;
                }
                const bool quoted = line[at] == '"';
                // The search for the closing quote starts one past the opening one, which it would
                // otherwise find. A quote left open runs to the end of the line.
                const size_t end = quoted ? line.find('"', at + 1) : line.find_first_of(" \t", at);
                const size_t stop = end == std::string::npos ? line.size() : end;
                // Leaves the quotes out: for "News" at 0 the closing quote is at 5, so this takes
                // 5 - 0 - 1 = 4 characters from position 1.
                names.insert(line.substr(at + (quoted ? 1 : 0), stop - at - (quoted ? 1 : 0)));
                // Steps over the closing quote too, or the next round would read it as an opening
                // one. After an unclosed quote this is one past the line's size, which still ends
                // the loop.
                at = stop + (quoted ? 1 : 0);
            }
        }
    }
    return names;
}

bool SameInBoth(const std::string& text, const std::string& language)
{
    // Both statics are built once, on the first call, as this function runs for every text that
    // two languages share.
    static const std::set<std::string> world = WorldNames();
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> compiled;
        // Keeps the order of kSameText, because the loop below pairs patterns[n] with
        // kSameText[n].
        for (const SameText& same : kSameText)
            compiled.emplace_back(same.Pattern);
        return compiled;
    }();
    if (world.contains(text))
        return true;
    // The software licences page: the libraries' own legal terms, which
    // exist in English (checked by its start: the page is long).
    if (text.rfind("This television's software uses ", 0) == 0)
        return true;
    // The language is tested before the costlier match. "Cursor" is let through for "es" only; on
    // a French screen its row is passed over and the text is reported.
    for (size_t n = 0; n < patterns.size(); ++n)
        if ((!*kSameText[n].Languages || language == kSameText[n].Languages) && std::regex_match(text, patterns[n]))
            return true;
    return false;
}

// The menu languages as the settings key "Language" numbers them.
struct Language {
    const char* Name;
    // Handed to FirstTimeSetupKeysIn, which puts the run into this language.
    int32_t Setting;
    // Must be spelt as in SameText::Languages, or that language's own rows never apply.
    const char* Code;
};
constexpr Language kEnglish {"English", 0, ""};
constexpr Language kOthers[] = {{"French", 2, "fr"}, {"Spanish", 1, "es"}};

// The texts each screen shows, in the order of `screens`, in one language:
// one run over every screen, each listed with `texts` once it is up.
std::vector<std::set<std::string>> ShownTexts(const std::vector<Screen>& screens, const Language& language)
{
    std::string script = StartUpSettled;
    // Each screen asks for `texts` once, which is what ties the n-th report to the n-th screen. A
    // second `texts` in a screen's own lines would shift all the later ones.
    for (const Screen& screen : screens)
        script += "# " + screen.Name + "\n" + screen.Lines + "texts\nkey EXIT\nkey EXIT\nwait 16000\n";
    script += "quit\n";
    const PlayedRun run = PlayScript(FirstTimeSetupKeysIn(language.Setting) + script, false, "tvui-language-");
    std::vector<std::set<std::string>> shown;
    std::istringstream output(run.Output);
    std::string line;
    // A "texts: " line opens the next screen's set and each quoted "text: " line adds to it; lines
    // before the first report are dropped. In text: "OK", 10 characters long, the text starts at 7
    // and has 10 - 8 = 2 characters. An empty text has a line of 8 and is left out.
    while (std::getline(output, line)) {
        if (line.rfind("texts: ", 0) == 0)
            shown.emplace_back();
        else if (line.rfind("text: \"", 0) == 0 && !shown.empty() && line.size() > 8)
            shown.back().insert(line.substr(7, line.size() - 8));
    }
    // Not an ASSERT, which cannot be used in a function that returns a value; the test asserts the
    // size again before it indexes the result.
    EXPECT_EQ(shown.size(), screens.size()) << language.Name << ": every screen lists its texts\n" << run.Output;
    return shown;
}

TEST(LanguageEveryScreen, FrenchAndSpanishScreensShowNoEnglishTextOutsideTheAllowList)
{
    const std::vector<Screen> screens = EveryScreen();
    // With few or no screens the comparison below would pass without having compared much.
    ASSERT_GT(screens.size(), 40u);
    const std::vector<std::set<std::string>> english = ShownTexts(screens, kEnglish);
    ASSERT_EQ(english.size(), screens.size());
    for (const Language& language : kOthers) {
        SCOPED_TRACE(language.Name);
        const std::vector<std::set<std::string>> shown = ShownTexts(screens, language);
        ASSERT_EQ(shown.size(), screens.size());
        std::map<std::string, std::set<std::string>> englishOn;  // text -> screens
        // Compares within one screen: a text counts only if the same screen shows it in English
        // too. That lookup comes first, so the allow-list is searched for shared texts alone.
        for (size_t n = 0; n < screens.size(); ++n)
            for (const std::string& text : shown[n])
                if (english[n].contains(text) && !SameInBoth(text, language.Code))
                    englishOn[text].insert(screens[n].Name);
        // A text found on screens A, B and C reads "on A and 2 more". Map and set are sorted, so
        // the same findings give the same report.
        std::string report;
        for (const auto& [text, names] : englishOn)
            report += "  \"" + text + "\" on " + *names.begin() +
                      (names.size() > 1 ? " and " + std::to_string(names.size() - 1) + " more" : "") + "\n";
        // One failure lists all the texts of a language, and the loop goes on, so Spanish is still
        // checked when French fails.
        EXPECT_TRUE(englishOn.empty()) << englishOn.size() << " texts shown in English:\n" << report;
    }
}

// The Menu Language list of the classic Settings menu names the languages in
// the one just chosen, while it stays open.
TEST(LanguageScenario, TheMenuLanguageListSpeaksTheLanguageJustChosen)
{
    std::string keys = "key MENU\nwait 1000\n";
    for (int i = 0; i < 3; ++i)
        keys += "key DOWN\nwait 400\n";
    keys += "key OK\nwait 800\n";
    for (int i = 0; i < 4; ++i)
        keys += "key DOWN\nwait 300\n";
    // After the list is opened, no OK follows either DOWN: moving to a row is what chooses its
    // language. The first `rows` is taken on the second row, Spanish, and the next on the third,
    // French.
    const PlayedRun run = PlayScript(FirstTimeSetupKeysIn(kEnglish.Setting) + StartUpSettled + keys +
                                         "key OK\nwait 800\nkey DOWN\nwait 800\nrows\nkey DOWN\nwait 800\nrows\nquit\n",
                                     false, "tvui-language-list-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The whole report is compared, so a row left in the former language, missing or out of order
    // fails the test.
    EXPECT_EQ(ReportItems(run.Output, "rows", "row: ", 0),
              "MenuSystem::ClassicSubMenuItem \"Inglés\"\nMenuSystem::ClassicSubMenuItem \"Español\"\n"
              "MenuSystem::ClassicSubMenuItem \"Francés\"\n")
        << run.Output;
    // The second report of the same open list: all three rows have changed again, from Spanish
    // names to French ones.
    EXPECT_EQ(ReportItems(run.Output, "rows", "row: ", 1),
              "MenuSystem::ClassicSubMenuItem \"Anglais\"\nMenuSystem::ClassicSubMenuItem \"Espagnol\"\n"
              "MenuSystem::ClassicSubMenuItem \"Français\"\n")
        << run.Output;
}

}  // namespace
