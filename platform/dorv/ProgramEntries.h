#pragma once

#include <dlfcn.h>

// The media service layer reaches the program only through the names the
// program exports (app/ExportedSymbols.txt), as the closed library links
// against them: it looks each up in the process's dynamic symbol table. A
// program that does not export a name (a test that does not build the media
// data model) gets null, and the layer then does without.
namespace Dorv {

template <class F>
F* ProgramEntry(const char* name)
{
    return reinterpret_cast<F*>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace Dorv
