#pragma once

#include <directfb.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace Sim {

// The simulated broadcast picture under the on-screen display: a test image
// per channel or input (colour bars on a tinted background with the channel's
// name), so that tuning and input changes are visible to a person watching.
class VideoPicture {
public:
    static VideoPicture& Instance();

    // Chooses the picture: `label` is printed large ("7-1 KABC", "HDMI 1"), `seed`
    // picks the tint. An empty label shows a black "no signal" picture.
    void Show(const std::string& label, uint32_t seed);
    std::string Label() const;

    // Places the picture: scaled into the rectangle (x, y, width, height) of
    // the 960 x 540 screen, black around it (0, 0, 960, 540: full screen).
    void SetWindow(int x, int y, int width, int height);
    DFBRectangle Window() const;

    // Called whenever the picture changes, from the thread that changed it.
    void SetChangedHandler(std::function<void()> handler);

    // Paints the area `clip` of the full-screen `target`. GUI thread only.
    void Paint(IDirectFB* dfb, IDirectFBSurface* target, const DFBRegion& clip);

private:
    void Render(IDirectFB* dfb);

    mutable std::mutex Lock_;
    std::string Label_ = "";
    uint32_t Seed_ = 0;
    DFBRectangle Window_ {0, 0, 960, 540};
    bool Dirty_ = true;
    std::function<void()> Changed_;
    IDirectFBSurface* Cache_ = nullptr;
    IDirectFBFont* Font_ = nullptr;
};

}  // namespace Sim
