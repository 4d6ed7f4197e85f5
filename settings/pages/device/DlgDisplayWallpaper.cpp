#include "settings/pages/device/DlgDisplayWallpaper.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/EtlTrace.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

Q_DECLARE_METATYPE(std::string)

namespace {

// Wallpapers of the phone's own, which cannot be deleted, are known by these parts of their paths.
constexpr const char* SYSTEM_WALLPAPER_PARTS[] = {"/phone/resource/sys-res/image/",
                                                  "phone/resource/sysdata/wallpaper/"};

constexpr QSize COMBO_SIZE(245, 36);
constexpr int PREVIEW_LEFT = 77;
constexpr int PREVIEW_TOP = 61;
constexpr int PREVIEW_RIGHT = 454;
constexpr int PREVIEW_BOTTOM_MARGIN = 14;
constexpr QSize ARROW_SIZE(56, 60);
constexpr QPoint LEFT_ARROW_PLACE(5, 160);
constexpr QPoint RIGHT_ARROW_PLACE(471, 160);

// An arrow button's pictures: normal, pressed, and disabled, which looks like the normal one.
struct ArrowPictures
{
    const char* normal;
    const char* pressed;
};
constexpr ArrowPictures LEFT_ARROW = {"/phone/resource/theme/ZamoImage/Theme1/btn_pre_page_normal.png",
                                      "/phone/resource/theme/ZamoImage/Theme1/btn_pre_page_click.png"};
constexpr ArrowPictures RIGHT_ARROW = {"/phone/resource/theme/ZamoImage/Theme1/btn_next_page_normal.png",
                                       "/phone/resource/theme/ZamoImage/Theme1/btn_next_page_click.png"};

constexpr int REMOVED = 0;

bool IsSystemWallpaper(const std::string& path)
{
    return std::any_of(std::begin(SYSTEM_WALLPAPER_PARTS), std::end(SYSTEM_WALLPAPER_PARTS),
                       [&](const char* part) { return path.find(part) != std::string::npos; });
}

QString FileName(const std::string& path)
{
    return toQString(path.substr(path.rfind('/') + 1));
}

qUIPushButton* CreateArrow(QWidget* page, const ArrowPictures& pictures, QPoint place)
{
    auto* arrow = new qUIPushButton(page);
    arrow->m_strNormalPic = pictures.normal;
    arrow->m_strPressedPic = pictures.pressed;
    arrow->m_strDisabledPic = pictures.normal;
    arrow->setIconSize(ARROW_SIZE);
    arrow->setGeometry(QRect(place, ARROW_SIZE));
    return arrow;
}

// Which picture a label shows scaled, so that showing it again, as the combo box's signals do while the list is
// filled, reads and scales nothing.
constexpr char SCALED_FROM[] = "scaledFrom";

// The file and the time it was written: a picture replaced under the same name is read again.
QVariant PictureVersion(const std::string& path)
{
    const QString file = MapPhonePath(QString::fromStdString(path));
    return QString("%1 %2").arg(file).arg(QFileInfo(file).lastModified().toMSecsSinceEpoch());
}

// The picture scaled into a label as a label that scales its contents does it. The scaled copy is the label's alone
// and goes with it, so that no copy of a screen-sized picture stays in memory once its page has gone; the picture
// is read for the label alone unless the image cache holds it already, as it does the idle screen's.
void SetScaledPicture(QLabel* label, const std::string& path)
{
    const QSize size = label->contentsRect().size();
    const QVariant version = PictureVersion(path);
    if (label->pixmap(Qt::ReturnByValue).size() == size && label->property(SCALED_FROM) == version)
        return;
    const QPixmap picture = GetImageManager()->PeekImage(path.c_str());
    if (picture.isNull() || picture.size() == size) {
        label->setPixmap(picture);
        label->setProperty(SCALED_FROM, QVariant());
        return;
    }
    label->setPixmap(
        QPixmap::fromImage(picture.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    label->setProperty(SCALED_FROM, version);
}

} // namespace

void ShowPicture(QLabel* label, const std::string& path, const char* where, int line)
{
    const IMAGE_TYPE type = CommonUnits_GetImageType(path);
    if (label->hasScaledContents())
        SetScaledPicture(label, path);
    else
        label->setPixmap(GetImageManager()->PeekImage(path.c_str()));
    if (type != IMAGE_TYPE_PNG && type != IMAGE_TYPE_JPEG && type != IMAGE_TYPE_BMP)
        ETL_TraceHelper::etlWarningMessage(0, where, line, "CDlgDisplayWallpaper Preview ImagePathType error");
}

CDlgDisplayWallpaper::CDlgDisplayWallpaper(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgDisplayWallpaper::InitData()
{
    PageRows rows(this);
    m_pWallpaper = rows.AddChoice("Wallpaper", {});
    m_pWallpaper->setFixedSize(COMBO_SIZE);
    m_pPreview = new QLabel(this);
    m_pPreview->setGeometry(
        QRect(QPoint(PREVIEW_LEFT, PREVIEW_TOP), QPoint(PREVIEW_RIGHT, height() - 1 - PREVIEW_BOTTOM_MARGIN)));
    m_pPreview->setScaledContents(true);
    m_pLeftArrow = CreateArrow(this, LEFT_ARROW, LEFT_ARROW_PLACE);
    m_pRightArrow = CreateArrow(this, RIGHT_ARROW, RIGHT_ARROW_PLACE);
    connect(m_pLeftArrow, &qUIPushButton::clicked, this, &CDlgDisplayWallpaper::ClickLeftArrow);
    connect(m_pRightArrow, &qUIPushButton::clicked, this, &CDlgDisplayWallpaper::ClickRightArrow);
    rows.Show();
    m_pWallpaper->setCurrentIndex(-1);
    connect(m_pWallpaper, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDlgDisplayWallpaper::OnCurrentIndexChanged);
}

bool CDlgDisplayWallpaper::LoadPageData()
{
    WallPaperListData list;
    if (!NS_SETTING::CDisplayController::GetInstance()->GetWallpaperListData(&list))
        return LoadFailed();
    m_bListRead = true;
    SetCurrentPageData(list);
    return true;
}

// The stored wallpaper is selected; the last of the same path when there are several, the first entry when there is
// none.
void CDlgDisplayWallpaper::SetCurrentPageData(WallPaperListData& list)
{
    m_pPreview->setPixmap(GetImageManager()->GetImage(""));
    const std::string stored = NS_SETTING::CDisplayController::GetInstance()->GetCurrentWallpaper();
    if (stored.empty())
        app_log(LOG_SETTINGS, LEVEL_WARNING, "current wallpaper is empty!\n");

    m_pWallpaper->clear();
    int selected = 0;
    for (const std::string& path : list.paths) {
        if (path == stored)
            selected = m_pWallpaper->count();
        m_pWallpaper->addItem(FileName(path), QVariant::fromValue(path));
    }
    if (m_pWallpaper->count() > 0)
        m_pWallpaper->setCurrentIndex(selected);
}

std::string CDlgDisplayWallpaper::GetCurrentPicture() const
{
    const QVariant data = m_pWallpaper->currentData();
    return data.canConvert<std::string>() ? data.value<std::string>() : std::string();
}

void CDlgDisplayWallpaper::OnCurrentIndexChanged(int /*index*/)
{
    const std::string picture = GetCurrentPicture();
    if (picture.empty())
        m_pPreview->setPixmap(GetImageManager()->GetImage(""));
    else
        ShowPicture(m_pPreview, picture, "DlgDisplayWallpaper", __LINE__);
}

void CDlgDisplayWallpaper::Step(int step)
{
    const int count = m_pWallpaper->count();
    if (count > 0)
        m_pWallpaper->setCurrentIndex((m_pWallpaper->currentIndex() + step + count) % count);
}

void CDlgDisplayWallpaper::ClickLeftArrow()
{
    Step(-1);
}

void CDlgDisplayWallpaper::ClickRightArrow()
{
    Step(1);
}

// Left and Right step through the pictures from anywhere on the page.
bool CDlgDisplayWallpaper::eventFilter(QObject* target, QEvent* event)
{
    if (event && event->type() == QEvent::KeyPress && focusWidget() != m_pWallpaper) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            Step(key == Qt::Key_Left ? -1 : 1);
            return true;
        }
    }
    return CDlgBaseSubPage::eventFilter(target, event);
}

bool CDlgDisplayWallpaper::IsStatusChanged()
{
    const std::string picture = GetCurrentPicture();
    return !picture.empty() && picture != NS_SETTING::CDisplayController::GetInstance()->GetCurrentWallpaper();
}

// Without a picture, or with the stored one, there is nothing to store; without a list read, what shows is not what
// is stored.
bool CDlgDisplayWallpaper::SavePageData()
{
    if (!m_bListRead)
        return LoadInsteadOfSaving(*this);
    const std::string picture = GetCurrentPicture();
    return !IsStatusChanged() || picture.empty() ||
           NS_SETTING::CDisplayController::GetInstance()->SetCurrentWallpaper(picture) || SaveFailed();
}

bool CDlgDisplayWallpaper::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (!m_pFrameList)
        return false;
    SetSoftkey(keys[SOFTKEY_IME], "delete", "Delete", "softkey_delete.png");
    return true;
}

bool CDlgDisplayWallpaper::OnAction(const QString& action)
{
    if (action != "delete")
        return false;
    DeleteWallpapper();
    return true;
}

void CDlgDisplayWallpaper::DeleteWallpapper()
{
    const std::string picture = GetCurrentPicture();
    if (picture.empty())
        return;
    if (IsSystemWallpaper(picture)) {
        ShowFailure("System Wallpaper Cannot be Deleted!!");
        return;
    }
    app_log(LOG_DSSKEY, LEVEL_TRACE, "CDlgDisplayWallpaper::DeleteWallpapper [%s]\n", picture.c_str());
    if (!Confirm("Delete selected wallpapper?"))
        return;

    const int result = NS_SETTING::CDisplayController::GetInstance()->RemoveWallpaper(picture);
    app_log(LOG_DSSKEY, LEVEL_TRACE, "delete result code = [%d]\n", result);
    if (result != REMOVED) {
        app_log(LOG_SETTINGS, LEVEL_WARNING, "Warning : remove wallpapper error\n");
        return;
    }
    ShowNote("Delete successed");
    LoadPageData();
}
