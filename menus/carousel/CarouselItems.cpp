/*
 * Draws the icons of the carousel and its fans: a bitmap whose frame follows a size number, with a
 * separate caption view in place of the button's own label. Setting the size is the central step:
 * it picks the caption's alpha and overlap, reapplies the font and places the caption; the focus
 * and state handlers feed it. The main menu's icon adds an animation whose running state is
 * mirrored in the application facade's counter, so starts and stops have to stay paired. The fan's
 * icon deals with greyed captions instead.
 */
#include "menus/carousel/CarouselItems.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/FontEngine.h"
#include "kit/views/Align.h"
#include "resources/bitmaps/CarouselBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

// Every caption of the family uses the 18 px font: the medium one breaks
// the longer captions ("APPLICATIONS", "Configuración") inside the icons'
// width and pushes a second line of the bottom icons off the screen.
constexpr Resources::FontStyle CaptionFont = Fonts::ExtraSmallFont;
// The light edge of a greyed caption of the fans.
constexpr Graphics::Color GreyedEdge = 0xD0C8C8C8;

// Swaps the top byte and leaves the colour alone: 0xFFC8C8C8 with alpha 208 gives 0xD0C8C8C8, as
// 208 is 0xD0.
Graphics::Color WithAlpha(Graphics::Color color, uint8_t alpha)
{
    return (color & 0x00FFFFFFu) | (static_cast<Graphics::Color>(alpha) << 24);
}

}  // namespace

ArcItem::ArcItem()
{
    Caption->OnSetVisible(false);
    BgFrame->OnSetVisible(false);
    BgRectangle->OnSetVisible(false);
    Disabled_TextColor = 0xFF585858;
    Nonfocused_TextColor = 0xFFFFFFFF;
    Focused_TextColor = 0xFFFFFFFF;
    Default_TextColor = 0xFFC8C8C8;
    Disabled_TextFont = CaptionFont;
    Nonfocused_TextFont = CaptionFont;
    Default_TextFont = CaptionFont;
    Focused_TextFont = CaptionFont;
    IconImage->OnSetAutoSize(false);
    IconImage->OnSetAlignH(Views::AlignCenter);
    IconImage->OnSetAlignV(Views::AlignMiddle);
    IconImage->OnSetEndless(false);
    CaptionView->OnSetAlignH(Views::AlignCenter);
    CaptionView->OnSetAutoSize(true);
    CaptionView->OnSetFont(CaptionFont);
    Add(CaptionView);
}

void ArcItem::Refresh()
{
    // The base goes first: it settles the icon's box, from which UpdateTextPos takes the caption's
    // edge.
    IconButton::Refresh();
    UpdateTextPos();
}

void ArcItem::OnSetText(Kit::String text)
{
    // ButtonClass may put the text into its own Caption, which is emptied again so that
    // CaptionView alone shows it.
    ButtonClass::OnSetText(text);
    if (!Caption->OnGetString().IsEmpty())
        Caption->OnSetString(Kit::String());
    CaptionView->OnSetString(text);
}

void ArcItem::OnSetTextFont(Resources::FontStyle font)
{
    IconButton::OnSetTextFont(font);
    CaptionView->OnSetFont(font);
}

void ArcItem::OnSetTextColor(Graphics::Color color)
{
    IconButton::OnSetTextColor(color);
    CaptionView->OnSetColor(WithAlpha(color, OnGetTextAlpha()));
}

void ArcItem::OnSetTextAlpha(uint8_t alpha)
{
    IconButton::OnSetTextAlpha(alpha);
    // The alpha reaches the caption view only inside its colour, so the same colour is set again
    // to mix it in. The base call has to come first, since OnSetTextColor reads the stored alpha.
    OnSetTextColor(OnGetTextColor());
}

void ArcItem::ApplyImageSize(int32_t size, int32_t frame, uint8_t alpha, int32_t offset)
{
    ImageSize_ = size;
    IconImage->OnSetFrameNumber(frame);
    // The offset is only stored here; the caption moves when the caller runs UpdateTextPos
    // afterwards.
    TextOffset_ = offset;
    OnSetTextAlpha(alpha);
}

MainMenuItem::MainMenuItem()
{
    OnSetBounds({0, 0, 100, 214});
    // ArcItem's constructor set the view's font directly, so the face is taken over here, before
    // OnSetText below makes FitCaption measure with it.
    CaptionFace_ = CaptionView->OnGetFont();
    OnSetIsDefault(true);
    Focused_Icon = &Bitmaps::L1NetworkMenuOn;
    IconImage->OnSetBounds({10, 67, 90, 147});
    IconImage->OnSetFrameDelay(FrameDelay);
    IconImage->OnFinished = Kit::SlotOf(this, &MainMenuItem::StopAnimation);
    CaptionView->OnSetAlignV(Views::AlignBottom);
    OnSetText(OptionDatabase::TextOf(&Strings::SID_NETWORK));
}

Kit::XObject* MainMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_UP && OnActivate) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return ArcItem::HandleKeyDown(key);
}

void MainMenuItem::HandleFocus(bool focused)
{
    ArcItem::HandleFocus(focused);
    if (focused) {
        // The size comes first, while the icon may still be stopped; StartAnimation then rewinds
        // to frame 0 and counts the icon as playing.
        OnSetImageSize(4);
        StartAnimation();
    } else if (!Stopped_) {
        StopAnimation();
    }
}

void MainMenuItem::RefreshCtrlState(uint16_t state)
{
    ArcItem::RefreshCtrlState(state);
    if (state == Forms::CtrlStateDefault)
        OnSetImageSize(3);
    else if (state == Forms::CtrlStateFocused)
        OnSetImageSize(4);
    else if (ImageSize_ >= 0 && ImageSize_ <= 3)
        // The dim icon shows the frame of its size again (the lit one may
        // have left its rest frame behind).
        IconImage->OnSetFrameNumber(ImageSize_);
}

void MainMenuItem::OnSetImageSize(int32_t size)
{
    switch (size) {
    case 0:
        ApplyImageSize(size, 0, TextSmallAlpha, 20);
        break;
    case 1:
        ApplyImageSize(size, 1, TextMediumAlpha, 10);
        break;
    case 2:
        ApplyImageSize(size, 2, TextMediumAlpha, 0);
        break;
    case 3:
        ApplyImageSize(size, 3, TextMediumAlpha, 10);
        break;
    case 4:
        // The lit icon: its frame belongs to the animation.
        ImageSize_ = size;
        // ApplyImageSize isn't used for this size because it would set a frame in the middle of a
        // playing animation.
        TextOffset_ = 0;
        if (Stopped_)
            IconImage->OnSetFrameNumber(0);
        OnSetTextAlpha(TextFocusedAlpha);
        break;
    default:
        ImageSize_ = size;
        IconImage->OnSetFrameNumber(size);
        break;
    }
    OnSetTextFont(Nonfocused_TextFont);
    ShowCaption();
    UpdateTextPos();
}

void MainMenuItem::OnSetTextUp(bool up)
{
    TextUp_ = up;
    ShowCaption();
    PostRefresh();
}

void MainMenuItem::OnSetText(Kit::String text)
{
    ArcItem::OnSetText(text);
    FitCaption();
}

void MainMenuItem::OnSetTextFont(Resources::FontStyle font)
{
    ArcItem::OnSetTextFont(font);
    CaptionFace_ = font;
    FitCaption();
}

bool MainMenuItem::FitsOneLine(const Kit::String& text)
{
    // Measures with the face asked for, not the smaller one FitCaption may have chosen, so the
    // answer doesn't depend on the text now shown. A font that can't be found counts as fitting.
    const Graphics::Font* face = Graphics::FontEngine::Instance().Get(CaptionFace_);
    return !face || face->TextWidth(text.View()) <= OnGetSize().X;
}

void MainMenuItem::FitCaption()
{
    // Starts from CaptionFace_ on each call, so a shorter text gets its full size back. From size
    // 18 it measures 18, 17 and 16 and, if none fits, takes 15 without measuring it.
    const Kit::String text = CaptionView->OnGetString();
    Resources::FontStyle face = CaptionFace_;
    for (; face.Size > MinCaptionSize; --face.Size) {
        const Graphics::Font* font = Graphics::FontEngine::Instance().Get(face);
        if (!font || font->TextWidth(text.View()) <= OnGetSize().X)
            break;
    }
    CaptionView->OnSetFont(face);
}

void MainMenuItem::ShowCaption()
{
    CaptionView->OnSetVisible(!(TextUp_ && ImageSize_ < 2));
}

void MainMenuItem::UpdateTextPos()
{
    // With the icon's box from 67 to 147 and offset 20 (size 0), a caption above ends at 87 and
    // one below starts at 131, both reaching into the box. At offset 0 the one below starts at
    // 151.
    const Kit::Point size = OnGetSize();
    const Kit::Rect icon = IconImage->OnGetBounds();
    if (TextUp_) {
        CaptionView->OnSetAlignV(Views::AlignBottom);
        CaptionView->OnSetBounds({0, 0, size.X, icon.Top + TextOffset_});
    } else {
        CaptionView->OnSetAlignV(Views::AlignTop);
        CaptionView->OnSetBounds({0, icon.Bottom - TextOffset_ + 4, size.X, size.Y});
    }
}

void MainMenuItem::OnSetAnimationEndless(bool endless)
{
    AnimationEndless_ = endless;
    IconImage->OnSetEndless(endless);
    // An endless icon has no finish handler, so it plays until the focus leaves it or
    // StopAnimation is called.
    if (endless)
        IconImage->OnFinished = Kit::SlotValue {};
    else
        IconImage->OnFinished = Kit::SlotOf(this, &MainMenuItem::StopAnimation);
}

void MainMenuItem::StartAnimation()
{
    IconImage->OnSetFrameNumber(0);
    IconImage->OnSetAnimated(true);
    // Only the change from stopped to playing is counted; starting a playing icon just rewinds it.
    if (Stopped_) {
        Stopped_ = false;
        MainApp::Facade().StartAnimation();
    }
}

void MainMenuItem::StopAnimation(Kit::XObject*)
{
    // The rest frame is set even when the icon is already stopped, but the return below keeps the
    // counter from being lowered twice for one start.
    IconImage->OnSetFrameNumber(RestFrame);
    if (Stopped_)
        return;
    Stopped_ = true;
    IconImage->OnSetAnimated(false);
    MainApp::Facade().StopAnimation();
}

SecondaryMenuItem::SecondaryMenuItem()
{
    OnSetBounds({0, 0, Width, Height});
    Focused_Icon = &Bitmaps::L2NetTVMenu;
    IconImage->OnSetBounds({0, 0, 90, 90});
    OnSetActivateKey(Core::KEY_UP);
    CaptionView->OnSetAlignV(Views::AlignTop);
    OnSetText(OptionDatabase::TextOf(&Strings::SID_SETUP));
}

Kit::XObject* SecondaryMenuItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK && OnActivate) {
        Kit::Signal(OnActivate, this);
        return this;
    }
    return ArcItem::HandleKeyDown(key);
}

void SecondaryMenuItem::HandleFocus(bool focused)
{
    ArcItem::HandleFocus(focused);
    if (focused)
        OnSetImageSize(3);
}

void SecondaryMenuItem::RefreshCtrlState(uint16_t state)
{
    ArcItem::RefreshCtrlState(state);
    // The base call has just applied the focused look, so the grey has to come after it.
    if (state == Forms::CtrlStateFocused && OnGetIsDisabled())
        OnSetTextColor(Colors::DisableTextColor);
    // The dark grey of a greyed caption gets a light edge below and right of
    // its strokes, so that it stays readable over a dark or busy picture.
    const bool greyed = OnGetIsDisabled() || state == Forms::CtrlStateDisabled;
    CaptionView->OnSetShadowColor(GreyedEdge);
    CaptionView->OnSetShadow(greyed ? 1 : 0);
}

void SecondaryMenuItem::OnSetImageSize(int32_t size)
{
    switch (size) {
    case 0:
        ApplyImageSize(size, 0, TextExtraSmallAlpha, 20);
        break;
    case 1:
        ApplyImageSize(size, 1, TextSmallAlpha, 10);
        break;
    case 2:
        ApplyImageSize(size, 2, TextMediumAlpha, 10);
        break;
    case 3:
        ApplyImageSize(size, 3, TextFocusedAlpha, 0);
        break;
    default:
        ImageSize_ = size;
        IconImage->OnSetFrameNumber(size);
        break;
    }
    Disabled_TextFont = Nonfocused_TextFont;
    OnSetTextFont(Nonfocused_TextFont);
    UpdateTextPos();
}

void SecondaryMenuItem::UpdateTextPos()
{
    const Kit::Point size = OnGetSize();
    const Kit::Rect icon = IconImage->OnGetBounds();
    // The offset lifts the caption into the icon's box: with the box ending at 90, size 0 starts
    // the text at 70 and size 3 at 90.
    CaptionView->OnSetBounds({0, icon.Bottom - TextOffset_, size.X, size.Y});
}

}  // namespace MenuSystem
