#include "settings/pages/common/TemporaryState.h"

#include <QEvent>
#include <QWidget>

TemporaryState::TemporaryState(QWidget* page, std::function<void()> undo) : m_pPage(page), m_undo(std::move(undo))
{
    m_pPage->installEventFilter(this);
}

TemporaryState::~TemporaryState()
{
    Undo();
}

void TemporaryState::Set(const std::function<void()>& apply)
{
    if (m_bHidden)
        return;
    m_bSet = true;
    apply();
}

void TemporaryState::Undo()
{
    if (std::exchange(m_bSet, false))
        m_undo();
}

bool TemporaryState::eventFilter(QObject* /*target*/, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        m_bHidden = event->type() == QEvent::Hide;
    if (m_bHidden)
        Undo();
    return false;
}
