#pragma once

#include "facade/listform/ListCourier.h"
#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

namespace ListForm {

// One recording to play back on its way to a row; Text is its name.
class RecordPlaybackListItemCourier : public ListCourier {
    KIT_CLASS(ListForm, RecordPlaybackListItemCourier, ListCourier)
public:
    Kit::String FileName;
    int32_t RecordId = 0;
    int32_t ResumePoint = 0;  // 0: the recording has none
};

// One row of the playback list, 336 x 26: the recording's name.
class RecordPlaybackListItem : public ListItem {
    KIT_CLASS(ListForm, RecordPlaybackListItem, ListItem)
public:
    RecordPlaybackListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // Takes a playback courier's fields; another courier sets RecordId 0.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The name starts at x 20, one pixel from the top.
    void Refresh() override;

    Kit::String FileName;
    int32_t RecordId = 0;
    int32_t ResumePoint = 0;
};

class RecordPlaybackListItem;

// What the playback list's owner does with OK on a row (the recording
// playback dialog): an owner without this interface hears nothing.
class RecordPlaybackOwner {
public:
    virtual void DoItemActivate(RecordPlaybackListItem* item) = 0;

protected:
    ~RecordPlaybackOwner() = default;
};

// The recordings below a disk path, from which the viewer starts a playback.
// Resting 500 ms on a row plays that recording as a preview; OK hands the
// row to the owner. With no recording on the path the list hides itself and
// tells every screen that there are no media files.
class RecordPlaybackList : public ListClass {
    KIT_CLASS(ListForm, RecordPlaybackList, ListClass)
public:
    // How long the focus rests on a row before its preview starts.
    static constexpr int32_t PreviewDelay = 500;

    RecordPlaybackList();

    // While hidden, every key press but escape, back and exit is kept from
    // the owner; otherwise the list's keys.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Takes only the parent from the parameter; loads the recordings of
    // UsbPath in the viewer's sort order, stops a running preview and sizes
    // the rows, or hides the empty list and announces it. The owner places
    // the cursor and shows the list afterwards.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the bottom right.
    void Refresh() override;
    // The base's reload; with a focused row, the first reload arms the
    // preview and DoFocus runs at once.
    void forceReload() override;

    // Restarts the preview timer when the focus came to another row, then
    // signals OnFocusChanged.
    void DoFocus(Kit::XObject* sender);
    // OK on a row: the owning playback dialog decides what to play.
    void DoOnActivate(Kit::XObject* sender);
    // The preview timer: plays the focused row's recording unless it is the
    // one previewed; stops the preview when no row is focused.
    void StartToPlay(Kit::XObject* sender);

    bool OnGetIsPlayOnFocus() { return IsPlayOnFocus; }
    void OnSetIsPlayOnFocus(bool value) { IsPlayOnFocus = value; }
    bool OnGetIsPreviewStarted() { return IsPreviewStarted; }
    void OnSetIsPreviewStarted(bool value) { IsPreviewStarted = value; }
    int32_t OnGetPrevFocusedItemIndex() { return PrevFocusedItemIndex; }
    void OnSetPrevFocusedItemIndex(int32_t value) { PrevFocusedItemIndex = value; }

    bool IsPlayOnFocus = true;
    bool IsPreviewStarted = false;
    int32_t PrevFocusedItemIndex = -1;
    Kit::Slot OnFocusChanged {this};
    // The disk path whose recordings are listed; the owner sets it.
    Kit::String UsbPath;
    int32_t PreviewItemIndex = -1;
    bool IsReloaded = false;
    Kit::Ref<Core::Timer> PreviewTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

private:
    void StopPreview();
};

}  // namespace ListForm
