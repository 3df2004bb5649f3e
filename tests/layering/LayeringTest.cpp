// The layers of the program (cmake/Layers.tsv) depend one way: a source file
// includes headers of its own layer and of the layers below it, and no two
// areas (folders two deep, such as facade/ruziriv) include each other, not
// even through others. An include that runs upward or closes such a cycle
// fails the test unless it is on cmake/IncludeExceptions.tsv with the reason
// it has to be there.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    int Rank;
    std::string Library;
};

// Tab-separated rows of a table, without blank lines and # comments.
std::vector<std::vector<std::string>> ReadTable(const fs::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t'))
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

class Layers {
public:
    explicit Layers(const fs::path& table)
    {
        for (const auto& row : ReadTable(table))
            if (row.size() >= 3)
                folders_[row[0]] = Layer {std::stoi(row[1]), row[2]};
    }

    // The layer of a path relative to the source folder: the longest folder
    // prefix in the table; null for a path outside every layer.
    const Layer* Of(const std::string& path) const
    {
        const Layer* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [folder, layer] : folders_) {
            if (path.compare(0, folder.size(), folder) == 0 && path.size() > folder.size() &&
                path[folder.size()] == '/' && folder.size() > bestLength) {
                best = &layer;
                bestLength = folder.size();
            }
        }
        return best;
    }

    std::set<std::string> TopFolders() const
    {
        std::set<std::string> tops;
        for (const auto& [folder, layer] : folders_)
            tops.insert(folder.substr(0, folder.find('/')));
        return tops;
    }

private:
    std::map<std::string, Layer> folders_;
};

struct Include {
    std::string File;  // relative to the source folder
    int Line;
    std::string Header;
};

// Every #include "..." of the sources below `folder` that names a file of
// the tree.
std::vector<Include> IncludesBelow(const fs::path& root, const std::string& folder)
{
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".c"))
            continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const size_t hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
                continue;
            const size_t directive = line.find_first_not_of(" \t", hash + 1);
            if (directive == std::string::npos || line.compare(directive, 7, "include") != 0)
                continue;
            const size_t open = line.find('"', directive);
            const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (close == std::string::npos)
                continue;
            const std::string header = line.substr(open + 1, close - open - 1);
            if (fs::exists(root / header))
                includes.push_back({file, number, header});
        }
    }
    return includes;
}

// The area of a file: its first two folders ("facade/ruziriv"), or its one
// folder when it sits at the top of a layer ("app").
std::string AreaOf(const std::string& file)
{
    const size_t first = file.find('/');
    const size_t second = first == std::string::npos ? first : file.find('/', first + 1);
    if (second == std::string::npos)
        return file.substr(0, first);
    return file.substr(0, second);
}

// The areas that include each other, directly or through others. Each such
// group is named with the include that closed it: of the edges between two of
// its areas, one without which its areas no longer include each other in a
// cycle, and of those the one with the fewest includes (a stray include
// against the way the others run), then the one whose including file changed
// last. A group that no single edge closes is named with one include per edge.
class AreaGraph {
public:
    explicit AreaGraph(fs::path root) : root_(std::move(root)) {}

    void Add(const Include& include)
    {
        const std::string from = AreaOf(include.File);
        const std::string to = AreaOf(include.Header);
        if (from == to)
            return;
        edges_[from].insert(to);
        Edge& edge = includes_[{from, to}];
        edge.Includes.push_back(include.File + ":" + std::to_string(include.Line) + " includes " + include.Header);
        std::error_code error;
        const fs::file_time_type changed = fs::last_write_time(root_ / include.File, error);
        if (!error && changed > edge.Changed)
            edge.Changed = changed;
    }

    std::vector<std::string> Cycles() const
    {
        std::vector<std::string> faults;
        std::set<std::string> done;
        for (const auto& [area, targets] : edges_) {
            if (done.count(area))
                continue;
            // The areas that reach `area` and that `area` reaches form its group.
            const std::set<std::string> forward = Reachable(area);
            if (!forward.count(area))
                continue;
            std::set<std::string> group;
            for (const std::string& other : forward)
                if (Reachable(other).count(area))
                    group.insert(other);
            done.insert(group.begin(), group.end());
            std::string fault = "include cycle between";
            for (const std::string& member : group)
                fault += " " + member;
            if (const Edge* closing = ClosingEdge(group)) {
                fault += ": closed by";
                for (const std::string& include : closing->Includes)
                    fault += " " + include + ";";
            } else {
                fault += ":";
                for (const std::string& member : group)
                    for (const std::string& target : edges_.at(member))
                        if (group.count(target))
                            fault += " " + includes_.at({member, target}).Includes.front() + ";";
            }
            faults.push_back(fault);
        }
        return faults;
    }

private:
    struct Edge {
        std::vector<std::string> Includes;
        fs::file_time_type Changed = fs::file_time_type::min();
    };
    using EdgeKey = std::pair<std::string, std::string>;

    std::set<std::string> Reachable(const std::string& start) const
    {
        std::set<std::string> seen;
        std::vector<std::string> todo {start};
        while (!todo.empty()) {
            const std::string area = todo.back();
            todo.pop_back();
            const auto found = edges_.find(area);
            if (found == edges_.end())
                continue;
            for (const std::string& target : found->second)
                if (seen.insert(target).second)
                    todo.push_back(target);
        }
        return seen;
    }

    // Whether the areas of `group` still include each other in a cycle when
    // the edge `without` is left out.
    bool CycleWithout(const std::set<std::string>& group, const EdgeKey& without) const
    {
        // Depth first, marking the areas on the current path.
        std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
        auto visit = [&](auto&& self, const std::string& area) -> bool {
            state[area] = 1;
            for (const std::string& target : edges_.at(area)) {
                if (!group.count(target) || EdgeKey {area, target} == without)
                    continue;
                if (state[target] == 1 || (state[target] == 0 && self(self, target)))
                    return true;
            }
            state[area] = 2;
            return false;
        };
        for (const std::string& area : group)
            if (state[area] == 0 && visit(visit, area))
                return true;
        return false;
    }

    // The edge of `group` that closed it, or null when no single edge did.
    const Edge* ClosingEdge(const std::set<std::string>& group) const
    {
        const Edge* best = nullptr;
        for (const std::string& member : group)
            for (const std::string& target : edges_.at(member)) {
                if (!group.count(target) || CycleWithout(group, {member, target}))
                    continue;
                const Edge& edge = includes_.at({member, target});
                if (!best || edge.Includes.size() < best->Includes.size() ||
                    (edge.Includes.size() == best->Includes.size() && edge.Changed > best->Changed))
                    best = &edge;
            }
        return best;
    }

    fs::path root_;
    std::map<std::string, std::set<std::string>> edges_;
    std::map<EdgeKey, Edge> includes_;
};

// What is wrong with the include direction of the tree at `root`: one line
// per upward include not on its allow-list, per cycle between areas, and per
// allow-list entry that no longer matches an include.
std::vector<std::string> LayeringFaults(const fs::path& root)
{
    std::vector<std::string> faults;
    const Layers layers(root / "cmake/Layers.tsv");
    std::set<std::pair<std::string, std::string>> allowed;
    for (const auto& row : ReadTable(root / "cmake/IncludeExceptions.tsv")) {
        if (row.size() < 3 || row[2].empty()) {
            faults.push_back("cmake/IncludeExceptions.tsv: " + row[0] +
                             ": an entry needs a file, a header and a reason");
            continue;
        }
        allowed.insert({row[0], row[1]});
    }

    std::set<std::pair<std::string, std::string>> used;
    AreaGraph areas(root);
    for (const std::string& top : layers.TopFolders()) {
        if (!fs::is_directory(root / top))
            continue;
        for (const Include& include : IncludesBelow(root, top)) {
            const Layer* from = layers.Of(include.File);
            const Layer* to = layers.Of(include.Header);
            if (!from || !to)
                continue;
            if (allowed.count({include.File, include.Header})) {
                used.insert({include.File, include.Header});
                continue;
            }
            if (to->Rank <= from->Rank) {
                areas.Add(include);
                continue;
            }
            faults.push_back(include.File + ":" + std::to_string(include.Line) + ": includes " + include.Header + " (" +
                             from->Library + " may not include " + to->Library + ")");
        }
    }
    for (const std::string& cycle : areas.Cycles())
        faults.push_back(cycle);
    for (const auto& entry : allowed)
        if (!used.count(entry))
            faults.push_back("cmake/IncludeExceptions.tsv: " + entry.first + " no longer includes " + entry.second +
                             "; remove the entry");
    return faults;
}

// A small tree of its own in a temporary folder.
class LayeringTreeTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TestSupport::TempFolder>("tvui-layering-");
        ASSERT_FALSE(folder_->Path().empty());
        root_ = folder_->Path();
        Write("cmake/Layers.tsv", "# folder\trank\tlibrary\nkit\t0\tkit\ncore\t2\ttvcore\nfacade\t3\ttvfacade\n");
        Write("kit/Base.h", "#pragma once\n");
        Write("facade/wrapper/Wrapper.h", "#pragma once\n#include \"kit/Base.h\"\n");
    }
    void TearDown() override { folder_.reset(); }

    // Each file written is newer than the one before, by a second.
    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
        fs::last_write_time(root_ / file, written_ += std::chrono::seconds(1));
    }

    std::unique_ptr<TestSupport::TempFolder> folder_;
    fs::path root_;
    fs::file_time_type written_ = fs::file_time_type::clock::now();
};

TEST_F(LayeringTreeTest, UpwardIncludeFailsWithFileAndLineUnlessAllowedWithAReason)
{
    Write("core/events/Events.cpp", "#include \"core/events/Events.h\"\n\n#include \"facade/wrapper/Wrapper.h\"\n");
    Write("core/events/Events.h", "#pragma once\n#include \"kit/Base.h\"\n#include <vector>\n");
    EXPECT_EQ(LayeringFaults(root_), std::vector<std::string> {"core/events/Events.cpp:3: includes "
                                                               "facade/wrapper/Wrapper.h (tvcore may not include "
                                                               "tvfacade)"});

    Write("cmake/IncludeExceptions.tsv", "core/events/Events.cpp\tfacade/wrapper/Wrapper.h\t\n");
    EXPECT_EQ(LayeringFaults(root_).size(), 2u) << "an entry without a reason allows nothing";

    Write("cmake/IncludeExceptions.tsv", "core/events/Events.cpp\tfacade/wrapper/Wrapper.h\tthe events need it\n");
    EXPECT_TRUE(LayeringFaults(root_).empty());

    Write("core/events/Events.cpp", "#include \"core/events/Events.h\"\n");
    EXPECT_EQ(LayeringFaults(root_), std::vector<std::string> {"cmake/IncludeExceptions.tsv: core/events/Events.cpp no "
                                                               "longer includes facade/wrapper/Wrapper.h; remove "
                                                               "the entry"});
}

TEST_F(LayeringTreeTest, IncludeCycleBetweenAreasFailsUnlessOneOfItsIncludesIsAllowed)
{
    Write("facade/optiondb/Options.h", "#pragma once\n#include \"facade/ruziriv/Settings.h\"\n");
    Write("facade/ruziriv/Settings.h", "#pragma once\n#include \"kit/Base.h\"\n");
    Write("facade/ruziriv/Settings.cpp",
          "#include \"facade/ruziriv/Settings.h\"\n#include \"facade/wrapper/Wrapper.h\"\n");
    EXPECT_TRUE(LayeringFaults(root_).empty()) << "one way through three areas is no cycle";

    Write("facade/wrapper/Wrapper.h",
          "#pragma once\n#include \"kit/Base.h\"\n#include \"facade/optiondb/Options.h\"\n");
    EXPECT_EQ(LayeringFaults(root_),
              std::vector<std::string> {"include cycle between facade/optiondb facade/ruziriv facade/wrapper: "
                                        "closed by facade/wrapper/Wrapper.h:3 includes facade/optiondb/Options.h;"})
        << "each edge alone closes it, and the wrapper's include is the newest";

    Write("cmake/IncludeExceptions.tsv", "facade/wrapper/Wrapper.h\tfacade/optiondb/Options.h\tthe wrapper needs it\n");
    EXPECT_TRUE(LayeringFaults(root_).empty());

    // The one include of an edge whose neighbours have two each closes the
    // cycle, however old it is.
    Write("cmake/IncludeExceptions.tsv", "");
    Write("facade/ruziriv/Settings.h",
          "#pragma once\n#include \"kit/Base.h\"\n#include \"facade/wrapper/Wrapper.h\"\n");
    Write("facade/optiondb/Labels.h", "#pragma once\n");
    Write("facade/wrapper/Wrapper.h", "#pragma once\n#include \"kit/Base.h\"\n#include \"facade/optiondb/Options.h\"\n"
                                      "#include \"facade/optiondb/Labels.h\"\n");
    EXPECT_EQ(LayeringFaults(root_),
              std::vector<std::string> {"include cycle between facade/optiondb facade/ruziriv facade/wrapper: "
                                        "closed by facade/optiondb/Options.h:2 includes facade/ruziriv/Settings.h;"});
}

// The program's own tree. A fault names the file and line; the way out is to
// reach the upper layer through a message or a class value looked up at run
// time, to move the shared part down (or split an area in two), or (where
// there is no other way) an entry with the reason in
// cmake/IncludeExceptions.tsv.
// The source folder: TVUI_SOURCE_DIR when set, else the one the test was
// built from, so the test runs the same from CTest and by hand.
TEST(LayeringTest, ProgramIncludesRunDownwardOnly)
{
    const char* set = std::getenv("TVUI_SOURCE_DIR");
    const std::string dir = set && *set ? set : TVUI_SOURCE_TREE;
    ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::path(dir) / "cmake")) << dir << " is no source folder";
    for (const std::string& fault : LayeringFaults(dir))
        ADD_FAILURE() << fault;
}

}  // namespace
