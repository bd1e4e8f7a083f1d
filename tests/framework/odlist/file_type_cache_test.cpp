/*
 * Checks how file names are mapped to a type name and an image index. The fixture fills five fixed
 * images and marks them, so indexes 0 to 4 are taken and types met later are numbered from 5. The
 * tests cover registered types, names made up from the extension, and a reset back to the fixed
 * images.
 */
#include "framework/odlist/file_type_cache.h"

#include "framework/registry/registry_key.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace {

using zl::fw::CFileTypeCache;
using zl::fw::CRegistryKey;

// Two registry steps lead to a name: .zsite gives the class Zephline.Site, and that key gives "FTP
// Site".
void RegisterType(const std::string& extension, const std::string& className,
                  const std::string& typeName)
{
    CRegistryKey(zl::reg::HKEY_CLASSES_ROOT, extension).SetString(className);
    CRegistryKey(zl::reg::HKEY_CLASSES_ROOT, className).SetString(typeName);
}

class FileTypeCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        // One strip holds five images side by side, 16 pixels each here and 32 in the large one.
        QPixmap strip(16 * 5, 16);
        strip.fill(Qt::yellow);
        QPixmap largeStrip(32 * 5, 32);
        largeStrip.fill(Qt::yellow);
        EXPECT_EQ(cache.AddFixedImages(5, strip, largeStrip, Qt::cyan), 0);
        // Draws the line that ResetToFixed later goes back to, so it must follow the fixed images.
        cache.MarkFixed();
    }
    CFileTypeCache cache;
};

TEST_F(FileTypeCacheTest, ExtensionsOfOneRegisteredTypeShareOneImage)
{
    RegisterType(".zsite", "Zephline.Site", "FTP Site");
    RegisterType(".zsit", "Zephline.Site", "FTP Site");
    std::string type;
    int first = -1;
    int second = -1;
    EXPECT_TRUE(cache.GetRemoteTypeInfo("pub/a.zsite", type, first));
    EXPECT_EQ(type, "FTP Site");
    EXPECT_TRUE(cache.GetRemoteTypeInfo("b.zsit", type, second));
    EXPECT_EQ(first, 5);
    // The image belongs to the type and not to the extension, so the second lookup adds nothing:
    // both lists hold the five fixed images and one more.
    EXPECT_EQ(second, first);
    EXPECT_EQ(cache.GetImageList(0)->GetImageCount(), 6);
    EXPECT_EQ(cache.GetImageList(1)->GetImageCount(), 6);
    EXPECT_EQ(cache.TypeName(first), "FTP Site");
}

TEST_F(FileTypeCacheTest, NamesWithoutARegisteredTypeGetATypeFromTheirExtension)
{
    struct Case {
        const char* name;
        const char* type;
    };
    const Case cases[] = {
        {"README", "File"},
        {"trailing.", "File"},
        {"release.d/notes", "File"},  // a folder's dot is not the file's
        {"data.xyz", "XYZ File"},
    };
    for (const Case& c : cases) {
        std::string type;
        int image = -1;
        // False says that no registered type was found; the type text and an image index are
        // filled in all the same.
        EXPECT_FALSE(cache.GetRemoteTypeInfo(c.name, type, image)) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_GE(image, 5) << c.name;
    }
    // The desktop's MIME database names the types it knows.
    std::string type;
    int image = -1;
    cache.GetRemoteTypeInfo("photo.png", type, image);
    // The exact name depends on the MIME database, so only the fallback built from the extension
    // is ruled out.
    EXPECT_NE(type, "PNG File");
    EXPECT_FALSE(type.empty());
}

TEST_F(FileTypeCacheTest, ResetKeepsOnlyTheFixedImages)
{
    std::string type;
    int image = -1;
    cache.GetRemoteTypeInfo("a.xyz", type, image);
    cache.GetRemoteTypeInfo("a.qqq", type, image);
    // a.xyz took index 5, so the second unknown extension gets 6.
    EXPECT_EQ(image, 6);
    cache.ResetToFixed();
    EXPECT_EQ(cache.GetImageList(0)->GetImageCount(), 5);
    cache.GetRemoteTypeInfo("a.qqq", type, image);
    // The same extension now gets 5, so an index obtained before a reset must not be used after
    // it.
    EXPECT_EQ(image, 5);
}

}  // namespace
