/*
 * Builds a pane with a caption, column headings and a list of recorded shows, meant to sit inside
 * a scheduled recordings dialog. Open loads the list, and moves within it restart the time-out
 * through FocusMove. When the time runs out, Exit detaches the pane from its parent dialog, closes
 * it and gives the focus back to the parent's list.
 */
#include "recording/dialogs/Last3RecordShowsDialog.h"

#include "kit/views/Frame.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "recording/dialogs/RecordTexts.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/record/TimerSave.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <iterator>

namespace Record {

namespace {

struct Heading {
    int32_t Left;
    const Resources::StringConstant* Text;
};
// Keep the headings in ascending order of Left: each ends 4 pixels before the next. The first
// spans 120 to 345, and the last runs from 721 to the fixed edge at 920.
const Heading Headings[] = {
    {120, &Strings::ChannelNameColumn}, {349, &Strings::SID_DATE},   {424, &Strings::Time},
    {472, &Strings::Duration},          {545, &Strings::SID_STATUS}, {721, &RecordTexts::ProgramNameColumn},
};

// Returns a view that has no parent yet; the caller has to Add it. Text too long for the bounds is
// cut with an ellipsis.
Views::Text* NewText(Kit::Rect bounds, Resources::FontStyle font, const Kit::String& text)
{
    auto* view = Kit::New<Views::Text>();
    view->OnSetBounds(bounds);
    view->OnSetFont(font);
    view->OnSetColor(Colors::DefaultTextColor);
    view->OnSetAlignV(Views::AlignMiddle);
    view->OnSetEllipsis(true);
    view->OnSetString(text);
    return view;
}

}  // namespace

Last3RecordShowsDialog::Last3RecordShowsDialog()
{
    OnSetBounds({0, 0, 940, 196});
    OnSetTimeOutValue(TimeOut);
    OnTimeOut = Kit::SlotOf(this, &Last3RecordShowsDialog::Exit);
    // Laid over the schedule's details and help: none of their text reads
    // through the pane, and what it meets only in part hides while it shows.
    OnSetOverlay(true);
    OnSetHidesCutViews(true);
    auto* caption = Kit::New<Views::Frame>();
    caption->OnSetBitmap(&Bitmaps::ScheduledListCaptionBg);
    caption->OnSetBounds({0, 0, 440, 34});
    Add(caption);
    Add(NewText({14, 4, 426, 31}, Fonts::MediumFont, Text(RecordTexts::Last3Caption)));
    auto* body = Kit::New<Views::Frame>();
    body->OnSetBitmap(&Bitmaps::ScheduledListBg);
    // The body starts at y 34, where the caption ends, and is added ahead of the headings, line
    // and list that lie over it.
    body->OnSetBounds({0, 34, 940, 196});
    Add(body);
    const int32_t count = static_cast<int32_t>(std::size(Headings));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t right = i + 1 < count ? Headings[i + 1].Left - 4 : 920;
        Add(NewText({Headings[i].Left, 48, right, 72}, Fonts::BannerDescription, Text(*Headings[i].Text)));
    }
    auto* line = Kit::New<Views::Rectangle>();
    line->OnSetColor(Colors::DialogBorder);
    line->OnSetBounds({20, 76, 920, 77});
    Add(line);
    List->OnSetBounds({25, 95, 915, 176});
    List->FocusMove =
        Kit::SlotOf(static_cast<Primitives::KeyRoutingForm*>(this), &Primitives::KeyRoutingForm::ResetTimeout);
    Add(List);
    OnSetFocus(List);
}

void Last3RecordShowsDialog::Open()
{
    KeyRoutingForm::Open();
    // The list is loaded on each opening, not in the constructor, so a pane opened again shows
    // current recordings.
    List->Initialize(nullptr);
    OnSetFocus(List);
}

void Last3RecordShowsDialog::Exit(Kit::XObject*)
{
    Kit::NoCollection holding;
    // The parent is fetched before Close and kept for the focus change after it. With a parent of
    // another type the pane just closes.
    auto* owner = Kit::Cast<ScheduledRecordDialog>(OnGetParent());
    // The reference is cleared only if it still points to this pane, so another pane stored there
    // is not forgotten.
    if (owner && owner->HistoryPane.Get() == this)
        owner->HistoryPane = nullptr;
    Close();
    // The schedules' list takes the arrows again.
    if (owner)
        owner->OnSetFocus(owner->List);
}

}  // namespace Record
