#include "kit/core/Root.h"

#include <algorithm>

#include "kit/display/Display.h"
#include "kit/graphics/Painter.h"
#include "kit/graphics/Surface.h"

namespace Core {

namespace {
// Pixels of one band of a redraw: 256 KB of a 32-bit surface.
constexpr int kBandPixels = 65536;
}  // namespace

Root::Root()
{
    OnSetBounds({0, 0, ScreenWidth, ScreenHeight});
}

Root::~Root() = default;

void Root::BeginModal(View* view)
{
    if (!view || view == this)
        return;
    Modals_.Remove(view);
    Modals_.Append(view);
}

void Root::EndModal(View* view)
{
    Modals_.Remove(view);
}

View* Root::GetModal()
{
    while (View* modal = Modals_.Last()) {
        if (modal->GetRoot() == this)
            return modal;
        // Closed without ending its modality: it no longer takes the keys.
        Modals_.RemoveAt(Modals_.Count() - 1);
    }
    return nullptr;
}

Kit::XObject* Root::DispatchEvent(Event* event)
{
    View* modal = GetModal();
    return DispatchFrom(modal ? modal : this, this, event);
}

Kit::Rect Root::Update()
{
    if (Dirty_.IsEmpty()) {
        Drawn_.clear();
        return {};
    }
    if (IDirectFBSurface* osd = Kit::Display::Instance().Osd()) {
        // The same wrapper from update to update keeps what is known to be
        // clear: the screen a redraw leaves uncovered is not cleared again.
        if (!Osd_ || OsdFor_ != osd) {
            Osd_ = std::make_unique<Graphics::Surface>(osd);
            OsdFor_ = osd;
        }
        Graphics::Painter painter(*Osd_);
        if (painter.IsValid())
            return Redraw(painter);
    }
    Drawn_ = Dirty_.Rects();
    const Kit::Rect dirty = Dirty_.Bounds();
    Dirty_.Clear();
    return dirty;
}

Kit::Rect Root::Redraw(Graphics::Painter& painter)
{
    Drawn_ = Dirty_.Rects();
    const Kit::Rect dirty = Dirty_.Bounds();
    Dirty_.Clear();
    if (Drawn_.empty())
        return {};
    Kit::NoCollection guard;
    const bool shown = OnGetVisible() && OnGetOpacity() > 0;
    for (const Kit::Rect& area : Drawn_) {
        // Drawn in bands of rows small enough to stay in the processor's
        // cache while every view's layer is composed onto them, instead of
        // streaming the whole area through memory once per layer.
        const int bandRows = std::max(8, kBandPixels / std::max(1, area.Width()));
        for (int top = area.Top; top < area.Bottom; top += bandRows) {
            const Kit::Rect band {area.Left, top, area.Right, std::min(area.Bottom, top + bandRows)};
            Graphics::Painter::Scope scope(painter);
            painter.ClipTo(band);
            // The windows drawn over the band cover their part of the clear
            // instead of drawing over it.
            painter.ClearUnderLayers();
            if (shown)
                Draw(painter, band, {0, 0}, static_cast<uint8_t>(OnGetOpacity()));
            // What waits is stored while the band is still in the cache.
            painter.StorePending();
        }
    }
    return dirty;
}

void Root::ReInit()
{
    AddDirty(OnGetBounds());
}

void Root::InvalidateChildArea(Kit::Rect area)
{
    if (!OnGetVisible())
        return;
    const Kit::Rect bounds = OnGetBounds();
    AddDirty(area.Intersect({0, 0, bounds.Width(), bounds.Height()}).Offset(bounds.Origin()));
}

void Root::AddDirty(Kit::Rect area)
{
    Dirty_.Add(area.Intersect({0, 0, ScreenWidth, ScreenHeight}));
}

}  // namespace Core
