// The window's own events reach the GUI's event buffer through a forwarding
// thread that sleeps until the window has an event, and that a new GUI
// buffer or the display's close wakes to end.

#include "kit/display/Display.h"

#include <gtest/gtest.h>

namespace {

// Keys of a PC keyboard all become this remote code here.
constexpr int kTranslatedCode = 77;

class WindowEventForwarding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Display().Open(Kit::Display::Mode::Headless));
        Display().SetKeyTranslator(
            [](const DFBWindowEvent& event) { return event.key_symbol == DIKS_ESCAPE ? -1 : kTranslatedCode; });
    }

    // Closing ends the forwarder. The GUI buffers stay, as in the program:
    // they go with DirectFB.
    void TearDown() override { Display().Close(); }

    static Kit::Display& Display() { return Kit::Display::Instance(); }

    IDirectFBEventBuffer* NewGuiBuffer()
    {
        IDirectFBEventBuffer* buffer = nullptr;
        EXPECT_EQ(Display().Dfb()->CreateEventBuffer(Display().Dfb(), &buffer), DFB_OK);
        return buffer;
    }

    // A key as the window system hands it to the window.
    static void PressOnWindow(DFBInputDeviceKeySymbol symbol)
    {
        DFBWindowEvent event {};
        event.type = DWET_KEYDOWN;
        event.key_symbol = symbol;
        IDirectFBWindow* window = Display().Window();
        ASSERT_EQ(window->SendEvent(window, &event), DFB_OK);
    }

    // The next key that reaches `buffer` (the window's other events, such as
    // its moves and focus changes, pass on their way too); false when none
    // comes within a generous bound (the forwarder never woke).
    static bool NextKey(IDirectFBEventBuffer* buffer, DFBWindowEvent& key)
    {
        DFBEvent event {};
        while (buffer->WaitForEventWithTimeout(buffer, 30, 0) == DFB_OK && buffer->GetEvent(buffer, &event) == DFB_OK) {
            if (event.clazz == DFEC_WINDOW && (event.window.type == DWET_KEYDOWN || event.window.type == DWET_KEYUP)) {
                key = event.window;
                return true;
            }
        }
        return false;
    }

    // True when `buffer` holds a key or a user event (the stop event).
    static bool HoldsKeysOrUserEvents(IDirectFBEventBuffer* buffer)
    {
        DFBEvent event {};
        while (buffer->GetEvent(buffer, &event) == DFB_OK)
            if (event.clazz != DFEC_WINDOW || event.window.type == DWET_KEYDOWN || event.window.type == DWET_KEYUP)
                return true;
        return false;
    }
};

TEST_F(WindowEventForwarding, AWindowKeyWakesTheForwarderAndArrivesAsTheRemotesKey)
{
    IDirectFBEventBuffer* gui = NewGuiBuffer();
    ASSERT_TRUE(Display().AttachEventBuffer(gui));
    // A dropped key and a kept one: only the kept one arrives.
    PressOnWindow(DIKS_ESCAPE);
    PressOnWindow(DIKS_SMALL_A);
    DFBWindowEvent key {};
    ASSERT_TRUE(NextKey(gui, key));
    EXPECT_EQ(key.type, DWET_KEYDOWN);
    EXPECT_EQ(key.key_code, kTranslatedCode);
    EXPECT_EQ(key.key_symbol, DIKS_NULL);
    EXPECT_FALSE(HoldsKeysOrUserEvents(gui));
}

TEST_F(WindowEventForwarding, ANewGuiBufferEndsTheSleepingForwarderAndTakesTheKeysFromThen)
{
    IDirectFBEventBuffer* first = NewGuiBuffer();
    IDirectFBEventBuffer* second = NewGuiBuffer();
    ASSERT_TRUE(Display().AttachEventBuffer(first));
    // The first forwarder is asleep in its buffer; attaching again wakes and
    // ends it before the new one starts.
    ASSERT_TRUE(Display().AttachEventBuffer(second));
    PressOnWindow(DIKS_SMALL_B);
    DFBWindowEvent key {};
    ASSERT_TRUE(NextKey(second, key));
    EXPECT_EQ(key.key_code, kTranslatedCode);
    // Neither the stop event nor the key went to the old buffer.
    EXPECT_FALSE(HoldsKeysOrUserEvents(first));
}

}  // namespace
