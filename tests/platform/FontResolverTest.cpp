/*
 * Checks that the font resolver turns a family name and a bold flag into a face file path, and
 * that it reports failure. One test walks a table of family and weight pairs and expects each
 * resolved path to end in the listed file, with the face's bold flag matching the request. The
 * other two check that an unknown family still gets some face, and that a resolver knowing no
 * fonts throws FontError naming the family.
 */
#include "platform/text/FontResolver.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace {

// One expectation: the requested family and weight, and the bare file name that the resolved path
// must end with.
struct FamilyCase {
    const char* family;
    bool bold;
    const char* file; // the face the desktop's aliases lead to
};

const FamilyCase familyCases[] = {
    {"Arial", false, "LiberationSans-Regular.ttf"},
    {"Arial", true, "LiberationSans-Bold.ttf"},
    {"Comic Sans MS", false, "ComicNeue-Regular.otf"},
    {"Comic Sans MS", true, "ComicNeue-Bold.otf"},
};

TEST(FontResolver, FamiliesResolveThroughTheSystemAliases) {
    const platform::FontResolver resolver;
    for (const FamilyCase& c : familyCases) {
        const platform::FontFace face = resolver.resolve(c.family, c.bold);
        // The leading slash makes the match a whole file name, so a longer name that merely ends
        // in the same letters does not pass.
        EXPECT_TRUE(face.path.ends_with(std::string("/") + c.file))
            << c.family << (c.bold ? " bold: " : ": ") << face.path;
        EXPECT_EQ(face.bold, c.bold) << c.family;
    }
}

TEST(FontResolver, AnUnknownFamilyFallsBackToADefaultFace) {
    const platform::FontFace face = platform::FontResolver().resolve("No Such Family 7f3a", false);
    EXPECT_FALSE(face.path.empty());
}

// Fontconfig always offers some face while any font is installed, so the error needs a
// configuration that knows none.
TEST(FontResolver, NoFontFileIsAFontErrorNamingTheFamily) {
    const platform::FontResolver resolver = platform::FontResolver::withoutFonts();
    try {
        resolver.resolve("Arial", false);
        FAIL() << "expected FontError";
    } catch (const platform::FontError& e) {
        EXPECT_STREQ(e.what(), "Font 'Arial' not found");
    }
}

} // namespace
