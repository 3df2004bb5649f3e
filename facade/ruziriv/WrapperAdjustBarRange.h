#pragma once

#include "facade/ruziriv/FactoryMode.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace RuziRiv {

// The ranges of the settings sliders, a part of the settings object
// (RuziRiv::Wrapper derives from it): each slider option's maximum, minimum
// and step, some of them by the source, the medium or the factory mode.
class WrapperAdjustBarRange {
public:
    explicit WrapperAdjustBarRange(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // Writes the maximum, the minimum and the step of the slider option
    // `optionId` through the three references, in that order; a null
    // reference is skipped. Answers 0.
    int32_t GetAdjustBarRange(int32_t optionId, Kit::Int32LinkValue maxRef, Kit::Int32LinkValue minRef,
                              Kit::Int32LinkValue stepRef);
    // The settings object's factory mode; the factory's adjustment mode steps
    // the sliders by 4.
    virtual FactoryModeKind OnGetFactoryMode() = 0;

protected:
    ~WrapperAdjustBarRange() = default;

private:
    // The settings object's generic facade: its current source, the source's
    // video and the antenna/cable medium.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
