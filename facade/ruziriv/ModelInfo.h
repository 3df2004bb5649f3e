#pragma once

#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The operations interface's model information, as the factory and service
// pages show it.
class ModelInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, ModelInfo, Kit::XObject)
public:
    int32_t ModelWord = 0;
    Kit::String ModelName;
    Kit::String ModelText1;
    int32_t PanelType = 0;
    Kit::String ModelText2;
};

}  // namespace RuziRiv
