/*
 * Builds the wallpaper pages of the settings menus: a setup page, an edit page and a delete
 * confirmation drawn over the edit page. The constructors lay out the rows and wire their slots
 * once, while Initialize reloads what can change between visits, such as the greyed rows, the
 * option value and the help line. The pages share the wallpaper orientation kept in the settings
 * and the picture bitmap of their base class. The dialog reaches the edit page through its parent
 * pointer, and after a deletion it runs that page's Initialize again.
 */
#include "media/wallpaper/WallpaperMenus.h"

#include "facade/optiondb/OptionDataClass.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/player/MediaDeviceSelectDialog.h"
#include "media/wallpaper/PhotoFrame.h"
#include "media/wrapper/MediaWrapper.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace MediaPlayer {

namespace {

// DeleteUserWallpaper puts this path in its log line only; the layer's delete call takes no path,
// so changing this does not change what is deleted.
constexpr const char* UserWallpaperName = "/mnt/persistent/user_wallpaper.jpg";
constexpr int32_t PhotoKind = 2;
constexpr int32_t EditLevel = 5;
// The preferences menu, which the setup page returns to; registered by name.
constexpr const char* PreferencesMenuClass = "MenuSystem::PreferencesMenu";

using OptionDatabase::TextOf;

void SetUpRow(MenuSystem::SubMenuItem& row, Kit::Rect bounds, const Resources::StringConstant& caption)
{
    row.OnSetBounds(bounds);
    row.SetCaption(caption);
}

// The non-menu system's help bar: the icons of `mask` with `labels`.
void ShowHelp(int32_t mask, const Kit::String& labels)
{
    // The message and its string are held by raw pointers alone until they are dispatched, so
    // collection is held off for the whole scope.
    Kit::NoCollection sending;
    auto* message =
        Kit::New<Structures::Message>(Constants::MSG_UPDATE_HELP_BAR, Kit::New<Structures::RefString>(labels), mask);
    MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
}

}  // namespace

// ---- Wallpaper Setup ----------------------------------------------------------------------

PhotoFrameSetup::PhotoFrameSetup()
{
    // Bounds are left, top, right, bottom. Each row is 724 - 234 = 490 wide, the width of
    // PictureSize, and 25 high; the next starts 26 lower, at 403, 429 and 455.
    SetUpRow(*PhotoSelect, {234, 403, 724, 428}, Strings::SID_PHOTO_SELECT);
    PhotoSelect->OnSetNextState(&MediaDeviceSelectDialog::ClassOf());
    PhotoSelect->OptionType = PhotoKind;
    PhotoSelect->OnActivate = Kit::SlotOf(this, &PreviewMenuTemplate::DoActivate);
    SetUpRow(*PhotoEdit, {234, 429, 724, 454}, Strings::SID_PHOTO_EDIT);
    PhotoEdit->OnSetNextState(&PhotoFrameEdit::ClassOf());
    PhotoEdit->OnActivate = Kit::SlotOf(this, &PreviewMenuTemplate::DoActivate);
    PhotoEdit->OnFocus = Kit::SlotOf(this, &PreviewMenuTemplate::DoFocus);
    StartButton->OnSetBounds({775, 455, 880, 480});
    StartButton->OnSetText(TextOf(Strings::SID_START));
    StartButton->OnActivate = Kit::SlotOf(this, &PhotoFrameSetup::DoStart);
    StartButton->OnSetNextState(&PhotoFrame::ClassOf());
    StartButton->OnFocus = Kit::SlotOf(this, &PreviewMenuTemplate::DoFocus);
    StartButton->Nonfocused_Bitmap = &Bitmaps::SelectButtonNonFocused;
    StartButton->Nonfocused_TextColor = Colors::White;
    StartButton->Focused_Bitmap = &Bitmaps::SelectButtonFocused;
    StartButton->HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    StartButton->HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    SetUpRow(*AutoPowerOff, {234, 455, 724, 480}, Strings::SID_AUTO_POWER_OFF);
    AutoPowerOff->OnActivate = Kit::SlotOf(this, &PreviewMenuTemplate::DoActivate);
    AutoPowerOff->OnFocus = Kit::SlotOf(this, &PreviewMenuTemplate::DoFocus);
    AutoPowerOff->OptionType = RuziRiv::OPTION_TYPE_TV_AUTO_POWEROFF;
    Add(PhotoSelect);
    Add(PhotoEdit);
    Add(StartButton);
    Add(AutoPowerOff);

    OnSetCaption(TextOf(Strings::SID_WALLPAPER_SETUP));
    CaptionText->OnSetColor(Colors::StandardTextColor);
    // The lookup runs while the page is being constructed, so what it finds depends on the classes
    // registered by then.
    OnSetPrevState(Kit::FindClass(PreferencesMenuClass));
    OnSetNextState(nullptr);
    // Start is left out of the wrap-around on purpose: it stands beside the column, and
    // HandleKeyDown reaches it with left and right.
    UpperestItem = PhotoSelect.Get();
    LowerestItem = AutoPowerOff.Get();
    DownArrow->OnSetBounds({730, 467, 743, 480});
    OnSetFocus(PhotoSelect);
}

// The base class goes first, since it picks a focus of its own; setting Photo Select afterwards
// makes that row win over the remembered one.
void PhotoFrameSetup::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PhotoFrameMenuTemplate::Initialize(parameter);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t media = settings.GetExtSourceId();
    // Coming back from the edit page finds the media source already selected, and the check then
    // spares a second switch.
    if (settings.GetCurrentSource(0) != media)
        settings.SetSource(0, media);
    LoadAutoPowerOff();
    PhotoEdit->OnSetIsDisabled(IsDefaultWallpaper());
    OnSetFocus(PhotoSelect);
    if (MenuSystem::MenuSystem* menus = Menus())
        menus->UpdateHelp(PhotoSelect->HelpMask, PhotoSelect->HelpString);
}

// The option is read again at each Initialize. An option that is not found leaves the row
// untouched, and the text is set only when the option has a list.
void PhotoFrameSetup::LoadAutoPowerOff()
{
    const OptionDatabase::ListOptionView view = OptionDatabase::OptionClient().ShowList(AutoPowerOff->OptionType);
    if (!view.Found)
        return;
    AutoPowerOff->ItemCount = view.Count;
    AutoPowerOff->OnSetValue(view.Value);
    AutoPowerOff->CurrentIndex = view.Item;
    if (view.List)
        AutoPowerOff->OnSetValueString(view.Text);
}

Kit::XObject* PhotoFrameSetup::HandleKeyDown(Core::KeyEvent& key)
{
    const bool onStart = GetFocusedCtrl() == StartButton.Get();
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        // This comes before the base class handles the key, because that handling can leave the
        // page.
        MainApp::Settings().SetLastSource();
        return PhotoFrameMenuTemplate::HandleKeyDown(key);
    case Core::KEY_UP:
    case Core::KEY_DOWN:
        return onStart ? this : PhotoFrameMenuTemplate::HandleKeyDown(key);
    case Core::KEY_LEFT:
        if (onStart)
            if (SubSystem::MenuSystemClass* menus = OnGetMenuSystem())
                OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
        return this;
    case Core::KEY_RIGHT:
        if (!onStart)
            if (SubSystem::MenuSystemClass* menus = OnGetMenuSystem()) {
                // The index is stored while the row still has the focus, as it is what left reads
                // back. Going right from Photo Edit and then left therefore lands on Photo Edit
                // again.
                menus->SetMenuIndex(OnGetMenuLevel(), OnGetCurrentItemIndex());
                OnSetFocus(StartButton);
            }
        return this;
    default:
        return PhotoFrameMenuTemplate::HandleKeyDown(key);
    }
}

// Nothing happens unless the sender is a button with a NextState and the settings menus opened the
// page. The menus pointer is fetched first because the page is already closed when ChangeState
// needs it.
void PhotoFrameSetup::DoStart(Kit::XObject* sender)
{
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    MenuSystem::MenuSystem* menus = Menus();
    if (!button || !button->OnGetNextState() || !menus)
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(button->OnGetNextState());
    // Names this page as the one to return to from the photo frame.
    state->PrevState = &GetClass();
    state->Data = Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM);
    menus->ClearHelpBar();
    Close();
    menus->ChangeState(state);
}

// ---- Photo Edit ---------------------------------------------------------------------------

PhotoFrameEdit::PhotoFrameEdit()
{
    SetUpRow(*DeleteRow, {234, 429, 724, 454}, Strings::SID_DELETE);
    DeleteRow->OnSetNextState(&DeletePhotoFramePhotoDialog::ClassOf());
    // DoDelete creates the dialog itself instead of changing state, so the edit page stays open
    // beneath it.
    DeleteRow->OnActivate = Kit::SlotOf(this, &PhotoFrameEdit::DoDelete);
    SetUpRow(*RotateRow, {234, 403, 724, 428}, Strings::SID_ROTATE);
    RotateRow->OnActivate = Kit::SlotOf(this, &PhotoFrameEdit::DoRotate);
    Add(DeleteRow);
    Add(RotateRow);

    // The menu system remembers the row by level, so this number decides which slot the edit page
    // uses.
    OnSetMenuLevel(EditLevel);
    OnSetPrevState(&PhotoFrameSetup::ClassOf());
    OnSetCaption(TextOf(Strings::SID_PHOTO_EDIT));
    CaptionText->OnSetColor(Colors::StandardTextColor);
    DownArrow->OnSetBounds({730, 467, 743, 480});
    UpperestItem = DeleteRow.Get();
    LowerestItem = RotateRow.Get();
    OnSetFocus(RotateRow);
}

// Also called by the delete dialog, with a null parameter, to bring the page up to date; the
// default picture is then found and both rows turn grey.
void PhotoFrameEdit::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    PhotoFrameMenuTemplate::Initialize(parameter);
    OnSetFocus(RotateRow);
    const bool user = !IsDefaultWallpaper();
    RotateRow->OnSetIsDisabled(!user);
    DeleteRow->OnSetIsDisabled(!user);
    // The page ends where the help bar begins: it shows the focused row's
    // help, as the setup page does, so that no band of picture shows there.
    if (MenuSystem::MenuSystem* menus = Menus())
        menus->UpdateHelp(RotateRow->HelpMask, RotateRow->HelpString);
}

Kit::XObject* PhotoFrameEdit::HandleKeyDown(Core::KeyEvent& key)
{
    // Back is left out because it leads to the setup page, which still needs the media source.
    if (key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_EXIT)
        MainApp::Settings().SetLastSource();
    return PhotoFrameMenuTemplate::HandleKeyDown(key);
}

// Stores the new angle before touching the bitmap, since a fresh decode is turned by the stored
// value. From 0 the steps are: 90 turns the shown bitmap, 180 decodes again, 270 turns that result
// by another 90, and 270 + 90 = 360 exceeds 270, so it goes back to 0 with a decode.
void PhotoFrameEdit::DoRotate(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t turned = settings.OnGetWallpaperOrientation() + 90;
    if (turned > 270) {
        // A full turn: the picture as its file holds it.
        settings.OnSetWallpaperOrientation(0);
        WallpaperBitmap->LoadBitmap();
        return;
    }
    settings.OnSetWallpaperOrientation(turned);
    if (turned == 180) {
        // Decoded afresh, the picture takes the whole angle at once.
        WallpaperBitmap->LoadBitmap();
        return;
    }
    const Kit::Point size = Media::Wrapper.Get()->SetBitmapOrientation(WallpaperBitmap, 90, WallpaperSize);
    // SetBitmapOrientation answers {0, 0} when it refuses its arguments; the old size is then kept
    // and nothing is redrawn.
    if (size.X > 0 && size.Y > 0) {
        WallpaperSize = size;
        PreviewImage->Invalidate();
    }
}

void PhotoFrameEdit::DoDelete(Kit::XObject*)
{
    Kit::NoCollection holding;
    auto* dialog = Kit::New<DeletePhotoFramePhotoDialog>();
    // 705 - 255 = 450 by 325 - 215 = 110, the size the dialog's constructor laid its contents out
    // for; change both together.
    dialog->OnSetBounds({255, 215, 705, 325});
    dialog->OnSetTimeOutValue(0);
    // The parent must be set before the dialog is used, as its key and button handlers cast it
    // back to the edit page.
    dialog->OnSetParent(this);
    dialog->Open();
    OnSetFocus(dialog);
}

// ---- Delete confirmation ------------------------------------------------------------------

DeletePhotoFramePhotoDialog::DeletePhotoFramePhotoDialog()
{
    OnSetBounds({0, 0, 450, 110});
    OnSetNextState(&PhotoFrameSetup::ClassOf());
    OnSetCaption(TextOf(Strings::SID_DELETE));
    MessageText->OnSetBounds({30, 37, 410, 70});
    MessageText->OnSetString(TextOf(Strings::SID_DELETE_CONFIRM));
    YesNoButton->OnSetBounds({30, 70, 410, 95});
    YesNoButton->OnActivate = Kit::SlotOf(this, &DeletePhotoFramePhotoDialog::DoActivate_delete);
    YesNoButton->HelpString =
        TextOf(Strings::SID_SELECT) + "," + TextOf(Strings::SID_ENTER) + "," + TextOf(Strings::SID_BACK);
    YesNoButton->HelpMask = NonMenuSystem::HelpLR | NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    YesNoButton->OnSetOptionType(RuziRiv::OPTION_TYPE_SELECT_YESNO);
    Add(YesNoButton);
    OnSetFocus(YesNoButton);
}

void DeletePhotoFramePhotoDialog::Open()
{
    // This moves the choice one step from where it stands. It lands on "No" because DoDelete makes
    // a new dialog for each press.
    YesNoButton->ToggleOption(true);
    ShowHelp(YesNoButton->HelpMask, YesNoButton->HelpString);
    MediaPlayerConfirmDialogTemplate::Open();
}

Kit::XObject* DeletePhotoFramePhotoDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_BACK || key.Code == Core::KEY_EXIT || key.Code == Core::KEY_ESCAPE) {
        Kit::NoCollection holding;
        // The parent is read before Close, and the cast gives null for a parent of another type,
        // in which case no focus is moved.
        auto* edit = Kit::Cast<PhotoFrameEdit>(OnGetParent());
        Close();
        if (edit)
            edit->OnSetFocus(edit->DeleteRow);
        // The key counts as handled here, so it does not go on to the base class.
        return this;
    }
    return MediaPlayerConfirmDialogTemplate::HandleKeyDown(key);
}

void DeletePhotoFramePhotoDialog::DoActivate_delete(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    auto* edit = Kit::Cast<PhotoFrameEdit>(OnGetParent());
    // Index 0 is "Yes"; with another choice the dialog just closes and hands the focus back.
    if (sender == YesNoButton.Get() && YesNoButton->CurrentIndex() == 0) {
        Media::Wrapper.Get()->DeleteUserWallpaper(UserWallpaperName);
        // The stored angle belonged to the deleted picture; left in place, it would turn the next
        // user wallpaper too. It is reset before the page reloads.
        MainApp::Settings().OnSetWallpaperOrientation(0);
        if (edit)
            edit->Initialize(nullptr);
    }
    if (edit) {
        edit->OnSetFocus(edit->DeleteRow);
        // Replaces the dialog's key hints, which Open had put in the help bar.
        ShowHelp(edit->DeleteRow->HelpMask, edit->DeleteRow->HelpString);
    }
    Close();
}

// The delete dialog is not registered, since the edit page creates it directly from its class.
void RegisterWallpaperForms()
{
    Kit::RegisterClass(PhotoFrameSetup::ClassOf());
    Kit::RegisterClass(PhotoFrameEdit::ClassOf());
    Kit::RegisterClass(PhotoFrame::ClassOf());
}

}  // namespace MediaPlayer
