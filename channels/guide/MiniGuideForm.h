#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "facade/widgets/MenuEffect.h"
#include "facade/widgets/TextForm.h"
#include "kit/views/Frame.h"

namespace Channels {

// The base of the mini guide's two banner forms: a background frame over
// the whole form, the place the dialog puts the form (WidgetOrigin) and a
// slide effect that nothing in the set starts.
class MiniGuideForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, MiniGuideForm, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t SlidePeriod = 10;
    static constexpr int32_t SlideFrames = 5;

    MiniGuideForm();

    // The background covers the whole form.
    void Refresh() override;
    // A change of size posts a Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // Reads what the form shows; the base reads nothing.
    virtual void LoadSettings() {}
    // The end of a slide: the effect stops and the animation is over; a form
    // sliding in is put back to where it rests.
    virtual void EndMove(Kit::XObject* sender = nullptr);

    bool OnGetAnimating() { return Animating; }
    // Counts the settings object's animations up or down on a change.
    void OnSetAnimating(bool value);
    bool OnGetIsStart() { return IsStart; }
    void OnSetIsStart(bool value) { IsStart = value; }
    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }

    bool Animating = false;
    bool IsStart = true;
    Kit::Point WidgetOrigin;
    Kit::Ref<Views::Frame> BackgroundFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<RuziRiv::MenuEffect> SlideEffect {this, Kit::New<RuziRiv::MenuEffect>()};

protected:
    // Where the form rests after sliding in.
    Kit::Point RestOrigin;

private:
    void RefreshSlot(Kit::XObject* sender);
};

// The mini guide's second page, 760 x 110 above the programme banner: the
// focused programme's description, paged with rewind and fast forward.
class DescriptionForm : public MiniGuideForm {
    KIT_CLASS(Channels, DescriptionForm, MiniGuideForm)
public:
    DescriptionForm();

    void Close() override;
    void EndMove(Kit::XObject* sender = nullptr) override;

    Kit::String OnGetDescriptionText() { return DescriptionText; }
    // Stores the text and shows it in the text form.
    void OnSetDescriptionText(Kit::String text);

    Kit::Ref<RuziRiv::TextForm> Text {this, Kit::New<RuziRiv::TextForm>()};
    Kit::String DescriptionText;
};

}  // namespace Channels
