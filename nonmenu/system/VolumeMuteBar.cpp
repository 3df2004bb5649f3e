/*
 * Holds what the volume and mute bars have in common: appearance, closing, key routing and access
 * to the option's record. ApplyLook sets the window's values and the option id from a table, and
 * Initialize later passes that id through the virtual OnSetOptionType, where a derived bar can
 * load its setting. The mute helpers keep the item index and count in the caller's variables, so
 * LoadMute must fill them before StepMute is used.
 */
#include "nonmenu/system/VolumeMuteBar.h"

#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>
#include <cstddef>

namespace NonMenuSystem {

namespace {

using Kind = VolumeMuteBar::Kind;

// The members of the family: window id, size, origin, option, caption.
constexpr std::array<VolumeMuteBar::Look, 4> Looks {{
    {WinIDs::WIN_ID_VolumeBar, {430, 54}, {265, 460}, OptionDatabase::OPTION_TYPE_VOLUME, &Strings::SID_VOLUME},
    {WinIDs::WIN_ID_MuteBar, {160, 54}, {400, 460}, OptionDatabase::OPTION_TYPE_MUTE, &Strings::SID_MUTE_FULL},
    {WinIDs::WIN_ID_VolumeBar,
     {260, 40},
     {672, 498},
     RuziRiv::OPTION_TYPE_AMPLIFIER_VOLUME,
     &Strings::SID_AMPLIFIER_VOLUME},
    {WinIDs::WIN_ID_MuteBar, {228, 40}, {704, 498}, RuziRiv::OPTION_TYPE_AMPLIFIER_MUTE, &Strings::SID_AMPLIFIER_MUTE},
}};

}  // namespace

// The enum value is the index into Looks, so both must keep the same order; AmplifierMute, for
// example, is row 3.
const VolumeMuteBar::Look& VolumeMuteBar::LookOf(Kind kind)
{
    return Looks[static_cast<std::size_t>(kind)];
}

VolumeMuteBar::VolumeMuteBar()
{
    OnSetBounds({0, 0, 387, 54});
    OnTimeOut = Kit::SlotOf(this, &VolumeMuteBar::Exit);
    OnSetTimeOutValue(BarTimeOut);
    OnSetLayer(Layers::LAYER_H);
    OnSetWinID(WinIDs::WIN_ID_VolumeBar);
    FrameImage->OnSetVisible(false);
    FrameImage->OnSetBitmap(&Bitmaps::VolumeBarBackground);
}

void VolumeMuteBar::ApplyLook(Kind kind)
{
    const Look& look = LookOf(kind);
    OnSetWinID(look.WinID);
    OnSetBounds({0, 0, look.Size.X, look.Size.Y});
    OnSetWidgetOrigin(look.Origin);
    // Assigned directly rather than through OnSetOptionType, so choosing a look doesn't yet load
    // the option.
    OptionType = look.OptionType;
    OnSetCaption(OptionDatabase::TextOf(look.Caption));
}

void VolumeMuteBar::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    OnSetOptionType(OptionType);
}

Kit::XObject* VolumeMuteBar::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        Exit();
        return this;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
}

void VolumeMuteBar::OnSetOptionType(int32_t option)
{
    OptionType = option;
}

Kit::XObject* VolumeMuteBar::PassToSubsystem(Core::KeyEvent& key)
{
    // The event's own result is dropped: the key counts as handled here whatever the subsystem
    // does with it.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->HandleEvent(&key);
    else
        ResetTimeout();
    return this;
}

OptionDatabase::OptionDataClass* VolumeMuteBar::Record()
{
    return MainApp::OptionDB.Get()->GetOptionData(OptionType);
}

void VolumeMuteBar::AddImage(Views::Image* image, Resources::Bitmap* bitmap, Kit::Rect bounds)
{
    image->OnSetBitmap(bitmap);
    image->OnSetAlignH(Views::AlignCenter);
    image->OnSetAlignV(Views::AlignMiddle);
    image->OnSetBounds(bounds);
    image->OnSetAutoSize(true);
    Add(image);
}

void VolumeMuteBar::LowerDivider()
{
    const int32_t index = IndexOfChild(Divider);
    // At index 0 there is nothing further back to move to.
    if (index > 0)
        Restack(Divider, index - 1);
}

void VolumeMuteBar::PlaceCaptionAfter(Views::Image* image, int32_t x, bool centre, int32_t gap)
{
    const Kit::Point size = OnGetSize();
    CaptionText->OnSetBounds({0, 0, size.X, size.Y});
    Kit::Rect place = image->OnGetBounds();
    // In a bar 54 high, a centred image 30 high gets top (54 - 30) / 2 = 12.
    const int32_t top = centre ? (size.Y - place.Height()) / 2 : place.Top;
    place = {x, top, x + place.Width(), top + place.Height()};
    image->OnSetBounds(place);
    Kit::Rect caption = CaptionText->OnGetBounds();
    // Only the left edge moves, so the caption keeps the rest of the bar up to its right edge.
    // With x 20, an image 40 wide and a gap of 10, it starts at 70.
    caption.Left = place.Right + gap;
    CaptionText->OnSetBounds(caption);
}

Kit::XObject* VolumeMuteBar::HandleMuteBarKey(Core::KeyEvent& key, const std::function<void()>& toggle)
{
    switch (key.Code) {
    case Core::KEY_MUTE:
        toggle();
        ResetTimeout();
        return this;
    case Core::KEY_VOLUME_UP:
    case Core::KEY_VOLUME_DOWN:
        return PassToSubsystem(key);
    default:
        // The qualified name bypasses virtual dispatch: a derived HandleKeyDown that calls this
        // helper would otherwise be entered again without end.
        return VolumeMuteBar::HandleKeyDown(key);
    }
}

bool VolumeMuteBar::LoadMute(int32_t& index, int32_t& count)
{
    OptionDatabase::OptionDataClass* record = Record();
    if (!record)
        return false;
    record->Initialize();
    // The order matters: the count is taken after Initialize, and Id only after the setting has
    // been read and converted. Without a record neither output is touched.
    count = record->Num;
    record->ReadSetting();
    record->Val2Id();
    index = record->Id;
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
        OnSetCaption(courier->Text);
    return true;
}

void VolumeMuteBar::StepMute(int32_t& index, int32_t count, bool write)
{
    // With two items the index goes 0, 1, 0; a count of 0 or 1 always gives 0. It advances even
    // when there is no record.
    index = index + 1 > count - 1 ? 0 : index + 1;
    OptionDatabase::OptionDataClass* record = Record();
    if (!record)
        return;
    // Id is set first because both the conversion to a value and the caption's text depend on it.
    // Without `write` the record moves to the new item but the setting stays as it was.
    record->Id = index;
    if (write) {
        record->Id2Value();
        record->WriteSetting();
    }
    record->GetData();
    if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
        OnSetCaption(courier->Text);
}

}  // namespace NonMenuSystem
