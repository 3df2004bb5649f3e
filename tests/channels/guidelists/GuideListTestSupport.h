#pragma once

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "channels/guide/EPGChannelForm.h"
#include "channels/guide/FullEPGDialog.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "facade/ruziriv/Settings.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <cstring>

#include <cstdint>
#include <string>
#include <vector>

namespace GuideTest {

// Counts the slots a guide list signals.
class Recorder : public Kit::XObject {
    KIT_CLASS(GuideTest, Recorder, Kit::XObject)
public:
    void Moved(Kit::XObject*) { ++Moves; }
    void Changed(Kit::XObject*) { ++Changes; }
    void Program(Kit::XObject*) { ++Programs; }
    int Moves = 0;
    int Changes = 0;
    int Programs = 0;
};

// The set in normal viewing with the full guide opened by its non-menu
// system; a list under test sits in a form of the guide, with the focus, as
// the guide's channel view holds its lists. The clock is virtual.
class Fixture : public NonMenuTest::NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuTest::NonMenuFixture::SetUp();
        KnownCount = 0;
        Slots = Kit::New<Recorder>();
    }
    void TearDown() override
    {
        if (Guide)
            Close(Guide);
        Guide = Kit::Pin<Channels::FullEPGDialog>();
        Form = Kit::Pin<Primitives::KeyRoutingForm>();
        List = Kit::Pin<ListForm::ListClass>();
        Slots = Kit::Pin<Recorder>();
        NonMenuTest::NonMenuFixture::TearDown();
    }

    // Opens the guide (no time-out) and puts `list` into a new form of it
    // with the focus. Nothing is initialised.
    void Embed(ListForm::ListClass* list)
    {
        List = list;
        Kit::Pin<Primitives::KeyRoutingForm> opened =
            ChangeState(Kit::New<SubSystem::State>(&Channels::FullEPGDialog::ClassOf()));
        Guide = Kit::Cast<Channels::FullEPGDialog>(opened.Get());
        ASSERT_NE(Guide.Get(), nullptr) << "the guide did not open";
        // The guide read its own lists as it opened: the programmes the test
        // made the guide know are for the list under test.
        if (KnownCount > 0) {
            Sim::TestMode::ClearProgram("DB_Get_Program_Info");
            Sim::TestMode::ClearProgram("DB_Get_Program_Info_Next");
            GuideKnows(KnownCount, KnownTitle.c_str());
            KnownCount = 0;
        }
        Form = Kit::New<Channels::EPGChannelForm>();
        KitTest::RunTurn([&] {
            Guide->OnSetTimeOutValue(0);
            Guide->ResetTimeout();
            Form->OnSetTimeOutValue(0);
            Form->Add(list);
            Guide->Add(Form);
            Guide->OnSetFocus(Form);
            Form->OnSetFocus(list);
            // The guide has the focus of the whole screen.
            for (Core::View* view = Guide.Get(); view->OnGetOwner(); view = view->OnGetOwner())
                view->OnGetOwner()->OnSetFocus(view);
        });
    }
    // Initialises the embedded list with the guide as its parent, as the
    // guide does.
    void InitializeList()
    {
        KitTest::RunTurn([&] { List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(Guide.Get(), nullptr)); });
        KitTest::RunTurn();
    }
    // Sends a message to the list as the guide passes it on.
    void Tell(int32_t id, int32_t param = -1)
    {
        KitTest::RunTurn([&] { List->HandleMessage(Kit::New<Structures::Message>(id, nullptr, param)); });
    }

    template <class Row>
    Row* FocusedRow()
    {
        return Kit::Cast<Row>(List->GetFocusedCtrl());
    }
    // The text of every row on screen, in pool order.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (Forms::Ctrl* ctrl : List->GetWindow())
            rows.push_back(static_cast<ListForm::ListItem*>(ctrl)->OnGetText().ToUtf8());
        return rows;
    }
    bool CircleShown() { return NonMenu()->Circle && NonMenu()->Circle->OnGetVisible(); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    // The channel being watched, as "major-minor".
    static std::string Watched()
    {
        Structures::VirtualChannel* channel = Settings().GetCurrentChannel();
        return std::to_string(channel->Major) + "-" + std::to_string(channel->Minor);
    }
    // Tunes a channel, lets the set acquire it and closes what that showed
    // (the banner).
    void Tune(int32_t major, int32_t minor)
    {
        KitTest::RunTurn([&] { Settings().SetChannel(major, minor, true, false); });
        Advance(2000);
        CloseAll();
    }
    // The guide answers the next `count` programme reads (the one on air
    // and those after it) with a programme titled `title`.
    static void GuideKnows(int count, const char* title)
    {
        KnownCount = count;
        KnownTitle = title;
        DbProgramInfo program {};
        program.Start = VELK_GetCurrentNetworkTime();
        program.Duration = 30;
        std::strncpy(program.Title, title, sizeof program.Title - 1);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&program);
        const std::vector<uint8_t> record(bytes, bytes + sizeof program);
        Sim::TestMode::SetResult("DB_Get_Program_Info", DB_OK, 1);
        Sim::TestMode::SetOut("DB_Get_Program_Info", 0, record, 1);
        Sim::TestMode::SetResult("DB_Get_Program_Info_Next", DB_OK, count - 1);
        Sim::TestMode::SetOut("DB_Get_Program_Info_Next", 0, record, count - 1);
    }
    static size_t CallCount(const std::string& prefix) { return Sim::TestMode::CallLog(prefix).size(); }

    static inline int KnownCount = 0;
    static inline std::string KnownTitle;

    Kit::Pin<Channels::FullEPGDialog> Guide;
    Kit::Pin<Primitives::KeyRoutingForm> Form;
    Kit::Pin<ListForm::ListClass> List;
    Kit::Pin<Recorder> Slots;
};

}  // namespace GuideTest
