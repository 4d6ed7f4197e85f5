/*
 * Turns runs of presses of one key into characters. A key that the current keymap knows commits
 * its sole character at once, or shows the next of several as preedit text and restarts a timer;
 * the timer, another key or a change of keymap then commits it, while a loss of focus inserts it
 * into the edit directly. The pending string and the press counter describe the run and are reset
 * together. Slots on the host's text signals adjust capitals and writing direction after each
 * change.
 */
#include "UICommon/InputMethod/ImeItem.h"

#include "UICommon/InputMethod/IMEManager.h"
#include "UICommon/InputMethod/IMFrame.h"
#include "UICommon/UIKernel/RightToLeft.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/EtlTrace.h"
#include "platform/Hebrew.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <utility>

// Whatever changes the host's text runs the slots of its page, and these may uninstall the input methods and so
// destroy the item. State is therefore settled before text is sent.

namespace {

constexpr int MULTI_TAP_TIMEOUT_MS = 800;

QTextCursor::MoveOperation CursorMoveOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QTextCursor::Left;
    case Qt::Key_Right:
        return QTextCursor::Right;
    case Qt::Key_Up:
        return QTextCursor::Up;
    case Qt::Key_Down:
        return QTextCursor::Down;
    default:
        return QTextCursor::NoMove;
    }
}

} // namespace

void imeItem::SetHostWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pHost = widget;
    // The switch is read when the host is set, so enabling Hebrew later does not add these
    // connections.
    if (!CommonUnits_GetEnableHebrew())
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(widget)) {
        connect(lineEdit, &QLineEdit::textChanged, this, qOverload<const QString&>(&imeItem::CheckTextDirection),
                Qt::UniqueConnection);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(widget)) {
        connect(textEdit, &QTextEdit::textChanged, this, qOverload<>(&imeItem::CheckTextDirection),
                Qt::UniqueConnection);
    }
}

void imeItem::AddKeymaps(const Keymap* keymap)
{
    if (!keymap)
        return;
    m_listValidKeyMaps.push_back(keymap);
    if (!m_pCurrentKeymap)
        SetCurrentkeymaps(keymap);
}

void imeItem::SetCurrentkeymaps(const Keymap* keymap)
{
    // A pending character belongs to the old keymap and is committed before the change. If that
    // destroyed the item, its members must not be touched any more.
    if (!keymap || !FinishKey())
        return;
    m_pCurrentKeymap = keymap;
    // The manager reads the name back from m_pCurrentKeymap, so that must be assigned first. "Abc"
    // switches the capitals on and every other input method switches them off.
    SetNameFormat(getIMEManager().GetCurrentIMEName(m_pHost) == IME_NAME_FORMAT);
}

const Keymap* imeItem::GetNextKeymaps() const
{
    auto it = std::find(m_listValidKeyMaps.begin(), m_listValidKeyMaps.end(), m_pCurrentKeymap);
    const bool found = it != m_listValidKeyMaps.end();
    ETL_TraceHelper::etlErrorMessage(found, __FILE__, __LINE__, "it != m_listValidKeyMaps.end()");
    ETL_TraceHelper::etlErrorMessage(!m_listValidKeyMaps.empty(), __FILE__, __LINE__, "!empty()");
    if (!found)
        return nullptr;
    // With abc and ABC installed, abc is followed by ABC, and ABC by abc. A sole keymap follows
    // itself.
    return ++it != m_listValidKeyMaps.end() ? *it : *m_listValidKeyMaps.begin();
}

void imeItem::SetNameFormat(bool on)
{
    // Dropping the former connection first keeps a repeated call with true from running the slot
    // twice for each change.
    disconnect(m_nameFormat);
    if (!on)
        return;
    // A line edit does not emit textEdited for setText, so AutoUpper does not trigger itself here.
    // The textChanged of a multi-line edit does fire again.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_pHost))
        m_nameFormat = connect(lineEdit, &QLineEdit::textEdited, this, qOverload<const QString&>(&imeItem::AutoUpper));
    else if (auto* textEdit = qobject_cast<QTextEdit*>(m_pHost))
        m_nameFormat = connect(textEdit, &QTextEdit::textChanged, this, qOverload<>(&imeItem::AutoUpper));
}

bool imeItem::isTextOverflow() const
{
    if (const auto* lineEdit = qobject_cast<QLineEdit*>(m_pHost)) // what is typed replaces the selected text
        return lineEdit->text().size() - lineEdit->selectedText().size() >= lineEdit->maxLength();
    if (const auto* textEdit = qobject_cast<QTextEdit*>(m_pHost))
        return textEdit->toPlainText().size() >= m_nTextEditMaxLength;
    return false;
}

bool imeItem::commitInput()
{
    if (!HasPending())
        return false;
    m_nPressCount = 0;
    // The arguments are evaluated before the call, so the pending string is already empty when the
    // page's slots run, and a nested commit finds nothing to send twice.
    imeSendCommitContent(m_pHost, std::exchange(m_strPending, chString()));
    return true;
}

bool imeItem::discardInput()
{
    stopTimer();
    m_nPressCount = 0;
    if (!HasPending())
        return false;
    m_strPending.Clear();
    // An empty commit takes the preedit text off the screen without adding a character.
    imeSendCommitContent(m_pHost, chString());
    return true;
}

bool imeItem::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_pHost)
        return false;
    if (event->type() == QEvent::FocusOut)
        OnFocusOut();
    // OnFocusOut may have destroyed this item. For that event the first condition is false, so no
    // member is used, and the edit still gets the event.
    return event->type() == QEvent::KeyPress && OnKeyPress(object, event);
}

void imeItem::AutoUpper()
{
    auto* edit = qobject_cast<QTextEdit*>(m_pHost);
    if (!edit)
        return;
    const QString name = ToNameFormat(edit->toPlainText());
    if (name == edit->toPlainText()) // Setting the text calls this slot again.
        return;
    // setPlainText puts the cursor back to the start, so its position is kept and restored.
    const int position = edit->textCursor().position();
    edit->setPlainText(name);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}

void imeItem::AutoUpper(const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_pHost)) {
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        const int position = edit->cursorPosition();
        edit->setText(ToNameFormat(text));
        edit->setCursorPosition(position);
    }
}

void imeItem::CheckTextDirection()
{
    if (const auto* edit = qobject_cast<QTextEdit*>(m_pHost))
        CheckTextDirection(edit->toPlainText());
}

void imeItem::CheckTextDirection(const QString& text)
{
    SetRightToLeft(IsStringContainHebrew(text.utf16()));
}

void imeItem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    // The timer would fire repeatedly if left running. It is stopped before the commit, as that
    // may destroy the item.
    stopTimer();
    commitInput();
}

bool imeItem::OnKeyPress(QObject*, QEvent* event)
{
    if (!m_pCurrentKeymap)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const qKeySequence* sequence = FindKeySequence(*m_pCurrentKeymap, key);
    // A key outside the keymap first ends the pending character and is used up by that: with "b"
    // pending, Left commits it and only a second Left moves the cursor. The short circuit also
    // keeps MoveCursor from running on a destroyed item. When both decline, the edit handles the
    // key.
    if (!sequence)
        return commitInput() || MoveCursor(key);

    // The same key continues its run. With "abc" on 2 and "def" on 3, the presses 2, 2, 3 commit
    // "b" and leave "d" pending. After a timeout the counter is 0, so the same key starts again at
    // its first character.
    if (key == m_iLastKey || FinishKey()) {
        m_iLastKey = key;
        TypeKey(*sequence);
    }
    return true;
}

// Ends the run of presses of the last key. False when committing its character has destroyed this item.
bool imeItem::FinishKey()
{
    // Becomes null if the commit deletes this item, so the check below reads no member.
    const QPointer<imeItem> alive(this);
    m_nPressCount = 0;
    commitInput();
    return !alive.isNull();
}

void imeItem::OnFocusOut()
{
    // Copies are taken because discardInput clears the pending string and may destroy the item;
    // nothing after it uses a member.
    QWidget* host = m_pHost;
    const QString character = toQString(m_strPending);
    if (!discardInput())
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(host))
        lineEdit->insert(character);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(host))
        textEdit->insertPlainText(character);
}

void imeItem::TypeKey(const qKeySequence& sequence)
{
    // The pending character is not yet part of the text that CheckTextDirection examines, so the
    // direction is turned here.
    if (CommonUnits_GetEnableHebrew() && IsStringContainHebrew(sequence.Characters()))
        SetRightToLeft(true);

    const int characterCount = sequence.Characters().GetLength();
    // A sole character leaves nothing to choose, so it skips the timer. A key without characters
    // does nothing here, yet OnKeyPress still consumes it.
    if (characterCount == 1) {
        sendCommitToEdit(sequence.GetKeyResult(1));
    } else if (characterCount > 1) {
        m_strPending = sequence.GetKeyResult(++m_nPressCount);
        // Started before sending, since the slots that run then may destroy the item. A false
        // result means that the edit was full and nothing was sent, so the item still exists and
        // can be reset.
        startTimer();
        if (!sendPreeditToEdit(m_strPending))
            discardInput();
    }
}

bool imeItem::MoveCursor(int key) const
{
    const QTextCursor::MoveOperation move = CursorMoveOf(key);
    auto* lineEdit = qobject_cast<QLineEdit*>(m_pHost);
    if (lineEdit && (move == QTextCursor::Left || move == QTextCursor::Right)) {
        // QLineEdit keeps the cursor within the text, so a press at either end is consumed without
        // moving it.
        lineEdit->setCursorPosition(lineEdit->cursorPosition() + (move == QTextCursor::Left ? -1 : 1));
        return true;
    }
    auto* textEdit = qobject_cast<QTextEdit*>(m_pHost);
    if (textEdit && move != QTextCursor::NoMove) {
        textEdit->moveCursor(move);
        return true;
    }
    return false;
}

void imeItem::SetRightToLeft(bool rightToLeft) const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_pHost)) {
        if (lineEdit->isRightToLeft() != rightToLeft)
            lineEdit->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(m_pHost)) {
        // Only the exact opposite alignment is replaced, so centred text stays as it is. Setting
        // it just when needed also stops the slot from triggering itself, as a format change emits
        // textChanged too.
        if (textEdit->alignment() == (rightToLeft ? Qt::AlignLeft : Qt::AlignRight))
            textEdit->setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    }
}

bool imeItem::sendPreeditToEdit(const chString& character) const
{
    if (isTextOverflow())
        return false;
    imeSendPreeditContent(m_pHost, character);
    return true;
}

bool imeItem::sendCommitToEdit(const chString& character) const
{
    if (isTextOverflow())
        return false;
    imeSendCommitContent(m_pHost, character);
    return true;
}

void imeItem::startTimer()
{
    m_timer.start(MULTI_TAP_TIMEOUT_MS, Qt::PreciseTimer, this);
}

void imeItem::stopTimer()
{
    m_timer.stop();
}

bool pImeHighlighting(const imeItem& item)
{
    return item.m_timer.isActive();
}

QString ToNameFormat(QString text)
{
    text = text.toLower();
    bool startsWord = true;
    for (QChar& character : text) {
        if (startsWord)
            character = character.toUpper();
        // Only a blank starts a word: "anne-marie lee" becomes "Anne-marie Lee".
        startsWord = character == ' ';
    }
    return text;
}
