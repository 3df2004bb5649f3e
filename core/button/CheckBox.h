#pragma once

#include "core/button/IconButton.h"

namespace Button {

// An icon button whose icon shows a checked or an unchecked bitmap and whose
// activate key toggles it (unless the box is disabled) before OnActivate.
class CheckBox : public IconButton {
    KIT_CLASS(Button, CheckBox, IconButton)
public:
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    bool OnGetIsChecked() { return IsChecked_; }
    // Stores, puts the matching bitmap into all four state icons and posts
    // Refresh, whatever the old value; OnActivate is not fired.
    void OnSetIsChecked(bool checked);

    Resources::Bitmap* UnCheck_Bitmap = nullptr;
    Resources::Bitmap* Checked_Bitmap = nullptr;

private:
    bool IsChecked_ = false;
};

}  // namespace Button
