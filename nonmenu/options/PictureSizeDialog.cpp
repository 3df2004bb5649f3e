/*
 * Lists the picture sizes of one option record and applies the size whose row gets the focus.
 * Initialize uses the record as a cursor, setting its Id row by row and reading the text back from
 * its courier. Key presses only move the focus; the row's OnFocus slot then runs SetViewMode,
 * which turns the row's position into a value and writes it to the setting.
 */
#include "nonmenu/options/PictureSizeDialog.h"

#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionRoom = 64;
constexpr int32_t RowInset = 14;
// The mode bits of the preferred view mode a PC picture size keeps.
constexpr int32_t PCModeBits = 0x300;

// Whether the panel is in 3D, so that only the native size may be applied.
bool In3D(RuziRiv::Setup3D& setup)
{
    return RuziRiv::Setup3D::Is3DMode(setup.Format) ||
           (RuziRiv::Setup3D::Is3DDisplay(setup.State) && setup.Mode != RuziRiv::Setup3D::Mode2D);
}

}  // namespace

PictureSizeDialog::PictureSizeDialog() : OptionType(RuziRiv::OPTION_TYPE_PICTURE_SIZE)
{
    IndexImages = {&Bitmaps::InputListSource0, &Bitmaps::InputListSource1, &Bitmaps::InputListSource2,
                   &Bitmaps::InputListSource3, &Bitmaps::InputListSource4, &Bitmaps::InputListSource5,
                   &Bitmaps::InputListSource6, &Bitmaps::InputListSource7, &Bitmaps::InputListSource8,
                   &Bitmaps::InputListSource9};
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 276, 210});
    OnSetWidgetOrigin({60, 60});
    OnSetWinID(WinIDs::WIN_ID_PictureSizeDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::PictureMenuViewMode));
}

void PictureSizeDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The rows leave the form before the list is emptied, as the list is what finds them;
    // otherwise a second Initialize would add new rows beside the old.
    for (int32_t i = 0; i < Items.Count(); ++i)
        Remove(Items[i]);
    Items.Clear();
    ItemNum = 0;
    if (OptionDatabase::OptionDataClass* record = FindOption(OptionType)) {
        record->Initialize();
        // Keeps the row index inside the ten badge images: a Num of 12 gives 10 rows, a negative
        // one gives none.
        ItemNum = std::clamp(record->Num, 0, MaxItems);
        const Kit::String native = OptionDatabase::TextOf(&Strings::SID_NATIVE);
        const bool in3D = In3D(*settings.Setup3D.Get());
        for (int32_t i = 0; i < ItemNum; ++i) {
            auto* item = Kit::New<PictureSizeItem>();
            item->OnFocus = Kit::SlotOf(this, &PictureSizeDialog::SetViewMode);
            item->Position = i;
            item->OnSetIndexImage(IndexImages[i]);
            // Id must be set before GetData, so that the courier read next belongs to this row.
            record->Id = i;
            record->GetData();
            if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
                item->OnSetText(courier->Text);
            // The native size is recognised by its text, so this has to follow OnSetText.
            item->OnSetIsDisabled(in3D && !(item->OnGetText() == native));
            Items.Append(item);
            Add(item);
        }
        if (record->RefValue) {
            // The loop left Id on the last row. Loading the setting's value and converting it back
            // moves Id to the current size; if there is no row at that place, the focus is left
            // alone.
            record->Value = record->RefValue.Get();
            record->Val2Id();
            if (PictureSizeItem* current = Items[record->Id])
                OnSetFocus(current);
        }
    }
    const Kit::Rect bounds = OnGetBounds();
    // With a frame width of 0 and three rows the height is 3 * 27 + 64 = 145. ItemHeight has to
    // match the height PictureSizeItem gives itself, because StackRows spaces the rows by their
    // real size.
    OnSetBounds(
        {bounds.Left, bounds.Top, bounds.Right, bounds.Top + 2 * FrameWidth + ItemNum * ItemHeight + CaptionRoom});
    IsPCSource = settings.GetSourceType(settings.GetCurrentSource(0)) == VELK_SOURCE_TYPE_AV_VGA;
    Refresh();
}

void PictureSizeDialog::SetViewMode(Kit::XObject* sender)
{
    auto* item = Kit::Cast<PictureSizeItem>(sender);
    OptionDatabase::OptionDataClass* record = FindOption(OptionType);
    if (!item || !record || item->OnGetIsDisabled())
        return;
    record->Id = item->Position;
    record->Id2Value();
    if (!record->RefValue || record->RefValue.Get() == record->Value)
        return;
    int32_t value = record->Value;
    // The mask lets through bits 8 and 9 alone: value 2 with a preferred mode of 0x105 becomes
    // 0x102.
    if (IsPCSource)
        value |= MainApp::Settings().GetPreferViewMode() & PCModeBits;
    record->RefValue.Set(value);
}

Kit::XObject* PictureSizeDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_OK:
        // Nothing is written here, as the focused size was handled when it got the focus.
        Close();
        return this;
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_PICTURE_SIZE:
        // Only up steps backward, so repeated presses of the picture-size key go round the list.
        // Disabled rows are not skipped; SetViewMode refuses to write them.
        StepFocus(*this, Items, key.Code != Core::KEY_UP);
        ResetTimeout();
        return this;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
}

void PictureSizeDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    // The rows hang from the divider's bottom edge, so the base class lays out its part first.
    StackRows(Items, FrameWidth + RowInset, Divider->OnGetBounds().Bottom);
}

}  // namespace NonMenuSystem
