// The multi-tap input state of one edit. As the edit's event filter it turns keypad presses into a pending character,
// which is committed by a pause, another key or the loss of focus.
#pragma once

#include "UICommon/InputMethod/KeyTable.h"

#include <QBasicTimer>
#include <QObject>

class QWidget;

class imeItem : public QObject
{
    Q_OBJECT

public:
    using KeymapList = ETL_ListHelper::chObjList_dynamic<const Keymap*, 16>;

    void SetHostWidget(QWidget* widget);
    QWidget* HostWidget() const { return m_pHost; }

    // The first keymap added becomes the current one.
    void AddKeymaps(const Keymap* keymap);
    // Commits a pending character first.
    void SetCurrentkeymaps(const Keymap* keymap);
    // The keymap after the current one, wrapping. Null when none is installed.
    const Keymap* GetNextKeymaps() const;
    const Keymap* CurrentKeymap() const { return m_pCurrentKeymap; }
    const KeymapList& InstalledKeymaps() const { return m_listValidKeyMaps; }

    // While on, every edit of the text gives each word a capital and makes the other letters small.
    void SetNameFormat(bool on);

    // A multi-line edit has no maximum length of its own.
    int TextEditMaxLength() const { return m_nTextEditMaxLength; }
    void SetTextEditMaxLength(int length) { m_nTextEditMaxLength = length; }
    bool isTextOverflow() const;

    // Both return false when no character was pending.
    bool commitInput();
    bool discardInput();

    bool eventFilter(QObject* object, QEvent* event) override;

    // True while the multi-tap timer runs, which it may still do after its character was committed.
    friend bool pImeHighlighting(const imeItem& item);

public slots:
    void AutoUpper();
    void AutoUpper(const QString& text);
    void CheckTextDirection();
    void CheckTextDirection(const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool OnKeyPress(QObject* object, QEvent* event);
    bool FinishKey();
    void OnFocusOut();
    void TypeKey(const qKeySequence& sequence);
    bool MoveCursor(int key) const;
    void SetRightToLeft(bool rightToLeft) const;
    bool HasPending() const { return m_strPending.GetLength() > 0; }
    bool sendPreeditToEdit(const chString& character) const;
    bool sendCommitToEdit(const chString& character) const;
    void startTimer();
    void stopTimer();

    QWidget* m_pHost = nullptr;
    const Keymap* m_pCurrentKeymap = nullptr;
    int m_iLastKey = 0;
    int m_nPressCount = 0;
    QBasicTimer m_timer;
    chString m_strPending;
    KeymapList m_listValidKeyMaps;
    int m_nTextEditMaxLength = 200;
    QMetaObject::Connection m_nameFormat;
};

bool pImeHighlighting(const imeItem& item);

// "jOHN SMITH" becomes "John Smith".
QString ToNameFormat(QString text);
