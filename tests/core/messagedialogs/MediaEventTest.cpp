// The media problem event: which dialog classes it takes, what it stores, and
// the exported entry the media library initialises it through.

#include "core/messagedialogs/MediaEvent.h"
#include "core/messagedialogs/Dialog.h"
#include "kit/runtime/Kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
// The C side names a class through these handles. accepted[] lists them beside ClassOf() results
// as Kit::Class pointers, and the creation test passes one in and expects ClassOf() back in Type,
// so handle and C++ class have to be one and the same object.
extern const KitClass* const __vmt_MessageDialogsMediaEvent;
extern const KitClass* const __vmt_MessageDialogsMediaInvalidFileFormatDialog;
extern const KitClass* const __vmt_MessageDialogsMediaNotSuppAudioCodecDialog;
extern const KitClass* const __vmt_MessageDialogsMediaNotSuppAudioSampDialog;
extern const KitClass* const __vmt_MessageDialogsMediaNotSuppAudioBitRateDialog;
}

namespace {

// Initialize traces this first, whether it goes on to take the class or to refuse it. The tests
// compare the complete list of traced lines, so a changed text or an additional trace fails both
// of them.
const char* const TraceLine = ">>>>MessageDialogs::MediaEvent.Initialize()<<<<<";

class MediaEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink writes into this fixture's Traces, so it must not outlive the fixture; the
        // returned sink is kept for TearDown to put back.
        Previous = Kit::SetTraceSink([this](std::string_view line) { Traces.emplace_back(line); });
    }
    void TearDown() override
    {
        // Put back before the reclaim, so that nothing traced while objects are being freed lands
        // in Traces.
        Kit::SetTraceSink(Previous);
        Kit::ReclaimMemory();
    }

    Kit::TraceSink Previous;
    std::vector<std::string> Traces;
};

TEST_F(MediaEventTest, MediaDialogsAndTheirDescendantsAreTaken)
{
    const Kit::Class* const accepted[] = {
        &MessageDialogs::MediaDialog::ClassOf(),          &MessageDialogs::MediaErrorDialog::ClassOf(),
        __vmt_MessageDialogsMediaInvalidFileFormatDialog, __vmt_MessageDialogsMediaNotSuppAudioCodecDialog,
        __vmt_MessageDialogsMediaNotSuppAudioSampDialog,  __vmt_MessageDialogsMediaNotSuppAudioBitRateDialog,
    };
    for (const Kit::Class* type : accepted) {
        SCOPED_TRACE(type->Name);
        Traces.clear();
        Kit::Pin<MessageDialogs::MediaEvent> event = Kit::New<MessageDialogs::MediaEvent>();
        // The code and the sub-code differ in value and sign, so swapping them or storing one as
        // unsigned would show in the getters below.
        EXPECT_EQ(event->Initialize(type, 7, -3, "song.mp3"), event.Get());
        EXPECT_EQ(event->OnGetType(), type);
        EXPECT_EQ(event->OnGetCode(), 7);
        EXPECT_EQ(event->OnGetSubCode(), -3);
        EXPECT_EQ(event->OnGetString0(), Kit::String("song.mp3"));
        EXPECT_TRUE(event->OnGetString1().IsEmpty()) << "the second text is set only through its setter";
        EXPECT_EQ(Traces, std::vector<std::string>({TraceLine}));
    }
}

TEST_F(MediaEventTest, OtherClassesAreRefusedAndNothingIsStored)
{
    // Dialog is refused too: being some message dialog is not enough, the class has to be
    // MediaDialog or descend from it. Null takes the same path as a wrong class.
    const Kit::Class* const refused[] = {
        &MessageDialogs::Dialog::ClassOf(),
        &Forms::Form::ClassOf(),
        &MessageDialogs::MediaEvent::ClassOf(),
        nullptr,
    };
    for (const Kit::Class* type : refused) {
        SCOPED_TRACE(type ? type->Name : "null");
        Traces.clear();
        Kit::Pin<MessageDialogs::MediaEvent> event = Kit::New<MessageDialogs::MediaEvent>();
        // A refusal still returns the event, so a caller cannot tell it from the result. What
        // shows it is the second traced line and a type that stays null.
        EXPECT_EQ(event->Initialize(type, 7, 8, "x"), event.Get());
        EXPECT_EQ(event->OnGetType(), nullptr);
        EXPECT_EQ(event->OnGetCode(), 0);
        EXPECT_EQ(event->OnGetSubCode(), 0);
        EXPECT_TRUE(event->OnGetString0().IsEmpty());
        EXPECT_EQ(Traces, std::vector<std::string>({TraceLine, "Invalid dialog type"}));
    }
}

TEST_F(MediaEventTest, MediaLibraryCreatesAndInitialisesTheEvent)
{
    KitObject event = KitNewObjectIndirect(__vmt_MessageDialogsMediaEvent);
    ASSERT_NE(event, nullptr);
    // The lock keeps the object alive through the ReclaimMemory call below, since no Kit::Pin
    // holds it here.
    KitLockObject(event);
    KitString text = KitNewStringAnsi("clip.avi");
    EXPECT_EQ(MessageDialogsMediaEvent__Initialize(event, __vmt_MessageDialogsMediaNotSuppAudioCodecDialog, 3, 4, text),
              event);
    // The caller's text is released and memory reclaimed before the fields are read, so a String0
    // that borrowed the caller's text would not pass the check further down.
    KitReleaseString(text);
    Kit::ReclaimMemory();
    auto* media = Kit::Cast<MessageDialogs::MediaEvent>(Kit::FromC(event));
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->Type, &MessageDialogs::MediaNotSuppAudioCodecDialog::ClassOf());
    EXPECT_EQ(media->Code, 3);
    EXPECT_EQ(media->SubCode, 4);
    EXPECT_EQ(media->String0, Kit::String("clip.avi")) << "the event keeps its own copy of the text";
    media->OnSetString1("second");
    EXPECT_EQ(media->OnGetString1(), Kit::String("second"));
    // Balances KitLockObject; without it the object would stay locked past the reclaim in
    // TearDown.
    KitUnlockObject(event);
}

TEST_F(MediaEventTest, EntryLeavesAnObjectOfAnotherClassAlone)
{
    Kit::Pin<Core::Event> other = Kit::New<Core::Event>();
    KitObject handle = Kit::ToC(other.Get());
    // The entry reports a wrong object on standard output and not through the trace sink, which is
    // why the output is captured and Traces is expected to be empty.
    testing::internal::CaptureStdout();
    EXPECT_EQ(
        MessageDialogsMediaEvent__Initialize(handle, __vmt_MessageDialogsMediaInvalidFileFormatDialog, 1, 2, nullptr),
        handle);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not a MessageDialogs::MediaEvent"), std::string::npos) << out;
    EXPECT_TRUE(Traces.empty()) << "the event's initialiser did not run";
    EXPECT_EQ(MessageDialogsMediaEvent__Initialize(nullptr, nullptr, 1, 2, nullptr), nullptr);
}

}  // namespace
