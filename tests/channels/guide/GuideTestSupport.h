#pragma once

#include "tests/nonmenu/system/BannerTestSupport.h"

#include "channels/guide/EPGInfoForm.h"
#include "channels/guide/FullEPGDialog.h"
#include "channels/guide/MiniGuideDialog.h"
#include "core/structures/MessageIds.h"
#include "platform/velk/VelkCaption.h"
#include "resources/bitmaps/Bitmaps.h"

#include <iterator>
#include <string>
#include <vector>

namespace GuideTest {

using namespace BannerTest;

// The set in normal viewing on its non-menu system, with the simulated
// middleware's answers programmable; the guides open as their keys open
// them.
class GuideFixture : public BannerFixture {
protected:
    void TearDown() override
    {
        Guide = Kit::Pin<Channels::FullEPGDialog>();
        Mini = Kit::Pin<Channels::MiniGuideDialog>();
        CloseAll();
        BannerFixture::TearDown();
    }
    void OpenGuide()
    {
        Kit::Pin<Primitives::KeyRoutingForm> opened =
            ChangeState(Kit::New<SubSystem::State>(&Channels::FullEPGDialog::ClassOf()));
        Guide = Kit::Cast<Channels::FullEPGDialog>(opened.Get());
        ASSERT_NE(Guide.Get(), nullptr) << "the guide did not open";
    }
    void OpenMiniGuide()
    {
        Kit::Pin<Primitives::KeyRoutingForm> opened =
            ChangeState(Kit::New<SubSystem::State>(&Channels::MiniGuideDialog::ClassOf()));
        Mini = Kit::Cast<Channels::MiniGuideDialog>(opened.Get());
        ASSERT_NE(Mini.Get(), nullptr) << "the mini guide did not open";
    }
    // The last display window asked of the middleware, as "x, y, w, h".
    static std::string LastDisplayWindow()
    {
        const std::vector<std::string> calls = Calls("VELK_SetDisplayWindow");
        if (calls.empty())
            return {};
        const std::string& call = calls.back();
        const size_t open = call.find("(0, ");
        return call.substr(open + 4, call.find(')') - open - 4);
    }
    // The rating words the middleware reports for the programme on air,
    // and its downloadable ratings (kept alive by the fixture).
    void RateProgram(int32_t us, int32_t canadian, const std::vector<std::string>& downloadable = {})
    {
        Alternates.assign(downloadable.size(), VelkAlternateRating {});
        for (size_t i = 0; i < downloadable.size(); ++i)
            std::strncpy(Alternates[i].Abbrev, downloadable[i].c_str(), sizeof Alternates[i].Abbrev - 1);
        VelkChannelRatingBlock block {};
        block.UsRating = us;
        block.CanadaRating = canadian;
        block.AlternateCount = static_cast<int32_t>(Alternates.size());
        block.Alternates = Alternates.empty() ? nullptr : Alternates.data();
        Sim::TestMode::SetOut("VELK_GetCurrentChannelRatingInfo", 0, BytesOf(block));
    }

    static std::vector<std::string> Calls(std::string_view prefix) { return Sim::TestMode::CallLog(prefix); }

    Kit::Pin<Channels::FullEPGDialog> Guide;
    Kit::Pin<Channels::MiniGuideDialog> Mini;
    std::vector<VelkAlternateRating> Alternates;
};

// The definition, resolution and caption badges stand on one row, each at
// least 4 pixels from the next.
inline void ExpectBadgesApart(Core::View* definition, Core::View* resolution, Core::View* caption)
{
    const Kit::Rect badges[] = {definition->OnGetBounds(), resolution->OnGetBounds(), caption->OnGetBounds()};
    for (size_t i = 1; i < std::size(badges); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(badges[i].Top, badges[0].Top);
        EXPECT_GE(badges[i].Left - badges[i - 1].Right, 4);
    }
}

}  // namespace GuideTest
