// An input label typed on the on-screen keyboard, as a viewer types it: from
// Settings > Input Labels, the keyboard offers only characters the settings
// file keeps, so the label the list shows is the label the set starts with
// again.

#include "support/PlaySetUpSet.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>

#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// MENU, down to Settings (the fourth item), OK (the page opens on Input
// Labels), OK: the labelling dialog with the first input's row focused. EXIT
// closes every menu, and the main menu keeps Settings as the item it opens on
// next.
constexpr const char* OpenInputLabels =
    "key MENU\nwait 1000\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey OK\nwait 600\n"
    "key OK\nwait 1000\n";
constexpr const char* OpenInputLabelsAgain = "key MENU\nwait 1000\nkey OK\nwait 600\nkey OK\nwait 1000\n";

// The keys to the place of the symbol set (green three times) where ">"
// stands when it is offered: the third row's sixth key.
constexpr const char* ToGreaterThansPlace =
    "key FUNC2\nkey FUNC2\nkey FUNC2\nwait 300\nkey DOWN\nkey DOWN\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\n"
    "key RIGHT\nwait 300\n";

// The value of a key of the run's settings file, as the set reads it at its
// next start (bytes, one per character).
std::string StoredLabel(const PlayedRun& run, const std::string& key)
{
    static std::mutex reading;
    std::lock_guard lock(reading);
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(run.Root);
    PersistentData::Store store;
    store.Initialize("/mnt/nvram/APP_NVRAM.dat");
    const std::string value = store.GetString(key);
    Kit::SetRootDirectory(previous);
    return value;
}

// The label the run stored: the value of the one key "Source<n>Label" of
// the settings file (the custom label beside it is "Source<n>CustomLabel").
std::string FirstLabel(const PlayedRun& run)
{
    std::istringstream file(FileText(run, "/mnt/nvram/APP_NVRAM.dat"));
    for (std::string line; std::getline(file, line);) {
        const size_t end = line.find("]=<");
        if (line.rfind("[Source", 0) != 0 || end == std::string::npos)
            continue;
        const std::string key = line.substr(1, end - 1);
        if (key.ends_with("Label") && !key.ends_with("CustomLabel"))
            return StoredLabel(run, key);
    }
    return {};
}

struct TypedLabel {
    const char* Name;
    // Keys on the keyboard after it opens (upper case, "A" focused); the
    // keys are on screen at their `texts` line.
    std::string Typing;
    const char* Offered;  // a key on screen at that moment (UTF-8)
    const char* Missing;  // a key not offered there (UTF-8)
    const char* Shown;    // the label the list shows (UTF-8)
    const char* Stored;   // its bytes in the settings file (one per character)
};

void PrintTo(const TypedLabel& label, std::ostream* out)
{
    *out << label.Name;
}

std::string Text(const char* text)
{
    return std::string("text: \"") + text + "\"";
}

class InputLabelTyped : public testing::TestWithParam<TypedLabel> {};

TEST_P(InputLabelTyped, TheLabelShownIsTheLabelKeptAcrossARestart)
{
    const TypedLabel& label = GetParam();
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + OpenInputLabels + "key FUNC2\nwait 500\n" + label.Typing +
                           "key FUNC3\nwait 1000\nforms\ntexts\nkey EXIT\nwait 1000\nquit\n",
                       std::string("tvui-label-") + label.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 2u) << run.Output;
    // While typing, the keyboard does not offer what the file cannot keep.
    EXPECT_TRUE(Contains(texts[0], Text(label.Offered))) << texts[0];
    EXPECT_FALSE(Contains(texts[0], Text(label.Missing))) << texts[0];
    // Done: the list shows the label, and no notice says it was not kept.
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::InputLabelingDialog")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar")) << run.Output;
    EXPECT_TRUE(Contains(texts[1], Text(label.Shown))) << texts[1];
    EXPECT_EQ(FirstLabel(run), label.Stored);

    // The set started again shows the same label.
    const PlayedRun again = PlayAgain(run, std::string(StartUpSettled) + OpenInputLabelsAgain + "texts\nquit\n");
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    const std::vector<std::string> shown = TextsReports(again.Output);
    ASSERT_EQ(shown.size(), 1u) << again.Output;
    EXPECT_TRUE(Contains(shown[0], Text(label.Shown))) << shown[0];
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputLabelTyped,
    testing::Values(
        // "A", then the key where ">" would stand (a value of the settings
        // file holds no ">": the key there is "?"), then "A" again.
        TypedLabel {"greater_than",
                    std::string("key OK\n") + ToGreaterThansPlace + "texts\nkey OK\nkey FUNC2\nwait 300\nkey OK\n", "<",
                    ">", "A?A", "A?A"},
        // Lower case "g", the accent key (its one accented form, "ğ", is no
        // 8-bit character: the keys stay as they are), then "e" with its
        // accent "è", which the file keeps as one byte.
        TypedLabel {"g_breve",
                    "key FUNC2\nwait 300\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey OK\n"
                    "key FUNC4\nwait 300\ntexts\nkey LEFT\nkey LEFT\nkey OK\nkey FUNC4\nwait 300\nkey RIGHT\nkey OK\n"
                    "wait 300\n",
                    "g", "ğ", "gè", "g\xe8"}),
    [](const testing::TestParamInfo<TypedLabel>& info) { return info.param.Name; });

}  // namespace
