/*
 * These tests check the kit's property references, change observers, language switch and trace
 * output against a small settings object and a logging probe. Attaching and notifying only queue
 * work. A test therefore does both inside RunTurn, whose signal step delivers the notifications
 * into the shared Log, and whose closing collection reclaims what nothing holds any more. The
 * fixture pins one settings object and one probe for the length of a test. Language, trace sink
 * and animation state live outside the fixture, so the tests that change them put them back
 * themselves.
 */
#include "RuntimeSupport.h"

using namespace KitTest;

namespace {

// A settings-like object with properties of each kind the kit references.
class Settings : public Kit::XObject {
    KIT_CLASS(Test, Settings, Kit::XObject)
public:
    int32_t OnGetVolume() { return Volume; }
    void OnSetVolume(int32_t value) { Volume = value; }
    int32_t OnGetBass() { return Bass; }
    void OnSetBass(int32_t value) { Bass = value; }
    bool OnGetMute() { return Mute; }
    void OnSetMute(bool value) { Mute = value; }
    Kit::String OnGetLabel() { return Label; }
    void OnSetLabel(Kit::String value) { Label = value; }
    Kit::Rect OnGetBounds() { return Bounds; }
    void OnSetBounds(Kit::Rect value) { Bounds = value; }
    // The language test reads this count to tell how many passes reached the object.
    void ReInit() override { ++ReInits; }

    int32_t Volume = 10;
    int32_t Bass = 0;
    bool Mute = false;
    Kit::String Label = "HDMI 1";
    Kit::Rect Bounds;
    int ReInits = 0;
};

class KitPropertyTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The base class counts live objects here, so it has to run before the fixture makes its
        // own two.
        RuntimeTest::SetUp();
        settings = Kit::New<Settings>();
        watcher = Kit::New<Probe>(1);
    }
    void TearDown() override
    {
        // Both pins must be dropped before the base TearDown, which collects and then expects the
        // starting object count and no live probes.
        settings = nullptr;
        watcher = nullptr;
        RuntimeTest::TearDown();
    }
    Kit::Pin<Settings> settings;
    Kit::Pin<Probe> watcher;
};

TEST_F(KitPropertyTest, ReferencesReadAndWriteThroughTheAccessors)
{
    // The reference carries the object and its accessor pair, so a write through it shows up in
    // the plain field the test reads next.
    Kit::Int32LinkValue volume = Kit::LinkTo(settings.Get(), &Settings::OnGetVolume, &Settings::OnSetVolume);
    EXPECT_EQ(volume.Get(), 10);
    volume.Set(25);
    EXPECT_EQ(settings->Volume, 25);

    Kit::LinkTo(settings.Get(), &Settings::OnGetMute, &Settings::OnSetMute).Set(true);
    Kit::LinkTo(settings.Get(), &Settings::OnGetLabel, &Settings::OnSetLabel).Set("AV");
    Kit::RectLinkValue bounds = Kit::LinkTo(settings.Get(), &Settings::OnGetBounds, &Settings::OnSetBounds);
    bounds.Set({0, 0, 960, 540});
    EXPECT_TRUE(settings->Mute);
    EXPECT_EQ(settings->Label, "AV");
    EXPECT_EQ(bounds.Get().Width(), 960);

    // A null reference reads the default value and ignores writes; a read-only
    // one ignores writes.
    Kit::Int32LinkValue none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Get(), 0);
    none.Set(3);
    // Without a setter the write of 99 is dropped, and Volume stays at the 25 written earlier.
    Kit::Int32LinkValue readOnly = Kit::LinkTo(settings.Get(), &Settings::OnGetVolume);
    readOnly.Set(99);
    EXPECT_EQ(settings->Volume, 25);

    // A reference field keeps its object alive.
    RunTurn([&] {
        // A raw pointer is enough here because RunTurn holds off collection while the lambda runs.
        // Afterwards the Outlet field is all that holds the object through the end-of-turn
        // collection.
        Settings* other = Kit::New<Settings>();
        other->Volume = 77;
        watcher->Outlet = Kit::LinkTo(other, &Settings::OnGetVolume, &Settings::OnSetVolume);
    });
    EXPECT_EQ(watcher->Outlet.Get(), 77);
    watcher->Outlet = Kit::Int32LinkValue {};
}

TEST_F(KitPropertyTest, ObserversHearAfterTheEventOncePerProcessing)
{
    Kit::SlotValue listen = Kit::SlotOf(watcher.Get(), &Probe::Record);
    Kit::AttachObserver(listen, settings);
    Kit::AttachObserver(listen, settings);  // attached once
    RunTurn([&] {
        Kit::NotifyObservers(settings);
        Kit::NotifyObservers(settings);
        EXPECT_TRUE(Log.empty());  // not synchronously
    });
    // Two attachments and two notifications give one entry. Record casts the sender to Probe, and
    // since a Settings object is not one, it logs "null".
    EXPECT_EQ(Log, (std::vector<std::string> {"1<null"}));  // the sender is the observed object

    Kit::DetachObserver(listen, settings);
    RunTurn([&] { Kit::NotifyObservers(settings); });
    EXPECT_EQ(Log.size(), 1u);
}

TEST_F(KitPropertyTest, ObserversOfAPropertyReferenceHearOnlyThatReference)
{
    Kit::Int32LinkValue volume = Kit::LinkTo(settings.Get(), &Settings::OnGetVolume, &Settings::OnSetVolume);
    Kit::Int32LinkValue bass = Kit::LinkTo(settings.Get(), &Settings::OnGetBass, &Settings::OnSetBass);
    Kit::AttachRefObserver(Kit::SlotOf(watcher.Get(), &Probe::Record), volume);
    // This observer watches the whole object and would log "1 other". Its absence from Log shows
    // that a reference notification does not reach object observers.
    Kit::AttachObserver(Kit::SlotOf(watcher.Get(), &Probe::RecordOther), settings);
    RunTurn([&] {
        Kit::NotifyRefObservers(bass);
        // A reference built anew from the same object and accessors matches the attached one, so
        // identity lies in the contents and not in the LinkValue instance. The notification for
        // bass finds no observer.
        Kit::NotifyRefObservers(Kit::LinkTo(settings.Get(), &Settings::OnGetVolume, &Settings::OnSetVolume));
    });
    EXPECT_EQ(Log, (std::vector<std::string> {"1<null"}));
    Kit::DetachRefObserver(Kit::SlotOf(watcher.Get(), &Probe::Record), volume);
    RunTurn([&] { Kit::NotifyRefObservers(volume); });
    EXPECT_EQ(Log.size(), 1u);
}

TEST_F(KitPropertyTest, ObserverEntriesGoWithEitherSide)
{
    RunTurn([&] {
        // Each pair has one side that nothing holds: first the observer, then the observed object.
        // The collection at the end of this turn takes both.
        Probe* transient = Kit::New<Probe>(2);
        Kit::AttachObserver(Kit::SlotOf(transient, &Probe::Record), settings);
        Settings* gone = Kit::New<Settings>();
        Kit::AttachObserver(Kit::SlotOf(watcher.Get(), &Probe::Record), gone);
    });
    EXPECT_FALSE(IsAlive(2));  // observing does not keep the observer
    RunTurn([&] { Kit::NotifyObservers(settings); });
    EXPECT_TRUE(Log.empty());

    // A notification waiting for delivery keeps its observer until it ran.
    RunTurn([&] {
        // Nothing but the queued notification holds this probe. In stress mode RunTurn collects
        // before it processes signals, so without that hold the probe would be gone before
        // delivery.
        Probe* late = Kit::New<Probe>(3);
        Kit::AttachObserver(Kit::SlotOf(late, &Probe::Record), settings);
        Kit::NotifyObservers(settings);
    });
    EXPECT_EQ(Log, (std::vector<std::string> {"3<null"}));
    // Delivery ended the hold, and the collection that closes the same turn reclaimed the probe.
    EXPECT_FALSE(IsAlive(3));
}

TEST_F(KitPropertyTest, ALanguageChangeReinitialisesLiveObjects)
{
    // The variants stand in the order English, French, Spanish, as the checks below show.
    const Kit::LangText caption {"Picture", "Image", "Imagen"};
    const Kit::LangText english {"Menu", "", nullptr};
    EXPECT_EQ(caption.Get(), "Picture");
    Kit::SetLanguage(Kit::LanguageSpanish);
    EXPECT_EQ(settings->ReInits, 1);
    EXPECT_EQ(caption.Get(), "Imagen");
    Kit::SetLanguage(Kit::LanguageSpanish);  // no change, no pass
    EXPECT_EQ(settings->ReInits, 1);
    Kit::SetLanguage(Kit::LanguageFrench);
    EXPECT_EQ(caption.Get(), "Image");
    // The language is French here, so the empty second variant is the one that falls back.
    EXPECT_STREQ(english.Utf8(), "Menu");  // missing variants show English
    Kit::SetLanguage(7);                   // refused
    EXPECT_EQ(Kit::GetLanguage(), Kit::LanguageFrench);
    // The base fixture does not reset the language, so the test returns to English for those that
    // follow. The count of 3 comes from the changes to Spanish, French and English; the repeated
    // Spanish and the refused 7 add nothing.
    Kit::SetLanguage(Kit::LanguageEnglish);
    EXPECT_EQ(settings->ReInits, 3);
}

TEST_F(KitPropertyTest, TraceLinesAndLoopQueries)
{
    std::vector<std::string> lines;
    // The sink captures the local vector by reference, so the old sink must be back in place
    // before this test returns.
    Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    Kit::Trace("Get DMC list, cout = ", 3);
    Kit::Trace("get Color", Kit::String("Señal"), true, -5, settings.Get(), Kit::Rect {1, 2, 3, 4});
    // The cast gives the null an object pointer type, so it is traced as an object and printed as
    // "null".
    Kit::Trace("Media Wrapper is Initialized ", static_cast<Kit::XObject*>(nullptr));
    Kit::SetTraceSink(std::move(old));
    // Arguments are separated by one space, but a text that already ends in a space gets no second
    // one: "cout = " and 3 give "cout = 3". An object prints as its class name, and a Rect as its
    // two corners.
    EXPECT_EQ(lines, (std::vector<std::string> {"Get DMC list, cout = 3",
                                                "get Color Señal true -5 Test::Settings (1, 2)-(3, 4)",
                                                "Media Wrapper is Initialized null"}));

    EXPECT_FALSE(Kit::IsAnimationActive());
    Kit::AnimationStarted();
    // The C function reports the same state as the C++ one. The start needs its matching stop, or
    // later tests would see an animation running.
    EXPECT_TRUE(KitIsAnimationActive());
    Kit::AnimationStopped();
    EXPECT_FALSE(Kit::IsAnimationActive());
}

}  // namespace
