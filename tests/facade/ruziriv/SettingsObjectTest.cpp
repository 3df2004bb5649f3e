// The product settings object: catalogued properties with and without a
// settings store, the factory reset, the option-change marks, source names,
// the master-ring lock reset and the menu language.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "factory/utility/Quelpix.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/narb/Narb.h"
#include "platform/velk/Velk.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds nothing to the shared fixture but gives these tests a suite name of their own.
class SettingsObjectTest : public SettingsTest::Fixture {};

// Accessors of every catalogued persistent property, built from the catalogue.
struct IntKey {
    const char* Key;
    // Member pointers let one loop drive all the accessors, called as (settings.*key.Get)().
    int32_t (RuziRiv::Wrapper::*Get)();
    void (RuziRiv::Wrapper::*Set)(int32_t);
};
struct BoolKey {
    const char* Key;
    bool (RuziRiv::Wrapper::*Get)();
    void (RuziRiv::Wrapper::*Set)(bool);
};
// Turns a catalogue entry into a key with its getter and setter; the first-start value is not used
// here. A new catalogue entry joins the test by itself, and one without OnGet and OnSet accessors
// on the wrapper does not compile.
#define INT_KEY(Name, Key, First) {Key, &RuziRiv::Wrapper::OnGet##Name, &RuziRiv::Wrapper::OnSet##Name},
#define BOOL_KEY(Name, Key, First) {Key, &RuziRiv::Wrapper::OnGet##Name, &RuziRiv::Wrapper::OnSet##Name},
const IntKey IntKeys[] = {RUZIRIV_PERSISTENT_INT_PROPERTIES(INT_KEY)};
const BoolKey BoolKeys[] = {RUZIRIV_PERSISTENT_BOOL_PROPERTIES(BOOL_KEY)};
#undef INT_KEY
#undef BOOL_KEY

TEST_F(SettingsObjectTest, PersistentPropertiesCacheWithoutAStoreAndUseTheKeyWithOne)
{
    auto& settings = *Settings;
    // With no store attached, the value can only come back from the object itself.
    for (const IntKey& key : IntKeys) {
        SCOPED_TRACE(key.Key);
        (settings.*key.Set)(7);
        EXPECT_EQ((settings.*key.Get)(), 7);
    }
    for (const BoolKey& key : BoolKeys) {
        SCOPED_TRACE(key.Key);
        (settings.*key.Set)(true);
        EXPECT_TRUE((settings.*key.Get)());
    }
    // Setting values without a store must not create the settings file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(SettingsFile)));

    OpenStore();
    for (const IntKey& key : IntKeys) {
        SCOPED_TRACE(key.Key);
        (settings.*key.Set)(-3);
        EXPECT_EQ(Store->GetInteger(key.Key), -3);
        Store->PutInteger(key.Key, 12);
        EXPECT_EQ((settings.*key.Get)(), 12);
    }
    for (const BoolKey& key : BoolKeys) {
        SCOPED_TRACE(key.Key);
        (settings.*key.Set)(true);
        // Booleans are kept as text, with "1" for true.
        EXPECT_EQ(Store->GetString(key.Key), Kit::String("1"));
        Store->PutBool(key.Key, false);
        EXPECT_FALSE((settings.*key.Get)());
    }
}

TEST_F(SettingsObjectTest, FreshStoreHoldsTheFirstStartValues)
{
    // Without a store the getter answers with the object's own initial value; the first-start
    // value -1 appears once OpenStore() has put the defaults.
    EXPECT_EQ(Settings->OnGetAutoInputCableSat(), 0);
    EXPECT_EQ(Settings->NoSignalPowerDown, 0xFFFF);  // not read yet
    OpenStore();
    EXPECT_EQ(Settings->OnGetAutoInputCableSat(), -1);
    EXPECT_EQ(Settings->OnGetScreenSaverDelay(), 30);
    EXPECT_EQ(Settings->OnGetNoSignalPowerDown(), 0x3FFFFF);
    EXPECT_EQ(Settings->OnGetEPGDataService(), 0);
}

TEST_F(SettingsObjectTest, ResetAllWritesTheFileOncePerStepAndTheDefaultsReturn)
{
    OpenStore();
    // The values are chosen to differ from the defaults, so that below a removed key, a restored
    // default and an untouched key can be told apart.
    EXPECT_EQ(Store->PutString("Password", "secret"), UDSM_OK);
    EXPECT_EQ(Store->PutString("Source15Label", "Game"), UDSM_OK);
    Store->PutInteger("ThreeD_Lock", 1);
    Store->PutInteger("CB_CurrentList", 2);
    Store->PutInteger("ResetMark_CommonPicture", 4);
    Store->PutInteger("OnTimer_Time", 1234);
    Store->PutInteger("USBSDAutoStart", 0);
    Store->PutInteger("MediaRenderer_Name", 3);
    Store->PutInteger("ScreenSaverActivationDelay", 5);
    Store->PutInteger("EPGDataService", 5);
    Settings->History->InsertHistory(Kit::New<Structures::HistoryInfo>());
    // Counts from here on, leaving out the writes of the preparation. The fixture adds one for
    // each rename onto the settings file, which is how a save shows up.
    FileWrites = 0;
    Forget();

    Media::Wrapper->GetMediaControllorCount();  // the controllers' list is read
    // Links the settings object to the media wrapper, whose cached controller list is checked
    // after the reset.
    Settings->MediaBridge = Media::Wrapper.Get();
    Settings->ResetAll();

    // The forced-on flag, the media settings and the settings' own removal:
    // one write each, however many keys go.
    EXPECT_EQ(FileWrites, 3);
    // The default step runs twice within one reset, counted from the zero set by OpenStore().
    EXPECT_EQ(TheDefaults->Runs, 2);
    EXPECT_EQ(TheDefaults->LastSender.Get(), Settings.Get());
    // None of these keys is put back by the default step, so after the removal they stay away.
    for (const char* gone : {"Password", "Source15Label", "ThreeD_Lock", "CB_CurrentList", "ResetMark_CommonPicture",
                             "OnTimer_Time", "MediaRenderer_Name"})
        EXPECT_FALSE(Store->IsStringExist(gone)) << gone;
    // Keys with a first-start value return to it: 0 becomes 1 here, and the delay goes from 5 back
    // to 30.
    EXPECT_EQ(Store->GetInteger("USBSDAutoStart"), 1);
    EXPECT_EQ(Store->GetInteger("ScreenSaverActivationDelay"), 30);
    EXPECT_EQ(Store->GetInteger("OnTimer_Volume"), 30);
    EXPECT_EQ(Store->GetInteger("EPGDataService"), 5);  // no default of its own: kept
    EXPECT_TRUE(Store->GetBool("TVForceOn"));

    // Reloading the file gives the same picture.
    Kit::Pin<PersistentData::PersistentData> reloaded = Kit::New<PersistentData::PersistentData>();
    reloaded->Initialize(SettingsFile);
    EXPECT_FALSE(reloaded->IsStringExist("Password"));
    EXPECT_EQ(reloaded->GetInteger("ScreenSaverActivationDelay"), 30);

    EXPECT_EQ(Settings->History->GetHistoryNum(), 0);
    EXPECT_EQ(Media::Wrapper->ControllerList->FirstList.Get(), nullptr) << "the controllers' list is fetched again";
    const std::vector<std::string> calls = Calls("");
    // Order and further calls do not matter in this comparison; the one order that counts is
    // checked below.
    EXPECT_THAT(calls, testing::IsSupersetOf({"VELK_ResetRatingRegion(0)", "VELK_SetExtOemProperty(50, 0)",
                                              "NARB_ResetConnectedApps(2)", "NARB_ResetConnectedApps(3)",
                                              "VELK_SetUILanguage(\"eng\")", "VELK_SetExtOemProperty(112, 1)",
                                              "VELK_WLAN_Enable(0)", "VELK_Eth_Enable(1)"}));
    ASSERT_FALSE(calls.empty());
    // The middleware's own reset has to be its last call, after the single settings have been
    // sent.
    EXPECT_EQ(Calls("VELK_").back(), "VELK_Reset(0)");
    char country[128] = {};
    NARB_RegisterTableGetString("COUNTRY_3", country, sizeof country);
    EXPECT_STREQ(country, "USA");
}

TEST_F(SettingsObjectTest, OptionChangesMarkTheirGroupForTheCurrentPictureMode)
{
    // The mark lives in the store, so without one the change leaves no trace.
    Settings->MarkOptionChange(0x01000005);
    EXPECT_FALSE(Settings->IsOptionChanged("ExpertPicture"));  // no store: nothing

    OpenStore();
    // The mark is a bit mask over menu picture modes. Mode 2 owns bit 2, hence the value 4
    // expected below.
    ASSERT_EQ(VELK_SetVideoPreset(0, 0), 0);  // menu picture mode 2
    // Re-applying the picture needs this task running, as the part after the loop shows by
    // stopping it.
    Settings->StartQuelpixThread();
    // Each row names an option id, the group it must mark and whether the change forces the
    // picture to be applied again. The two are independent: tint and green gain share a group, but
    // only tint re-applies.
    struct Case {
        uint32_t id;
        const char* group;  // null: marks nothing
        bool reapplies;
    };
    const Case cases[] = {
        {0x01000005, "ExpertPicture", true},     // tint
        {0x0100000E, "ExpertPicture", false},    // green gain
        {0x01000008, "AdvancedPicture", false},  // digital noise reduction
        {0x81000019, "AdvancedPicture", true},   // super resolution level
        {0x87000005, "AdvancedPicture", false},  // a base colour
        {0x01000001, "CommonPicture", true},     // backlight
        {0x81000000, "CommonPicture", false},    // picture-settings lock
        {0x02000001, nullptr, false},            // a sound option
        {0x87000012, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Old marks are removed so that each case starts with none set.
        for (const char* group : {"CommonPicture", "AdvancedPicture", "ExpertPicture"})
            Store->RemoveString(Kit::String("ResetMark_") + group);
        Forget();
        // A pass of the light-sensor task counts one pass after a forced apply.
        Quelpix::ResetTask();
        // After the reset one pass brings BootCount to 1. A forced apply sets it back to 0, so the
        // counter tells below whether one took place.
        Quelpix::RunPass();
        Settings->MarkOptionChange(static_cast<int32_t>(c.id));
        // All three groups are looked at, so that a mark in the wrong group is noticed as well.
        for (const char* group : {"CommonPicture", "AdvancedPicture", "ExpertPicture"}) {
            const bool marked = c.group && std::string(c.group) == group;
            EXPECT_EQ(Store->GetInteger(Kit::String("ResetMark_") + group), marked ? 4 : 0) << group;
            EXPECT_EQ(Settings->IsOptionChanged(group), marked) << group;
        }
        EXPECT_EQ(Quelpix::Task().BootCount, c.reapplies ? 0 : 1);
    }

    // Only while the light-sensor picture mode runs is the picture re-applied.
    Settings->StopQuelpixThread();
    Forget();
    Quelpix::ResetTask();
    Quelpix::RunPass();
    Settings->MarkOptionChange(0x01000005);
    // Same option as the first case, which re-applied the picture; with the task stopped the
    // counter stays at 1.
    EXPECT_EQ(Quelpix::Task().BootCount, 1);

    // Clearing touches the current mode's bit only; other groups do nothing.
    Store->PutInteger("ResetMark_ExpertPicture", 0x14);
    Settings->SetOptionChange("ExpertPicture", false);
    // 0x14 has bits 4 and 2 set; clearing bit 2 for the current mode leaves 0x10.
    EXPECT_EQ(Store->GetInteger("ResetMark_ExpertPicture"), 0x10);
    // "Audio" is not one of the three groups, so no key is created for it.
    Settings->SetOptionChange("Audio", true);
    EXPECT_FALSE(Store->IsStringExist("ResetMark_Audio"));
    EXPECT_FALSE(Settings->IsOptionChanged("Audio"));
}

TEST_F(SettingsObjectTest, SourceNamesFollowTheLanguageAndAnswerUnknownOutsideTheTable)
{
    // Covers both ends and the gap: -1 lies before the table, 24 is still named, 25 and 26 are
    // not, 29 is named again and 30 lies behind it.
    const std::pair<int32_t, const char*> english[] = {{-1, "Unknown"}, {0, "Tuner 1"},  {13, "Tavrin HD2"},
                                                       {24, "MM"},      {25, "Unknown"}, {26, "Unknown"},
                                                       {29, "Tuner 2"}, {30, "Unknown"}};
    for (auto [source, name] : english)
        EXPECT_EQ(Settings->GetSourceName(source), Kit::String(name)) << source;
    // Names are chosen at the time of the call, so the same object answers in French from here on,
    // including the word for an unknown source.
    Kit::SetLanguage(Kit::LanguageFrench);
    EXPECT_EQ(Settings->GetSourceName(0), Kit::String("Syntoniseur 1"));
    EXPECT_EQ(Settings->GetSourceName(21), Kit::String("VGA"));
    EXPECT_EQ(Settings->GetSourceName(30), Kit::String("Inconnu"));
    // Unlike a source name, a logo that does not exist comes back as null, which callers have to
    // check.
    EXPECT_EQ(Settings->GetBigChannelLogo(58), nullptr);
    EXPECT_EQ(Settings->GetBigChannelLogo(-1), nullptr);
}

// The simulated master ring starts 2-1, 2-2, 3-0, 4-1, ...
TEST_F(SettingsObjectTest, ChannelLockResetWalksTheWholeRing)
{
    // Spread over the ring with unlocked channels between them, so a walk that stops early misses
    // at least one.
    const std::pair<int32_t, int32_t> locked[] = {{2, 2}, {4, 1}, {7, 1}};
    for (auto [major, minor] : locked)
        ASSERT_EQ(VELK_SetChannelLock(major, minor, 1), 0);
    // Leaves out the calls made for locking, so the first recorded step below is that of the
    // reset.
    Forget();
    testing::internal::CaptureStdout();
    Settings->ResetChannelLocks();
    // Just the locked channels are reported, in ring order; 2-1 and 3-0 are passed in silence.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unlock Channel 2.2\nUnlock Channel 4.1\nUnlock Channel 7.1\n");
    for (auto [major, minor] : locked) {
        // Starts at 1 so that a read which stores nothing fails the check instead of looking
        // unlocked.
        int8_t flag = 1;
        ASSERT_EQ(VELK_GetChannelLock(major, minor, &flag), 0);
        EXPECT_EQ(flag, 0) << major << "-" << minor;
    }
    // The walk begins at -1, -1, that is, at no particular channel.
    EXPECT_THAT(Calls("VELK_GetNextChannel").front(), HasSubstr("(-1, -1, 0, -1, -1, &, 4, 0, 0)"));

    // A middleware that never reports the end of the ring cannot hold the set.
    struct Case {
        const char* name;
        std::function<void()> program;
    };
    const Case cases[] = {
        {"answers success and names no channel", [] { Sim::TestMode::SetResult("VELK_GetNextChannel", 0); }},
        {"names the same channel again and again",
         [] {
             Sim::TestMode::SetResult("VELK_GetNextChannel", 0);
             Sim::TestMode::SetOut("VELK_GetNextChannel", 0, {5, 0, 0, 0, 1, 0, 0, 0});
         }},
        {"fails", [] { Sim::TestMode::SetResult("VELK_GetNextChannel", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Programmed answers stay in force until cleared, so the previous case must go before the
        // next is set.
        Sim::TestMode::ClearProgram();
        c.program();
        Forget();
        Settings->ResetChannelLocks();
        // One call names a channel and a second one is the earliest that can show it repeating, so
        // the walk must end by then.
        EXPECT_LE(Calls("VELK_GetNextChannel").size(), 2u);
    }
}

TEST_F(SettingsObjectTest, MenuLanguageAndCountryReachEveryPlaceThatKeepsThem)
{
    OpenStore();
    // One call has to reach the screens, the store, the register table in both its two-letter and
    // three-letter form, and the middleware's menu and rating languages.
    Settings->OnSetMenuLanguage(2);
    EXPECT_EQ(Kit::GetLanguage(), Kit::LanguageFrench);
    EXPECT_EQ(Store->GetInteger("Language"), 2);
    EXPECT_EQ(Settings->OnGetMenuLanguage(), 2);
    char text[128] = {};
    NARB_RegisterTableGetString("LANGUAGE_1", text, sizeof text);
    EXPECT_STREQ(text, "fr");
    NARB_RegisterTableGetString("LANGUAGE_2", text, sizeof text);
    EXPECT_STREQ(text, "fre");
    EXPECT_THAT(Calls("VELK_SetUILanguage"), ElementsAre("VELK_SetUILanguage(\"fre\")"));
    EXPECT_THAT(Calls("VELK_SetPreferredRatingLanguage"), ElementsAre("VELK_SetPreferredRatingLanguage(\"fre\")"));

    // Written again only where the value differs.
    Forget();
    // The same value again leaves the register table unwritten.
    Settings->OnSetMenuLanguage(2);
    EXPECT_THAT(Calls("NARB_RegisterTablePutString"), IsEmpty());

    // Under the OSD lock the screens stay in their language; the store, the
    // register table and the devices still follow.
    Settings->SetOSDLock(true);
    Settings->OnSetMenuLanguage(1);
    EXPECT_EQ(Kit::GetLanguage(), Kit::LanguageFrench);
    EXPECT_EQ(Store->GetInteger("Language"), 1);
    NARB_RegisterTableGetString("LANGUAGE_2", text, sizeof text);
    EXPECT_STREQ(text, "spa");
    // The lock is lifted before the country is changed, so that part runs unlocked.
    Settings->SetOSDLock(false);

    Settings->OnSetCountry(7);
    NARB_RegisterTableGetString("COUNTRY_2", text, sizeof text);
    EXPECT_STREQ(text, "US");
    Settings->OnSetCountry(1);
    EXPECT_EQ(Settings->OnGetCountry(), 1);
}

TEST_F(SettingsObjectTest, GameTimerRunsOnTheApplicationTimerAndIsNotedInTheStore)
{
    OpenStore();
    // Index 2 stands for 60 minutes, held by application timer 1.
    Settings->OnSetGameTimerIndex(2);
    EXPECT_EQ(Settings->OnGetRemainGameTime(), 60);
    EXPECT_EQ(Settings->GetApplicationTimer(1), 60);
    EXPECT_TRUE(Store->GetBool("GameTimerActivated"));
    // The virtual clock counts milliseconds, so this is one minute and the remaining time drops
    // from 60 to 59.
    Clock.Advance(60000);
    EXPECT_EQ(Settings->OnGetRemainGameTime(), 59);
    // Index 0 ends the timer and clears the note in the store along with it.
    Settings->OnSetGameTimerIndex(0);
    EXPECT_EQ(Settings->GetApplicationTimer(1), 0);
    EXPECT_FALSE(Store->GetBool("GameTimerActivated"));
}

}  // namespace
