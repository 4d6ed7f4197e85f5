// Calls a function whenever a widget stops being shown, hidden itself or with the window that holds it, for as long
// as it lives. A box that belongs to a page goes with it this way: it never stands over a page that has nothing to do
// with it, nor waits for an answer that is dropped for a page that is not in front.
#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

class WhenHidden : public QObject
{
public:
    WhenHidden(QWidget* widget, std::function<void()> hidden) : m_hidden(std::move(hidden))
    {
        if (widget)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject* /*target*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_hidden();
        return false;
    }

private:
    std::function<void()> m_hidden;
};
