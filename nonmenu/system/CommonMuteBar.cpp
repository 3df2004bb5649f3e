/*
 * Steps the mute option by key and shows its state as an image before the caption; OnSetOptionType
 * loads MuteIndex and ItemCount, which ToggleMute then steps, so the option has to be set before
 * the first mute key.
 */
#include "nonmenu/system/CommonMuteBar.h"

#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionGap = 10;

}  // namespace

CommonMuteBar::CommonMuteBar()
{
    ApplyLook(Kind::CommonMute);
    Divider->OnSetBounds({39, 101, 111, 103});
    LowerDivider();
    FrameImage->OnSetVisible(true);
    CaptionText->OnSetFont(Fonts::ExtraLargeFont);
    CaptionText->OnSetColor(Colors::VarnellMenuTextFocused);

    AddImage(MuteImage, &Bitmaps::FullMuteImage, {7, 0, 53, 43});
}

Kit::XObject* CommonMuteBar::HandleKeyDown(Core::KeyEvent& key)
{
    return HandleMuteBarKey(key, [this] { ToggleMute(); });
}

void CommonMuteBar::OnSetOptionType(int32_t option)
{
    VolumeMuteBar::OnSetOptionType(option);
    LoadMute(MuteIndex, ItemCount);
    // Item 0 matches neither case and keeps the image set before.
    if (MuteIndex == 1)
        MuteImage->OnSetBitmap(&Bitmaps::HalfMuteImage);
    else if (MuteIndex == 2)
        MuteImage->OnSetBitmap(&Bitmaps::FullMuteImage);
}

void CommonMuteBar::Refresh()
{
    VolumeMuteBar::Refresh();
    PlaceCaptionAfter(MuteImage, 0, true, CaptionGap);
}

void CommonMuteBar::ToggleMute()
{
    StepMute(MuteIndex, ItemCount, true);
    MuteImage->OnSetBitmap(&Bitmaps::FullMuteImage);
    // StepMute wraps, so the step after the last item lands on 0 and ends the bar.
    if (MuteIndex == 0)
        Exit();
}

}  // namespace NonMenuSystem
