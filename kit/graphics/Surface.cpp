/*
 * Hands out a DirectFB surface's memory as a pixel buffer. The outermost Lock reaches DirectFB and
 * nested ones reuse its buffer until the count falls back to zero. A lock counter shared by all
 * surfaces dates the areas noted as clear, so they lapse once it moves.
 */
#include "kit/graphics/Surface.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace Graphics {

namespace {
std::atomic<std::uint64_t> g_locks {0};
}  // namespace

Surface::Surface(IDirectFBSurface* surface) : Surface_(surface)
{
    if (!Surface_)
        return;
    int width = 0;
    int height = 0;
    Surface_->GetSize(Surface_, &width, &height);
    Size_ = {width, height};
}

Surface::~Surface()
{
    // DirectFB was locked once however deep the nesting, so one Unlock balances it.
    if (Locks_ > 0 && Surface_)
        Surface_->Unlock(Surface_);
}

Resources::PixelBuffer Surface::Lock()
{
    if (!Surface_)
        return {};
    // Nested and failing locks count too.
    g_locks.fetch_add(1, std::memory_order_relaxed);
    if (Locks_ > 0) {
        ++Locks_;
        return Locked_;
    }
    DFBSurfacePixelFormat format = DSPF_UNKNOWN;
    Surface_->GetPixelFormat(Surface_, &format);
    if (format != DSPF_ARGB) {
        std::fprintf(stderr, "Graphics: surface format %d is not ARGB; nothing is drawn\n", static_cast<int>(format));
        return {};
    }
    void* pixels = nullptr;
    int pitch = 0;
    const DFBResult result =
        Surface_->Lock(Surface_, static_cast<DFBSurfaceLockFlags>(DSLF_READ | DSLF_WRITE), &pixels, &pitch);
    if (result != DFB_OK) {
        std::fprintf(stderr, "Graphics: cannot lock surface: %s\n", DirectFBErrorString(result));
        return {};
    }
    Locks_ = 1;
    // DirectFB's pitch is in bytes, the buffer's stride in 32-bit pixels: 2880 becomes 720.
    Locked_ = {static_cast<std::uint32_t*>(pixels), Size_.X, Size_.Y, pitch / 4};
    return Locked_;
}

void Surface::Unlock()
{
    // After a failed outermost Lock the count is still zero, so the matching Unlock does nothing.
    if (Locks_ == 0)
        return;
    if (--Locks_ == 0) {
        Surface_->Unlock(Surface_);
        Locked_ = {};
    }
}

std::vector<Kit::Rect> Surface::KnownClear(const std::uint32_t*& pixels) const
{
    pixels = KnownIn_;
    // The caller's own Lock moves the counter as well, so the areas have to be asked for before
    // it.
    if (KnownAt_ != g_locks.load(std::memory_order_relaxed))
        return {};
    return KnownClear_;
}

void Surface::SetKnownClear(std::vector<Kit::Rect> areas)
{
    KnownClear_ = std::move(areas);
    KnownAt_ = g_locks.load(std::memory_order_relaxed);
    KnownIn_ = Locked_.Pixels;
}

std::uint64_t Surface::LockCount()
{
    return g_locks.load(std::memory_order_relaxed);
}

}  // namespace Graphics
