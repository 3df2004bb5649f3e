// Forms: sequential and geometric navigation, the arrow keys, control states
// and passing data from control to control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/forms/Form.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace {

// A control that shows one object and records its control states.
class Cell : public Forms::Ctrl {
    KIT_CLASS(FormsTest, Cell, Forms::Ctrl)
public:
    Kit::XObject* GetData(Kit::XObject* data) override { return data ? data : Shown.Get(); }
    Kit::XObject* SetData(Kit::XObject* data) override
    {
        Shown = data;
        return data;
    }
    void UpdateCtrlState(uint16_t state) override { States.push_back(state); }

    Kit::Ref<Kit::XObject> Shown {this};
    std::vector<uint16_t> States;
};

struct Grid : ::testing::Test {
    // A 3 x 3 grid of 40 x 20 cells 10 pixels apart, a plain view between
    // the cells and a wide button below: the form's children in this order.
    void SetUp() override
    {
        Form = Kit::New<Forms::Form>();
        Form->OnSetBounds({0, 0, 400, 300});
        Screen.Root->Add(Form);
        Screen.Root->OnSetFocus(Form);
        for (int i = 0; i < 9; ++i) {
            Cells[i] = Kit::New<Cell>();
            Cells[i]->OnSetBounds({i % 3 * 50, i / 3 * 30, i % 3 * 50 + 40, i / 3 * 30 + 20});
            Form->Add(Cells[i]);
            if (i == 4)
                Form->Add(Kit::New<Core::View>());
        }
        Button = Kit::New<Cell>();
        Button->OnSetBounds({60, 100, 200, 130});
        Form->Add(Button);
    }
    int IndexOf(Forms::Ctrl* ctrl)
    {
        for (int i = 0; i < 9; ++i)
            if (Cells[i] == ctrl)
                return i;
        return ctrl == Button ? 9 : -1;
    }

    TestScreen Screen;
    Forms::Form* Form = nullptr;
    Cell* Cells[9] = {};
    Cell* Button = nullptr;
};

TEST_F(Grid, SequentialNavigationSkipsDisabledControlsAndPlainViewsAndStopsAtTheEnds)
{
    Cells[0]->OnSetEnabled(false);
    Cells[5]->OnSetEnabled(false);
    EXPECT_EQ(Form->GetFirstCtrl(), Cells[1]);
    EXPECT_EQ(Form->GetNextCtrl(Cells[4]), Cells[6]);
    EXPECT_EQ(Form->GetPrevCtrl(Cells[6]), Cells[4]);
    EXPECT_EQ(Form->GetLastCtrl(), Button);
    // Every control counts for the index, enabled or not; plain views do not.
    EXPECT_EQ(Form->GetIndexOf(Cells[0]), 0);
    EXPECT_EQ(Form->GetIndexOf(Cells[6]), 6);
    EXPECT_EQ(Form->GetIndexOf(Button), 9);

    std::vector<int> visited;
    EXPECT_TRUE(Form->SelectNext());  // no focus yet: the first control
    do
        visited.push_back(IndexOf(Form->GetFocusedCtrl()));
    while (Form->SelectNext());
    EXPECT_EQ(visited, (std::vector<int> {1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_TRUE(Form->SelectFirst());
    EXPECT_FALSE(Form->SelectPrev());
    EXPECT_TRUE(Form->SelectLast());
    EXPECT_EQ(Form->GetFocusedCtrl(), Button);
}

TEST_F(Grid, GeometricNavigationPrefersTheSameRowOrColumnThenTheNearest)
{
    Cells[4]->OnSetEnabled(false);
    struct Case {
        int From;
        Forms::Direction Direction;
        int To;  // -1: nothing that way
    };
    using enum Forms::Direction;
    const Case cases[] = {
        {0, Right, 1}, {1, Right, 2}, {2, Right, -1}, {0, Down, 3},
        {3, Up, 0},    {0, Up, -1},   {0, Left, -1},  {3, Right, 5},  // the disabled middle cell is passed over
        {1, Down, 7},                                                 // the column continues below the disabled cell
        {6, Down, 9},                                                 // the wide button shares the column
        {9, Up, 8},                                                   // of the nearest cells above it, the best centred
        {2, Down, 5},  {8, Left, 7},  {5, Left, 3},
    };
    for (const Case& c : cases) {
        Forms::Ctrl* from = c.From == 9 ? Button : Cells[c.From];
        Forms::Ctrl* found = Form->FindNeighbour(from, c.Direction);
        EXPECT_EQ(IndexOf(found), c.To) << c.From << " " << static_cast<int>(c.Direction);
    }
}

TEST_F(Grid, ArrowKeysMoveTheFocusAndAreHandledOnlyWhenItMoved)
{
    Form->OnSetFocus(Cells[0]);
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(Core::KEY_RIGHT)), Form);
    EXPECT_EQ(Form->GetFocusedCtrl(), Cells[1]);
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(Core::KEY_UP)), nullptr);
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(Core::KEY_DOWN, false)), nullptr);  // key release
    EXPECT_EQ(Form->GetFocusedCtrl(), Cells[1]);
    EXPECT_EQ(Screen.Root->DispatchEvent(Key(Core::KEY_DOWN)), Form);
    EXPECT_EQ(Form->GetFocusedCtrl(), Cells[4]);
}

TEST_F(Grid, ControlStatesFollowFocusOwnerFocusAndEnabling)
{
    Cell* cell = Cells[4];
    Form->OnSetFocus(cell);            // on the focus path
    Screen.Root->OnSetFocus(nullptr);  // the form leaves the path: its focus shows the default look
    Screen.Root->OnSetFocus(Form);
    Form->OnSetFocus(Cells[0]);
    cell->OnSetEnabled(false);
    EXPECT_EQ(cell->States,
              (std::vector<uint16_t> {Forms::CtrlStateFocused, Forms::CtrlStateDefault, Forms::CtrlStateFocused,
                                      Forms::CtrlStateNonfocused, Forms::CtrlStateDisabled}));
    EXPECT_EQ(Cells[0]->GetCtrlState(), Forms::CtrlStateFocused);
}

TEST_F(Grid, ShiftingPassesEachControlsDataToItsNeighbour)
{
    Cells[3]->OnSetEnabled(false);  // skipped
    std::vector<Kit::XObject*> items;
    for (Cell* cell : Cells) {
        items.push_back(Kit::New<Kit::XObject>());
        cell->SetData(items.back());
    }
    Button->SetData(nullptr);
    auto shown = [&] {
        std::vector<int> indices;
        for (Cell* cell : Cells)
            for (int i = 0; i < 9; ++i)
                if (cell->Shown.Get() == items[static_cast<size_t>(i)])
                    indices.push_back(i);
        return indices;
    };
    Form->ShiftNext();  // each takes its predecessor's data; the first keeps its own
    EXPECT_EQ(shown(), (std::vector<int> {0, 0, 1, 3, 2, 4, 5, 6, 7}));
    EXPECT_EQ(Button->Shown.Get(), items[8]);
    Form->ShiftPrev();  // each takes its successor's; the last keeps its own
    EXPECT_EQ(shown(), (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Button->Shown.Get(), items[8]);
}

}  // namespace
