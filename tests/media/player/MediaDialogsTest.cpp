// The media dialogs: the USB question with its buttons and the medium it
// announced, the confirm template's key filter, the dialogs never closing by
// time, the device list's rows and the USB media menu.

#include "tests/media/player/MediaPlayerTestSupport.h"

#include "media/lists/MediumDeviceList.h"
#include "media/player/MediaPlayerDialogs.h"
#include "media/player/USBMediaPlayerMenu.h"

namespace {

using namespace MediaPlayerTest;

// Opens each dialog through ChangeState inside a simulated set, feeds it keys, medium reports or
// clock time, and then reads its focus, fields and open state. The USB question goes through
// OpenQuestion, which keeps the form pinned in Question, so a test can still ask IsOpen after the
// dialog has closed. The device list's data source is checked alone, without a screen around it.
// TearDown has to drop the pin before the base fixture takes the media layer and the root down.
class MediaDialogsTest : public MediaFixture {
protected:
    void TearDown() override
    {
        Question = Kit::Pin<Primitives::KeyRoutingForm>();
        MediaFixture::TearDown();
    }
    MediaPlayer::MediaPlayerOpenConfirmDialog* OpenQuestion(int32_t code)
    {
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        // The code travels in ItemIndex and comes out as the dialog's RemovableCode: 242 passed
        // here is the 242 that the first test reads back.
        selected->ItemIndex = code;
        Question =
            ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::MediaPlayerOpenConfirmDialog::ClassOf(), selected));
        return Kit::Cast<MediaPlayer::MediaPlayerOpenConfirmDialog>(Question.Get());
    }
    Kit::Pin<Primitives::KeyRoutingForm> Question;
};

TEST_F(MediaDialogsTest, TheUsbQuestionStartsOnYesAndTheButtonsStopAtTheEnds)
{
    MediaPlayer::MediaPlayerOpenConfirmDialog* question = OpenQuestion(242);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->RemovableCode, 242);
    EXPECT_EQ(question->OnGetFocus(), question->YesButton.Get());
    Press(Core::KEY_LEFT);
    EXPECT_EQ(question->OnGetFocus(), question->YesButton.Get()) << "left on Yes";
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(question->OnGetFocus(), question->NoButton.Get());
    Press(Core::KEY_RIGHT);
    EXPECT_EQ(question->OnGetFocus(), question->NoButton.Get()) << "right on No";
    // It never closes by time.
    Advance(61000);
    EXPECT_TRUE(question->IsOpen());
    // Focus was left on No, so this step back to Yes is needed before OK; without it OK would land
    // on the other button.
    Press(Core::KEY_LEFT);
    Press(Core::KEY_OK);
    EXPECT_FALSE(question->IsOpen());
    EXPECT_NE(OpenFormOf<MediaPlayer::USBMediaPlayerMenu>(Root), nullptr) << "Yes opens the USB media menu";
}

TEST_F(MediaDialogsTest, OnlyTheAnnouncedMediumClosesTheUsbQuestion)
{
    MediaPlayer::MediaPlayerOpenConfirmDialog* question = OpenQuestion(242);
    ASSERT_NE(question, nullptr);
    // The question was opened with 242. A removal report for MediumUsbB leaves it open, and the
    // same report for MediumUsbA closes it, so the dialog compares the reported medium with its
    // own code.
    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbB);
    EXPECT_TRUE(question->IsOpen());
    MediumStatus(Events::MediumChange::Removed, Events::MediumUsbA);
    EXPECT_FALSE(question->IsOpen());
}

TEST_F(MediaDialogsTest, TheConfirmTemplateSwallowsDigitsAndPassesVolumeKeys)
{
    Kit::Pin<Primitives::KeyRoutingForm> dialog =
        ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::MediaPlayerConfirmDialogTemplate::ClassOf(),
                                               Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_NONMENUSYSTEM)));
    ASSERT_NE(dialog.Get(), nullptr);
    const struct {
        int Code;
        bool Swallowed;
    } cases[] = {
        {Core::KEY_1, true},     {Core::KEY_UP, true},         {Core::KEY_DOWN, true},
        {Core::KEY_FUNC2, true}, {Core::KEY_VOLUME_UP, false}, {Core::KEY_MUTE, false},
    };
    for (const auto& c : cases) {
        Kit::Pin<Core::KeyEvent> key = Kit::New<Core::KeyEvent>();
        key->Initialize(c.Code, true);
        Kit::XObject* handler = nullptr;
        // The event goes straight to the dialog instead of through Press, because the returned
        // handler is the result under test: the dialog itself means the key was swallowed,
        // anything else means it was passed on.
        KitTest::RunTurn([&] { handler = dialog->HandleEvent(key); });
        EXPECT_EQ(handler == dialog.Get(), c.Swallowed) << c.Code;
    }
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(MediaDialogsTest, DeviceRowsNameTheStickAndRecordingsTakeOnlyUsb)
{
    KitTest::RunTurn([] { Bridge().GetMediumCount(); });
    Kit::Pin<ListForm::ListDataSource> source = Kit::New<ListForm::ListDataSource>();
    // The source has no list around it to fill this in, so the row count is set by hand before row
    // 0 is asked for.
    source->Num = 1;
    Kit::Pin<Kit::XObject> row = source->GetMediumItemData(0);
    auto* courier = Kit::Cast<ListForm::MediumDeviceCourier>(row.Get());
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->Text.ToUtf8(), "USB:MEDIA") << "the stick's volume label (data/recordings.txt)";
    EXPECT_EQ(courier->Type, Media::MediumDevice::TypeUsb);
    EXPECT_TRUE(courier->IsActive);
    EXPECT_FALSE(courier->IsDisabled);
    source->StringParam = "Record";
    // Assigning row releases the first courier, so the raw pointer must be cast again from the new
    // row before it is read.
    row = source->GetMediumItemData(0);
    courier = Kit::Cast<ListForm::MediumDeviceCourier>(row.Get());
    ASSERT_NE(courier, nullptr);
    EXPECT_TRUE(courier->IsActive) << "a USB disk can hold recordings";
}

TEST_F(MediaDialogsTest, WithoutMediaTheUsbMenuOffersOnlyRecordings)
{
    KitTest::RunTurn([] { Dorv::RemoveMedium("usba"); });
    Advance(500);
    Kit::Pin<Primitives::KeyRoutingForm> form =
        ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::USBMediaPlayerMenu::ClassOf(),
                                               Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_NONMENUSYSTEM)));
    auto* menu = Kit::Cast<MediaPlayer::USBMediaPlayerMenu>(form.Get());
    ASSERT_NE(menu, nullptr);
    // A fatal check, because the lines below index rows 0 to 3 directly.
    ASSERT_EQ(menu->Rows.Count(), 4);
    EXPECT_FALSE(menu->Rows[0]->OnGetIsDisabled());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(menu->Rows[i]->OnGetIsDisabled()) << i;
    // Up from Recordings wraps to Music, which opens nothing.
    Press(Core::KEY_UP);
    // A disabled row can still take the focus: up from row 0 lands on row 3, and it is OK that has
    // no effect there.
    EXPECT_EQ(menu->OnGetFocus(), menu->Rows[3]);
    Press(Core::KEY_OK);
    EXPECT_EQ(DeviceDialog(), nullptr);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(menu->OnGetFocus(), menu->Rows[0]);
    EXPECT_TRUE(menu->IsOpen());
}

}  // namespace
