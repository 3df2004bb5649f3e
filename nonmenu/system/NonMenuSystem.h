#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"
#include "nonmenu/system/WaitingCircle.h"

#include <array>
#include <cstdint>

namespace Events {
class VELK_EVENT_REPORT_3DMODE;
}

namespace Core {
class KeyEvent;
}

namespace NonMenuSystem {

// The subsystem of everything on screen that is neither the settings menu
// nor a factory page. It opens its own widgets (placing them at their
// WidgetOrigin) and passes forms of other subsystems on to them; it decides
// what each remote key does in normal viewing (KeyEventNeedHandled, then the
// key table); and it offers the services every subsystem calls: a numbered
// message bar or confirmation, the waiting circle, clear-all, the help bar,
// the info banner, the quick menu and its remembered positions.
class NonMenuSystem : public SubSystem::SubSystemClass {
    KIT_CLASS(NonMenuSystem, NonMenuSystem, SubSystem::SubSystemClass)
public:
    static constexpr int32_t CircleTimeOut = 5000;
    static constexpr int32_t StandbyTimeOut = 60000;
    static constexpr int32_t QuickMenuTypes = 16;

    // ShowWaitingCircle's modes and images.
    static constexpr int32_t WaitingCircleClear = 0;
    static constexpr int32_t WaitingCircleShow = 1;
    static constexpr int32_t WaitingCircleHide = 2;
    static constexpr int32_t WaitingImageCircle = 1;
    static constexpr int32_t WaitingImageRecordFlag = 2;

    NonMenuSystem();

    // Fills the screen and registers with the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes and unregisters.
    void Close() override;

    // A pressed key: traced, filtered (KeyEventNeedHandled), then acted on by
    // the key table; answers this subsystem when the key was handled. A status
    // event of the classes this subsystem shows (HandleStatusEvent) is acted on
    // and answers this subsystem; other events answer null.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The messages of every subsystem to this one (clear-all, kept status
    // events, the help bar, the message bar, the waiting circle, opening a
    // form, the USB media pop-up, the screen saver, the record-sleep
    // question); every message received is traced, unknown ids are ignored.
    void HandleMessage(Structures::Message* message) override;
    // Opens a widget of this subsystem (NonMenuSystem set, Initialize,
    // placement, Open, focus), passes a form of another subsystem on to it,
    // and answers the form in every case; null for a null state or class or
    // a class that is not a key-routing form.
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;

    // ---- Services ------------------------------------------------------
    // Opens the message bar of a DirectMsgType*.
    Primitives::KeyRoutingForm* ShowMessage(int32_t type);
    // Opens the message bar with a text of the program's own (a notice that
    // has no type), for the bar's usual six seconds.
    Primitives::KeyRoutingForm* ShowNotice(const Kit::String& text);
    // Closes the message bar when it is open.
    void ClearMessage();
    // Opens the confirmation of a ConfirmType*, with the opener's origin tag.
    Primitives::KeyRoutingForm* ShowConfirmDialog(int32_t type, int32_t origin);
    // Shows (1), hides (2) or removes (0) the indicator at the top right;
    // image 1 the waiting circle, 2 the record flag.
    void ShowWaitingCircle(int32_t mode, int32_t image);
    // Stops the circle's timer and removes the indicator.
    void ClearWaitingCircle(Kit::XObject* sender = nullptr);
    // Places the waiting circle, when it shows, at the top right, clear of
    // the texts there (WaitingCircle::PlaceClearOfTexts). Showing it does
    // this, and so does the root before each screen update, since screens
    // open and close beneath it.
    void PlaceWaitingCircle(Kit::XObject* sender = nullptr);
    // MSG_CLEAR_ALL to every registered form and group, before it returns.
    void ClearAll();
    // Shows or updates the help bar: one icon and label per set bit.
    void UpdateHelp(int32_t mask, const Kit::String& labels);
    void ClearHelpBar();
    // Opens or refreshes the info banner for a source (-1: the present one);
    // without force, a banner for what it last announced is not shown again.
    void ShowInfoBar(bool force, int32_t source);
    // The screen-saver message: clears the screen, then opens the screen
    // saver unless one was open.
    void EnterScreenSaver();
    // Closes the screen saver when one is open and forgets it.
    void ExitScreenSaver();
    // Clears the screen and opens the quick menu.
    void HandleQuickConditions();
    // Sends the root a standby event.
    void TimerStandby(Kit::XObject* sender = nullptr);
    void SetQuickMenuIndex(uint32_t type, int32_t index);
    int32_t GetQuickMenuIndex(uint32_t type);

    // ---- Status events -------------------------------------------------
    // A channel or source acquisition the event agent kept: the banner (and
    // the low-signal or audio notice) when acquired; a failure shows the
    // banner at its first offering and its notice from the second on, a lock
    // asks for the PIN.
    void HandleSignalEvent(Core::Event* event);
    // A 3D mode report of the main window: a 3D signal the panel does not
    // show as 3D yet opens the mode chooser ("3D Auto Start" off) or the
    // "3D video has been detected." notice that leads into 3D (on); with
    // "2D" the picture stays flat.
    void Handle3DEvent(Events::VELK_EVENT_REPORT_3DMODE* report);
    // A software-update notice: the matching question; an inserted update
    // medium's path is kept under "USBUpdate".
    void HandleUBNEvent(Core::Event* event);

    // ---- Keys in normal viewing ----------------------------------------
    // The filter: true when the key may act in the present state; a refused
    // key is left to the next subsystem, a key that is "not available" shows
    // that message first.
    bool KeyEventNeedHandled(int32_t code);

    Kit::Ref<WaitingCircle> Circle {this};
    std::array<int32_t, QuickMenuTypes> QuickMenuIndex {};
    int32_t BannerSource = -1;
    int32_t BannerChannel = 0;
    // The source and channel the mini guide was opened on (INFO).
    int32_t MiniGuideSource = -1;
    int32_t MiniGuideChannel = 0;
    Kit::Ref<Core::Timer> CircleTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Primitives::KeyRoutingForm> ScreenSaver {this};
    Kit::Ref<Core::Timer> StandbyTimer {this, Kit::New<Core::Timer>()};
    // Puts the set to standby at once for the sleep timer, recordings or
    // not; set by the program when the power state machine owns this
    // subsystem's group.
    Kit::Slot OnSleepStandby {this};

protected:
    // Widgets go to their WidgetOrigin, or centred 18 pixels up.
    void PlaceForm(Primitives::KeyRoutingForm* form) override;

private:
    // The non-key events: true when the event's class is one this subsystem
    // acts on.
    bool HandleStatusEvent(Core::Event* event);
    // A recording status: the record flag, or a notice.
    void HandleRecordStatus(int32_t status);
    // MSG_EVENT_CACHED: an acquisition or an update notice.
    void HandleCachedEvent(Kit::XObject* data);
    // MSG_UPDATE_HELP_BAR: opens or rebuilds the help bar.
    void UpdateHelpBar(Structures::Message* message);
    // MSG_MM_STATUS_INFO: the USB media pop-up when everything allows it.
    void HandleMediaStatus(Kit::XObject* data);
    // The owner gives this subsystem the focus.
    void TakeFocus();
    // The type the open message bar shows; 0 when none is open.
    int32_t MessageBarType();
    // A media player screen is open.
    bool PlayerOpen();
    // Sends the root (when it is the application's root) a standby event.
    void RequestStandby(int32_t reason);
    // Lets the event agent offer its kept events, after the current event.
    void ProcessCachedEvents(Kit::XObject* sender);

    // The key table: acts on a key the filter passed; true when handled.
    bool HandleKey(Core::KeyEvent* key);
    // The actions of the key table, one function each (NonMenuKeyTable.cpp).
    struct KeyActions;
    friend struct KeyActions;
    // Filter stage two: while a player is open, only a few keys pass.
    bool PassesWithPlayer(int32_t code);
    // The 3D key's rule of stage one.
    bool PassesThreeD();
    // The picture-size key: its option dialog unless 3D is shown or chosen.
    void PictureSizeKey();
    // Shows "NOT AVAILABLE", after clearing the screen when asked.
    void NotAvailable(bool clearAll);
};

}  // namespace NonMenuSystem
