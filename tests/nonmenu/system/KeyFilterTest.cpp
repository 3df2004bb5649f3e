// The key filter of normal viewing: which keys may act in which TV state,
// which are refused silently and which answer "NOT AVAILABLE".

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "nonmenu/system/NonMenuConstants.h"

namespace {

using namespace NonMenuTest;
using namespace ::Core;

enum class Outcome { Pass, Refuse, NotAvailable };

// Rows are filled by position, so a new field belongs at the end. With the defaults a row needs
// just a name, a code and an outcome, and then stands for live viewing on source type 1 with
// nothing open.
struct Case {
    const char* Name;
    int32_t Code;
    Outcome Expected;
    // Compared only when FormOpen is set; in other rows it has no effect.
    bool Cleared = false;            // a form open before the key closes
    bool FormOpen = false;           // one ordinary widget is open
    std::vector<int32_t> Open = {};  // windows open besides it
    int32_t SourceType = 1;          // the main window's input
    int32_t Live = 1;                // 1 live, 2 timeshift, 3 recording
    // A negative value leaves the channel record unprogrammed, which is not the same as 0, which
    // programs an analogue one.
    int Digital = -1;                // the tuner's channel: 0 analogue, 1 digital
    // With 0 here no video record is programmed and VideoScan is ignored.
    int32_t VideoLines = 0;          // with an interlaced (1) or progressive (2) scan
    int32_t VideoScan = 0;
};

constexpr int32_t Witness = 0x2000300;

// Arrange hands back pins so that the caller can still ask a widget whether it is open after the
// filter has closed it.
class KeyFilterTest : public NonMenuFixture {
protected:
    // Opens the case's windows, each on a layer of its own.
    std::vector<Kit::Pin<Probe>> Arrange(const Case& c)
    {
        SourceType(c.SourceType);
        LiveState(c.Live);
        if (c.Digital >= 0)
            ChannelDigital(c.Digital == 1);
        if (c.VideoLines)
            Video(c.VideoLines, c.VideoScan);
        std::vector<Kit::Pin<Probe>> open;
        // This widget must be pushed first, because the test reaches it as open.front().
        if (c.FormOpen)
            open.push_back(Open(Witness, Layers::LAYER_E, NonMenu()));
        // LAYER_E belongs to the ordinary widget, so the others take turns on these three. A
        // fourth non-menu window would share LAYER_F again, since 3 % 3 is 0.
        const int32_t layers[] = {Layers::LAYER_F, Layers::LAYER_G, Layers::LAYER_H};
        size_t n = 0;
        for (int32_t id : c.Open) {
            // The top byte of a window ID tells a menu page from a widget: 0x1000005 >> 24 is 1, a
            // menu, while Witness gives 2.
            const bool menu = (id >> 24) == 1;
            // n advances only for non-menu windows, so a menu page uses up none of the three
            // layers. The casts give both branches of the choice one common pointer type.
            open.push_back(Open(id, menu ? Layers::LAYER_A : layers[n++ % 3],
                                menu ? static_cast<SubSystem::SubSystemClass*>(App()->MenuSystem)
                                     : static_cast<SubSystem::SubSystemClass*>(NonMenu())));
        }
        return open;
    }
};

TEST_F(KeyFilterTest, EachKeyPassesIsRefusedOrIsNotAvailableByTheState)
{
    const int32_t movie = WinIDs::WIN_ID_MoviePlayer;
    const int32_t photo = WinIDs::WIN_ID_PhotoFrame;
    const int32_t threeD = WinIDs::WIN_ID_3D_Dialog;
    // Read by position, "GUIDE on an analogue channel with a form" means Cleared and FormOpen
    // true, no further windows, source type 1, live state 1 and Digital 0.
    const Case cases[] = {
        {"OK with nothing open", KEY_OK, Outcome::Refuse},
        {"OK with a widget open", KEY_OK, Outcome::Pass, false, true},
        {"OK over the info banner", KEY_OK, Outcome::Refuse, false, true, {WinIDs::WIN_ID_InfoBanner}},
        {"code 8", 8, Outcome::Refuse},
        {"a digit while tuner 0 records", KEY_5, Outcome::Pass, false, false, {}, 1, 3},
        {"a digit with a menu open", KEY_5, Outcome::Refuse, false, false, {WinIDs::WIN_ID_MainMenu}},
        {"GUIDE on an analogue channel with a form", KEY_GUIDE, Outcome::NotAvailable, true, true, {}, 1, 1, 0},
        {"GUIDE on an analogue channel", KEY_GUIDE, Outcome::NotAvailable, false, false, {}, 1, 1, 0},
        {"GUIDE on a digital channel", KEY_GUIDE, Outcome::Pass, false, false, {}, 1, 1, 1},
        {"GUIDE while a player is open", KEY_GUIDE, Outcome::Refuse, false, false, {movie}, 1, 1, 1},
        {"CH+ on an HDMI input", KEY_CHANNEL_UP, Outcome::NotAvailable, false, true, {}, 5},
        {"CH+ on the tuner", KEY_CHANNEL_UP, Outcome::Pass},
        {"CC on a component input with 480i", KEY_CLOSED_CAPTION, Outcome::Pass, false, false, {}, 4, 1, -1, 480, 1},
        {"CC on a component input with 1080i",
         KEY_CLOSED_CAPTION,
         Outcome::NotAvailable,
         false,
         true,
         {},
         4,
         1,
         -1,
         1080,
         1},
        {"CC on the tuner", KEY_CLOSED_CAPTION, Outcome::Pass, false, false, {}, 12},
        {"PLAY on an HDMI input with a form", KEY_PLAY, Outcome::NotAvailable, true, true, {}, 5},
        {"PLAY while a player is open", KEY_PLAY, Outcome::Refuse, false, false, {movie}, 5},
        {"DOT with nothing open", KEY_DOT, Outcome::NotAvailable},
        {"DOT over the volume bar", KEY_DOT, Outcome::NotAvailable, true, true, {WinIDs::WIN_ID_VolumeBar}},
        {"DOT over another widget", KEY_DOT, Outcome::Refuse, false, true},
        {"101 while the recorder is busy", 101, Outcome::NotAvailable, true, true, {}, 1, 2},
        {"101 when live", 101, Outcome::Pass},
        {"3D dialog: VOLUME_UP", KEY_VOLUME_UP, Outcome::Pass, false, false, {threeD}},
        {"3D dialog: MUTE", KEY_MUTE, Outcome::Pass, false, false, {threeD}},
        {"3D dialog: 94", 94, Outcome::Refuse, false, false, {threeD}},
        {"3D dialog: 97", 97, Outcome::Refuse, false, false, {threeD}},
        {"3D dialog: CH+", KEY_CHANNEL_UP, Outcome::Refuse, false, false, {threeD}},
        {"player: PICTURE_SIZE with the movie player", KEY_PICTURE_SIZE, Outcome::Pass, false, false, {movie}},
        {"player: PICTURE_SIZE with the photo frame", KEY_PICTURE_SIZE, Outcome::Refuse, false, false, {photo}},
        {"player: VOLUME_UP passes", KEY_VOLUME_UP, Outcome::Pass, false, false, {movie}},
        {"player: MUTE passes", KEY_MUTE, Outcome::Pass, false, false, {photo}},
        {"player: MTS with the photo frame", KEY_MTS, Outcome::Refuse, false, false, {photo}},
        {"player: MTS with the movie player", KEY_MTS, Outcome::NotAvailable, false, false, {movie}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Kit::Pin<Probe>> open = Arrange(c);
        bool passed = false;
        // The filter is called directly and the key is not dispatched, so a Pass row shows the
        // filter's answer and not what the key would open.
        KitTest::RunTurn([&] { passed = NonMenu()->KeyEventNeedHandled(c.Code); });
        EXPECT_EQ(passed, c.Expected == Outcome::Pass);
        // MessageShown gives 0 when no bar is open, so this separates Refuse from NotAvailable,
        // which both return false, and also demands that a passed key leaves no message.
        EXPECT_EQ(MessageShown(), c.Expected == Outcome::NotAvailable ? NonMenuSystem::DirectMsgTypeNotAvailable : 0);
        // Without the ordinary widget, front() would be some other window, or undefined on an
        // empty list.
        if (c.FormOpen) {
            EXPECT_EQ(!open.front()->IsOpen(), c.Cleared);
        }
        // The rows share one fixture. A window or a programmed answer left over, such as a digital
        // channel, would otherwise reach a later row that relies on the defaults.
        CloseAll();
        Sim::TestMode::ClearProgram();
    }
}

}  // namespace
