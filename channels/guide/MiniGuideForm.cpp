/*
 * Gives the mini guide's forms their background, a layout that follows the size, and the finish of
 * a slide, and builds the text page on top of them. A change of size posts a refresh, which fits
 * the background to the new size. When the slide effect finishes it calls EndMove, which stops the
 * effect, ends the animation and settles the form. The description page keeps its text twice: as a
 * value to hand back and as the string on show.
 */
#include "channels/guide/MiniGuideForm.h"

#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/fonts/Fonts.h"

namespace Channels {

MiniGuideForm::MiniGuideForm()
{
    BackgroundFrame->OnSetBitmap(&Bitmaps::MiniGuideBackground);
    Add(BackgroundFrame);
    SlideEffect->OnSetBegin(0);
    SlideEffect->OnSetPeriod(SlidePeriod);
    SlideEffect->OnSetNoOfFrames(SlideFrames);
    SlideEffect->OnSetFactor(2);
    SlideEffect->OnFinished = Kit::SlotOf(this, &MiniGuideForm::EndMove);
}

void MiniGuideForm::Refresh()
{
    const Kit::Point size = OnGetSize();
    BackgroundFrame->OnSetBounds({0, 0, size.X, size.Y});
}

void MiniGuideForm::OnSetBounds(Kit::Rect bounds)
{
    // Read before the base takes the new bounds, or the comparison below would find no change; a
    // pure move posts nothing.
    const Kit::Point size = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        Kit::PostSignal(Kit::SlotOf(this, &MiniGuideForm::RefreshSlot), this);
}

void MiniGuideForm::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

void MiniGuideForm::OnSetAnimating(bool value)
{
    // Keeps starts and stops paired: the same value set twice must not count the animation twice.
    if (value == Animating)
        return;
    Animating = value;
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    if (value)
        settings.StartAnimation();
    else
        settings.StopAnimation();
}

void MiniGuideForm::EndMove(Kit::XObject*)
{
    SlideEffect->OnSetEnabled(false);
    OnSetAnimating(false);
    if (IsStart)
        OnSetOrigin(RestOrigin);
}

DescriptionForm::DescriptionForm()
{
    OnSetBounds({0, 0, 760, 110});
    WidgetOrigin = {100, 250};
    RestOrigin = {100, 260};
    Text->OnSetBounds({10, 10, 750, 100});
    Text->OnSetFont(Fonts::MediumFont);
    Text->OnSetColor(0xFFFFFFFF);
    Text->PageDownKey = Core::KEY_FAST_FORWARD;
    Text->PageUpKey = Core::KEY_REWIND;
    Add(Text);
}

void DescriptionForm::Close()
{
    SlideEffect->OnSetEnabled(false);
    MiniGuideForm::Close();
}

void DescriptionForm::EndMove(Kit::XObject* sender)
{
    MiniGuideForm::EndMove(sender);
}

void DescriptionForm::OnSetDescriptionText(Kit::String text)
{
    DescriptionText = text;
    Text->OnSetString(text);
}

}  // namespace Channels
