#pragma once

#include "kit/effects/Int32Effect.h"
#include "kit/views/Image.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The screen saver: the whole screen in the viewer's chosen colour (the
// stored "ScreenSaverColor"), with a logo that fades out, jumps to a random
// place while invisible and fades in again. Any key ends it and goes no
// further: opened by the screen-saver message it leaves through the
// subsystem's ExitScreenSaver, opened as the menu's preview (IsPreview) it
// returns to that menu. While it is open the settings object counts one
// animation.
class ScreenSaverWindow : public WidgetClass {
    KIT_CLASS(NonMenuSystem, ScreenSaverWindow, WidgetClass)
public:
    // Each fade runs 32 frames, 50 ms apart.
    static constexpr int32_t FadeFrames = 32;
    static constexpr int32_t FadePeriod = 50;
    // The background until the stored colour is read.
    static constexpr Graphics::Color DefaultBackground = Graphics::MakeColor(0x09, 0x0A, 0x0B);

    ScreenSaverWindow();

    // A pressed key ends the screen saver and is consumed.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, one animation more, then the stored colour as
    // the background when its three components are below 256.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Both fades stop, one animation less, then the form closes.
    void Close() override;

    // The end of either fade: after fading out the logo jumps and fades in,
    // after fading in it fades out where it is.
    void MoveSlot0(Kit::XObject* sender = nullptr);

    bool IsPreview = true;
    bool FadingOut = true;
    Kit::Ref<Views::Image> Logo {this, Kit::New<Views::Image>()};
    Kit::Ref<Effects::Int32Effect> FadeIn {this, Kit::New<Effects::Int32Effect>()};
    Kit::Ref<Effects::Int32Effect> FadeOut {this, Kit::New<Effects::Int32Effect>()};

private:
    // Whether Initialize raised the animation counter (and Close must lower it).
    bool Animating_ = false;
};

}  // namespace NonMenuSystem
