/*
 * Keeps key and value strings in a linked chain that gives the order, with a hash index beside it
 * that finds a node by key. Inserting and removing change both together, and the count with them.
 * The index holds views into the nodes' own key strings, so a key must not change while its node
 * is indexed. Single and prefix removal share one unlinking helper; clearing frees the nodes
 * directly and resets the chain's fields.
 */
#include "core/store/DoubleChain.h"

#include <new>

namespace {

DoubleChainNode* FindNode(const DoubleChain* chain, std::string_view key)
{
    const auto found = chain->index.find(key);
    return found == chain->index.end() ? nullptr : found->second;
}

void Unlink(DoubleChain* chain, DoubleChainNode* node)
{
    if (chain->cursor == node)
        chain->cursor = node->next;
    if (node->previous)
        node->previous->next = node->next;
    else
        chain->first = node->next;
    if (node->next)
        node->next->previous = node->previous;
    --chain->count;
    // Erased before the delete, since the index compares against key text that the node owns.
    chain->index.erase(node->key);
    delete node;
}

}  // namespace

int32_t DC_Insert(DoubleChain* chain, std::string_view key, std::string_view value)
{
    if (!chain || key.empty() || value.empty())
        return DC_INVALID_ARGUMENT;
    try {
        if (DoubleChainNode* existing = FindNode(chain, key)) {
            if (existing->value != value)
                existing->value.assign(value);
            return DC_OK;
        }
        auto* node = new DoubleChainNode {std::string(key), std::string(value), nullptr, nullptr};
        try {
            // The view must come from node->key, not from the caller's key, whose text may be gone
            // after the call. Indexing comes before linking, so if it throws, freeing the node is
            // enough to leave the chain as it was.
            chain->index.emplace(node->key, node);
        } catch (const std::bad_alloc&) {
            delete node;
            throw;
        }
        if (!chain->first) {
            chain->first = node;
        } else {
            // No tail is stored, so a new key walks the whole chain; replacing a value does not.
            DoubleChainNode* last = chain->first;
            while (last->next)
                last = last->next;
            last->next = node;
            node->previous = last;
        }
        ++chain->count;
        return DC_OK;
    } catch (const std::bad_alloc&) {
        return DC_OUT_OF_MEMORY;
    }
}

const char* DC_Search(std::string_view key, const DoubleChain* chain)
{
    if (!chain || key.empty())
        return nullptr;
    const DoubleChainNode* node = FindNode(chain, key);
    return node ? node->value.c_str() : nullptr;
}

int32_t DC_Delete(DoubleChain* chain, std::string_view key)
{
    if (!chain)
        return DC_INVALID_ARGUMENT;
    DoubleChainNode* node = key.empty() ? nullptr : FindNode(chain, key);
    if (!node)
        return DC_NOT_FOUND;
    Unlink(chain, node);
    return DC_OK;
}

int32_t DC_AdvanceDelete(DoubleChain* chain, std::string_view prefix)
{
    if (!chain)
        return DC_INVALID_ARGUMENT;
    if (prefix.empty())
        return DC_NOT_FOUND;
    DoubleChainNode* node = chain->first;
    while (node) {
        // Read first, because Unlink frees node.
        DoubleChainNode* next = node->next;
        if (std::string_view(node->key).starts_with(prefix))
            Unlink(chain, node);
        node = next;
    }
    return DC_OK;
}

int32_t DC_Clear(DoubleChain* chain)
{
    if (!chain)
        return DC_INVALID_ARGUMENT;
    DoubleChainNode* node = chain->first;
    while (node) {
        DoubleChainNode* next = node->next;
        delete node;
        node = next;
    }
    chain->first = nullptr;
    chain->count = 0;
    chain->cursor = nullptr;
    chain->index.clear();
    return DC_OK;
}

int32_t DC_Dump(DoubleChain* chain, const char** keyOut, const char** valueOut)
{
    if (!chain)
        return DC_INVALID_ARGUMENT;
    if (!keyOut || !valueOut) {
        chain->cursor = chain->first;
        return DC_INVALID_ARGUMENT;
    }
    // The cursor is null past the last node: after a restart, two nodes give 0, 0, then 2 until
    // the next restart.
    if (!chain->cursor)
        return DC_END_OF_ITERATION;
    *keyOut = chain->cursor->key.c_str();
    *valueOut = chain->cursor->value.c_str();
    chain->cursor = chain->cursor->next;
    return DC_OK;
}

int32_t DC_GetNum(const DoubleChain* chain)
{
    return chain ? chain->count : 0;
}
