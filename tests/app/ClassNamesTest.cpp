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

const ComparedNames* ComparedIn(const std::string& file)
{
    for (const ComparedNames& entry : ComparedOnly)
        if (file == entry.File)
            return &entry;
    return nullptr;
}

// Every string literal of the product's sources.
std::vector<Literal> SourceLiterals(const std::string& root)
{
    std::vector<Literal> literals;
    for (const char* folder : ProductFolders)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (Literal& literal : StringLiterals(file, ReadFile(entry.path())))
                literals.push_back(std::move(literal));
        }
    return literals;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A literal meant as a class's name but written so that no class can have
// it: the unit and class of a declared class in another case, with blanks
// around them, or joined by anything but two colons (one colon, three, a
// dot). Gives the name it means, or nothing.
std::string MeantClass(const std::string& text, const std::set<std::string>& declared)
{
    if (IsQualifiedName(text))
        return {};
    const size_t first = text.find_first_of(":.");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_first_not_of(":.", first);
    if (last == std::string::npos || text.find_first_of(":.", last) != std::string::npos)
        return {};
    auto trimmed = [](std::string word) {
        word.erase(0, word.find_first_not_of(" \t"));
        word.erase(word.find_last_not_of(" \t") + 1);
        return word;
    };
    const std::string unit = trimmed(text.substr(0, first));
    const std::string cls = trimmed(text.substr(last));
    auto word = [](const std::string& w) {
        return !w.empty() &&
               std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    if (!word(unit) || !word(cls))
        return {};
    const std::string wanted = Lower(unit + "::" + cls);
    for (const std::string& name : declared)
        if (Lower(name) == wanted)
            return name;
    return {};
}

// The faults of the class names among the literals: a "Unit::Class" that no
// class is registered under (or, in the files that only compare names, that
// no class declares), and a name written so that no class can have it.
std::vector<std::string> ClassNameFaults(const std::vector<Literal>& literals, const std::set<std::string>& declared)
{
    std::vector<std::string> faults;
    for (const Literal& name : literals) {
        const std::string at = name.File + ":" + std::to_string(name.Line) + ": \"" + name.Text + "\"";
        if (!IsQualifiedName(name.Text)) {
            const std::string meant = MeantClass(name.Text, declared);
            if (!meant.empty())
                faults.push_back(at + " is no class's name; it means \"" + meant + "\"");
            continue;
        }
        // A process-wide object's name ("MainApp::Wrapper") names no class.
        if (name.LineText.find("AutoObject") != std::string::npos)
            continue;
        if (const ComparedNames* compared = ComparedIn(name.File)) {
            if (!declared.count(name.Text))
                faults.push_back(at + " names no class (" + compared->Why + ")");
            continue;
        }
        if (Kit::FindClass(name.Text) == nullptr)
            faults.push_back(at + " is looked up by name, but no class of that name is registered "
                                  "(MainApp::RegisterClassesByName)");
    }
    return faults;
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
    const std::vector<Literal> literals = SourceLiterals(Root);
    // The scan finds the names the screens look up (hundreds of them).
    EXPECT_GT(std::count_if(literals.begin(), literals.end(), [](const Literal& l) { return IsQualifiedName(l.Text); }),
              200);
    for (const std::string& fault : ClassNameFaults(literals, DeclaredClasses(Root)))
        ADD_FAILURE() << fault;
}

// Names planted in a source: each one written so that no class can have it
// is refused, naming the class it means; the well-formed name of a
// registered class passes.
TEST_F(ClassNamesTest, MalformedClassNamesAreRefused)
{
    struct Case {
        const char* Text;
        bool Refused;
    };
    const Case cases[] = {
        {"Record::USBDiskStatusDialog", false}, {"Record:USBDiskStatusDialog", true},
        {"Record:::USBDiskStatusDialog", true}, {"Record::USBDiskStatusDialog ", true},
        {" Record::USBDiskStatusDialog", true}, {"Record:: USBDiskStatusDialog", true},
        {"record::USBDiskStatusDialog", true},  {"Record::usbdiskstatusdialog", true},
        {"Record.USBDiskStatusDialog", true},   {"Record::NoSuchDialog", true},
        {"Record: recording started", false},
    };
    const std::set<std::string> declared = DeclaredClasses(Root);
    for (const Case& c : cases) {
        const Literal planted {"recording/Planted.cpp", 1, c.Text, std::string("Open(\"") + c.Text + "\");"};
        EXPECT_EQ(ClassNameFaults({planted}, declared).size(), c.Refused ? 1u : 0u) << '"' << c.Text << '"';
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
