#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "kit/display/Display.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/FontEngine.h"
#include "kit/runtime/String.h"

namespace Kit {

// Readable geometry in test failures.
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

inline void PrintTo(const Point& p, std::ostream* out)
{
    *out << "(" << p.X << "," << p.Y << ")";
}

// Texts read as text.
inline void PrintTo(const String& text, std::ostream* out)
{
    *out << '"' << text.ToUtf8() << '"';
}

}  // namespace Kit

namespace GraphicsTest {

// The UI font as the program registers it: "<working directory>/fonts/tt7268m_803.ttf"
// (tests run in the build directory, where the build puts the font).
inline const Graphics::Font& UiFont(int size = 22, bool bold = false)
{
    static const bool registered = [] {
        GenInitGlyphCache(20000);
        char cwd[4096] = {};
        if (!getcwd(cwd, sizeof(cwd)))
            return false;
        return GenRegisterFont((std::string(cwd) + "/fonts/tt7268m_803.ttf").c_str()) >= 0;
    }();
    const Graphics::Font* font = registered ? Graphics::FontEngine::Instance().Get(size, bold) : nullptr;
    if (!font) {
        ADD_FAILURE() << "the UI font cannot be registered";
        std::abort();
    }
    return *font;
}

// DirectFB on its dummy system, once per test process.
inline bool OpenHeadlessDisplay()
{
    return Kit::Display::Instance().Open(Kit::Display::Mode::Headless);
}

inline std::uint32_t PixelAt(Graphics::Canvas& canvas, int x, int y)
{
    return canvas.Pixels().At(x, y);
}

// The smallest rectangle holding every pixel whose alpha is not 0.
inline Kit::Rect InkBounds(Graphics::Canvas& canvas)
{
    const Resources::PixelBuffer pixels = canvas.Pixels();
    Kit::Rect ink;
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            if (pixels.At(x, y) >> 24)
                ink = ink.Union({x, y, x + 1, y + 1});
    return ink;
}

}  // namespace GraphicsTest
