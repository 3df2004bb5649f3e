#pragma once

#include <cstdint>

#include "channels/guidelists/GuideProgramItem.h"
#include "channels/guidelists/PagedProgramList.h"
#include "kit/views/Text.h"

namespace ListForm {

// A row of the theme view: the channel's number and name, then title, date,
// start time and the recording-type icon.
class EPGThemeProgramListItem : public GuideProgramItem {
    KIT_CLASS(ListForm, EPGThemeProgramListItem, GuideProgramItem)
public:
    EPGThemeProgramListItem();

    // Number from x 12, name from 80 to 220, title after it to 450, the
    // date after the title, time and icon as in the channel's programme
    // list.
    void Refresh() override;

    Kit::String OnGetChannelName() { return ChannelName; }
    void OnSetChannelName(Kit::String name);

    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    Kit::String ChannelName;
    int32_t MapId = 0;
    int32_t TunerId = 0;

    Kit::Ref<Views::Text> NumberLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NameLabel {this, Kit::New<Views::Text>()};

protected:
    const Kit::Class& CourierClass() override;
    EPGProgramListCourier* NewCourier() override;
    // The channel fields; the number always as a digital channel's.
    void ExtraFromCourier(EPGProgramListCourier* courier) override;
    void ExtraToCourier(EPGProgramListCourier* courier) override;
};

// The programmes of one theme (Theme) on every channel from now on, read in
// pages of 8 from the settings object's theme table.
class EPGThemeProgramList : public PagedProgramList {
    KIT_CLASS(ListForm, EPGThemeProgramList, PagedProgramList)
public:
    EPGThemeProgramList();

    Kit::String OnGetTheme() { return Theme; }
    // Loads the theme's first page on the current tuner and focuses the
    // first row.
    void OnSetTheme(Kit::String theme);
    // Reads the next page of the theme, with the guide's waiting circle
    // shown meanwhile.
    void UpdateThemebyPage();

    Kit::String Theme;

protected:
    bool HasMoreToRead() override;
    void LoadNextPage() override { UpdateThemebyPage(); }
    // The timer records the programme's own channel, map and tuner, not the
    // channel being watched.
    void BindTimer(Record::EPGRecordTimerDialog* dialog, GuideProgramItem* row) override;
};

}  // namespace ListForm
