// The recording playback list: its rows for a disk path, the preview that
// starts after the focus rests on a row for 500 ms, the empty disk, and the
// activation handed to the playback dialog.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/agent/MessageReceiver.h"
#include "core/structures/Message.h"
#include "recording/dialogs/RecordPlaybackDialog.h"
#include "recording/lists/RecordPlaybackList.h"

namespace {

using namespace RecordListTest;
using ListForm::RecordPlaybackListItem;

// Hears the messages every receiver gets.
class Listener : public Kit::XObject, public Agent::MessageReceiver {
    KIT_CLASS(RecordListTest, Listener, Kit::XObject)
public:
    void HandleMessage(Structures::Message* message) override
    {
        if (message)
            Heard.push_back(message->Id);
    }
    std::vector<int32_t> Heard;
};

class RecordPlaybackList : public RecordListFixture {
protected:
    void TearDown() override
    {
        CloseAll();
        if (Ear)
            KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->UnRegister(Ear.Get()); });
        Ear = Kit::Pin<Listener>();
        RecordListFixture::TearDown();
    }
    Record::RecordPlaybackDialog* OpenDialog()
    {
        // The dialog loads its list as it opens.
        auto* dialog = OpenForm<Record::RecordPlaybackDialog>();
        KitTest::RunTurn();
        return dialog;
    }
    static size_t Plays() { return Sim::TestMode::CallCount("VELK_Record_Playback_Play"); }
    static size_t Stops() { return Sim::TestMode::CallCount("VELK_Record_Playback_Stop"); }

    Kit::Pin<Listener> Ear;
};

TEST_F(RecordPlaybackList, RowsAndIndicatorsFollowTheNumberOfRecordings)
{
    Record(3);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ListForm::RecordPlaybackList* list = dialog->PlaybackList;
    EXPECT_EQ(Rows<RecordPlaybackListItem>(list).size(), 3u);
    EXPECT_EQ(list->UsbPath.ToUtf8(), UsbDisk);
    EXPECT_FALSE(list->DownArrow->OnGetEnabled());
    CloseAll();

    Record(17);
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    list = dialog->PlaybackList;
    EXPECT_EQ(list->MaxItemNum, 8);
    EXPECT_EQ(Rows<RecordPlaybackListItem>(list).size(), 8u);
    EXPECT_EQ(list->OnGetDataSource()->Num, Settings().RecordPlaybackList->GetNumEvents());
    EXPECT_GT(list->OnGetDataSource()->Num, 8);
    EXPECT_TRUE(list->DownArrow->OnGetEnabled());
}

TEST_F(RecordPlaybackList, ThePreviewStartsAfterTheFocusRestsHalfASecond)
{
    Record(3);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ListForm::RecordPlaybackList* list = dialog->PlaybackList;
    Forget();
    Advance(499);
    EXPECT_EQ(Plays(), 0u);
    Advance(1);
    ASSERT_EQ(Plays(), 1u);
    EXPECT_TRUE(list->IsPreviewStarted);
    EXPECT_EQ(list->PreviewItemIndex, 0);

    // Away and back before the delay: the previewed row is not played again.
    Press(Core::KEY_DOWN);
    Advance(200);
    Press(Core::KEY_UP);
    Advance(600);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_EQ(Stops(), 0u);

    // Resting on another row stops the preview and plays that one.
    Press(Core::KEY_DOWN);
    Advance(600);
    EXPECT_EQ(Plays(), 2u);
    EXPECT_EQ(Stops(), 1u);
    EXPECT_EQ(list->PreviewItemIndex, 1);

    // Loading the list again stops the running preview.
    KitTest::RunTurn([&] { dialog->UpdateMediaList(); });
    EXPECT_EQ(Stops(), 2u);
    EXPECT_FALSE(list->IsPreviewStarted);

    // A dialog that closes while the focus rests plays nothing afterwards.
    Press(Core::KEY_DOWN);
    Close(dialog);
    Advance(600);
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(RecordPlaybackList, AnEmptyDiskHidesTheListAndSaysSo)
{
    Ear = Kit::New<Listener>();
    KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->Register(Ear.Get()); });
    auto* dialog = OpenForm<Record::RecordPlaybackDialog>();
    ASSERT_NE(dialog, nullptr);
    ListForm::RecordPlaybackList* list = dialog->PlaybackList;
    KitTest::RunTurn([&] {
        list->UsbPath = UsbDisk;
        list->Initialize(Kit::New<Primitives::KeyRoutingParameter>(dialog));
    });
    EXPECT_FALSE(list->OnGetVisible());
    EXPECT_FALSE(list->DownArrow->OnGetVisible());
    EXPECT_TRUE(Traced(">>>>>MediaContentList.Initialize() : No Media Item Found 0"));
    EXPECT_NE(std::find(Ear->Heard.begin(), Ear->Heard.end(), Constants::MSG_NO_MEDIA_FILES), Ear->Heard.end());

    // While hidden the list keeps keys from its owner, but escape, back and
    // exit pass.
    Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>();
    struct Case {
        int32_t Code;
        bool Kept;
    };
    for (const Case& c : {Case {Core::KEY_OK, true}, Case {Core::KEY_DOWN, true}, Case {Core::KEY_MENU, true},
                          Case {Core::KEY_BACK, false}, Case {Core::KEY_ESCAPE, false}, Case {Core::KEY_EXIT, false}}) {
        key->Code = c.Code;
        key->Down = true;
        EXPECT_EQ(list->HandleEvent(key) != nullptr, c.Kept) << "key " << c.Code;
    }
}

}  // namespace
