// The shell's part in the wallpaper pages: a touch on the preview, or OK on it, shows the picture over the whole
// screen.
#include "platform/Keypad.h"
#include "settings/pages/device/DlgDisplayWallpaper.h"
#include "settings/pages/device/DlgPreviewPictureFullScreen.h"
#include "simulator/shell/PageHooks.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr char PREVIEW_CLASS[] = "CDlgPreviewPictureFullScreen";

void OpenFullScreen(CDlgDisplayWallpaper* page)
{
    if (page->GetCurrentPicture().empty())
        return;
    auto* window =
        static_cast<CDlgPreviewPictureFullScreen*>(UIManager_CreatePrivateDlg(PREVIEW_CLASS, PREVIEW_CLASS, true));
    window->SetDisplay(page);
    window->SetData(nullptr);
    window->Preview();
    sim::ShowWindow(window);
}

// Shows that the keypad is on the preview, as it shows it on a button.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget* framed) : QWidget(framed)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(framed->rect());
        framed->installEventFilter(this);
        show();
    }

    bool eventFilter(QObject* /*target*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!parentWidget()->hasFocus())
            return;
        QPainter painter(this);
        sim::DrawFocusRing(painter, rect());
    }
};

class PreviewOpener : public QObject
{
public:
    explicit PreviewOpener(CDlgDisplayWallpaper* page) : QObject(page), m_pPage(page) {}

    bool eventFilter(QObject* /*target*/, QEvent* event) override
    {
        const bool tapped = event->type() == QEvent::MouseButtonRelease;
        const bool pressed = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_OK;
        if (tapped || pressed)
            OpenFullScreen(m_pPage);
        return pressed;
    }

private:
    CDlgDisplayWallpaper* m_pPage;
};

const sim::WindowClass g_fullScreen(PREVIEW_CLASS, [] { return CDlgPreviewPictureFullScreen::CreateInstance(); });

// The keypad reaches the preview as it reaches the arrows.
const sim::AfterOpening g_preview("CDlgDisplayWallpaper", [](CBaseDialog* window, const SubMenuData& /*request*/) {
    auto* page = static_cast<CDlgDisplayWallpaper*>(window);
    QLabel* preview = page->GetPreviewLabel();
    preview->setFocusPolicy(Qt::StrongFocus);
    preview->installEventFilter(new PreviewOpener(page));
    new FocusFrame(preview);
});

} // namespace
