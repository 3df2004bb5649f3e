/*
 * Passive records with no methods of their own: a folder's path, and details of a music item or a
 * photo. The code that fills and reads them gives the numbered words and texts their meaning. Item
 * starts null, so readers must check it.
 */
#pragma once

#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Details of media folders and items as the media records carry them.

namespace Structures {

class FolderInfo : public Kit::XObject {
    KIT_CLASS(Structures, FolderInfo, Kit::XObject)
public:
    Kit::String Path;
};

class MusicInfo : public Kit::XObject {
    KIT_CLASS(Structures, MusicInfo, Kit::XObject)
public:
    int32_t Word1 = 0;
    int32_t Word2 = 0;
    Kit::String Text1;
    Kit::String Text2;
    Kit::String Text3;
    Kit::String Text4;
    Kit::String Text5;
    Kit::Ref<Kit::XObject> Item {this};
};

class PhotoInfo : public Kit::XObject {
    KIT_CLASS(Structures, PhotoInfo, Kit::XObject)
public:
    int32_t Word1 = 0;
    int32_t Word2 = 0;
    Kit::String Text1;
    Kit::String Text2;
    Kit::String Text3;
    Kit::Ref<Kit::XObject> Item {this};
};

}  // namespace Structures
