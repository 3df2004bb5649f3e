#include "channels/tuning/AutoTuningErrorDialog.h"

#include "channels/tuning/AutoTuningConfirmDialog.h"
#include "channels/tuning/AutoTuningDialog.h"
#include "channels/tuning/ScanChoice.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Color.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

AutoTuningErrorDialog::AutoTuningErrorDialog()
{
    OnSetBounds({0, 0, 596, 186});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_AutoTuningErrorDialog);
    OnSetPrevState(&AutoTuningConfirmDialog::ClassOf());
    OnSetNextState(&AutoTuningDialog::ClassOf());
    OnSetHasCaption(false);
    SetUpNoSignalPage(Message, OkButton, ExitButton);
    OkButton->OnActivate = Kit::SlotOf(this, &AutoTuningErrorDialog::EnterNextStateSlot);
    ExitButton->OnActivate = Kit::SlotOf(this, &AutoTuningErrorDialog::ExitSlot);
    Add(Message);
    Add(OkButton);
    Add(ExitButton);
    OnSetFocus(OkButton);
    AutoTuningErrorDialog::Refresh();
}

void AutoTuningErrorDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(::NonMenuSystem::HelpLR | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          SelectEnterBackLabels());
    MainApp::Wrapper.Get()->DisplayNoChannel();
}

Kit::XObject* AutoTuningErrorDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT) {
        MoveBetweenButtons(this, key.Code == Core::KEY_RIGHT, OkButton, ExitButton);
        ResetTimeout();
        return this;
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void AutoTuningErrorDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    Message->OnSetBounds({frame + 20, frame + 20, size.X - frame - 20, frame + 64});
}

void AutoTuningErrorDialog::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

void AutoTuningErrorDialog::ExitSlot(Kit::XObject*)
{
    RuziRiv::Wrapper* settings = MainApp::Wrapper.Get();
    if (!settings->OnGetChannelList())
        settings->OnSetChannelList(Kit::New<RuziRiv::ChannelListData>(settings));
    RuziRiv::ChannelListData* table = settings->OnGetChannelList();
    table->LoadMasterChannelTable(false);
    if (table->GetNumChannels() == 0) {
        const ScanKinds kinds = ChosenScanKinds();
        if (settings->StartSingleChannelScan(2, kinds.Analog, kinds.Digital, 1, 0, 0) != 0)
            settings->AbortSingleChannelScan();
    }
    ClearAll();
}

}  // namespace Channels
