#pragma once

#include <directfb.h>

#include <cstdint>
#include <vector>

namespace Kit {

// Lays the OSD over the video picture, as the set's mixer does: each OSD pixel
// covers the video by its alpha. It remembers, row by row, where the OSD
// holds anything but transparent pixels, so that a new video picture is
// covered again only there instead of across the whole screen.
//
// What it remembers is learnt while composing, so every change to the OSD is
// composed (LayOver, or named to LayOverNewVideo) before the next new picture.
class OsdComposer {
public:
    // A surface's pixels: rows of 32-bit ARGB words, `Pitch` bytes apart.
    struct Pixels {
        void* Data = nullptr;
        int Pitch = 0;
        std::uint32_t* Row(int y) const
        {
            return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(Data) + y * Pitch);
        }
    };

    explicit OsdComposer(int height) : Rows_(static_cast<std::size_t>(height)) {}

    // The OSD changed inside `area` (inclusive corners) and the video there
    // was painted again: lays the OSD over it.
    void LayOver(Pixels target, Pixels osd, const DFBRegion& area);
    // The video picture was painted again everywhere: lays the OSD over it
    // where the OSD holds something, and inside each area of `changed` (where
    // the OSD changed since it was last composed).
    void LayOverNewVideo(Pixels target, Pixels osd, const std::vector<DFBRegion>& changed);
    // The OSD is clear.
    void Forget();

private:
    // Columns [Left, Right) of one row; empty when Left >= Right.
    struct Span {
        int Left = 0;
        int Right = 0;
        bool IsEmpty() const { return Left >= Right; }
        Span Union(const Span& other) const;
    };
    // Blends the columns [left, right) of one row and answers where the OSD
    // held something there.
    static Span BlendRow(std::uint32_t* to, const std::uint32_t* from, int left, int right);

    std::vector<Span> Rows_;
};

}  // namespace Kit
