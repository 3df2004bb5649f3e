/*
 * Exercises the garbage collector by building small object graphs, ending a turn and then asking
 * which ids are still alive. An object stays while a root leads to it: a pin, a lock, a waiting
 * signal, an enabled timer or an auto object. Graphs are built inside RunTurn or a NoCollection
 * scope, so new objects are not reclaimed before they are linked. Later tests cover when the
 * loop's own check decides to collect: by the number of objects made, or by low memory on a
 * virtual clock.
 */
#include <algorithm>

#include "RuntimeSupport.h"
#include "kit/runtime/Internal.h"

using namespace KitTest;

namespace {

// Run makes a probe that nothing refers to and then asks for a collection, so SurvivedInside
// becomes true only if the request is ignored while the callback runs.
class Handler : public Kit::XObject {
    KIT_CLASS(Test, Handler, Kit::XObject)
    void Run(Kit::XObject*)
    {
        Kit::New<Probe>(7);
        Kit::ReclaimMemory();
        SurvivedInside = IsAlive(7);
    }
    bool SurvivedInside = false;
};

class Service : public Kit::XObject {
    KIT_CLASS(Test, Service, Kit::XObject)
    Kit::Ref<Probe> Data {this};
};

class Holder : public Kit::XObject {
    KIT_CLASS(Test, Holder, Kit::XObject)
    void Seen(Kit::XObject* sender)
    {
        ++SeenCalls;
        SeenSender = sender;
    }
    int SeenCalls = 0;
    // Starts as this rather than null, so a signal that arrives with a null sender can be told
    // from one that never arrived.
    Kit::XObject* SeenSender = this;
    Kit::Ref<Kit::XObject> Kept {this};
    Kit::RefList<Kit::XObject> List {this};
};

// Its teardown hook reads its (also reclaimed) partner and then tries every
// way of keeping itself alive.
class Clinger : public Kit::XObject {
    KIT_CLASS(Test, Clinger, Kit::XObject)
    void Done() override
    {
        // Partner is reclaimed in the same collection. Its value can still be read because no
        // destructor has run yet; -1 would mean the reference had already been emptied.
        ReadValue = Partner ? Partner->Value : -1;
        Keeper->Kept = this;
        Keeper->List.Append(this);
        Kit::Lock(this);
        // The receiver here is itself being reclaimed, while the next signal goes to the live
        // Keeper. Only that second one has anybody left to reach.
        Kit::PostSignal(Kit::SlotOf(Partner.Get(), &Probe::Record), this);
        Kit::PostSignal(Kit::SlotOf(Keeper.Get(), &Holder::Seen), this);
        Kit::AttachObserver(Kit::SlotOf(Keeper.Get(), &Holder::Seen), this);
        // An object made during teardown is not among those being reclaimed, so storing it in the
        // live Keeper is enough to keep it. That store also replaces the reference to this made
        // above.
        Fresh = Kit::New<Probe>(50);
        Keeper->Kept = Fresh;
    }
    Kit::Ref<Probe> Partner {this};
    Kit::Ref<Holder> Keeper {this};
    // Static, like Fresh, because the test reads both after the Clinger has been destroyed.
    static inline int ReadValue = 0;
    static inline Probe* Fresh = nullptr;
};

// The lists start with three and two empty entries, so a test can set an index without appending
// first.
class Table : public Kit::XObject {
    KIT_CLASS(Test, Table, Kit::XObject)
    Kit::RefList<Probe> Rows {this, 3};
    Kit::ValueList<Kit::Int32LinkValue> Bindings {this, 2};
};

class KitGcTest : public RuntimeTest {};

TEST_F(KitGcTest, KeepsWhatTheRootReachesAndReclaimsTheRestAtTurnEnd)
{
    Kit::Pin<Probe> root = Kit::New<Probe>(1);
    RunTurn([&] {
        root->Next = Kit::New<Probe>(2);
        root->Children.Append(Kit::New<Probe>(3));
        Kit::New<Probe>(4);
        // Asking for a collection in the middle of a turn does nothing.
        Kit::ReclaimMemory();
        EXPECT_TRUE(IsAlive(4));
    });
    // Marking has to follow both the single reference and the list: 2 hangs on Next, 3 on
    // Children.
    EXPECT_TRUE(IsAlive(2));
    EXPECT_TRUE(IsAlive(3));
    EXPECT_FALSE(IsAlive(4));

    RunTurn([&] {
        root->Children.Clear();
        root->Next = nullptr;
    });
    EXPECT_FALSE(IsAlive(2));
    EXPECT_FALSE(IsAlive(3));
    EXPECT_TRUE(IsAlive(1));
}

TEST_F(KitGcTest, NeverCollectsWhileSignalsOrTimersRun)
{
    Kit::Pin<Probe> root = Kit::New<Probe>(1);
    Kit::ScopedVirtualClock clock;
    Kit::Pin<Handler> handler = Kit::New<Handler>();
    Kit::Pin<Core::Timer> timer = Kit::New<Core::Timer>();
    timer->OnSetPeriod(0);
    timer->OnTrigger = Kit::SlotOf(handler.Get(), &Handler::Run);
    timer->OnSetEnabled(true);
    Kit::ProcessTimers();
    EXPECT_TRUE(handler->SurvivedInside);

    // Cleared so that the second check proves the signal path and does not pass on the timer's
    // result.
    handler->SurvivedInside = false;
    Kit::PostSignal(Kit::SlotOf(handler.Get(), &Handler::Run), nullptr);
    Kit::ProcessSignals();
    EXPECT_TRUE(handler->SurvivedInside);
    // The same request that was ignored inside the callback takes effect here, where no signal or
    // timer is running.
    Kit::ReclaimMemory();
    EXPECT_FALSE(IsAlive(7));
}

TEST_F(KitGcTest, ReclaimsCycles)
{
    Kit::Pin<Probe> root = Kit::New<Probe>(1);
    RunTurn([&] {
        // Parent and child pointing at each other.
        Probe* parent = Kit::New<Probe>(10);
        Probe* child = Kit::New<Probe>(11);
        parent->Children.Append(child);
        child->Prev = parent;
        // A long previous/next ring: marking must not recurse once per link.
        Probe* first = Kit::New<Probe>(100);
        Probe* last = first;
        // Together with the first probe this makes 20,000 linked objects, ids 100 to 20099, deep
        // enough to strain the stack if marking called itself for each link.
        for (int id = 101; id < 20100; ++id) {
            Probe* item = Kit::New<Probe>(id);
            last->Next = item;
            item->Prev = last;
            last = item;
        }
        last->Next = first;
        first->Prev = last;
        root->Next = first;
        // Two objects observing each other, each holding the other's slot.
        Probe* a = Kit::New<Probe>(20);
        Probe* b = Kit::New<Probe>(21);
        a->Callback = Kit::SlotOf(b, &Probe::Record);
        b->Callback = Kit::SlotOf(a, &Probe::Record);
        // Being an observer, or holding a slot, does not make an object a root. The pair keeps
        // itself alive only if something outside leads to it, and nothing does.
        Kit::AttachObserver(Kit::SlotOf(a, &Probe::Record), b);
        Kit::AttachObserver(Kit::SlotOf(b, &Probe::Record), a);
    });
    EXPECT_FALSE(IsAlive(10));
    EXPECT_FALSE(IsAlive(11));
    EXPECT_FALSE(IsAlive(20));
    EXPECT_FALSE(IsAlive(21));
    // The ring survives this turn because root->Next leads into it; the next turn cuts that one
    // link and the whole ring must go.
    EXPECT_TRUE(IsAlive(100));
    EXPECT_TRUE(IsAlive(20099));

    RunTurn([&] { root->Next = nullptr; });
    EXPECT_FALSE(IsAlive(100));
    EXPECT_FALSE(IsAlive(20099));
    EXPECT_EQ(Alive.size(), 1u);
}

TEST_F(KitGcTest, LocksAreCountedPins)
{
    Probe* held = Kit::New<Probe>(1);
    Kit::Lock(held);
    KitLockObject(Kit::ToC(held));
    // The C++ and the C call add to the same count, so either kind of unlock can undo either kind
    // of lock. After one unlock the count is 1 and the object still stays.
    EXPECT_EQ(held->LockCount(), 2);
    Kit::Unlock(held);
    RunTurn();
    EXPECT_TRUE(IsAlive(1));
    KitUnlockObject(Kit::ToC(held));
    RunTurn();
    EXPECT_FALSE(IsAlive(1));
}

TEST_F(KitGcTest, PendingSignalsEnabledTimersAndAutoObjectsAreRoots)
{
    Kit::ScopedVirtualClock clock;
    {
        // Keeps the turn open while the probes are made and posted; before posting, nothing refers
        // to them.
        Kit::NoCollection turn;
        // Only the waiting signal holds the receiver and the sender.
        Kit::PostSignal(Kit::SlotOf(Kit::New<Probe>(1), &Probe::Record), Kit::New<Probe>(2));
        Kit::IdleSignal(Kit::SlotOf(Kit::New<Probe>(3), &Probe::Record), Kit::New<Probe>(4));
    }
    Kit::ReclaimMemory();
    EXPECT_EQ(Alive, (std::set<int> {1, 2, 3, 4}));
    RunTurn();
    // Each entry reads receiver, then sender. The posted signal is delivered before the idle one,
    // and once delivered neither holds its objects any longer.
    EXPECT_EQ(Log, (std::vector<std::string> {"1<2", "3<4"}));
    EXPECT_FALSE(IsAlive(1));
    EXPECT_FALSE(IsAlive(4));

    Core::Timer* running = nullptr;
    RunTurn([&] {
        running = Kit::New<Core::Timer>();
        // This test never advances the virtual clock, so the timer stays enabled without firing
        // and goes on holding probe 5.
        running->OnSetBegin(1000);
        running->OnTrigger = Kit::SlotOf(Kit::New<Probe>(5), &Probe::Record);
        running->OnSetEnabled(true);
        // Never enabled, so this timer is no root and goes together with the probe in its slot.
        Core::Timer* idle = Kit::New<Core::Timer>();
        idle->OnTrigger = Kit::SlotOf(Kit::New<Probe>(6), &Probe::Record);
    });
    EXPECT_TRUE(IsAlive(5));
    EXPECT_FALSE(IsAlive(6));
    // Disabling removes the only thing that kept the timer alive. The raw pointer must not be used
    // after the next turn.
    running->OnSetEnabled(false);
    RunTurn();
    EXPECT_FALSE(IsAlive(5));

    // Static, so the service object outlives the test. Its Data has to be emptied below, or probe
    // 8 would be kept with it.
    static Kit::AutoObject<Service> service {"Test::Service"};
    RunTurn([] { service->Data = Kit::New<Probe>(8); });
    EXPECT_TRUE(IsAlive(8));
    EXPECT_EQ(service.Get(), Kit::FromC(KitGetAutoObject(&service)));
    service->Data = nullptr;
    ExpectedExtra = 1;
}

// Teardown hooks of all reclaimed objects run before any of them is destroyed,
// so a hook may read another reclaimed object; nothing a hook does can keep a
// reclaimed object alive.
TEST_F(KitGcTest, TeardownRunsBeforeDestructionAndRefusesResurrection)
{

    std::vector<std::string> traces;
    // The sink writes to the local traces vector, so the previous one has to be put back before
    // the test ends.
    Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    Kit::Pin<Holder> holder = Kit::New<Holder>();
    RunTurn([&] {
        Clinger* clinger = Kit::New<Clinger>();
        // The holder is pinned and stays, whereas the partner is held by the clinger alone and is
        // reclaimed with it.
        clinger->Keeper = holder.Get();
        clinger->Partner = Kit::New<Probe>(40);
        clinger->Partner->Value = 42;
        Kit::New<Probe>(41);
    });
    Kit::SetTraceSink(std::move(old));

    EXPECT_EQ(Clinger::ReadValue, 42);
    EXPECT_EQ(holder->Kept.Get(), Clinger::Fresh);
    // The hook appended the clinger to this list, and the collector must have taken the entry out
    // again.
    EXPECT_TRUE(holder->List.IsEmpty());
    // The signal to the live holder stays, with the reclaimed sender made null.
    Kit::ProcessSignals();
    EXPECT_EQ(holder->SeenCalls, 1);
    EXPECT_EQ(holder->SeenSender, nullptr);
    EXPECT_FALSE(IsAlive(40));
    EXPECT_TRUE(IsAlive(50));
    EXPECT_FALSE(traces.empty());
    // Every teardown hook ran before the first destructor.
    auto firstDestructor =
        std::find_if(Endings.begin(), Endings.end(), [](const std::string& e) { return e[0] == '~'; });
    // Both iterators are equal when nothing was logged, so this also fails on an empty log, which
    // the count below would let pass.
    EXPECT_NE(firstDestructor, Endings.begin());
    EXPECT_EQ(
        std::count_if(firstDestructor, Endings.end(), [](const std::string& e) { return e.rfind("done", 0) == 0; }), 0);

    holder->Kept = nullptr;
    RunTurn();
    EXPECT_FALSE(IsAlive(50));
}

TEST_F(KitGcTest, FieldListsKeepTheirEntries)
{
    Kit::Pin<Table> table = Kit::New<Table>();
    RunTurn([&] {
        // The rows become empty, 1, empty. Inserting 2 at the front shifts them to 2, empty, 1,
        // empty, which gives the count of 4 and puts probe 1 at index 2.
        table->Rows.Set(1, Kit::New<Probe>(1));
        table->Rows.Insert(0, Kit::New<Probe>(2));
        // The link is the only thing that refers to probe 3, so its survival shows that value
        // lists are marked as well.
        table->Bindings.Set(1, Kit::LinkTo(Kit::New<Probe>(3), &Probe::OnGetValue, &Probe::OnSetValue));
    });
    EXPECT_EQ(table->Rows.Count(), 4);
    EXPECT_EQ(table->Rows[0]->Id, 2);
    EXPECT_EQ(table->Rows[2]->Id, 1);
    // Reading past the end gives null and does not grow the list.
    EXPECT_EQ(table->Rows[9], nullptr);
    EXPECT_TRUE(IsAlive(3));
    // Set and Get pass through the probe's two accessors, so 17 coming back shows that the link
    // still reaches a live object.
    table->Bindings.At(1).Set(17);
    EXPECT_EQ(table->Bindings.At(1).Get(), 17);

    RunTurn([&] {
        EXPECT_TRUE(table->Rows.Remove(table->Rows[2]));
        table->Bindings.Clear();
    });
    EXPECT_FALSE(IsAlive(1));
    EXPECT_TRUE(IsAlive(2));
    EXPECT_FALSE(IsAlive(3));
}

// The loop's reclaim entry collects once enough objects were made since the
// last collection (always under the stress switch), whatever the threshold.
class KitGcThresholdTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Saved_ = Kit::CollectionThreshold();
    }
    void TearDown() override
    {
        // Restored before the base teardown, so a threshold set by one test does not carry over to
        // the next.
        Kit::SetCollectionThreshold(Saved_);
        RuntimeTest::TearDown();
    }

private:
    std::size_t Saved_ = 0;
};

TEST_F(KitGcThresholdTest, CollectsOnlyOnceEnoughWasMade)
{
    struct Case {
        std::size_t Threshold;
        int Made;
        bool Collects;
    };
    // The threshold itself counts as reached: with 5, four objects are too few and five are
    // enough. With 0 a collection comes even when nothing was made.
    const Case cases[] = {
        {0, 0, true}, {0, 1, true}, {5, 4, false},
        {5, 5, true}, {5, 9, true}, {Kit::DefaultCollectionThreshold, 10, false},
    };
    for (const Case& c : cases) {
        // Starts the count of made objects at zero, so rows do not add up.
        Kit::ReclaimMemory();
        Kit::SetCollectionThreshold(c.Threshold);
        for (int i = 0; i < c.Made; ++i)
            Kit::New<Probe>(100 + i);
        const bool expected = c.Collects || Kit::GcStressEnabled();
        EXPECT_EQ(Kit::ReclaimMemoryWhenDue(), expected) << c.Threshold << " / " << c.Made;
        // Probe 100 exists only if the row made something, so a row with no objects expects false
        // whether or not it collects.
        EXPECT_EQ(IsAlive(100), c.Made > 0 && !expected) << c.Threshold << " / " << c.Made;
        // A collection starts the count again.
        if (expected && !Kit::GcStressEnabled() && c.Threshold > 0) {
            EXPECT_FALSE(Kit::ReclaimMemoryWhenDue());
        }
    }
    // Rows that did not collect leave their probes behind, such as the ten of the last row.
    Kit::ReclaimMemory();
}

class KitGcThresholdReachTest : public KitGcThresholdTest, public ::testing::WithParamInterface<std::size_t> {};

// The reachability rules hold whichever turn the collection comes in: a cycle
// and a dropped child go, what the root reaches stays, and nothing goes
// before the threshold is reached.
TEST_P(KitGcThresholdReachTest, KeepsWhatTheRootReachesWhenTheCollectionComes)
{
    Kit::SetCollectionThreshold(GetParam());
    Kit::Pin<Probe> root = Kit::New<Probe>(1);
    {
        Kit::NoCollection turn;
        root->Next = Kit::New<Probe>(2);
        root->Children.Append(Kit::New<Probe>(3));
        Probe* a = Kit::New<Probe>(4);
        a->Next = Kit::New<Probe>(5);
        // Probes 4 and 5 now hold each other with no link from the root, and clearing Children
        // drops probe 3.
        a->Next->Next = a;
        root->Children.Clear();
    }
    std::size_t turns = 0;
    // Each round makes one more object, so the count climbs to the threshold one step at a time.
    // With a threshold of 0 the first check already collects and the body never runs.
    while (!Kit::ReclaimMemoryWhenDue()) {
        EXPECT_TRUE(IsAlive(3) && IsAlive(4) && IsAlive(5)) << "collected before the threshold";
        // The scope closes at the end of each round, before the loop condition asks for a
        // collection again.
        Kit::NoCollection turn;
        Kit::New<Holder>();
        // Bounds the loop, so a threshold that is never reached fails the test and does not hang
        // it.
        ASSERT_LE(++turns, GetParam() + 1) << "the threshold never triggers a collection";
    }
    EXPECT_TRUE(IsAlive(1));
    EXPECT_TRUE(IsAlive(2));
    EXPECT_FALSE(IsAlive(3));
    EXPECT_FALSE(IsAlive(4));
    EXPECT_FALSE(IsAlive(5));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, KitGcThresholdReachTest,
                         ::testing::Values(std::size_t {0}, Kit::DefaultCollectionThreshold));

TEST(KitGcDeathTest, ObjectsOutsideNewAreRefused)
{
    // The probe is built on the stack. EXPECT_DEATH runs the statement in a child process, so the
    // abort does not end the test run.
    EXPECT_DEATH({ Probe stray(1); }, "Objects must be created with Kit::New");
}

// Low memory makes the loop's entry collect however little was made; the
// question is asked at most once a second of the kit clock.
bool g_memoryLow = false;
// Global state outlives a single test, so SetUp resets both values before installing the probe
// that uses them.
int g_memoryAsked = 0;

class KitGcLowMemoryTest : public KitGcThresholdTest {
protected:
    void SetUp() override
    {
        KitGcThresholdTest::SetUp();
        g_memoryLow = false;
        g_memoryAsked = 0;
        Kit::SetLowMemoryProbe([] {
            ++g_memoryAsked;
            return g_memoryLow;
        });
    }
    void TearDown() override
    {
        Kit::SetLowMemoryProbe(nullptr);
        KitGcThresholdTest::TearDown();
    }
    // Lives as long as the fixture, so time for the interval checks moves only when a test
    // advances it.
    Kit::ScopedVirtualClock Clock_;
};

TEST_F(KitGcLowMemoryTest, LowMemoryCollectsWhatLittleWasMadeAtTheNextCheck)
{
    const bool stress = Kit::GcStressEnabled();
    // One or two probes stay below this threshold, so without the stress switch only low memory
    // can cause a collection here.
    Kit::SetCollectionThreshold(Kit::DefaultCollectionThreshold);
    Kit::New<Probe>(100);
    EXPECT_EQ(Kit::ReclaimMemoryWhenDue(), stress) << "memory is plenty";
    EXPECT_EQ(IsAlive(100), !stress);
    Kit::New<Probe>(101);
    g_memoryLow = true;
    // One millisecond short of the interval the earlier answer still counts, so the memory that is
    // now low goes unnoticed. The next millisecond completes the interval and the question is
    // asked again.
    Clock_.Advance(Kit::LowMemoryCheckIntervalMs - 1);
    EXPECT_EQ(Kit::ReclaimMemoryWhenDue(), stress) << "asked again within the interval";
    Clock_.Advance(1);
    EXPECT_TRUE(Kit::ReclaimMemoryWhenDue());
    EXPECT_FALSE(IsAlive(100));
    EXPECT_FALSE(IsAlive(101));
    if (!stress) {
        // The first and the last check asked; the one in between fell inside the interval.
        EXPECT_EQ(g_memoryAsked, 2);
    }
}

}  // namespace

// TVUI_GC_THRESHOLD and TVUI_GC_LOW_MEMORY_KB hold plain decimal counts: a
// blank or a sign in front must not wrap into a huge count.
TEST(KitGcCountSetting, OnlyDigitsMakeACount)
{
    struct Case {
        const char* Text;
        bool Accepted;
        unsigned long long Count;
    };
    // A number too large for the type is accepted and held at the maximum, while text with
    // anything but digits, or with nothing at all, is refused.
    const Case cases[] = {
        {"0", true, 0},   {"2000", true, 2000}, {"99999999999999999999999", true, ~0ULL},
        {"-5", false, 0}, {" -5", false, 0},    {"-0", false, 0},
        {" 5", false, 0}, {"+5", false, 0},     {"5x", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row yields 7, so finding it afterwards shows that refused text left the
        // caller's value untouched.
        unsigned long long count = 7;
        EXPECT_EQ(Kit::Detail::ParseCount(c.Text, count), c.Accepted) << '"' << c.Text << '"';
        EXPECT_EQ(count, c.Accepted ? c.Count : 7) << '"' << c.Text << '"';
    }
}
