/*
 * Holds the quick menu's rows as constant data and turns them into objects. Templates describes
 * each row once, and Lists names the rows of each quick type by their number in Templates. The
 * ItemDataSource constructor makes one ItemDataClass per template in the same order, so a
 * template's place, its Entry value and its place in Items are one number. GetItemData goes
 * through Lists to the object, while Item goes straight to it. A new row therefore needs the same
 * place in Entry and in Templates.
 */
#include "nonmenu/quick/QuickItemData.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/options/OptionDialogWithCaption.h"
#include "nonmenu/options/ToggleOptionOverlay.h"
#include "nonmenu/quick/PlayerControlMenu.h"
#include "nonmenu/quick/Quick3DSettings.h"
#include "nonmenu/quick/QuickMenuItem.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSubMenus.h"
#include "nonmenu/sysinfo/ZornSystemInfoDialog.h"
#include "resources/strings/Strings.h"

#include <array>

namespace QuickMenu {

namespace {

// Selects the row class in RowClass. Plain templates carry option id 0, while the other two kinds
// name an option.
enum class Kind { Plain, Option, OptionSelect };

// One template as data: a caption constant or a fixed text, the row kind,
// the form opened (included, or by registered name) and the option id.
struct Template {
    // Each template sets either this or FixedCaption, and the constructor takes this one first.
    const Resources::StringConstant* Caption;
    const char* FixedCaption;
    Kind RowKind;
    // Kept as a function, so the class is asked for when the table is built and not while static
    // data is initialised. A template sets at most one of Opens and OpensByName; with neither, the
    // row opens no form.
    const Kit::Class& (*Opens)();
    const char* OpensByName;
    int32_t Option;
};

using enum Kind;

// The order must follow Entry, because the constructor numbers the templates by position. One
// template too many does not compile, but one too few leaves an empty last entry without any
// message. Captions cannot tell rows apart: SID_REPEAT serves templates 7, 12, 13 and 24.
const std::array<Template, static_cast<std::size_t>(Entry::Count)> Templates {{
    {&Strings::SID_PICTURE_MODE, nullptr, OptionSelect, &NonMenuSystem::ToggleOptionOverlay::ClassOf, nullptr,
     RuziRiv::OPTION_TYPE_PICTURE_MODE},
    {&Strings::SID_PICTURE_SIZE, nullptr, Option, &NonMenuSystem::OptionDialogWithCaption::ClassOf, nullptr,
     RuziRiv::OPTION_TYPE_PICTURE_SIZE},
    {&Strings::SID_3D_SETTINGS, nullptr, Plain, &Quick3DSettings::ClassOf, nullptr, 0},
    {&Strings::SID_KELSA_LINK_PLAYER_CONTROL, nullptr, Plain, &PlayerControlMenu::ClassOf, nullptr, 0},
    {&Strings::SID_SPEAKERS, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_QUICK_SPEAKER_PREFERENCE},
    {&Strings::SID_SORT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_MM_SORT},
    {&Strings::SID_INTERVAL_TIME, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_MM_INTERVAL_TIME},
    {&Strings::SID_REPEAT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_PHOTO_REPEAT},
    {&Strings::SID_DLNA_DEVICE_INFORMATION, nullptr, Plain, nullptr, "MediaPlayer::DmsDeviceInfo", 0},
    {&Strings::SID_PICTURE, nullptr, Plain, &PictureMenu::ClassOf, nullptr, 0},
    {&Strings::SID_SOUND, nullptr, Plain, &AudioMenu::ClassOf, nullptr, 0},
    {&Strings::SID_BACKGROUND_MUSIC, nullptr, Plain, &BgMusicMenu::ClassOf, nullptr, 0},
    {&Strings::SID_REPEAT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_MOVIE_REPEAT},
    {&Strings::SID_REPEAT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_MUSIC_REPEAT},
    {&Strings::SID_WIRELESS_INFORMATION, nullptr, Plain, nullptr, "Network::WirelessInformationMenu", 0},
    {&Strings::SettingsMenuSystemInfo, nullptr, Plain, &NonMenuSystem::ZornSystemInfoDialog::ClassOf, nullptr, 0},
    {&Strings::TimeshiftMenuDuration, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_TIMESHIFT_DURATION},
    {&Strings::TimeshiftMenuStatus, nullptr, Plain, nullptr, "Record::TimeshiftStatusDialog", 0},
    {&Strings::RecordMenuUSBDiskStatus, nullptr, Plain, nullptr, "Record::USBDiskStatusDialog", 0},
    {&Strings::InputMenuPCSettings, nullptr, Plain, &ScaleWindowMenu::ClassOf, nullptr, 0},
    {&Strings::SID_BROWSE_MODE, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_PHOTO_BROWSE},
    {&Strings::SID_SORT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_PLAYBACK_SORT_TYPE},
    {nullptr, "Forward Skip Time", OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_FORWARD_SKIP_TIME},
    {nullptr, "Backward Skip Time", OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_BACKWARD_SKIP_TIME},
    {&Strings::SID_REPEAT, nullptr, OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_PLAYBACK_REPEAT},
    {nullptr, "Output Resolution", OptionSelect, nullptr, nullptr, RuziRiv::OPTION_TYPE_HDMI_OUTPUT},
}};

// The records each quick type lists, in display order; -1 ends a list.
using R = Entry;
// Zero could not end a list, since it is the number of PictureMode.
constexpr int32_t End = -1;
constexpr int32_t N(R r)
{
    return static_cast<int32_t>(r);
}

using List = std::array<int32_t, ItemDataSource::ListLength>;
// Each list must be written out to all ten places: a place left out would become 0, which is
// PictureMode and not End. Live TV fills all ten and has no End, so a reader must also stop at
// ListLength. QuickMenu::IsValidItem can still keep a listed row off the menu.
const std::array<List, ItemDataSource::ListCount> Lists {{
    // 0 the photo frame.
    {End, End, End, End, End, End, End, End, End, End},
    // 1 live TV.
    {N(R::Picture), N(R::Sound), N(R::OutputResolution), N(R::ScaleWindow), N(R::SystemInfo), N(R::TimeshiftDuration),
     N(R::TimeshiftStatus), N(R::USBDiskStatus), N(R::ForwardSkipTime), N(R::BackwardSkipTime)},
    // 2 the photo multi view.
    {N(R::MediaSort), N(R::IntervalTime), N(R::PhotoRepeat), N(R::DeviceInformation), N(R::WirelessInformation),
     N(R::ScaleWindow), N(R::USBDiskStatus), N(R::BrowseMode), N(R::OutputResolution), End},
    // 3 the photo single view.
    {N(R::Sound), N(R::IntervalTime), N(R::PhotoRepeat), N(R::BackgroundMusic), N(R::WirelessInformation),
     N(R::ScaleWindow), N(R::USBDiskStatus), N(R::OutputResolution), End, End},
    // 4 the photo view of the renderer.
    {N(R::WirelessInformation), N(R::ScaleWindow), N(R::OutputResolution), End, End, End, End, End, End, End},
    // 5 the movie list.
    {N(R::MediaSort), N(R::MovieRepeat), N(R::DeviceInformation), N(R::WirelessInformation), N(R::ScaleWindow),
     N(R::USBDiskStatus), N(R::OutputResolution), End, End, End},
    // 6 the movie player.
    {N(R::Picture), N(R::Sound), N(R::MovieRepeat), N(R::DeviceInformation), N(R::WirelessInformation),
     N(R::ScaleWindow), N(R::USBDiskStatus), N(R::OutputResolution), End, End},
    // 7 the movie player of the renderer, VUDU and Flash playback.
    {N(R::Picture), N(R::Sound), N(R::WirelessInformation), N(R::ScaleWindow), N(R::OutputResolution), End, End, End,
     End, End},
    // 8 the music list.
    {N(R::Sound), N(R::MediaSort), N(R::MusicRepeat), N(R::DeviceInformation), N(R::WirelessInformation),
     N(R::ScaleWindow), N(R::USBDiskStatus), N(R::OutputResolution), End, End},
    // 9 the music player.
    {N(R::Sound), N(R::MusicRepeat), N(R::WirelessInformation), N(R::ScaleWindow), N(R::USBDiskStatus),
     N(R::OutputResolution), End, End, End, End},
    // 10 the music player of the renderer, Pandora.
    {N(R::Sound), N(R::WirelessInformation), N(R::ScaleWindow), N(R::OutputResolution), End, End, End, End, End, End},
    // 11 Flash graphics, the widget engine's stream, VUDU full screen.
    {N(R::Picture), N(R::Sound), N(R::WirelessInformation), N(R::ScaleWindow), N(R::OutputResolution), End, End, End,
     End, End},
    // 12 the widget engine over an input.
    {N(R::PlayerControl), N(R::WirelessInformation), N(R::ScaleWindow), N(R::OutputResolution), End, End, End, End, End,
     End},
    // 13 the recordings list.
    {N(R::PlaybackSort), N(R::ForwardSkipTime), N(R::BackwardSkipTime), N(R::ScaleWindow), N(R::USBDiskStatus),
     N(R::OutputResolution), End, End, End, End},
    // 14 a recording played back.
    {N(R::Picture), N(R::Sound), N(R::PlaybackRepeat), N(R::ForwardSkipTime), N(R::BackwardSkipTime), N(R::ScaleWindow),
     N(R::USBDiskStatus), N(R::OutputResolution), End, End},
    // 15 no quick type.
    {End, End, End, End, End, End, End, End, End, End},
}};

const Kit::Class& RowClass(Kind kind)
{
    switch (kind) {
    case Option:
        return QuickOptionItem::ClassOf();
    case OptionSelect:
        return QuickOptionItemSelect::ClassOf();
    case Plain:
    default:
        return QuickMenuItem::ClassOf();
    }
}

}  // namespace

// The lookup by name is made at each call and its result is not kept, so a class registered after
// the table was built is still found.
const Kit::Class* ItemDataClass::OnGetNextState()
{
    if (NextState || !NextStateName)
        return NextState;
    return Kit::FindClass(NextStateName);
}

void ItemDataClass::ReInit()
{
    XObject::ReInit();
    // A fixed text such as "Forward Skip Time" has no constant to look up and stays as it is.
    if (CaptionText)
        Caption = OptionDatabase::TextOf(CaptionText);
}

ItemDataSource::ItemDataSource()
{
    // Counts along with the loop, so the first template becomes PictureMode (0) and the last
    // OutputResolution (25).
    int32_t index = 0;
    for (const Template& entry : Templates) {
        auto* item = Kit::New<ItemDataClass>();
        item->Which = static_cast<Entry>(index++);
        item->CaptionText = entry.Caption;
        item->Caption = entry.Caption ? OptionDatabase::TextOf(entry.Caption) : Kit::String(entry.FixedCaption);
        item->ItemClass = &RowClass(entry.RowKind);
        item->NextState = entry.Opens ? &entry.Opens() : nullptr;
        item->NextStateName = entry.OpensByName;
        item->OptionType = entry.Option;
        // Appending in template order is what lets an Entry value serve as an index: MovieRepeat
        // is template 12 and is found at Items.At(12).
        Items.Append(item);
    }
}

// Type and index pick a number from Lists, and that number picks the template. Type 13 with index
// 0 gives PlaybackSort, which is 21, and so Items.At(21); index 6 of the same type is End and
// gives null.
ItemDataClass* ItemDataSource::GetItemData(int32_t type, int32_t index)
{
    // QuickType_None is -1 and ends here, as does index 10, so a caller can count up until it gets
    // null.
    if (type < 0 || type >= ListCount || index < 0 || index >= ListLength)
        return nullptr;
    const int32_t record = Lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(index)];
    return record == End ? nullptr : Items.At(record);
}

// Unlike GetItemData this checks no range, so the caller must pass a real record; Entry::Count is
// one past the last item.
ItemDataClass* ItemDataSource::Item(Entry which)
{
    return Items.At(static_cast<int32_t>(which));
}

}  // namespace QuickMenu
