/*
 * Four quick sub-menus are built here from constant row tables. Each constructor hands its table
 * to Build, which sets up the frame and has MakeRow turn each entry into a row control. Initialize
 * then loads the settings into the finished rows. The scale-window and background-music menus also
 * attach their own handlers to rows, which has to come after Build because the rows are found by
 * walking the form's controls. These two also pass picture and status events on to an open photo
 * viewer.
 */
#include "nonmenu/quick/QuickSubMenus.h"

#include "core/events/MediaEvents.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/MediaPlayerView.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/quick/QuickMenus.h"
#include "nonmenu/quick/QuickOptionItem.h"
#include "nonmenu/quick/QuickSliderItem.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace QuickMenu {

namespace {

using enum SubRowKind;
using namespace OptionDatabase;

constexpr int32_t RowLeft = 15;
constexpr int32_t FirstRowTop = 50;
constexpr int32_t RowPitch = 28;

// Matches the function pointer type of SubRow::Opens, so the tables store only an address and the
// class is asked for when a row is made, not while the tables are initialized.
const Kit::Class& Confirmation()
{
    return NonMenuSystem::ConfirmMultiOptionDialog::ClassOf();
}

// Table order is screen order: the eighth row starts at 50 + 7 * 28 = 246. On the reset row the
// option field holds a confirmation type instead of an option id.
const std::array<SubRow, 8> PictureRows {{
    {&Strings::SID_BRIGHTNESS, nullptr, Slider, OPTION_TYPE_BRIGHTNESS, nullptr, nullptr},
    {&Strings::SID_CONTRAST, nullptr, Slider, OPTION_TYPE_CONTRAST, nullptr, nullptr},
    {&Strings::SID_SATURATION, nullptr, Slider, OPTION_TYPE_COLOR, nullptr, nullptr},
    {&Strings::PictureSettingHue, nullptr, Slider, OPTION_TYPE_TINT, nullptr, nullptr},
    {&Strings::PictureSettingColorTemperature, nullptr, Slider, RuziRiv::OPTION_TYPE_COLOR_TEMPERATURE, nullptr,
     nullptr},
    {&Strings::SID_DYNAMIC_CONTRAST, nullptr, Slider, OPTION_TYPE_DYNAMIC_CONTRAST, nullptr, nullptr},
    {&Strings::PictureMenuColorEnhancement, nullptr, Option, OPTION_TYPE_COLOR_MANAGER, nullptr, nullptr},
    {&Strings::SID_RESET, nullptr, Plain, NonMenuSystem::ConfirmTypeResetAllPictureSettings, &Confirmation, nullptr},
}};

const std::array<SubRow, 6> AudioRows {{
    {&Strings::SID_TREBLE, nullptr, Slider, OPTION_TYPE_TREBLE, nullptr, nullptr},
    {&Strings::SID_BASS, nullptr, Slider, OPTION_TYPE_BASS, nullptr, nullptr},
    {&Strings::SID_BALANCE, nullptr, Slider, OPTION_TYPE_BALANCE, nullptr, nullptr},
    {&Strings::AudioMenuEqualizer, nullptr, Option, OPTION_TYPE_EQUALIZER, nullptr, nullptr},
    {&Strings::AudioMenuOpticalOut, nullptr, Option, OPTION_TYPE_SPDIF_FORMAT, nullptr, nullptr},
    {&Strings::SID_RESET, nullptr, Plain, NonMenuSystem::ConfirmTypeResetAudio, &Confirmation, nullptr},
}};

// The first two rows have no string constant, so MakeRow gives them their literal text through
// SetFixedCaption.
const std::array<SubRow, 5> ScaleWindowRows {{
    {nullptr, "H-Position", Slider, RuziRiv::OPTION_TYPE_WINDOW_HPOS, nullptr, nullptr},
    {nullptr, "V-Position", Slider, RuziRiv::OPTION_TYPE_WINDOW_VPOS, nullptr, nullptr},
    {&Strings::HSize, nullptr, Slider, RuziRiv::OPTION_TYPE_WINDOW_HSIZE, nullptr, nullptr},
    {&Strings::VSize, nullptr, Slider, RuziRiv::OPTION_TYPE_WINDOW_VSIZE, nullptr, nullptr},
    {&Strings::SID_RESET, nullptr, Plain, NonMenuSystem::ConfirmTypeResetScaleWindow, &Confirmation, nullptr},
}};

// BgMusicMenu relies on this order: it takes the first row for the switch and moves the second.
const std::array<SubRow, 2> BgMusicRows {{
    {&Strings::SID_BACKGROUND_MUSIC, nullptr, Option, RuziRiv::OPTION_TYPE_BGM_ONOFF, nullptr, nullptr},
    {&Strings::SID_SELECT_MUSIC, nullptr, Plain, 0, nullptr, "MediaPlayer::SelectBGMusicDialog"},
}};

// Row stays null for a kind without a case, and the caption calls below use it, so a new
// SubRowKind needs its own case here.
QuickMenuItem* MakeRow(const SubRow& entry)
{
    QuickMenuItem* row = nullptr;
    switch (entry.Kind) {
    case Slider:
        row = Kit::New<QuickSliderItemSelect>();
        break;
    case Option:
        row = Kit::New<QuickOptionItemSelect>();
        break;
    case Plain:
        row = Kit::New<QuickMenuItem>();
        // Opens comes first; the name is looked up in the class registry only when Opens is null,
        // as for the music selection.
        row->OnSetNextState(entry.Opens ? &entry.Opens() : Kit::FindClass(entry.OpensByName ? entry.OpensByName : ""));
        break;
    }
    if (entry.Caption)
        row->SetCaption(*entry.Caption);
    else
        row->SetFixedCaption(entry.FixedCaption);
    row->OptionType = entry.Option;
    return row;
}

}  // namespace

QuickSubMenu::QuickSubMenu()
{
    OnSetLayer(Layers::LAYER_H);
    OnSetPrevState(&QuickMenu::ClassOf());
}

// Called once from each derived constructor. Bounds and origin go together: for the picture menu
// 246 + 352 - 68 = 530. A further row needs 28 more height and an origin 28 higher to keep that
// bottom edge.
void QuickSubMenu::Build(const Resources::StringConstant& caption, Kit::Rect bounds, Kit::Point origin,
                         std::span<const SubRow> rows)
{
    // The frame's border of 0 takes 68 pixels off the size given, as for
    // every framed dialog: the form ends at y 530, as the quick menu does.
    OnSetBounds(bounds);
    OnSetFrameWidth(0);
    OnSetWidgetOrigin(origin);
    OnSetCaption(OptionDatabase::TextOf(&caption));
    int32_t n = 0;
    for (const SubRow& entry : rows) {
        QuickMenuItem* row = MakeRow(entry);
        // The counter rises after use, so the tops run 50, 78, 106 and so on.
        const int32_t top = FirstRowTop + RowPitch * n++;
        row->OnSetBounds({RowLeft, top, RowLeft + QuickMenuItem::Size.X, top + QuickMenuItem::Size.Y});
        AddRow(row);
    }
    // With an empty table there is no control and the focus is left alone.
    if (Forms::Ctrl* first = GetFirstCtrl())
        OnSetFocus(first);
}

void QuickSubMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The call names WidgetClass, not the direct base QuickMenuClass, so an Initialize defined
    // between the two would not run.
    WidgetClass::Initialize(parameter);
    LoadSettings();
    FocusReturnRow();
}

Kit::XObject* QuickSubMenu::HandleEvent(Core::Event* event)
{
    // The event counts as handled once a viewer is open, whatever the viewer's own HandleEvent
    // returns. Without an open viewer it takes the normal path below, as do all events when the
    // flag is off.
    if (PassesViewerEvents && (Kit::IsA(event, ViewerPictureEvent()) || Kit::Cast<Events::StatusEvent>(event)))
        if (Primitives::KeyRoutingForm* viewer = OpenPhotoViewer()) {
            viewer->HandleEvent(event);
            return this;
        }
    return QuickMenuClass::HandleEvent(event);
}

// Looked up at each use and not kept in a member, so no pointer is left behind when the viewer
// closes.
Primitives::KeyRoutingForm* QuickSubMenu::OpenPhotoViewer()
{
    return OpenFormOf(WinIDs::WIN_ID_PhotoSingleView, "MediaPlayer::PhotoSingleView");
}

PictureMenu::PictureMenu()
{
    Build(Strings::SID_PIC_SETTINGS, {0, 0, 434, 352}, {10, 246}, PictureRows);
}

// Two rows fewer than the picture menu: the height drops by 2 * 28 = 56, from 352 to 296, and the
// origin moves down by the same 56, from 246 to 302.
AudioMenu::AudioMenu()
{
    Build(Strings::SID_AUDIO_SETTINGS, {0, 0, 434, 296}, {10, 302}, AudioRows);
}

ScaleWindowMenu::ScaleWindowMenu()
{
    PassesViewerEvents = true;
    OnSetWinID(WinIDs::WIN_ID_BGM_SETUP_MENU);
    Build(Strings::InputMenuPCSettings, {0, 0, 434, 268}, {10, 330}, ScaleWindowRows);
    // The cast leaves out the reset row, which is a plain item; the four sliders share one
    // handler.
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl; ctrl = GetNextCtrl(ctrl))
        if (auto* slider = Kit::Cast<QuickSliderItemSelect>(ctrl))
            slider->OnValueChanged = Kit::SlotOf(this, &ScaleWindowMenu::DoValueChanged);
}

void ScaleWindowMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    QuickSubMenu::Initialize(parameter);
    RuziRiv::WidgetManager* widgets = MainApp::WidgetManager.Get();
    // One open list is enough, so the search stops at the first hit. With none open the frame
    // image is left as it was.
    for (int32_t list : {WinIDs::WIN_ID_PhotoMultiView, WinIDs::WIN_ID_MovieListView, WinIDs::WIN_ID_MusicListView})
        if (widgets->FindForm(list)) {
            FrameImage->OnSetBitmap(&Bitmaps::MediaQuickMenuBg);
            break;
        }
}

void ScaleWindowMenu::DoValueChanged(Kit::XObject*)
{
    // The list places the picture in its preview box on this message.
    Primitives::KeyRoutingForm* list = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_MovieListView);
    // The window id alone does not decide: the form must also be exactly of the class registered
    // for the movie list, so a form of another or a derived class gets no message.
    const Kit::Class* listClass = NonMenuSystem::FormClass(NonMenuSystem::Form::MovieListView);
    if (list && Kit::IsExactly(list, listClass))
        list->HandleMessage(Kit::New<Structures::Message>(Constants::MSG_SET_VIDEO_PREVIEW_WINDOW));
}

BgMusicMenu::BgMusicMenu()
{
    PassesViewerEvents = true;
    OnSetWinID(WinIDs::WIN_ID_BGM_SETUP_MENU);
    Build(Strings::SID_BACKGROUND_MUSIC, {0, 0, 434, 188}, {10, 410}, BgMusicRows);
    Forms::Ctrl* music = GetFirstCtrl();
    if (auto* onOff = Kit::Cast<QuickOptionItemSelect>(music))
        onOff->OnValueChanged = Kit::SlotOf(this, &BgMusicMenu::BgmChange);
    // The second row sits one pixel closer than the usual pitch.
    if (Forms::Ctrl* select = music ? GetNextCtrl(music) : nullptr) {
        const Kit::Rect at = select->OnGetBounds();
        // Build put this row at 50 + 28 = 78. The height is kept, so its bottom edge moves up by
        // the same pixel.
        select->OnSetBounds({at.Left, 77, at.Right, 77 + at.Height()});
    }
}

void BgMusicMenu::BgmChange(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RuziRiv::MediaSettings* media = MainApp::MediaBridge();
    // Without a media bridge neither the music nor the viewer's icon is touched.
    if (!media)
        return;
    // The switch state is read back from the settings, so the row must have written it before this
    // handler runs; 1 means on.
    const bool playing =
        media->ApplyBackgroundMusic(settings.OnGetBackgroundMusicOnOff() == 1, settings.OnGetIsSlideshow());
    // The cast gives null both when no viewer is open and when the form is not a MediaPlayerView.
    // The icon follows the result of ApplyBackgroundMusic, not the switch setting.
    if (auto* viewer = dynamic_cast<RuziRiv::MediaPlayerView*>(OpenPhotoViewer()))
        viewer->ShowMusicPlaying(playing);
}

}  // namespace QuickMenu
