#pragma once

#include "tests/menus/ThirdMenuTestSupport.h"

#include "core/widgetmanager/Layers.h"
#include "menus/picture/PicturePage.h"
#include "platform/velk/VelkPicture.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace PictureTest {

// The picture pages on the set in normal viewing, in picture mode Standard
// unless a test chooses another; the series, the signal and the 3D state
// the pages read are programmed per test and forgotten after it.
class Fixture : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        Series_ = Settings().SeriesType;
        KitTest::RunTurn([] { Settings().OnSetVideoPreset(2); });
    }
    void TearDown() override
    {
        Settings().SeriesType = Series_;
        for (const char* call : {"VELK_GetVideoContentInfo", "VELK_3DTV_GetVideoStatus", "VELK_GetSourceType"})
            Sim::TestMode::ClearProgram(call);
        PageFixture::TearDown();
    }
    // Switches the focused on/off row of a page as a viewer does: its
    // overlay opens on the first RIGHT, the second switches, OK leaves it.
    void SwitchFocusedRow()
    {
        Hit(Core::KEY_RIGHT);
        Hit(Core::KEY_RIGHT);
        Hit(Core::KEY_OK);
    }
    // The main window's signal.
    static void Signal(int32_t width, int32_t height, bool pc, int32_t scan = 1)
    {
        VelkVideoContentInfo record {};
        record.Width = width;
        record.Height = height;
        record.PcSignal = pc ? 1 : 0;
        record.ScanType = scan;
        record.Valid = 1;
        std::vector<uint8_t> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        Sim::TestMode::SetResult("VELK_GetVideoContentInfo", 0);
        Sim::TestMode::SetOut("VELK_GetVideoContentInfo", 0, bytes);
    }
    // The middleware's 3D status: a 2D picture shown as 3D.
    // No key gives an input a 3D format: the middleware's 3D status is programmed.
    static void ShowingAs3D()
    {
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, 1);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, 1);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, 2);
    }
    // A player form of the media and record players (or a photo viewer).
    Kit::Pin<MainAppTest::Probe> Player(int32_t winId) { return Open(winId, Layers::LAYER_E, NonMenu()); }
    // Opens page T on row `row` (1-based) of its level.
    template <class T>
    Kit::Pin<T> OpenOnRow(int32_t level, int32_t row, Kit::XObject* data = nullptr)
    {
        KitTest::RunTurn([&] { Menus()->SetMenuIndex(level, row); });
        return OpenPage<T>(data);
    }
    // The places in the page's table of the greyed rows.
    static std::set<int32_t> Greyed(MenuSystem::PicturePage& page)
    {
        std::set<int32_t> greyed;
        for (int32_t i = 0; i < page.Rows.Count(); ++i)
            if (page.RowAt(i)->OnGetIsDisabled())
                greyed.insert(i);
        return greyed;
    }
    // The places in the page's table of the rows it shows, in order.
    static std::vector<int32_t> Shown(MenuSystem::PicturePage& page)
    {
        std::vector<int32_t> shown;
        for (int32_t i = 0; i < page.Rows.Count(); ++i)
            if (page.IndexOfChild(page.RowAt(i)) >= 0)
                shown.push_back(i);
        return shown;
    }

private:
    int16_t Series_ = 0;
};

}  // namespace PictureTest
