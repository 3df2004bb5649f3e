#pragma once

#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace Network {

// "ESN": the serial number the streaming service knows the set by, read
// when the dialog opens (an empty line when the middleware has none). OK
// and back return to the Netflix setup menu.
class ESNDialog : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(Network, ESNDialog, NonMenuSystem::BorderWidgetClass)
public:
    ESNDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // OK returns to the previous state when there is one, else clears the
    // whole UI.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> Value {this, Kit::New<Views::Text>()};
};

}  // namespace Network
