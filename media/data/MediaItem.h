#pragma once

#include "kit/graphics/Canvas.h"
#include "kit/runtime/Kit.h"
#include "media/data/Metadata.h"

#include <cstdint>

namespace Media {

// The copy of a media entry that the bridge hands the screens.
class MediaItem : public Kit::XObject {
    KIT_CLASS(Media, MediaItem, Kit::XObject)
public:
    static constexpr int16_t TypeFolder = 0;
    static constexpr int16_t TypeVideo = 1;
    static constexpr int16_t TypePicture = 2;
    static constexpr int16_t TypeMusic = 3;
    static constexpr int16_t TypeNone = 4;
    static constexpr int16_t TypeFlash = 5;
    static constexpr int16_t TypeController = 6;

    Resources::Bitmap* OnGetBitmap() { return Bitmap; }
    void OnSetBitmap(Resources::Bitmap* bitmap) { Bitmap = bitmap; }
    Graphics::Canvas* OnGetThumb() { return Thumb; }
    void OnSetThumb(Graphics::Canvas* thumb) { Thumb = thumb; }
    int16_t OnGetType() { return Type; }
    void OnSetType(int16_t type) { Type = type; }
    Media::Metadata* OnGetMetadata() { return Metadata; }
    void OnSetMetadata(Media::Metadata* metadata) { Metadata = metadata; }

    // The lists set it once the entry's metadata arrived, and test it before
    // asking for it.
    bool Flag = false;
    int16_t Type = TypeNone;
    Kit::Ref<Resources::Bitmap> Bitmap {this};
    Kit::String Uri = "0";
    Kit::String Title = "0";
    Kit::Ref<Graphics::Canvas> Thumb {this};
    Kit::Ref<Media::Metadata> Metadata {this};
    int32_t Index = 0;
};

}  // namespace Media
