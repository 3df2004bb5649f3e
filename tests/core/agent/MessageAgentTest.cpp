/*
 * Checks how a MessageAgent hands messages to its registered receivers: order, selection by class,
 * registrations that change during delivery, nested dispatches and how long receivers live. Form
 * and SubForm append "name:number" to the shared Log, and the tests compare that list with the
 * expected sequence. The fixture's Send wraps each outer dispatch in a turn of the loop, while
 * nested ones are made from a Form's OnMessage callback and so run inside that same turn. Log is
 * global, so SetUp empties it, and a test that wants to see a later message alone must clear it
 * again.
 */
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "kit/runtime/RuntimeSupport.h"

#include <functional>
#include <string>
#include <vector>

using Agent::MessageAgent;
using Structures::Message;

namespace {

std::vector<std::string> Log;

// A receiver in the way the form and group bases are: a kit class that also
// implements the agent's receiving interface.
class Form : public Kit::XObject, public Agent::MessageReceiver {
    KIT_CLASS(Test, Form, Kit::XObject)
public:
    explicit Form(std::string name = {}) : Name(std::move(name)) {}
    void HandleMessage(Message* message) override
    {
        // The entry is written before OnMessage runs, so whatever a nested dispatch logs follows
        // the entry of the form that made it. The number is the id's offset from 0x1F0000:
        // MSG_CLEAR_ALL appears as 1.
        Log.push_back(Name + ":" + std::to_string(message->Id - 0x1F0000));
        if (OnMessage)
            OnMessage(message);
    }
    std::string Name;
    std::function<void(Message*)> OnMessage;
};

// Behaves exactly like Form but has its own class object, which lets the tests tell a match on the
// exact class from a match on a base class.
class SubForm : public Form {
    KIT_CLASS(Test, SubForm, Form)
public:
    using Form::Form;
};

// Does not implement MessageReceiver, so the agent can hold it but has no way to deliver to it.
class Other : public Kit::XObject {
    KIT_CLASS(Test, Other, Kit::XObject)
};

class MessageAgentTest : public KitTest::RuntimeTest {
protected:
    void SetUp() override
    {
        KitTest::RuntimeTest::SetUp();
        Log.clear();
    }
    // Dispatches within a turn of the loop, as the program does.
    void Send(MessageAgent* agent, Message* message, const Kit::Class* receiverClass)
    {
        KitTest::RunTurn([&] { agent->Dispatch(message, receiverClass); });
    }
    void Send(MessageAgent* agent, int32_t id, const Kit::Class* receiverClass = nullptr)
    {
        KitTest::RunTurn([&] { agent->Dispatch(Kit::New<Message>(id), receiverClass); });
    }
};

TEST_F(MessageAgentTest, FreshMessageHasNoParameterAndNoReceiverClass)
{
    auto* message = Kit::New<Message>();
    EXPECT_EQ(message->Id, 0);
    EXPECT_EQ(message->Data.Get(), nullptr);
    EXPECT_EQ(message->Param, -1);
    EXPECT_EQ(message->Receiver, nullptr);
}

TEST_F(MessageAgentTest, EveryReceiverGetsTheMessageOnceInRegistrationOrder)
{
    Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
    auto* a = Kit::New<Form>("a");
    auto* b = Kit::New<SubForm>("b");
    auto* c = Kit::New<Form>("c");
    agent->Register(a);
    agent->Register(Kit::New<Other>());
    agent->Register(b);
    agent->Register(nullptr);
    agent->Register(c);
    agent->Register(a);
    // Six calls leave four entries: a, the Other object, b and c. The null and the second
    // registration of a add nothing, and a keeps its first place.
    EXPECT_EQ(agent->Length(), 4);

    Send(agent, Constants::MSG_CLEAR_ALL);
    EXPECT_EQ(Log, (std::vector<std::string> {"a:1", "b:1", "c:1"}));

    agent->UnRegister(b);
    // Removing b twice and removing null must not disturb the rest: a and c still get the next
    // message, in their old order.
    agent->UnRegister(b);
    agent->UnRegister(nullptr);
    Log.clear();
    Send(agent, Constants::MSG_OPTION_CHANGE);
    EXPECT_EQ(Log, (std::vector<std::string> {"a:19", "c:19"}));
}

TEST_F(MessageAgentTest, ReceiverClassSelectsExactlyThatClass)
{
    Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
    agent->Register(Kit::New<Form>("form"));
    agent->Register(Kit::New<SubForm>("sub"));
    agent->Register(Kit::New<Form>("form2"));

    struct Case {
        const Kit::Class* Receiver;
        std::vector<std::string> Reached;
    };
    // A null class reaches all forms. Form's class skips "sub" although SubForm derives from it,
    // and the common base XObject reaches nobody, so the match is on the exact class.
    const Case cases[] = {
        {nullptr, {"form:5", "sub:5", "form2:5"}},
        {&Form::ClassOf(), {"form:5", "form2:5"}},
        {&SubForm::ClassOf(), {"sub:5"}},
        {&Kit::XObject::ClassOf(), {}},
        {&Other::ClassOf(), {}},
    };
    for (const Case& c : cases) {
        Log.clear();
        auto* message = Kit::New<Message>(Constants::MSG_UPDATE_HELP_BAR);
        // The message is read again after Send's turn has ended, and objects that nothing holds
        // may be gone by then. The pin keeps it.
        Kit::Pin<Message> kept = message;
        Send(agent, message, c.Receiver);
        EXPECT_EQ(Log, c.Reached) << (c.Receiver ? c.Receiver->Name : "everyone");
        // Dispatch writes the requested class into the message, null included.
        EXPECT_EQ(message->Receiver, c.Receiver);
    }
}

TEST_F(MessageAgentTest, SameMessageSentAgainGoesToTheNewClass)
{
    Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
    agent->Register(Kit::New<Form>("form"));
    agent->Register(Kit::New<SubForm>("sub"));
    // Pinned because the same object has to survive two turns. The second dispatch replaces its
    // Receiver and leaves Param at 10.
    Kit::Pin<Message> message = Kit::New<Message>(Constants::MSG_SHOW_MESSAGE, nullptr, 10);
    Send(agent, message, &SubForm::ClassOf());
    Send(agent, message, &Form::ClassOf());
    EXPECT_EQ(Log, (std::vector<std::string> {"sub:14", "form:14"}));
    EXPECT_EQ(message->Receiver, &Form::ClassOf());
    EXPECT_EQ(message->Param, 10);
}

// Handlers open and close forms, which register and unregister them while the
// message is on its way.
TEST_F(MessageAgentTest, RegistrationsDuringDeliveryAreSafe)
{
    // InA runs inside a's handler during the first message. First is the log of that delivery,
    // Second the log of the next message, when nothing changes any more.
    struct Case {
        const char* Name;
        std::function<void(MessageAgent*, Form* a, Form* b, Form* late)> InA;
        std::vector<std::string> First;
        std::vector<std::string> Second;
    };
    // A receiver removed during delivery is skipped if its turn has not come, and one added during
    // delivery waits for the next message. Reopening b does both: it misses the current message
    // and comes back at the end, after c.
    const Case cases[] = {
        {"a unregisters itself",
         [](MessageAgent* agent, Form* a, Form*, Form*) { agent->UnRegister(a); },
         {"a:1", "b:1", "c:1"},
         {"b:1", "c:1"}},
        {"a closes b, the next one",
         [](MessageAgent* agent, Form*, Form* b, Form*) { agent->UnRegister(b); },
         {"a:1", "c:1"},
         {"a:1", "c:1"}},
        {"a opens a new form",
         [](MessageAgent* agent, Form*, Form*, Form* late) { agent->Register(late); },
         {"a:1", "b:1", "c:1"},
         {"a:1", "b:1", "c:1", "late:1"}},
        {"a closes b and reopens it",
         [](MessageAgent* agent, Form*, Form* b, Form*) {
             agent->UnRegister(b);
             agent->Register(b);
         },
         {"a:1", "c:1"},
         {"a:1", "c:1", "b:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
        // The forms' owners keep them whether or not they are registered.
        Kit::Pin<Form> a = Kit::New<Form>("a");
        Kit::Pin<Form> b = Kit::New<Form>("b");
        Kit::Pin<Form> late = Kit::New<Form>("late");
        agent->Register(a);
        agent->Register(b);
        agent->Register(Kit::New<Form>("c"));
        MessageAgent* raw = agent;
        Form* aForm = a;
        Form* bForm = b;
        Form* lateForm = late;
        bool fired = false;
        a->OnMessage = [&, raw, aForm, bForm, lateForm](Message*) {
            // The action runs for the first message only, so the second delivery shows the
            // registrations it left behind.
            if (!fired)
                c.InA(raw, aForm, bForm, lateForm);
            fired = true;
        };
        Log.clear();
        Send(agent, Constants::MSG_CLEAR_ALL);
        EXPECT_EQ(Log, c.First);
        Log.clear();
        Send(agent, Constants::MSG_CLEAR_ALL);
        EXPECT_EQ(Log, c.Second);
        // The callback refers to locals of this loop pass, so it is dropped before they go out of
        // scope.
        a->OnMessage = nullptr;
    }
}

TEST_F(MessageAgentTest, NestedMessagesArriveBeforeTheOuterOneGoesOn)
{
    Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
    auto* a = Kit::New<Form>("a");
    auto* sub = Kit::New<SubForm>("sub");
    agent->Register(a);
    agent->Register(sub);
    agent->Register(Kit::New<Form>("c"));
    MessageAgent* raw = agent;
    a->OnMessage = [raw](Message* message) {
        if (message->Id == Constants::MSG_CLEAR_ALL)
            raw->Dispatch(Kit::New<Message>(Constants::MSG_CLEAR_HELP_BAR), &SubForm::ClassOf());
        // The same object sent on to another class must not narrow the
        // delivery that is still in progress.
        if (message->Id == Constants::MSG_EXIT_MEDIA_STATE)
            raw->Dispatch(message, &SubForm::ClassOf());
    };

    Send(agent, Constants::MSG_CLEAR_ALL);
    // The nested message 8 goes to sub and is finished before message 1 moves on from a to sub and
    // c.
    EXPECT_EQ(Log, (std::vector<std::string> {"a:1", "sub:8", "sub:1", "c:1"}));

    Log.clear();
    Send(agent, Constants::MSG_EXIT_MEDIA_STATE, &Form::ClassOf());
    // The nested dispatch sets the message's Receiver to SubForm while the outer one is still at
    // a. That c is reached all the same shows that the outer delivery does not reread the field.
    EXPECT_EQ(Log, (std::vector<std::string> {"a:28", "sub:28", "c:28"}));
    a->OnMessage = nullptr;
}

TEST_F(MessageAgentTest, RegisteredReceiversLiveUntilUnregistered)
{
    Kit::Pin<MessageAgent> agent = Kit::New<MessageAgent>();
    auto* probe = Kit::New<KitTest::Probe>(1);
    agent->Register(probe);
    auto* form = Kit::New<Form>("form");
    agent->Register(form);
    Send(agent, Constants::MSG_CLEAR_ALL);
    // Nothing but the registration holds the probe here, and it has outlived the turn that Send
    // ran.
    EXPECT_TRUE(KitTest::IsAlive(1));
    EXPECT_EQ(Log, (std::vector<std::string> {"form:1"}));

    agent->UnRegister(probe);
    // The probe is looked for only after a further turn, as dropping the registration need not
    // destroy it at once.
    KitTest::RunTurn();
    EXPECT_FALSE(KitTest::IsAlive(1));
}

TEST(MessageAgentObject, TheProgramHasOneAgent)
{
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(Kit::IsExactly<Agent::MessageAgent>(agent));
    KitTest::RunTurn();
    EXPECT_EQ(MainApp::MessageAgent.Get(), agent);
    // Holds only while nothing in the process has left a receiver registered with the program's
    // agent.
    EXPECT_TRUE(agent->Empty());
}

}  // namespace
