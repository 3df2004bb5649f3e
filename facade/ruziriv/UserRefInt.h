#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The parameter a form is opened with: it travels in the Data of a
// SubSystem::State and reaches the form's Initialize through the key-routing
// parameter. The form decides by Origin where its back and exit keys lead.
class UserRefInt : public Kit::XObject {
    KIT_CLASS(RuziRiv, UserRefInt, Kit::XObject)
public:
    explicit UserRefInt(int32_t value = 0, int32_t origin = 0) : Value(value), Origin(origin) {}

    bool Flag = false;                     // a per-form switch chosen by the opener
    int32_t Value = 0;                     // the argument: an option id, an index or a code
    int32_t Origin = 0;                    // MSG_FROM_MENUSYSTEM, MSG_FROM_NONMENUSYSTEM or MSG_FROM_QUICKMENU
    Kit::String Text;                      // an optional text, such as a caption to show
    bool Secret = false;                   // the text asked for is a secret (a network key, a password)
    Kit::String Withheld;                  // characters the text's store cannot keep (the keyboard offers none)
    Kit::Ref<Kit::XObject> Object {this};  // an optional object, such as the key that opened the form
};

}  // namespace RuziRiv
