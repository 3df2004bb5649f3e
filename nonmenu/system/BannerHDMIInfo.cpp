/*
 * Shows the signal properties of a video input as rows of label and value. The constructor builds
 * the rows and the geometry for a set with 3D, and Initialize then shrinks the panel when the
 * series has none. LoadSettings reads the video record, turns its codes into screen texts and
 * writes them through SetValue, which touches the value column alone. Since the text views hold
 * their strings between loads, a value LoadSettings skips goes on showing what it showed before.
 */
#include "nonmenu/system/BannerHDMIInfo.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/Settings.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

// Both placements end at the same bottom edge: 288 + 236 and 314 + 210 are 524. The 26 pixels
// between the heights are one RowPitch, the 3D row, so a change to one placement has to be carried
// over to the other.
constexpr Kit::Rect PanelBounds3D {0, 0, 340, 236};
constexpr Kit::Point PanelOrigin3D {45, 288};
constexpr Kit::Rect PanelBounds2D {0, 0, 340, 210};
constexpr Kit::Point PanelOrigin2D {45, 314};
// Labels at x 18, values at x 170, one row every 26 pixels from y 6.
constexpr int32_t LabelLeft = 18;
constexpr int32_t ValueLeft = 170;
constexpr int32_t RowsTop = 6;
constexpr int32_t RowPitch = 26;
constexpr int32_t RowHeight = 24;
constexpr int32_t PanelRight = 334;

struct RowLook {
    const Resources::StringConstant* Label;
    int32_t Line;  // the place of the row, from the top
    bool Visible;
};
const RowLook HdmiRows[BannerHDMIInfo::RowCount] = {
    {&Strings::SID_RESOLUTION, 0, true},    {&Strings::SID_VIDEO_SCAN_TYPE, 1, true},
    {&Strings::SID_FRAME_RATE, 2, true},    {&Strings::SID_ASPECT_RATIO, 3, true},
    {&Strings::SID_BIT_DEPTH, 4, true},     {&Strings::SID_COLOUR_SPACE, 5, false},
    {&Strings::SID_RGB_SLASH_YUV, 5, true}, {&Strings::SID_CHROMA_FORMAT, 6, true},
    {&Strings::SID_3D_STRUCTURE, 7, true},
};

// The frame-rate codes with a rate of their own.
struct FrameRate {
    int32_t Code;
    const char* Hz;
};
// Codes 4 and 5 share one rate, as do 8 and 9; a code not listed here ends up as "Other" in
// GetFrameRateString.
constexpr FrameRate FrameRates[] = {{2, "24"}, {4, "30"},  {5, "30"},  {8, "60"},
                                    {9, "60"}, {11, "70"}, {12, "72"}, {13, "75"}};

// Colour-format codes of the video record: RGB full range, RGB limited
// range; the others are YUV.
constexpr int32_t ColourRGBFull = 0;
constexpr int32_t ColourYUV444 = 1;
constexpr int32_t ColourRGBLimited = 3;

}  // namespace

BannerHDMIInfo::BannerHDMIInfo()
{
    OnSetBounds(PanelBounds3D);
    WidgetOrigin = PanelOrigin3D;
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t top = RowsTop + HdmiRows[row].Line * RowPitch;
        auto* label = Kit::New<Views::Text>();
        auto* value = Kit::New<Views::Text>();
        Labels.Set(row, label);
        Values.Set(row, value);
        for (Views::Text* text : {label, value}) {
            text->OnSetFont(Fonts::MediumFont);
            text->OnSetColor(Colors::BannerBasicColor2);
            text->OnSetVisible(HdmiRows[row].Visible);
            Add(text);
        }
        label->OnSetBounds({LabelLeft, top, ValueLeft, top + RowHeight});
        label->OnSetString(Text(*HdmiRows[row].Label));
        value->OnSetBounds({ValueLeft, top, PanelRight, top + RowHeight});
    }
}

void BannerHDMIInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BannerForm::Initialize(parameter);
    if (Is3DSeries(MainApp::Settings().OnGetSeriesType()))
        return;
    // Replaces the constructor's 3D geometry. The other rows need no move, because they are laid
    // out from the top and the row that goes is the last.
    OnSetBounds(PanelBounds2D);
    WidgetOrigin = PanelOrigin2D;
    BackgroundImage->OnSetBitmap(&Bitmaps::BannerHDMIBg);
    Labels[Row3DStructure]->OnSetVisible(false);
    Values[Row3DStructure]->OnSetVisible(false);
}

void BannerHDMIInfo::LoadSettings()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0);
    if (!video)
        return;
    SetValue(RowResolution, Kit::String::FromInt(static_cast<uint32_t>(video->Width)) + "x" +
                                Kit::String::FromInt(static_cast<uint32_t>(video->Height)));
    // A scan code the panel does not know leaves the last text.
    if (video->ScanType == 1)
        SetValue(RowScanType, Text(Strings::SID_SCAN_TYPE_INTERLACED));
    else if (video->ScanType == 2)
        SetValue(RowScanType, Text(Strings::SID_SCAN_TYPE_PROGRESSIVE));
    SetValue(RowFrameRate, GetFrameRateString(video->FrameRate));
    if (video->AspectRatio == 1)
        SetValue(RowAspect, Text(Strings::SID_ASPECT_RATION_4_TO_3));
    else if (video->AspectRatio == 2)
        SetValue(RowAspect, Text(Strings::SID_ASPECT_RATIO_16_TO_9));
    else
        SetValue(RowAspect, Text(Strings::SID_OTHER));
    SetValue(RowBitDepth, GetColorDepthString(video->ColorDepth));
    // Word 3 of the video record is the colour format.
    const int32_t colour = video->RecordWord3;
    // One code drives three rows: 0 gives sRGB, RGB full and 4:4:4; 1 gives xvYCC, YUV and 4:4:4;
    // 2 gives xvYCC, YUV and 4:2:2, as does a code unknown here.
    const bool rgb = colour == ColourRGBFull || colour == ColourRGBLimited;
    SetValue(RowColourSpace, Text(rgb ? Strings::SID_COLOUR_SPACE_SRGB : Strings::SID_COLOUR_SPACE_XVYCC));
    if (colour == ColourRGBFull)
        SetValue(RowRGBYUV, Text(Strings::SID_RGB_FULL));
    else if (colour == ColourRGBLimited)
        SetValue(RowRGBYUV, Text(Strings::SID_RGB_LIMITED));
    else
        SetValue(RowRGBYUV, Text(Strings::SID_RGB_YUV));
    const bool full = rgb || colour == ColourYUV444;
    SetValue(RowChroma, Text(full ? Strings::SID_CHROMA_FORMAT_4_4_4 : Strings::SID_CHROMA_FORMAT_4_2_2));
    // Without 3D the structure row is hidden, so Setup3D is not read at all.
    if (!Is3DSeries(settings.OnGetSeriesType()))
        return;
    // Formats 1 (2D) and 4, and unknown ones, leave the last text.
    switch (settings.Setup3D->Format) {
    case 0:
        SetValue(Row3DStructure, Text(Strings::SID_OTHER));
        break;
    case 2:
        SetValue(Row3DStructure, Text(Strings::SID_SIDE_BY_SIDE));
        break;
    case 3:
        SetValue(Row3DStructure, Text(Strings::SID_TOP_AND_BOTTOM));
        break;
    case 5:
    case 6:
        SetValue(Row3DStructure, Text(Strings::SID_FRAME_PACKING));
        break;
    default:
        break;
    }
}

Kit::String BannerHDMIInfo::GetFrameRateString(int32_t code)
{
    for (const FrameRate& rate : FrameRates)
        if (rate.Code == code)
            return Kit::String(rate.Hz) + Text(Strings::SID_FRAME_RATE_HZ);
    return Text(Strings::SID_OTHER);
}

Kit::String BannerHDMIInfo::GetColorDepthString(int32_t code)
{
    switch (code) {
    case 4:
        return Text(Strings::SID_COLOUR_DEPTH_8_BIT);
    case 5:
        return Text(Strings::SID_COLOUR_DEPTH_10_BIT);
    case 6:
        return Text(Strings::SID_COLOUR_DEPTH_12_BIT);
    default:
        return Text(Strings::SID_OTHER);
    }
}

void BannerHDMIInfo::SetValue(Row row, const Kit::String& text)
{
    // The colon belongs to the value, so the colons line up at ValueLeft whatever the length of
    // the label.
    Values[row]->OnSetString(Kit::String(": ") + text);
}

}  // namespace NonMenuSystem
