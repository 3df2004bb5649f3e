#pragma once

#include <directfb.h>

#include <cstdint>
#include <vector>

#include "kit/resources/PixelBuffer.h"
#include "kit/runtime/Geometry.h"

namespace Graphics {

// A DirectFB ARGB surface drawn by the engine, e.g. the OSD surface of
// Kit::Display. The engine draws into the surface's memory between Lock and
// Unlock (a Painter does both); presenting the result is the display's job.
// The surface is borrowed, not owned.
class Surface {
public:
    explicit Surface(IDirectFBSurface* surface);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    IDirectFBSurface* Dfb() const { return Surface_; }
    Kit::Point Size() const { return Size_; }
    bool IsValid() const { return Surface_ != nullptr; }

    // Locks for reading and writing; nested locks share the first one. Answers
    // an invalid buffer when the surface cannot be locked or is not 32-bit
    // ARGB (a diagnostic line says why).
    Resources::PixelBuffer Lock();
    void Unlock();

    // The areas known to hold transparent black, as the last painter on this
    // surface left them (a redraw's uncovered screen, cleared already, need
    // not be cleared again): empty once any surface has been locked since
    // (another wrapper's painter may have drawn there). Everything else that
    // draws into a surface goes through Lock, except DirectFB's own drawing
    // calls on the surface, which must not be mixed with this.
    // The pixels they were known in are answered too: a surface whose lock
    // answers others (a flipping one) has no such areas there.
    std::vector<Kit::Rect> KnownClear(const std::uint32_t*& pixels) const;
    // Called while locked, for the pixels locked.
    void SetKnownClear(std::vector<Kit::Rect> areas);
    // How many times any surface has been locked.
    static std::uint64_t LockCount();

private:
    IDirectFBSurface* Surface_ = nullptr;
    Kit::Point Size_;
    Resources::PixelBuffer Locked_;
    int Locks_ = 0;
    std::vector<Kit::Rect> KnownClear_;
    std::uint64_t KnownAt_ = 0;  // LockCount() when KnownClear_ was set
    const std::uint32_t* KnownIn_ = nullptr;
};

// DirectFB regions name their last row and column; kit rectangles stop before
// their right and bottom edges. For an empty rectangle the region is inverted
// (x2 < x1), which DirectFB treats as empty.
inline DFBRegion ToRegion(const Kit::Rect& area)
{
    return {area.Left, area.Top, area.Right - 1, area.Bottom - 1};
}

}  // namespace Graphics
