// How the main window is built.
#include "settings/frame/MainWnd.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/DsskeyWidgets.h"
#include "platform/SoftKeyBar.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/frame/WidgetUtility.h"

#include <QCoreApplication>

namespace {

constexpr QRect RECT_SOFTKEYBAR(QPoint(160, 390), QPoint(639, 479));
constexpr QRect RECT_STATUSBAR(QPoint(0, 0), QPoint(799, 42));
constexpr QRect RECT_BACK_BUTTON(QPoint(5, 390), QPoint(154, 479));
constexpr QRect RECT_HOME_BUTTON(QPoint(645, 390), QPoint(794, 479));
constexpr QRect RECT_DSSKEYFRAME_L(QPoint(0, 50), QPoint(159, 389));
constexpr QRect RECT_DSSKEYFRAME_R(QPoint(644, 50), QPoint(803, 389));
constexpr QSize DSSKEY_SIZE(156, 55);
constexpr int DSSKEY_STEP = 57;

struct DsskeyColumn
{
    QRect rect;
    int firstKey;
    int firstPlace; // among all keys, counted down the columns
    int count;
};

constexpr DsskeyColumn LEFT_COLUMN = {RECT_DSSKEYFRAME_L, 0, 0, 6};
constexpr DsskeyColumn RIGHT_COLUMN = {RECT_DSSKEYFRAME_R, 6, 24, 5};

constexpr unsigned MESSAGES[] = {MSG_MAIN_WND_IGNORED, MSG_BACKGROUND_CHANGED, BROAD_MSG_SPHONE_RESETFACTORY,
                                 MSG_FORCE_RELAYOUT,   MSG_RETRIEVE_FAILED,    MSG_FIRMWARE_UPDATE};

qUIPushButton* CreateCornerButton(QWidget* parent, const char* picture, const QRect& rect)
{
    auto* button = new qUIPushButton(parent);
    button->m_strNormalPic = button->m_strPressedPic = button->m_strDisabledPic = ThemePath(picture);
    button->m_strPressedBackground = ThemePath("common/button/btn_press.png");
    button->setGeometry(rect);
    return button;
}

qDsskeyButton* CreateDsskeyButton(int keyIndex, int row, QWidget* parent)
{
    auto* button = new qDsskeyButton(keyIndex, parent);
    button->m_strNormalPic = button->m_strDisabledPic = ThemePath("common/dss/dss_btn_normal.png");
    button->m_strPressedPic = ThemePath("common/dss/dss_btn_enable.png");
    button->setGeometry(QRect(QPoint(0, row * DSSKEY_STEP), DSSKEY_SIZE));
    button->setTextColor(Qt::black);
    return button;
}

qDsskeyFrame* CreateDsskeyColumn(QWidget* parent, const DsskeyColumn& column)
{
    auto* frame = new qDsskeyFrame(parent);
    frame->setGeometry(column.rect);
    for (int row = 0; row < column.count; ++row)
        frame->AddDsskeyBtn(CreateDsskeyButton(column.firstKey + row, row, frame));
    frame->SetBtnClickAction(new CDsskeyFeatureAction);
    frame->SetBtnLongPressAction(new CDsskeyLongClickAction);

    auto* delegate = new CDsskeyDataDelegateBase;
    frame->SetDataDelegate(delegate);
    delegate->BindDsskeyFrame(frame);
    delegate->RefreshAllDsskeyData(column.firstPlace, column.count);
    frame->RefreshAllDsskey();
    frame->hide();
    return frame;
}

} // namespace

CMainWnd::CMainWnd()
{
    setObjectName("CMainWnd");
    SetWndSize();
    InitWidget();

    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CMainWnd::CheckStateTimer);
    SetCheckTimerActive(true);
}

CMainWnd::~CMainWnd()
{
    for (const unsigned id : MESSAGES)
        EtlMsgHandler_UnregisterMsgHandle(id, id, MainWndMessage);
}

void CMainWnd::SetWndSize()
{
    setGeometry(RECT_MAIN_WND);
}

void CMainWnd::InitWidget()
{
    m_background.setParent(this);
    m_background.setGeometry(RECT_MAIN_WND);
    qWidgetUtility::SetBackGround(&m_background, ThemePath("Theme1/background_normal.png").c_str(), false);
    m_background.lower();

    m_pSoftKeyBar = new qSoftKeyBar(this);
    m_pSoftKeyBar->setGeometry(RECT_SOFTKEYBAR);

    m_pTitleBar = new CTitleBar(this);
    m_pTitleBar->setGeometry(RECT_STATUSBAR);
    m_pTitleBar->SetBackgroundImage(ThemePath("Theme1/titlebar.png"));
    connect(m_pTitleBar, &CTitleBar::SelectAccount, this, &CMainWnd::OnTitleBarSelectAccount);
    SetWgtFontColor(m_pTitleBar, FONT_TITLE, Qt::color0);
    m_pTitleBar->hide();

    InitVolumeBar();

    m_pBackButton = CreateCornerButton(this, "common/button/btn_back.png", RECT_BACK_BUTTON);
    connect(m_pBackButton, &QAbstractButton::clicked, this, &CMainWnd::OnBackBtnClick);
    m_pHomeButton = CreateCornerButton(this, "common/button/btn_home.png", RECT_HOME_BUTTON);
    connect(m_pHomeButton, &QAbstractButton::clicked, this, &CMainWnd::OnHomeBtnClick);

    InitDsskeyFrame();

    for (const unsigned id : MESSAGES)
        EtlMsgHandler_RegisterMsgHandle(id, id, MainWndMessage);
}

void CMainWnd::InitVolumeBar()
{
    m_pVolumeBar = new CAutoVolumeBar(this);
    m_pVolumeBar->setGeometry(RECT_VOLUMEBAR);
    SetVolumeBarVisible(false);
}

void CMainWnd::InitDsskeyFrame()
{
    m_pDsskeyFrame_L = CreateDsskeyColumn(this, LEFT_COLUMN);
    m_pDsskeyFrame_R = CreateDsskeyColumn(this, RIGHT_COLUMN);
    m_pDsskeyFrame_R->setObjectName("DsskeyFrame_R");

    m_pPageButton = CreateDsskeyButton(-1, RIGHT_COLUMN.count, nullptr);
    m_pPageButton->setText(TranslateText("Dss Key"));
    m_pDsskeyFrame_R->AddUIPushBtn(m_pPageButton, this, SLOT(OnDssKeyPageAction()));
    DrawPageButton(false);
}

CMaskFrame* CMainWnd::GetMaskFrame()
{
    if (!m_pMaskFrame) {
        m_pMaskFrame = new CMaskFrame(this);
        m_pMaskFrame->setGeometry(RECT_MAIN_WND);
        m_pMaskFrame->hide();
    }
    return m_pMaskFrame;
}

CMainWnd* GetMainWndInstance()
{
    static CMainWnd* instance = nullptr;
    if (!instance) {
        instance = new CMainWnd;
        qAddPostRoutine([] { delete instance; });
    }
    return instance;
}
