/* The kit's C interface: what the closed libraries (the media service layer
 * above all) link against, and the calls the GUI loop makes between events.
 * Every function is a thin layer over the C++ runtime.
 *
 * Threads: the GUI thread owns all objects. Another thread may call these
 * functions only while it holds the GUI semaphore, which the GUI thread holds
 * around each section of its loop; KitReclaimMemory called from such a thread
 * does nothing (collection runs only on the GUI thread, between turns). */
#ifndef KIT_RUNTIME_KITC_H
#define KIT_RUNTIME_KITC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A class value: the address of a class descriptor. Exported descriptors are
 * constant pointers named __vmt_<Unit><Class>; declare the ones you use as
 *   extern const KitClass* const __vmt_MediaDataItem;                         */
typedef struct KitClass KitClass;
/* An autoobject descriptor. */
typedef struct KitAutoObject KitAutoObject;
/* An object of the kit's object model. */
typedef struct KitObjectData* KitObject;
/* A reference to a string buffer; null is the empty string. */
typedef struct KitStringData* KitString;

/* Objects. */
KitObject KitNewObjectIndirect(const KitClass* cls); /* null when cls is null or cannot be created */
void KitLockObject(KitObject object);                /* counted pin; null is ignored */
void KitUnlockObject(KitObject object);
KitObject KitCastObject(KitObject object, const KitClass* cls); /* object when it is-a cls, else null */
const KitClass* KitGetClass(KitObject object);
const char* KitGetClassName(const KitClass* cls); /* "Unit::Class" */
KitObject KitGetAutoObject(KitAutoObject* descriptor);

/* Strings. Every KitString a function answers is a new reference the caller
 * gives back with KitReleaseString. */
KitString KitNewString(const uint16_t* text); /* zero-terminated 16-bit text */
KitString KitNewStringAnsi(const char* text); /* zero-terminated, one byte per character */
KitString KitRetainString(KitString string);  /* one more reference to the same buffer */
void KitReleaseString(KitString string);
int32_t KitGetStringLength(KitString string);
/* Copies at most size - 1 characters as 8-bit text (characters above 255
 * become '?') and a terminating zero; answers the characters copied. */
int32_t KitStringToAnsi(KitString string, char* buffer, int32_t size);

/* The GUI loop. */
void KitProcessTimers(void);
void KitProcessSignals(void);
void KitProcessIdleSignals(void); /* after the screen update */
void KitReclaimMemory(void);      /* collects when enough was made since the last time */
int KitIsSignalPending(void);
int KitIsTimerEnabled(void);
int KitIsAnimationActive(void);

#ifdef __cplusplus
}

namespace Kit {
class XObject;
inline XObject* FromC(KitObject object) noexcept
{
    return reinterpret_cast<XObject*>(object);
}
inline KitObject ToC(XObject* object) noexcept
{
    return reinterpret_cast<KitObject>(object);
}
}  // namespace Kit
#endif

#endif /* KIT_RUNTIME_KITC_H */
