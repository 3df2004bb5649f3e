// The widget registry: the layer rule, closing layers, lookups by window id.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/SubSystemClass.h"
#include "facade/ruziriv/WidgetManager.h"
#include "resources/winids/WinIDs.h"
#include "tests/core/primitives/ScreenTestSupport.h"

using namespace WidgetManager;
using namespace Layers;

namespace {

// Names of the forms whose Close ran while they were open, in closing order. Form::Close appends
// and the tests read. It is shared by the whole test program, so SetUp empties it, and a test that
// runs several cases empties it between them.
std::vector<std::string> Closed;

class Form : public Primitives::KeyRoutingForm {
    KIT_CLASS(WidgetManagerTest, Form, Primitives::KeyRoutingForm)
public:
    void Close() override
    {
        // Asked before the base class closes the form, while the form still counts as open. A
        // second Close on a form already shut adds no second name.
        if (IsOpen())
            Closed.push_back(Name);
        Primitives::KeyRoutingForm::Close();
    }
    std::string Name;
};

class WidgetManagerTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Closed.clear();
        // Two parents are needed because part of the layer rule looks only at forms under the same
        // parent and part looks at all of them.
        for (auto& parent : Parents) {
            parent = Kit::New<SubSystem::SubSystemClass>();
            Root->Add(parent);
        }
    }
    void TearDown() override
    {
        // The registry is reached through MainApp and not owned by the fixture, so whatever a test
        // left open is closed here, while the parents and the screen still exist.
        Registry()->CloseLayers(LAYER_ALL);
        for (auto& parent : Parents)
            parent = Kit::Pin<SubSystem::SubSystemClass>();
        ScreenTest::Fixture::TearDown();
    }
    static ::WidgetManager::WidgetManager* Registry() { return MainApp::WidgetManager.Get(); }

    // Makes a form and opens it under one of the two parents. Layer and window id are set before
    // Initialize and Open, so both are in place by the time the form is placed among its siblings.
    Form* Open(const std::string& name, int32_t layer, int parent = 0, int32_t winId = 0)
    {
        auto* form = Kit::New<Form>();
        form->Name = name;
        form->OnSetLayer(layer);
        form->OnSetWinID(winId);
        form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Parents[parent].Get()));
        form->Open();
        return form;
    }
    // The forms in a parent, back to front.
    std::vector<std::string> Stack(int parent)
    {
        std::vector<std::string> names;
        // Children count from 0 at the back. The cast passes over a child that is not one of these
        // test forms.
        for (int32_t i = 0; i < Parents[parent]->ChildCount(); ++i)
            if (auto* form = Kit::Cast<Form>(Parents[parent]->ChildAt(i)))
                names.push_back(form->Name);
        return names;
    }
    // The registered forms, oldest first.
    std::vector<std::string> Registered()
    {
        std::vector<std::string> names;
        // Registry nodes are numbered from 1, so the loop includes Length itself, unlike the walk
        // over a parent's children.
        for (int32_t i = 1; i <= Registry()->Length(); ++i)
            if (auto* form = Kit::Cast<Form>(Registry()->GetNode(i)->data.Get()))
                names.push_back(form->Name);
        return names;
    }
    // Builds an id list for the lookups. A negative count means the number of ids given; another
    // count is stored as it is, even when it disagrees with the ids, so that a test can try a
    // Count that is too small or too large.
    static Structures::ArrayInt* Ids(std::vector<int32_t> ids, int32_t count = -1)
    {
        auto* array = Kit::New<Structures::ArrayInt>();
        for (size_t i = 0; i < ids.size(); ++i)
            array->Items[i] = ids[i];
        array->Count = count < 0 ? static_cast<int32_t>(ids.size()) : count;
        return array;
    }

    Kit::Pin<SubSystem::SubSystemClass> Parents[2];
};

TEST_F(WidgetManagerTest, TheLayerRule)
{
    struct Step {
        const char* Name;
        int32_t Layer;
        int Parent;
    };
    struct Case {
        const char* Title;
        std::vector<Step> Steps;
        std::vector<std::string> Stacks[2];
    };
    // The outer pair of each Stacks entry is indexed by parent. In the third case c goes above
    // bottom, b goes in below c and a below b, which gives bottom, a, b, c. In the last case h
    // sits under parent 1, so under parent 0 only e keeps a from the top.
    const Case cases[] = {
        {"the same layer closes the open form", {{"b1", LAYER_B, 0}, {"b2", LAYER_B, 0}}, {{"b2"}, {}}},
        {"... whatever its parent", {{"b1", LAYER_B, 0}, {"b2", LAYER_B, 1}}, {{}, {"b2"}}},
        {"below the lowest higher layer of the same parent",
         {{"bottom", LAYER_Bottom, 0}, {"c", LAYER_C, 0}, {"b", LAYER_B, 0}, {"a", LAYER_A, 0}},
         {{"bottom", "a", "b", "c"}, {}}},
        {"a higher layer stays on top",
         {{"a", LAYER_A, 0}, {"b", LAYER_B, 0}, {"h", LAYER_H, 0}},
         {{"a", "b", "h"}, {}}},
        {"higher layers of another parent do not count",
         {{"h", LAYER_H, 1}, {"e", LAYER_E, 0}, {"a", LAYER_A, 0}},
         {{"a", "e"}, {"h"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        std::vector<std::string> order;
        for (const Step& step : c.Steps) {
            Open(step.Name, step.Layer, step.Parent);
            order.push_back(step.Name);
        }
        EXPECT_EQ(Stack(0), c.Stacks[0]);
        EXPECT_EQ(Stack(1), c.Stacks[1]);
        // Registered exactly while open, in the order they were opened.
        std::erase_if(order, [&](const std::string& name) {
            // Taking out the closed names leaves those that should still be registered: in the
            // first case b1, b2 becomes b2. This works by name, so names must be unique within a
            // case.
            return std::find(Closed.begin(), Closed.end(), name) != Closed.end();
        });
        EXPECT_EQ(Registered(), order);
        // Closing the remaining forms records their names too, so the list is emptied afterwards.
        // Otherwise the next case, which may use the same names, would take its open forms for
        // closed ones.
        Registry()->CloseLayers(LAYER_ALL);
        Closed.clear();
    }
}

// Adding a again runs the layer rule on a form that is already registered. If it were compared
// with itself, it would be closed as the open form of its own layer. It also has to go back below
// b, although it was added last.
TEST_F(WidgetManagerTest, AFormAddedAgainIsNotItsOwnRival)
{
    Form* a = Open("a", LAYER_A);
    Open("b", LAYER_B);
    Parents[0]->Add(a);  // back on top
    EXPECT_EQ(Stack(0), (std::vector<std::string> {"a", "b"}));
    EXPECT_TRUE(Closed.empty());
    EXPECT_EQ(Registered(), (std::vector<std::string> {"a", "b"}));
}

TEST_F(WidgetManagerTest, CloseLayersClosesTheMaskedLayersNewestFirst)
{
    struct Case {
        int32_t Mask;
        // This Closed hides the file's list only inside the struct; the check below compares the
        // two.
        std::vector<std::string> Closed, Left;
    };
    const Case cases[] = {
        {LAYER_MENU, {"c", "b", "a"}, {"bottom", "e", "f"}},
        {LAYER_NONMENU, {"f", "e", "bottom"}, {"a", "b", "c"}},
        {LAYER_FACTORY, {}, {"bottom", "a", "b", "c", "e", "f"}},
        {LAYER_ALL, {"f", "e", "c", "b", "a", "bottom"}, {}},
    };
    for (const Case& c : cases) {
        Open("bottom", LAYER_Bottom);
        Open("a", LAYER_A);
        Open("b", LAYER_B, 1);
        Open("c", LAYER_C);
        Open("e", LAYER_E, 1);
        Open("f", LAYER_F);
        // Emptied after the forms are opened, because the clean-up at the end of the previous case
        // has recorded names as well.
        Closed.clear();
        Registry()->CloseLayers(c.Mask);
        EXPECT_EQ(Closed, c.Closed) << "mask " << c.Mask;
        EXPECT_EQ(Registered(), c.Left) << "mask " << c.Mask;
        Registry()->CloseLayers(LAYER_ALL);
    }
}

TEST_F(WidgetManagerTest, LookupsByWindowId)
{
    Form* autoInput = Open("auto input", LAYER_B, 0, WinIDs::WIN_ID_AutoInputMenu);
    Open("3D", LAYER_C, 0, WinIDs::WIN_ID_ThreeDMenu);
    // Both forms answer to this number. The one opened first is found until it closes, then the
    // other.
    EXPECT_EQ(Registry()->FindForm(0x100154A), autoInput);
    autoInput->Close();
    Form* threeD = Kit::Cast<Form>(Registry()->FindForm(0x100154A));
    ASSERT_NE(threeD, nullptr);
    EXPECT_EQ(threeD->Name, "3D");
    EXPECT_EQ(Registry()->FindForm(WinIDs::WIN_ID_MainMenu), nullptr);
    threeD->Close();

    // No form is open here, so there is nothing that could lie outside a list, whether the list is
    // empty or null.
    EXPECT_FALSE(Registry()->HasWidgetExcept(Ids({})));
    EXPECT_FALSE(Registry()->HasWidgetExcept(nullptr));
    Open("volume", LAYER_H, 0, WinIDs::WIN_ID_VolumeBar);
    Open("movie", LAYER_Bottom, 1, WinIDs::WIN_ID_MoviePlayer);
    struct Case {
        const char* Name;
        bool Answer;
        // Worked out while the table is being built, so both forms must be open before it; the
        // loop only compares.
        bool Actual;
    };
    const Case cases[] = {
        {"has volume bar", true, Registry()->HasWidget(Ids({WinIDs::WIN_ID_MuteBar, WinIDs::WIN_ID_VolumeBar}))},
        {"has mute bar", false, Registry()->HasWidget(Ids({WinIDs::WIN_ID_MuteBar}))},
        {"only the first Count ids", false,
         Registry()->HasWidget(Ids({WinIDs::WIN_ID_MuteBar, WinIDs::WIN_ID_VolumeBar}, 1))},
        {"a Count beyond the capacity", true, Registry()->HasWidget(Ids({WinIDs::WIN_ID_VolumeBar}, 1000))},
        {"anything but nothing", true, Registry()->HasWidgetExcept(Ids({}))},
        {"anything but the volume bar", true, Registry()->HasWidgetExcept(Ids({WinIDs::WIN_ID_VolumeBar}))},
        {"anything but both", false,
         Registry()->HasWidgetExcept(Ids({WinIDs::WIN_ID_VolumeBar, WinIDs::WIN_ID_MoviePlayer}))},
        {"a player", true, Registry()->HasWidgetInGroup(WinIDs::WIN_ID_MediaPlayer)},
        {"a menu", false, Registry()->HasWidgetInGroup(WinIDs::WIN_ID_MenuSystem)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Actual, c.Answer) << c.Name;
}

TEST_F(WidgetManagerTest, DumpFormsTracesOneLinePerForm)
{
    Open("menu", LAYER_A, 0, WinIDs::WIN_ID_MainMenu);
    Open("bar", LAYER_H, 1, WinIDs::WIN_ID_VolumeBar);
    std::vector<std::string> lines;
    // The sink writes to a local vector, so the old one is put back before the checks. It is set
    // after the forms are opened, which keeps traces from opening them out of the lines.
    Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    Registry()->DumpForms();
    Kit::SetTraceSink(old);
    // The ids are traced in decimal: 16777217 is 0x1000001 and 33554433 is 0x2000001, in the order
    // the forms were opened.
    EXPECT_EQ(lines,
              (std::vector<std::string> {"Dump forms in Widget Manager", "ClassWidgetManagerTest::FormWinID16777217",
                                         "ClassWidgetManagerTest::FormWinID33554433"}));
}

}  // namespace
