/*
 * Fills a media problem event for C++ callers and, through the C entry point, for the media
 * library. The C function checks the object's class, converts the text and then runs the same
 * method.
 */
#include "core/messagedialogs/MediaEvent.h"

#include "core/events/ForeignObject.h"
#include "core/messagedialogs/Dialog.h"

namespace MessageDialogs {

MediaEvent* MediaEvent::Initialize(const Kit::Class* type, int32_t code, int32_t subCode, const Kit::String& text)
{
    Kit::Trace(">>>>MessageDialogs::MediaEvent.Initialize()<<<<<");
    // Tested before the first store, so a refused or null class leaves the event's earlier values
    // untouched.
    if (!type || !type->IsA(MediaDialog::ClassOf())) {
        Kit::Trace("Invalid dialog type");
        return this;
    }
    Type = type;
    Code = code;
    SubCode = subCode;
    String0 = text;
    return this;
}

}  // namespace MessageDialogs

// The class tables the media library creates the event from and names its
// dialogs with.
KIT_EXPORT_CLASS(MessageDialogs, MediaEvent)
KIT_EXPORT_CLASS(MessageDialogs, MediaInvalidFileFormatDialog)
KIT_EXPORT_CLASS(MessageDialogs, MediaNotSuppAudioCodecDialog)
KIT_EXPORT_CLASS(MessageDialogs, MediaNotSuppAudioSampDialog)
KIT_EXPORT_CLASS(MessageDialogs, MediaNotSuppAudioBitRateDialog)

extern "C" KitObject MessageDialogsMediaEvent__Initialize(KitObject event, const KitClass* type, int32_t code,
                                                          int32_t subCode, KitString text)
{
    // The caller gets its own handle back whether or not the class matched.
    if (auto* media = Events::ExpectObject<MessageDialogs::MediaEvent>(event, "MessageDialogsMediaEvent__Initialize"))
        media->Initialize(type, code, subCode, Kit::String::FromC(text));
    return event;
}
