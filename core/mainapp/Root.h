#pragma once

#include "kit/core/Event.h"
#include "kit/core/Root.h"
#include "kit/runtime/Kit.h"

namespace MainApp {

// The root of the GUI: every event the pump makes is dispatched to it, and it
// says whether any UI is on screen and what part of the screen changed.
// For now the root shows nothing and takes no event; screens attach here.
class Root : public Core::Root {
    KIT_CLASS(MainApp, Root, Core::Root)
public:
    // Sets the root's bounds to the screen, (0, 0)-(width, height).
    virtual void Initialize(int width, int height);
    // Hands an event down the focus path (the kit's root dispatch); answers
    // the object that handled it, or null.
    Kit::XObject* DispatchEvent(Core::Event* event) override;
    // True while any form of the UI is on screen.
    virtual bool HasUIOnScreen();
    // True while something on screen animates.
    virtual bool IsAnimationActive();
    // Streaming state of the external application screen (1 on, 0 off).
    virtual void SetTZ707State(int state);
    // Update() (the kit's root) draws the parts of the screen that changed
    // into the application surface and returns the rectangle drawn (empty
    // when nothing changed).

    int TZ707State = 0;
};

}  // namespace MainApp
