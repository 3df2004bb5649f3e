#pragma once

#include "kit/core/Event.h"
#include "kit/forms/Form.h"

// The message dialogs of the media layer. The classes carry no views, texts
// or time-outs of their own: they name the kind of problem a media event
// reports (see MediaEvent.h), and the media layer passes their exported class
// tables as that name.

namespace MessageDialogs {

class Dialog : public Forms::Form {
    KIT_CLASS(MessageDialogs, Dialog, Forms::Form)
public:
    virtual void ParseEvent(Core::Event*) {}
    virtual void Open() {}
    virtual void Close() {}
    virtual void OkSlot(Kit::XObject*) {}
};

class MediaDialog : public Dialog {
    KIT_CLASS(MessageDialogs, MediaDialog, Dialog)
};

class MediaErrorDialog : public MediaDialog {
    KIT_CLASS(MessageDialogs, MediaErrorDialog, MediaDialog)
};

class MediaInvalidFileFormatDialog : public MediaErrorDialog {
    KIT_CLASS(MessageDialogs, MediaInvalidFileFormatDialog, MediaErrorDialog)
};

class MediaNotSuppAudioCodecDialog : public MediaErrorDialog {
    KIT_CLASS(MessageDialogs, MediaNotSuppAudioCodecDialog, MediaErrorDialog)
};

class MediaNotSuppAudioSampDialog : public MediaErrorDialog {
    KIT_CLASS(MessageDialogs, MediaNotSuppAudioSampDialog, MediaErrorDialog)
};

class MediaNotSuppAudioBitRateDialog : public MediaErrorDialog {
    KIT_CLASS(MessageDialogs, MediaNotSuppAudioBitRateDialog, MediaErrorDialog)
};

}  // namespace MessageDialogs
