#pragma once

#include "core/structures/DuLinkList.h"
#include "core/structures/HistoryInfo.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The history of what the viewer watched: tuned channels, selected inputs and
// HDMI-CEC devices, each at most once, oldest first (position 1). A re-used
// entry moves to the end. Source changes are recorded 5 seconds late, so that
// inputs passed through quickly stay out; channel changes at once.
//
// Entry types: 0 a channel of the tuner of source type 1, 5 a channel of the
// tuner of source type 12, 1 an input, 2 and 3 media entries, 4 an HDMI-CEC
// device on an input.
class HistoryAgent : public Structures::DuLinkList {
    KIT_CLASS(RuziRiv, HistoryAgent, Structures::DuLinkList)
public:
    static constexpr int32_t Limit = 32;
    static constexpr int32_t InsertDelayMs = 5000;

    HistoryAgent();

    // Deferred: the entry waits InsertDelayMs (a later deferred entry takes
    // its place). Not deferred: a waiting entry is dropped and this one is
    // inserted at once.
    void AddHistory(Structures::HistoryInfo* entry, bool deferred);
    void InsertHistorySlot(Kit::XObject* sender);
    // Removes every entry matching this one, then appends it as the newest;
    // a full history gives up its oldest entry. Null is ignored.
    void InsertHistory(Structures::HistoryInfo* entry);

    int32_t GetHistoryNum() { return Length(); }
    // The entry at position n (1 = oldest), or null.
    Structures::HistoryInfo* GetHistory(int32_t n);
    void DeleteAllHistory();
    // Removes the channel entries (types 0 and 5) recorded with this
    // antenna/cable setting.
    void DeleteRFChannelHistory(bool isCable);
    void DeleteSourceHistoryByType(int32_t type);

    bool CompareData(Kit::XObject* a, Kit::XObject* b) override { return MatchCriteria(a, b); }
    // Visit1 removes every node, Visit2 the channel entries of the
    // antenna/cable setting in a Structures::RefBool, Visit3 the entries of
    // the type in a Structures::RefInt.
    void Visit1(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    void Visit2(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    void Visit3(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // Two entries match when they are of the same type and name the same
    // channel, input, media item or device.
    bool MatchCriteria(Kit::XObject* data, Kit::XObject* criteria) override;

    Kit::Ref<Core::Timer> InsertTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Structures::HistoryInfo> PendingEntry {this};
};

}  // namespace RuziRiv
