#include "platform/DsskeyWidgets.h"

#include "platform/Config.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/shell/Notes.h"
#include "simulator/widgets/Look.h"

#include <QElapsedTimer>
#include <QPainter>

namespace {

constexpr int CAPTION_POINTS = 16;
constexpr int CAPTION_PADDING = 8;
constexpr int ICON_WIDTH = 40;
constexpr int LONG_PRESS_MS = 800;

} // namespace

qDsskeyButton::qDsskeyButton(int keyIndex, QWidget* parent) : qUIPushButton(parent), m_iKeyIndex(keyIndex)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(sim::Font(CAPTION_POINTS));
}

void qDsskeyButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintPicture(painter);

    QRect caption = rect().adjusted(CAPTION_PADDING, 2, -CAPTION_PADDING, -2);
    const std::string& icon = m_pageStateIcons[isDown() ? 2 : hasFocus() ? 1 : 0];
    if (!icon.empty()) {
        sim::DrawIcon(painter, QRect(CAPTION_PADDING, 0, ICON_WIDTH, height()), icon);
        caption.setLeft(CAPTION_PADDING + ICON_WIDTH);
    }
    painter.setPen(TextColor());
    sim::DrawFittedText(painter, caption, Qt::AlignCenter, text());
}

void CDsskeyFeatureAction::OnAction(int /*keyIndex*/)
{
    sim::ShowNotSimulated("Calls");
}

void CDsskeyLongClickAction::OnAction(int keyIndex)
{
    SettingUI_OpenDsskeyConfigPage(keyIndex);
}

void CDsskeyDataDelegateBase::RefreshAllDsskeyData(int /*first*/, int /*count*/)
{
    if (m_pFrame)
        m_pFrame->RefreshAllDsskey();
}

QString CDsskeyDataDelegateBase::GetCaption(int keyIndex) const
{
    return QString::fromStdString(configParser_GetConfigString("LineKey" + std::to_string(keyIndex + 1) + ".Label"));
}

qDsskeyFrame::qDsskeyFrame(QWidget* parent) : QFrame(parent) {}

void qDsskeyFrame::AddDsskeyBtn(qDsskeyButton* button)
{
    m_buttons.push_back(button);
    const auto held = std::make_shared<QElapsedTimer>();
    connect(button, &QAbstractButton::pressed, this, [held] { held->start(); });
    connect(button, &QAbstractButton::clicked, this, [this, button, held] {
        const auto& action =
            m_pLongPressAction && held->hasExpired(LONG_PRESS_MS) ? m_pLongPressAction : m_pClickAction;
        if (action)
            action->OnAction(button->GetKeyIndex());
    });
}

void qDsskeyFrame::AddUIPushBtn(qUIPushButton* button, QObject* receiver, const char* slot)
{
    button->setParent(this);
    connect(button, SIGNAL(clicked()), receiver, slot);
}

void qDsskeyFrame::RefreshAllDsskey()
{
    if (!m_pDelegate)
        return;
    for (qDsskeyButton* button : m_buttons)
        button->setText(m_pDelegate->GetCaption(button->GetKeyIndex()));
}

void qDsskeyFrame::showEvent(QShowEvent* /*event*/)
{
    RefreshAllDsskey();
}
