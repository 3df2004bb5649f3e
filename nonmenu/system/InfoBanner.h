#pragma once

#include "kit/runtime/Kit.h"
#include "kit/runtime/Timer.h"
#include "nonmenu/system/BannerForm.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The panels the banner can show, one bit each.
inline constexpr int32_t BasicInfoID = 1;
inline constexpr int32_t EPGInfoID = 2;
inline constexpr int32_t InfoMiscID = 4;
inline constexpr int32_t HDMIInfoID = 8;

// The channel and input banner: a transparent full-screen widget that holds
// the banner's panels (the basic panel, and after the info key the programme
// panel on a digital channel or the signal panel on an HDMI input). It reloads
// them 2 s after it opens and every 4 s after that, so panels follow what is
// on screen. The info key reloads it with InfoKeyPressed set; a second press
// closes it. Such a banner also holds status notices back.
class InfoBanner : public WidgetClass {
    KIT_CLASS(NonMenuSystem, InfoBanner, WidgetClass)
public:
    // Once the programme panel shows, the banner stays a minute.
    static constexpr int32_t EPGTimeOut = 60000;
    static constexpr int32_t RefreshBegin = 2000;
    static constexpr int32_t RefreshPeriod = 4000;

    InfoBanner();

    // The widget's Initialize; then the banner listens to the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the panels, stops the refresh and leaves the message agent.
    void Close() override;
    // The info key, unless the programme panel applies, counts an info press
    // and restarts the time-out; other keys are the widget's.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A notice of the channel or input: it takes the keys while they come
    // to it (the info key opened it) and leaves them to the screen under it
    // when a tune showed it.
    bool TakesKeys() override { return HasFocus(); }

    // Opens, reloads or closes each panel as GetInfoType says.
    virtual void LoadSettings();
    // The panel bits to show: the basic panel, with the info key also the
    // programme panel on a digital tuner channel or the signal panel on an
    // HDMI or DVI input when "HDMIInformationDisplay" is set.
    int32_t GetInfoType();
    // Makes, initialises, places and opens a panel of that class; null when
    // the class is no BannerForm.
    BannerForm* CreateBannerForm(const Kit::Class* panelClass);
    // One press of the info key.
    void ProcessInfoKey();
    // The refresh timer's trigger.
    void RefreshSlot(Kit::XObject* sender = nullptr);

    bool OnGetInfoKeyPressed() { return InfoKeyPressed; }
    // Clearing it also forgets the info presses counted.
    void OnSetInfoKeyPressed(bool pressed);
    // The current channel is a digital tuner channel, so the programme panel
    // applies to it.
    bool OnGetIsEPGDisplayed();

    bool InfoKeyPressed = false;
    int32_t InfoKeyCount = 0;
    Kit::Ref<BannerForm> BasicInfoPanel {this};
    Kit::Ref<BannerForm> EPGInfoPanel {this};
    Kit::Ref<BannerForm> MiscInfoPanel {this};
    Kit::Ref<BannerForm> HDMIInfoPanel {this};
    Kit::Ref<Core::Timer> RefreshTimer {this, Kit::New<Core::Timer>()};

private:
    // Opens and reloads the panel when wanted, else closes it.
    void UpdatePanel(Kit::Ref<BannerForm>& panel, bool wanted, const Kit::Class& panelClass);
    void ClosePanel(Kit::Ref<BannerForm>& panel);
};

}  // namespace NonMenuSystem
