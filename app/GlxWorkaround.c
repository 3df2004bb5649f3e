/* DirectFB's x11 system builds a pool of GLX surfaces when the X server offers
 * GLX, and crashes doing so on common servers. Answering "no configurations"
 * here keeps that pool off; the program never draws through OpenGL. */
#include <stddef.h>

void* glXChooseFBConfig(void* display, int screen, const int* attributes, int* count)
{
    (void)display;
    (void)screen;
    (void)attributes;
    if (count)
        *count = 0;
    return NULL;
}
