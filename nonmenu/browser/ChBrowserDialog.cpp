/*
 * Shows a strip of channels or inputs under a banner row and keeps the row in step with the
 * current source. ReadLists finds the current list among the option's entries, and CreateCBList
 * opens the strip for it as ActiveList; up and down change the list through ToggleCBList, which
 * replaces the strip. The strip calls back into UpdateBanner, while the acquired events go to
 * ShowAcquired for the resolution and the lock messages. The list must be read before a strip is
 * made, because CurrentList chooses its class.
 */
#include "nonmenu/browser/ChBrowserDialog.h"

#include "core/button/CaptionFont.h"
#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "lists/browser/CBLists.h"
#include "nonmenu/system/BannerForm.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

using ChannelAcquired = Events::VELK_EVENT_CHANNEL_ACQUIRED;
using SourceAcquired = Events::VELK_EVENT_SOURCE_ACQUIRED;

// Puts the strip below the banner row, whose divider Refresh places at y = 38.
constexpr Kit::Point ListAt {6, 44};
constexpr Kit::Rect NumberBounds {537, 10, 563, 33};
constexpr Kit::Rect LogoBounds {470, 0, 506, 27};
// Where a channel's logo goes in the banner row, and the gap after it.
constexpr Kit::Rect LogoShownBounds {537, 5, 573, 32};
// With a logo shown, the number starts at 573 + 10 = 583 instead of 537.
constexpr int32_t NumberAfterLogo = 10;
constexpr int32_t LogoFrame = 2;
// The room between the caption and the list's name beside it.
constexpr int32_t CaptionGap = 10;
// Where the channel's name ends, before the resolution's box at 786 (which
// grows to its left for a wide resolution text), and its smallest size.
constexpr int32_t NameRight = 776;
constexpr int32_t SmallestName = 12;

// The component input's source type, as the acquired event reports it.
constexpr int32_t SourceComponent = 4;
// Inputs whose source lock shows no message.
constexpr int32_t SourceUnlockedType1 = 7;
constexpr int32_t SourceUnlockedType2 = 9;

// Three list kinds count as favourites; CreateCBList gives them the help with Delete and Add.
bool IsFavorites(int32_t list)
{
    return list == ListForm::CBListClass::Favorites1Strip || list == ListForm::CBListClass::Favorites2Strip ||
           list == ListForm::CBListClass::Favorites3Strip;
}

void SetUpText(Views::Text* text, Kit::Rect bounds, Graphics::Color color)
{
    text->OnSetBounds(bounds);
    text->OnSetFont(Fonts::BannerBasicInfo);
    text->OnSetColor(color);
    text->OnSetAlignH(Views::AlignLeft);
    text->OnSetAlignV(Views::AlignMiddle);
}

}  // namespace

// The table is indexed by CurrentList, so its order has to match the values of the list kinds.
// Places 3, 5 and 6 share the favourites class, which means that the class alone does not tell
// these lists apart.
ChBrowserDialog::ChBrowserDialog()
    : ListClasses {&ListForm::CBHistoryList::ClassOf(),  &ListForm::CBChannelList::ClassOf(),
                   &ListForm::CBInputList::ClassOf(),    &ListForm::CBFavoritesList::ClassOf(),
                   &ListForm::CBCECList::ClassOf(),      &ListForm::CBFavoritesList::ClassOf(),
                   &ListForm::CBFavoritesList::ClassOf()}
{
    // The size first: the frame width then takes the widget base's size
    // rule (present size + 2 x width - 68), which leaves the strip 859 x 96,
    // ending at the help bar's top.
    OnSetBounds({0, 0, 927, 164});
    OnSetFrameWidth(0);
    OnSetWidgetOrigin({51, 407});
    OnSetWinID(WinIDs::WIN_ID_ChBrowserDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_FAVORITES_BROWSER));
    SetUpText(ListName, {182, 10, 327, 34}, Colors::VarnellMenuTextFocused);
    SetUpText(SourceText, {386, 10, 415, 33}, Colors::White);
    SetUpText(ChannelNumber, NumberBounds, Colors::White);
    SetUpText(ChannelName, {671, 10, 699, 33}, Colors::White);
    SetUpText(ResolutionText, {786, 10, 830, 33}, Colors::White);
    ResolutionText->OnSetAlignH(Views::AlignRight);
    // The texts size themselves, so the boxes given above mainly fix where each one starts.
    for (Views::Text* text :
         {ListName.Get(), SourceText.Get(), ChannelNumber.Get(), ChannelName.Get(), ResolutionText.Get()}) {
        text->OnSetAutoSize(true);
        Add(text);
    }
    SourceImage->OnSetBounds({350, 10, 381, 33});
    SourceImage->OnSetBitmap(&Bitmaps::BannerRF2Input);
    Add(SourceImage);
    ChannelLogo->OnSetBounds(LogoBounds);
    ChannelLogo->OnSetFrameNumber(LogoFrame);
    Add(ChannelLogo);
}

Kit::XObject* ChBrowserDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // Up and down change the list here and do not reach the base class. Down takes the next entry
    // and up the previous one.
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN) {
        ToggleCBList(key.Code == Core::KEY_DOWN);
        ResetTimeout();
        return this;
    }
    // Back always takes the help bar down with the strip, also when there
    // is no previous state to return to.
    if (key.Code == Core::KEY_BACK) {
        EnterPrevState();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

Kit::XObject* ChBrowserDialog::HandleEvent(Core::Event* event)
{
    // Both events are taken here and not passed on. Only the exact classes match, so an event of a
    // derived class goes to the base.
    if (Kit::IsExactly<ChannelAcquired>(event)) {
        ShowAcquired(true, static_cast<ChannelAcquired*>(event)->Status);
        return this;
    }
    if (Kit::IsExactly<SourceAcquired>(event)) {
        ShowAcquired(false, static_cast<SourceAcquired*>(event)->Status);
        return this;
    }
    return ZornWidgetClass::HandleEvent(event);
}

void ChBrowserDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (MenuTriggered)
        IsShortcut = true;
    ReadLists();
    // CreateCBList writes the dialog into the parameter as its parent, so a missing one is
    // replaced by a new one here.
    CreateCBList(parameter ? parameter : Kit::New<Primitives::KeyRoutingParameter>());
    UpdateBanner();
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Feeds in the status that the main window already has, since the event for the present source
    // may have come before the dialog opened. The resolution and any lock message then appear
    // without waiting for the next event.
    ShowAcquired(Wrapper::Wrapper::IsTunerType(settings.GetSourceType(settings.GetCurrentSource(0))),
                 MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus());
    // Set last: until then UpdateBanner does not read the lists again, as ReadLists has just done
    // so above.
    Initialized = true;
}

void ChBrowserDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    // The caption ends 10 pixels before the list's name; where it is too long
    // for that in the menu language, it takes the smaller face.
    const int32_t captionRight = ListName->OnGetBounds().Left - CaptionGap;
    CaptionText->OnSetBounds({CaptionText->OnGetBounds().Left, 2, captionRight, 38});
    // The larger face is set again on each refresh before measuring, so a caption that fits again
    // gets it back. With the list's name starting at 182, the caption has to end at 172.
    CaptionText->OnSetFont(Fonts::EPGListFont);
    if (CaptionText->GetFit().Clipped())
        CaptionText->OnSetFont(Fonts::SmallFont);
    const Kit::Rect divider = Divider->OnGetBounds();
    // Moves the divider to the lower edge of the caption's box and keeps its thickness.
    Divider->OnSetBounds({divider.Left, 38, divider.Right, 38 + divider.Height()});
}

void ChBrowserDialog::Close()
{
    if (ActiveList) {
        // The timer is stopped before the strip closes, so that it cannot trigger on a strip
        // already let go. Clearing ActiveList makes a second Close skip this part.
        ActiveList->TuneTimer->OnSetEnabled(false);
        ActiveList->Close();
        ActiveList = nullptr;
    }
    ZornWidgetClass::Close();
}

void ChBrowserDialog::EnterPrevState()
{
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ClearHelpBar();
    ZornWidgetClass::EnterPrevState();
}

void ChBrowserDialog::ReadLists()
{
    OptionDatabase::OptionDataClass* option =
        MainApp::OptionDB.Get()->GetOptionData(RuziRiv::OPTION_TYPE_CURRENT_CBLIST);
    CurrentList = MainApp::Settings().OnGetCurrentCBList();
    // Cleared first, so that without the option's data the count stays 0 and ToggleCBList does
    // nothing.
    ListCount = 0;
    ListIndex = 0;
    if (!option)
        return;
    option->Initialize();
    // Read again because the option's Initialize runs in between; the first reading serves only
    // when there is no option data.
    CurrentList = MainApp::Settings().OnGetCurrentCBList();
    // The smaller of the two counts keeps every index below ListCount inside Items.
    ListCount = std::min<int32_t>(option->Num, static_cast<int32_t>(option->Items.size()));
    // With no matching entry ListIndex stays 0 and the name shown is left as it was. If several
    // entries match, the last one wins.
    for (int32_t n = 0; n < ListCount; ++n)
        if (option->Items[n].Value == CurrentList) {
            ListIndex = n;
            ListName->OnSetString(OptionDatabase::TextOf(option->Items[n].Text));
        }
}

// Replaces the open strip with one for CurrentList. The parameter must not be null, because its
// Parent is written here. The help bar is updated before the list's value is checked, so it
// changes even when no strip can be opened.
void ChBrowserDialog::CreateCBList(Primitives::KeyRoutingParameter* parameter)
{
    Kit::NoCollection holding;
    // The old strip is closed before the new one is made, so only one is open at a time and
    // ActiveList stays null if the steps below give up.
    if (ActiveList) {
        ActiveList->TuneTimer->OnSetEnabled(false);
        ActiveList->Close();
        ActiveList = nullptr;
    }
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem()) {
        const Kit::String comma(",");
        // The labels go to the help bar as one comma-separated text: five for favourites, three
        // for the other lists. Each set goes with its own mask, so a label added here needs the
        // mask changed too.
        const Kit::String head =
            OptionDatabase::TextOf(&Strings::SID_SELECT) + comma + OptionDatabase::TextOf(&Strings::SID_TUNE) + comma;
        if (IsFavorites(CurrentList))
            owner->UpdateHelp(FavoritesHelpMask, head + OptionDatabase::TextOf(&Strings::SID_DELETE) + comma +
                                                     OptionDatabase::TextOf(&Strings::SID_ADD) + comma +
                                                     OptionDatabase::TextOf(&Strings::SID_EXIT));
        else
            owner->UpdateHelp(HelpMask, head + OptionDatabase::TextOf(&Strings::SID_EXIT));
    }
    // A damaged "CB_CurrentList", or no enabled strip, names no strip kind:
    // no strip opens rather than a class read from outside the table.
    if (CurrentList < 0 || CurrentList >= ListKinds)
        return;
    auto* list = Kit::Cast<ListForm::CBListClass>(ListClasses[static_cast<size_t>(CurrentList)]->New());
    if (!list)
        return;
    ActiveList = list;
    // Both slots are connected before the strip is initialized and opened, so that a call made
    // during either step already arrives. A move inside the strip restarts the dialog's time-out.
    list->FocusMove = Kit::SlotOf(this, &ChBrowserDialog::ResetTimeout);
    list->OnUpdateBanner = Kit::SlotOf(this, &ChBrowserDialog::UpdateBanner);
    parameter->Parent = this;
    list->Initialize(parameter);
    list->OnSetOrigin(ListAt);
    list->Open();
    OnSetFocus(list);
}

void ChBrowserDialog::ToggleCBList(bool next)
{
    // With one entry there is nothing to change to, and with none the remainder below would divide
    // by zero.
    if (ListCount <= 1)
        return;
    OptionDatabase::OptionDataClass* option =
        MainApp::OptionDB.Get()->GetOptionData(RuziRiv::OPTION_TYPE_CURRENT_CBLIST);
    // The entries are fetched anew and may be fewer than when ListCount was taken, so the size is
    // checked before indexing.
    if (!option || option->Items.size() < static_cast<size_t>(ListCount))
        return;
    // Going back adds ListCount - 1 instead of subtracting 1, which keeps the index from turning
    // negative: with three lists, up from 0 gives (0 + 2) % 3 = 2.
    ListIndex = (ListIndex + (next ? 1 : ListCount - 1)) % ListCount;
    CurrentList = option->Items[static_cast<size_t>(ListIndex)].Value;
    // Stored before the new strip is made, because UpdateBanner can run from the strip's callback
    // and reads the current list back from the settings.
    MainApp::Settings().OnSetCurrentCBList(CurrentList);
    ListName->OnSetString(OptionDatabase::TextOf(option->Items[static_cast<size_t>(ListIndex)].Text));
    CreateCBList(Kit::New<Primitives::KeyRoutingParameter>());
}

void ChBrowserDialog::UpdateBanner(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t source = settings.GetCurrentSource(0);
    const int32_t type = settings.GetSourceType(source);
    UpdateSourceImage(type);
    // The logo is hidden and the number put back in its own place first, since ShowLogo may have
    // moved it for the previous channel. ShowLogo then only has to act when there is a logo.
    ChannelLogo->OnSetVisible(false);
    ChannelNumber->OnSetBounds(NumberBounds);
    if (Wrapper::Wrapper::IsTunerType(type)) {
        SourceText->OnSetString(OptionDatabase::TextOf(settings.OnGetAntCableIn() != 0 ? &Strings::SID_CABLE_UPPERCASE
                                                                                       : &Strings::SID_ANT));
        Structures::VirtualChannel* channel = settings.GetCurrentChannel();
        // Both the channel and its record can be missing; the number is then hidden and no logo is
        // looked up.
        Structures::ChannelData* record = channel ? settings.GetChannelInfo(channel->Major, channel->Minor) : nullptr;
        ChannelNumber->OnSetVisible(record != nullptr);
        if (record) {
            ChannelName->OnSetString(record->Name);
            ChannelNumber->OnSetString(settings.GetChannelNumberStr(record->IsDigital, record->Major, record->Minor));
            ShowLogo(record->Major, record->Minor);
        }
    } else {
        SourceText->OnSetString(settings.GetSourceName(source));
        ChannelName->OnSetString(settings.GetSourceLabel(source));
        ChannelNumber->OnSetVisible(false);
    }
    // The name ends before the resolution's box: a long one (a cable
    // channel's) takes a smaller size.
    ChannelName->OnSetFont(::Button::CaptionFontToFit(Fonts::BannerBasicInfo, ChannelName->OnGetString().View(),
                                                      NameRight - ChannelName->OnGetBounds().Left, SmallestName));
    if (Initialized)
        ReadLists();
}

void ChBrowserDialog::ShowAcquired(bool channel, int32_t status)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Emptied before the gates, so a status that does not pass leaves no resolution from the
    // previous source.
    ResolutionText->OnSetString(Kit::String());
    if (channel) {
        if (!BannerForm::PassesTunerGate(status))
            return;
        ResolutionText->OnSetString(settings.GetResolutionString(settings.GetVideoContentInfo(0)));
        // At most one message is shown, with the locks ahead of the signal. Low signal is tested
        // only for a digital channel, and only when there is a current one.
        if (status == ChannelAcquired::CHANNEL_CHANNEL_LOCK) {
            ShowMessage(DirectMsgTypeChannelLock);
        } else if (status == ChannelAcquired::CHANNEL_RATING_LOCK) {
            // A blocked programme says so and nothing about the signal.
            ShowMessage(DirectMsgTypeRatingLock);
        } else if (Structures::VirtualChannel* current = settings.GetCurrentChannel();
                   current && settings.IsDigitalChannel(current->Major, current->Minor) && settings.IsCHLowSignal()) {
            ShowMessage(DirectMsgTypeCBLowSignal);
        }
        return;
    }
    if (!BannerForm::PassesInputGate(status))
        return;
    const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
    Structures::VideoContentInfo* video = settings.GetVideoContentInfo(0);
    // VGA and DVI inputs use the text of GetVGAInfo; other inputs use the same resolution text as
    // channels.
    ResolutionText->OnSetString(type == VELK_SOURCE_TYPE_AV_VGA || type == VELK_SOURCE_TYPE_AV_DVI
                                    ? settings.GetVGAInfo(video)
                                    : settings.GetResolutionString(video));
    if (status == SourceAcquired::SOURCE_SOURCE_LOCK && type != SourceUnlockedType1 && type != SourceUnlockedType2)
        ShowMessage(DirectMsgTypeInputLock);
    else if (status == SourceAcquired::SOURCE_RATING_LOCK && type >= VELK_SOURCE_TYPE_COMPOSITE &&
             type <= SourceComponent)
        ShowMessage(DirectMsgTypeRatingLock);
}

void ChBrowserDialog::UpdateSourceImage(int32_t type)
{
    SourceImage->OnSetBitmap(Bitmaps::SourceTypeIcon(type));
}

void ChBrowserDialog::ShowLogo(int32_t major, int32_t minor)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t index = settings.GetChannelLogoIndex(major, minor);
    // The index counts from 1 and the logos from 0, so index 1 fetches logo 0; anything below 1
    // means no logo.
    Resources::Bitmap* logo = index >= 1 ? settings.GetBigChannelLogo(index - 1) : nullptr;
    ChannelLogo->OnSetBitmap(logo);
    if (!logo)
        return;
    ChannelLogo->OnSetFrameNumber(LogoFrame);
    ChannelLogo->OnSetBounds(LogoShownBounds);
    ChannelLogo->OnSetVisible(true);
    // Only the origin moves, to {583, 10}; the next UpdateBanner sets the bounds back.
    ChannelNumber->OnSetOrigin({LogoShownBounds.Right + NumberAfterLogo, NumberBounds.Top});
}

void ChBrowserDialog::ShowMessage(int32_t type)
{
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ShowMessage(type);
}

}  // namespace NonMenuSystem
