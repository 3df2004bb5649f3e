// The root: the settings file it starts, and what it does to keys before the
// screens see them.

#include "facade/ruziriv/Settings.h"
#include "tests/root/mainapp/MainAppTestSupport.h"

#include "core/store/PersistentDataStore.h"
#include "core/store/storageFunction.h"
#include "facade/ruziriv/PropertyCatalogue.h"
#include "facade/ruziriv/ResetKeys.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "resources/winids/WinIDs.h"
#include "root/mainapp/DefaultKeys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <span>
#include <string>

namespace {

using namespace MainAppTest;
using namespace Core;

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps every byte as it is, which matters because the settings file ends in two
    // raw checksum bytes. A file that cannot be opened gives an empty string; the source scan
    // relies on this for a .cpp that has no header beside it.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// For tests that must decide when the root comes up, because its start creates or loads the
// settings file. Each of them calls MakeRoot itself.
class FreshSet : public Fixture {
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp runs, so that the base finds the flag already off.
        CreateRoot = false;
        Fixture::SetUp();
    }
    std::string SettingsPath() const { return Kit::ResolvePath(MainApp::Root::SettingsFile); }
};

TEST_F(FreshSet, ANewSettingsFileHoldsExactlyTheDefaultKeysInOrder)
{
    MakeRoot();
    // The lines; the file ends in their frame check sequence, low byte first
    // (the storage format's own tests pin the checksum to known bytes).
    std::string golden = "[Language]=<0>\n"
                         "[OSDLockStatus]=<0>\n"
                         "[CBListMask]=<111>\n"
                         "[AutoInput_TV]=<0>\n"
                         "[AutoInput_Cable]=<-1>\n"
                         "[AutoInput_BD]=<-1>\n"
                         "[AutoInput_AUX]=<-1>\n"
                         "[ChannelTuningMode]=<1>\n"
                         "[ThreeD_AutoStart]=<1>\n"
                         "[ThreeD_StartMessage]=<1>\n"
                         "[ThreeD_First]=<1>\n"
                         "[NoSignalPowerDown]=<4194303>\n"
                         "[MaxVolSetupDefault]=<50>\n"
                         "[StickerDemo]=<1>\n"
                         "[OnTimer_Volume]=<30>\n"
                         "[AmplifierControl]=<1>\n"
                         "[MM_IntervalTime]=<1>\n"
                         "[USBSDAutoStart]=<1>\n"
                         "[AddAnalog]=<1>\n"
                         "[AddDigital]=<1>\n"
                         "[ScreenSaverActivationDelay]=<30>\n"
                         "[ScreenSaverColor]=<06017017017>\n"
                         "[PhotoBrowseMode]=<0>\n"
                         "[PlaybackSortType]=<0>\n"
                         "[EnableDlna]=<0>\n"
                         "[EPGCountry]=<0>\n"
                         "[EPGMedium]=<0>\n"
                         "[IsEPGAccountSetup]=<0>\n"
                         "[IsEPGZIPCodeSetup]=<0>\n"
                         "[EnablePopMessage]=<0>\n"
                         "[EPGTuningMode]=<1>\n";
    // The checksum covers the text alone, so it has to be computed before the two check bytes are
    // appended to the same string.
    const uint16_t check =
        CalculateChecksum(reinterpret_cast<const unsigned char*>(golden.data()), static_cast<int32_t>(golden.size()));
    // A check value of 0x1234 would be appended as 0x34 and then 0x12.
    golden.push_back(static_cast<char>(check & 0xFF));
    golden.push_back(static_cast<char>(check >> 8));
    // Comparing whole contents makes a missing, extra, reordered or changed entry fail alike.
    EXPECT_EQ(ReadFile(SettingsPath()), golden);
    EXPECT_FALSE(MainApp::PersistentData.Get()->IsStringExist("SetupStep")) << "a new set starts first-time setup";

    // The settings object's own first-start values agree with the file.
    for (const RuziRiv::PersistentKey& key : RuziRiv::PersistentKeys) {
        // Keys not marked as written at first start need not be in a new file, so they are left
        // out of the comparison.
        if (!key.First.Written)
            continue;
        SCOPED_TRACE(key.Key);
        // Stops at the first missing key, so the value below is compared only for a key that is
        // really stored.
        ASSERT_TRUE(MainApp::PersistentData.Get()->IsStringExist(key.Key));
        EXPECT_EQ(MainApp::PersistentData.Get()->GetInteger(key.Key), key.First.Value);
    }
}

// The keys the product's sources hand the settings store by name, each with
// the first file that does: a literal, or a constant of the file or of its
// header ("constexpr const char* Key = ...").
std::map<std::string, std::string> KeysTheSourcesStore()
{
    namespace fs = std::filesystem;
    // Without the variable the map stays empty, and the calling test turns that into a failure
    // instead of passing on nothing.
    const char* dir = std::getenv("TVUI_SOURCE_DIR");
    std::map<std::string, std::string> keys;
    if (!dir)
        return keys;
    // Group 1 is the constant's name and group 2 its text: constexpr const char* Key = "Language";
    // gives Key and Language.
    const std::regex constant(R"re(constexpr const char\*\s+(\w+)\s*=\s*"([^"]+)";)re");
    // Group 1 is a literal key, group 2 a plain identifier followed by a comma or a closing
    // bracket. GetInteger("SetupStep") fills group 1 and GetInteger(Key) group 2, while
    // GetInteger(key.Key) matches neither, because a dot follows the identifier. The raw string
    // needs its own delimiter since the pattern itself contains a bracket followed by a quote.
    const std::regex call(
        R"re(\b(?:PutInteger|PutString|PutBool|GetInteger|GetString|GetBool|IsStringExist|RemoveString)\(\s*(?:"([^"]+)"|(\w+)\s*[,)]))re");
    // Keys used in a folder that is not listed here are not found by the scan. A listed folder
    // that does not exist makes the iterator throw, so a renamed folder does not drop out
    // silently.
    for (const char* folder : {"core", "facade", "lists", "nonmenu", "menus", "channels", "recording", "media",
                               "network", "factory", "root", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(dir) / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h")
                continue;
            // The generic form uses forward slashes on every platform, which the prefix tests
            // below depend on.
            const std::string file = fs::relative(path, dir).generic_string();
            if (file.starts_with("core/store/") || file.starts_with("core/persistent/"))
                continue;  // the store itself
            const std::string text = ReadFile(path.string());
            std::map<std::string, std::string> constants;
            // The header is read second, so its constant replaces one of the same name from the
            // .cpp. For a .h file both entries are the same text, which changes nothing.
            for (const std::string& source : {text, ReadFile(fs::path(path).replace_extension(".h").string())})
                for (std::sregex_iterator m(source.begin(), source.end(), constant), end; m != end; ++m)
                    constants[(*m)[1]] = (*m)[2];
            // Only the file's own text is searched for calls; calls in its header are found when
            // the walk reaches the header itself.
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
                // A literal is taken directly. An identifier counts only if it names a known
                // constant, so parameters and local variables are dropped. try_emplace keeps the
                // file that was met first.
                if ((*m)[1].matched)
                    keys.try_emplace((*m)[1], file);
                else if (const auto named = constants.find((*m)[2]); named != constants.end())
                    keys.try_emplace(named->second, file);
            }
        }
    }
    return keys;
}

// Every key the program stores is reset by the factory reset (removed, or
// written again with the defaults the reset puts back) or kept by it for a
// reason: a new setting's key cannot be left out of the reset unnoticed.
TEST(FactoryReset, EveryStoredKeyIsResetOrKeptForAReason)
{
    std::map<std::string, std::string> stored = KeysTheSourcesStore();
    // Checked before the two tables are added, because their keys would hide a scan that found
    // nothing.
    ASSERT_FALSE(stored.empty()) << "the sources were not found (TVUI_SOURCE_DIR)";
    // Adds keys the code reaches only through a table entry. A key the scan has already found
    // keeps the source file it was found in, for the failure message.
    for (const RuziRiv::PersistentKey& key : RuziRiv::PersistentKeys)
        stored.try_emplace(key.Key, "facade/ruziriv/PropertyCatalogue.h");
    for (const MainApp::DefaultKey& key : MainApp::DefaultKeys)
        stored.try_emplace(key.Key, "root/mainapp/DefaultKeys.h");

    using RuziRiv::ResetKeys::Removed;
    // A key counts as reset if an entry of either removal list covers it or if it is one of the
    // default keys. The removal lists decide through Covers; the default keys need the exact name.
    auto reset = [](const std::string& key) {
        // Spans let one loop run over two arrays whose types may differ in length.
        for (std::span<const Removed> list : {std::span<const Removed>(RuziRiv::ResetKeys::FactoryReset),
                                              std::span<const Removed>(RuziRiv::ResetKeys::MediaReset)})
            for (const Removed& removed : list)
                if (removed.Covers(key))
                    return true;
        for (const MainApp::DefaultKey& written : MainApp::DefaultKeys)
            if (key == written.Key)
                return true;
        return false;
    };
    auto kept = [](const std::string& key) {
        for (const RuziRiv::ResetKeys::Kept& entry : RuziRiv::ResetKeys::KeptByFactoryReset)
            if (key == entry.Key)
                return true;
        return false;
    };
    for (const auto& [key, where] : stored)
        EXPECT_TRUE(reset(key) || kept(key))
            << "\"" << key << "\" (stored by " << where << ") is neither reset nor kept: add it to "
            << "facade/ruziriv/ResetKeys.h, to FactoryReset, or to KeptByFactoryReset with the reason";
    // The opposite direction: an entry that is kept must not also be reset. Together with the loop
    // above, this puts each stored key on exactly one side.
    for (const RuziRiv::ResetKeys::Kept& entry : RuziRiv::ResetKeys::KeptByFactoryReset) {
        EXPECT_FALSE(reset(entry.Key)) << "\"" << entry.Key << "\" is kept and reset";
        EXPECT_NE(std::string(entry.Why), "") << "\"" << entry.Key << "\" is kept without a reason";
    }
}

TEST_F(FreshSet, AnExistingSettingsFileIsLoadedAsItIs)
{
    {
        // The inner block ends this store's life before the file is read back and before the root
        // loads the same file.
        PersistentData::Store store;
        store.Initialize(MainApp::Root::SettingsFile);
        store.PutInteger("SetupStep", 9);
        // 2 differs from the default of 0, so falling back to the default would show in the check
        // below.
        store.PutInteger("Language", 2);
    }
    // Taken before the root exists, so any change its start makes to the file shows up as a
    // difference.
    const std::string before = ReadFile(SettingsPath());
    MakeRoot();
    EXPECT_EQ(ReadFile(SettingsPath()), before);
    EXPECT_EQ(MainApp::PersistentData.Get()->GetInteger("Language"), 2);
    EXPECT_FALSE(MainApp::PersistentData.Get()->IsStringExist("CBListMask")) << "no default is added to a loaded file";
}

// The settings object asks for the 3D-limit question by class name; the root
// makes that name known.
TEST_F(FreshSet, TheRootMakesTheDialogsTheSettingsObjectOpensByNameKnown)
{
    MakeRoot();
    const Kit::Class* dialog = Kit::FindClass("NonMenuSystem::ConfirmMultiOptionDialog");
    ASSERT_NE(dialog, nullptr);
    // Comparing addresses proves that the name leads to this very class, not just to one with the
    // same name.
    EXPECT_EQ(dialog, &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
}

// For key tests: the root exists from the start and the set is already in normal TV when a test
// body begins.
class RootKeys : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        WakeToNormalTV();
    }
};

TEST_F(RootKeys, ReturnGoesBackOnlyWhileAScreenIsUp)
{
    // Nothing on screen: RETURN is the last-channel key (with no channel to
    // return to, its message is then on screen).
    EXPECT_EQ(Press(KEY_RETURN), KEY_RETURN);
    // Clears the message left by the first press; otherwise it could be what counts as a screen in
    // the next check, instead of the banner.
    CloseAll();

    Kit::Pin<Probe> banner = Open(WinIDs::WIN_ID_InfoBanner, Layers::LAYER_F, App()->NonMenuSystem);
    EXPECT_TRUE(Root->HasUIOnScreen());
    EXPECT_EQ(Press(KEY_RETURN), KEY_BACK);
    // The banner has to go first, or HasUIOnScreen could not be false during playback.
    Close(banner);

    // The full-screen playback of a recording does not count as a screen,
    // but RETURN still goes back from it.
    Kit::Pin<Probe> playback =
        Open(WinIDs::WIN_ID_RecordPlaybackFullscreenDialog, Layers::LAYER_F, App()->NonMenuSystem);
    EXPECT_FALSE(Root->HasUIOnScreen());
    EXPECT_EQ(Press(KEY_RETURN), KEY_BACK);
    Close(playback);
}

TEST_F(RootKeys, FrontPanelButtonsAreRemappedInTheMainMenuAndFirstTimeSetupOnly)
{
    // Screen selects which forms are opened, with an empty string for none. Seen is the code
    // expected for a front-panel press; the same key from the remote must come back as Pressed.
    struct Case {
        const char* Screen;
        int Pressed;
        int Seen;
    };
    // The set's "Vol+" button sends VOLUME_UP, "Vol-" VOLUME_DOWN; on this
    // product the two are wired the other way round.
    const Case cases[] = {
        {"", KEY_VOLUME_UP, KEY_VOLUME_DOWN},
        {"", KEY_VOLUME_DOWN, KEY_VOLUME_UP},
        {"", KEY_CHANNEL_UP, KEY_CHANNEL_UP},
        {"", KEY_MENU, KEY_MENU},
        {"main menu", KEY_VOLUME_UP, KEY_LEFT},
        {"main menu", KEY_VOLUME_DOWN, KEY_OK},
        {"main menu", KEY_CHANNEL_UP, KEY_UP},
        {"main menu", KEY_CHANNEL_DOWN, KEY_DOWN},
        {"main menu", KEY_MENU, KEY_BACK},
        {"main menu", KEY_INPUT, KEY_OK},
        {"main menu", KEY_0, KEY_0},
        {"setup", KEY_CHANNEL_UP, KEY_UP},
        {"main menu and media", KEY_CHANNEL_UP, KEY_CHANNEL_UP},
        {"main menu and media", KEY_VOLUME_UP, KEY_VOLUME_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Screen) + " key " + std::to_string(c.Pressed));
        std::vector<Kit::Pin<Probe>> open;
        const std::string screen = c.Screen;
        // A prefix test, so "main menu and media" opens the main menu too. The photo view then
        // comes on top, and the volume keys fall back to the plain swap: VOLUME_UP gives
        // VOLUME_DOWN, not LEFT.
        if (screen.rfind("main menu", 0) == 0)
            open.push_back(Open(WinIDs::WIN_ID_MainMenu, Layers::LAYER_A, App()->MenuSystem));
        if (screen == "setup")
            open.push_back(Open(WinIDs::WIN_ID_OutOfBox + 1, Layers::LAYER_E, App()->NonMenuSystem));
        if (screen == "main menu and media")
            open.push_back(Open(WinIDs::WIN_ID_PhotoMultiView, Layers::LAYER_F, App()->NonMenuSystem));
        EXPECT_EQ(Press(c.Pressed, true), c.Seen);
        EXPECT_EQ(Press(c.Pressed, false), c.Pressed) << "the remote's keys stay as they are";
        for (auto& form : open)
            Close(form);
        // The key itself may have opened a screen.
        CloseAll();
    }
}

TEST_F(RootKeys, AFrontPanelKeyIsRemappedOnceWhenItIsDispatchedAndThenBroadcast)
{
    // The event stays pinned because the same object goes through the root twice.
    Kit::Pin<Events::VELK_EVENT_KEY> key = Key(KEY_VOLUME_UP, true);
    Dispatch(key);
    ASSERT_EQ(key->Code, KEY_VOLUME_DOWN);
    KitTest::RunTurn([&] { Root->Broadcast(key, ViewEnabled); });
    // A second remapping would swap the code back to VOLUME_UP, which is why a volume key is used
    // here.
    EXPECT_EQ(key->Code, KEY_VOLUME_DOWN);
}

TEST_F(RootKeys, InFactoryModeMTheSetsButtonsReachNoScreen)
{
    MainApp::Settings().FactoryMode = RuziRiv::FactoryModeKind::Factory;
    Kit::Pin<Events::VELK_EVENT_KEY> panel = Key(KEY_CHANNEL_UP, true);
    Kit::XObject* handler = Dispatch(panel);
    EXPECT_EQ(handler, nullptr);
    // Checked before the remote key is sent, since that key leaves a trace with the same
    // beginning.
    EXPECT_FALSE(Traced("NonMenuSystem key"));

    Kit::Pin<Events::VELK_EVENT_KEY> remote = Key(KEY_CHANNEL_UP);
    // The same key from the remote still arrives, so it is the front panel that is shut out and
    // not the key code.
    EXPECT_EQ(Dispatch(remote), App()->NonMenuSystem.Get());
    EXPECT_TRUE(Traced("NonMenuSystem key 36"));
}

TEST_F(RootKeys, ThePowerKeyBecomesAStandbyRequestForReasonPower)
{
    Press(KEY_POWER);
    EXPECT_FALSE(Traced("NonMenuSystem key")) << "no screen sees the power key";
    EXPECT_TRUE(Traced("**** Standby event received by standby machine"));
    EXPECT_TRUE(Traced("**** standby reason power"));
    EXPECT_EQ(App(), nullptr) << "the normal-TV group is gone";
}

}  // namespace
