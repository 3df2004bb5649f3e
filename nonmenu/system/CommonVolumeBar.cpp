/*
 * Shows the volume and changes it in step with the keys. A volume key goes from HandleKeyDown to
 * the slider, whose value-changed slot, DoVolumeChanged, updates the number and writes the
 * setting. OnSetOptionType has to run first, as it gives the slider the option's range, step and
 * value; Refresh lays the parts out from left to right, each placed from the right edge of the one
 * before.
 */
#include "nonmenu/system/CommonVolumeBar.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t SpeakerLeft = 12;
constexpr int32_t CaptionGap = 8;
constexpr int32_t CaptionWidth = 94;
constexpr int32_t ValueGap = 2;
constexpr int32_t ValueWidth = 48;
constexpr int32_t SliderGap = 12;
constexpr int32_t SliderHeight = 12;
constexpr int32_t SliderRightMargin = 24;

}  // namespace

CommonVolumeBar::CommonVolumeBar()
{
    ApplyLook(Kind::CommonVolume);
    Divider->OnSetBounds({39, 151, 348, 153});
    LowerDivider();
    FrameImage->OnSetVisible(true);

    Slider->OnSetBounds({206, 21, 406, 33});
    Slider->OnSetValue(0);
    // These have to be the same keys that HandleKeyDown forwards, or the slider would get keys it
    // does not step on.
    Slider->DecreaseKey = Core::KEY_VOLUME_DOWN;
    Slider->IncreaseKey = Core::KEY_VOLUME_UP;
    Slider->OnValueChanged = Kit::SlotOf(this, &CommonVolumeBar::DoVolumeChanged);
    Add(Slider);
    OnSetFocus(Slider);

    CaptionText->OnSetBounds({52, 2, 146, 56});
    CaptionText->OnSetFont(Fonts::FocusedButton);
    CaptionText->OnSetAutoSize(true);
    CaptionText->OnSetColor(Colors::VarnellMenuTextFocused);

    ValueText->OnSetBounds({148, 2, 196, 56});
    ValueText->OnSetFont(Fonts::LargeFont);
    ValueText->OnSetAlignH(Views::AlignRight);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetColor(Colors::VarnellMenuTextFocused);
    ValueText->OnSetString("0");
    Add(ValueText);

    AddImage(SpeakerImage, &Bitmaps::VolumeBarImage, {10, 10, 42, 42});
}

Kit::XObject* CommonVolumeBar::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        Slider->HandleEvent(&key);
        // Restarted here as well as in DoVolumeChanged, so a press that changes nothing, as at the
        // end of the range, still keeps the bar open.
        ResetTimeout();
        return this;
    case Core::KEY_MUTE:
        return PassToSubsystem(key);
    default:
        return VolumeMuteBar::HandleKeyDown(key);
    }
}

void CommonVolumeBar::OnSetOptionType(int32_t option)
{
    VolumeMuteBar::OnSetOptionType(option);
    OptionDatabase::OptionDataClass* record = Record();
    if (!record)
        return;
    record->Initialize();
    record->GetData();
    auto* courier = Kit::Cast<OptionDatabase::SliderCourier>(record->Courier.Get());
    // A record without a slider courier has no range to load, so the caption, slider and number
    // stay as they were.
    if (!courier)
        return;
    OnSetCaption(record->Name);
    // The range goes in before the value, so that the value is set against this option's limits
    // and not the previous ones.
    Slider->Max = courier->Max;
    Slider->Min = courier->Min;
    Slider->Step = courier->Step;
    Slider->OnSetValue(courier->Value);
    ValueText->OnSetString(Kit::String::FromInt(courier->Value));
}

void CommonVolumeBar::Refresh()
{
    VolumeMuteBar::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::Rect whole {0, 0, size.X, size.Y};
    CaptionText->OnSetBounds(whole);
    ValueText->OnSetBounds(whole);

    Kit::Rect speaker = SpeakerImage->OnGetBounds();
    // Moves the image sideways only. With the constructor's bounds it spans 12 to 44, which puts
    // the caption at 52 to 146, the value at 148 to 196 and the slider's left edge at 208, as long
    // as each view keeps the bounds it is given.
    SpeakerImage->OnSetBounds({SpeakerLeft, speaker.Top, SpeakerLeft + speaker.Width(), speaker.Bottom});
    speaker = SpeakerImage->OnGetBounds();

    const int32_t captionLeft = speaker.Right + CaptionGap;
    CaptionText->OnSetBounds({captionLeft, 0, captionLeft + CaptionWidth, size.Y});
    const int32_t valueLeft = CaptionText->OnGetBounds().Right + ValueGap;
    ValueText->OnSetBounds({valueLeft, 0, valueLeft + ValueWidth, size.Y});
    const int32_t sliderLeft = ValueText->OnGetBounds().Right + SliderGap;
    // Centres the slider: in a bar 54 high it runs from 21 to 33.
    const int32_t sliderTop = (size.Y - SliderHeight) / 2;
    Slider->OnSetBounds({sliderLeft, sliderTop, size.X - SliderRightMargin, sliderTop + SliderHeight});
}

void CommonVolumeBar::DoVolumeChanged(Kit::XObject*)
{
    ResetTimeout();
    const int32_t value = Slider->OnGetValue();
    ValueText->OnSetString(Kit::String::FromInt(value));
    OptionDatabase::OptionDataClass* record = Record();
    // Without a record or a bound property only the shown number follows the slider; nothing is
    // written.
    if (record && record->RefValue)
        record->RefValue.Set(value);
}

}  // namespace NonMenuSystem
