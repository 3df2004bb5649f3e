#pragma once

#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

// A media problem the media layer reports to the user interface: the dialog
// class that describes it (MessageDialogs::MediaDialog or a class derived from
// it, see Dialog.h), a code, a detail code and two texts. The media layer
// creates the event from the exported class table and initialises it through
// MessageDialogsMediaEvent__Initialize.

namespace MessageDialogs {

class MediaEvent : public Core::Event {
    KIT_CLASS(MessageDialogs, MediaEvent, Core::Event)
public:
    // Stores the dialog class, the codes and the first text, and answers the
    // event. A class that is not a media dialog is refused with a trace line
    // and nothing is stored.
    MediaEvent* Initialize(const Kit::Class* type, int32_t code, int32_t subCode, const Kit::String& text);

    const Kit::Class* OnGetType() { return Type; }
    void OnSetType(const Kit::Class* value) { Type = value; }
    int32_t OnGetCode() { return Code; }
    void OnSetCode(int32_t value) { Code = value; }
    int32_t OnGetSubCode() { return SubCode; }
    void OnSetSubCode(int32_t value) { SubCode = value; }
    Kit::String OnGetString0() { return String0; }
    void OnSetString0(const Kit::String& value) { String0 = value; }
    Kit::String OnGetString1() { return String1; }
    void OnSetString1(const Kit::String& value) { String1 = value; }

    const Kit::Class* Type = nullptr;
    int32_t Code = 0;
    int32_t SubCode = 0;
    Kit::String String0;
    Kit::String String1;
};

}  // namespace MessageDialogs

extern "C" {
// The initialiser the media library calls on an event it created from
// __vmt_MessageDialogsMediaEvent; answers the event. An object of another
// class is left alone (with a diagnostic line).
KitObject MessageDialogsMediaEvent__Initialize(KitObject event, const KitClass* type, int32_t code, int32_t subCode,
                                               KitString text);
}
