#pragma once

#include "kit/core/Event.h"
#include "kit/runtime/Kit.h"

namespace MainApp {

// The root of the GUI: every event the pump makes is dispatched to it, and it
// says whether any UI is on screen and what part of the screen changed.
// For now the root shows nothing and takes no event; screens attach here.
class Root : public Kit::XObject {
    KIT_CLASS(MainApp, Root, Kit::XObject)
public:
    virtual void Initialize(int width, int height);
    // Hands an event down the focus path; true when somebody took it.
    virtual bool DispatchEvent(Core::Event* event);
    // True while any form of the UI is on screen.
    virtual bool HasUIOnScreen();
    // True while something on screen animates.
    virtual bool IsAnimationActive();
    // Streaming state of the external application screen (1 on, 0 off).
    virtual void SetTZ707State(int state);
    // Draws the parts of the screen that changed into the application surface
    // and returns the rectangle drawn (empty when nothing changed).
    virtual Kit::Rect Update();

    int Width = 0;
    int Height = 0;
    int TZ707State = 0;
};

}  // namespace MainApp
