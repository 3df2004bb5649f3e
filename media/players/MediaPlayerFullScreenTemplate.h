#pragma once

#include "core/events/MediaEvents.h"
#include "core/overlay/PlaybackInfo.h"
#include "facade/widgets/Button.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/Timer.h"
#include "media/data/PlayerStates.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Structures {
class Message;
}

namespace MediaPlayer {

// The common base of the full-screen media players (the photo viewer, the
// music and the movie players and their renderer twins): a non-menu widget
// over the whole screen in the lowest layer. It switches the main window to
// the media source, shows the waiting circle until the player has something
// to show, and owns the ways out: back to the list it was opened from, exit
// to TV, standby, the medium or its server going away, the network going
// down, and in renderer mode (a controller on the home network drives the
// set) the stop request. It also shows the unsupported-file bar and the 3D
// captions.
class MediaPlayerFullScreenTemplate : public NonMenuSystem::WidgetClass {
    KIT_CLASS(MediaPlayer, MediaPlayerFullScreenTemplate, NonMenuSystem::WidgetClass)
public:
    // Media kinds of the players and of the renderer pushes.
    static constexpr int16_t FilterMusic = 1;
    static constexpr int16_t FilterPhoto = 2;
    static constexpr int16_t FilterVideo = 3;
    static constexpr int32_t PushMusic = Events::DmrMusic;
    static constexpr int32_t PushPhoto = Events::DmrPhoto;
    static constexpr int32_t PushVideo = Events::DmrVideo;
    static constexpr int32_t DmrStopWaitMs = 3000;
    static constexpr int32_t KeyPressMs = 2000;
    static constexpr int32_t WarningMs = 2000;
    static constexpr Kit::Rect BarBounds {230, 390, 790, 452};

    MediaPlayerFullScreenTemplate();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    // Back to the list, with the item's position.
    void EnterPrevState() override;

    // The player's repeat mode in the media service's numbering.
    virtual int32_t GetRepeatMode() { return Media::Repeat::Off; }
    virtual void ApplyRepeatChange() {}
    virtual void KeyPressTimerSlot(Kit::XObject* sender = nullptr) { (void)sender; }
    // The unsupported-file bar timed out: it closes.
    virtual void WarningMsgTimeOutSlot(Kit::XObject* sender = nullptr);
    // Leaves 3D output when the player ends.
    virtual void Exit3DMode();

    int32_t OnGetShowWaiting() { return ShowWaiting; }
    // Stores the mode; 0 or 1 also goes to the non-menu system's circle.
    void OnSetShowWaiting(int32_t mode);
    void ShowPlaybackWarnMsg();
    void RemovePlaybackWarnMsg();
    void ShowDmrStartMsg();
    void RemoveDmrStartMsg();
    // 3D shown on a series-2 or series-3 set.
    bool Is3DMode();
    void Show3DInfo(bool show);
    void ExitByDeviceRemoved();
    // The renderer's time-out: the player and the whole UI close.
    void ExitDMR(Kit::XObject* sender = nullptr);

    bool IsDMR = false;
    int16_t MediaFilter = 0;
    int32_t ShowWaiting = -1;
    const Kit::Class* ReturnState = nullptr;
    Kit::Ref<Overlay::PlaybackInfo> PlaybackInfo {this, Kit::New<Overlay::PlaybackInfo>()};
    Kit::Ref<Core::Timer> KeyPressTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<NonMenuSystem::DirectMessageBar> DmrStartMessage {this};
    Kit::Ref<NonMenuSystem::DirectMessageBar> PlaybackWarnMessage {this};
    Kit::Ref<RuziRiv::Button> Mode3DButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> Format3DButton {this, Kit::New<RuziRiv::Button>()};
    int32_t SelectedIndex = -1;

protected:
    // The renderer twin of a pushed kind; null for other kinds.
    static const Kit::Class* DmrPlayerOf(int32_t kind);
    // Whether a renderer push of `kind` is this player's kind.
    bool IsOwnKind(int32_t kind);
    // A synthetic key-down handled by this player.
    void PressKey(int32_t code);
    // The time-out counted again from now, from `ms`.
    void ArmTimeOut(int32_t ms);

private:
    void ClearAllLater(Kit::XObject* sender);
};

}  // namespace MediaPlayer
