// A bare DirectFB program: the headless (dummy) system with the display's
// options, a 960 x 540 ARGB window on the primary layer and a surface
// cleared and shown once, as the first frame of the TV's UI is. It prints
// "start: first frame NS RSS_KB" (the wall clock in nanoseconds and the
// resident high-water mark), the line the UI prints with TVUI_TRACE_START=1.

#include <directfb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long HighWaterKb()
{
    long kb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}

void Done(const char* phase)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "start: %s %lld %ld\n", phase, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                 HighWaterKb());
}

}  // namespace

int main()
{
    setenv("DFBARGS", "quiet,no-banner", 0);
    static char program[] = "bare_directfb";
    static char* arguments[] = {program, nullptr};
    int argumentCount = 1;
    char** argumentVector = arguments;
    if (DirectFBInit(&argumentCount, &argumentVector) != DFB_OK)
        return 1;
    DirectFBSetOption("system", "dummy");
    DirectFBSetOption("mode", "960x540");
    DirectFBSetOption("no-banner", nullptr);
    DirectFBSetOption("quiet", nullptr);
    DirectFBSetOption("no-cursor", nullptr);
    DirectFBSetOption("no-sighandler", nullptr);
    DirectFBSetOption("disable-module", "gl");
    DirectFBSetOption("disable-module", "gles2");
    DirectFBSetOption("memcpy", "libc");
    IDirectFB* dfb = nullptr;
    if (DirectFBCreate(&dfb) != DFB_OK)
        return 1;
    IDirectFBDisplayLayer* layer = nullptr;
    if (dfb->GetDisplayLayer(dfb, DLID_PRIMARY, &layer) != DFB_OK)
        return 1;
    layer->SetCooperativeLevel(layer, DLSCL_SHARED);
    DFBWindowDescription description {};
    description.flags = static_cast<DFBWindowDescriptionFlags>(DWDESC_CAPS | DWDESC_WIDTH | DWDESC_HEIGHT |
                                                               DWDESC_POSX | DWDESC_POSY | DWDESC_PIXELFORMAT);
    description.caps = DWCAPS_NODECORATION;
    description.width = 960;
    description.height = 540;
    description.pixelformat = DSPF_ARGB;
    IDirectFBWindow* window = nullptr;
    if (layer->CreateWindow(layer, &description, &window) != DFB_OK)
        return 1;
    IDirectFBSurface* surface = nullptr;
    window->GetSurface(window, &surface);
    window->SetOpacity(window, 0xFF);
    surface->Clear(surface, 0, 0, 0, 0);
    surface->Flip(surface, nullptr, DSFLIP_NONE);
    Done("first frame");
    surface->Release(surface);
    window->Release(window);
    layer->Release(layer);
    dfb->Release(dfb);
    return 0;
}
