#pragma once

#include "kit/resources/Bitmap.h"
#include "kit/runtime/Kit.h"
#include "nonmenu/system/WidgetClass.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

// The strip at the bottom of the screen that shows which remote keys act on
// the current screen: one HelpButton (icon and label) per set bit of
// HelpButtonMask, labelled in bit order from the comma-separated
// HelpStringList, centred as a row. Bit 28 (HelpSmallMode) makes the strip
// compact, at the bottom right. The caller sets both properties, then
// UpdateHelp rebuilds the buttons. The bar never takes the focus and its
// time-out changes nothing.
class HelpBar : public WidgetClass {
    KIT_CLASS(NonMenuSystem, HelpBar, WidgetClass)
public:
    static constexpr int32_t IconBits = 28;    // bits 0 to 27 select buttons
    static constexpr int32_t MaxButtons = 16;  // the shown-bit list's room
    static constexpr int32_t Spacing = 14;

    HelpBar();

    // The background, then the buttons centred in a row, Spacing apart.
    void Refresh() override;
    // After a change of menu language: the labels go back to "Enter" in the
    // new language and the buttons are rebuilt.
    void ReInit() override;
    // The strip only tells which keys act on the screen under it.
    bool TakesKeys() override { return false; }

    // Fills ShownBits and ShownCount from the mask: the set bits of 0 to 27
    // in ascending order, the first MaxButtons of them.
    void ParseHelpMask();
    void RemoveAllButtons();
    // Rebuilds the buttons, sizes and places the strip, posts a Refresh.
    void UpdateHelp();

    uint32_t OnGetHelpButtonMask() { return HelpButtonMask; }
    void OnSetHelpButtonMask(uint32_t mask) { HelpButtonMask = mask; }
    Kit::String OnGetHelpStringList() { return HelpStringList; }
    void OnSetHelpStringList(const Kit::String& labels) { HelpStringList = labels; }

    // The icon of each mask bit; entries 20 to 31 are empty.
    std::array<Resources::Bitmap*, 32> Icons {};
    Kit::String HelpStringList;
    uint32_t HelpButtonMask = 0;
    std::array<int32_t, MaxButtons> ShownBits {};
    int32_t ShownCount = 0;
    int32_t ButtonSpacing = Spacing;

private:
    void RefreshSlot(Kit::XObject* sender);
    // The buttons side by side, the row centred in the bar.
    void PlaceButtons();
};

}  // namespace NonMenuSystem
