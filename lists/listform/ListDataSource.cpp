/*
 * Keeps the cursor inside the items and turns an item index into a courier for the list that asks.
 * A list passes its own class to GetItemData, which adds the offset to the cursor, checks the
 * range and searches the table of class names for a getter. That getter runs on this same object,
 * so it can read Param and StringParam, which the list must have filled in beforehand. A new kind
 * of list needs a getter declared in the class and a row in the table.
 */
#include "lists/listform/ListDataSource.h"

#include <algorithm>
#include <string_view>

#include "resources/bitmaps/Bitmaps.h"

namespace ListForm {

namespace {

using ItemGetter = Kit::XObject* (ListDataSource::*)(int32_t index);

// Which getter builds the rows of which list class, named as its class
// value names itself, so that the framework includes none of the list
// families built on it. The match is exact: a subclass of a listed class has
// a row of its own or no rows at all.
struct GetterRow {
    // Compared as whole text with the class value's Name, so renaming a list class means changing
    // its row here too; otherwise its items come back null.
    std::string_view ListClass;
    // A pointer to a member function, called on the source that was asked. Two lists may share
    // one, as PhotoGridView and MediaContentList do.
    ItemGetter Getter;
};

// Each family of lists keeps its rows together.
constexpr GetterRow Getters[] = {
    // Option and system-information lists.
    {"ListForm::OptionList", &ListDataSource::GetOptionItemData},
    {"ListForm::SystemInfoList", &ListDataSource::GetSystemInfoItemData},

    // Input, input-labelling and channel-browser lists.
    {"ListForm::ExternalInputList", &ListDataSource::GetInputItemData},
    {"ListForm::CecInputList", &ListDataSource::GetCecInputItemData},
    {"ListForm::InputLabelingList", &ListDataSource::GetInputLabelingItemData},
    {"ListForm::CBListClass", &ListDataSource::GetBrowserItemData},
    {"ListForm::CBInputList", &ListDataSource::GetInputBrowserItemData},
    {"ListForm::CBChannelList", &ListDataSource::GetChannelBrowserItemData},
    {"ListForm::CBCECList", &ListDataSource::GetCECBrowserItemData},
    {"ListForm::CBHistoryList", &ListDataSource::GetHistoryBrowserItemData},
    {"ListForm::CBFavoritesList", &ListDataSource::GetFavBrowserItemData},

    // Channel scan, option, lock and logo lists.
    {"ListForm::MasterChannelList", &ListDataSource::GetMasterChannelItemData},
    {"ListForm::ManualChannelList", &ListDataSource::GetManualChannelItemData},
    {"ListForm::ChannelOptionList", &ListDataSource::GetChannelOptionItemData},
    {"ListForm::ChannelLockList", &ListDataSource::GetChannelLockItemData},
    {"ListForm::ChannelLogoSettingList", &ListDataSource::GetChannelLogoSettingItemData},
    {"ListForm::ChannelLogoGridView", &ListDataSource::GetChannelLogoItemData},

    // Recording lists.
    {"ListForm::ScheduledRecordList", &ListDataSource::GetScheduledRecordItemData},
    {"ListForm::RecordedShowsList", &ListDataSource::GetRecordedShowItemData},
    {"ListForm::Last5RecordedShowsList", &ListDataSource::GetRecordedShowItemData},
    {"ListForm::RecordPlaybackList", &ListDataSource::GetRecordPlaybackItemData},
    {"ListForm::ConflictTimerList", &ListDataSource::GetConflictTimerItemData},

    // Guide lists.
    {"ListForm::EPGChannelList", &ListDataSource::GetEPGChannelItemData},
    {"ListForm::EPGProgramList", &ListDataSource::GetEPGProgramItemData},
    {"ListForm::EPGThemeNameList", &ListDataSource::GetEPGThemeNameItemData},
    {"ListForm::EPGThemeProgramList", &ListDataSource::GetEPGThemeProgramItemData},
    {"ListForm::MiniGuideList", &ListDataSource::GetMiniGuideItemData},

    // Rating and access-point lists.
    {"ListForm::RRTDimensionList", &ListDataSource::GetRRTDimensionItemData},
    {"ListForm::ZornRRTDimensionList", &ListDataSource::GetZornRRTDimensionItemData},
    {"ListForm::RRTLevelList", &ListDataSource::GetRRTLevelItemData},
    {"ListForm::ZornRRTLevelList", &ListDataSource::GetZornRRTLevelItemData},
    {"ListForm::AccessPointList", &ListDataSource::GetApItemData},
    {"ListForm::ZornAccessPointList", &ListDataSource::GetZornApItemData},

    // Media lists.
    {"ListForm::PhotoGridView", &ListDataSource::GetMediaListItemData},
    {"ListForm::MediumDeviceList", &ListDataSource::GetMediumItemData},
    {"ListForm::MediaServerList", &ListDataSource::GetMediaServerItemData},
    {"ListForm::MediaControllerList", &ListDataSource::GetMediaControllerItemData},
    {"ListForm::MediaContentList", &ListDataSource::GetMediaListItemData},
    {"ListForm::BGMList", &ListDataSource::GetBgmListItemData},
};

}  // namespace

// Both arrays are read by index, so the order of the entries matters: theme 0 is "Movie" and theme
// 11 is "Travel". Inserting a name in the middle would shift those after it.
ListDataSource::ListDataSource()
    : SourceIcons {&Bitmaps::InputListSource0, &Bitmaps::InputListSource1, &Bitmaps::InputListSource2,
                   &Bitmaps::InputListSource3, &Bitmaps::InputListSource4, &Bitmaps::InputListSource5,
                   &Bitmaps::InputListSource6, &Bitmaps::InputListSource7, &Bitmaps::InputListSource8,
                   &Bitmaps::InputListSource9},
      ThemeNames {"Movie",         "Sports",      "Children", "News",    "Religious",
                  "History",       "Educational", "Reality",  "Cooking", "Shopping",
                  "Entertainment", "Travel",      "",         "",        ""}
{}

// With 5 items and the cursor on 3, a relative move by 4 aims at 7, stops at 4 and answers 1. From
// the end, a delta of 0 means item 4 and -2 means item 2.
int32_t ListDataSource::MoveCursor(int32_t delta, int32_t mode)
{
    const int32_t old = Cursor;
    int32_t target = 0;
    switch (mode) {
    case MoveAbsolute:
        target = delta;
        break;
    case MoveRelative:
        target = Cursor + delta;
        break;
    case MoveFromEnd:
        target = Num - 1 + delta;
        break;
    default:
        target = 0;
        break;
    }
    // The upper limit is applied last so that it wins when there are no items: Num = 0 gives
    // min(0, -1) = -1. std::clamp would not do here, as its lower bound must not exceed its upper
    // one.
    Cursor = std::min(std::max(target, 0), Num - 1);
    // The distance really moved, which can be shorter than asked; 0 tells the caller that the
    // cursor was already at the limit.
    return Cursor - old;
}

Kit::XObject* ListDataSource::GetItemData(const Kit::Class* listClass, int32_t offset)
{
    // The offset may be negative, for rows above the cursor. With Num = 0 the upper limit is -1,
    // so no index passes the check.
    const int32_t index = Cursor + offset;
    if (index < 0 || index > Num - 1 || !listClass)
        return nullptr;
    // Searched from the top for each item asked for, and the first match wins, so a second row for
    // the same class would have no effect.
    for (const GetterRow& row : Getters)
        if (row.ListClass == listClass->Name)
            return (this->*row.Getter)(index);
    return nullptr;
}

}  // namespace ListForm
