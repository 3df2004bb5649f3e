#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The settings store keeps its entries in a doubly linked, non-circular chain.
// Keys are unique and compared byte for byte; the chain order is the order in
// which keys were first inserted, and it is the order of lines in the file.

// Result codes of the chain operations.
enum : int32_t {
    DC_OK = 0,
    DC_OUT_OF_MEMORY = 1,
    DC_END_OF_ITERATION = 2,
    DC_NOT_FOUND = 3,
    DC_INVALID_ARGUMENT = 4,
};

struct DoubleChainNode {
    std::string key;
    std::string value;
    DoubleChainNode* previous = nullptr;
    DoubleChainNode* next = nullptr;
};

struct DoubleChain {
    DoubleChainNode* first = nullptr;
    int32_t count = 0;
    // The walk position of DC_Dump. Each chain has its own, and removing the
    // node it points at moves it on, so a walk never touches a freed node.
    DoubleChainNode* cursor = nullptr;
    // The nodes by their keys (each view reads its node's key), so that a
    // look-up does not walk the chain: the program reads settings on every
    // key press.
    std::unordered_map<std::string_view, DoubleChainNode*> index;
};

// Inserts key with value, or replaces the value of an existing key in place.
// An identical value changes nothing. A new key is appended after the last node.
// Returns 4 when the chain is missing or key or value is empty, 1 when memory
// runs out, else 0.
int32_t DC_Insert(DoubleChain* chain, std::string_view key, std::string_view value);

// The stored value of key (not a copy), or null when absent.
const char* DC_Search(std::string_view key, const DoubleChain* chain);

// Unlinks and frees the node with exactly this key: 0, or 3 when absent.
int32_t DC_Delete(DoubleChain* chain, std::string_view key);

// Unlinks and frees every node whose key begins with prefix: 0 (also when
// nothing matched), or 3 when the prefix is empty.
int32_t DC_AdvanceDelete(DoubleChain* chain, std::string_view prefix);

// Frees every node.
int32_t DC_Clear(DoubleChain* chain);

// Walks the chain. With either output missing the walk restarts at the first
// node and 4 is returned; otherwise the current node's key and value (not
// copies) are given and 0 is returned, or 2 once the walk is past the end.
int32_t DC_Dump(DoubleChain* chain, const char** keyOut, const char** valueOut);

// The number of nodes.
int32_t DC_GetNum(const DoubleChain* chain);
