/*
 * Writes small one-colour pictures, asks the theme and image caches for them, and tells by the
 * colour that comes back whether the answer came from memory or from the file as it is now. The
 * theme tests load a folder first and then change its files, while the image tests let the first
 * request load a file. Paths are phone paths, which the helpers map before they touch the disk.
 * The test on file changes works on the shared GetImageManager() and not on a manager of its own,
 * so it uses a path that no other test here writes.
 */
#include "UICommon/ImageManager/ImageManager.h"

#include "platform/FileSystem.h"
#include "simulator/services/MessageQueue.h"
#include "tests/support/Services.h"
#include "tests/support/TestLoop.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr unsigned MSG_FILE_CHANGED = 0x10007;

// Saves BMP data whatever the extension says, so a.png and bitmap.JPG hold the same kind of
// content. ASSERT_TRUE leaves only this helper: a failed write marks the test as failed, but the
// test's next lines still run.
void WritePicture(const char* phonePath, const QColor& colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = MapPhonePath(phonePath);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && image.save(file, "BMP"));
}

// A null pixmap gives an invalid QColor, which differs from every colour written here, so a
// missing picture fails the comparison without a pixel being read from an empty image.
QColor ColourOf(const QPixmap& pixmap)
{
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(0, 0);
}

} // namespace

TEST(ThemeCache, AnswersFromMemoryAndLogsWhatItLacks)
{
    WritePicture("/tmp/day/sub/a.png", Qt::red);
    CThemeManager theme;
    ASSERT_TRUE(theme.LoadTheme("/tmp/day"));
    // From here the disk and the cache disagree: a.png exists only in memory, late.png only on
    // disk.
    QFile::remove(MapPhonePath("/tmp/day/sub/a.png"));
    WritePicture("/tmp/day/late.png", Qt::red);

    const test::LogCapture log;
    EXPECT_EQ(ColourOf(theme.GetImage("/tmp/day/sub/a.png")), Qt::red);
    EXPECT_EQ(ColourOf(theme.GetImage("\\tmp\\day\\sub\\a.png")), Qt::red);
    // A null or empty name is answered with a null pixmap and is not logged as missing. The log
    // check has to precede the request for late.png, which does write that line.
    EXPECT_TRUE(theme.GetImage(nullptr).isNull());
    EXPECT_TRUE(theme.GetImage("").isNull());
    EXPECT_FALSE(log.Contains("Theme image missing"));

    EXPECT_TRUE(theme.GetImage("/tmp/day/late.png").isNull());
    EXPECT_TRUE(log.Contains("Theme image missing: /tmp/day/late.png"));

    EXPECT_TRUE(theme.FreeImageFromCache("/tmp/day/sub/a.png"));
    // Zero also shows that the failed request for late.png left no entry behind.
    EXPECT_EQ(theme.GetCacheImageCount(), 0);
}

TEST(ThemeCache, KeepsItsPicturesUntilAnotherThemeIsLoaded)
{
    WritePicture("/tmp/first/a.png", Qt::red);
    WritePicture("/tmp/second/a.png", Qt::blue);
    CThemeManager theme;
    ASSERT_TRUE(theme.LoadTheme("/tmp/first"));
    // Red is in memory and green on disk, so the red expected below proves that the calls in
    // between did not read the file again.
    WritePicture("/tmp/first/a.png", Qt::green);

    const test::LogCapture log;
    EXPECT_FALSE(theme.ReloadTheme("/tmp/first"));
    EXPECT_FALSE(theme.ReloadTheme(nullptr));
    EXPECT_FALSE(theme.LoadTheme("/tmp/none"));
    EXPECT_TRUE(log.Contains("Load Theme(/tmp/none) Fail!"));
    // Loading the same folder twice succeeds, but each name is already taken: the insertion is
    // logged as failed and the first picture stays.
    EXPECT_TRUE(theme.LoadTheme("/tmp/first"));
    EXPECT_TRUE(log.Contains("Insert Map Item Fail!"));
    EXPECT_EQ(ColourOf(theme.GetImage("/tmp/first/a.png")), Qt::red);

    EXPECT_TRUE(theme.ReloadTheme("/tmp/second"));
    EXPECT_EQ(theme.GetThemeFilePath(), "/tmp/second");
    EXPECT_EQ(ColourOf(theme.GetImage("/tmp/second/a.png")), Qt::blue);
}

// A theme may give one picture under several names: it is decoded and kept once, whichever name is shown first, and a
// name freed leaves the others.
TEST(ThemeCache, KeepsOneCopyOfPicturesOfTheSameContent)
{
    WritePicture("/tmp/twins/a.png", Qt::red);
    WritePicture("/tmp/twins/b.png", Qt::red);
    WritePicture("/tmp/twins/c.png", Qt::red);
    WritePicture("/tmp/twins/other.png", Qt::blue);
    CThemeManager theme;
    ASSERT_TRUE(theme.LoadTheme("/tmp/twins"));

    // Pixmaps with equal cache keys share one set of pixels. The first name asked for is b.png,
    // not the first in the folder, so sharing must not depend on which twin comes first.
    const qint64 shared = theme.GetImage("/tmp/twins/b.png").cacheKey();
    EXPECT_EQ(theme.GetImage("/tmp/twins/a.png").cacheKey(), shared);
    EXPECT_TRUE(theme.FreeImageFromCache("/tmp/twins/a.png"));
    EXPECT_EQ(theme.GetImage("/tmp/twins/c.png").cacheKey(), shared);
    EXPECT_EQ(ColourOf(theme.GetImage("/tmp/twins/c.png")), Qt::red);
    EXPECT_EQ(ColourOf(theme.GetImage("/tmp/twins/other.png")), Qt::blue);
    // The count is of names, not of distinct pictures: four loaded less the one freed makes 3,
    // though only two contents exist.
    EXPECT_EQ(theme.GetCacheImageCount(), 3);
}

TEST(ImageCache, LoadsByContentButOnlyFilesNamedLikePictures)
{
    CImageManager images;
    for (const char* path : {"/tmp/bitmap.JPG", "/tmp/bitmap", "/tmp/bitmap.txt"})
        WritePicture(path, Qt::red);

    EXPECT_EQ(ColourOf(images.GetImage("/tmp/bitmap.JPG")), Qt::red);
    EXPECT_EQ(ColourOf(images.GetImage("/tmp/bitmap")), Qt::red);
    for (const char* path : {"/tmp/bitmap.txt", "/tmp/none.png", "", static_cast<const char*>(nullptr)})
        EXPECT_TRUE(images.GetImage(path).isNull());
    // Only the two pictures that loaded are counted; the four refused names leave no entry.
    EXPECT_EQ(images.GetCacheImageCount(), 2);
}

TEST(ImageCache, TriesAFileAgainAfterAFailedLoad)
{
    CImageManager images;
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // name exists but nothing can be decoded.
    ASSERT_TRUE(QFile(MapPhonePath("/tmp/broken.png")).open(QIODevice::WriteOnly));
    const test::LogCapture log;
    EXPECT_TRUE(images.GetImage("/tmp/broken.png").isNull());
    EXPECT_TRUE(log.Contains("Load Image(/tmp/broken.png) Fail!"));

    WritePicture("/tmp/broken.png", Qt::red);
    EXPECT_EQ(ColourOf(images.GetImage("/tmp/broken.png")), Qt::red);
}

TEST(ImageCache, ReadsAFileAgainOnceTheShellReportsItsChange)
{
    const char* path = "/tmp/changing.png";
    // Posts the message, lets the loop deliver it, and only then asks for the picture, so the
    // colour shows whether the message made the cache drop its copy.
    const auto colourAfter = [path](unsigned kind, int lParam) {
        sim::PostMessage(MSG_FILE_CHANGED, kind, lParam, path);
        test::Wait();
        return ColourOf(GetImageManager()->GetImage(path));
    };
    WritePicture(path, Qt::red);
    GetImageManager()->GetImage(path);

    WritePicture(path, Qt::green);
    // Green is already on disk, so red means the cached copy still answers. Kind 86 with lParam 0
    // and kind 87 with 1 leave it alone; 86 or 88 with 1 causes a new read.
    EXPECT_EQ(colourAfter(86, 0), Qt::red);
    EXPECT_EQ(colourAfter(87, 1), Qt::red);
    EXPECT_EQ(colourAfter(86, 1), Qt::green);
    WritePicture(path, Qt::blue);
    EXPECT_EQ(colourAfter(88, 1), Qt::blue);
}

TEST(ImageCache, WithoutCachingNeverAnswersWithThePreviousPicture)
{
    WritePicture("/tmp/red.png", Qt::red);
    WritePicture("/tmp/blue.png", Qt::blue);
    CImageManager images;
    images.SetImageCacheStrategy(false);

    EXPECT_EQ(ColourOf(images.GetImage("/tmp/red.png")), Qt::red);
    // A failed load between the two pictures must not leave red behind as the answer to the next
    // request.
    EXPECT_EQ(images.AddNode("/tmp/none.png", false), nullptr);
    images.FreeImageResource();
    EXPECT_EQ(ColourOf(images.GetImage("/tmp/blue.png")), Qt::blue);
    EXPECT_EQ(images.GetCacheImageCount(), 0);
    EXPECT_FALSE(images.LoadImageList("/tmp", false));
}
