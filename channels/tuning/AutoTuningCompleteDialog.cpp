/*
 * Presents the outcome of a scan as a count line and four column headings above a channel list.
 * The constructor wires the list's slots and fills in antenna wording, which Initialize replaces
 * once the list is loaded and the medium and source are known. Refresh stacks the count, headings
 * and list below the divider. ESCAPE, EXIT and the list's own OnExit all end in ExitSlot, while
 * BACK only signals OnReturn and carries on to the base.
 */
#include "channels/tuning/AutoTuningCompleteDialog.h"

#include <string>

#include "channels/tuning/AutoTuningConfirmDialog.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

constexpr int32_t HeadingWidth = 80;
constexpr int32_t LineHeight = 22;

}  // namespace

AutoTuningCompleteDialog::AutoTuningCompleteDialog()
{
    OnSetBounds({0, 0, 428, 350});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningCompleteDialog);
    // The state to go back to is the question, not the scan dialog that led here.
    OnSetPrevState(&AutoTuningConfirmDialog::ClassOf());
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_AUTO_TUNING_ANT));
    // Moving the focus in the list runs ResetTimeout, so browsing counts as activity.
    ChannelList->FocusMove = Kit::SlotOf(this, &AutoTuningCompleteDialog::ResetTimeout);
    ChannelList->OnExit = Kit::SlotOf(this, &AutoTuningCompleteDialog::ExitSlot);
    ChannelHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_CH_ABBREV));
    RFChannelHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_RF_CH));
    FoundText->OnSetString(OptionDatabase::TextOf(&Strings::SID_ANT_FOUND_PROGRAMMES));
    TypeHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_TYPE));
    SkipHeading->OnSetString(OptionDatabase::TextOf(&Strings::SID_SKIP));
    for (Views::Text* text :
         {ChannelHeading.Get(), RFChannelHeading.Get(), FoundText.Get(), TypeHeading.Get(), SkipHeading.Get()}) {
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetColor(Colors::DialogInfoTextColor);
        text->OnSetAlignH(Views::AlignLeft);
        text->OnSetAlignV(Views::AlignMiddle);
        text->OnSetAutoSize(true);
    }
    Add(ChannelList);
    Add(ChannelHeading);
    Add(RFChannelHeading);
    Add(FoundText);
    Add(TypeHeading);
    Add(SkipHeading);
    OnSetFocus(ChannelList);
    // The qualified call names this class's version outright; inside a constructor a virtual call
    // would not reach a further derived class anyway.
    AutoTuningCompleteDialog::Refresh();
}

void AutoTuningCompleteDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    // The owner may be null, in which case there is no help line to update.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpPageUD | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_WATCH_TV, Strings::SID_PAGE, Strings::SID_BACK));
    // The list has to be initialized before its items are counted for FoundText below.
    ChannelList->Initialize(nullptr);
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    const bool cable = settings.OnGetAntCableIn() == 1;
    // Source 0 is labelled Tuner1 and every other value Tuner2.
    const Kit::String tuner = settings.GetCurrentSource(0) == 0 ? " - Tuner1" : " - Tuner2";
    OnSetCaption(OptionDatabase::TextOf(cable ? &Strings::SID_AUTO_TUNING_CABLE : &Strings::SID_AUTO_TUNING_ANT) +
                 tuner);
    const int32_t count = ChannelList->GetItemsCount();
    FoundText->OnSetString(
        OptionDatabase::TextOf(cable ? &Strings::SID_CABLE_FOUND_PROGRAMMES : &Strings::SID_ANT_FOUND_PROGRAMMES) +
        " " + Kit::String(std::to_string(count).c_str()));
}

Kit::XObject* AutoTuningCompleteDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_ESCAPE || key.Code == Core::KEY_EXIT) {
        ExitSlot();
        return this;
    }
    // There is no return here: after OnReturn is signalled the key still goes to the base.
    if (key.Code == Core::KEY_BACK)
        Kit::Signal(OnReturn, this);
    return ChannelsDialogClass::HandleKeyDown(key);
}

void AutoTuningCompleteDialog::Close()
{
    // The list is closed while the dialog around it is still open.
    ChannelList->Close();
    ChannelsDialogClass::Close();
}

void AutoTuningCompleteDialog::ExitSlot(Kit::XObject*)
{
    ClearAll();
    Kit::Signal(OnExit, this);
}

void AutoTuningCompleteDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    // With the count line at top, the headings start at top + 24 and the list at top + 46, from
    // two lines of 22 and a gap of 2.
    const int32_t top = Divider->OnGetBounds().Bottom + 2;
    FoundText->OnSetBounds({frame + 20, top, size.X - frame - 20, top + LineHeight});
    const int32_t headings = top + LineHeight + 2;
    int32_t left = frame + 20;
    // The order in this list is the column order from left to right. With a frame of 0 the columns
    // start at 20, 100, 180 and 260.
    for (Views::Text* heading : {ChannelHeading.Get(), SkipHeading.Get(), TypeHeading.Get(), RFChannelHeading.Get()}) {
        heading->OnSetBounds({left, headings, left + HeadingWidth, headings + LineHeight});
        left += HeadingWidth;
    }
    // The list keeps its own size; only its position is set here.
    const Kit::Point list = ChannelList->OnGetSize();
    const int32_t listTop = headings + LineHeight;
    ChannelList->OnSetBounds({frame, listTop, frame + list.X, listTop + list.Y});
}

}  // namespace Channels
