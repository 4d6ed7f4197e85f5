#include "settings/pages/common/FieldText.h"

#include "UICommon/InputMethod/InputMethod.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr char LOADED_TEXT[] = "loadedText";
constexpr char SHOWN_TEXT[] = "shownText";
constexpr char UNREAD[] = "unread";

// Qt scrolls an edit to keep its cursor in sight, and setting a text, even the one it has, or typing leaves the cursor
// at the end.
class StartWithoutFocus : public QObject
{
public:
    explicit StartWithoutFocus(QLineEdit* edit) : QObject(edit), m_pEdit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this](int /*old*/, int position) {
            if (position != 0 && !m_pEdit->hasFocus())
                m_pEdit->home(false);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An edit that is being destroyed is a QLineEdit no more, and loses the focus as a plain widget.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::FocusIn) {
            edit->end(false);
        } else if (edit && event->type() == QEvent::FocusOut) {
            qReturnEdit(edit); // A pending character goes where the cursor is.
            edit->home(false);
        }
        return false;
    }

private:
    QLineEdit* m_pEdit;
};

} // namespace

void ShowStartWithoutFocus(QLineEdit* edit)
{
    new StartWithoutFocus(edit);
}

void LoadFieldText(QLineEdit* edit, const std::string& utf8)
{
    LoadFieldText(edit, utf8, QString::fromStdString(utf8));
}

void LoadFieldText(QLineEdit* edit, const std::string& stored, const QString& shown)
{
    qReturnEdit(edit); // A pending character would outlive setText().
    edit->setText(shown);
    edit->setProperty(LOADED_TEXT, QByteArray::fromStdString(stored));
    edit->setProperty(SHOWN_TEXT, edit->text());
}

std::string FieldText(const QLineEdit* edit)
{
    if (!IsFieldEdited(edit))
        return edit->property(LOADED_TEXT).toByteArray().toStdString();
    return edit->text().toStdString();
}

std::string TrimmedFieldText(const QLineEdit* edit)
{
    return IsFieldEdited(edit) ? edit->text().trimmed().toStdString() : FieldText(edit);
}

bool IsFieldEdited(const QLineEdit* edit)
{
    return edit->property(SHOWN_TEXT) != edit->text();
}

int FieldNumber(const QLineEdit* edit)
{
    return edit->text().trimmed().toInt();
}

void ShowUnread(QWidget* editor)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        LoadFieldText(edit, {});
    else if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(-1);
    if (!editor->property(UNREAD).toBool() && editor->isEnabled()) {
        editor->setProperty(UNREAD, true);
        editor->setEnabled(false);
    }
}

void ShowRead(QWidget* editor)
{
    if (editor->property(UNREAD).toBool()) {
        editor->setProperty(UNREAD, false);
        editor->setEnabled(true);
    }
}
