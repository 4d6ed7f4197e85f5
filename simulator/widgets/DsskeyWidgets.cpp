/*
 * Draws key buttons and routes their clicks through the frame that holds them. The frame times
 * each press and hands the button's key index to its click or long-press action; it asks its
 * delegate for the captions whenever it is shown or told to refresh. The settings variants add
 * keyboard focus: their buttons ignore key presses, which so pass up to the frame, and the frame
 * moves the focus over the grid.
 */
#include "platform/DsskeyWidgets.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/shell/Notes.h"
#include "simulator/widgets/Look.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int CAPTION_POINTS = 16;
constexpr int CAPTION_PADDING = 8;
constexpr int ICON_WIDTH = 40;
// Left and Right step by this many buttons, so the buttons must be added column by column, six to
// a column.
constexpr int GRID_ROWS = 6;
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
    // Pressed wins over focused: slot 2 is for a button held down, 1 for one with focus, 0 for
    // neither.
    const std::string& icon = m_pageStateIcons[isDown() ? 2 : hasFocus() ? 1 : 0];
    if (!icon.empty()) {
        sim::DrawIcon(painter, QRect(CAPTION_PADDING, 0, ICON_WIDTH, height()), icon);
        // Only the left edge moves, so the text is centred in what the icon leaves: at a width of
        // 200 it runs from 48 to 191 instead of from 8.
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

qDsskeyFrame::qDsskeyFrame(QWidget* parent) : QFrame(parent) {}

void qDsskeyFrame::AddDsskeyBtn(qDsskeyButton* button)
{
    m_buttons.push_back(button);
    // One timer for each button, shared by both lambdas and kept alive by their connections. A
    // click comes at the release, so the time since the press is how long the button was held.
    const auto held = std::make_shared<QElapsedTimer>();
    connect(button, &QAbstractButton::pressed, this, [held] { held->start(); });
    connect(button, &QAbstractButton::clicked, this, [this, button, held] {
        // The actions are read at the click, so they may be set after the buttons are added. Held
        // for 900 ms, a button runs the long-press action; without one, the click action runs
        // however long the press was.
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

qDsskeySettingButton::qDsskeySettingButton(int keyIndex, QWidget* parent) : qDsskeyButton(keyIndex, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void qDsskeySettingButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPanel(painter, rect(), sim::FIELD, sim::OUTLINE);
    if (isDown() || hasFocus())
        sim::DrawPicture(painter, rect(), m_strPressedPic);
    sim::DrawFittedText(painter, rect().adjusted(CAPTION_PADDING, 2, -CAPTION_PADDING, -2), Qt::AlignCenter, text());
}

void qDsskeySettingButton::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // The arrow keys are the frame's.
}

qSettingDsskeyFrame::qSettingDsskeyFrame(QWidget* parent) : qDsskeyFrame(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void qSettingDsskeyFrame::focusInEvent(QFocusEvent* /*event*/)
{
    if (!GetButtons().empty())
        GetButtons().front()->setFocus(Qt::OtherFocusReason);
}

void qSettingDsskeyFrame::keyPressEvent(QKeyEvent* event)
{
    static const std::map<int, int> steps = {
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_Left, -GRID_ROWS}, {Qt::Key_Right, GRID_ROWS}};
    const std::vector<qDsskeyButton*>& buttons = GetButtons();
    const auto step = steps.find(event->key());
    const auto current = std::find(buttons.begin(), buttons.end(), focusWidget());
    if (step == steps.end() || current == buttons.end())
        return;
    // There is no wrapping: Right from button 4 goes to 10, or nowhere if there are only 9
    // buttons. Down from 5 goes to 6, the top of the next column.
    const auto next = current - buttons.begin() + step->second;
    if (next >= 0 && next < static_cast<int>(buttons.size()))
        buttons[next]->setFocus(Qt::OtherFocusReason);
}

void CDsskeySettingAction::OnAction(int keyIndex)
{
    BaseUI_CreateSubPage("OpenSubPage(line_key_item_" + std::to_string(keyIndex) + ")", 0);
}

QString CDsskeyDataDelegateSetting::GetCaption(int keyIndex) const
{
    const QString caption = CDsskeyDataDelegateBase::GetCaption(keyIndex);
    return caption.isEmpty() ? TranslateText("Key") + ' ' + QString::number(keyIndex + 1) : caption;
}
