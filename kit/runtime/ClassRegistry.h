#pragma once

#include "kit/runtime/Class.h"

#include <string_view>
#include <vector>

// Class values found by their name ("Unit::Class"). Code of a lower layer
// that has to hand over a class of a higher one (a form to open, say) names
// it instead of including its header; the program registers those classes
// once at start-up. GUI thread only.
//
//   Kit::RegisterClass(NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());   // start-up
//   const Kit::Class* dialog = Kit::FindClass("NonMenuSystem::ConfirmMultiOptionDialog");
namespace Kit {

// Registering a class again changes nothing.
void RegisterClass(const Class& cls);
// The registered class of exactly that name, or null.
const Class* FindClass(std::string_view name);
// Every registered class, in the order registered.
const std::vector<const Class*>& RegisteredClasses();

}  // namespace Kit
