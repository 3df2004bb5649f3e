#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/runtime/Kit.h"
#include "kit/runtime/RuntimeState.h"

namespace KitTest {

// One turn of the GUI loop: dispatch (no collection inside), a collection
// right after it in stress mode, then timers, posted signals, the screen
// update, idle signals and the end-of-turn collection.
inline void RunTurn(const std::function<void()>& dispatch = {}, const std::function<void()>& update = {})
{
    {
        Kit::NoCollection turn;
        if (dispatch)
            dispatch();
    }
    if (Kit::GcStressEnabled())
        Kit::ReclaimMemory();
    Kit::ProcessTimers();
    Kit::ProcessSignals();
    if (update)
        update();
    Kit::ProcessIdleSignals();
    Kit::ReclaimMemory();
}

// Which probes exist, by id; what their handlers saw; and the order in which
// reclaimed probes were torn down ("done <id>") and destroyed ("~<id>").
inline std::set<int> Alive;
inline std::vector<std::string> Log;
inline std::vector<std::string> Endings;

// A test object with references of every kind and a record of its life.
class Probe : public Kit::XObject {
    KIT_CLASS(Test, Probe, Kit::XObject)
public:
    explicit Probe(int id = 0) : Id(id) { Alive.insert(id); }
    ~Probe() override
    {
        Alive.erase(Id);
        // Appended rather than prefixed: GCC 12 at -O3 warns falsely about
        // inserting a literal before a number's text.
        Endings.push_back(std::string("~").append(std::to_string(Id)));
    }
    void Done() override { Endings.push_back("done " + std::to_string(Id)); }

    void Record(Kit::XObject* sender)
    {
        auto* probe = Kit::Cast<Probe>(sender);
        Log.push_back(std::to_string(Id) + "<" + (probe ? std::to_string(probe->Id) : std::string("null")));
    }
    void RecordOther(Kit::XObject*) { Log.push_back(std::to_string(Id) + " other"); }

    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t value) { Value = value; }

    int Id;
    int32_t Value = 0;
    Kit::Ref<Probe> Next {this};
    Kit::Ref<Probe> Prev {this};
    Kit::RefList<Probe> Children {this};
    Kit::Slot Callback {this};
    Kit::Int32Link Outlet {this};
};

inline bool IsAlive(int id)
{
    return Alive.count(id) != 0;
}

// How many objects of each class are alive.
inline std::map<std::string, int> LiveClasses()
{
    std::map<std::string, int> classes;
    for (Kit::XObject* object : Kit::Detail::State().Objects)
        ++classes[object->GetClass().Name];
    return classes;
}

// The classes whose number of live objects differs between two counts, one
// line each: "Structures::HistoryInfo 3 -> 0".
inline std::string ClassCountChanges(const std::map<std::string, int>& before, const std::map<std::string, int>& after)
{
    std::set<std::string> names;
    for (const auto& [name, count] : before)
        names.insert(name);
    for (const auto& [name, count] : after)
        names.insert(name);
    std::string changes;
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        const int from = was == before.end() ? 0 : was->second;
        const int to = is == after.end() ? 0 : is->second;
        if (from != to)
            changes += "\n  " + name + " " + std::to_string(from) + " -> " + std::to_string(to);
    }
    return changes;
}

// The enabled timers, one line each, named by the class of what they signal.
inline std::string EnabledTimers()
{
    std::string timers;
    for (Core::Timer* timer : Kit::Detail::State().EnabledTimers) {
        Kit::XObject* target = timer->OnTrigger.Object();
        timers += std::string("\n  ") + (target ? target : timer)->GetClass().Name;
    }
    return timers;
}

// Checks that each test leaves nothing behind: no locks, no enabled timers, no
// waiting signals, and every object it made reclaimed.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Kit::ReclaimMemory();
        Baseline_ = Kit::LiveObjectCount();
        BaselineClasses_ = LiveClasses();
        Log.clear();
        Endings.clear();
    }
    void TearDown() override
    {
        EXPECT_FALSE(Kit::IsTimerEnabled()) << "timers left running, by what they signal:" << EnabledTimers();
        Kit::ProcessSignals();
        Kit::ProcessIdleSignals();
        Kit::ReclaimMemory();
        // Fewer objects than at the start: the case reclaimed what an earlier
        // case left in a shared object.
        EXPECT_EQ(Kit::LiveObjectCount(), Baseline_ + ExpectedExtra)
            << "objects left alive, or reclaimed that the case did not make; by class:"
            << ClassCountChanges(BaselineClasses_, LiveClasses());
        EXPECT_TRUE(Alive.empty());
        Alive.clear();
    }
    std::size_t ExpectedExtra = 0;  // autoobjects a test creates

private:
    std::size_t Baseline_ = 0;
    std::map<std::string, int> BaselineClasses_;
};

}  // namespace KitTest
