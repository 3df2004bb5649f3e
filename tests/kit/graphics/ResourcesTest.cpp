/*
 * Checks string and colour tables, the tool that generates code from such tables, and bitmaps
 * whose pixels are made or read on demand. The table tests read SampleStrings and SampleColors
 * directly, while the generator test runs a separate process and judges it by exit status, error
 * text and the files it leaves. The bitmap tests build local Bitmap objects and look them up by
 * name in BitmapRegistry, which is shared state, so the lifetime of each object matters there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/display/PngWriter.h"
#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/resources/Bitmap.h"
#include "kit/resources/BitmapRegistry.h"
#include "kit/resources/PngReader.h"
#include "support/TempFolder.h"
#include "tests/kit/graphics/SampleColors.h"
#include "tests/kit/graphics/SampleStrings.h"
#include <memory>

namespace {

// A scratch folder of its own for each test.
class ScratchFolder {
public:
    std::string File(const std::string& name) const { return Folder_.Path() + "/" + name; }

private:
    TestSupport::TempFolder Folder_ {"kit_resources_"};
};

TEST(StringTableTest, LanguageIndexChoosesTheVariant)
{
    using namespace Resources;
    // Language is a plain int, so a row can pass a bare number such as 3 or -1 as well as a named
    // constant. Both must give "Volume", whereas the Spanish text of the same constant is
    // "Volumen".
    struct Case {
        const StringConstant& Constant;
        int Language;
        std::u16string_view Expected;
    };
    const Case cases[] = {
        {SampleStrings::SID_SETTINGS, LanguageEnglish, u"Settings"},
        {SampleStrings::SID_SETTINGS, LanguageFrench, u"Réglages"},
        {SampleStrings::SID_SETTINGS, LanguageSpanish, u"Configuración"},
        {SampleStrings::SID_EXIT, LanguageFrench, u"Exit"},
        {SampleStrings::SID_EXIT, LanguageSpanish, u"Exit"},
        {SampleStrings::SID_VOLUME, 3, u"Volume"},
        {SampleStrings::SID_VOLUME, -1, u"Volume"},
        {SampleStrings::SID_WAIT, LanguageSpanish, u"Espere…\nLínea dos"},
        {SampleStrings::SID_QUOTES, LanguageEnglish, u"Say \"hi\" \\ back\tnow"},
        {SampleStrings::SID_QUOTES, LanguageSpanish, u"Di \U0001F600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Constant.Get(c.Language), c.Expected) << c.Constant.Name << " in " << c.Language;
}

TEST(StringTableTest, TableListsAndFindsConstantsByName)
{
    const Resources::StringTable& table = SampleStrings::Table();
    EXPECT_STREQ(table.Unit(), "SampleStrings");
    ASSERT_EQ(table.Count(), 5u);
    EXPECT_EQ(table.At(0), &SampleStrings::SID_VOLUME);
    // Five entries have the indices 0 to 4, so 5 is the first index past the end and must give
    // null.
    EXPECT_EQ(table.At(5), nullptr);
    // Comparing addresses proves that Find returns the constant itself and not an equal copy.
    EXPECT_EQ(table.Find("SID_EXIT"), &SampleStrings::SID_EXIT);
    EXPECT_EQ(table.Find("SID_NOTHING"), nullptr);
    EXPECT_EQ(table.Get("SID_VOLUME", Resources::LanguageSpanish), u"Volumen");
    EXPECT_TRUE(table.Get("SID_NOTHING", Resources::LanguageEnglish).empty());
}

TEST(ColorTableTest, NotationsBecomeKitColourWords)
{
    static_assert(SampleColors::White == 0xFFFFFFFFu);
    // The three equal bytes read the same in either channel order; the MakeColor comparisons below
    // are the ones that catch red and blue being swapped.
    EXPECT_EQ(SampleColors::StandardTextColor, 0xFFC8C8C8u);
    EXPECT_EQ(SampleColors::MenuTextFocused, Graphics::MakeColor(0x28, 0xBC, 0xF9));
    EXPECT_EQ(SampleColors::TitleYellow, Graphics::MakeColor(229, 208, 23, 255));
    EXPECT_EQ(SampleColors::Transparent, 0u);
    ASSERT_EQ(SampleColors::Table().size(), 5u);
    EXPECT_EQ(SampleColors::Table()[2].Name, "MenuTextFocused");
}

TEST(ResourceGeneratorTest, BrokenTablesAreRefusedWithTheirLine)
{
    ScratchFolder folder;
    struct Case {
        const char* Kind;
        const char* Table;
        // Starts at the colon before the line number, because the table's path is put in front of
        // it when the output is searched.
        const char* Diagnostic;
    };
    const Case cases[] = {
        {"strings", "SID_A\tA\tB\n", ":1: expected 4 tab-separated fields"},
        {"strings", "# comment\nSID_A\tA\tB\tC\nSID_A\tD\tE\tF\n", ":3: 'SID_A' is already defined on line 2"},
        {"strings", "SID A\tA\tB\tC\n", ":1: 'SID A' is not a valid constant name"},
        {"strings", "SID_A\tA\\q\tB\tC\n", ":1: English text: unknown escape"},
        {"strings", "SID_A\tA\t\xC3\tC\n", ":1: French text: the text is not valid UTF-8"},
        {"colors", "Red\t#FF00\n", ":1: '#FF00' is not a colour"},
        {"colors", "Red\trgba(1, 2, 300, 4)\n", ":1: 'rgba(1, 2, 300, 4)' is not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        const std::string table = folder.File("Table.tsv");
        // The temporary stream closes at the end of this statement, so the table is on disk before
        // the tool starts. Binary mode keeps the bytes as written.
        std::ofstream(table, std::ios::binary) << c.Table;
        const std::string command = std::string(KIT_RESGEN_PATH) + " " + c.Kind + " Unit " + table + " " +
                                    folder.File("Unit.h") + " " + folder.File("Unit.cpp") + " Unit.h 2>" +
                                    folder.File("errors.txt");
        const int status = std::system(command.c_str());
        // Asking for exactly 1 tells a refusal apart from a crash by signal and from the shell's
        // 127 for a command it cannot find.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        std::stringstream errors;
        errors << std::ifstream(folder.File("errors.txt")).rdbuf();
        EXPECT_NE(errors.str().find(table + c.Diagnostic), std::string::npos) << errors.str();
        // All cases share one folder, so a header written by one case would also fail the cases
        // after it.
        EXPECT_FALSE(std::filesystem::exists(folder.File("Unit.h"))) << "a broken table produced code";
    }
}

TEST(BitmapResourceTest, GeneratedResourcesAreDrawnOnFirstUse)
{
    // Counts calls of the drawing function: 0 after the size queries, 1 after LoadAll, and still 1
    // after Pixels.
    int runs = 0;
    // A frame is 12 by 10 and the two frames are stacked downwards, which makes the whole bitmap
    // 12 by 20.
    Resources::Bitmap arrows("TestArrows", 12, 10, 2, [&](Resources::Bitmap& bitmap) {
        ++runs;
        Graphics::Artwork::Arrow(Graphics::Artwork::Direction::Up, 0xFFFFFFFF)(bitmap);
    });
    EXPECT_EQ(Resources::BitmapRegistry::Find("TestArrows"), &arrows);
    EXPECT_EQ(arrows.FrameSize(), (Kit::Point {12, 10}));
    EXPECT_EQ(arrows.Size(), (Kit::Point {12, 20}));
    EXPECT_FALSE(arrows.IsLoaded()) << "asking for the size must not draw";
    EXPECT_EQ(Resources::BitmapRegistry::LoadAll(), 0);
    EXPECT_EQ(runs, 1);
    const Resources::PixelBuffer pixels = arrows.Pixels();
    EXPECT_EQ(runs, 1);
    // Both frames hold the arrow: opaque near the bottom middle, clear in the top corners.
    for (int frame = 0; frame < 2; ++frame) {
        // Row 8 of frame 1 is row 18 of the bitmap; the shift leaves the alpha byte.
        EXPECT_EQ(pixels.At(6, frame * 10 + 8) >> 24, 0xFFu);
        EXPECT_EQ(pixels.At(0, frame * 10), 0u);
    }
    EXPECT_EQ(arrows.FrameRect(1), (Kit::Rect {0, 10, 12, 20}));
    EXPECT_TRUE(arrows.FrameRect(2).IsEmpty());
    EXPECT_NE(Resources::BitmapRegistry::Find("DefaultBitmap"), nullptr);
}

TEST(BitmapResourceTest, PngResourcesSplitIntoFrames)
{
    ScratchFolder folder;
    std::vector<std::uint32_t> strip(4 * 6);
    // Alpha climbs by 10 per pixel from 0 to 230. Pixel 0 is fully transparent yet has a colour,
    // which must survive the round trip through the file.
    for (size_t i = 0; i < strip.size(); ++i)
        strip[i] = static_cast<std::uint32_t>(i * 0x0A000000u + 0x00102030u + i);
    ASSERT_TRUE(Kit::WritePngFromArgb(folder.File("strip.png"), strip.data(), 4, 6, 16, true));

    Resources::Bitmap three("TestStrip", folder.File("strip.png"), 3);
    EXPECT_EQ(three.FrameSize(), (Kit::Point {4, 2}));
    EXPECT_EQ(three.FrameCount(), 3);
    const Resources::PixelBuffer pixels = three.Pixels();
    for (size_t i = 0; i < strip.size(); ++i)
        ASSERT_EQ(pixels.Pixels[i], strip[i]) << i;

    // Six rows do not divide by 4, so the picture is kept as one whole frame. With 3 frames above,
    // each got 6 / 3 = 2 rows.
    Resources::Bitmap uneven("TestUneven", folder.File("strip.png"), 4);
    EXPECT_EQ(uneven.FrameCount(), 1);
    EXPECT_EQ(uneven.FrameSize(), (Kit::Point {4, 6}));

    // The eight signature bytes are right but no chunk follows, so the failure comes after the
    // signature.
    std::ofstream(folder.File("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n and then nothing";
    for (const char* name : {"missing.png", "broken.png"}) {
        // Destroyed at the end of each pass, which frees the name for the next pass and for the
        // lookup after the loop.
        Resources::Bitmap missing("TestMissing", folder.File(name), 1);
        EXPECT_FALSE(missing.Load());
        EXPECT_EQ(missing.FrameSize(), (Kit::Point {0, 0}));
        EXPECT_FALSE(missing.Pixels().IsValid());
    }
    EXPECT_EQ(Resources::BitmapRegistry::Find("TestMissing"), nullptr) << "a destroyed bitmap stayed listed";
}

}  // namespace
