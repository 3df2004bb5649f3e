/*
 * Passes settings calls on to the Store member, turning the kit's 16-bit strings into bytes on the
 * way in and back into strings on the way out. The constructor links the store's callbacks to this
 * object's slots, so a receiver that supplies default data must be attached before Initialize is
 * called. PutString tests its texts before converting them, and the setters otherwise hand back
 * the store's own code. String2Int and ParseStringItem work on the text they are given and use no
 * store.
 */
#include "core/persistent/PersistentData.h"

#include "kit/runtime/Runtime.h"

#include <string>

namespace PersistentData {

namespace {

// Keys, values and file names are stored as 8-bit text, one byte per
// character; a character above 255 becomes "?".
std::string Ansi(const Kit::String& text)
{
    return text.ToAnsi();
}

// True when every character of the text is one byte of the file.
bool FitsAnsi(const Kit::String& text)
{
    // The limit is the largest value of one byte: 0xE9 passes, 0x20AC does not. An empty text
    // passes.
    for (char16_t c : text.View())
        if (c > 0xFF)
            return false;
    return true;
}

}  // namespace

PersistentData::PersistentData()
{
    store_.SetTraceOutput(&Kit::TraceLine);
    store_.SetOnLoadDefaultData([this](Store&) { Kit::Signal(OnLoadDefaultData, this); });
    store_.SetOnSaveFailed([this](Store&) { Kit::Signal(OnSaveFailed, this); });
}

void PersistentData::Initialize(const Kit::String& fileName)
{
    store_.Initialize(Ansi(fileName));
}

Kit::String PersistentData::GetString(const Kit::String& key)
{
    return Kit::String::FromAnsi(store_.GetString(Ansi(key)));
}

int32_t PersistentData::GetInteger(const Kit::String& key)
{
    return store_.GetInteger(Ansi(key));
}

bool PersistentData::GetBool(const Kit::String& key)
{
    return store_.GetBool(Ansi(key));
}

namespace {

bool IsAscii(const char* text)
{
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    return true;
}

}  // namespace

int32_t PersistentData::GetInteger(const char* key)
{
    // ASCII characters have the same bytes in the store's 8-bit text, so such a key can be looked
    // up without conversion. Other keys go through Kit::String, as their bytes may differ from
    // those Ansi makes. The null test must come first because IsAscii reads through the pointer.
    return key && IsAscii(key) ? store_.GetInteger(std::string_view(key)) : GetInteger(Kit::String(key));
}

bool PersistentData::GetBool(const char* key)
{
    return key && IsAscii(key) ? store_.GetBool(std::string_view(key)) : GetBool(Kit::String(key));
}

bool PersistentData::IsStringExist(const Kit::String& key)
{
    return store_.IsStringExist(Ansi(key));
}

Kit::String PersistentData::GetStringItem(const Kit::String& key, int32_t n)
{
    return Kit::String::FromAnsi(store_.GetStringItem(Ansi(key), n));
}

int32_t PersistentData::PutString(const Kit::String& key, const Kit::String& value)
{
    // A character beyond 8 bits would be kept as another ("?"): the text is
    // refused as one the file cannot hold, before it reaches the store.
    if (!FitsAnsi(key) || !FitsAnsi(value)) {
        Kit::TraceLine("PersistentData: refused a text with a character the settings file cannot hold");
        // The store never sees a refused text, so its own failure callback cannot fire; the slot
        // is signalled here instead.
        Kit::Signal(OnSaveFailed, this);
        return UDSM_INVALID_ARGUMENT;
    }
    return store_.PutString(Ansi(key), Ansi(value));
}

int32_t PersistentData::PutInteger(const Kit::String& key, int32_t value)
{
    return store_.PutInteger(Ansi(key), value);
}

int32_t PersistentData::PutBool(const Kit::String& key, bool value)
{
    return store_.PutBool(Ansi(key), value);
}

int32_t PersistentData::RemoveString(const Kit::String& key)
{
    return store_.RemoveString(Ansi(key));
}

int32_t PersistentData::RemoveStrings(const Kit::String& prefix)
{
    return store_.RemoveStrings(Ansi(prefix));
}

int32_t PersistentData::SyncData()
{
    return store_.SyncData();
}

int32_t PersistentData::Reset()
{
    return store_.Reset();
}

int32_t PersistentData::Dump()
{
    return store_.Dump();
}

int32_t PersistentData::Backup()
{
    return store_.Backup();
}

bool PersistentData::loadFile(const Kit::String& fileName)
{
    return store_.loadFile(Ansi(fileName));
}

int32_t PersistentData::putTempString(const Kit::String& key, const Kit::String& value)
{
    return store_.putTempString(Ansi(key), Ansi(value));
}

int32_t PersistentData::saveData()
{
    return store_.saveData();
}

bool PersistentData::VerifySecret(const Kit::String& key, const Kit::String& candidate)
{
    return store_.VerifySecret(Ansi(key), Ansi(candidate));
}

int32_t PersistentData::String2Int(const Kit::String& text)
{
    return TextToInt(text.View());
}

Kit::String PersistentData::ParseStringItem(const Kit::String& text, int32_t n)
{
    return Kit::String(TextItem(text.View(), n, u','));
}

}  // namespace PersistentData
