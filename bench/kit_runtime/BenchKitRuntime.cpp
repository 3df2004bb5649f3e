// Costs of the object runtime that every loop turn pays: allocating and
// reclaiming objects, marking a live screen's object graph, the loop's reclaim
// entry for 100, 1,000 and 10,000 live objects (x_100: the ratio to the same
// turn with 100 live objects), and posting and delivering signals.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/BenchRatio.h"
#include "kit/runtime/Kit.h"

namespace {

class Node : public Kit::XObject {
    KIT_CLASS(Bench, Node, Kit::XObject)
public:
    void Handle(Kit::XObject*) { ++Handled; }
    Kit::Ref<Node> First {this};
    Kit::Ref<Node> Second {this};
    Kit::RefList<Node> Children {this};
    int Handled = 0;
};

// 100,000 small objects made during a turn and reclaimed at its end.
void AllocateAndReclaim(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        {
            Kit::NoCollection turn;
            for (int i = 0; i < count; ++i)
                benchmark::DoNotOptimize(Kit::New<Node>());
        }
        Kit::ReclaimMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AllocateAndReclaim)->Arg(100000)->Unit(benchmark::kMillisecond);

// A screen-sized graph (1,000 objects: a tree of lists, with cross links)
// that stays reachable: each turn's collection marks all of it and frees
// nothing.
void MarkReachableGraph(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Kit::Pin<Node> root = Kit::New<Node>();
    std::vector<Node*> nodes {root.Get()};
    for (int i = 1; i < count; ++i) {
        Node* node = Kit::New<Node>();
        Node* parent = nodes[static_cast<std::size_t>(i - 1) / 8];
        parent->Children.Append(node);
        node->First = parent;
        node->Second = nodes[static_cast<std::size_t>(i) / 2];
        nodes.push_back(node);
    }
    for (auto _ : state)
        Kit::ReclaimMemory();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MarkReachableGraph)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A live graph of `count` objects: a tree of lists with cross links.
class LiveGraph {
public:
    explicit LiveGraph(int count) : Root_(Kit::New<Node>())
    {
        std::vector<Node*> nodes {Root_.Get()};
        for (int i = 1; i < count; ++i) {
            Node* node = Kit::New<Node>();
            Node* parent = nodes[static_cast<std::size_t>(i - 1) / 8];
            parent->Children.Append(node);
            node->First = parent;
            node->Second = nodes[static_cast<std::size_t>(i) / 2];
            nodes.push_back(node);
        }
        Kit::ReclaimMemory();
    }

private:
    Kit::Pin<Node> Root_;
};

// The loop's reclaim entry at the end of a turn that made nothing, with
// 100, 1,000 or 10,000 live objects: it should cost the same for all
// (x_100), a small part of a full collection of those objects (x_full).
void QuietTurnReclaim(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto quietTurns = [] {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(Kit::ReclaimMemoryWhenDue());
    };
    double baseline = 0;
    {
        LiveGraph small(100);
        baseline = Bench::Baseline("quiet turn, 100 objects", quietTurns) / 1000;
    }
    LiveGraph graph(count);
    const double full = Bench::Baseline("full collection, " + std::to_string(count) + " objects", Kit::ReclaimMemory);
    Bench::LoopClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(Kit::ReclaimMemoryWhenDue());
    Bench::ReportRatio(state, "x_100", clock, baseline);
    Bench::ReportRatio(state, "x_full", clock, full);
}
BENCHMARK(QuietTurnReclaim)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

// A turn that makes 20 objects (a list fetch) and ends with the loop's
// reclaim entry: the collections come every few hundred turns, and the live
// count stays flat.
void BusyTurnReclaim(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LiveGraph graph(count);
    for (auto _ : state) {
        {
            Kit::NoCollection turn;
            for (int i = 0; i < 20; ++i)
                benchmark::DoNotOptimize(Kit::New<Node>());
        }
        Kit::ReclaimMemoryWhenDue();
    }
    state.counters["live"] = static_cast<double>(Kit::LiveObjectCount());
}
BENCHMARK(BusyTurnReclaim)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 posted signals to distinct slots, then one processing pass.
void PostAndProcessSignals(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Kit::Pin<Node> root = Kit::New<Node>();
    for (int i = 0; i < count; ++i)
        root->Children.Append(Kit::New<Node>());
    for (auto _ : state) {
        for (Node* node : root->Children)
            Kit::PostSignal(Kit::SlotOf(node, &Node::Handle), root);
        Kit::ProcessSignals();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PostAndProcessSignals)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same slot posted 10,000 times while it waits: it moves to the end each
// time and runs once.
void RepostWaitingSignal(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Kit::Pin<Node> node = Kit::New<Node>();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            Kit::PostSignal(Kit::SlotOf(node.Get(), &Node::Handle), node);
        Kit::ProcessSignals();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RepostWaitingSignal)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
