// Every line the program prints to its console ends with a line end: a text
// printed without one has the next message, often from another thread, glued
// onto it. The program's texts are printed with printf-style calls whose
// format is a literal (or a choice between literals), so the check reads the
// sources: each format that can be printed must end in "\n".

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of the program's own code.
const char* const kProductFolders[] = {"app",   "kit",     "platform", "core",      "facade",
                                       "lists", "nonmenu", "menus",    "channels",  "recording",
                                       "media", "network", "factory",  "resources", "root"};

struct Format {
    std::vector<std::string> Alternatives;  // each run of adjacent literals, joined
};

// Reads the first argument of a call starting at `at` (just after the "("):
// the string literals in it up to the first comma or closing parenthesis at
// depth 0. Adjacent literals join; a literal after "?" or ":" starts another
// alternative.
Format ReadFormat(const std::string& text, size_t at)
{
    Format format;
    int depth = 0;
    bool joining = false;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            std::string literal;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    literal += text[i];
                    ++i;
                }
                literal += text[i];
            }
            if (joining)
                format.Alternatives.back() += literal;
            else
                format.Alternatives.push_back(literal);
            joining = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == '(')
            ++depth;
        else if (c == ')' && depth-- == 0)
            break;
        else if (c == ',' && depth == 0)
            break;
        joining = false;
    }
    return format;
}

bool NameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

TEST(ConsoleLines, EveryPrintedFormatEndsItsLine)
{
    const char* source = std::getenv("TVUI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::vector<std::string> unended;
    int formats = 0;
    for (const char* folder : kProductFolders) {
        const fs::path root = fs::path(source) / folder;
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h" && extension != ".c")
                continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            for (const std::string call : {"printf(", "fprintf(stdout,", "fprintf(stderr,"}) {
                for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                    // Only the console's printf: not snprintf, vsnprintf, fprintf(file, …).
                    if (at > 0 && NameCharacter(text[at - 1]))
                        continue;
                    const Format format = ReadFormat(text, at + call.size());
                    for (const auto& alternative : format.Alternatives) {
                        ++formats;
                        if (alternative.size() < 2 || alternative.substr(alternative.size() - 2) != "\\n") {
                            const auto line = std::count(text.begin(), text.begin() + at, '\n') + 1;
                            unended.push_back(fs::relative(entry.path(), source).string() + ":" + std::to_string(line) +
                                              ": \"" + alternative + "\"");
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(formats, 100);
    std::string list;
    for (const auto& entry : unended)
        list += entry + "\n";
    EXPECT_TRUE(unended.empty()) << "printed without a line end:\n" << list;
}
