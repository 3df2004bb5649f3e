#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ConfirmOneOptionDialog.h"
#include "recording/record/RecordConfirmDialog.h"

#include <cstdint>

namespace Record {

// The one-button notices of the USB disk tools: the disk's status, its
// error, and the progress and result of formatting and of the speed test.
// The button acts by its label: Done or OK goes on, Cancel goes back.
class RecordStatusDialog : public NonMenuSystem::ConfirmOneOptionDialog {
    KIT_CLASS(Record, RecordStatusDialog, NonMenuSystem::ConfirmOneOptionDialog)
public:
    RecordStatusDialog();

    void DoActivate(Kit::XObject* sender);
    // A shortcut notice brings the record menu back; another opens NextState.
    void EnterNextState() override;

protected:
    // The settings of one member of the family (its row of the table).
    void SetUp(const char* name);
};

// Space, file system and last measured speed of the disk.
class USBDiskStatusDialog : public RecordStatusDialog {
    KIT_CLASS(Record, USBDiskStatusDialog, RecordStatusDialog)
public:
    static constexpr int32_t RowCount = 4;

    USBDiskStatusDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void EnterPrevState() override;

    Kit::RefList<Views::Text> Labels {this, RowCount};
    Kit::RefList<Views::Text> Values {this, RowCount};
};

// No disk is mounted.
class USBDiskErrorDialog : public RecordStatusDialog {
    KIT_CLASS(Record, USBDiskErrorDialog, RecordStatusDialog)
public:
    USBDiskErrorDialog();
};

// The question before formatting: Start or Cancel.
class USBDiskFormatDialog : public RecordConfirmDialog {
    KIT_CLASS(Record, USBDiskFormatDialog, RecordConfirmDialog)
public:
    USBDiskFormatDialog();
};

// The question before the speed test: Test or Cancel.
class USBSpeedCheckDialog : public RecordConfirmDialog {
    KIT_CLASS(Record, USBSpeedCheckDialog, RecordConfirmDialog)
public:
    USBSpeedCheckDialog();
};

// The progress notices: an animated line under the text until the result.
class RecordProgressDialog : public RecordStatusDialog {
    KIT_CLASS(Record, RecordProgressDialog, RecordStatusDialog)
public:
    RecordProgressDialog();

    void Close() override;
    // Steps the animation: the word and zero to three dots.
    void WaitingSlot(Kit::XObject* sender = nullptr);
    // The result line, centred; the animation stops.
    void ShowResult(const Kit::String& text);
    // Places the progress line under the text.
    void Refresh() override;

    Kit::String Word;
    int32_t ProgressLeft = 0;
    bool ResultShown = false;
    int32_t WaitingStep = 0;
    Kit::Ref<Views::Text> ProgressText {this, Kit::New<Views::Text>()};
    Kit::Ref<Core::Timer> WaitingTimer {this, Kit::New<Core::Timer>()};

private:
    void PlaceProgressLine();
};

// Formats the disk: every key is kept until the result, then only OK on the
// result leaves (to the record menu, or to the question after a failure).
class USBDiskFormatStatusDialog : public RecordProgressDialog {
    KIT_CLASS(Record, USBDiskFormatStatusDialog, RecordProgressDialog)
public:
    USBDiskFormatStatusDialog();

    // Starts formatting; a format that cannot start fails at once.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The text's height, and 40 pixels for the progress line.
    void OnSetWarningInfo(Kit::String text) override;

    void FormatFinished(bool succeeded);
    bool Finished = false;

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
};

// Measures the disk's speed; leaving the notice in any way aborts the test.
class USBSpeedCheckStatusDialog : public RecordProgressDialog {
    KIT_CLASS(Record, USBSpeedCheckStatusDialog, RecordProgressDialog)
public:
    USBSpeedCheckStatusDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // A fixed height whatever the text.
    void OnSetWarningInfo(Kit::String text) override;

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
};

}  // namespace Record
