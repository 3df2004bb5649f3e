/*
 * Wires up the notice shown after a scan that found nothing. OK enters the next state, which the
 * constructor sets to the automatic tuning dialog, while Exit first reloads the master channel
 * table, tries a single-channel scan if that table is empty, and then clears the screen.
 */
#include "channels/tuning/AutoTuningErrorDialog.h"

#include "channels/tuning/AutoTuningConfirmDialog.h"
#include "channels/tuning/AutoTuningDialog.h"
#include "channels/tuning/ScanChoice.h"
#include "facade/ruziriv/Settings.h"

namespace Channels {

AutoTuningErrorDialog::AutoTuningErrorDialog() : ScanNoSignalDialog(&AutoTuningConfirmDialog::ClassOf())
{
    OnSetNextState(&AutoTuningDialog::ClassOf());
    OkButton->OnActivate = Kit::SlotOf(this, &AutoTuningErrorDialog::EnterNextStateSlot);
    ExitButton->OnActivate = Kit::SlotOf(this, &AutoTuningErrorDialog::ExitSlot);
}

void AutoTuningErrorDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ScanNoSignalDialog::Initialize(parameter);
    MainApp::Settings().DisplayNoChannel();
}

void AutoTuningErrorDialog::EnterNextStateSlot(Kit::XObject*)
{
    EnterNextState();
}

void AutoTuningErrorDialog::ExitSlot(Kit::XObject*)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // The list data is created on first use and handed to the settings object, so the load below
    // has an object to work on.
    if (!settings->OnGetChannelList())
        settings->OnSetChannelList(Kit::New<RuziRiv::ChannelListData>(settings));
    RuziRiv::ChannelListData* table = settings->OnGetChannelList();
    table->LoadMasterChannelTable(false);
    if (table->GetNumChannels() == 0) {
        const ScanKinds kinds = ChosenScanKinds();
        // Any answer other than 0 counts as a failed start and is followed by the abort; either
        // way the screen is cleared afterwards.
        if (settings->StartSingleChannelScan(2, kinds.Analog, kinds.Digital, 1, 0, 0) != 0)
            settings->AbortSingleChannelScan();
    }
    ClearAll();
}

}  // namespace Channels
