// The viewer's labels and hidden flags of the inputs, kept in the settings
// file under "Source" + the source number + what is kept.

#include "facade/ruziriv/WrapperInputLabels.h"

#include "core/persistent/PersistentData.h"

#include <string>

namespace RuziRiv {

namespace {

// "Source" + n + what, the settings-file key of an input's label or flag.
Kit::String SourceKey(int32_t source, const char* what)
{
    return Kit::String(("Source" + std::to_string(source) + what).c_str());
}

// Keeps one of an input's texts; an empty text removes the key, so the input
// shows its own name again. The store refuses a text the settings file cannot
// hold (a ">", a character beyond 8 bits) and tells the viewer; the answer
// says whether the text is kept.
bool PutSourceText(::PersistentData::PersistentData* store, int32_t source, const char* what, const Kit::String& text)
{
    if (!store)
        return false;
    const Kit::String key = SourceKey(source, what);
    if (text.Length() == 0) {
        // Removing a label never set keeps what is wanted too.
        static_cast<void>(store->RemoveString(key));
        return !store->IsStringExist(key);
    }
    return store->PutString(key, text) == UDSM_OK;
}

}  // namespace

Kit::String WrapperInputLabels::GetSourceLabel(int32_t source)
{
    return SettingsStore() ? SettingsStore()->GetString(SourceKey(source, "Label")) : Kit::String();
}

Kit::String WrapperInputLabels::GetSourceCustomLabel(int32_t source)
{
    return SettingsStore() ? SettingsStore()->GetString(SourceKey(source, "CustomLabel")) : Kit::String();
}

bool WrapperInputLabels::SetSourceLabel(int32_t source, const Kit::String& label)
{
    Kit::Trace("Set source", source, "label to", label);
    return PutSourceText(SettingsStore(), source, "Label", label);
}

bool WrapperInputLabels::SetSourceCustomLabel(int32_t source, const Kit::String& label)
{
    Kit::Trace("Set source", source, "label to", label);
    return PutSourceText(SettingsStore(), source, "CustomLabel", label);
}

void WrapperInputLabels::SetSourceDisable(int32_t source, int32_t value)
{
    Kit::Trace("Set video ", source, " Disable to", value);
    if (SettingsStore())
        SettingsStore()->PutInteger(SourceKey(source, "Disable"), value);
}

int32_t WrapperInputLabels::GetSourceDisableValue(int32_t source)
{
    return SettingsStore() ? SettingsStore()->GetInteger(SourceKey(source, "Disable")) : 0;
}

}  // namespace RuziRiv
