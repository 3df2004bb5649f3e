#pragma once

#include "core/widgetmanager/Layers.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

// The channel and input banner. InfoKeyPressed is true when the viewer opened
// it with the info key; such a banner holds status notices back.
class InfoBanner : public WidgetClass {
    KIT_CLASS(NonMenuSystem, InfoBanner, WidgetClass)
public:
    InfoBanner()
    {
        OnSetWinID(WinIDs::WIN_ID_InfoBanner);
        OnSetLayer(Layers::LAYER_F);
        OnSetSubSystemClass(&NonMenuSystem::ClassOf());
    }

    bool OnGetInfoKeyPressed() { return InfoKeyPressed; }
    void OnSetInfoKeyPressed(bool pressed) { InfoKeyPressed = pressed; }
    // Reads what the banner shows from the settings object.
    virtual void LoadSettings() {}

    bool InfoKeyPressed = false;
};

}  // namespace NonMenuSystem
