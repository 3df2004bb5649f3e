// Caption, parental rating and lock operations of the facade.

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/Wrapper.h"
#include "platform/velk/Velk.h"

namespace Wrapper {

void Wrapper::SetPreferRatingLanguage(int32_t index)
{
    const char* code = index == 1 ? "spa" : (index == 2 ? "fre" : "eng");
    AnsiText<4> language(code);
    VELK_SetPreferredRatingLanguage(language.Get());
}

}  // namespace Wrapper
