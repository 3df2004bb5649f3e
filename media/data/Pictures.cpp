/*
 * Decodes picture files into canvases through the service layer, and guards image and scaling
 * calls against frames, sizes and opacities they should not get.
 */
#include "media/data/Pictures.h"

#include "core/events/ProcessState.h"
#include "platform/dorv/Dorv.h"

#include <algorithm>

namespace Media {

void ExternalBitmap::OnSetFileName(const Kit::String& name)
{
    if (name == FileName)
        return;
    FileName = name;
    LoadBitmap();
}

void ExternalBitmap::OnSetSize(Kit::Point size)
{
    Super::OnSetSize(size);
    // The base class decides the final size; when it differs from the request, nothing is decoded.
    if (Size() == size)
        LoadBitmap();
}

void ExternalBitmap::LoadBitmap()
{
    const Kit::Point size = Size();
    if (size.X <= 0 || size.Y <= 0 || FileName.IsEmpty())
        return;
    DorvGuiDecodeImage(globalDorv, Kit::ToC(this), FileName.ToUtf8().c_str(), &DecodedWidth, &DecodedHeight);
    Touch();
    Kit::NotifyObservers(this);
}

void ScalableImage::OnSetFrameNumber(int32_t frame)
{
    if (frame != 0)
        Kit::Panic("Frame number must be 0");
    Super::OnSetFrameNumber(0);
}

void ScalingCanvas::DrawScaledBitmap(const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                                     Resources::Bitmap* bitmap, int32_t frame, int32_t opacity)
{
    if (!bitmap || Size().X <= 0 || Size().Y <= 0 || bitmap->Size().X <= 0 || bitmap->Size().Y <= 0)
        return;
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, not 44, and -5
    // becomes 0.
    Super::DrawScaledBitmap(dest, clip, source, *bitmap, frame, static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}

}  // namespace Media
