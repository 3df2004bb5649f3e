/*
 * Checks a circular, doubly linked list with a head node: where entries are linked, how they are
 * found and removed, and what a walk does when its visitor changes the list. Filled builds a list
 * of numbered probes, a test works on it, and Ids turns the result into text such as "1 2 3" for
 * comparison. RecordingList logs the visits of a walk and can run extra work inside them.
 * Positions count from 1, and the last test follows the lifetime of the data through the runtime's
 * turns.
 */
#include "core/structures/DuLinkList.h"
#include "core/structures/RefInt.h"
#include "kit/runtime/RuntimeSupport.h"

#include <functional>
#include <string>
#include <vector>

using KitTest::IsAlive;
using KitTest::Probe;
using Structures::DuLinkList;
using Structures::DuLinkNode;

namespace {

// A list whose visits are recorded and can be given extra work.
class RecordingList : public DuLinkList {
    KIT_CLASS(Test, RecordingList, Structures::DuLinkList)
public:
    void Visit1(Kit::XObject* argument, DuLinkNode* node) override { Seen(1, argument, node); }
    void Visit2(Kit::XObject* argument, DuLinkNode* node) override { Seen(2, argument, node); }
    void Visit3(Kit::XObject* argument, DuLinkNode* node) override { Seen(3, argument, node); }

    std::vector<std::string> Visits;
    // Runs inside a visit, after the visit is recorded, so the log is complete even if the work
    // unlinks the node or clears the list.
    std::function<void(DuLinkNode*)> OnVisit;

private:
    // Writes the hook number, the probe's id and a mark for a non-null argument: hook 2 on probe 3
    // gives "2:3", hook 1 on probe 1 with an argument "1:1+arg". Data that is not a probe shows as
    // a question mark.
    void Seen(int hook, Kit::XObject* argument, DuLinkNode* node)
    {
        auto* probe = Kit::Cast<Probe>(node->data);
        Visits.push_back(std::to_string(hook) + ":" + (probe ? std::to_string(probe->Id) : "?") +
                         (argument ? "+arg" : ""));
        if (OnVisit)
            OnVisit(node);
    }
};

// A list that treats integer boxes of equal value as the same entry.
class ValueList : public DuLinkList {
    KIT_CLASS(Test, ValueList, Structures::DuLinkList)
public:
    // Insert asks CompareData whether an entry is already linked. Handing the question to
    // MatchCriteria, which compares integer boxes by value, makes two boxes holding 5 one entry.
    bool CompareData(Kit::XObject* a, Kit::XObject* b) override { return MatchCriteria(a, b); }
};

std::string Ids(DuLinkList* list)
{
    std::string text;
    // GetNode answers null one past the last entry, which ends the loop; an empty list gives an
    // empty text.
    for (int32_t n = 1; DuLinkNode* node = list->GetNode(n); ++n) {
        auto* probe = Kit::Cast<Probe>(node->data);
        text += (text.empty() ? "" : " ") + (probe ? std::to_string(probe->Id) : std::string("?"));
    }
    return text;
}

class DuLinkListTest : public KitTest::RuntimeTest {
protected:
    // A pinned list holding probes 1..count, appended in order.
    Kit::Pin<RecordingList> Filled(int count)
    {
        Kit::Pin<RecordingList> list = Kit::New<RecordingList>();
        // Position 0 appends, so in a fresh list each probe's id equals its position.
        for (int id = 1; id <= count; ++id)
            list->Insert(0, Kit::New<Probe>(id));
        return list;
    }
};

TEST_F(DuLinkListTest, InsertAnswersThePositionItLinkedAt)
{
    struct Case {
        int Count;
        int32_t Position;
        int32_t Expected;
        const char* Order;
    };
    // A position from 1 to the length plus one is where the new entry ends up: 2 in a list of
    // three gives "1 9 2 3". A larger one is cut to the end, so 10 answers 4. Zero and negative
    // positions append as well, but answer 0 instead of the place.
    const Case cases[] = {
        {0, 1, 1, "9"},       {0, 0, 0, "9"},       {3, 10, 4, "1 2 3 9"}, {3, 4, 4, "1 2 3 9"},  {3, 1, 1, "9 1 2 3"},
        {3, 2, 2, "1 9 2 3"}, {3, 3, 3, "1 2 9 3"}, {3, 0, 0, "1 2 3 9"},  {3, -7, 0, "1 2 3 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.Count) + ", position " + std::to_string(c.Position));
        auto list = Filled(c.Count);
        EXPECT_EQ(list->Insert(c.Position, Kit::New<Probe>(9)), c.Expected);
        EXPECT_EQ(Ids(list), c.Order);
        EXPECT_EQ(list->Length(), c.Count + 1);
    }
}

TEST_F(DuLinkListTest, SameObjectIsNeverLinkedTwice)
{
    auto list = Filled(3);
    Kit::XObject* second = list->GetNode(2)->data;
    // Inserting a linked object answers the position it already has and does not move it, whatever
    // position was asked for.
    EXPECT_EQ(list->Insert(1, second), 2);
    EXPECT_EQ(list->Insert(0, second), 2);
    EXPECT_EQ(Ids(list), "1 2 3");

    // A subclass decides what counts as the same entry.
    Kit::Pin<ValueList> values = Kit::New<ValueList>();
    EXPECT_EQ(values->Insert(0, Kit::New<Structures::RefInt>(5)), 0);
    EXPECT_EQ(values->Insert(1, Kit::New<Structures::RefInt>(7)), 1);
    // The list holds 7 and then 5 by now, since 7 was put at position 1. The new box with 5
    // matches the entry at position 2, so 2 is the answer and the length stays at two.
    EXPECT_EQ(values->Insert(0, Kit::New<Structures::RefInt>(5)), 2);
    EXPECT_EQ(values->Length(), 2);
}

TEST_F(DuLinkListTest, OutOfRangePositionsFindNothingAndChangeNothing)
{
    auto list = Filled(3);
    for (int32_t n : {0, -1, 4, 100}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(list->GetNode(n), nullptr);
        EXPECT_EQ(list->Delete(n), nullptr);
    }
    EXPECT_EQ(Ids(list), "1 2 3");
    EXPECT_EQ(list->LocateNode(nullptr), 0);
    EXPECT_EQ(list->DeleteData(nullptr), 0);
    EXPECT_EQ(list->FindNode(nullptr), nullptr);
    list->DeleteNode(nullptr);
    // The head is the fixed point of the ring and holds no entry, so a request to delete it is
    // ignored.
    list->DeleteNode(list->Head);
    EXPECT_EQ(Ids(list), "1 2 3");

    auto empty = Filled(0);
    EXPECT_TRUE(empty->Empty());
    EXPECT_EQ(empty->Length(), 0);
    EXPECT_EQ(empty->Delete(1), nullptr);
    // In an empty list the head points to itself both ways, so linking the first entry needs no
    // null links.
    EXPECT_EQ(empty->Head->next.Get(), empty->Head.Get());
    EXPECT_EQ(empty->Head->previous.Get(), empty->Head.Get());
}

TEST_F(DuLinkListTest, DeletingUnlinksAndAnswersWhatWasThere)
{
    auto list = Filled(4);
    Kit::XObject* third = list->GetNode(3)->data;
    EXPECT_EQ(list->LocateNode(third), 3);
    // Deleting by data answers the position the entry had, and 0 once it is no longer linked.
    // Delete by position answers the data itself.
    EXPECT_EQ(list->DeleteData(third), 3);
    EXPECT_EQ(list->DeleteData(third), 0);
    EXPECT_EQ(Kit::Cast<Probe>(list->Delete(1))->Id, 1);
    EXPECT_EQ(Ids(list), "2 4");

    DuLinkNode* last = list->GetNode(2);
    list->DeleteNode(last);
    list->DeleteNode(last);  // no longer linked: nothing happens
    EXPECT_EQ(Ids(list), "2");
    // Ids follows positions from the front, so the backward link is checked here: the entry before
    // the head must be the last one, which is now also the first.
    EXPECT_EQ(list->Head->previous->data.Get(), list->GetNode(1)->data.Get());

    list->Clear();
    EXPECT_TRUE(list->Empty());
    EXPECT_EQ(list->Insert(1, Kit::New<Probe>(5)), 1);
    EXPECT_EQ(Ids(list), "5");
}

TEST_F(DuLinkListTest, TraversalVisitsInOrderThroughTheHookOfItsKind)
{
    auto list = Filled(3);
    Kit::Pin<Probe> argument = Kit::New<Probe>(0);
    list->Traverse(argument, 1);
    list->TraverseBack(nullptr, 2);
    list->Traverse(nullptr, 3);
    // Kinds 1, 2 and 3 pick the hook of that number. A kind outside these, such as 7, falls back
    // to Visit1, which gives the last three records.
    list->Traverse(nullptr, 7);
    EXPECT_EQ(list->Visits, (std::vector<std::string> {"1:1+arg", "1:2+arg", "1:3+arg", "2:3", "2:2", "2:1", "3:1",
                                                       "3:2", "3:3", "1:1", "1:2", "1:3"}));
}

TEST_F(DuLinkListTest, VisitorsMayUnlinkAndLinkDuringTheWalk)
{
    struct Case {
        const char* Name;
        bool Backward;
        std::function<void(RecordingList*, DuLinkNode*)> Work;
        std::vector<std::string> Visits;
        const char* After;
    };
    // A walk covers the nodes that were linked when it began, less those unlinked before their
    // turn. Each case lists the visits expected and the list left afterwards.
    const Case cases[] = {
        {"unlink the visited node",
         false,
         [](RecordingList* list, DuLinkNode* node) { list->DeleteNode(node); },
         {"1:1", "1:2", "1:3", "1:4"},
         ""},
        {"unlink the visited node, backward",
         true,
         [](RecordingList* list, DuLinkNode* node) { list->DeleteNode(node); },
         {"1:4", "1:3", "1:2", "1:1"},
         ""},
        {"unlink the following node",
         false,
         [](RecordingList* list, DuLinkNode* node) {
             // Node 2 is unlinked while 1 is being visited, so the walk must go on to 3 and not
             // follow a successor it noted earlier.
             if (Kit::Cast<Probe>(node->data)->Id == 1)
                 list->DeleteNode(node->next);
         },
         {"1:1", "1:3", "1:4"},
         "1 3 4"},
        {"unlink the visited and the following node",
         false,
         [](RecordingList* list, DuLinkNode* node) {
             if (Kit::Cast<Probe>(node->data)->Id != 2)
                 return;
             // The following node goes first, while the visited node is still linked and its next
             // link can be relied on.
             list->DeleteNode(node->next);
             list->DeleteNode(node);
         },
         {"1:1", "1:2", "1:4"},
         "1 4"},
        {"link new nodes",
         false,
         [](RecordingList* list, DuLinkNode* node) {
             if (Kit::Cast<Probe>(node->data)->Id == 2) {
                 // From "1 2 3 4" the first insert gives "1 2 3 4 8" and the second "1 2 3 9 4 8".
                 // Neither new node is visited, although 9 lies ahead of the walk and before 4.
                 list->Insert(0, Kit::New<Probe>(8));
                 list->Insert(4, Kit::New<Probe>(9));
             }
         },
         {"1:1", "1:2", "1:3", "1:4"},
         "1 2 3 9 4 8"},
        {"clear the list", false, [](RecordingList* list, DuLinkNode*) { list->Clear(); }, {"1:1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto list = Filled(4);
        // The hook is stored in the list it works on, so it captures a plain pointer and not a pin
        // on its own owner.
        RecordingList* raw = list;
        list->OnVisit = [raw, &c](DuLinkNode* node) { c.Work(raw, node); };
        if (c.Backward)
            list->TraverseBack(nullptr, 1);
        else
            list->Traverse(nullptr, 1);
        EXPECT_EQ(list->Visits, c.Visits);
        EXPECT_EQ(Ids(list), c.After);
        // The hook refers to the current case, so it is dropped before the list is let go.
        list->OnVisit = nullptr;
    }
}

TEST_F(DuLinkListTest, FindNodeMatchesIntegerBoxesByValueAndOtherDataByIdentity)
{
    Kit::Pin<DuLinkList> list = Kit::New<DuLinkList>();
    Kit::Pin<Probe> probe = Kit::New<Probe>(1);
    list->Insert(0, Kit::New<Structures::RefInt>(4));
    list->Insert(0, probe.Get());
    list->Insert(0, Kit::New<Structures::RefInt>(6));

    Kit::Pin<Structures::RefInt> six = Kit::New<Structures::RefInt>(6);
    Kit::Pin<Structures::RefInt> five = Kit::New<Structures::RefInt>(5);
    Kit::Pin<Probe> other = Kit::New<Probe>(2);
    // The box searched for is not the one in the list, but its value 6 is equal, so the third node
    // is found. A probe is found only as the same object.
    EXPECT_EQ(list->FindNode(six), list->GetNode(3));
    EXPECT_EQ(list->FindNode(probe), list->GetNode(2));
    EXPECT_EQ(list->FindNode(five), nullptr);
    EXPECT_EQ(list->FindNode(other), nullptr);
    // Equal values are a match, not the same entry: the base still links both.
    EXPECT_EQ(list->Insert(0, six.Get()), 0);
    EXPECT_EQ(list->Length(), 4);
}

TEST_F(DuLinkListTest, ListKeepsItsDataAliveAndLetsUnlinkedDataGo)
{
    {
        auto list = Filled(3);
        KitTest::RunTurn();
        EXPECT_TRUE(IsAlive(1) && IsAlive(2) && IsAlive(3));

        // Delete just unlinks; the probe is checked after the next turn, when nothing refers to it
        // any more.
        list->Delete(2);
        KitTest::RunTurn();
        EXPECT_FALSE(IsAlive(2));
        EXPECT_TRUE(IsAlive(1) && IsAlive(3));
    }
    // The circular nodes and their data go with the list (the fixture checks
    // that nothing is left).
    KitTest::RunTurn();
    EXPECT_FALSE(IsAlive(1) || IsAlive(3));
}

}  // namespace
