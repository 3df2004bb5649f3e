#pragma once

#include <string>
#include <vector>

#include "facade/listform/ListCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/Settings.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace ListTest {

// Records the slots a list signals, in order, with their senders.
class Recorder : public Kit::XObject {
    KIT_CLASS(ListTest, Recorder, Kit::XObject)
public:
    void Focus(Kit::XObject* sender) { Record("focus", sender); }
    void Unfocus(Kit::XObject* sender) { Record("unfocus", sender); }
    void Activate(Kit::XObject* sender) { Record("activate", sender); }
    void Moved(Kit::XObject* sender) { Record("move", sender); }
    void Record(const char* what, Kit::XObject* sender)
    {
        Calls.emplace_back(what);
        Senders.push_back(sender);
    }
    std::vector<std::string> Calls;
    std::vector<Kit::XObject*> Senders;
};

// A list fixture: a root on a virtual clock with the settings object and the
// option database created first (they live for the whole program), and a
// list on the root with the focus.
class Fixture : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        MainApp::Settings();
        MainApp::OptionDB.Get();
        ScreenTest::Fixture::SetUp();
        Slots = Kit::New<Recorder>();
    }
    void TearDown() override
    {
        if (Shown)
            Root->Remove(Shown);
        Shown = Kit::Pin<ListForm::ListClass>();
        Slots = Kit::Pin<Recorder>();
        ScreenTest::Fixture::TearDown();
    }
    // Puts `list` on the root with the focus and initialises it.
    void Show(ListForm::ListClass* list, Primitives::KeyRoutingParameter* parameter = nullptr)
    {
        Shown = list;
        Root->Add(list);
        Root->OnSetFocus(list);
        Turn([&] { list->Initialize(parameter); });
    }
    // The text of every enabled row, in pool order.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (Forms::Ctrl* ctrl : Shown->GetWindow())
            rows.push_back(static_cast<ListForm::ListItem*>(ctrl)->OnGetText().ToUtf8());
        return rows;
    }
    std::string Focused()
    {
        auto* row = Kit::Cast<ListForm::ListItem>(Shown->GetFocusedCtrl());
        return row ? row->OnGetText().ToUtf8() : std::string();
    }

    Kit::Pin<ListForm::ListClass> Shown;
    Kit::Pin<Recorder> Slots;
};

}  // namespace ListTest
