/*
 * Builds a page from its row table and decides which of its rows are greyed. Build makes one item
 * per entry, with the kind of the row choosing both the item class and the form it opens, and
 * keeps the table for later. ApplyGreying joins the masks of that table, asks GreyConditions once
 * which of the wanted bits hold, and sets each masked row from the answer. The settings, the open
 * windows and the video signal are therefore read only for conditions that the page uses.
 */
#include "menus/picture/PicturePage.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "menus/rows/AdjustItemArrow.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/BaseColorAdjustItem.h"
#include "menus/rows/RGBFilterOptionItem.h"
#include "menus/rows/SubMenuItemValue.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "nonmenu/options/AdjustmentBar.h"
#include "nonmenu/options/AdjustmentBarTint.h"
#include "nonmenu/options/BaseColorAdjustmentBar.h"
#include "nonmenu/options/NoSliderAdjustmentBar.h"
#include "nonmenu/options/ToggleOptionOverlay.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "platform/velk/VelkSource.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The main window's source type while the multimedia player shows.
constexpr int32_t SourceMultimedia = 7;
// Picture modes.
constexpr int32_t ModeQuelpix = 0;
// Standard and Movie2 are the ends of the range 2 to 4 in which the expert page is usable; the
// mode between them needs no constant.
constexpr int32_t ModeStandard = 2;
constexpr int32_t ModeMovie2 = 4;
constexpr int32_t ModeGame = 6;
constexpr int32_t ModePC = 7;
constexpr int32_t ScanProgressive = 2;
// The same series number for which AdvancedPictureMenu keeps Motrel480, the row that carries the
// Series3In3D bit.
constexpr int32_t SeriesWith3D = 3;
// The forms of the media and record players share this group of window ids.
constexpr int32_t PlayerGroup = 0x12000000;

// The row of `kind` with the form it opens (or null for one that opens
// nothing or whose table names its target).
SubMenuItem* MakePictureRow(const PictureRow& row, const Kit::Class*& opens)
{
    using enum PictureRowKind;
    // Cleared first, because Select and Filter rows return without setting it and the caller
    // passes it on as it is.
    opens = nullptr;
    switch (row.Kind) {
    case Plain:
        // Target is a function returning a class, so it may be called only when the table gives
        // one; a Plain row without it opens nothing.
        opens = row.Target ? &row.Target() : nullptr;
        return Kit::New<SubMenuItem>();
    // The item is an ordinary one; what is to be reset travels as the Option that Build hands to
    // ConnectRow.
    case Reset:
        opens = &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf();
        return Kit::New<SubMenuItem>();
    case Value:
        opens = &NonMenuSystem::ToggleOptionOverlay::ClassOf();
        return Kit::New<SubMenuItemValue>();
    case Select:
        return Kit::New<SubMenuItemValueSelect>();
    case Slider:
    case SliderNoMiddle:
    case SliderTint: {
        auto* slider = Kit::New<AdjustItemSlider>();
        // Only SliderNoMiddle switches the mark off, so Slider and SliderTint both have it.
        slider->OnSetSliderMiddlePoint(row.Kind != SliderNoMiddle);
        opens = row.Kind == SliderTint ? &NonMenuSystem::AdjustmentBarTint::ClassOf()
                                       : &NonMenuSystem::AdjustmentBar::ClassOf();
        return slider;
    }
    case Arrow:
        opens = &NonMenuSystem::NoSliderAdjustmentBar::ClassOf();
        return Kit::New<AdjustItemArrow>();
    case Filter: {
        auto* filter = Kit::New<RGBFilterOptionItem>();
        filter->OnSetBaseColor(row.Swatch);
        return filter;
    }
    // Both kinds make the same item and differ only in the bar they open.
    case FilterSlider:
    case FilterTint:
        opens = row.Kind == FilterTint ? &NonMenuSystem::AdjustmentBarTint::ClassOf()
                                       : &NonMenuSystem::AdjustmentBar::ClassOf();
        return Kit::New<RGBFilterSliderItem>();
    case BaseColor: {
        auto* colour = Kit::New<BaseColorAdjustItem>();
        colour->OnSetBaseColor(row.Swatch);
        opens = &NonMenuSystem::BaseColorAdjustmentBar::ClassOf();
        return colour;
    }
    }
    // Each enumerator returns inside the switch, so only a value outside the enum gets here, and
    // it yields a plain item that opens nothing.
    return Kit::New<SubMenuItem>();
}

// PhotoOpen takes this answer alone, while ExternalPhoto also requires the external source.
bool AnyPhotoViewer()
{
    return MainApp::WidgetManager.Get()->HasWidget(
        RuziRiv::WidgetManager::WinIds({WinIDs::WIN_ID_PhotoMultiView, WinIDs::WIN_ID_PhotoSingleView,
                                        WinIDs::WIN_ID_PhotoSingleViewDMR, WinIDs::WIN_ID_PhotoFrame}));
}

// Whether the main window's signal counts as a PC format: an HDMI or DVI
// signal of 640 x 480 never does.
bool PcFormatSignal(int32_t source, Structures::VideoContentInfo* info)
{
    // Without signal information the condition does not hold, so a missing signal greys nothing
    // through PcSignal.
    if (!info)
        return false;
    // The exception needs both the connector and the size: 640 x 480 from a VGA source is still
    // judged by IsPCSignal.
    if ((source == VELK_SOURCE_TYPE_AV_HDMI || source == VELK_SOURCE_TYPE_AV_DVI) && info->Width == 640 &&
        info->Height == 480)
        return false;
    return info->IsPCSignal != 0;
}

}  // namespace

// Collects the result bit by bit and never returns a bit that was not wanted. With Pandrel and
// Mode0 wanted (0x11), Pandrel off and picture mode 0, the result is 0x10.
uint32_t GreyConditions(uint32_t wanted, bool fromQuickMenu)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    uint32_t holds = 0;
    // The test is a callable and runs only for a wanted bit. This matters because some tests do
    // more than compare a number, such as the one that refreshes the 3D state.
    auto set = [&](uint32_t bit, auto test) {
        if ((wanted & bit) && test())
            holds |= bit;
    };
    // When no mode bit is wanted the fallback is never looked at. A new condition that reads the
    // mode has to be added to this mask, or it would always see mode 0.
    const int32_t mode = (wanted & (Grey::Mode0 | Grey::ModeNotExpert | Grey::Mode6 | Grey::Mode6Or7))
                             ? settings.OnGetVideoPreset()
                             : ModeQuelpix;
    // The same rule holds for the source: each condition that reads it must be listed here, or it
    // would be tested against 0.
    const uint32_t sourceBits = Grey::SourceVgaOrMedia | Grey::SourceMedia | Grey::SourceExternal |
                                Grey::ExternalPlayer | Grey::ExternalPhoto | Grey::PcSignal;
    const int32_t source = (wanted & sourceBits) ? settings.GetSourceType(settings.GetCurrentSource(0)) : 0;
    const bool external = source == VELK_SOURCE_TYPE_EXT;
    set(Grey::Pandrel, [&] { return settings.OnGetPandrel() != 0; });
    set(Grey::NoPictureChange, [&] {
        // All three groups must be unchanged for the bit to hold, so a single change in one of
        // them keeps the reset of the PICTURE page usable.
        return !settings.IsOptionChanged(RuziRiv::Wrapper::CommonPicture) &&
               !settings.IsOptionChanged(RuziRiv::Wrapper::AdvancedPicture) &&
               !settings.IsOptionChanged(RuziRiv::Wrapper::ExpertPicture);
    });
    set(Grey::NoAdvancedChange, [&] { return !settings.IsOptionChanged(RuziRiv::Wrapper::AdvancedPicture); });
    set(Grey::NoExpertChange, [&] { return !settings.IsOptionChanged(RuziRiv::Wrapper::ExpertPicture); });
    set(Grey::Mode0, [&] { return mode == ModeQuelpix; });
    set(Grey::ModeNotExpert, [&] { return mode < ModeStandard || mode > ModeMovie2; });
    set(Grey::Mode6, [&] { return mode == ModeGame; });
    set(Grey::Mode6Or7, [&] { return mode == ModeGame || mode == ModePC; });
    set(Grey::PlayerOpen, [&] { return MainApp::WidgetManager.Get()->HasWidgetInGroup(PlayerGroup); });
    set(Grey::PhotoOpen, [&] { return AnyPhotoViewer(); });
    set(Grey::FromQuickMenu, [&] { return fromQuickMenu; });
    set(Grey::SourceVgaOrMedia, [&] { return source == VELK_SOURCE_TYPE_AV_VGA || source == SourceMultimedia; });
    set(Grey::SourceMedia, [&] { return source == SourceMultimedia; });
    set(Grey::SourceExternal, [&] { return external; });
    set(Grey::ExternalPlayer, [&] { return external && MainApp::WidgetManager.Get()->HasWidgetInGroup(PlayerGroup); });
    set(Grey::ExternalPhoto, [&] { return external && AnyPhotoViewer(); });
    set(Grey::ColorManagerOff, [&] { return settings.OnGetColorManager() == 0; });
    set(Grey::PcSignal, [&] { return PcFormatSignal(source, settings.GetVideoContentInfo(0)); });
    set(Grey::Progressive, [&] {
        // The information may be null, in which case the signal does not count as progressive.
        Structures::VideoContentInfo* info = settings.GetVideoContentInfo(0);
        return info && info->ScanType == ScanProgressive;
    });
    set(Grey::Series3In3D, [&] {
        // Leaving early means that the 3D state is refreshed on series 3 only.
        if (settings.OnGetSeriesType() != SeriesWith3D)
            return false;
        RuziRiv::Setup3D* threeD = settings.Setup3D.Get();
        // The refresh has to come before State is read, or the test could judge an earlier state.
        threeD->RefreshState();
        return RuziRiv::Setup3D::Is3DDisplay(threeD->State);
    });
    set(Grey::NetApp, [&] { return settings.GetActiveNetAppStatus() && !settings.IsDemoFlash(); });
    set(Grey::SuperResolutionOff, [&] { return settings.OnGetSuperResolutionStatus() == 0; });
    set(Grey::SensorNotOn, [&] { return settings.OnGetAutoBrightnessSensor() != 1; });
    return holds;
}

void PicturePage::Build(std::span<const PictureRow> table, int32_t winId, int32_t level,
                        const Resources::StringConstant& caption)
{
    // The span does not own the rows, so the table must outlive the page. The constexpr tables at
    // namespace scope do, while a local array would leave it dangling.
    Table_ = table;
    for (const PictureRow& row : table) {
        const Kit::Class* opens = nullptr;
        SubMenuItem* item = MakePictureRow(row, opens);
        // The caption is dereferenced without a check, so each entry needs one.
        ConnectRow(item, *row.Caption, row.Option, opens);
        Rows.Append(item);
    }
    // An empty table leaves the focus unset, since there is no first row to take.
    if (!Rows.IsEmpty())
        OnSetFocus(Rows.First());
    OnSetItemsNum(Rows.Count());
    OnSetWinID(winId);
    OnSetMenuLevel(level);
    SetCaption(caption);
}

void PicturePage::ApplyGreying()
{
    // Joining the masks first means that a condition shared by several rows is tested once, and
    // that these rows all get the same answer.
    uint32_t wanted = 0;
    for (const PictureRow& row : Table_)
        wanted |= row.GreyedWhen;
    // A page without masks stops here and asks the settings nothing. Rows without a mask are also
    // skipped below, so a disabled state given to them elsewhere is kept.
    if (wanted == 0)
        return;
    // On the brightness sensor page the wanted bits are Mode0 and SensorNotOn (0x400010). In
    // picture mode 0 with the sensor at 1 only 0x10 holds, which greys the sensor row and enables
    // the backlight row.
    const uint32_t holds = GreyConditions(wanted, OnGetFromQuickMenu());
    for (int32_t i = 0; i < static_cast<int32_t>(Table_.size()); ++i)
        if (Table_[i].GreyedWhen != 0)
            Rows.At(i)->OnSetIsDisabled((Table_[i].GreyedWhen & holds) != 0);
}

}  // namespace MenuSystem
