#pragma once

namespace Primitives {

// A form the viewer types a secret into (a PIN, a network key, a password).
// While one that takes a secret now is on the focus path, nothing the keys
// carry reaches a trace: the key trace masks every key.
class SecretEntry {
public:
    virtual bool TakesSecret() = 0;

protected:
    ~SecretEntry() = default;
};

}  // namespace Primitives
