// A state of the phone that a page sets only while the user has it in front: a previewed backlight, contrast or ring,
// silenced key clicks, closed backlight events. However the page goes (closed, covered, destroyed), the state is undone
// and the phone is as stored again; a restart finds it so too, since no shell keeps these states in its store.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class TemporaryState : public QObject
{
public:
    // `undo` brings back the stored state. It must not use the page, which may be half destroyed when it runs.
    TemporaryState(QWidget* page, std::function<void()> undo);
    ~TemporaryState() override;

    // Applies the state, unless the page has been hidden since it was last shown. Once set, it is undone as soon as the
    // page is hidden, with its window or on its own, or destroyed.
    void Set(const std::function<void()>& apply);
    // Does nothing unless the state is set.
    void Undo();
    bool IsSet() const { return m_bSet; }

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    QWidget* const m_pPage;
    const std::function<void()> m_undo;
    bool m_bSet = false;
    bool m_bHidden = false;
};
