#pragma once

#include <array>
#include <cstdint>

#include "kit/resources/Bitmap.h"
#include "kit/runtime/Kit.h"

namespace ListForm {

// The data side of a list or grid: the cursor (the absolute index of the item
// in the list's focus row), the number of items and two parameters for the
// row getters. It builds the courier of an item with the getter that its
// dispatch table binds to the exact class of the asking list.
class ListDataSource : public Kit::XObject {
    KIT_CLASS(ListForm, ListDataSource, Kit::XObject)
public:
    // MoveCursor modes: to `delta`, by `delta`, to the last item + `delta`.
    enum : int32_t { MoveAbsolute = 0, MoveRelative = 1, MoveFromEnd = 2 };
    static constexpr size_t SourceIconCount = 10;
    static constexpr size_t ThemeNameCount = 15;

    ListDataSource();

    // Moves the cursor, clamped to the items (-1 when there are none); any
    // other mode goes to the first item. Answers new cursor - old cursor.
    int32_t MoveCursor(int32_t delta, int32_t mode);
    // The courier of the item at Cursor + offset, built by the getter of the
    // exact class `listClass`; null outside the items or for a class without a
    // getter.
    Kit::XObject* GetItemData(const Kit::Class* listClass, int32_t offset);

    int32_t OnGetCursor() { return Cursor; }
    void OnSetCursor(int32_t value) { Cursor = value; }
    int32_t OnGetNum() { return Num; }
    void OnSetNum(int32_t value) { Num = value; }
    int32_t OnGetParam() { return Param; }
    void OnSetParam(int32_t value) { Param = value; }

    // The row getters, one per kind of list; each is defined next to its list
    // and answers a new courier for the item at `index`.
    // Option and system-information lists.
    Kit::XObject* GetOptionItemData(int32_t index);
    Kit::XObject* GetSystemInfoItemData(int32_t index);

    // Input, input-labelling and channel-browser lists.
    Kit::XObject* GetInputItemData(int32_t index);
    Kit::XObject* GetCecInputItemData(int32_t index);
    Kit::XObject* GetInputLabelingItemData(int32_t index);
    Kit::XObject* GetBrowserItemData(int32_t index);
    Kit::XObject* GetInputBrowserItemData(int32_t index);
    Kit::XObject* GetChannelBrowserItemData(int32_t index);
    Kit::XObject* GetCECBrowserItemData(int32_t index);
    Kit::XObject* GetHistoryBrowserItemData(int32_t index);
    Kit::XObject* GetFavBrowserItemData(int32_t index);

    // Channel scan, option, lock and logo lists.
    Kit::XObject* GetMasterChannelItemData(int32_t index);
    Kit::XObject* GetManualChannelItemData(int32_t index);
    Kit::XObject* GetChannelOptionItemData(int32_t index);
    Kit::XObject* GetChannelLockItemData(int32_t index);
    Kit::XObject* GetChannelLogoSettingItemData(int32_t index);
    Kit::XObject* GetChannelLogoItemData(int32_t index);

    // Recording lists.
    Kit::XObject* GetScheduledRecordItemData(int32_t index);
    Kit::XObject* GetRecordedShowItemData(int32_t index);
    Kit::XObject* GetRecordPlaybackItemData(int32_t index);
    Kit::XObject* GetConflictTimerItemData(int32_t index);

    // Guide lists.
    Kit::XObject* GetEPGChannelItemData(int32_t index);
    Kit::XObject* GetEPGProgramItemData(int32_t index);
    Kit::XObject* GetEPGThemeNameItemData(int32_t index);
    Kit::XObject* GetEPGThemeProgramItemData(int32_t index);
    Kit::XObject* GetMiniGuideItemData(int32_t index);

    // Rating and access-point lists.
    Kit::XObject* GetRRTDimensionItemData(int32_t index);
    Kit::XObject* GetZornRRTDimensionItemData(int32_t index);
    Kit::XObject* GetRRTLevelItemData(int32_t index);
    Kit::XObject* GetZornRRTLevelItemData(int32_t index);
    Kit::XObject* GetApItemData(int32_t index);
    Kit::XObject* GetZornApItemData(int32_t index);

    // Media lists.
    Kit::XObject* GetMediaListItemData(int32_t index);
    Kit::XObject* GetMediumItemData(int32_t index);
    Kit::XObject* GetMediaServerItemData(int32_t index);
    Kit::XObject* GetMediaControllerItemData(int32_t index);
    Kit::XObject* GetBgmListItemData(int32_t index);

    int32_t Cursor = 0;
    int32_t Num = 0;
    int32_t Param = 0;
    // The icon of each input of the input list, by input index.
    std::array<Resources::Bitmap*, SourceIconCount> SourceIcons {};
    Kit::String StringParam;
    // The guide themes' names by theme index (the same in every language).
    std::array<Kit::String, ThemeNameCount> ThemeNames;
};

}  // namespace ListForm
