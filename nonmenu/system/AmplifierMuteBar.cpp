/*
 * Drives a bar with one image and a caption, where OnSetOptionType loads the current item, the
 * mute key steps it and reaching item 0 closes the bar.
 */
#include "nonmenu/system/AmplifierMuteBar.h"

#include "nonmenu/system/AmplifierBarLayout.h"
#include "resources/bitmaps/Bitmaps.h"

namespace NonMenuSystem {

AmplifierMuteBar::AmplifierMuteBar()
{
    ApplyLook(Kind::AmplifierMute);
    LowerDivider();
    AddImage(MuteImage, &Bitmaps::FullMuteImage, {7, 0, 53, 43});
}

Kit::XObject* AmplifierMuteBar::HandleKeyDown(Core::KeyEvent& key)
{
    return HandleMuteBarKey(key, [this] { ToggleMute(); });
}

void AmplifierMuteBar::OnSetOptionType(int32_t option)
{
    VolumeMuteBar::OnSetOptionType(option);
    LoadMute(MuteIndex, ItemCount);
}

void AmplifierMuteBar::Refresh()
{
    VolumeMuteBar::Refresh();
    PlaceCaptionAfter(MuteImage, AmplifierBarLayout::IconLeft, true, AmplifierBarLayout::CaptionGap);
}

void AmplifierMuteBar::ToggleMute()
{
    StepMute(MuteIndex, ItemCount, false);
    // With two items, a step from 0 gives 1 and keeps the bar open; the next one wraps to 0 and
    // closes it.
    if (MuteIndex == 1)
        MuteImage->OnSetBitmap(&Bitmaps::FullMuteImage);
    if (MuteIndex == 0)
        Exit();
}

}  // namespace NonMenuSystem
