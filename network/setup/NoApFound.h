#pragma once

#include "core/primitives/KeyRoutingCtrl.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace Network {

// The small notice "No APs found." shown over an empty access-point list.
class NoApFound : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(Network, NoApFound, Primitives::KeyRoutingCtrl)
public:
    NoApFound();

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Edge {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> Message {this, Kit::New<Views::Text>()};
};

}  // namespace Network
