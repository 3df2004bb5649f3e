#pragma once

#include "channels/guide/MiniGuideForm.h"
#include "channels/guide/ProgramForm.h"
#include "facade/widgets/MenuEffect.h"
#include "kit/runtime/Timer.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Channels {

// The mini guide of a digital tuner channel, opened by the info key: a
// transparent full-screen host of the programme banner (page 1) and, after
// a second info key, the description page above it (page 2); a third info
// key closes it, and so do 15 s without a handled key. It takes the info
// banner's window id: one replaces the other.
class MiniGuideDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Channels, MiniGuideDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t MiniGuideTimeOut = 15000;
    static constexpr int32_t RefreshPeriod = 2000;

    MiniGuideDialog();

    // Page 1, read at once.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up and down to the banner's list, rewind and fast forward to the
    // description, info to the next page; the rest as every widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Closes both pages and stops the refresh.
    void Close() override;

    // The page shown: the banner re-read (page 1), or the description page
    // made and filled (page 2).
    void LoadSettings();
    // A banner form of `formClass` opened in the dialog at its
    // WidgetOrigin; null for a class that is not a banner form.
    MiniGuideForm* CreateBannerForm(const Kit::Class* formClass);
    // The next page; past page 2 the mini guide closes.
    void ProcessInfoKey();
    // The description of the banner's focused programme onto the
    // description page (when both pages exist).
    void UpdateDescription(Kit::XObject* sender = nullptr);
    void RefreshSlot(Kit::XObject* sender = nullptr);
    // The end of the slide (nothing starts it): the animation is over and
    // the mini guide closes.
    void EndMove(Kit::XObject* sender = nullptr);

    bool OnGetAnimating() { return Animating; }
    void OnSetAnimating(bool value);

    bool Animating = false;
    Kit::Ref<ProgramForm> Banner {this};
    Kit::Ref<DescriptionForm> Description {this};
    int32_t Page = 1;
    Kit::Ref<Core::Timer> RefreshTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<RuziRiv::MenuEffect> SlideEffect {this, Kit::New<RuziRiv::MenuEffect>()};
};

}  // namespace Channels
