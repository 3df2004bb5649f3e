/*
 * Builds a column of buttons from one table and turns the activation of a button into a state
 * change that opens the device choice. The media kind travels in the button's tag: the constructor
 * takes it from the table, and DoActivate packs it with the origin tag into the new state's
 * parameter. Initialize decides at each opening which rows are usable, while the key handler moves
 * the focus and restarts the menu's timeout.
 */
#include "media/player/USBMediaPlayerMenu.h"

#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Color.h"
#include "kit/views/Align.h"
#include "media/player/MediaDeviceSelectDialog.h"
#include "media/wrapper/MediaWrapper.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MediaPlayer {

namespace {

// The rows: top edge, label and the media kind handed to the device choice.
struct Row {
    int32_t Top;
    const Resources::StringConstant* Label;
    int32_t Kind;
};
// The tops are 30 apart and a row is 27 high, which leaves a gap of 3. Recordings must stay first,
// since Initialize leaves index 0 enabled and treats the rest alike.
constexpr Row RowTable[USBMediaPlayerMenu::RowCount] = {
    {56, &Strings::SID_RECORDINGS, 4},
    {86, &Strings::SID_VIDEO, 3},
    {116, &Strings::SID_PHOTO, 2},
    {146, &Strings::SID_MUSIC, 1},
};
constexpr int32_t RowLeft = 26;
constexpr int32_t RowWidth = 180;
constexpr int32_t RowHeight = 27;
constexpr int32_t TextMargin = 10;

}  // namespace

USBMediaPlayerMenu::USBMediaPlayerMenu()
{
    OnSetBounds({0, 0, 300, 260});
    OnSetTimeOutValue(MenuTimeOut);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_MEDIA_PLAYER));
    OnSetFrameWidth(0);
    RestackBack(Divider);
    for (const Row& row : RowTable) {
        auto* button = Kit::New<RuziRiv::Button>();
        button->OnSetBounds({RowLeft, row.Top, RowLeft + RowWidth, row.Top + RowHeight});
        button->OnSetText(OptionDatabase::TextOf(row.Label));
        button->OnSetTextAlignH(Views::AlignLeft);
        button->OnSetTextGap(TextMargin);
        button->Nonfocused_Bitmap = nullptr;
        button->Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
        button->Disabled_TextColor = Graphics::MakeColor(0x58, 0x58, 0x58);
        button->OnActivate = Kit::SlotOf(this, &USBMediaPlayerMenu::DoActivate);
        button->OnSetTag(row.Kind);
        Rows.Append(button);
        Add(button);
    }
    OnSetFocus(Rows.First());
}

void USBMediaPlayerMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // Local media and registered servers count together, so a single server without any USB medium
    // is enough to enable all rows.
    const bool anyMedium = media->GetMediumCount() + media->GetRegisteredServerCount() >= 1;
    // Recordings stays: the disk is looked for by the device choice.
    for (int32_t i = 1; i < Rows.Count(); ++i)
        Rows[i]->OnSetIsDisabled(!anyMedium);
}

Kit::XObject* USBMediaPlayerMenu::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
    case Core::KEY_DOWN: {
        // If none of the rows has the focus, the move starts from the top row.
        int32_t focused = 0;
        for (int32_t i = 0; i < Rows.Count(); ++i)
            if (Rows[i] == OnGetFocus())
                focused = i;
        // Up adds Count - 1 instead of subtracting 1, so the remainder never sees a negative
        // number. With 4 rows, up from row 0 gives (0 + 3) % 4 = 3, and down from row 3 gives (3 +
        // 1) % 4 = 0.
        const int32_t step = key.Code == Core::KEY_UP ? Rows.Count() - 1 : 1;
        OnSetFocus(Rows[(focused + step) % Rows.Count()]);
        ResetTimeout();
        return this;
    }
    case Core::KEY_OK:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        // These keys are consumed here and only restart the timeout; the choice itself arrives
        // through the button's OnActivate.
        ResetTimeout();
        return this;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
}

void USBMediaPlayerMenu::DoActivate(Kit::XObject* sender)
{
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    // The focus can also stop on a disabled row, as the up and down keys skip none, so the
    // disabled state is checked again here.
    if (!button || !subsystem || button->OnGetIsDisabled())
        return;
    Kit::NoCollection holding;
    auto* state = Kit::New<SubSystem::State>(&MediaDeviceSelectDialog::ClassOf(),
                                             Kit::New<RuziRiv::UserRefInt>(button->OnGetTag(), OriginTag()));
    // Naming this menu's class as the previous state lets the device choice lead back here.
    state->PrevState = &GetClass();
    subsystem->ChangeState(state);
}

}  // namespace MediaPlayer
