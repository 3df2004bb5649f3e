/*
 * Shows a speaker, a caption and an arrow, and swaps the arrow's picture on a volume key without
 * reading a level. The volume keys are consumed here, the mute key is handed on, and other keys go
 * to the base class. Refresh places the views by the bar's present size.
 */
#include "nonmenu/system/AmplifierVolumeBar.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/AmplifierBarLayout.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

AmplifierVolumeBar::AmplifierVolumeBar()
{
    ApplyLook(Kind::AmplifierVolume);
    AddImage(SpeakerImage, &Bitmaps::VolumeBarImage, {7, 0, 53, 43});
    AddImage(ArrowImage, &Bitmaps::AmplifierVolumePlus, {180, 0, 210, 20});
    LowerDivider();
}

Kit::XObject* AmplifierVolumeBar::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_VOLUME_UP:
        ArrowImage->OnSetBitmap(&Bitmaps::AmplifierVolumePlus);
        ResetTimeout();
        return this;
    case Core::KEY_VOLUME_DOWN:
        ArrowImage->OnSetBitmap(&Bitmaps::AmplifierVolumeMinus);
        ResetTimeout();
        return this;
    case Core::KEY_MUTE:
        return PassToSubsystem(key);
    default:
        return VolumeMuteBar::HandleKeyDown(key);
    }
}

void AmplifierVolumeBar::Refresh()
{
    VolumeMuteBar::Refresh();
    PlaceCaptionAfter(SpeakerImage, AmplifierBarLayout::IconLeft, true, AmplifierBarLayout::CaptionGap);
    const Kit::Point size = OnGetSize();
    const Kit::Rect arrow = ArrowImage->OnGetBounds();
    // An arrow 30 wide and 20 high in a bar of 300 by 60 gets left 270 and top 20.
    const int32_t left = size.X - arrow.Width();
    const int32_t top = (size.Y - arrow.Height()) / 2;
    ArrowImage->OnSetBounds({left, top, left + arrow.Width(), top + arrow.Height()});
}

}  // namespace NonMenuSystem
