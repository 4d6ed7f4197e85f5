#include "UICommon/ImageManager/ImageManager.h"
#include "platform/FileSystem.h"
#include "platform/SubPage.h"
#include "settings/pages/device/DlgDisplayWallpaper.h"
#include "settings/pages/device/DlgPreviewPictureFullScreen.h"
#include "simulator/services/Display.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <set>

namespace {

constexpr char SYSTEM_FOLDER[] = "/phone/resource/sys-res/image/";

class Wallpaper : public test::PhoneTest
{
protected:
    // The factory pictures come back for the next test.
    ~Wallpaper() override
    {
        QDir(MapPhonePath(sim::USER_WALLPAPER_FOLDER)).removeRecursively();
        EXPECT_TRUE(sim::MountRoot(sim::RootFolder()));
    }

    static CDlgDisplayWallpaper* ThePage() { return static_cast<CDlgDisplayWallpaper*>(sim::TopPage()); }
    static QString Shown() { return Rows().value(0).section('=', 1); }

    // A picture of the user's own, which can be deleted.
    static std::string AddUserPicture(const char* name)
    {
        std::string path = sim::USER_WALLPAPER_FOLDER + std::string(name);
        EXPECT_TRUE(QFile::copy(MapPhonePath("/phone/factory/wallpaper/forest.png"),
                                MapPhonePath(QString::fromStdString(path))));
        return path;
    }

    static void RemoveFolder(const char* folder) { ASSERT_TRUE(QDir(MapPhonePath(folder)).removeRecursively()); }
};

} // namespace

TEST_F(Wallpaper, IsSteppedChosenAndShownOnTheIdleScreen)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Display");
    Keys("OK");
    Select("Wallpaper");
    Keys("OK");
    EXPECT_EQ(Shown(), "default.png");
    EXPECT_FALSE(ThePage()->IsStatusChanged());

    Keys("Left");
    EXPECT_EQ(Shown(), "plum.png");
    Keys("Right Right");
    EXPECT_EQ(Shown(), "dusk.png");
    Tap(760, 260); // the right arrow
    EXPECT_EQ(Shown(), "graphite.png");
    Keys("Down Down OK"); // the left arrow, by keypad
    EXPECT_EQ(Shown(), "dusk.png");
    EXPECT_TRUE(ThePage()->IsStatusChanged());

    Keys("F4");
    EXPECT_EQ(Page(), "");
    UIManager_ReturnToIdle(true);
    const std::string chosen = std::string(SYSTEM_FOLDER) + "dusk.png";
    EXPECT_EQ(UIManager_GetTopWindow()->GetCustomBackGround().cacheKey(),
              GetImageManager()->GetImage(chosen.c_str()).cacheKey());
    Restart();
    Open("CDlgDisplayWallpaper");
    EXPECT_EQ(Shown(), "dusk.png");
    EXPECT_EQ(ThePage()->GetCurrentPicture(), chosen);
}

TEST_F(Wallpaper, OnlyTheUsersOwnPicturesAreDeleted)
{
    const std::string own = AddUserPicture("mine.png");
    test::Set("Wallpaper", own);
    Open("CDlgDisplayWallpaper");
    EXPECT_EQ(Shown(), "mine.png");
    Keys("F2");
    EXPECT_EQ(Popup(), "Delete selected wallpapper?");
    Keys("Cancel");
    EXPECT_TRUE(QFile::exists(MapPhonePath(QString::fromStdString(own))));

    TapSoftkey(2);
    Keys("OK");
    EXPECT_EQ(Popup(), "Delete successed");
    Keys("OK");
    EXPECT_FALSE(QFile::exists(MapPhonePath(QString::fromStdString(own))));
    EXPECT_EQ(Shown(), "default.png");
    EXPECT_EQ(sim::Store().Get("Wallpaper"), std::string(SYSTEM_FOLDER) + "default.png");

    Keys("F2");
    EXPECT_EQ(Popup(), "System Wallpaper Cannot be Deleted!!");
}

TEST_F(Wallpaper, TheControllerRemovesNothingButListedUserPictures)
{
    NS_SETTING::CDisplayController* display = NS_SETTING::CDisplayController::GetInstance();
    for (const char* path : {"/phone/resource/sys-res/image/default.png",
                             "/data/wallpaper/../../config/../phone/"
                             "resource/sys-res/image/dusk.png",
                             "/data/wallpaper/missing.png", "/config/settings.ini"})
        EXPECT_NE(display->RemoveWallpaper(path), 0) << path;
    EXPECT_TRUE(QFile::exists(MapPhonePath("/phone/resource/sys-res/image/dusk.png")));
    EXPECT_EQ(display->RemoveWallpaper("/data/wallpaper/plum.png"), 0);
    EXPECT_FALSE(QFile::exists(MapPhonePath("/data/wallpaper/plum.png")));
}

// Once the last picture has gone, there is nothing left to store or to delete.
TEST_F(Wallpaper, AfterTheLastPictureSaveAndDeleteDoNothing)
{
    RemoveFolder(SYSTEM_FOLDER);
    RemoveFolder(sim::USER_WALLPAPER_FOLDER);
    QDir().mkpath(MapPhonePath(sim::USER_WALLPAPER_FOLDER));
    const std::string own = AddUserPicture("last.png");
    Open("CDlgDisplayWallpaper");
    Keys("F2 OK");
    EXPECT_EQ(Popup(), "Delete successed");
    Keys("OK");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ThePage()->GetCurrentPicture(), "");

    const test::WriteCounter writes;
    Keys("F2 Left");
    EXPECT_EQ(Popup(), "");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(writes.Count(), 0);
}

TEST_F(Wallpaper, AFailedListReadOrWriteStoresNothing)
{
    {
        const test::FailingReads failing("Wallpaper");
        Open("CDlgDisplayWallpaper");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK F4");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    EXPECT_EQ(Page(), "CDlgDisplayWallpaper");
    Keys("Cancel");

    Open("CDlgDisplayWallpaper");
    const test::FailingWrites failing("Wallpaper");
    Keys("Right F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_EQ(Shown(), "dusk.png");
}

TEST_F(Wallpaper, TheFullScreenPreviewClosesOnAnyKeyButUpAndDown)
{
    Open("CDlgDisplayWallpaper");
    Keys("Right");
    Tap(520, 250);
    ASSERT_EQ(Screen().window, "CDlgPreviewPictureFullScreen");
    Keys("Up Down");
    EXPECT_EQ(Screen().window, "CDlgPreviewPictureFullScreen");
    Keys("Left");
    EXPECT_EQ(Page(), "CDlgDisplayWallpaper");
    EXPECT_EQ(Shown(), "dusk.png");

    Keys("Cancel");
    Open("CDlgDisplayWallpaper");
    Keys("Down OK"); // The preview comes after the row.
    ASSERT_EQ(Screen().window, "CDlgPreviewPictureFullScreen");
    Tap(100, 100);
    EXPECT_EQ(Page(), "CDlgDisplayWallpaper");
}

TEST_F(Wallpaper, TheFullScreenPreviewOutlivesItsPage)
{
    Open("CDlgDisplayWallpaper");
    CDlgPreviewPictureFullScreen preview;
    preview.SetDisplay(ThePage());
    Keys("Cancel");
    test::Wait();
    preview.Preview();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_TRUE(preview.eventFilter(&preview, &up));
}

// A preview is a screen-sized picture scaled down: the page's copy of it must not stay in memory once the page is
// gone, while the picture itself stays in the image cache for the idle screen.
TEST_F(Wallpaper, TheScaledPreviewGoesWithItsPage)
{
    Open("CDlgDisplayWallpaper");
    Keys("Left");
    const QPointer<CDlgDisplayWallpaper> page = ThePage();
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    const auto preview =
        std::find_if(labels.begin(), labels.end(), [](const QLabel* label) { return label->hasScaledContents(); });
    ASSERT_NE(preview, labels.end());
    const QPixmap shown = (*preview)->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), (*preview)->contentsRect().size());

    Keys("Cancel");
    test::Wait();
    ASSERT_TRUE(page.isNull());
    EXPECT_TRUE(shown.isDetached());
}

// Stepping through the pictures, also full screen, reads each one: none of them but the stored one, which the idle
// screen shows, stays in the image cache once the page has gone.
TEST_F(Wallpaper, PicturesSteppedThroughAreNotKeptAfterThePage)
{
    const std::string stored = std::string(SYSTEM_FOLDER) + "default.png";
    Open("CDlgDisplayWallpaper");
    std::set<std::string> shown;
    for (int step = 0; step < 3; ++step) {
        Keys("Right");
        shown.insert(ThePage()->GetCurrentPicture());
    }
    // As on a phone that has shown none of them on its idle screen, which earlier tests may have.
    for (const std::string& picture : shown)
        GetImageManager()->FreeImageFromCache(picture.c_str());
    Keys("Left Left Right Right");
    Keys("Down OK");
    ASSERT_EQ(Screen().window, "CDlgPreviewPictureFullScreen");
    Keys("Down");
    Tap(100, 100);
    ASSERT_EQ(shown.size(), 3U);
    ASSERT_EQ(shown.count(stored), 0U);

    Keys("Cancel");
    test::Wait();
    EXPECT_EQ(Page(), "");
    for (const std::string& picture : shown)
        EXPECT_FALSE(GetImageManager()->IsImageInCache(picture.c_str())) << picture;
    EXPECT_TRUE(GetImageManager()->IsImageInCache(stored.c_str()));
}
