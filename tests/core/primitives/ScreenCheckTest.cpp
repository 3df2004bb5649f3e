// The checks of the screen at rest: which form the keys belong to, where
// they go, and which texts of the open forms are not read whole, on screens
// with planted faults (a dialog that closes without giving the focus back, a
// bar drawn under a form of a lower layer, a cut label).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/primitives/KeyRoutingCtrl.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingGroup.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/primitives/ScreenCheck.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "resources/winids/WinIDs.h"
#include "tests/core/primitives/ScreenTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace ScreenCheckTest {

// Two subsystems, the menus drawn over the rest as in the program.
class NonMenu : public Primitives::KeyRoutingGroup {
    // The two names joined by "::" are the class name that the checks print, so renaming a class
    // here means changing the expected texts below.
    KIT_CLASS(ScreenCheckTest, NonMenu, Primitives::KeyRoutingGroup)
};
class Menu : public Primitives::KeyRoutingGroup {
    KIT_CLASS(ScreenCheckTest, Menu, Primitives::KeyRoutingGroup)
};

// A menu page, a dialog, a message bar and a help strip that only tells.
class Page : public Primitives::KeyRoutingForm {
    KIT_CLASS(ScreenCheckTest, Page, Primitives::KeyRoutingForm)
};
class Dialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(ScreenCheckTest, Dialog, Primitives::KeyRoutingForm)
};
class Bar : public Primitives::KeyRoutingForm {
    KIT_CLASS(ScreenCheckTest, Bar, Primitives::KeyRoutingForm)
};
class Strip : public Primitives::KeyRoutingForm {
    KIT_CLASS(ScreenCheckTest, Strip, Primitives::KeyRoutingForm)
public:
    // Keeps the strip from ever being the form the keys belong to, even when its layer 0x40 is
    // above that of a page at 0x4.
    bool TakesKeys() override { return false; }
};
class Row : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(ScreenCheckTest, Row, Primitives::KeyRoutingCtrl)
};

}  // namespace ScreenCheckTest

namespace {

namespace Planted = ScreenCheckTest;

// Captions are drawn and measured with this same face; if the two differed, the widths expected
// for cut texts would be wrong.
constexpr Resources::FontStyle Face {22, false};
constexpr Kit::Rect WholeScreen {0, 0, 960, 540};

// The cases arrange their screens through the fixture's members.
class ScreenCheck : public ScreenTest::Fixture {
public:
    using ScreenTest::Fixture::Root;

    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        GraphicsTest::UiFont(Face.Size, Face.Bold);
        Lower = Kit::New<Planted::NonMenu>();
        Upper = Kit::New<Planted::Menu>();
        // The order matters: Lower is added first, so Upper and its forms are drawn over it
        // whatever layers the forms have. The casts give both pointers the one type that the
        // braced list needs.
        for (Core::Group* system : {static_cast<Core::Group*>(Lower.Get()), static_cast<Core::Group*>(Upper.Get())}) {
            system->OnSetBounds(WholeScreen);
            Root->Add(system);
        }
        // Each test starts with the keys on the subsystem itself and no form focused, which the
        // checks call live TV.
        Root->OnSetFocus(Lower);
    }
    void TearDown() override
    {
        // The base expects an empty form registry, so forms a test left open are closed first;
        // dropping the pins then lets them be reclaimed.
        for (Primitives::KeyRoutingForm* form : Opened)
            form->Close();
        Opened.clear();
        Lower = Kit::Pin<Planted::NonMenu>();
        Upper = Kit::Pin<Planted::Menu>();
        ScreenTest::Fixture::TearDown();
    }

    // Opens a form of layer `layer` at `bounds` into `system`, with a caption.
    template <class T>
    T* Open(Core::Group* system, int32_t layer, Kit::Rect bounds, const char* caption = nullptr)
    {
        T* form = Kit::New<T>();
        form->OnSetLayer(layer);
        form->OnSetBounds(bounds);
        // The caption's bounds are relative to the form and leave 10 px free at either side, so
        // the text has 20 px less than the form is wide. The cut label case relies on that.
        if (caption)
            Caption(form, caption, {10, 10, bounds.Width() - 10, 40});
        // The parameter carries the subsystem the form is to open in. Opening does not hand over
        // the keys; a case that wants that calls Focus() as well.
        form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(system));
        form->Open();
        Opened.push_back(form);
        return form;
    }
    Views::Text* Caption(Core::Group* into, const char* text, Kit::Rect bounds)
    {
        auto* caption = Kit::New<Views::Text>();
        caption->OnSetFont(Face);
        caption->OnSetColor(0xFFFFFFFF);
        caption->OnSetString(Kit::String::FromUtf8(text));
        caption->OnSetBounds(bounds);
        into->Add(caption);
        return caption;
    }
    // Gives `form` the keys, as its subsystem does.
    void Focus(Core::Group* system, Core::View* form)
    {
        // Both links of the path are needed: the root must point to the subsystem and the
        // subsystem to the form. With only the second, the keys would stay with whichever
        // subsystem had them.
        Root->OnSetFocus(system);
        system->OnSetFocus(form);
    }
    // An opaque block over `area` of `form`.
    void Block(Core::Group* form, Kit::Rect area)
    {
        auto* block = Kit::New<Views::Rectangle>();
        block->OnSetColor(0xFF302010);
        // The area is in the form's own coordinates, so the place on the screen also depends on
        // where the form lies.
        block->OnSetBounds(area);
        form->Add(block);
    }
    int Width(const char* text) { return GraphicsTest::UiFont(Face.Size).TextWidth(Kit::String(text).View()); }

    Kit::Pin<Planted::NonMenu> Lower;
    Kit::Pin<Planted::Menu> Upper;
    std::vector<Kit::Pin<Primitives::KeyRoutingForm>> Opened;
};

TEST_F(ScreenCheck, TheKeysGoToTheTopFormThatTakesKeysOrToLiveTvWhenNoneShows)
{
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas cannot capture and get the fixture passed in.
        void (*Arrange)(ScreenCheck& screen);
        const char* KeyForm;  // null: none
        const char* Fault;    // empty: none
    };
    const Case cases[] = {
        {"live TV, nothing open", [](ScreenCheck&) {}, nullptr, ""},
        {"a menu page has the keys",
         [](ScreenCheck& s) {
             s.Focus(s.Upper, s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}));
         },
         "ScreenCheckTest::Page", ""},
        {"a dialog over the page has them",
         [](ScreenCheck& s) {
             s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540});
             // The dialog sits in the subsystem drawn underneath, yet the keys are rightly its
             // own: layer 0x20 counts for more than the page's 0x4.
             s.Focus(s.Lower, s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390}));
         },
         "ScreenCheckTest::Dialog", ""},
        {"the help strip takes none",
         [](ScreenCheck& s) {
             s.Focus(s.Upper, s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}));
             s.Open<Planted::Strip>(s.Lower, 0x40, {0, 503, 960, 540});
         },
         "ScreenCheckTest::Page", ""},
        {"the page kept them under the dialog",
         [](ScreenCheck& s) {
             s.Focus(s.Upper, s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}));
             // No Focus() call follows, so the focus path still ends at the page while the dialog
             // has become the top form.
             s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390});
         },
         "ScreenCheckTest::Dialog",
         "the keys go to ScreenCheckTest::Page, not to ScreenCheckTest::Dialog, the top form that takes keys"},
        {"the dialog closed without giving them back: the strip beside it took them",
         [](ScreenCheck& s) {
             s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540});
             s.Open<Planted::Strip>(s.Lower, 0x40, {0, 503, 960, 540});
             auto* dialog = s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390});
             s.Focus(s.Lower, dialog);
             // Root still points to Lower, and there the focus passes to the strip, the one form
             // left. The page in Upper is now the top form that takes keys but gets none.
             dialog->Close();
         },
         "ScreenCheckTest::Page",
         "the keys go to ScreenCheckTest::Strip, not to ScreenCheckTest::Page, the top form that takes keys"},
        {"live TV kept them while a dialog shows",
         [](ScreenCheck& s) {
             s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390});
         },
         "ScreenCheckTest::Dialog",
         "the keys go to live TV (ScreenCheckTest::NonMenu), not to ScreenCheckTest::Dialog, the top form that takes "
         "keys"},
        {"the keys go by their route to the subsystem whose focus is the dialog",
         [](ScreenCheck& s) {
             // With no focus at the root there is no path to follow from the top, but the dialog
             // is still the focus of its own subsystem and is found that way.
             s.Root->OnSetFocus(nullptr);
             s.Lower->OnSetFocus(s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390}));
         },
         "ScreenCheckTest::Dialog", ""},
        {"a help strip left behind on live TV",
         [](ScreenCheck& s) {
             // Two results at once: the strip does not count as a key form, so that is null, but a
             // visible form with no key form beside it is a fault.
             s.Open<Planted::Strip>(s.Lower, 0x40, {0, 503, 960, 540})->OnSetWinID(WinIDs::WIN_ID_HelpBar);
         },
         nullptr, "ScreenCheckTest::Strip shows, though no form that takes keys does"},
        {"a page left open but hidden",
         [](ScreenCheck& s) {
             auto* page = s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540});
             // A hidden form cannot be the key form, yet the focus can still be put on it, so the
             // fault names it as the place the keys go to.
             page->OnSetVisible(false);
             s.Focus(s.Upper, page);
         },
         nullptr, "the keys go to ScreenCheckTest::Page, which is hidden, though no form that takes keys shows"},
        {"a hidden row of the top page: the page's own affair",
         [](ScreenCheck& s) {
             auto* page = s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540});
             auto* row = Kit::New<Planted::Row>();
             row->OnSetBounds({0, 100, 500, 130});
             page->Add(row);
             page->OnSetFocus(row);
             // The focus path ends in a hidden control, but the form holding it is visible. The
             // check judges forms and subsystems, not the controls inside a page.
             row->OnSetVisible(false);
             s.Focus(s.Upper, page);
         },
         "ScreenCheckTest::Page", ""},
        {"the keys go into a hidden subsystem",
         [](ScreenCheck& s) {
             s.Focus(s.Upper, s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}));
             s.Focus(s.Lower, s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390}));
             // The dialog itself is not hidden, only the group around it. That is enough to rule
             // it out, which leaves the page as key form although its layer is lower.
             s.Lower->OnSetVisible(false);
         },
         "ScreenCheckTest::Page",
         "the keys go to ScreenCheckTest::Dialog in the hidden ScreenCheckTest::NonMenu, not to ScreenCheckTest::Page, "
         "the top form that takes keys"},
        {"the higher layer has them though its subsystem is drawn under",
         [](ScreenCheck& s) {
             s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540});
             s.Focus(s.Lower, s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 690, 510}));
         },
         "ScreenCheckTest::Bar", ""},
        {"a modal dialog has them before the focus path",
         [](ScreenCheck& s) {
             s.Focus(s.Upper, s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}));
             // The focus path still leads to the page; only the modal state sends the keys to the
             // dialog.
             s.Root->BeginModal(s.Open<Planted::Dialog>(s.Lower, 0x20, {200, 150, 760, 390}));
         },
         "ScreenCheckTest::Dialog", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange(*this);
        Primitives::KeyRoutingForm* keyForm = Primitives::KeyForm(Root);
        // EXPECT_STREQ takes two null pointers as equal, which is how the cases without a key form
        // pass.
        EXPECT_STREQ(keyForm ? keyForm->GetClass().Name : nullptr, c.KeyForm);
        EXPECT_EQ(Primitives::CheckFocus(Root), c.Fault);
        for (Primitives::KeyRoutingForm* form : Opened) {
            // Called for every form, modal or not, so that the modal case does not carry over into
            // the next one.
            Root->EndModal(form);
            form->Close();
        }
        Opened.clear();
        // Cases may hide Lower or move the root's focus, so both are put back to the state SetUp()
        // left.
        Lower->OnSetVisible(true);
        Root->OnSetFocus(Lower);
    }
}

TEST_F(ScreenCheck, TextsCutCoveredOrDrawnUnderALowerLayerAreFaults)
{
    const char* Notice = "The change could not be saved.";
    // Measured at run time, so the bounds and the expected pixel numbers follow the font instead
    // of being fixed.
    const int notice = Width(Notice);
    struct Case {
        const char* Name;
        void (*Arrange)(ScreenCheck& screen, const char* notice, int width);
        std::vector<std::string> Faults;
    };
    const std::string under = "ScreenCheckTest::Bar \"The change could not be saved.\" hidden under ";
    const Case cases[] = {
        {"a bar on top of everything",
         [](ScreenCheck& s, const char* text, int width) {
             s.Open<Planted::Page>(s.Upper, 0x2, {0, 0, 710, 440}, "Settings");
             // The bar is 20 px wider than the text, which is just what the caption's margins
             // take, so the text fits exactly.
             s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 290 + width, 510}, text);
         },
         {}},
        {"a cut label",
         [](ScreenCheck& s, const char* text, int width) {
             // Here the bar is only as wide as the text, so the margins leave the caption 20 px
             // short.
             s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 270 + width, 510}, text);
         },
         {"ScreenCheckTest::Bar \"The change could not be saved.\" cut, width: needs " + std::to_string(notice) +
          " px, has " + std::to_string(notice - 20) + " px"}},
        {"a bar drawn under a menu of a lower layer",
         [](ScreenCheck& s, const char* text, int width) {
             s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 290 + width, 510}, text);
             auto* menu = s.Open<Planted::Page>(s.Upper, 0x2, {0, 0, 960, 540});
             // The block spans the whole height of the bar. The menu is drawn later because it is
             // in Upper, though its layer 0x2 is below 0x100, and the fault names both layers.
             s.Block(menu, {0, 400, 960, 540});
         },
         {under + "ScreenCheckTest::Page (Views::Rectangle), layer 0x2 over 0x100"}},
        {"a bar partly under a menu of a lower layer",
         [](ScreenCheck& s, const char* text, int width) {
             s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 290 + width, 510}, text);
             auto* menu = s.Open<Planted::Page>(s.Upper, 0x2, {0, 0, 960, 540});
             // The caption runs from x 280 and the block ends at 300, so only its first 20 px are
             // lost. That is reported as covered, not as hidden.
             s.Block(menu, {0, 440, 300, 540});
         },
         {"ScreenCheckTest::Bar \"The change could not be saved.\" covered by ScreenCheckTest::Page "
          "(Views::Rectangle)"}},
        {"a bar under a help strip of a lower layer, which hides what it cuts",
         [](ScreenCheck& s, const char* text, int width) {
             s.Open<Planted::Bar>(s.Lower, 0x100, {270, 450, 290 + width, 510}, text);
             auto* strip = Kit::New<Planted::Strip>();
             // The strip is built by hand because this has to be set before it opens. It starts at
             // y 470 and overlaps only part of the caption, which spans 460 to 490, yet the text
             // counts as hidden altogether and the strip itself is named, not its block.
             strip->OnSetHidesCutViews(true);
             strip->OnSetLayer(0x40);
             strip->OnSetBounds({0, 470, 960, 540});
             s.Block(strip, {0, 0, 960, 70});
             strip->Initialize(Kit::New<Primitives::KeyRoutingParameter>(s.Lower.Get()));
             strip->Open();
             // Open() was not used, so the strip must be added here or the clean-up after the case
             // would miss it.
             s.Opened.push_back(strip);
         },
         {under + "ScreenCheckTest::Strip (ScreenCheckTest::Strip), layer 0x40 over 0x100"}},
        {"a page wholly under a dialog of a higher layer",
         [](ScreenCheck& s, const char*, int) {
             s.Open<Planted::Page>(s.Upper, 0x4, {160, 0, 710, 540}, "Settings");
             auto* dialog = s.Open<Planted::Dialog>(s.Upper, 0x20, {100, 0, 800, 200});
             // On the screen the block spans x 100 to 800, all of the caption at 170 to 700. A
             // higher layer over a lower one is the proper order, so no fault is expected.
             s.Block(dialog, {0, 0, 700, 200});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange(*this, Notice, notice);
        EXPECT_EQ(Primitives::CheckTexts(Root, WholeScreen), c.Faults);
        // Only the texts that meet the area asked about are checked.
        EXPECT_TRUE(Primitives::CheckTexts(Root, {0, 0, 100, 100}).empty());
        for (Primitives::KeyRoutingForm* form : Opened)
            form->Close();
        Opened.clear();
    }
}

TEST_F(ScreenCheck, TheFormsAndTheFocusAreDescribedInDrawingOrder)
{
    EXPECT_EQ(Primitives::DescribeForms(Root), "none");
    EXPECT_EQ(Primitives::DescribeFocus(Root), "ScreenCheckTest::NonMenu");
    auto* page = Open<Planted::Page>(Upper, 0x4, {160, 0, 710, 540});
    auto* bar = Open<Planted::Bar>(Lower, 0x100, {270, 450, 690, 510});
    // Hidden forms stay in the description and are marked, so a page left open can still be
    // noticed.
    page->OnSetVisible(false);
    Focus(Lower, bar);
    // The page was opened first but comes second: Lower is drawn before Upper, and the list
    // follows the drawing, neither the order of opening nor the layers.
    EXPECT_EQ(Primitives::DescribeForms(Root), "ScreenCheckTest::Bar 0x100, ScreenCheckTest::Page 0x4 hidden");
    EXPECT_EQ(Primitives::DescribeFocus(Root), "ScreenCheckTest::NonMenu > ScreenCheckTest::Bar");
}

}  // namespace
