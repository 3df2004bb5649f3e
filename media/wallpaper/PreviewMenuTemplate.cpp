/*
 * Provides the base of the menu pages that show a preview picture, and on top of it the base of
 * the wallpaper pages. The first class handles focus movement, the help bar and the changes of
 * state; it keeps the current row in the menu system under the page's level, so that a page opened
 * again can find it. The second loads the wallpaper at idle time, shows it when the bitmap reports
 * a decode, narrows the keys let through and reacts to an inserted medium. Both reach the menu
 * system through Menus, whose result is tested for null before use.
 */
#include "media/wallpaper/PreviewMenuTemplate.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/wrapper/MediaWrapper.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/rows/SubMenuItemAdjust.h"
#include "menus/rows/SubMenuItemValue.h"
#include "menus/system/MenuSystem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace MediaPlayer {

namespace {

constexpr Graphics::Color PageColor = 0xFF0B0A09;  // red 9, green 10, blue 11
// Shared by the caption text and the strip behind it, which Refresh sizes, so the two stay equally
// high.
constexpr int32_t CaptionHeight = 35;
constexpr int32_t MenuLayer = 8;
// Has to stay above LastTopLevel, or GoBack would return without doing anything on these pages.
constexpr int32_t PreviewLevel = 4;
// The level from which back returns to the page's PrevState.
constexpr int32_t LastTopLevel = 3;
constexpr const char* DefaultWallpaper = "/QAVE/default_wallpaper.jpg";
constexpr const char* OpenConfirmClass = "MediaPlayer::MediaPlayerOpenConfirmDialog";

}  // namespace

PreviewMenuTemplate::PreviewMenuTemplate()
{
    Background->OnSetColor(PageColor);
    CaptionStrip->OnSetColor(Colors::Black);
    Frame->OnSetWidth(1);
    Frame->OnSetColor(Colors::DefaultTextColor);
    Frame->OnSetVisible(false);
    CaptionText->OnSetBounds({20, 0, 365, CaptionHeight});
    CaptionText->OnSetFont(Fonts::MediumFont);
    CaptionText->OnSetAlignH(Views::AlignLeft);
    CaptionText->OnSetAlignV(Views::AlignMiddle);
    CaptionText->OnSetAutoSize(true);
    CaptionText->OnSetColor(Colors::StandardTextColor);
    PreviewImage->OnSetBounds({235, 45, 725, 374});
    PreviewImage->OnSetAutoSize(false);
    PreviewImage->OnSetVisible(false);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    UpArrow->OnSetBounds({730, 403, 743, 416});
    UpArrow->OnSetAlignH(Views::AlignCenter);
    UpArrow->OnSetAutoSize(true);
    UpArrow->OnSetVisible(false);
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    DownArrow->OnSetBounds({730, 467, 743, 480});
    DownArrow->OnSetAlignH(Views::AlignCenter);
    DownArrow->OnSetAlignV(Views::AlignBottom);
    DownArrow->OnSetAutoSize(true);
    DownArrow->OnSetVisible(true);
    // The background is added first and the other decorations after it. A decoration added here
    // also needs its place in IsExcluded, which tells these views from the page's rows.
    Add(Background);
    Add(CaptionStrip);
    Add(Frame);
    Add(CaptionText);
    Add(PreviewImage);
    Add(UpArrow);
    Add(DownArrow);

    OnSetBounds({0, 0, 960, 504});
    OnSetArrangeMode(ArrangeColumn);
    OnSetPreemptiveFocus(true);
    OnTimeOut = Kit::SlotValue {};
    OnSetLayer(MenuLayer);
    OnSetSubSystemClass(&MenuSystem::MenuSystem::ClassOf());
    OnSetMenuLevel(PreviewLevel);
}

MenuSystem::MenuSystem* PreviewMenuTemplate::Menus()
{
    // Gives null when the page's menu system is not of this class, so callers test the result.
    return Kit::Cast<MenuSystem::MenuSystem>(OnGetMenuSystem());
}

void PreviewMenuTemplate::OnSetCaption(Kit::String caption)
{
    Caption_ = caption;
    CaptionText->OnSetString(caption);
}

void PreviewMenuTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MenuClass::Initialize(parameter);
    // Takes up the row stored for this level: DoActivate stores the row that was opened, GoBack
    // stores 1. Without a menu system the index is left as the base set it.
    if (SubSystem::MenuSystemClass* menus = OnGetMenuSystem())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
}

void PreviewMenuTemplate::Refresh()
{
    // The rows keep their own places: no column layout.
    const Kit::Point size = OnGetSize();
    // The frame and background follow the page's size, 960 by 504 as constructed. The strip keeps
    // its left and top edge and takes the page's width and the caption height; from the origin
    // that would be {0, 0, 960, 35}.
    Frame->OnSetBounds({0, 0, size.X, size.Y});
    Background->OnSetBounds({0, 0, size.X, size.Y});
    const Kit::Rect strip = CaptionStrip->OnGetBounds();
    CaptionStrip->OnSetBounds({strip.Left, strip.Top, strip.Left + size.X, strip.Top + CaptionHeight});
}

bool PreviewMenuTemplate::IsExcluded(Core::View* view)
{
    // The seven views the constructor adds are answered for here; a null view and all others are
    // left to the base class.
    if (view &&
        (view == Background.Get() || view == CaptionStrip.Get() || view == Frame.Get() || view == CaptionText.Get() ||
         view == PreviewImage.Get() || view == UpArrow.Get() || view == DownArrow.Get()))
        return true;
    return MenuClass::IsExcluded(view);
}

bool PreviewMenuTemplate::SelectUpper()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    // With nothing focused there is no starting point for the search, so the focus stays and the
    // result is false. SelectLower works the same way downwards.
    Forms::Ctrl* above = focused ? FindNeighbour(focused, Forms::Direction::Up) : nullptr;
    if (above)
        OnSetFocus(above);
    return above != nullptr;
}

bool PreviewMenuTemplate::SelectLower()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    Forms::Ctrl* below = focused ? FindNeighbour(focused, Forms::Direction::Down) : nullptr;
    if (below)
        OnSetFocus(below);
    return below != nullptr;
}

bool PreviewMenuTemplate::HandleMenuKey(int32_t code)
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    switch (code) {
    case Core::KEY_UP:
        // Up on the top row wraps round to the bottom one, and down on the bottom row to the top.
        // The test of focused keeps a page with neither a focus nor an end row from matching null
        // with null.
        if (focused && focused == UpperestItem.Get())
            OnSetFocus(LowerestItem.Get());
        else
            SelectUpper();
        break;
    case Core::KEY_DOWN:
        if (focused && focused == LowerestItem.Get())
            OnSetFocus(UpperestItem.Get());
        else
            SelectLower();
        break;
    case Core::KEY_BACK:
        GoBack();
        break;
    default:
        return false;
    }
    // Reached by up, down and back, which count as handled even when the focus did not move or
    // GoBack stayed where it was; other keys leave the time-out alone.
    ResetTimeout();
    return true;
}

void PreviewMenuTemplate::GoBack()
{
    MenuSystem::MenuSystem* menus = Menus();
    const int32_t level = OnGetMenuLevel();
    // Level 4 passes and level 3 or lower does not. Without a menu system or a previous state the
    // page also stays open, as there would be nothing to change to.
    if (level <= LastTopLevel || !menus || !OnGetPrevState())
        return;
    Kit::NoCollection holding;
    // Forgets the row reached here: the next Initialize at this level starts from index 1.
    menus->SetMenuIndex(level, 1);
    const Kit::Class* previous = OnGetPrevState();
    Close();
    menus->ChangeState(Kit::New<SubSystem::State>(previous));
}

Kit::XObject* PreviewMenuTemplate::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_EXIT) {
        // The page leaves the menus, and the help bar it filled goes with it:
        // nothing under the bar would take the keys it names.
        if (MenuSystem::MenuSystem* menus = Menus())
            menus->ClearHelpBar();
        Close();
        // The key goes on to the base after closing, and never reaches HandleMenuKey.
        return MenuClass::HandleKeyDown(key);
    }
    if (HandleMenuKey(key.Code))
        return this;
    return MenuClass::HandleKeyDown(key);
}

void PreviewMenuTemplate::DoActivate(Kit::XObject* sender)
{
    auto* row = Kit::Cast<MenuSystem::SubMenuItem>(sender);
    MenuSystem::MenuSystem* menus = Menus();
    // A row without a next state opens nothing, and the page stays as it is.
    if (!row || !row->OnGetNextState() || !menus)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(row->OnGetNextState());
    // Names this page as the one to come back to, which is what GoBack reads on the page opened
    // next. The data tells that page which option it is for and that the menus sent it.
    state->PrevState = &GetClass();
    state->Data = Kit::New<RuziRiv::UserRefInt>(row->OptionType, Constants::MSG_FROM_MENUSYSTEM);
    // Value and adjust rows clear this page's help before their own page opens; for other rows it
    // is left standing.
    if (Kit::Cast<MenuSystem::SubMenuItemValue>(row) || Kit::Cast<MenuSystem::SubMenuItemAdjust>(row))
        menus->ClearHelpBar();
    // Read before Close and stored after it, so the index remembered is that of the activated row,
    // whatever closing does to the page's own index.
    const int32_t index = OnGetCurrentItemIndex();
    Close();
    menus->SetMenuIndex(OnGetMenuLevel(), index);
    menus->ChangeState(state);
}

void PreviewMenuTemplate::DoFocus(Kit::XObject* sender)
{
    auto* row = Kit::Cast<MenuSystem::SubMenuItem>(sender);
    // Focus notices from anything but a menu row leave the help bar unchanged.
    if (MenuSystem::MenuSystem* menus = Menus(); row && menus)
        menus->UpdateHelp(row->HelpMask, row->HelpString);
}

// ---- The wallpaper pages' base ------------------------------------------------------------

PhotoFrameMenuTemplate::PhotoFrameMenuTemplate()
{
    WallpaperBitmap->OnSetSize(PictureSize);
    OnSetTimeOutValue(0);
    CaptionText->OnSetColor(Colors::StandardTextColor);
    // The preview starts without a bitmap and stays hidden, as the base constructor left it, until
    // Update has a decoded picture to show.
    PreviewImage->OnSetBitmap(nullptr);
    // 490 by 330 pixels, one row taller than the area the base sets.
    PreviewImage->OnSetBounds({235, 45, 725, 375});
}

bool PhotoFrameMenuTemplate::IsDefaultWallpaper()
{
    return WallpaperPath == Kit::String(DefaultWallpaper);
}

void PhotoFrameMenuTemplate::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PreviewMenuTemplate::Initialize(parameter);
    // The observer and the path are in place before the load is queued, so the decode's notice
    // reaches Update. The load itself waits for idle time and does not hold up the opening of the
    // page.
    Kit::AttachObserver(Kit::SlotOf(this, &PhotoFrameMenuTemplate::Update), WallpaperBitmap.Get());
    WallpaperPath = Media::Wrapper.Get()->GetWallpaperPath();
    Kit::IdleSignal(Kit::SlotOf(this, &PhotoFrameMenuTemplate::LoadWallpaper), this);
}

void PhotoFrameMenuTemplate::LoadWallpaper(Kit::XObject*)
{
    WallpaperBitmap->OnSetFileName(WallpaperPath);
}

void PhotoFrameMenuTemplate::Update(Kit::XObject*)
{
    // Every notice follows a fresh decode: the picture has its own size again.
    WallpaperSize = {WallpaperBitmap->DecodedWidth, WallpaperBitmap->DecodedHeight};
    // The built-in picture is not turned. For others the turned size replaces the decoded one only
    // if both sides are positive, so a failed turn does not leave an empty size.
    if (!IsDefaultWallpaper()) {
        const int32_t angle = MainApp::Settings().OnGetWallpaperOrientation();
        const Kit::Point turned = Media::Wrapper.Get()->SetBitmapOrientation(WallpaperBitmap, angle, WallpaperSize);
        if (turned.X > 0 && turned.Y > 0)
            WallpaperSize = turned;
    }
    PreviewImage->OnSetBitmap(WallpaperBitmap);
    // Made visible only now, after the bitmap is set, so no empty area shows while the picture is
    // loading.
    PreviewImage->OnSetVisible(true);
    PreviewImage->Invalidate();
}

Kit::XObject* PhotoFrameMenuTemplate::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_OK:
    case Core::KEY_ESCAPE:
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        // These eight keys get the base's handling; any other key is swallowed below and does not
        // reach the base class.
        return PreviewMenuTemplate::HandleKeyDown(key);
    default:
        return this;
    }
}

Kit::XObject* PhotoFrameMenuTemplate::HandleEvent(Core::Event* event)
{
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        const Kit::Class* confirm = Kit::FindClass(OpenConfirmClass);
        MenuSystem::MenuSystem* menus = Menus();
        if (status->IsMedium(Events::MediumChange::Inserted) && settings.OnGetUSBSDAutoStart() == 1) {
            // The source is given back as soon as the medium calls for the player, even if the
            // dialog's class or the menu system cannot be found.
            settings.SetLastSource();
            if (confirm && menus) {
                Kit::NoCollection holding;
                auto* selected = Kit::New<SelectedParam>();
                // Passes the event's SubCode2 to the dialog as its selected item.
                selected->ItemIndex = status->SubCode2;
                menus->ChangeState(Kit::New<SubSystem::State>(confirm, selected));
            }
        }
        // Ends status events here even when auto-start is off or the event was no insertion; other
        // events go to the base.
        return this;
    }
    return PreviewMenuTemplate::HandleEvent(event);
}

}  // namespace MediaPlayer
