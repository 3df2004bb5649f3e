/*
 * Describes the picture options as one table of rows, from which the base class builds the
 * records, and adds conversions for the two screen positions. Most rows rely on the handlers of
 * their kind, with an offset where the shown position differs from the stored value. The vertical
 * position depends on the signal: its initializer stores a mode code in the record's Offset, and
 * both of its conversions read that code. Initialize therefore has to run before either
 * conversion, and again once the source or frame rate has changed.
 */
#include "facade/optiondb/PictureModule.h"

#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"

namespace OptionDatabase {

namespace {

using W = RuziRiv::Wrapper;
using K = OptionKind;

// The frame-rate code of a 75 Hz signal.
constexpr int32_t FrameRate75Hz = 13;

// Used by a coded list, so the setting is matched against the second member. The codes equal the
// positions here, but a setting of 8 matches none of them and gives UnknownId instead of an Id
// past the end.
constexpr OptionItem PictureModeItems[] = {
    {&OptionTexts::PictureModeQuelpix, 0}, {&OptionTexts::PictureModeSports, 1}, {&OptionTexts::PictureModeStandard, 2},
    {&OptionTexts::PictureModeMovie1, 3},  {&OptionTexts::PictureModeMovie2, 4}, {&OptionTexts::PictureModeStore, 5},
    {&OptionTexts::PictureModeGame, 6},    {&OptionTexts::PictureModePC, 7},
};

// Used by a plain text list: the position is the stored value and the second member is not read.
// Moving an entry would change what an already stored setting means.
constexpr OptionItem ColorTempItems[] = {
    {&OptionTexts::ColorTempNormal, 0},   {&OptionTexts::ColorTempCool1, 1},  {&OptionTexts::ColorTempCool2, 2},
    {&OptionTexts::ColorTempWarm, 3},     {&OptionTexts::ColorTempCustom, 4}, {&OptionTexts::ColorTempCool, 5},
    {&OptionTexts::ColorTempComputer, 6},
};

// Also a plain text list, so a stored 2 shows the third text, whatever the code beside it says.
constexpr OptionItem VDECSensitivityItems[] = {
    {&OptionTexts::VdecDefault, 0},
    {&OptionTexts::VdecMore3D, 1},
    {&OptionTexts::VdecLess3D, 2},
};

// The rows whose option ids have no named constant.
constexpr int32_t PictureModeRow = 0;
// These literal indices bypass the module check in Row, but they still have to keep their place in
// the increasing order of the table.
constexpr int32_t ColorTemperatureRow = 7;
constexpr int32_t CinemaModeRow = 9;
constexpr int32_t VDECSensitivityRow = 29;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(PictureModule::ModuleIdByte, id);
}

// The members are positional: after the binding come the offset and then the Initialize, Id2Val,
// Val2Id and GetData handlers. Rows with offset 50 show a stored 50 as 0 and a stored 30 as -20;
// with offset 15, a stored 15 shows as 0. A new row goes where its index falls, not where the menu
// shows it.
constexpr OptionRow Rows[] = {
    {PictureModeRow, &Strings::SID_PICTURE_MODE, K::CodedList, PictureModeItems,
     Bind<&W::OnGetVideoPreset, &W::OnSetVideoPreset>},
    {Row(OPTION_TYPE_BACKLIGHT), &Strings::SID_BACKLIGHT, K::Slider, {}, Bind<&W::OnGetBacklight, &W::OnSetBacklight>},
    {Row(OPTION_TYPE_CONTRAST), &Strings::SID_CONTRAST, K::Slider, {}, Bind<&W::OnGetContrast, &W::OnSetContrast>},
    {Row(OPTION_TYPE_BRIGHTNESS),
     &Strings::SID_BRIGHTNESS,
     K::Slider,
     {},
     Bind<&W::OnGetBrightness, &W::OnSetBrightness>,
     50},
    {Row(OPTION_TYPE_COLOR), &Strings::SID_COLOR, K::Slider, {}, Bind<&W::OnGetColor, &W::OnSetColor>, 50},
    {Row(OPTION_TYPE_TINT), &Strings::PictureSettingHue, K::Slider, {}, Bind<&W::OnGetTint, &W::OnSetTint>},
    {Row(OPTION_TYPE_SHARPNESS),
     &Strings::SID_SHARPNESS,
     K::Slider,
     {},
     Bind<&W::OnGetSharpness, &W::OnSetSharpness>,
     50},
    {ColorTemperatureRow, &Strings::SID_COLOUR_TEMPERATURE, K::TextList, ColorTempItems,
     Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>},
    {Row(OPTION_TYPE_DIGITAL_NR),
     &Strings::SID_MPEG_NR,
     K::OffLowMiddleHigh,
     {},
     Bind<&W::OnGetDigitalNR, &W::OnSetDigitalNR>},
    {CinemaModeRow, &Strings::SID_CINEMA_MODE, K::OffOn, {}, Bind<&W::OnGetCinemaMode, &W::OnSetCinemaMode>},
    {Row(OPTION_TYPE_RED_OFFSET),
     &Strings::SID_RED_OFFSET,
     K::Slider,
     {},
     Bind<&W::OnGetRed_Offset, &W::OnSetRed_Offset>},
    {Row(OPTION_TYPE_GREEN_OFFSET),
     &Strings::SID_GREEN_OFFSET,
     K::Slider,
     {},
     Bind<&W::OnGetGreen_Offset, &W::OnSetGreen_Offset>},
    {Row(OPTION_TYPE_BLUE_OFFSET),
     &Strings::SID_BLUE_OFFSET,
     K::Slider,
     {},
     Bind<&W::OnGetBlue_Offset, &W::OnSetBlue_Offset>},
    {Row(OPTION_TYPE_RED_GAIN), &Strings::SID_RED_GAIN, K::Slider, {}, Bind<&W::OnGetRed_Gain, &W::OnSetRed_Gain>},
    {Row(OPTION_TYPE_GREEN_GAIN),
     &Strings::SID_GREEN_GAIN,
     K::Slider,
     {},
     Bind<&W::OnGetGreen_Gain, &W::OnSetGreen_Gain>},
    {Row(OPTION_TYPE_BLUE_GAIN), &Strings::SID_BLUE_GAIN, K::Slider, {}, Bind<&W::OnGetBlue_Gain, &W::OnSetBlue_Gain>},
    {Row(OPTION_TYPE_ANALOG_NR),
     &Strings::SID_DNR,
     K::OffLowMiddleHigh,
     {},
     Bind<&W::OnGetAnalogNR, &W::OnSetAnalogNR>},
    {Row(OPTION_TYPE_DYNAMIC_CONTRAST),
     &Strings::SID_DYNAMIC_CONTRAST,
     K::Slider,
     {},
     Bind<&W::OnGetDynamicContrast, &W::OnSetDynamicContrast>},
    {Row(OPTION_TYPE_SUPER_RESOLUTION),
     &Strings::SID_CRISPEN,
     K::OffOn,
     {},
     Bind<&W::OnGetSuperResolutionStatus, &W::OnSetSuperResolutionStatus>},
    {Row(OPTION_TYPE_COLOR_MANAGER),
     &Strings::SID_TINTWELL,
     K::OffOn,
     {},
     Bind<&W::OnGetColorManager, &W::OnSetColorManager>},
    {Row(OPTION_TYPE_GAME_MODE), &OptionTexts::GameMode, K::OffOn, {}, Bind<&W::OnGetGameMode, &W::OnSetGameMode>},
    {Row(OPTION_TYPE_VERTICAL_POSITION),
     &Strings::SID_VERT_POSITION,
     K::Slider,
     {},
     Bind<&W::OnGetVerticalPosition, &W::OnSetVerticalPosition>,
     0,
     Handler<&PictureModule::VerticalPosition_Initialize>,
     Handler<&PictureModule::VerticalPosition_Id2Val>,
     Handler<&PictureModule::VerticalPosition_Val2Id>},
    // The record's offset of 10 is not used by its own conversions.
    {Row(OPTION_TYPE_HORIZONTAL_POSITION),
     &Strings::SID_HORZ_POSITION,
     K::Slider,
     {},
     Bind<&W::OnGetHorizontalPosition, &W::OnSetHorizontalPosition>,
     10,
     nullptr,
     Handler<&PictureModule::HorizontalPosition_Id2Val>,
     Handler<&PictureModule::HorizontalPosition_Val2Id>},
    {Row(OPTION_TYPE_VERTICAL_SIZE), nullptr, K::Slider, {}, Bind<&W::OnGetVerticalSize, &W::OnSetVerticalSize>},
    {Row(OPTION_TYPE_HORIZONTAL_SIZE),
     &Strings::SID_SAMPLE_CLOCK,
     K::Slider,
     {},
     Bind<&W::OnGetHorizontalSize, &W::OnSetHorizontalSize>},
    {Row(OPTION_TYPE_VGA_PHASE),
     &Strings::SID_CLOCK_PHASE,
     K::Slider,
     {},
     Bind<&W::OnGetVGAPhase, &W::OnSetVGAPhase>,
     15},
    {Row(OPTION_TYPE_FRC_MODE), &OptionTexts::FrcSetting, K::OffOn, {}, Bind<&W::OnGetFrcMode, &W::OnSetFrcMode>},
    {Row(OPTION_TYPE_FRC_FILM), &OptionTexts::FrcFilm, K::Slider, {}, Bind<&W::OnGetFrcFilm, &W::OnSetFrcFilm>},
    {Row(OPTION_TYPE_FRC_VIDEO), &OptionTexts::FrcVideo, K::Slider, {}, Bind<&W::OnGetFrcVideo, &W::OnSetFrcVideo>},
    {VDECSensitivityRow, &OptionTexts::VdecSensitivity, K::TextList, VDECSensitivityItems,
     Bind<&W::OnGetVDECSensitivity, &W::OnSetVDECSensitivity>},
};
// A repeated index would otherwise silently replace the earlier record when Build stores it. The
// valid indices are 0 to 29.
static_assert(RowsFit(Rows, PictureModule::OptionCount), "the rows are in order and within the module's table");

}  // namespace

// Build installs handlers that point at this module, so the records' slots depend on the module
// object that made them.
PictureModule::PictureModule(RuziRiv::Wrapper* settings)
{
    Build(ModuleIdByte, settings, OptionCount, Rows);
}

// The row starts with Offset 0, which is none of the mode codes, and until this has run both
// conversions leave their result untouched. The same happens on a first use without a settings
// object; on a later one the previous mode stays.
void PictureModule::VerticalPosition_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record || !Settings)
        return;
    // The source type decides first, and the frame rate is looked at only for a VGA source. A 75
    // Hz video source still gets the video code.
    if (Settings->GetSourceType(Settings->GetCurrentSource(0)) != VELK_SOURCE_TYPE_AV_VGA)
        record->Offset = VerticalPositionVideo;
    else if (Settings->GetVideoContentInfo(0)->FrameRate == FrameRate75Hz)
        record->Offset = VerticalPositionPC75Hz;
    else
        record->Offset = VerticalPositionPC;
}

// Offset only selects the branch and is never added: code 5 adds 16, while codes 8 and 10 both add
// 50. Id 4 becomes 20 on a video source and 54 on the PC input.
void PictureModule::VerticalPosition_Id2Val(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    if (record->Offset == VerticalPositionVideo)
        record->Value = record->Id + 16;
    else if (record->Offset == VerticalPositionPC75Hz || record->Offset == VerticalPositionPC)
        record->Value = record->Id + 50;
}

// The exact inverse of the conversion above as long as the mode is the same for both. A Value of
// 20 gives Id 4 on a video source but -30 on the PC input, so a stale mode code would shift the
// position by 34.
void PictureModule::VerticalPosition_Val2Id(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    if (!record)
        return;
    if (record->Offset == VerticalPositionVideo)
        record->Id = record->Value - 16;
    else if (record->Offset == VerticalPositionPC75Hz || record->Offset == VerticalPositionPC)
        record->Id = record->Value - 50;
}

// Id 0 gives 50, Id 3 gives 65 and Id -10 gives 0.
void PictureModule::HorizontalPosition_Id2Val(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        record->Value = 5 * record->Id + 50;
}

// This undoes the conversion above only for multiples of 5. A stored 47 is shown as 0, and writing
// that Id back stores 50.
void PictureModule::HorizontalPosition_Val2Id(Kit::XObject* sender)
{
    // Integer division truncates toward zero: 47 shows 0 and 43 shows -1.
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        record->Id = (record->Value - 50) / 5;
}

}  // namespace OptionDatabase
