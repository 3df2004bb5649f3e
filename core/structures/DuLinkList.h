#pragma once

#include "kit/runtime/Object.h"

#include <cstdint>

namespace Structures {

// One link of a DuLinkList: the object it carries and its two neighbours.
// A node that is in a list always has both neighbours (the list is circular
// through its sentinel); a node that was unlinked has neither.
class DuLinkNode : public Kit::XObject {
    KIT_CLASS(Structures, DuLinkNode, Kit::XObject)
public:
    Kit::Ref<DuLinkNode> next {this};
    Kit::Ref<Kit::XObject> data {this};
    Kit::Ref<DuLinkNode> previous {this};

    DuLinkNode* OnGetnext() { return next; }
    void OnSetnext(DuLinkNode* value) { next = value; }
    Kit::XObject* OnGetdata() { return data; }
    void OnSetdata(Kit::XObject* value) { data = value; }
    DuLinkNode* OnGetprevious() { return previous; }
    void OnSetprevious(DuLinkNode* value) { previous = value; }

    // True while the node is part of a list.
    bool IsLinked() const { return next.Get() != nullptr; }
};

// A doubly linked list of objects, circular through the sentinel Head (whose
// data is null). Positions count from 1 at the node after Head. The list
// never holds the same object twice (as CompareData decides). Subclasses
// adjust comparison, matching and what a traversal does to each node through
// the virtual hooks; the message agent, the event agent, the widget registry
// and the history agent are built this way.
//
// Every operation tolerates a missing sentinel and then answers 0, false or
// null. Out-of-range positions and null data find nothing.
class DuLinkList : public Kit::XObject {
    KIT_CLASS(Structures, DuLinkList, Kit::XObject)
public:
    DuLinkList();

    // The sentinel; created by Init.
    Kit::Ref<DuLinkNode> Head {this};

    // Creates the sentinel once and answers it.
    DuLinkNode* Init();
    bool Empty();
    int32_t Length();
    // The node at position n (1-based), or null.
    DuLinkNode* GetNode(int32_t n);
    // The position of the first node whose data CompareData-equals data, or 0.
    int32_t LocateNode(Kit::XObject* data);
    // Links a node for data in front of the node at position and answers
    // position; appends when position is beyond the end (answering the new
    // length) or below 1 (answering 0). Data already in the list is not
    // added again: the answer is then its position.
    int32_t Insert(int32_t position, Kit::XObject* data);
    // Unlinks the node at position n and answers its data (null when n is
    // out of range).
    Kit::XObject* Delete(int32_t n);
    // Unlinks the first node whose data CompareData-equals data and answers
    // its former position, or 0.
    int32_t DeleteData(Kit::XObject* data);
    // Unlinks node; null, the sentinel and nodes that are not linked are
    // ignored.
    void DeleteNode(DuLinkNode* node);
    // Unlinks every node.
    void Clear();
    // Visits the nodes from first to last (Traverse) or last to first
    // (TraverseBack) with Visit2 for kind 2, Visit3 for kind 3 and Visit1 for
    // any other kind. A visitor may unlink any node, including the one it is
    // visiting: the walk covers the nodes that were in the list when it began
    // and skips those unlinked before their turn. Nodes linked during the
    // walk are left for the next one.
    void Traverse(Kit::XObject* argument, int32_t kind);
    void TraverseBack(Kit::XObject* argument, int32_t kind);
    // The first node whose data matches criteria by MatchCriteria, or null.
    DuLinkNode* FindNode(Kit::XObject* criteria);

    // Equality of list entries; the base compares identity.
    virtual bool CompareData(Kit::XObject* a, Kit::XObject* b);
    // Traversal hooks; the base does nothing.
    virtual void Visit1(Kit::XObject* argument, DuLinkNode* node);
    virtual void Visit2(Kit::XObject* argument, DuLinkNode* node);
    virtual void Visit3(Kit::XObject* argument, DuLinkNode* node);
    // Search predicate of FindNode; the base matches two RefInt boxes of
    // equal value, or the same object.
    virtual bool MatchCriteria(Kit::XObject* data, Kit::XObject* criteria);

private:
    void Walk(Kit::XObject* argument, int32_t kind, bool forward);
    void Unlink(DuLinkNode* node);
    void LinkBefore(DuLinkNode* successor, Kit::XObject* data);
};

}  // namespace Structures
