/*
 * Prepares Qt, opens the idle screen in the main window, and restarts the phone without ending the
 * process. PrepareEnvironment() has to run before the QApplication is built, which reads these
 * settings, and StartShell() after it. sysreboot() waits until the phone is idle and then calls
 * Restart(), which closes the windows, resets the services and loads the language again.
 */
#include "simulator/shell/Shell.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "settings/frame/EntryPoints.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/NetworkChangeObject.h"
#include "simulator/services/Reset.h"
#include "simulator/shell/Fonts.h"
#include "simulator/shell/Idle.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/PhoneStyle.h"

#include <QApplication>

namespace {

// Goes up when a restart begins, not when it is asked for.
int g_rebootCount = 0;

// The offscreen platform complains whenever a window is shown.
void FilterQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    const bool noise = message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR");
    app_log(LOG_SHELL, noise || type == QtDebugMsg ? LEVEL_DETAIL : LEVEL_WARNING, "Qt: %s\n", qUtf8Printable(message));
}

} // namespace

void sim::PrepareEnvironment(bool display)
{
    qputenv("QT_FONT_DPI", "72"); // The pages' point sizes fit their pixel rectangles at no other resolution.
    qputenv("QT_NO_GLIB", "1");   // Only Qt's own event dispatcher tells when it is really idle.
    if (!display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setDesktopSettingsAware(false);
    qInstallMessageHandler(FilterQtMessage);
}

void sim::StartShell()
{
    // An open window means that the shell has been started.
    if (!OpenWindows().empty())
        return;
    QApplication::setStyle(new PhoneStyle);
    InstallFonts();
    ApplyLanguage();
    GetThemeManager()->LoadTheme(THEME_FOLDER);
    // The classes must be registered before the idle screen is created by its class name below.
    SettingUI_RegisterDlgClass();
    Idle_RegisterDlgClass();

    CMainWnd* mainWnd = GetMainWndInstance();
    mainWnd->setWindowTitle("Phone simulator");
    mainWnd->setFixedSize(mainWnd->size());
    mainWnd->setAttribute(Qt::WA_Moved, false); // Where the window goes is up to the desktop.
    ShowWindow(UIManager_CreatePrivateDlg("CDlgIdleScreen", "CDlgIdleScreen", true));
    mainWnd->show();
    mainWnd->activateWindow();
    // Qt gives keyboard focus only within the active window, and off-screen there is no window
    // manager to activate one.
    QApplication::setActiveWindow(mainWnd);
    StartInputRouting();
}

void sim::StopShell()
{
    UIManager_ReturnToIdle(true);
}

void sim::ApplyLanguage()
{
    GetLanguageHelper()->UninitializeLangHelper();
    GetLanguageHelper()->InitializeLangHelper(configParser_GetConfigString("LanguageGuiLang").c_str());
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

void sim::Restart()
{
    // The windows go first, so that none is still open on the services while they are reset.
    UIManager_ReturnToIdle(true);
    ResetServices();
    GetNetworkChangeObjectInstance()->ClearChangeFlag();
    GetMainWndInstance()->SetVolumeBarVisible(false);
    ApplyLanguage();
    UIManager_UpdateWnd(UIManager_GetTopWindow());
}

int sim::RebootCount()
{
    return g_rebootCount;
}

void sysreboot(int reason)
{
    app_log(LOG_SHELL, LEVEL_WARNING, "Rebooting (reason %d)\n", reason);
    // The caller may be a page in the middle of an action. Waiting lets it return before its
    // window is closed.
    sim::CallWhenIdle([] {
        ++g_rebootCount;
        sim::Restart();
    });
}
