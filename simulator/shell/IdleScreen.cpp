#include "platform/IdleScreen.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/SubPage.h"
#include "platform/Telephony.h"
#include "settings/frame/EntryPoints.h"
#include "settings/pages/common/Softkeys.h"
#include "simulator/services/KeyGuard.h"
#include "simulator/services/Reset.h"
#include "simulator/shell/Clock.h"
#include "simulator/shell/Notes.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr QRect RECT_TIME(10, 50, 460, 110);
constexpr QRect RECT_DATE(10, 160, 460, 40);
constexpr QRect RECT_NOTES(10, 215, 460, 120);
constexpr int TIME_POINTS = 84;
constexpr int DATE_POINTS = 24;
constexpr int NOTE_POINTS = 18;

const std::map<IDLE_NOTE, const char*> NOTE_TEXTS = {
    {IDLE_NOTE_NETWORK, "Network unavailable"},
    {IDLE_NOTE_MISSED_CALL, "Missed call"},
    {IDLE_NOTE_VOICE_MAIL, "New voice mail"},
    {IDLE_NOTE_NEW_MESSAGE, "New message"},
    {IDLE_NOTE_CALL_FORWARD, "Call forwarded"},
    {IDLE_NOTE_REMOTE_FAILED, "Remote control failed"},
    {IDLE_NOTE_REMOTE_CONTROL, "Remote control"},
    {IDLE_NOTE_ADAPTER_ADDED, "Bluetooth adapter added"},
    {IDLE_NOTE_ADAPTER_REMOVED, "Bluetooth adapter removed"},
};

// These notes ask for a login, and so open its window.
const std::map<IDLE_NOTE, const char*> NOTE_WINDOWS = {
    {IDLE_NOTE_HOT_DESKING, "hot_desking"},
    {IDLE_NOTE_PROVISIONING_LOGIN, "autop_authority"},
};

IDLE_NOTE g_note = IDLE_NOTE_ANY;
const sim::ResetHook g_reset([] { g_note = IDLE_NOTE_ANY; });

// It has no meta object of its own: the library knows it as CDlgIdleScreen.
class IdleScreen : public CDlgIdleScreen
{
public:
    IdleScreen() : CDlgIdleScreen(nullptr)
    {
        m_eWindowType = WT_IDLE;
        SetSoftkeyType(SOFTKEY_STYLE_IDLE);
        SetSoftkey(m_vecSoftKey[0], "History", "History", "softkey_history.png");
        SetSoftkey(m_vecSoftKey[1], "Directory", "Directory", "softkey_directory.png");
        SetSoftkey(m_vecSoftKey[2], "Status", "Status", "softkey_info.png");
        SetSoftkey(m_vecSoftKey[3], "Menu", "Menu", "softkey_menu.png");
        sim::RepaintWithClock(this);
    }

    void Init() override {}
    void Uninit() override {}

    void OnFocusChanged(bool focused) override
    {
        if (focused)
            setFocus(Qt::OtherFocusReason);
    }

    bool IsShowTitle(TitleInfo& info) override
    {
        info = {TitleInfo::LEFT_ACCOUNT, TitleInfo::MID_NONE, TitleInfo::RIGHT_STATUS};
        return true;
    }

    bool IsShowDsskey(bool& expanded) override
    {
        expanded = false;
        return true;
    }

    bool IsShowVolumeBar(int& /*type*/, int& /*minimum*/, int& /*maximum*/, QRect& /*rect*/,
                         std::string& /*background*/) const override
    {
        return true;
    }

    QPixmap GetCustomBackGround() override
    {
        return GetImageManager()->GetImage(configParser_GetConfigString("Wallpaper").c_str());
    }

    void SetCustomData(VkList<CustomNotify>& notes) override
    {
        m_customNotes = notes;
        update();
    }

    void OnDssKeyPageAction() override
    {
        sim::ShowWindow(UIManager_CreatePrivateDlg("CDlgDsskeyUI", "CDlgDsskeyUI", true));
    }

    bool OnAction(const QString& action) override
    {
        if (action == "History")
            CallLogUI_EnterUI(CALL_LOG_LOCAL, 1);
        else if (action == "Directory")
            sim::ShowNotSimulated("Directory");
        else if (action == "Status")
            SettingUI_OpenStatus();
        else if (action == "Menu")
            NS_MENU::CMenuController::GetInstance()->DoAction(sim::MAIN_MENU);
        return true;
    }

    bool eventFilter(QObject* /*target*/, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == KEY_OK)
            SettingUI_OpenStatus();
        else if (key == KEY_CANCEL)
            GetIdleNoteManagerInstance()->ClosePopupBox(IDLE_NOTE_ANY, true);
        else if (key != Qt::Key_NumberSign || !keyGuard_IsEnable())
            return false;
        else if (!sim::SetKeypadLocked(true))
            app_log(LOG_SHELL, LEVEL_WARNING, "The keypad could not be locked\n");
        return true;
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStringList notes;
        if (keyGuard_IsLock())
            notes << TranslateText("Keypad locked");
        if (NOTE_TEXTS.count(g_note) != 0)
            notes << TranslateText(NOTE_TEXTS.at(g_note));
        for (const CustomNotify& note : m_customNotes)
            notes << QString::fromStdString(note.text);

        QPainter painter(this);
        painter.setPen(sim::WHITE);
        painter.setFont(sim::Font(TIME_POINTS));
        sim::DrawLargeText(painter, RECT_TIME, Qt::AlignCenter, sim::ClockText());
        painter.setFont(sim::Font(DATE_POINTS));
        sim::DrawFittedText(painter, RECT_DATE, Qt::AlignCenter, sim::DateText());
        painter.setFont(sim::Font(NOTE_POINTS));
        sim::DrawFittedText(painter, RECT_NOTES, Qt::AlignHCenter | Qt::TextWordWrap, notes.join('\n'));
    }

private:
    VkList<CustomNotify> m_customNotes;
};

} // namespace

CBaseDialog* CDlgIdleScreen::CreateInstance()
{
    static QPointer<IdleScreen> screen;
    if (!screen)
        screen = new IdleScreen;
    return screen;
}

void CIdleNoteManager::ShowPopupBox(IDLE_NOTE note)
{
    if (const auto window = NOTE_WINDOWS.find(note); window != NOTE_WINDOWS.end()) {
        BaseUI_CreateSubPage(window->second, 0);
        return;
    }
    g_note = note;
    CDlgIdleScreen::CreateInstance()->update();
}

void CIdleNoteManager::ClosePopupBox(IDLE_NOTE note, bool any)
{
    if (any || note == g_note)
        ShowPopupBox(IDLE_NOTE_ANY);
}

CIdleNoteManager* GetIdleNoteManagerInstance()
{
    static CIdleNoteManager manager;
    return &manager;
}
