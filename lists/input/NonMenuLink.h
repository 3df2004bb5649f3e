#pragma once

#include <cstdint>

#include "kit/runtime/Kit.h"

namespace Core {
class Group;
}

namespace Primitives {
class KeyRoutingForm;
}

namespace ListForm {

// The lists reach the non-menu system and its dialogs without naming them in
// code: by message to a class looked up by name (the program registers these
// classes at start-up), and by an is-a test against such a class.
inline constexpr const char* NonMenuSystemClass = "NonMenuSystem::NonMenuSystem";
inline constexpr const char* ExternalInputDialogClass = "NonMenuSystem::ExternalInputDialog";
inline constexpr const char* CecInputDialogClass = "NonMenuSystem::CecInputDialog";
inline constexpr const char* InputLabelingDialogClass = "NonMenuSystem::InputLabelingDialog";
inline constexpr const char* ChBrowserDialogClass = "NonMenuSystem::ChBrowserDialog";
inline constexpr const char* KeyPadClass = "NonMenuSystem::KeyPad";

// True when `object` is of the named class or derives from it; false when the
// class is not registered.
bool IsOfClass(Kit::XObject* object, const char* className);
// The dialog `parent` when it is of the named class and was opened by the
// non-menu system (its parent is the subsystem); else null.
Primitives::KeyRoutingForm* NonMenuOwner(Core::Group* parent, const char* className);
// Dispatches a message to the receivers of exactly the named class (every
// receiver when className is null). Nothing is sent to a class that is not
// registered: a message meant for one class never reaches everybody.
void SendToClass(int32_t id, Kit::XObject* data, int32_t param, const char* className);

}  // namespace ListForm
