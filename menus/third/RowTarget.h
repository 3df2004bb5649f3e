#pragma once

#include "kit/runtime/Kit.h"

#include <cstddef>

namespace MenuSystem {

// The class a row opens: included (`&NonMenuSystem::EnterPinDialog::ClassOf`)
// or, for a form of another area or one not built yet, looked up by its
// registered name (`"MenuSystem::CECSetupMenu"`; a class that is not
// registered opens nothing). A row without one (`nullptr`, `{}`) opens
// nothing, or what its page binds to it.
struct RowTarget {
    constexpr RowTarget() = default;
    constexpr RowTarget(std::nullptr_t) {}
    constexpr RowTarget(const char* name) : Name(name) {}
    constexpr RowTarget(const Kit::Class& (*type)()) : Type(type) {}

    // The class, or null for none.
    const Kit::Class* Resolve() const;

    const Kit::Class& (*Type)() = nullptr;
    const char* Name = nullptr;
};

}  // namespace MenuSystem
