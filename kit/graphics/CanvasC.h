/* The kit's C interface to canvases: raw pixel access for the closed
 * libraries that decode pictures into a canvas (Graphics::Canvas). Same
 * threading rule as kit/runtime/KitC.h: another thread calls these only while
 * it holds the GUI semaphore. */
#ifndef KIT_GRAPHICS_CANVASC_H
#define KIT_GRAPHICS_CANVASC_H

#include "kit/runtime/KitC.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ARGB words (0xAARRGGBB, not premultiplied), Stride pixels from row to row. */
typedef struct KitPixels {
    uint32_t* Pixels;
    int32_t Width;
    int32_t Height;
    int32_t Stride;
} KitPixels;

/* Locks a canvas's pixels: 0, or -1 (and nothing locked) when the object is
 * no canvas or has no pixels. KitCanvasUnlock marks the content changed. */
int32_t KitCanvasLock(KitObject canvas, KitPixels* pixels);
void KitCanvasUnlock(KitObject canvas);
/* The canvas's size without touching its pixels (a decoder asks it before it
 * decodes elsewhere): 0, or -1 (sizes 0) when the object is no canvas. */
int32_t KitCanvasGetSize(KitObject canvas, int32_t* width, int32_t* height);

#ifdef __cplusplus
}
#endif

#endif
