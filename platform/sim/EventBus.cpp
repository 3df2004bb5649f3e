/*
 * Keeps a list of event callbacks and hands events to them, at once or later through the
 * scheduler, and builds the byte payloads of such events. Subscribing and delivering share one
 * locked list. A posted event only queues a delivery, so who receives it is settled when it falls
 * due, not when it is posted.
 */
#include "platform/sim/EventBus.h"

#include "platform/sim/Scheduler.h"

#include <algorithm>
#include <cstring>

namespace Sim {

EventBus& EventBus::Instance()
{
    // Allocated once and never deleted, so a queued event that holds the bus pointer stays valid
    // even while the process exits.
    static EventBus* bus = new EventBus;
    return *bus;
}

void EventBus::Subscribe(Callback callback, uint32_t cookie)
{
    if (!callback)
        return;
    std::lock_guard lock(Lock_);
    // Only an exact repeat is dropped; the same callback with another cookie is a second
    // subscriber and gets its own call.
    for (const auto& s : Subscribers_)
        if (s.Function == callback && s.Cookie == cookie)
            return;
    Subscribers_.push_back({callback, cookie});
}

bool EventBus::Unsubscribe(Callback callback, uint32_t cookie)
{
    std::lock_guard lock(Lock_);
    const auto before = Subscribers_.size();
    std::erase_if(Subscribers_, [&](const Subscriber& s) { return s.Function == callback && s.Cookie == cookie; });
    return Subscribers_.size() != before;
}

bool EventBus::HasSubscriber() const
{
    std::lock_guard lock(Lock_);
    return !Subscribers_.empty();
}

void EventBus::Clear()
{
    std::lock_guard lock(Lock_);
    Subscribers_.clear();
}

void EventBus::Deliver(uint32_t type, const std::vector<uint8_t>& payload, int64_t size, int64_t cookie)
{
    std::vector<Subscriber> subscribers;
    {
        // The lock covers just the copying: a callback that subscribes or unsubscribes would
        // otherwise deadlock on this non-recursive mutex. A subscriber removed during the round is
        // still called in it.
        std::lock_guard lock(Lock_);
        subscribers = Subscribers_;
    }
    for (const auto& s : subscribers) {
        // Each subscriber gets its own copy: a callback may scribble on it. A
        // stated size beyond the bytes given is backed by zero bytes, so that
        // the callback may read everything it is told about.
        const uint32_t told = size < 0 ? static_cast<uint32_t>(payload.size()) : static_cast<uint32_t>(size);
        std::vector<uint8_t> copy = payload;
        if (copy.size() < told)
            copy.resize(told, 0);
        // A negative cookie means that each subscriber gets the one it subscribed with.
        s.Function(cookie < 0 ? s.Cookie : static_cast<uint32_t>(cookie), type, copy.empty() ? nullptr : copy.data(),
                   told);
    }
}

void EventBus::Post(uint32_t type, std::vector<uint8_t> payload, int64_t delayMs)
{
    Scheduler::Instance().After(delayMs, [this, type, payload = std::move(payload)] { Deliver(type, payload); });
}

PayloadWriter& PayloadWriter::UWord(uint32_t value)
{
    // Shifting puts the low byte first whatever the host's byte order: 0x01020304 is stored as 04
    // 03 02 01.
    for (int i = 0; i < 4; ++i)
        Bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
}

PayloadWriter& PayloadWriter::Word(int32_t value)
{
    return UWord(static_cast<uint32_t>(value));
}

PayloadWriter& PayloadWriter::Half(uint16_t value)
{
    Bytes_.push_back(static_cast<uint8_t>(value));
    Bytes_.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

PayloadWriter& PayloadWriter::Byte(uint8_t value)
{
    Bytes_.push_back(value);
    return *this;
}

PayloadWriter& PayloadWriter::Double(double value)
{
    uint8_t raw[8];
    std::memcpy(raw, &value, 8);
    Bytes_.insert(Bytes_.end(), raw, raw + 8);
    return *this;
}

PayloadWriter& PayloadWriter::TextField(const char* text, size_t size)
{
    if (size == 0)
        return *this;
    // Looking at size - 1 bytes at most leaves room for the terminator: "abcdef" in a field of 4
    // becomes a, b, c, 0. A null text gives a field of zeros.
    const size_t length = text ? strnlen(text, size - 1) : 0;
    const size_t start = Bytes_.size();
    Bytes_.resize(start + size, 0);
    if (length)
        std::memcpy(Bytes_.data() + start, text, length);
    return *this;
}

PayloadWriter& PayloadWriter::PadTo(size_t size)
{
    if (Bytes_.size() < size)
        Bytes_.resize(size, 0);
    return *this;
}

PayloadWriter& PayloadWriter::PutWord(size_t offset, int32_t value)
{
    // An offset past the end grows the buffer with zeros first; otherwise the four bytes are
    // overwritten in place.
    if (offset + 4 > Bytes_.size())
        Bytes_.resize(offset + 4, 0);
    for (int i = 0; i < 4; ++i)
        Bytes_[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return *this;
}

}  // namespace Sim
