// The accessors of the facade's properties that only cache what they read
// from and write to the middleware.

#include "facade/wrapper/MiddlewareProperties.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"

namespace Wrapper {

#define WRAPPER_MIDDLEWARE_ACCESSORS(Name, Get, Set)           \
    int32_t Wrapper::OnGet##Name()                             \
    {                                                          \
        Name = Read(0, [](int32_t* out) { return Get(out); }); \
        return Name;                                           \
    }                                                          \
    void Wrapper::OnSet##Name(int32_t value)                   \
    {                                                          \
        Name = value;                                          \
        Set(value);                                            \
    }
WRAPPER_MIDDLEWARE_PROPERTIES(WRAPPER_MIDDLEWARE_ACCESSORS)
#undef WRAPPER_MIDDLEWARE_ACCESSORS

}  // namespace Wrapper
