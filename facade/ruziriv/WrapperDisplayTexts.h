#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Structures {
class VideoContentInfo;
}

namespace RuziRiv {

// The texts the screens show, a part of the settings object (RuziRiv::Wrapper
// derives from it): the time zone, the resolution, channel numbers and
// details, language names, the PC timing and the notices of failed
// acquisitions; and the caption services.
class WrapperDisplayTexts {
public:
    explicit WrapperDisplayTexts(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // The zone letters and "DT" or "ST"; null for an unknown zone.
    Kit::String GetTimeZoneAbbrev();
    // "480", "576", "720" or "1080" with "p" or "i"; null for other heights.
    Kit::String GetResolutionString(Structures::VideoContentInfo* video);
    // "5", "5-1" ("5-0" on a digital channel); "---" for major -2.
    Kit::String GetChannelNumberStr(bool isDigital, int32_t major, int32_t minor);
    // The English name of a three-letter language code; null when unknown.
    Kit::String GetFullLangName(const Kit::String& code);
    // The channel of the tuner window; the defaults without one.
    CurrentChannelInfo* GetCurrentChannelDetailInfo();
    // Caption services count from 0 here and from 1 in the middleware. The
    // setters do nothing under the OSD lock.
    ClosedCaptionService* GetCaptionService();
    void SetCaptionService(ClosedCaptionService* service);
    int32_t GetBasicCaptionService();
    int32_t GetAdvanceCaptionService();
    void SetBasicCaptionService(int32_t number);
    void SetAdvanceCaptionService(int32_t number);
    // The preferred service `number` through `set`, rendering held meanwhile.
    void SetPreferredCaptionService(const char* trace, int32_t number, int32_t (*set)(int32_t));

    // "eng", "fre" and "spa" (any case) in the menu language; another code
    // as it is when it starts with a to z; null otherwise.
    static Kit::String LanguageFromVELK(const Kit::String& code);
    // "1024x768/60Hz" of a valid PC signal, else null; "No Signal" while the
    // main window's source reports no signal (0x11).
    Kit::String GetVGAInfo(Structures::VideoContentInfo* video);
    // The notice of an acquired event's status; null for a status without one.
    Kit::String GetFailReasonString(int32_t status);

    // The acquisition status the event agent keeps for the main window's
    // source (the settings object's answer).
    virtual int32_t MainWindowAcquiredStatus() = 0;

protected:
    ~WrapperDisplayTexts() = default;

private:
    // The settings object's generic facade: its OSD lock, time zone, tuner
    // window and caption rendering.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
