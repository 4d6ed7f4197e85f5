#include "simulator/shell/Idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <vector>

namespace {

// Holds the closed objects until it is safe to delete them, and at the latest until the application goes.
class Graveyard : public QObject
{
public:
    Graveyard() : QObject(qApp)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (thread()->loopLevel() <= 1)
                Empty();
        });
    }
    ~Graveyard() override { Empty(); }

    void Add(QObject* object) { m_objects.emplace_back(object); }

private:
    void Empty()
    {
        while (!m_objects.empty()) {
            for (const QPointer<QObject>& object : std::exchange(m_objects, {}))
                delete object;
        }
    }

    std::vector<QPointer<QObject>> m_objects;
};

} // namespace

void sim::DeleteWhenIdle(QObject* object)
{
    static QPointer<Graveyard> graveyard;
    if (!graveyard)
        graveyard = new Graveyard;
    graveyard->Add(object);
}

void sim::CallWhenIdle(std::function<void()> function)
{
    auto* once = new QObject(qApp);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, once, [once, function = std::move(function)] {
        QTimer::singleShot(0, function);
        delete once;
    });
    dispatcher->wakeUp();
}
