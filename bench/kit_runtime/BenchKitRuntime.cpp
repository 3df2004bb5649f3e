// Costs of the object runtime that every loop turn pays: allocating and
// reclaiming objects, marking a live screen's object graph, and posting and
// delivering signals.

#include <benchmark/benchmark.h>

#include <vector>

#include "kit/runtime/Kit.h"

namespace {

class Node : public Kit::XObject {
  KIT_CLASS(Bench, Node, Kit::XObject)
 public:
  void Handle(Kit::XObject*) { ++Handled; }
  Kit::Ref<Node> First{this};
  Kit::Ref<Node> Second{this};
  Kit::RefList<Node> Children{this};
  int Handled = 0;
};

// 100,000 small objects made during a turn and reclaimed at its end.
void AllocateAndReclaim(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    {
      Kit::NoCollection turn;
      for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(Kit::New<Node>());
    }
    Kit::ReclaimMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AllocateAndReclaim)->Arg(100000)->Unit(benchmark::kMillisecond);

// A screen-sized graph (1,000 objects: a tree of lists, with cross links)
// that stays reachable: each turn's collection marks all of it and frees
// nothing.
void MarkReachableGraph(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Kit::Pin<Node> root = Kit::New<Node>();
  std::vector<Node*> nodes{root.Get()};
  for (int i = 1; i < count; ++i) {
    Node* node = Kit::New<Node>();
    Node* parent = nodes[static_cast<std::size_t>(i - 1) / 8];
    parent->Children.Append(node);
    node->First = parent;
    node->Second = nodes[static_cast<std::size_t>(i) / 2];
    nodes.push_back(node);
  }
  for (auto _ : state) Kit::ReclaimMemory();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MarkReachableGraph)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 10,000 posted signals to distinct slots, then one processing pass.
void PostAndProcessSignals(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Kit::Pin<Node> root = Kit::New<Node>();
  for (int i = 0; i < count; ++i) root->Children.Append(Kit::New<Node>());
  for (auto _ : state) {
    for (Node* node : root->Children) Kit::PostSignal(Kit::SlotOf(node, &Node::Handle), root);
    Kit::ProcessSignals();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PostAndProcessSignals)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same slot posted 10,000 times while it waits: it moves to the end each
// time and runs once.
void RepostWaitingSignal(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Kit::Pin<Node> node = Kit::New<Node>();
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) Kit::PostSignal(Kit::SlotOf(node.Get(), &Node::Handle), node);
    Kit::ProcessSignals();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RepostWaitingSignal)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
