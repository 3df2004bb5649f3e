#include "media/wrapper/MediaWrapper.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

#include <cstdio>

namespace Media {

void MediaWrapper::DorvInitialize(bool dlna, bool renderer, bool)
{
    if (DorvInitialized)
        return;
    const int32_t result = DorvInit();
    if (result != 0) {
        DorvInitialized = false;
        Kit::Trace("DorvInit() error, return", result);
        return;
    }
    DorvInitialized = true;
    DmrEnabled = renderer;
    DlnaEnabled = dlna;
    if (!dlna)
        SetEnableDlna(DORV_MEDIA_ENABLE_NONE);
    else if (!renderer)
        SetEnableDlna(DORV_MEDIA_ENABLE_DMP);
    else
        SetEnableDlna(DORV_MEDIA_ENABLE_DMP | DORV_MEDIA_ENABLE_DMR);
    Kit::Trace("DorvInit() OK");
}

void MediaWrapper::SetEnableDlna(int32_t flags)
{
    Kit::Trace("-- Gui: DorvMediaEnableDLNA --", flags);
    DlnaEnabled = (flags & DORV_MEDIA_ENABLE_DMP) != 0;
    DmrEnabled = (flags & DORV_MEDIA_ENABLE_DMR) != 0;
    DorvMediaEnableDLNA(globalDorv, flags);
}

void MediaWrapper::EnableDlna(int32_t flag)
{
    DorvMediaEnableDLNA(globalDorv, flag);
}

bool MediaWrapper::IsDmrConfiged()
{
    std::puts("DMR feature is disabled");
    return false;
}

}  // namespace Media
