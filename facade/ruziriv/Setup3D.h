#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The 3D state of the set, embedded in the settings object as its member
// Setup3D. It mirrors the middleware's 3D video status (the format of the
// input signal, the 3D mode in use, whether the panel shows 3D) as one display
// state, and switches the panel between 3D and 2D.
class Setup3D : public Kit::XObject {
    KIT_CLASS(RuziRiv, Setup3D, Kit::XObject)
public:
    // Display states.
    static constexpr int32_t StateNone = 0;
    static constexpr int32_t State3D = 1;
    static constexpr int32_t State2D = 2;
    static constexpr int32_t State2DAs3D = 3;  // a 2D input converted to 3D
    static constexpr int32_t State3DAs2D = 4;  // a 3D input shown in 2D
    static constexpr int32_t StateUnsupported = 5;
    // The mode (and input format) that means 2D.
    static constexpr int32_t Mode2D = 1;

    // A format or mode above 1, compared as unsigned numbers: 0 and 1 are 2D,
    // negative values count as 3D.
    static bool Is3DMode(int32_t format) { return static_cast<uint32_t>(format) > 1; }
    // The panel shows 3D in that state.
    static bool Is3DDisplay(int32_t state) { return state == State3D || state == State2DAs3D; }
    static bool IsFormatSupported(int32_t format) { return format != 0 && format != -2; }
    // HDMI (5) and DVI (10) inputs can carry 3D.
    static bool IsSourceSupported3D(int32_t sourceType) { return sourceType == 5 || sourceType == 10; }
    bool IsFormatSelected() { return Is3DMode(Format) || State == State2DAs3D; }
    // Formats 5 and 6 are frame packing.
    bool IsFramePacking() { return Format == 5 || Format == 6; }
    // Whether the display shows 3D now (State 1 or 3) or the middleware runs
    // a 3D mode.
    bool Shows3D() { return Is3DDisplay(State) || Is3DMode(Mode); }

    // The display state of an input format and the middleware's display.
    void MatchInputAndDisplay(int32_t format, int32_t display);
    // Reads the middleware's 3D status into Mode, Format and State; the
    // left/right swap is cleared unless a 2D input is shown as 3D.
    void RefreshState();
    // Puts State on the panel: the mode, then the 3D output on or off.
    void ApplyState();
    void ApplyStateSlot(Kit::XObject* sender);
    // Back to 2D (a 3D input shown as 2D); applied at once, or at the kit's
    // next idle time when idle is true.
    void SwitchTo2DState(bool idle);
    // The middleware's 3D mode (negative modes are not sent) and output.
    void SetMode(int32_t mode);
    void SetOutput(bool on);

    int32_t OnGetDetected3DSource() { return Detected3DSource; }
    void OnSetDetected3DSource(int32_t value) { Detected3DSource = value; }
    int32_t OnGetThreeD_LeftRightImage() { return ThreeD_LeftRightImage; }
    // Swaps (non-zero) or restores the left and right images.
    void OnSetThreeD_LeftRightImage(int32_t value);

    int32_t Detected3DSource = 0;
    int32_t Mode = Mode2D;
    int32_t State = StateNone;
    int32_t Format = Mode2D;
    int32_t ThreeD_LeftRightImage = 0;
    // 1 when the viewer last chose "3D" (not "2D to 3D") in the mode chooser;
    // the chooser starts on that choice next time.
    int32_t Chose3D = 0;
};

}  // namespace RuziRiv
