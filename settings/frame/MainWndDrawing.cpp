// How the main window frames a window.
#include "settings/frame/MainWnd.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/DsskeyWidgets.h"
#include "platform/FileSystem.h"
#include "platform/SoftKeyBar.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/ScreenLayout.h"

#include <QComboBox>
#include <QFile>
#include <QTextEdit>

namespace {

constexpr QRect RECT_OTHER(100, 90, 600, 300);
constexpr int DIVIDED_BAR_LIFT = 2;

enum CornerButtons : unsigned { NO_BUTTONS = 0, BACK = 1, HOME = 2 };

struct WindowFrame
{
    EWindowType type;
    QRect geometry;
    unsigned buttons;
    const char* screenName; // for /tmp/currentScreen
};

constexpr WindowFrame WINDOW_FRAMES[] = {
    {WT_IDLE, RECT_IDLE, NO_BUTTONS, "idle"},
    {WT_SUB_PAGE, RECT_SETTING, BACK | HOME, "subpage"},
    {WT_TALK, RECT_TALK_FRAME, NO_BUTTONS, "talk"},
    {WT_PANEL, RECT_OTHER, BACK | HOME, nullptr},
    {WT_CONTACT_LIST, RECT_DIRECTORY, NO_BUTTONS, nullptr},
    {WT_DIRECTORY, RECT_DIRECTORY, BACK | HOME, "directory"},
    {WT_CALL_LOG, RECT_DIRECTORY, BACK | HOME, "calllog"},
    {WT_MESSAGE, RECT_MESSAGE, NO_BUTTONS, nullptr},
    {WT_MENU, RECT_MENU, BACK | HOME, "menu"},
    {WT_SUB_MENU, RECT_SETTING, BACK | HOME, "submenu"},
    {WT_XML_BROWSER, RECT_XML_BROWSER_DIALOG, BACK | HOME, nullptr},
    {WT_ZERO_TOUCH, RECT_ZERO, BACK, "zerosptouch"},
    {WT_FULL_SCREEN, RECT_MAIN_WND, NO_BUTTONS, nullptr},
    {WT_FULL_SCREEN_PICTURE, RECT_MAIN_WND, NO_BUTTONS, nullptr},
    {WT_DSSKEY, RECT_DSSKEY, BACK | HOME, nullptr},
    {WT_FULL_SCREEN_TIMED, RECT_MAIN_WND, BACK | HOME, nullptr},
    {WT_FULL_SCREEN_PERMANENT, RECT_MAIN_WND, NO_BUTTONS, nullptr},
};

WindowFrame FrameOf(EWindowType type)
{
    for (const WindowFrame& frame : WINDOW_FRAMES) {
        if (frame.type == type)
            return frame;
    }
    return {type, RECT_OTHER, NO_BUTTONS, nullptr};
}

bool HasButton(const CBaseDialog* window, CornerButtons button)
{
    return window && (FrameOf(window->GetWindowType()).buttons & button) != 0;
}

// The softkeys that take a place on the bar, by position.
std::vector<CSoftKeyBarData> Placed(std::vector<CSoftKeyBarData> keys)
{
    keys.erase(std::remove_if(keys.begin(), keys.end(), std::mem_fn(&CSoftKeyBarData::IsBlank)), keys.end());
    return keys;
}

bool IsInTopWindow(QWidget* widget)
{
    return isChildOf(widget, UIManager_GetTopWindow());
}

bool LookAndActAlike(const CSoftKeyBarData& one, const CSoftKeyBarData& other)
{
    return one.shown == other.shown && one.action == other.action && one.title == other.title &&
           one.slot == other.slot && one.icon == other.icon && one.receiver == other.receiver;
}

// Gives the input method's two keys the titles that the focused field asks for.
void TitleInputKeys(std::vector<CSoftKeyBarData>& keys, QWidget* focus)
{
    const bool edit = IsEditField(focus);
    for (CSoftKeyBarData& key : keys) {
        if (key.action == "IME")
            key.title = edit ? toQString(qGetCurrentIMETitle(focus)) : QString();
        else if (key.action == "IMEDELETE")
            key.title = TranslateText(edit ? "Delete" : qobject_cast<QComboBox*>(focus) ? "Switch" : "");
    }
}

} // namespace

void CMainWnd::UpdateWnd(CBaseDialog* window)
{
    if (!window)
        return;
    RestartCheckTimer(window);
    DrawSoftkey(window);
    DrawTitle(window);
    DrawPrivateDlg(window);
    DrawBackGround(window);
    DrawLinekey(window);
    DrawHomeButton(window);
    DrawBackButton(window);
    DrawVolumeBar(window);
    window->UpdateWnd();
}

void CMainWnd::DrawSoftkey(CBaseDialog* window)
{
    if (!window || window != UIManager_GetTopWindow())
        return;
    std::vector<CSoftKeyBarData> keys;
    window->GetSoftkey(keys);
    keys = Placed(std::move(keys));
    if (IsInTopWindow(window->focusWidget()))
        TitleInputKeys(keys, window->focusWidget());

    const SoftkeyType style = window->GetSoftkeySoftkeyType();
    m_pSoftKeyBar->SetSoftkeyType(style == SOFTKEY_STYLE_IDLE ? qSoftKeyBar::BAR_IDLE : qSoftKeyBar::BAR_NORMAL);
    if (style == SOFTKEY_STYLE_IDLE) {
        const char* const background = "common/softkey/softkey_idle_background.png";
        PlaceSoftKeyBar(ThemeImage(background), RECT_MAIN_WND.height());
        m_pSoftKeyBar->SetBackground(ThemePath(background), {});
        m_pSoftKeyBar->SetAllBtn3StatePic({}, ThemePath("common/softkey/softkey_idle_shadow.png"), {});
    } else if (style == SOFTKEY_STYLE_PLAIN) {
        const std::string picture = ThemePath("Theme1/softkey_normal.png");
        m_pSoftKeyBar->SetAllBtn3StatePic(picture, picture, picture);
        m_pSoftKeyBar->SetBackground({}, {});
    } else {
        const char* const background = "common/softkey/softkey_divide_background.png";
        PlaceSoftKeyBar(ThemeImage(background), RECT_MAIN_WND.height() - DIVIDED_BAR_LIFT);
        m_pSoftKeyBar->SetBackground(ThemePath(background), ThemePath("common/softkey/softkey_divide_line.png"));
        m_pSoftKeyBar->SetAllBtn3StatePic({}, ThemePath("common/softkey/softkey_divide_clicked.png"), {});
    }

    RefreshSoftKeyBar(keys);
    m_pSoftKeyBar->ResetBtnStatus();
    m_pSoftKeyBar->setVisible(window->IsShowSoftkey());
}

void CMainWnd::PlaceSoftKeyBar(const QPixmap& picture, int bottom)
{
    if (!picture.isNull()) {
        m_pSoftKeyBar->setGeometry((RECT_MAIN_WND.width() - picture.width()) / 2, bottom - picture.height(),
                                   picture.width(), picture.height());
    }
}

void CMainWnd::RefreshSoftkey()
{
    DrawSoftkey(UIManager_GetTopWindow());
}

void CMainWnd::RefreshSoftKeyBar(const std::vector<CSoftKeyBarData>& keys)
{
    const std::vector<CSoftKeyBarData> placed = Placed(keys);
    for (int position = 0; position < qSoftKeyBar::BUTTON_COUNT; ++position) {
        if (position < static_cast<int>(placed.size()))
            RefreshSoftKeyBar(position, placed[position]);
        else
            ClearSoftkey(position);
    }
}

// Every focus move asks for the softkeys again, and mostly gets what the bar shows already: only a button whose key
// changed is handed to the bar.
void CMainWnd::RefreshSoftKeyBar(int position, const CSoftKeyBarData& key)
{
    if (position < 0 || position >= qSoftKeyBar::BUTTON_COUNT || LookAndActAlike(m_barKeys[position], key))
        return;
    m_barKeys[position] = key;
    m_pSoftKeyBar->SetButton(position, key.action, key.title, key.receiver, key.slot);
    m_pSoftKeyBar->SetIconPath(position, key.icon);
    if (key.shown)
        m_pSoftKeyBar->SetButtonShow(position);
    else
        m_pSoftKeyBar->SetButtonHide(position);
}

// A place that no key takes shows nothing and leads nowhere; it stays shown or hidden as it was.
void CMainWnd::ClearSoftkey(int position)
{
    CSoftKeyBarData blank;
    blank.shown = m_barKeys[position].shown;
    if (LookAndActAlike(m_barKeys[position], blank))
        return;
    m_barKeys[position] = blank;
    m_pSoftKeyBar->SetButton(position, {}, {}, nullptr, {});
    m_pSoftKeyBar->SetIconPath(position, {});
}

void CMainWnd::RetitleSoftkeys(const char* action, const std::function<QString()>& title)
{
    std::vector<CSoftKeyBarData> keys;
    UIManager_GetTopWindow()->GetSoftkey(keys);
    int position = 0;
    for (CSoftKeyBarData& key : Placed(std::move(keys))) {
        if (key.action == action) {
            key.title = title();
            RefreshSoftKeyBar(position, key);
        }
        ++position;
    }
}

void CMainWnd::DisplayIMESoftkey(QWidget* focus)
{
    if (!IsInTopWindow(focus))
        return;
    std::vector<CSoftKeyBarData> keys;
    UIManager_GetTopWindow()->GetSoftkey(keys);
    keys = Placed(std::move(keys));
    TitleInputKeys(keys, focus);
    for (int position = 0; position < static_cast<int>(keys.size()); ++position) {
        if (keys[position].action == "IME" || keys[position].action == "IMEDELETE")
            RefreshSoftKeyBar(position, keys[position]);
    }
}

void CMainWnd::SwitchNextIMEName(QWidget* field)
{
    if (IsEditField(field) && IsInTopWindow(field))
        RetitleSoftkeys("IME", [field] { return toQString(qShift2NextIME(field)); });
}

bool IsEditField(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

void CMainWnd::DrawTitle(CBaseDialog* window)
{
    if (!window)
        return;
    TitleInfo info;
    if (!window->IsShowTitle(info)) {
        m_pTitleBar->hide();
        return;
    }
    m_pTitleBar->SetTitleInfo(info);
    m_pTitleBar->SetTitle(info.mid == TitleInfo::MID_TITLE ? window->GetWindowTitle() : QString());
    if (MsgBox_GetPopupBoxCount() == 0)
        m_pTitleBar->raise();
    m_pTitleBar->show();
    window->AfterShowTitle();
}

void CMainWnd::SetTitle(const QString& text)
{
    m_pTitleBar->SetMidAreaType(TitleInfo::MID_TITLE);
    m_pTitleBar->SetTitle(text);
    if (!text.isEmpty() && MsgBox_GetPopupBoxCount() == 0)
        m_pTitleBar->raise();
    m_pTitleBar->show();
}

void CMainWnd::SetTitle(const QString& text, CBaseDialog* window)
{
    if (!window || window != UIManager_GetTopWindow())
        return;
    window->SetWindowTitle(text);
    DrawTitle(window);
}

// The window is a child widget, active whenever the main window is, so there is only its place in front to see to.
void CMainWnd::DrawPrivateDlg(CBaseDialog* window)
{
    if (!window)
        return;
    if (window->parentWidget() != this)
        window->setParent(this);
    window->setGeometry(FrameOf(window->GetWindowType()).geometry);
    window->raise();
    window->show();
}

void CMainWnd::DrawBackGround(CBaseDialog* window)
{
    if (!window)
        return;
    const QPixmap custom = window->GetCustomBackGround();
    const QPixmap& picture = custom.isNull() ? ThemeImage("Theme1/background_normal.png") : custom;
    QPalette palette = m_background.palette();
    if (palette.window().texture().cacheKey() == picture.cacheKey())
        return;
    palette.setBrush(QPalette::Window, picture);
    m_background.setAutoFillBackground(true);
    m_background.setPalette(palette);
}

void CMainWnd::UpdateBackGround()
{
    DrawBackGround(UIManager_GetTopWindow());
}

void CMainWnd::DrawLinekey(CBaseDialog* window)
{
    bool expanded = false;
    const bool shown = window && window->IsShowDsskey(expanded);
    for (qDsskeyFrame* column : {m_pDsskeyFrame_L, m_pDsskeyFrame_R}) {
        if (shown && UIManager_IsInTalk())
            column->raise();
        column->setVisible(shown);
    }
    if (shown)
        DrawPageButton(expanded);
}

void CMainWnd::DrawPageButton(bool expanded)
{
    const std::string icon =
        ThemePath(expanded ? "common/dss/dss_page_contract.png" : "common/dss/dss_page_expand.png");
    const std::string down =
        ThemePath(expanded ? "common/dss/dss_page_contract_down.png" : "common/dss/dss_page_expand_down.png");
    m_pPageButton->m_pageStateIcons = {icon, icon, down};
    m_pPageButton->update();
}

void CMainWnd::DrawHomeButton(CBaseDialog* window)
{
    if (HasButton(window, HOME))
        ShowHomeButton();
    else
        HideHomeButton();
}

void CMainWnd::DrawBackButton(CBaseDialog* window)
{
    if (HasButton(window, BACK))
        ShowBackButton();
    else
        HideBackButton();
}

void CMainWnd::ShowBackButton()
{
    m_pBackButton->show();
    m_pBackButton->raise();
}

void CMainWnd::HideBackButton()
{
    m_pBackButton->hide();
}

void CMainWnd::ShowHomeButton()
{
    m_pHomeButton->show();
    m_pHomeButton->raise();
}

void CMainWnd::HideHomeButton()
{
    m_pHomeButton->hide();
}

void CMainWnd::DrawVolumeBar(CBaseDialog* /*window*/)
{
    m_pVolumeBar->raise();
}

void CMainWnd::WndType(const EWindowType& type)
{
    const char* const name = FrameOf(type).screenName;
    if (!name)
        return;
    const QByteArray text = QByteArray("currentPage=") + name + '\n';
    QFile record(MapPhonePath("/tmp/currentScreen"));
    if (text == m_recordedScreen && record.exists())
        return;
    if (record.open(QIODevice::WriteOnly) && record.write(text) == text.size())
        m_recordedScreen = text;
    else
        m_recordedScreen.clear();
}
