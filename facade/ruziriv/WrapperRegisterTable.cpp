// The system manager's register table as the settings object reads and
// writes it: keys and texts travel in cleared 128-byte 8-bit buffers.

#include "facade/ruziriv/WrapperRegisterTable.h"

#include "facade/wrapper/AnsiText.h"
#include "platform/narb/Narb.h"

#include <cstdint>

namespace RuziRiv {

namespace {

using RegisterText = ::Wrapper::AnsiText<128>;

}  // namespace

// Looks the key up through two 8-bit buffers. The call's own result is not used, so the answer is
// whatever text the value buffer holds afterwards.
Kit::String WrapperRegisterTable::GetStringFromRegisterTable(const Kit::String& key)
{
    const RegisterText name(key);
    RegisterText value;
    NARB_RegisterTableGetString(name.Get(), value.Data(), RegisterText::Capacity());
    const Kit::String text = value.ToString();
    Kit::Trace("Get String from register table", key, text);
    return text;
}

void WrapperRegisterTable::PutStringToRegisterTable(const Kit::String& key, const Kit::String& value)
{
    Kit::Trace("Put String to register table", key, value);
    const RegisterText name(key);
    // The length passed on is that of the converted text, not of the value, so the two agree when
    // a long value was cut to the buffer. The trace above still shows the whole value.
    const RegisterText text(value);
    NARB_RegisterTablePutString(name.Get(), text.Get(), static_cast<uint32_t>(text.Length()));
}

double WrapperRegisterTable::GetFloatFromRegisterTable(const Kit::String& key)
{
    const RegisterText name(key);
    // Starts at 0, so a key for which the call writes nothing reads as 0.
    float value = 0;
    NARB_RegisterTableGetFloat(name.Get(), &value);
    Kit::Trace("Get float from register table", key, value);
    return value;
}

void WrapperRegisterTable::PutFloatToRegisterTable(const Kit::String& key, double value)
{
    Kit::Trace("Put Float to register table", key, value);
    const RegisterText name(key);
    // The table keeps single precision: 0.1 put here comes back as about 0.1000000015.
    NARB_RegisterTablePutFloat(name.Get(), static_cast<float>(value));
}

}  // namespace RuziRiv
