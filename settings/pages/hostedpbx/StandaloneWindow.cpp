#include "settings/pages/hostedpbx/StandaloneWindow.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/Keypad.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/WidgetUtility.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

CStandaloneWindow::CStandaloneWindow(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    m_uFlags |= WF_STANDALONE;
    qWidgetUtility::SetBackGround(this, ThemePath("common/widget/subpage_bg.png").c_str(), false);
    m_pFrameList->SetItemSelectBG(ThemePath("common/widget/subpage_select_bg.png").c_str());
}

void CStandaloneWindow::PlaceList(const QRect& rect)
{
    m_pFrameList->SetRect(rect.x(), rect.y(), rect.width(), rect.height());
}

void CStandaloneWindow::RedrawSoftkeys()
{
    GetSoftkeyData(m_vecSoftKey);
    GetMainWndInstance()->DrawSoftkey(this);
    GetMainWndInstance()->DisplayIMESoftkey(focusWidget());
}

bool CStandaloneWindow::IsEditing() const
{
    QWidget* focus = focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus);
}

bool CStandaloneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched || !event)
        return false;
    if (event->type() != QEvent::KeyPress || !isChildOf(watched, this))
        return CDlgBaseSubPage::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == KEY_CANCEL) {
        QWidget* focus = focusWidget();
        if (!qobject_cast<QComboBox*>(focus) || focus == watched)
            OnAction("Back");
        return true;
    }
    if (key == KEY_OK) {
        OnAction("SaveData");
        return true;
    }
    return CDlgBaseSubPage::eventFilter(watched, event);
}

void CStandaloneWindow::OnRefreshSoftkey()
{
    RedrawSoftkeys();
}

void CStandaloneWindow::OnProcessPageAction(const QString& action)
{
    OnAction(action);
}

bool CStandaloneWindow::RunInputAction(const QString& action)
{
    if (action == "IME")
        GetMainWndInstance()->SwitchNextIMEName(focusWidget());
    else if (action == "IMEDELETE")
        qOnBackspaceClicked(this);
    else
        return false;
    return true;
}
