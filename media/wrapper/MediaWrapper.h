#pragma once

#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Media {

// The bridge between the GUI and the platform's media service layer. This
// part holds what the settings object and the start-up of normal viewing use:
// starting the layer once with its home-network (DLNA) mode, switching DLNA,
// and the media controllers' access control and renderer name.
class MediaWrapper : public Kit::XObject {
    KIT_CLASS(Media, MediaWrapper, Kit::XObject)
public:
    // Home-network modes of the layer (bit 0 player, bit 1 renderer).
    static constexpr int32_t DORV_MEDIA_ENABLE_NONE = 0;
    static constexpr int32_t DORV_MEDIA_ENABLE_DMP = 1;
    static constexpr int32_t DORV_MEDIA_ENABLE_DMR = 2;

    // Starts the media service layer; a further call does nothing once it
    // runs. On success the DLNA mode becomes none (dlna false), the player
    // alone (renderer false) or player and renderer. `access` is not used.
    void DorvInitialize(bool dlna, bool renderer, bool access);
    void SetEnableDlna(int32_t flags);
    // Switches the DLNA service as the settings object's EnableDlna asks.
    void EnableDlna(int32_t flag);
    // The media renderer is not configured in this product.
    bool IsDmrConfiged();

    // Access control of the media controllers: nothing is kept here.
    void SetDmcAccessControl(bool on) { (void)on; }
    bool GetDmcAccessControl() { return false; }
    // Marks the controllers' list changed, so that it is fetched again.
    void ResetDmcAccessControl() { DmcListChanged = true; }
    // The renderer's name is fixed in this product: nothing to reset.
    void ResetDmrName() {}

    bool DorvInitialized = false;
    bool DlnaEnabled = false;
    bool DmrEnabled = false;
    bool DmcListChanged = false;
};

// The one media wrapper of the program, created on first use.
inline constinit Kit::AutoObject<MediaWrapper> Wrapper {"Media::Wrapper"};

}  // namespace Media
