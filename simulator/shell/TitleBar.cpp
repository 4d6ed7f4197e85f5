/*
 * Paints a title strip from stored values: background, account or left text, centred title, clock
 * and lock icon. The setters store a value and ask for a repaint, and paintEvent reads everything
 * afresh, so several changes in a row can share one repaint. A press on the left area doesn't
 * change the account here: it emits SelectAccount and leaves the choice to whoever listens.
 */
#include "platform/ScreenFrame.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/KeyGuard.h"
#include "simulator/services/Accounts.h"
#include "simulator/shell/Clock.h"
#include "simulator/widgets/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRect RECT_LEFT_ICON(8, 0, 32, 43);
constexpr QRect RECT_LEFT_TEXT(44, 0, 170, 43);
constexpr QRect RECT_TITLE(160, 0, 480, 43);
constexpr QRect RECT_CLOCK(690, 0, 96, 43);
constexpr int STATUS_ICON_WIDTH = 32;
constexpr int SIDE_POINTS = 17;

} // namespace

CTitleBar::CTitleBar(QWidget* parent) : QWidget(parent)
{
    sim::RepaintWithClock(this);
}

void CTitleBar::SetBackgroundImage(const std::string& picture)
{
    m_strBackground = picture;
    update();
}

void CTitleBar::SetTitleInfo(const TitleInfo& info)
{
    // update() only schedules the repaint, so asking for it before m_info is assigned still paints
    // the new values.
    if (std::tie(info.left, info.mid, info.right) != std::tie(m_info.left, m_info.mid, m_info.right))
        update();
    m_info = info;
}

void CTitleBar::SetMidAreaType(int type)
{
    SetTitleInfo({m_info.left, type, m_info.right});
}

void CTitleBar::SetTitle(const QString& title)
{
    if (std::exchange(m_strTitle, title) != title)
        update();
}

void CTitleBar::SetSelectAccountID(int accountId)
{
    m_iAccountId = accountId;
    update();
}

void CTitleBar::SetLeftAreaIcon(const QString& picture)
{
    m_strLeftIcon = picture;
    update();
}

void CTitleBar::SetLeftAreaText(const QString& text)
{
    m_strLeftText = text;
    update();
}

int CTitleBar::ShownAccount() const
{
    // The default account is looked up on each call, not stored, so a changed default shows at the
    // next repaint.
    return sim::IsAccountId(m_iAccountId) ? m_iAccountId : CAccountManager::GetInstance()->GetDefaultAccountID();
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (m_info.left != TitleInfo::LEFT_ACCOUNT || event->x() > RECT_LEFT_TEXT.right())
        return;
    // Tries the other accounts in ascending order, wrapping round, and stops at the first valid
    // one: if MAX_ACCOUNT_NUM were 4 and account 2 shown, the order would be 3, 0, 1. With no
    // other valid account, nothing is emitted.
    for (int step = 1; step < MAX_ACCOUNT_NUM; ++step) {
        if (const int next = (ShownAccount() + step) % MAX_ACCOUNT_NUM; sim::IsValidAccount(next)) {
            emit SelectAccount(next);
            return;
        }
    }
}

void CTitleBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPicture(painter, rect(), m_strBackground);
    if (m_info.mid == TitleInfo::MID_TITLE)
        sim::DrawFittedText(painter, RECT_TITLE, Qt::AlignCenter, m_strTitle);

    painter.setFont(sim::Font(SIDE_POINTS));
    sim::DrawIcon(painter, RECT_LEFT_ICON,
                  IsAccountShown() ? ThemePath("common/icon/title_account.png") : m_strLeftIcon.toStdString());
    sim::DrawFittedText(painter, RECT_LEFT_TEXT, Qt::AlignVCenter, GetShownLeftText());
    PaintStatus(painter);
}

bool CTitleBar::IsAccountShown() const
{
    return m_info.left == TitleInfo::LEFT_ACCOUNT && sim::IsValidAccount(ShownAccount());
}

QString CTitleBar::GetShownLeftText() const
{
    return IsAccountShown() ? QString::fromStdString(sim::AccountName(ShownAccount())) : m_strLeftText;
}

QString CTitleBar::GetShownText() const
{
    return m_info.mid == TitleInfo::MID_TITLE && !m_strTitle.isEmpty() ? m_strTitle : GetShownLeftText();
}

void CTitleBar::PaintStatus(QPainter& painter) const
{
    const bool clock = IsClockShown();
    if (clock)
        sim::DrawFittedText(painter, RECT_CLOCK, Qt::AlignRight | Qt::AlignVCenter, sim::ClockText());
    if (keyGuard_IsLock()) {
        // The lock stands left of the clock, or in its place when there is none: its x is 690 - 32
        // = 658 or 785 - 32 = 753, as QRect::right() is left + width - 1.
        const int right = clock ? RECT_CLOCK.left() : RECT_CLOCK.right();
        sim::DrawIcon(painter, QRect(right - STATUS_ICON_WIDTH, 0, STATUS_ICON_WIDTH, height()),
                      ThemePath("common/icon/title_lock.png"));
    }
}
