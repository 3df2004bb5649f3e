#pragma once

#include <memory>
#include <vector>

#include "kit/core/DirtyRegion.h"
#include "kit/core/Group.h"

namespace Graphics {
class Surface;
}

namespace Core {

// The top of the view tree: a group covering the whole 960 x 540 screen that
// keeps the dirty area (a short list of separate rectangles of everything
// invalidated since the last update, DirtyRegion) and draws it into the
// display's OSD surface.
//
// A modal view receives the events before anything else on the screen: while
// one is set, DispatchEvent starts at the innermost focused view below the
// latest modal view instead of below the root, and goes outward from there
// through the modal view's owners up to the root.
class Root : public Group {
    KIT_CLASS(Core, Root, Group)
public:
    static constexpr int ScreenWidth = 960;
    static constexpr int ScreenHeight = 540;

    Root();
    ~Root() override;

    // Makes a view modal (it becomes the latest modal view) or ends its
    // modality. A modal view that has left the tree no longer counts.
    void BeginModal(View* view);
    void EndModal(View* view);
    // The latest modal view that is still attached to this root, or null.
    View* GetModal();

    Kit::XObject* DispatchEvent(Event* event) override;

    // The area that changed since the last update: the rectangle around all
    // of it (empty when none), and its separate rectangles.
    Kit::Rect GetDirtyArea() const { return Dirty_.Bounds(); }
    const std::vector<Kit::Rect>& GetDirtyRegions() const { return Dirty_.Rects(); }
    // Draws each dirty rectangle into the display's OSD surface (cleared to
    // transparent first, then every view that meets it, back to front) and
    // answers the rectangle around all drawn; empty when nothing changed.
    // Without an OSD surface the area is still answered and forgotten.
    virtual Kit::Rect Update();
    // The rectangles the last update drew, to present each.
    const std::vector<Kit::Rect>& GetDrawnRegions() const { return Drawn_; }
    // The same into any painter whose coordinates are the screen's (tests,
    // benchmarks, screenshots).
    Kit::Rect Redraw(Graphics::Painter& painter);

    // After a language change every text may differ: redraw everything.
    void ReInit() override;

protected:
    void InvalidateChildArea(Kit::Rect area) override;

private:
    friend class View;
    void AddDirty(Kit::Rect area);

    DirtyRegion Dirty_;
    std::vector<Kit::Rect> Drawn_;
    // The display's OSD surface as the last update drew it, with what is
    // known to be clear there; made again when the display's surface is
    // another.
    std::unique_ptr<Graphics::Surface> Osd_;
    const void* OsdFor_ = nullptr;
    Kit::RefList<View> Modals_ {this};
};

}  // namespace Core
