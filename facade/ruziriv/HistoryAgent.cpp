/*
 * Records what was watched in a linked list that holds no two matching entries. AddHistory either
 * inserts at once or parks the entry in PendingEntry until InsertTimer fires; both ways end in
 * InsertHistory, which removes matches, appends and trims. MatchCriteria decides what counts as
 * the same entry. The group removals hand Traverse an argument and a number that selects the Visit
 * method to run on the nodes.
 */
#include "facade/ruziriv/HistoryAgent.h"

#include "core/structures/RefInt.h"

namespace RuziRiv {

namespace {

using Structures::HistoryInfo;

bool IsChannelType(int32_t type)
{
    return type == 0 || type == 5;
}

// Both absent matches; exactly one absent does not; both present ask `same`.
template <class T, class Same>
bool Both(const T* a, const T* b, Same same)
{
    if (!a || !b)
        return !a && !b;
    return same(*a, *b);
}

// Antenna and cable are kept apart: channel 7-1 on one does not match 7-1 on the other.
bool SameChannel(const Structures::HistoryChannelInfo& a, const Structures::HistoryChannelInfo& b)
{
    if (a.IsCable != b.IsCable || a.Source != b.Source)
        return false;
    return Both(a.Channel.Get(), b.Channel.Get(),
                [](const auto& x, const auto& y) { return x.Major == y.Major && x.Minor == y.Minor; });
}

bool SameMedia(const Structures::HistoryMediaInfo& a, const Structures::HistoryMediaInfo& b)
{
    return a.Path == b.Path && a.Number == b.Number;
}

}  // namespace

HistoryAgent::HistoryAgent()
{
    InsertTimer->OnSetBegin(InsertDelayMs);
    // No period is set, as each Restart is meant to bring one insertion; a further trigger would
    // find no pending entry and do nothing.
    InsertTimer->OnSetPeriod(0);
    InsertTimer->OnTrigger = Kit::SlotOf(this, &HistoryAgent::InsertHistorySlot);
}

void HistoryAgent::AddHistory(HistoryInfo* entry, bool deferred)
{
    if (deferred) {
        PendingEntry = entry;
        // The wait starts over with each deferred entry: one added at 0 s and another at 3 s leave
        // only the second, inserted at 8 s.
        InsertTimer->Restart();
        return;
    }
    // Without this, the older waiting entry would be inserted later and wrongly become the newest.
    PendingEntry = nullptr;
    InsertTimer->OnSetEnabled(false);
    InsertHistory(entry);
}

void HistoryAgent::InsertHistorySlot(Kit::XObject*)
{
    HistoryInfo* entry = PendingEntry;
    if (!entry)
        return;
    PendingEntry = nullptr;
    InsertHistory(entry);
}

void HistoryAgent::InsertHistory(HistoryInfo* entry)
{
    if (!entry)
        return;
    // Positions start at 1, so 0 ends the loop. The search starts again after each removal, since
    // removing a node shifts the positions behind it.
    while (int32_t position = LocateNode(entry))
        Delete(position);
    // Length is read after the removals, so the entry lands right behind the last one left. With
    // 32 others kept, it becomes number 33 and position 1 is dropped.
    Insert(Length() + 1, entry);
    // The oldest entries give way, never the one just recorded.
    while (Length() > Limit)
        Delete(1);
    Kit::Trace("app add history", entry->Type, Length());
}

HistoryInfo* HistoryAgent::GetHistory(int32_t n)
{
    Structures::DuLinkNode* node = GetNode(n);
    return node ? Kit::Cast<HistoryInfo>(node->data) : nullptr;
}

void HistoryAgent::DeleteAllHistory()
{
    Traverse(nullptr, 1);
}

void HistoryAgent::DeleteRFChannelHistory(bool isCable)
{
    Traverse(Kit::New<Structures::RefBool>(isCable), 2);
}

void HistoryAgent::DeleteSourceHistoryByType(int32_t type)
{
    Traverse(Kit::New<Structures::RefInt>(type), 3);
}

void HistoryAgent::Visit1(Kit::XObject*, Structures::DuLinkNode* node)
{
    // This removes the node being visited, so Traverse must not depend on it after the call.
    DeleteNode(node);
}

void HistoryAgent::Visit2(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    auto* isCable = Kit::Cast<Structures::RefBool>(argument);
    auto* entry = Kit::Cast<HistoryInfo>(node->data);
    // A channel entry without channel details stays, as its antenna/cable setting is not known.
    if (!isCable || !entry || !IsChannelType(entry->Type) || !entry->ChannelInfo)
        return;
    if (entry->ChannelInfo->IsCable == isCable->Value)
        DeleteNode(node);
}

void HistoryAgent::Visit3(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    auto* type = Kit::Cast<Structures::RefInt>(argument);
    auto* entry = Kit::Cast<HistoryInfo>(node->data);
    if (type && entry && entry->Type == type->Value)
        DeleteNode(node);
}

bool HistoryAgent::MatchCriteria(Kit::XObject* data, Kit::XObject* criteria)
{
    auto* a = Kit::Cast<HistoryInfo>(data);
    auto* b = Kit::Cast<HistoryInfo>(criteria);
    if (!a || !b)
        return false;
    // An entry added again as the same object matches itself, even if its type has no case below.
    if (a == b)
        return true;
    if (a->Type != b->Type)
        return false;
    switch (a->Type) {
    // Types 0 and 5 share the comparison but never match each other, because the types were
    // compared above.
    case 0:
    case 5:
        return Both(a->ChannelInfo.Get(), b->ChannelInfo.Get(), SameChannel);
    case 1:
        return Both(a->SourceInfo.Get(), b->SourceInfo.Get(),
                    [](const auto& x, const auto& y) { return x.Source == y.Source; });
    case 2:
        return Both(a->PhotoMediaInfo.Get(), b->PhotoMediaInfo.Get(), SameMedia);
    case 3:
        return Both(a->MusicMediaInfo.Get(), b->MusicMediaInfo.Get(), SameMedia);
    case 4:
        return Both(a->CECInfo.Get(), b->CECInfo.Get(),
                    [](const auto& x, const auto& y) { return x.Device == y.Device; });
    default:
        return false;
    }
}

}  // namespace RuziRiv
