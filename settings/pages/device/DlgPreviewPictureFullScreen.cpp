/*
 * Shows the wallpaper page's selected picture on a label that fills the main window. The page is
 * held by a guarded pointer, and its selection is read anew at each preview, so no path is kept
 * here. The event filter turns input into either a new preview or the closing of the dialog.
 */
#include "settings/pages/device/DlgPreviewPictureFullScreen.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/SoftKeyBar.h"
#include "platform/WindowStack.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/pages/device/DlgDisplayWallpaper.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The leading 1 is the mark that Qt's SLOT macro puts before a signature; a connection by string
// needs it.
constexpr char SOFTKEY_SLOT[] = "1OnSoftKeyClick(qSoftButton*)";

} // namespace

CDlgPreviewPictureFullScreen::CDlgPreviewPictureFullScreen(QWidget* parent)
    : CBaseDialog(parent), m_pPicture(new QLabel(this))
{
    m_pPicture->setGeometry(RECT_MAIN_WND);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setScaledContents(false);
}

CBaseDialog* CDlgPreviewPictureFullScreen::CreateInstance()
{
    return new CDlgPreviewPictureFullScreen(nullptr);
}

void CDlgPreviewPictureFullScreen::SetData(void* /*data*/)
{
    m_eWindowType = WT_FULL_SCREEN_PICTURE;
    m_vecSoftKey.assign(qSoftKeyBar::BUTTON_COUNT, {});
    for (CSoftKeyBarData& key : m_vecSoftKey) {
        key.title = TranslateText("");
        key.slot = SOFTKEY_SLOT;
        key.receiver = this;
    }
}

void CDlgPreviewPictureFullScreen::Preview()
{
    // The guarded pointer is null before a page is set and again once the page is destroyed.
    if (!m_pDisplay)
        return;
    const std::string picture = m_pDisplay->GetCurrentPicture();
    // With no picture selected the label keeps what it showed before.
    if (!picture.empty())
        ShowPicture(m_pPicture, picture, "CDlgPreviewPictureFullScreen", __LINE__);
}

bool CDlgPreviewPictureFullScreen::eventFilter(QObject* target, QEvent* event)
{
    if (!target || !event)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        UIManager_PutPrivateDlg(this);
        return true;
    }
    // Other events, key releases among them, are passed on.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        Preview();
    else
        UIManager_PutPrivateDlg(this);
    return true;
}
