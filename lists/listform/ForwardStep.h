#pragma once

#include "lists/listform/ListClass.h"

namespace ListForm {

// The increase key of a list whose last row hands that key on: the list
// scrolls one item forward; when it moved it signals OnFocusOption (when the
// data moved under the same focused row) and FocusMove and keeps the key
// (answers the list). At the last item nothing moves and the answer is null,
// so the key goes on to the list's owner, which moves its own focus.
Kit::XObject* StepForwardOrLeave(ListClass* list);

}  // namespace ListForm
