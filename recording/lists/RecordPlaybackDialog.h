#pragma once

#include "lists/record/RecordPlaybackList.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Record {

// The whole-screen list of the recordings on one USB disk, with the preview
// of the focused one. Its list starts the previews itself and hands OK on a
// row to DoItemActivate.
class RecordPlaybackDialog : public NonMenuSystem::WidgetClass, public ListForm::RecordPlaybackOwner {
    KIT_CLASS(Record, RecordPlaybackDialog, NonMenuSystem::WidgetClass)
public:
    // The list keeps its own size (eight rows) at this place of the list
    // frame.
    static constexpr Kit::Point ListOrigin {25, 87};

    RecordPlaybackDialog();

    // "/mnt/removable/" and the first of "usba" to "usbd" found in the
    // device's name; "usba" when none is.
    static Kit::String GetUsbPath(const Kit::String& device);

    // Loads the list for DeviceName's disk, puts the cursor on
    // InitialItemIndex (once) or the first row, and shows the list.
    void UpdateMediaList();
    // A closed dialog starts no preview: the list's waiting preview stops.
    void Close() override;
    // OK on a row: a recording with a resume point stops the preview and
    // offers the play options; one without opens the full-screen player.
    void DoItemActivate(ListForm::RecordPlaybackListItem* item) override;
    // Both hand the focused row to the next screen, after this dialog has
    // closed; nothing without a subsystem or a focused row.
    void LaunchPlayOptionsDialog();
    void LaunchFullScreenPlayer();

    Kit::Ref<ListForm::RecordPlaybackList> PlaybackList {this, Kit::New<ListForm::RecordPlaybackList>()};
    Kit::String DeviceName;
    // The 1-based row to focus at the next list load; -1 none.
    int32_t InitialItemIndex = -1;

private:
    void Launch(const char* formClass);
};

}  // namespace Record
