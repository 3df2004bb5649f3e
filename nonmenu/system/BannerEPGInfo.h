#pragma once

#include "kit/runtime/Kit.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BannerForm.h"

#include <cstdint>

namespace Structures {
class EventInfo;
}

namespace NonMenuSystem {

// The banner's programme panel: title, air time and description of the
// current channel's programme now (EPGIndex 0) or next (EPGIndex 1), from the
// guide database.
class BannerEPGInfo : public BannerForm {
    KIT_CLASS(NonMenuSystem, BannerEPGInfo, BannerForm)
public:
    // How many programmes of the channel the panel reads.
    static constexpr int32_t EventsRead = 2;

    BannerEPGInfo();

    // On a channel that passes the tuner gate, the programme of EPGIndex
    // among the channel's next two in the guide; else none.
    void LoadSettings() override;
    // Lays the texts out inside the panel's size.
    void Refresh() override;

    // Fills the texts from a programme; without one, "No Information
    // Available" as title and description and no time. The next programme
    // (EPGIndex 1) is titled "Next: ...".
    void ShowEvent(Structures::EventInfo* event);
    // "09:30AM - 10:30AM EST": the programme's start and end in the 12-hour
    // clock and the set's time-zone letters when it has any.
    static Kit::String TimeText(Structures::EventInfo* event);

    int32_t OnGetEPGIndex() { return EPGIndex; }
    void OnSetEPGIndex(int32_t index) { EPGIndex = index; }

    int32_t EPGIndex = 0;
    Kit::Ref<Views::Text> Title {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Time {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::MultilineText> Description {this, Kit::New<Views::MultilineText>()};
};

}  // namespace NonMenuSystem
