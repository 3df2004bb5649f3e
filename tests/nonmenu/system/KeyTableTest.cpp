// The key table of normal viewing: what each key opens, with which value,
// and whether the opened form gets the same key press.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/subsystem/KeyRoles.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/system/ChannelEntry.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/InfoBanner.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <utility>

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::Form;

// Fills every entry of the table of form classes with a stand-in.
template <int... N>
void FillFormClasses(std::integer_sequence<int, N...>)
{
    (NonMenuSystem::SetFormClass(static_cast<Form>(N), &Stub<N>::ClassOf()), ...);
}

const Kit::Class* StubOf(Form form)
{
    return NonMenuSystem::FormClass(form);
}

enum class Shows { Form, Message, Confirmation, ChannelEntry, Banner, Nothing };

// Filled by position: a row that expects a message or a confirmation has to write Form::Count for
// Entry in order to reach Value.
struct KeyCase {
    const char* Name;
    int32_t Code;
    Shows What;
    // Count is the size of the table and not an entry in it, so it can serve as "no form".
    Form Entry = Form::Count;  // the entry opened (Shows::Form)
    int32_t Value = 0;         // its value, or the message or confirmation type
    bool GetsTheKey = false;
    int32_t SourceType = 1;
    int32_t Live = 1;
    bool NoTuner = false;
    int Digital = -1;
};

class KeyTableTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        FillFormClasses(std::make_integer_sequence<int, static_cast<int>(Form::Count)>());
    }
};

// Each row sends a real key press through the dispatch and looks at what opened. The ASSERT checks
// leave the whole test, so after one of them fails the later rows do not run.
TEST_F(KeyTableTest, EachKeyOpensItsScreenWithItsValue)
{
    const int32_t digitalTuner = 12;
    const int32_t hdmi = 5;
    // The same key appears in several rows where the state decides: RECORD opens the record
    // options with value 1, but with NoTuner set it answers with the not-available message.
    const KeyCase cases[] = {
        {"PICTURE_MODE", KEY_PICTURE_MODE, Shows::Form, Form::OptionDialogWithCaption,
         RuziRiv::OPTION_TYPE_PICTURE_MODE},
        {"CC", KEY_CLOSED_CAPTION, Shows::Form, Form::OptionDialogWithCaption,
         RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE},
        {"MTS on the tuner", KEY_MTS, Shows::Form, Form::OptionDialogWithCaption, RuziRiv::OPTION_TYPE_MTS_KEY},
        {"PICTURE_SIZE", KEY_PICTURE_SIZE, Shows::Form, Form::OptionDialogWithCaption,
         RuziRiv::OPTION_TYPE_PICTURE_SIZE},
        {"VOLUME_UP", KEY_VOLUME_UP, Shows::Form, Form::CommonVolumeBar, 0, true},
        {"MUTE", KEY_MUTE, Shows::Form, Form::CommonMuteBar, 0, true},
        {"RECORD live on tuner 0", KEY_RECORD, Shows::Form, Form::RecordOptionsDialog, 1},
        {"RECORD on tuner 2", KEY_RECORD, Shows::Message, Form::Count, NonMenuSystem::DirectMsgTypeNotAvailable, false,
         1, 1, true},
        {"FUNC4 live", KEY_FUNC4, Shows::Form, Form::MediaDeviceSelectDialog, 4},
        {"FUNC2", KEY_FUNC2, Shows::Form, Form::ScheduledRecordDialog},
        {"INPUT", KEY_INPUT, Shows::Form, Form::ExternalInputDialog},
        {"97 sleep timer", 97, Shows::Form, Form::SleepTimerDialog},
        {"100 on the tuner", 100, Shows::Form, Form::ChBrowserDialog},
        {"QUICK", KEY_QUICK, Shows::Form, Form::QuickMenu},
        {"GUIDE on a digital channel", KEY_GUIDE, Shows::Form, Form::FullEPGDialog, 0, false, 1, 1, false, 1},
        {"INFO on a digital channel", KEY_INFO, Shows::Form, Form::MiniGuideDialog, 0, false, digitalTuner, 1, false,
         1},
        {"INFO on an HDMI input", KEY_INFO, Shows::Banner, Form::Count, 0, false, hdmi},
        {"a digit", KEY_5, Shows::ChannelEntry},
        {"a digit while recording", KEY_5, Shows::Message, Form::Count,
         NonMenuSystem::DirectMsgTypeRecordForbidInputChange, false, 1, 3},
        {"CH+ while recording", KEY_CHANNEL_UP, Shows::Message, Form::Count,
         NonMenuSystem::DirectMsgTypeRecordForbidInputChange, false, 1, 3},
        {"STOP when live", KEY_STOP, Shows::Message, Form::Count, NonMenuSystem::DirectMsgTypeNotAvailable},
        {"STOP while recording", KEY_STOP, Shows::Confirmation, Form::Count, NonMenuSystem::ConfirmTypeStopRecord,
         false, 1, 3},
        {"FUNC1 while timeshifting", KEY_FUNC1, Shows::Confirmation, Form::Count,
         NonMenuSystem::ConfirmTypeStopTimeshift, false, 1, 2},
        {"96 panel lock", 96, Shows::Message, Form::Count, NonMenuSystem::DirectMsgTypePanelLock},
        {"101 not available", 101, Shows::Message, Form::Count, NonMenuSystem::DirectMsgTypeNotAvailable},
        {"104 clears all", 104, Shows::Nothing},
        {"3D key: not handled", KEY_3D, Shows::Nothing},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SourceType(c.SourceType);
        LiveState(c.Live);
        if (c.NoTuner)
            NoTuner();
        if (c.Digital >= 0)
            ChannelDigital(c.Digital == 1);
        // OpenedForms is shared by the whole program and closing the windows does not empty it, so
        // each row has to start its own count.
        OpenedForms.clear();
        Dispatch(Key(c.Code));
        switch (c.What) {
        case Shows::Form:
            // Exactly one, so a key that opens its form twice fails as well as one that opens
            // none.
            ASSERT_EQ(OpenedForms.size(), 1u);
            // Each Stub<N> has a class object of its own, so comparing the pointers tells which
            // entry was opened.
            EXPECT_EQ(OpenedForms[0].Class, StubOf(c.Entry));
            EXPECT_EQ(OpenedForms[0].Value, c.Value);
            EXPECT_EQ(OpenedForms[0].Key, c.GetsTheKey ? c.Code : 0);
            break;
        case Shows::Message:
            EXPECT_EQ(MessageShown(), c.Value);
            break;
        case Shows::Confirmation: {
            auto* dialog =
                Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
            // Stops here on null because the next check reads through the pointer.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->ConfirmType, c.Value);
            break;
        }
        case Shows::ChannelEntry:
            EXPECT_NE(Kit::Cast<NonMenuSystem::ChannelEntry>(Find(WinIDs::WIN_ID_ChannelEntry)), nullptr);
            break;
        case Shows::Banner:
            EXPECT_NE(Kit::Cast<NonMenuSystem::InfoBanner>(Find(WinIDs::WIN_ID_InfoBanner)), nullptr);
            break;
        case Shows::Nothing:
            EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty());
            break;
        }
        if (c.What != Shows::Form) {
            EXPECT_TRUE(OpenedForms.empty());
        }
        // Drops the windows and the programmed state, including NoTuner, which the next row would
        // not reset by itself.
        CloseAll();
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(KeyTableTest, AKeyWhoseScreenIsNotBuiltIsStillHandled)
{
    // Empties one entry for this test; SetUp fills it again for the next.
    NonMenuSystem::SetFormClass(Form::SleepTimerDialog, nullptr);
    Kit::Pin<Probe> other = Open(0x2000300, Layers::LAYER_E, NonMenu());
    // The dispatch answers with the object that handled the key, so the press counts as used
    // although no screen could open.
    EXPECT_EQ(Dispatch(Key(SubSystem::KeySleepTimer)), NonMenu());
    EXPECT_FALSE(other->IsOpen()) << "the screen was cleared first";
    EXPECT_TRUE(MainApp::WidgetManager.Get()->Empty());
}

TEST_F(KeyTableTest, ChannelBrowserKeysFollowTheSource)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // Source type 5 with the one key selects list 0; below, source type 1 with the other key
    // selects list 3.
    SourceType(5);
    Dispatch(Key(SubSystem::KeyChannelBrowserBySource2));
    EXPECT_EQ(settings.OnGetCurrentCBList(), 0);
    SourceType(1);
    Dispatch(Key(SubSystem::KeyChannelBrowserBySource));
    EXPECT_EQ(settings.OnGetCurrentCBList(), 3);
    // back() is undefined on an empty list. Taking the last entry leaves out whatever the first
    // key opened.
    ASSERT_FALSE(OpenedForms.empty());
    EXPECT_EQ(OpenedForms.back().Class, StubOf(Form::ChBrowserDialog));
}

TEST_F(KeyTableTest, TheMemorizeKeyKeepsTheChannelOrTheInput)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Dispatch(Key(SubSystem::KeyMemorize));
    Structures::VirtualChannel* tuned = settings.GetCurrentChannel();
    // The lines below read through this pointer, so the test stops if nothing was memorized.
    ASSERT_NE(settings.MemorizedChannel.Get(), nullptr);
    EXPECT_EQ(settings.MemorizedChannel->Major, tuned->Major);
    EXPECT_EQ(settings.MemorizedChannel->Minor, tuned->Minor);
    EXPECT_NE(Find(WinIDs::WIN_ID_InfoBanner), nullptr);

    SourceType(5);
    // Kept to compare identity: the second press must overwrite this same object and not put a new
    // one in its place.
    Structures::VirtualChannel* entry = settings.MemorizedChannel;
    Dispatch(Key(SubSystem::KeyMemorize));
    EXPECT_EQ(settings.MemorizedChannel.Get(), entry) << "the entry is reused";
    // An input is kept in the channel's own fields: Major holds -2 as the mark and Minor holds the
    // source number.
    EXPECT_EQ(entry->Major, -2);
    EXPECT_EQ(entry->Minor, settings.GetCurrentSource(0));
}

}  // namespace
