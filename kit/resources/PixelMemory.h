#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Memory for pixel buffers. A buffer of about a screen's size or more is
// taken in huge pages where the system gives them (transparent huge pages,
// asked for with madvise): the first drawing into a new one then costs one
// page fault per two megabytes instead of one per four kilobytes, which on
// a busy virtual machine is the difference between a fraction of a
// millisecond and tens of them. Smaller buffers come from the ordinary heap.
namespace Resources {

void* AllocatePixels(std::size_t bytes);
void FreePixels(void* pixels, std::size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&)
    {}
    T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, std::size_t count) { FreePixels(pixels, count * sizeof(T)); }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

// 32-bit pixels in such memory.
using PixelVector = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

}  // namespace Resources
