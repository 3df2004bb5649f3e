#include "kit/resources/PixelMemory.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace Resources {

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;
// A 960 x 540 screen of 32-bit pixels (2,073,600 bytes) fits one huge page.
constexpr std::size_t kLarge = kHugePage - kHugePage / 8;

std::size_t Rounded(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocatePixels(std::size_t bytes)
{
    if (bytes < kLarge)
        return ::operator new(bytes);
    void* pixels = std::aligned_alloc(kHugePage, Rounded(bytes));
    if (!pixels)
        throw std::bad_alloc();
    // Only advice: without huge pages the buffer is ordinary memory.
    madvise(pixels, Rounded(bytes), MADV_HUGEPAGE);
    return pixels;
}

void FreePixels(void* pixels, std::size_t bytes)
{
    if (bytes < kLarge)
        ::operator delete(pixels);
    else
        std::free(pixels);
}

}  // namespace Resources
