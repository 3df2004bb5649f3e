// Every class the program finds by its name is there to be found. Screens of
// one area open the forms of another by class name ("Record::USBDiskStatusDialog"),
// and a name that no class is registered under opens nothing, silently. The
// checks read the product's sources: every string literal of the form
// "Unit::Class" must name a class that the program registers by name at
// start-up, or, where the name is only compared with a class's own name, a
// class the sources declare. The data files' key-script lines open registered
// classes, and the non-menu system's form table is filled with the classes it
// names.

#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/FormClasses.h"
#include "root/mainapp/ActiveApp.h"
#include "root/mainapp/Root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The product's folders; the kit and the platform stand-ins below them name
// no product class.
const char* const ProductFolders[] = {"app",       "core",  "facade",  "lists",   "nonmenu",   "menus", "channels",
                                      "recording", "media", "network", "factory", "resources", "root"};

// Files whose class names are compared with the name of a class in hand and
// never looked up: each must name a class the sources declare.
struct ComparedNames {
    const char* File;
    const char* Why;
};
const ComparedNames ComparedOnly[] = {
    {"lists/listform/ListDataSource.cpp", "the data source picks a list's rows by the list's own class name"},
    {"nonmenu/system/FormClasses.cpp", "the form table's names are for diagnostics; its entries are class values"},
};

struct Literal {
    std::string File;  // relative to the source folder
    int Line = 0;
    std::string Text;
    std::string LineText;
};

std::string SourceDir()
{
    const char* dir = std::getenv("TVUI_SOURCE_DIR");
    return dir ? dir : "";
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The string literals of a C++ source, outside comments and character
// literals, with the line each starts on.
std::vector<Literal> StringLiterals(const std::string& file, const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    std::vector<Literal> found;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\n') {
            ++line;
        } else if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            --i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n')
                    ++line;
            ++i;
        } else if (c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))) {
            for (++i; i < text.size() && text[i] != '\''; ++i)
                if (text[i] == '\\')
                    ++i;
        } else if (c == '"') {
            Literal literal {file, line, {}, line - 1 < static_cast<int>(lines.size()) ? lines[line - 1] : ""};
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    literal.Text += text[i++];
                literal.Text += text[i];
            }
            found.push_back(literal);
        }
    }
    return found;
}

// "Unit::Class": a capitalised word, two colons, a word.
bool IsQualifiedName(const std::string& text)
{
    const size_t colons = text.find("::");
    if (colons == std::string::npos || colons == 0 || colons + 2 >= text.size() || !std::isupper(text[0]))
        return false;
    auto word = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return std::all_of(text.begin(), text.begin() + colons, word) &&
           std::all_of(text.begin() + colons + 2, text.end(), word);
}

bool IsSource(const fs::path& path)
{
    return path.extension() == ".cpp" || path.extension() == ".h";
}

// Every "Unit::Class" literal of the product's sources.
std::vector<Literal> ClassNameLiterals(const std::string& root)
{
    std::vector<Literal> names;
    for (const char* folder : ProductFolders)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (Literal& literal : StringLiterals(file, ReadFile(entry.path())))
                if (IsQualifiedName(literal.Text))
                    names.push_back(literal);
        }
    return names;
}

// "Unit::Class" of every KIT_CLASS(Unit, Class, Base) declaration of the
// product and the kit.
std::set<std::string> DeclaredClasses(const std::string& root)
{
    static const std::string macro = "KIT_CLASS(";
    std::set<std::string> classes;
    std::vector<std::string> folders(std::begin(ProductFolders), std::end(ProductFolders));
    folders.push_back("kit");
    for (const std::string& folder : folders)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h")
                continue;
            const std::string text = ReadFile(entry.path());
            for (size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + 1)) {
                const size_t first = at + macro.size();
                const size_t comma = text.find(',', first);
                const size_t second = text.find(',', comma + 1);
                if (comma == std::string::npos || second == std::string::npos)
                    continue;
                auto trimmed = [&](size_t from, size_t to) {
                    std::string word = text.substr(from, to - from);
                    word.erase(0, word.find_first_not_of(" \t\n"));
                    word.erase(word.find_last_not_of(" \t\n") + 1);
                    return word;
                };
                classes.insert(trimmed(first, comma) + "::" + trimmed(comma + 1, second));
            }
        }
    return classes;
}

const ComparedNames* ComparedIn(const std::string& file)
{
    for (const ComparedNames& entry : ComparedOnly)
        if (file == entry.File)
            return &entry;
    return nullptr;
}

class ClassNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = SourceDir();
        ASSERT_FALSE(Root.empty()) << "TVUI_SOURCE_DIR names the source folder";
        MainApp::RegisterClassesByName();
    }

    std::string Root;
};

TEST_F(ClassNamesTest, EveryClassNameInTheSourcesIsRegistered)
{
    const std::vector<Literal> names = ClassNameLiterals(Root);
    const std::set<std::string> declared = DeclaredClasses(Root);
    // The scan finds the names the screens look up (hundreds of them).
    EXPECT_GT(names.size(), 200u);
    for (const Literal& name : names) {
        // A process-wide object's name ("MainApp::Wrapper") names no class.
        if (name.LineText.find("AutoObject") != std::string::npos)
            continue;
        if (const ComparedNames* compared = ComparedIn(name.File)) {
            EXPECT_TRUE(declared.count(name.Text)) << name.File << ":" << name.Line << ": \"" << name.Text
                                                   << "\" names no class (" << compared->Why << ")";
            continue;
        }
        EXPECT_NE(Kit::FindClass(name.Text), nullptr)
            << name.File << ":" << name.Line << ": \"" << name.Text
            << "\" is looked up by name, but no class of that name is registered "
               "(MainApp::RegisterClassesByName)";
    }
}

TEST_F(ClassNamesTest, TheDataFilesOpenRegisteredClasses)
{
    static const std::regex open(R"(\bopen\s+([A-Za-z0-9_]+::[A-Za-z0-9_]+))");
    int opened = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(Root) / "data")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".tsv" && extension != ".keys"))
            continue;
        const std::vector<std::string> lines = Lines(ReadFile(entry.path()));
        for (size_t n = 0; n < lines.size(); ++n)
            for (std::sregex_iterator it(lines[n].begin(), lines[n].end(), open), end; it != end; ++it, ++opened)
                EXPECT_NE(Kit::FindClass((*it)[1].str()), nullptr)
                    << fs::relative(entry.path(), Root).generic_string() << ":" << n + 1 << ": open " << (*it)[1].str()
                    << " reaches no registered class";
    }
    EXPECT_GT(opened, 0);
}

TEST_F(ClassNamesTest, TheNonMenuFormTableIsFilledWithTheClassesItNames)
{
    MainApp::FillNonMenuFormClasses();
    for (int32_t n = 0; n < static_cast<int32_t>(NonMenuSystem::Form::Count); ++n) {
        const auto form = static_cast<NonMenuSystem::Form>(n);
        const Kit::Class* cls = NonMenuSystem::FormClass(form);
        ASSERT_NE(cls, nullptr) << NonMenuSystem::FormName(form) << " is never filled";
        EXPECT_STREQ(cls->Name, NonMenuSystem::FormName(form));
    }
}

}  // namespace
