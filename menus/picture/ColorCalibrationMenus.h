#pragma once

#include "kit/views/Text.h"
#include "menus/picture/PicturePage.h"

namespace MenuSystem {

// White Balance: the window pattern (greyed on the external input and behind
// a network application other than the demo), the 2P page and copying to
// every input. BACK first takes the window pattern down.
class WhiteBalanceMenu : public PicturePage {
    KIT_CLASS(MenuSystem, WhiteBalanceMenu, PicturePage)
public:
    enum Row { WindowDisplay, SettingType, TwoPoint, TenPoint, CopyToAllInputs, RowCount };

    WhiteBalanceMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// 2P White Balance: the offsets and gains of red, green and blue.
class WhiteBalance2PMenu : public PicturePage {
    KIT_CLASS(MenuSystem, WhiteBalance2PMenu, PicturePage)
public:
    enum Row { RedOffset, GreenOffset, BlueOffset, RedGain, GreenGain, BlueGain, RowCount };

    WhiteBalance2PMenu();
};

// 10P White Balance: no row of the menus leads here.
class WhiteBalance10PMenu : public PicturePage {
    KIT_CLASS(MenuSystem, WhiteBalance10PMenu, PicturePage)
public:
    enum Row { Ire, Red, Green, Blue, RowCount };

    WhiteBalance10PMenu();
};

// RGB Filter: red, green and blue switched off one at a time while colour and
// tint are adjusted; the last channel that is on cannot be switched off.
// BACK shows every channel again.
class RGBFilterMenu : public PicturePage {
    KIT_CLASS(MenuSystem, RGBFilterMenu, PicturePage)
public:
    enum Row { Red, Green, Blue, Color, Tint, RowCount };
    // Every channel on.
    static constexpr int32_t AllChannels = 0x111111;

    RGBFilterMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The filter rows' OnValueChanged: counts the change of the sending
    // filter row (none: nothing to count) and greys the one channel left on.
    void RefreshFilters(Kit::XObject* sender = nullptr);

    // How many of the three channels are off.
    int32_t OffCount = 0;
};

// Base Color Adjustment: hue, saturation and brightness of six colours in
// one table under three headings; right on a colour opens its bar. The page
// keeps its full height and never scrolls.
class BaseColorAdjustmentMenu : public PicturePage {
    KIT_CLASS(MenuSystem, BaseColorAdjustmentMenu, PicturePage)
public:
    enum Row { Red, Green, Blue, Yellow, Magenta, Cyan, Reset, RowCount };

    BaseColorAdjustmentMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The page's layout, then the headings over the number columns.
    void Refresh() override;
    bool IsExcluded(Core::View* view) override;
    // The whole frame.
    Kit::Rect GetPageArea() override;
    void ReInit() override;

    Kit::RefList<Views::Text> Headings {this};
};

}  // namespace MenuSystem
