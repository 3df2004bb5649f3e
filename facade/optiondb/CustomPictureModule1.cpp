/*
 * Defines the product's picture options as a table and adjusts two of its lists, picture mode and
 * picture size, at run time. For these two the constructor points the records at writable working
 * lists. The Initialize handlers then refill the lists from constant masters through FilterList,
 * which keeps the entries chosen by a bit mask and returns their number for the record's Num. The
 * mode mask is fixed, whereas the size mask and the setting behind the size depend on the source,
 * the signal and the automatic aspect option. Build must run before the records can be repointed.
 */
#include "facade/optiondb/CustomPictureModule1.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"

#include <algorithm>

namespace RuziRiv {

namespace {

using namespace ::OptionDatabase;
using W = Wrapper;
using K = OptionKind;

// Auto is code 1 here but the last code in the noise reduction and film lists, so it has to be
// looked up per list.
constexpr OptionItem RoomLightingItems[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::Auto, 1},
    {&OptionTexts::Incandescent, 2},
    {&OptionTexts::Fluorescent, 3},
};

constexpr OptionItem DNRItems[] = {
    {&OptionTexts::Off, 0},  {&OptionTexts::Low, 1},  {&OptionTexts::Middle, 2},
    {&OptionTexts::High, 3}, {&OptionTexts::Auto, 4},
};

// The film option has three lists. This one is bound to a 240 setting of its own, while the next
// two share one setting and agree on codes 0 to 2. Code 2 reads as Middle here and as FilmSmooth
// there, so values must not be passed between the two settings.
constexpr OptionItem FilmStabilization240Items[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::FilmStandard, 1},
    {&OptionTexts::Middle, 2},
    {&OptionTexts::High, 3},
};

constexpr OptionItem FilmStabilizationAutoItems[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::FilmStandard, 1},
    {&OptionTexts::FilmSmooth, 2},
    {&OptionTexts::Auto, 3},
};

// The same as the list before it but without Auto, so code 3 of the shared setting has no entry
// here.
constexpr OptionItem FilmStabilizationItems[] = {
    {&OptionTexts::Off, 0},
    {&OptionTexts::FilmStandard, 1},
    {&OptionTexts::FilmSmooth, 2},
};

constexpr OptionItem SettingTypeItems[] = {{&OptionTexts::WhiteBalance2P, 0}, {&OptionTexts::WhiteBalance10P, 1}};

// Picture mode 0 is the light-sensor mode "Auto".
constexpr OptionItem PictureModeMaster[CustomPictureModule1::ListSize] = {
    {&OptionTexts::Auto, 0},
    {&OptionTexts::PictureModeSports, 1},
    {&OptionTexts::PictureModeStandard, 2},
    {&OptionTexts::PictureModeMovie1, 3},
    {&OptionTexts::PictureModeMovie2, 4},
    {&OptionTexts::PictureModeStore, 5},
    {&OptionTexts::PictureModeGame, 6},
    {&OptionTexts::PictureModePC, 7},
};
// Bit i stands for master entry i. 0xFE is 1111 1110, which drops only entry 0, "Auto", and leaves
// seven modes. Sports then moves to position 0 but keeps code 1, which is why the row is a
// CodedList.
constexpr uint32_t PictureModeMask = 0xFE;

// The picture-size list as the module is built; its first use replaces it.
constexpr OptionItem PictureSizeAsBuilt[CustomPictureModule1::ListSize] = {
    {&OptionTexts::PictureSizeNative, 0},   {&OptionTexts::PictureSizeFull, 1},
    {&OptionTexts::PictureSizeVistaro1, 2}, {&OptionTexts::PictureSizeVistaro2, 3},
    {&OptionTexts::PictureSizeVistaro3, 4}, {&OptionTexts::PictureSize43, 5},
    {&OptionTexts::PictureSizeNormal, 0},   {&OptionTexts::PictureSizeDotByDot, 7},
};
// "Normal" is there twice with one code: first for video signals, then for
// PC signals, which list it after "Full Screen".
constexpr OptionItem PictureSizeMaster[CustomPictureModule1::ListSize] = {
    {&OptionTexts::PictureSizeNormal, 0},    {&OptionTexts::PictureSizeFullScreen, 1},
    {&OptionTexts::PictureSizePanoramic, 2}, {&OptionTexts::PictureSizeZoom1, 3},
    {&OptionTexts::PictureSizeZoom2, 4},     {&OptionTexts::PictureSize43, 5},
    {&OptionTexts::PictureSizeNormal, 0},    {&OptionTexts::PictureSizeDirect, 7},
};
// A PC signal: "Full Screen", "Normal", "Direct"; any other signal every
// size but the second "Normal".
constexpr uint32_t PictureSizePCMask = 0xC2;
// 0xBF is 1011 1111: only bit 6 is clear, which leaves seven entries and one "Normal". Its
// counterpart 0xC2 is 1100 0010, with bits 1, 6 and 7 set. Both masks depend on the order of
// PictureSizeMaster, so moving an entry there means working them out again.
constexpr uint32_t PictureSizeVideoMask = 0xBF;

// The codes start at 1, so they do not match the positions and the row has to be a CodedList.
constexpr OptionItem HDMIOutputItems[] = {{&OptionTexts::HDMIOutput720p, 1}, {&OptionTexts::HDMIOutput1080p, 2}};

// The rows whose option ids have no named constant.
constexpr int32_t AutoBrightnessSettingRow = 3;

// The row of an option of this module: an id of another module does not
// compile.
consteval int32_t Row(int32_t id)
{
    return RowOf(CustomPictureModule1::ModuleIdByte, id);
}

// Some settings appear in two rows, as the colour temperature does with and without _AUTO; such
// rows read and write the same value and differ only in how they present it. The picture mode and
// picture size rows also name a handler, and their item lists here serve only until the
// constructor replaces them.
constexpr OptionRow Rows[] = {
    {Row(OPTION_TYPE_PANDREL), &Strings::SID_PANDREL, K::OffOn, {}, Bind<&W::OnGetPandrel, &W::OnSetPandrel>},
    {Row(OPTION_TYPE_BACKLIGHT_AUTO),
     &Strings::SID_BACKLIGHT,
     K::Slider,
     {},
     Bind<&W::OnGetBacklightAuto, &W::OnSetBacklightAuto>},
    {Row(OPTION_TYPE_AUTO_BRIGHTNESS_SENSOR),
     &Strings::SID_BRIGHTNESS_SENSOR,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoBrightnessSensor, &W::OnSetAutoBrightnessSensor>},
    {AutoBrightnessSettingRow,
     &Strings::SID_AUTO_BRIGHTNESS_SETTINGS,
     K::OffOn,
     {},
     Bind<&W::OnGetAutoBrightnessSetting, &W::OnSetAutoBrightnessSetting>},
    {Row(OPTION_TYPE_ROOM_LIGHTING), &Strings::SID_ROOM_LIGHTING, K::TextList, RoomLightingItems,
     Bind<&W::OnGetRoomLighting, &W::OnSetRoomLighting>},
    {Row(OPTION_TYPE_GLIMROD), &Strings::SID_GLIMROD, K::OffOn, {}, Bind<&W::OnGetGlimrod, &W::OnSetGlimrod>},
    {Row(OPTION_TYPE_DNR), &Strings::SID_DNR, K::TextList, DNRItems, Bind<&W::OnGetAnalogNR, &W::OnSetAnalogNR>},
    {Row(OPTION_TYPE_DYNAMIC_CONTRAST_AUTO),
     &Strings::SID_DYNAMIC_CONTRAST,
     K::Slider,
     {},
     Bind<&W::OnGetDynamicContrast, &W::OnSetDynamicContrast>,
     5},
    {Row(OPTION_TYPE_SHARNIX_240),
     &Strings::SID_SHARNIX_240,
     K::OffOn,
     {},
     Bind<&W::OnGetSharnix240, &W::OnSetSharnix240>},
    {Row(OPTION_TYPE_SHARNIX), &Strings::SID_SHARNIX, K::OffOn, {}, Bind<&W::OnGetSharnix, &W::OnSetSharnix>},
    {Row(OPTION_TYPE_RED_FILTER), &Strings::SID_RED, K::OffOn, {}, Bind<&W::OnGetRGBFilterRed, &W::OnSetRGBFilterRed>},
    {Row(OPTION_TYPE_GREEN_FILTER),
     &Strings::SID_GREEN,
     K::OffOn,
     {},
     Bind<&W::OnGetRGBFilterGreen, &W::OnSetRGBFilterGreen>},
    {Row(OPTION_TYPE_BLUE_FILTER),
     &Strings::SID_BLUE,
     K::OffOn,
     {},
     Bind<&W::OnGetRGBFilterBlue, &W::OnSetRGBFilterBlue>},
    {Row(OPTION_TYPE_FILM_STABILIZATION_240), &Strings::SID_FILM_STABLIZATION, K::TextList, FilmStabilization240Items,
     Bind<&W::OnGetFilmStabilization240, &W::OnSetFilmStabilization240>},
    {Row(OPTION_TYPE_FILM_STABILIZATION_AUTO), &Strings::SID_FILM_STABLIZATION, K::TextList, FilmStabilizationAutoItems,
     Bind<&W::OnGetFilmStabilization, &W::OnSetFilmStabilization>},
    {Row(OPTION_TYPE_FILM_STABILIZATION), &Strings::SID_FILM_STABLIZATION, K::TextList, FilmStabilizationItems,
     Bind<&W::OnGetFilmStabilization, &W::OnSetFilmStabilization>},
    {Row(OPTION_TYPE_WB_WINDOW_DISPLAY),
     &Strings::SID_WINDOW_DISPLAY,
     K::OffOn,
     {},
     Bind<&W::OnGetWB_WindowDisplay, &W::OnSetWB_WindowDisplay>},
    {Row(OPTION_TYPE_WB_SETTING_TYPE), &Strings::SID_SETTING_TYPE, K::TextList, SettingTypeItems,
     Bind<&W::OnGetWB_SettingType, &W::OnSetWB_SettingType>},
    {Row(OPTION_TYPE_TEST_PATTERN),
     &Strings::SID_TEST_PATTERN,
     K::OffOn,
     {},
     Bind<&W::OnGetTestPattern, &W::OnSetTestPattern>},
    {Row(OPTION_TYPE_COLOR_TEMPERATURE),
     &Strings::SID_COLOUR_TEMPERATURE,
     K::Slider,
     {},
     Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>},
    {Row(OPTION_TYPE_COLOR_TEMPERATURE_AUTO),
     &Strings::SID_COLOUR_TEMPERATURE,
     K::Slider,
     {},
     Bind<&W::OnGetColorTemperature, &W::OnSetColorTemperature>,
     5},
    {Row(OPTION_TYPE_WHITE_BALANCE_IRE), &Strings::SID_IRE, K::Slider, {}, Bind<&W::OnGetWB_Ire, &W::OnSetWB_Ire>},
    {Row(OPTION_TYPE_WHITE_BALANCE_RED), &Strings::SID_RED, K::Slider, {}, Bind<&W::OnGetWB_Red, &W::OnSetWB_Red>},
    {Row(OPTION_TYPE_WHITE_BALANCE_GREEN),
     &Strings::SID_GREEN,
     K::Slider,
     {},
     Bind<&W::OnGetWB_Green, &W::OnSetWB_Green>},
    {Row(OPTION_TYPE_WHITE_BALANCE_BLUE), &Strings::SID_BLUE, K::Slider, {}, Bind<&W::OnGetWB_Blue, &W::OnSetWB_Blue>},
    {Row(OPTION_TYPE_SUPER_RESOLUTION_LEVEL),
     &Strings::SID_LEVEL,
     K::Slider,
     {},
     Bind<&W::OnGetSuperResolutionLevel, &W::OnSetSuperResolutionLevel>},
    {Row(OPTION_TYPE_STATIC_GAMMA),
     &Strings::SID_STATIC_GAMMA,
     K::Slider,
     {},
     Bind<&W::OnGetStaticGamma, &W::OnSetStaticGamma>},
    {Row(OPTION_TYPE_PICTURE_MODE), &Strings::SID_PICTURE_MODE, K::CodedList, PictureModeMaster,
     Bind<&W::OnGetVideoPreset, &W::OnSetVideoPreset>, 0, Handler<&CustomPictureModule1::PictureMode_Initialize>},
    {Row(OPTION_TYPE_PICTURE_SIZE), &Strings::SID_PICTURE_SIZE, K::CodedList, PictureSizeAsBuilt,
     Bind<&W::OnGetViewMode, &W::OnSetViewMode>, 0, Handler<&CustomPictureModule1::PictureSize_Initialize>},
    {Row(OPTION_TYPE_SUPER_RESOLUTION_LEVEL_AUTO),
     &Strings::SID_LEVEL,
     K::Slider,
     {},
     Bind<&W::OnGetSuperResolutionLevel, &W::OnSetSuperResolutionLevel>},
    {Row(OPTION_TYPE_VEMBA_CINEMA_MODE),
     &Strings::SID_CINEMA_MODE,
     K::OffOn,
     {},
     Bind<&W::OnGetVEMBA_CinemaMode, &W::OnSetVEMBA_CinemaMode>},
    {Row(OPTION_TYPE_MOTREL_X_240), &Strings::SID_MOTREL240, K::OffOn, {}, Bind<&W::OnGetSharnix, &W::OnSetSharnix>},
    {Row(OPTION_TYPE_HDMI_OUTPUT), nullptr, K::CodedList, HDMIOutputItems,
     Bind<&W::OnGetHDMIOutput, &W::OnSetHDMIOutput>},
};
// This checks positions only. Whether a plain number such as AutoBrightnessSettingRow belongs to
// the intended option is not something it can tell.
static_assert(RowsFit(Rows, CustomPictureModule1::OptionCount), "the rows are in order and within the module's table");

// Copies the master entries whose bit is set in `mask`, in master order, to
// the front of `working`; the number copied.
int32_t FilterList(std::span<const OptionItem> master, uint32_t mask, OptionItem* working)
{
    int32_t count = 0;
    // Reading from the constant master and not from the working list lets a later call bring back
    // entries that an earlier mask left out. The working list needs room for every set bit, and
    // the master may have at most 32 entries, because a shift by the full width of the mask is
    // undefined. With 0xC2 the entries 1, 6 and 7 go to places 0, 1 and 2 and the result is 3.
    for (size_t i = 0; i < master.size(); ++i)
        if ((mask >> i) & 1u)
            working[count++] = master[i];
    // Places from this count onward keep their old contents, so the caller has to store the count
    // as the length of the list.
    return count;
}

}  // namespace

CustomPictureModule1::CustomPictureModule1(Wrapper* settings)
{
    // Creates the records from the table, so it has to come before the Options.At calls below,
    // which change two of them.
    Build(ModuleIdByte, settings, OptionCount, Rows);
    // The two lists show their working copies.
    std::copy(std::begin(PictureModeMaster), std::end(PictureModeMaster), PictureModeList);
    std::copy(std::begin(PictureSizeAsBuilt), std::end(PictureSizeAsBuilt), PictureSizeList);
    // After this the handlers need to change only the list contents and Num; the record goes on
    // showing the same storage.
    Options.At(IndexOf(OPTION_TYPE_PICTURE_MODE))->Items = PictureModeList;
    Options.At(IndexOf(OPTION_TYPE_PICTURE_SIZE))->Items = PictureSizeList;
}

// The mask is constant, so each run gives the same seven entries. Until the first run the working
// list still holds all eight, "Auto" included.
void CustomPictureModule1::PictureMode_Initialize(Kit::XObject* sender)
{
    if (auto* record = Kit::Cast<OptionDataClass>(sender))
        record->Num = FilterList(PictureModeMaster, PictureModeMask, PictureModeList);
}

// Chooses two things independently: which setting the record reads and writes, and which sizes it
// offers. Both follow the source and signal at the moment of the call, so the handler has to run
// again after either changes.
void CustomPictureModule1::PictureSize_Initialize(Kit::XObject* sender)
{
    auto* record = Kit::Cast<OptionDataClass>(sender);
    // Everything below asks the settings wrapper, so without one the record is left as it was
    // built.
    if (!record || !Settings)
        return;
    const int32_t sourceType = Settings->GetSourceType(Settings->GetCurrentSource(0));
    const Structures::VideoContentInfo* video = Settings->GetVideoContentInfo(0);
    const bool vga = sourceType == VELK_SOURCE_TYPE_AV_VGA;

    // Without automatic aspect, and on the PC input, the viewer's chosen
    // size applies; otherwise the size the set uses now.
    if (Settings->OnGetAutoAspect() == 0 || vga)
        record->RefValue = Bind<&W::OnGetPreferViewMode, &W::OnSetPreferViewMode>(Settings.Get());
    else
        record->RefValue = Bind<&W::OnGetViewMode, &W::OnSetViewMode>(Settings.Get());

    // A 640 x 480 signal on a digital video input is sized like video.
    bool pcSignal = video->IsPCSignal != 0;
    // Applies to HDMI and DVI only, and both dimensions must match. A PC signal of 640 x 480 on
    // HDMI gets the seven video sizes; one of 1024 x 768 keeps the three PC sizes.
    if ((sourceType == VELK_SOURCE_TYPE_AV_HDMI || sourceType == VELK_SOURCE_TYPE_AV_DVI) && video->Width == 640 &&
        video->Height == 480)
        pcSignal = false;
    uint32_t mask = pcSignal ? PictureSizePCMask : PictureSizeVideoMask;
    // For these two sources the input decides, whatever the signal reports: VGA gets the PC sizes
    // even at 640 x 480, and EXT gets the video sizes. This has to follow the choice by signal,
    // which it overrides.
    if (vga)
        mask = PictureSizePCMask;
    else if (sourceType == VELK_SOURCE_TYPE_EXT)
        mask = PictureSizeVideoMask;
    // Replaces the list as built, whose texts differ for some codes: code 1 changes from
    // PictureSizeFull to PictureSizeFullScreen. For a VGA source the result is Full Screen,
    // Normal, Direct with codes 1, 0, 7 and Num 3.
    record->Num = FilterList(PictureSizeMaster, mask, PictureSizeList);
}

}  // namespace RuziRiv
