#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/ProcessState.h"
#include "core/structures/SelectedParam.h"
#include "facade/ruziriv/Settings.h"
#include "kit/system/Paths.h"
#include "media/player/MediaDeviceSelectDialog.h"
#include "media/player/PhotoMultiView.h"
#include "media/wrapper/MediaWrapper.h"
#include "platform/dorv/DorvMedia.h"
#include "platform/velk/Recorder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace MediaPlayerTest {

using namespace NonMenuTest;

// The set in normal viewing with the simulated stick "usba" and its sample
// media (Music, Photos with the sub-folder More, Videos) plugged in.
class MediaFixture : public NonMenuFixture {
protected:
    static constexpr const char* Stick = "/mnt/removable/usba";

    void SetUp() override
    {
        NonMenuFixture::SetUp();
        // In test mode the stick is plugged in here, with the sample media
        // and the seeded recordings; the media layer gets its handle.
        Velk::PlugInUsbDisk();
        globalDorv = this;
        rootObject = Root.Get();
        KitTest::RunTurn([] { Bridge().MediumList->OnSetChanged(true); });
        Forget();
    }
    void TearDown() override
    {
        KitTest::RunTurn([] { Media::Wrapper.Get()->Reset(); });
        MediaPlayer::MediaPlayerTemplate::SavedReturnClass = nullptr;
        rootObject = nullptr;
        NonMenuFixture::TearDown();
        globalDorv = nullptr;
    }

    // Lets the virtual clock and the simulated media layer's time line run
    // together, one loop turn per step.
    void Advance(int32_t ms)
    {
        for (int32_t done = 0; done < ms; done += 100) {
            const int32_t step = std::min<int32_t>(100, ms - done);
            Clock.Advance(step);
            KitTest::RunTurn([step] { Sim::TestMode::AdvanceClock(step); });
        }
    }

    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    static Media::MediaWrapper& Bridge() { return *Media::Wrapper.Get(); }

    // Copies the sample red photo as `count` photos into a folder of the
    // stick (created with its parents).
    static void AddPhotos(const std::string& folder, int count)
    {
        const std::filesystem::path dir = Kit::ResolvePath(std::string(Stick) + "/" + folder);
        std::filesystem::create_directories(dir);
        const std::filesystem::path sample = Kit::ResolvePath(std::string(Stick) + "/Photos/01-red.png");
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "p%02d.png", i);
            std::filesystem::copy_file(sample, dir / name, std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Opens the device choice for a media kind as the non-menu system opens
    // it, and lets the media layer answer.
    void OpenDevices(int32_t kind, bool flag = false, const Kit::Class* opener = nullptr)
    {
        auto* box = Kit::New<RuziRiv::UserRefInt>(kind, Constants::MSG_FROM_NONMENUSYSTEM);
        box->Flag = flag;
        auto* state = Kit::New<SubSystem::State>(&MediaPlayer::MediaDeviceSelectDialog::ClassOf(), box);
        state->PrevState = opener;
        ChangeState(state);
        Advance(1000);
    }
    // Opens the photo grid on medium `device` as the device choice does.
    void OpenGrid(int32_t device = 0, const Kit::Class* returnClass = nullptr)
    {
        auto* selected = Kit::New<MediaPlayer::SelectedParam>();
        selected->DeviceIndex = device;
        selected->ReturnClass = returnClass;
        ChangeState(Kit::New<SubSystem::State>(&MediaPlayer::PhotoMultiView::ClassOf(), selected));
        Advance(1000);
    }

    MediaPlayer::PhotoMultiView* Grid()
    {
        return Kit::Cast<MediaPlayer::PhotoMultiView>(Find(WinIDs::WIN_ID_PhotoMultiView));
    }
    MediaPlayer::MediaDeviceSelectDialog* DeviceDialog()
    {
        return OpenFormOf<MediaPlayer::MediaDeviceSelectDialog>(Root);
    }
    // The first open form of class T anywhere in the view tree.
    template <class T>
    static T* OpenFormOf(Core::Group* group)
    {
        for (int32_t i = 0; group && i < group->ChildCount(); ++i) {
            if (auto* form = Kit::Cast<T>(group->ChildAt(i)); form && form->IsOpen())
                return form;
            if (auto* found = OpenFormOf<T>(Kit::Cast<Core::Group>(group->ChildAt(i))))
                return found;
        }
        return nullptr;
    }

    // The grid's focused cell, and its title.
    ListForm::PhotoGridItem* Focused()
    {
        MediaPlayer::PhotoMultiView* grid = Grid();
        return grid ? Kit::Cast<ListForm::PhotoGridItem>(grid->PhotoGrid->OnGetFocus()) : nullptr;
    }
    std::string FocusedTitle()
    {
        ListForm::PhotoGridItem* cell = Focused();
        return cell ? cell->OnGetText().ToUtf8() : std::string("(none)");
    }
    // Moves the grid's focus to the cell titled `title` on the shown page and
    // presses OK on it.
    void Enter(const std::string& title)
    {
        MediaPlayer::PhotoMultiView* grid = Grid();
        ASSERT_NE(grid, nullptr);
        for (Forms::Ctrl* view : grid->PhotoGrid->GetWindow())
            if (auto* cell = Kit::Cast<ListForm::PhotoGridItem>(view); cell && cell->OnGetText().ToUtf8() == title) {
                KitTest::RunTurn([&] { grid->PhotoGrid->OnSetFocus(cell); });
                Press(Core::KEY_OK);
                Advance(1000);
                return;
            }
        FAIL() << "no cell " << title;
    }
    void Broadcast(int32_t id, int32_t param = 0)
    {
        KitTest::RunTurn(
            [&] { MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(id, nullptr, param), nullptr); });
    }
    // A removable medium came or went: the layer's medium report.
    void MediumStatus(Events::MediumChange change, int32_t medium)
    {
        Kit::Pin<Events::StatusEvent> status = Kit::New<Events::StatusEvent>();
        status->InitializeMedium(change, medium);
        Dispatch(status);
    }
};

}  // namespace MediaPlayerTest
