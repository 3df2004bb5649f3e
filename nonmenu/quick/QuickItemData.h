#pragma once

#include "kit/resources/StringTable.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Kit.h"

#include <array>
#include <cstdint>

namespace QuickMenu {

// What is on screen when the quick key is pressed; several names share a
// value, and the value chooses the quick menu's list of rows.
inline constexpr int32_t QuickType_None = -1;
inline constexpr int32_t QuickType_Photo_Frame = 0;
inline constexpr int32_t QuickType_SingleWindow = 1;
inline constexpr int32_t QuickType_SingleWindow_3D = 1;
inline constexpr int32_t QuickType_Photo_MultiView = 2;
inline constexpr int32_t QuickType_Photo_SingleView = 3;
inline constexpr int32_t QuickType_Photo_DMR = 4;
inline constexpr int32_t QuickType_Movie_List = 5;
inline constexpr int32_t QuickType_Movie_Play = 6;
inline constexpr int32_t QuickType_Movie_DMR = 7;
inline constexpr int32_t QuickType_Vudu_Playback = 7;
inline constexpr int32_t QuickType_FlashlitePlayback = 7;
inline constexpr int32_t QuickType_Music_List = 8;
inline constexpr int32_t QuickType_Music_Play = 9;
inline constexpr int32_t QuickType_Music_DMR = 10;
inline constexpr int32_t QuickType_Pandora = 10;
inline constexpr int32_t QuickType_FlashliteGraphics = 11;
inline constexpr int32_t QuickType_TVWidget_Stream = 11;
inline constexpr int32_t QuickType_Vudu_FullScreen = 11;
inline constexpr int32_t QuickType_TVWidget_Input = 12;
inline constexpr int32_t QuickType_Record_Playback_List = 13;
inline constexpr int32_t QuickType_Record_Playback_Play = 14;

// The row templates, by their place in the item table. The quick menu's
// rules recognise a row by its record, so a change of menu language changes
// nothing but the texts.
enum class Entry : int32_t {
    PictureMode,
    PictureSize,
    Settings3D,
    PlayerControl,
    Speakers,
    MediaSort,
    IntervalTime,
    PhotoRepeat,
    DeviceInformation,
    Picture,
    Sound,
    BackgroundMusic,
    MovieRepeat,
    MusicRepeat,
    WirelessInformation,
    SystemInfo,
    TimeshiftDuration,
    TimeshiftStatus,
    USBDiskStatus,
    ScaleWindow,
    BrowseMode,
    PlaybackSort,
    ForwardSkipTime,
    BackwardSkipTime,
    PlaybackRepeat,
    OutputResolution,
    Count
};

// One row template of the quick menu: its caption, the row class to create,
// the form it opens and the option it is bound to.
class ItemDataClass : public Kit::XObject {
    KIT_CLASS(QuickMenu, ItemDataClass, Kit::XObject)
public:
    bool OnGetEnabled() { return Enabled; }
    void OnSetEnabled(bool value) { Enabled = value; }
    Kit::String OnGetCaption() { return Caption; }
    void OnSetCaption(Kit::String text) { Caption = text; }
    const Kit::Class* OnGetItemClass() { return ItemClass; }
    void OnSetItemClass(const Kit::Class* value) { ItemClass = value; }
    // The form the row opens: the class given, else the one registered under
    // NextStateName (null while nothing is registered under it).
    const Kit::Class* OnGetNextState();
    void OnSetNextState(const Kit::Class* value) { NextState = value; }
    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t value) { OptionType = value; }
    // The caption constant's text in the new menu language.
    void ReInit() override;

    bool Enabled = true;
    Kit::String Caption;
    const Kit::Class* ItemClass = nullptr;
    const Kit::Class* NextState = nullptr;
    int32_t OptionType = 0;
    // Which template this is.
    Entry Which = Entry::Count;
    // A form of another area, opened by its registered name.
    const char* NextStateName = nullptr;
    // The caption's string constant; null for a fixed text.
    const Resources::StringConstant* CaptionText = nullptr;
};

// The quick menu's table: the 26 row templates and, per quick type (0 to
// 15), the templates listed, in display order, up to 10.
class ItemDataSource : public Kit::XObject {
    KIT_CLASS(QuickMenu, ItemDataSource, Kit::XObject)
public:
    static constexpr int32_t ListCount = 16;
    static constexpr int32_t ListLength = 10;

    ItemDataSource();

    // The template at `index` of `type`'s list; null outside the table and
    // at an empty place.
    ItemDataClass* GetItemData(int32_t type, int32_t index);
    // The template of a record.
    ItemDataClass* Item(Entry which);

    Kit::RefList<ItemDataClass> Items {this};
};

// The program's one table, created on first use.
inline constinit Kit::AutoObject<ItemDataSource> QuickItemData {"QuickMenu::QuickItemData"};

}  // namespace QuickMenu
