/*
 * Shows the name and, for a media server, the IP address of the current medium in a box that
 * closes itself. The constructor lays out four buttons as plain text fields with empty values;
 * Initialize then fills them from the media wrapper each time the box opens.
 */
#include "media/setup/DmsDeviceInfo.h"

#include "facade/optiondb/OptionDataClass.h"

#include "kit/views/Align.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MediaPlayer {

namespace {

using OptionDatabase::TextOf;

constexpr Graphics::Color FieldColor = 0xFFC8C8C8;

}  // namespace

DmsDeviceInfo::DmsDeviceInfo()
{
    OnSetWinID(WinIDs::WIN_ID_DEVICE_INFO);
    OnSetBounds({0, 0, 620, 200});
    OnSetWidgetOrigin({190, 220});
    OnSetCaption(TextOf(Strings::SID_DLNA_DEVICE_INFORMATION));
    OnSetTimeOutValue(InfoTimeOut);
    // The time-out runs the same Exit that the box offers as a method.
    OnTimeOut = Kit::SlotOf(this, &DmsDeviceInfo::Exit);
    struct Field {
        RuziRiv::Button* Button;
        Kit::Rect Bounds;
    };
    const Field fields[] = {
        // The labels are wide enough for "Nombre del dispositivo:".
        {NameLabel, {25, 58, 215, 83}},
        {IpLabel, {25, 85, 215, 110}},
        {NameValue, {215, 58, 575, 83}},
        {IpValue, {215, 85, 575, 110}},
    };
    for (const Field& field : fields) {
        RuziRiv::Button* button = field.Button;
        button->OnSetBounds(field.Bounds);
        // Without bitmaps, and with one colour for the states set here, the buttons look like
        // still text.
        button->Nonfocused_Bitmap = nullptr;
        button->Focused_Bitmap = nullptr;
        button->Default_Bitmap = nullptr;
        button->Disabled_Bitmap = nullptr;
        button->Nonfocused_TextColor = FieldColor;
        button->Default_TextColor = FieldColor;
        button->Focused_TextColor = FieldColor;
        button->OnSetTextAlignH(Views::AlignLeft);
        button->OnSetText({});
        Add(button);
    }
    NameLabel->OnSetText(TextOf(Strings::SID_DEVICE_NAME) + ":");
    IpLabel->OnSetText(TextOf(Strings::SID_IP_ADDRESS) + ":");
    OnSetFocus(nullptr);
}

void DmsDeviceInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerDialogTemplate::Initialize(parameter);
    // The focus is cleared again after the template's Initialize, so no field is left selected.
    OnSetFocus(nullptr);
    // The help is set before the early returns below, so Back is offered even when there is no
    // medium to describe.
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->UpdateHelp(NonMenuSystem::HelpReturn, TextOf(Strings::SID_BACK));
    Media::MediaWrapper* bridge = Media::Wrapper.Get();
    Media::MediumDevice* medium = bridge->GetCurMedium();
    if (!medium)
        return;
    Media::MediumDevice* detail = bridge->GetMediumDetail(medium->Uri);
    if (!detail)
        return;
    NameValue->OnSetText(detail->Name);
    // The cast gives null for a medium that is not a media server, and its whole IP row is then
    // hidden.
    auto* server = Kit::Cast<Media::MediaServer>(detail);
    if (server)
        IpValue->OnSetText(server->IpAddr);
    IpLabel->OnSetVisible(server != nullptr);
    IpValue->OnSetVisible(server != nullptr);
}

}  // namespace MediaPlayer
