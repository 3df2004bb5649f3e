#pragma once

#include "kit/runtime/Kit.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BannerForm.h"

#include <cstdint>

namespace NonMenuSystem {

// The banner's panel of an HDMI or DVI input's signal: resolution, scan type,
// frame rate, aspect, colour depth, colour format, chroma format and, on sets
// that show 3D, the 3D structure. One label and one value text per row.
class BannerHDMIInfo : public BannerForm {
    KIT_CLASS(NonMenuSystem, BannerHDMIInfo, BannerForm)
public:
    // The rows, in the order of Labels and Values. The colour-space row is
    // built but stays hidden; the RGB / YUV row shows in its place.
    enum Row : int32_t {
        RowResolution,
        RowScanType,
        RowFrameRate,
        RowAspect,
        RowBitDepth,
        RowColourSpace,
        RowRGBYUV,
        RowChroma,
        Row3DStructure,
        RowCount
    };

    BannerHDMIInfo();

    // On a set without 3D the panel is shorter, lower and has no 3D row.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void LoadSettings() override;

    // "24Hz" … "75Hz" for the frame-rate codes with a rate, else "Other".
    static Kit::String GetFrameRateString(int32_t code);
    // "24 bit", "30 bit", "36 bit" for the depth codes 4, 5, 6, else "Other".
    static Kit::String GetColorDepthString(int32_t code);
    // Whether the set shows 3D (series 2 and 3).
    static bool Is3DSeries(int32_t series) { return series == 2 || series == 3; }

    Kit::RefList<Views::Text> Labels {this, RowCount};
    Kit::RefList<Views::Text> Values {this, RowCount};

private:
    void SetValue(Row row, const Kit::String& text);
};

}  // namespace NonMenuSystem
