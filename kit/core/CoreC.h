/* The C entries of the kit's Core unit for the closed libraries: deliver an
 * event to a group (the root view), find a view's root, fill a key event,
 * update the screen. Thin layers over Core::Group, Core::View, Core::KeyEvent
 * and Core::Root; every object argument may be null (the call then does
 * nothing and answers null or an empty rectangle).
 *
 * Exported class tables: __vmt_CoreEvent, __vmt_CoreKeyEvent, __vmt_CoreRoot. */
#ifndef KIT_CORE_COREC_H
#define KIT_CORE_COREC_H

#include <stdint.h>

#include "kit/runtime/KitC.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A screen rectangle; right and bottom lie outside. */
typedef struct KitRect {
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
} KitRect;

extern const KitClass* const __vmt_CoreEvent;
extern const KitClass* const __vmt_CoreKeyEvent;
extern const KitClass* const __vmt_CoreRoot;

/* Along the focus path of the group; answers the handler or null. */
KitObject CoreGroup__DispatchEvent(KitObject group, KitObject event);
/* To every view of the group until one handles it; answers the handler. */
KitObject CoreGroup__Broadcast(KitObject group, KitObject event);
KitObject CoreView__GetRoot(KitObject view);
/* Stores the key code and the down flag (non-zero: pressed); answers the event. */
KitObject CoreKeyEvent_Initialize(KitObject event, int32_t code, int32_t down);
/* Draws the dirty area into the OSD surface; answers it (empty: nothing changed). */
KitRect CoreRoot_Update(KitObject root);

#ifdef __cplusplus
}
#endif

#endif /* KIT_CORE_COREC_H */
