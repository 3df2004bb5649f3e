#pragma once

#include <cstdint>

#include "channels/guidelists/GuideProgramItem.h"
#include "channels/guidelists/GuideProgramList.h"
#include "kit/forms/ImageIndicator.h"

namespace ListForm {

// A row of the mini guide: start time, title and the recording-type icon.
class MiniGuideListItem : public GuideProgramItem {
    KIT_CLASS(ListForm, MiniGuideListItem, GuideProgramItem)
public:
    MiniGuideListItem();

    // Time from x 12, title from x 100 to 10 pixels before the icon, the
    // icon 32 pixels before the right edge.
    void Refresh() override;

protected:
    const Kit::Class& CourierClass() override;
    EPGProgramListCourier* NewCourier() override;
    bool ShowsDate() override { return false; }
};

// The next programmes of the channel being watched, up to ten, three rows
// at a time; at least one row (the fall-back one when the guide knows
// nothing of the channel).
class MiniGuideList : public GuideProgramList {
    KIT_CLASS(ListForm, MiniGuideList, GuideProgramList)
public:
    static constexpr int32_t ProgramCount = 10;

    MiniGuideList();

    // The list's initialisation; the focused programme is the first.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the right edge, top and bottom.
    void Refresh() override;
    // Loads the current channel's next programmes into the settings
    // object's guide table and counts them (at least 1).
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
