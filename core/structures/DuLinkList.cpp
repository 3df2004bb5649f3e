/*
 * Implements a doubly linked list closed into a ring through a sentinel node, Head, that carries
 * no data. Walks start beside the sentinel and stop on reaching it again; positions count from 1,
 * and a position lookup answers 0 when nothing is found. Insertions go through LinkBefore and
 * removals through Unlink, so once Init has made the ring it is changed in those two places.
 * Lookups by data compare with CompareData or, in FindNode, with MatchCriteria, and traversals
 * hand nodes to one of three visit methods.
 */
#include "core/structures/DuLinkList.h"

#include "core/structures/RefInt.h"

#include <vector>

namespace Structures {

DuLinkList::DuLinkList()
{
    Init();
}

DuLinkNode* DuLinkList::Init()
{
    // An existing ring is kept, so calling this again does not lose the nodes.
    if (!Head) {
        DuLinkNode* sentinel = Kit::New<DuLinkNode>();
        // A sentinel linked to itself is the empty ring, which spares LinkBefore a special case.
        sentinel->next = sentinel;
        sentinel->previous = sentinel;
        Head = sentinel;
    }
    return Head;
}

bool DuLinkList::Empty()
{
    return !Head || (Head->next.Get() == Head.Get() && Head->previous.Get() == Head.Get());
}

int32_t DuLinkList::Length()
{
    if (!Head)
        return 0;
    int32_t count = 0;
    for (DuLinkNode* node = Head->next; node && node != Head.Get(); node = node->next)
        ++count;
    return count;
}

DuLinkNode* DuLinkList::GetNode(int32_t n)
{
    if (!Head || n < 1)
        return nullptr;
    DuLinkNode* node = Head->next;
    for (int32_t position = 1; node && node != Head.Get(); node = node->next, ++position)
        if (position == n)
            return node;
    return nullptr;
}

int32_t DuLinkList::LocateNode(Kit::XObject* data)
{
    if (!Head || !data)
        return 0;
    int32_t position = 1;
    for (DuLinkNode* node = Head->next; node && node != Head.Get(); node = node->next, ++position)
        if (CompareData(node->data, data))
            return position;
    return 0;
}

int32_t DuLinkList::Insert(int32_t position, Kit::XObject* data)
{
    if (!Head)
        return 0;
    // Data already in the list is not linked twice; its present position is returned. LocateNode
    // does not find null data, so that is linked each time.
    if (int32_t existing = LocateNode(data))
        return existing;
    if (position < 1) {
        LinkBefore(Head, data);
        return 0;
    }
    int32_t current = 1;
    DuLinkNode* node = Head->next;
    for (; node && node != Head.Get(); node = node->next, ++current) {
        if (current == position) {
            LinkBefore(node, data);
            return position;
        }
    }
    // Past the end the data is appended and its real position returned: position 10 in a list of
    // two gives 3.
    LinkBefore(Head, data);
    return current;
}

// A null result means that there is no such position, or that the node held null.
Kit::XObject* DuLinkList::Delete(int32_t n)
{
    DuLinkNode* node = GetNode(n);
    if (!node)
        return nullptr;
    Kit::XObject* data = node->data;
    Unlink(node);
    return data;
}

int32_t DuLinkList::DeleteData(Kit::XObject* data)
{
    int32_t position = LocateNode(data);
    if (position)
        Unlink(GetNode(position));
    return position;
}

void DuLinkList::DeleteNode(DuLinkNode* node)
{
    // Unlinking the sentinel would break the ring.
    if (node && node != Head.Get())
        Unlink(node);
}

void DuLinkList::Clear()
{
    if (!Head)
        return;
    // Unlink moves Head->next on to the following node, so each round removes the first one.
    while (!Empty())
        Unlink(Head->next);
}

void DuLinkList::Traverse(Kit::XObject* argument, int32_t kind)
{
    Walk(argument, kind, true);
}

void DuLinkList::TraverseBack(Kit::XObject* argument, int32_t kind)
{
    Walk(argument, kind, false);
}

DuLinkNode* DuLinkList::FindNode(Kit::XObject* criteria)
{
    if (!Head || !criteria)
        return nullptr;
    for (DuLinkNode* node = Head->next; node && node != Head.Get(); node = node->next)
        if (MatchCriteria(node->data, criteria))
            return node;
    return nullptr;
}

bool DuLinkList::CompareData(Kit::XObject* a, Kit::XObject* b)
{
    return a == b;
}

void DuLinkList::Visit1(Kit::XObject*, DuLinkNode*) {}
void DuLinkList::Visit2(Kit::XObject*, DuLinkNode*) {}
void DuLinkList::Visit3(Kit::XObject*, DuLinkNode*) {}

// Two separate RefInt objects holding 5 match here, while CompareData, which compares pointers,
// tells them apart.
bool DuLinkList::MatchCriteria(Kit::XObject* data, Kit::XObject* criteria)
{
    if (data && data == criteria)
        return true;
    auto* value = Kit::Cast<RefInt>(data);
    auto* wanted = Kit::Cast<RefInt>(criteria);
    return value && wanted && value->Value == wanted->Value;
}

// The nodes to visit are taken first, so that whatever a visitor unlinks or
// links cannot lead the walk astray: a node unlinked before its turn is
// skipped, a node linked meanwhile waits for the next walk. No collection may
// run while the walk holds the nodes.
void DuLinkList::Walk(Kit::XObject* argument, int32_t kind, bool forward)
{
    if (!Head)
        return;
    Kit::NoCollection holding;
    std::vector<DuLinkNode*> nodes;
    DuLinkNode* first = forward ? Head->next.Get() : Head->previous.Get();
    for (DuLinkNode* node = first; node && node != Head.Get(); node = forward ? node->next.Get() : node->previous.Get())
        nodes.push_back(node);

    for (DuLinkNode* node : nodes) {
        if (!node->IsLinked())
            continue;
        switch (kind) {
        case 2:
            Visit2(argument, node);
            break;
        case 3:
            Visit3(argument, node);
            break;
        // Kinds other than 2 and 3 fall to Visit1.
        default:
            Visit1(argument, node);
            break;
        }
    }
}

void DuLinkList::Unlink(DuLinkNode* node)
{
    if (!node || !node->IsLinked())
        return;
    DuLinkNode* before = node->previous;
    DuLinkNode* after = node->next;
    if (before)
        before->next = after;
    if (after)
        after->previous = before;
    // The removed node no longer leads into the list, so a loop that unlinks must fetch its
    // neighbour beforehand.
    node->next = nullptr;
    node->previous = nullptr;
}

// The successor must be a linked node; giving the sentinel appends. In an empty list the node
// before is the sentinel itself, so both its links come to point at the new node.
void DuLinkList::LinkBefore(DuLinkNode* successor, Kit::XObject* data)
{
    DuLinkNode* node = Kit::New<DuLinkNode>();
    node->data = data;
    DuLinkNode* before = successor->previous;
    node->next = successor;
    node->previous = before;
    before->next = node;
    successor->previous = node;
}

}  // namespace Structures
