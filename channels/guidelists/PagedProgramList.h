#pragma once

#include <cstdint>

#include "channels/guidelists/GuideProgramList.h"
#include "kit/forms/ImageIndicator.h"

namespace Record {
class EPGRecordTimerDialog;
}

namespace ListForm {

// The full guide's programme lists (of one channel, of one theme): eight
// rows over a guide table that grows by pages of 8 as the viewer moves down
// past the last programme read. The item and page keys never wrap around;
// OK on a row opens the guide timer dialog; the timer messages the guide
// passes on update or clear the focused row's recording mark.
class PagedProgramList : public GuideProgramList {
    KIT_CLASS(ListForm, PagedProgramList, GuideProgramList)
public:
    PagedProgramList();

    // The item and page keys, without wrap-around: down at the end of the
    // programmes read loads the next page first (while there is one). Other
    // keys and events as the list form.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The timer messages, for the focused row: a changed timer's type and
    // enable flag, or a deleted guide timer given back.
    void HandleMessage(Structures::Message* message) override;
    // The rows' layout, then the arrows side by side at the bottom right.
    void Refresh() override;
    // OK on a programme, in the full guide: opens the guide timer dialog
    // for it (a new timer, or the programme's own to edit), or shows why it
    // cannot: no free timer (message 44), or the programme's timer is the
    // one a tuner is recording now (message 51).
    void ToggleRecord(Kit::XObject* sender = nullptr);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};

protected:
    // Whether the guide table exists and has programmes left to read.
    virtual bool HasMoreToRead();
    // Reads the next page into the table and counts it in the data source.
    virtual void LoadNextPage();
    // After a first page was read: min(8, count) rows over `num` items (the
    // data source's Param `param`), a new data source or a reload of the one
    // there, the focus on the first row.
    void ShowFirstPage(int32_t count, int32_t num, int32_t param);
    // Shows the guide's waiting circle while `load` runs, when the list is
    // in the full guide.
    void WithWaitingCircle(const std::function<void()>& load);
    // What the list sets on the opened timer dialog for `row` before the
    // dialog fills in its defaults; the base leaves the channel to the
    // dialog (the channel being watched).
    virtual void BindTimer(Record::EPGRecordTimerDialog* dialog, GuideProgramItem* row);

private:
    // One item (page false) or one page towards `direction`; answers what
    // the cursor moved.
    int32_t Scroll(int32_t direction, bool page);
};

}  // namespace ListForm
