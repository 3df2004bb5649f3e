#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace PersistentData {
class PersistentData;
}

namespace RuziRiv {

// The viewer's labels and the hidden flag of each input, a part of the
// settings object (RuziRiv::Wrapper derives from it), kept in the settings
// file ("Source<n>Label", "Source<n>CustomLabel", "Source<n>Disable"); empty
// or 0, and nothing written, without a store. An empty label removes its
// key. A label setter answers whether the label is kept: one the settings
// file cannot hold (or cannot write) is refused, the viewer is told, and the
// screen shows the stored label again.
class WrapperInputLabels {
public:
    Kit::String GetSourceLabel(int32_t source);
    [[nodiscard]] bool SetSourceLabel(int32_t source, const Kit::String& label);
    Kit::String GetSourceCustomLabel(int32_t source);
    [[nodiscard]] bool SetSourceCustomLabel(int32_t source, const Kit::String& label);
    void SetSourceDisable(int32_t source, int32_t value);
    int32_t GetSourceDisableValue(int32_t source);
    bool GetSourceDisable(int32_t source) { return GetSourceDisableValue(source) != 0; }

    // The settings object's store; null before the program hands it over.
    virtual ::PersistentData::PersistentData* SettingsStore() = 0;

protected:
    ~WrapperInputLabels() = default;
};

}  // namespace RuziRiv
