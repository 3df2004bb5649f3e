/*
 * Shows one guide programme as a title, a time and a description. LoadSettings picks the event by
 * EPGIndex and hands it, or null, to ShowEvent, which sets the strings and then lays them out. The
 * layout has to follow the strings, because the width of the time text decides how much room the
 * title gets. EPGIndex must be set before LoadSettings, since changing it reloads nothing.
 */
#include "nonmenu/system/BannerEPGInfo.h"

#include "core/structures/ChannelData.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "facade/ruziriv/EventAgent.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/views/Align.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect PanelBounds {0, 0, 647, 129};
constexpr Kit::Point PanelOrigin {269, 47};
// The texts keep this far from the panel's edges; the title and time lines
// are this high, and the description starts below them.
constexpr int32_t Margin = 6;
constexpr int32_t LineHeight = 30;
constexpr int32_t DescriptionTop = 33;

}  // namespace

BannerEPGInfo::BannerEPGInfo()
{
    OnSetBounds(PanelBounds);
    WidgetOrigin = PanelOrigin;
    Title->OnSetFont(Fonts::BannerBasicInfo);
    Title->OnSetColor(Colors::White);
    Title->OnSetEllipsis(true);
    Title->OnSetAlignV(Views::AlignMiddle);
    Time->OnSetFont(Fonts::BannerBasicInfo);
    Time->OnSetColor(Colors::BannerBasicColor1);
    Time->OnSetAlignH(Views::AlignRight);
    Time->OnSetAlignV(Views::AlignMiddle);
    Time->OnSetAutoSize(true);
    Description->OnSetFont(Fonts::BannerDescription);
    Description->OnSetColor(Colors::BannerDescription);
    Description->OnSetAlignV(Views::AlignTop);
    Add(Title);
    Add(Time);
    Add(Description);
    BannerEPGInfo::Refresh();
}

void BannerEPGInfo::Refresh()
{
    BannerForm::Refresh();
    const Kit::Point size = OnGetSize();
    // The time gets the full line first and then shrinks to its text at the right. In a panel 647
    // wide, a time 200 wide spans 441 to 641, and the title then ends at 435.
    Time->OnSetBounds({Margin, 0, size.X - Margin, LineHeight});
    // The title gives way to the time text on its right.
    Title->OnSetBounds({Margin, 0, Time->OnGetBounds().Left - Margin, LineHeight});
    Description->OnSetBounds({Margin, DescriptionTop, size.X - Margin, size.Y - Margin});
}

void BannerEPGInfo::LoadSettings()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    Structures::EventInfo* event = nullptr;
    // A locked channel passes this gate as well, so its programme is still looked up.
    if (PassesTunerGate(MainApp::EventAgent.Get()->GetMainWindowAcquiredStatus())) {
        // The guide reader is the settings object's, made on first use and
        // shared with the guide's lists.
        RuziRiv::EPGEventsInfo_DB* reader = settings.OnGetEPGProgramList();
        if (!reader) {
            reader = Kit::New<RuziRiv::EPGEventsInfo_DB>();
            settings.OnSetEPGProgramList(reader);
        }
        reader->GetEventInfoByCount(settings.GetCurrentChannel(), EventsRead);
        // The guide may hold fewer programmes than asked for: with one event read, EPGIndex 1
        // fails this check and the panel shows the no-information text.
        if (EPGIndex >= 0 && EPGIndex < reader->GetNumEvents())
            event = reader->Events[EPGIndex];
    }
    ShowEvent(event);
}

void BannerEPGInfo::ShowEvent(Structures::EventInfo* event)
{
    const Kit::String none = Text(Strings::SID_NO_INFORMATION_AVAILABLE);
    Kit::String title = none;
    if (event) {
        title = event->Title;
        Description->OnSetString(event->Description.IsEmpty() ? none : event->Description);
        Time->OnSetString(TimeText(event));
    } else {
        Description->OnSetString(none);
        Time->OnSetString(Kit::String());
    }
    // The prefix is added even when there is no event, so an empty next slot is still marked as
    // next.
    if (EPGIndex == 1)
        title = Text(Strings::SID_NEXT) + ": " + title;
    Title->OnSetString(title);
    Refresh();
}

Kit::String BannerEPGInfo::TimeText(Structures::EventInfo* event)
{
    // Needs a programme, which ShowEvent checks before it calls.
    Structures::LocalTime* start = event->Start;
    Kit::String text = ::Wrapper::GetTimeAMPM(start->Hour, start->Minute);
    // The guide counts a programme's length in minutes.
    if (Structures::LocalTime* end = start->AddTicks(event->Duration * 60))
        text += Kit::String(" - ") + ::Wrapper::GetTimeAMPM(end->Hour, end->Minute);
    const Kit::String zone = MainApp::Settings().GetTimeZoneAbbrev();
    if (!zone.IsEmpty())
        text += Kit::String(" ") + zone;
    return text;
}

}  // namespace NonMenuSystem
