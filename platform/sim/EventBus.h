#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace Sim {

// The middleware's event subscribers and the delivery of events to them.
class EventBus {
public:
    using Callback = void (*)(uint32_t cookie, uint32_t type, void* payload, uint32_t size);

    static EventBus& Instance();

    void Subscribe(Callback callback, uint32_t cookie);
    // False when that callback was not subscribed.
    bool Unsubscribe(Callback callback, uint32_t cookie);
    bool HasSubscriber() const;
    void Clear();

    // Calls every subscriber now, on the calling thread. `size` is what the
    // callback is told (normally the payload's size); an empty payload is
    // handed over as a null pointer.
    void Deliver(uint32_t type, const std::vector<uint8_t>& payload, int64_t size = -1, int64_t cookie = -1);
    // Delivers the event from the middleware thread after `delayMs` (in test
    // mode when the test advances the clock that far).
    void Post(uint32_t type, std::vector<uint8_t> payload, int64_t delayMs = 0);

private:
    struct Subscriber {
        Callback Function;
        uint32_t Cookie;
    };
    mutable std::mutex Lock_;
    std::vector<Subscriber> Subscribers_;
};

// Little-endian payload building, as the set's processor lays records out.
class PayloadWriter {
public:
    PayloadWriter& Word(int32_t value);
    PayloadWriter& UWord(uint32_t value);
    PayloadWriter& Half(uint16_t value);
    PayloadWriter& Byte(uint8_t value);
    PayloadWriter& Double(double value);
    // A zero-padded text field of exactly `size` bytes (always terminated).
    PayloadWriter& TextField(const char* text, size_t size);
    // Pads with zero bytes up to `size` bytes in total.
    PayloadWriter& PadTo(size_t size);
    // Writes a word at a byte offset already written.
    PayloadWriter& PutWord(size_t offset, int32_t value);
    std::vector<uint8_t> Take() { return std::move(Bytes_); }
    const std::vector<uint8_t>& Bytes() const { return Bytes_; }

private:
    std::vector<uint8_t> Bytes_;
};

}  // namespace Sim
