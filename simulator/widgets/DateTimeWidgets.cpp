/*
 * Builds date and time editors as a row of short digit fields with separators between them. The
 * base class lays out the fields and moves the focus from one to the next, either when a field has
 * been typed full or when an arrow key is pressed at its edge; the two derived frames only choose
 * widths and separator and name the fields.
 */
#include "platform/DateTimeWidgets.h"

#include "platform/Widgets.h"
#include "simulator/widgets/Look.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

constexpr int DIGIT_WIDTH = 16;
constexpr int FIELD_PADDING = 18;
constexpr int SEPARATOR_WIDTH = 14;

// Takes digits and nothing else.
class DigitsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        // Only the characters count, not the value: 99 passes, and so does an empty field, which
        // lets the user clear it. Digits of other scripts are refused.
        const bool digits = std::all_of(input.begin(), input.end(), [](QChar c) { return c >= '0' && c <= '9'; });
        return digits ? Acceptable : Invalid;
    }
};

} // namespace

CNumberFieldsFrame::CNumberFieldsFrame(QWidget* parent, Qt::WindowFlags flags, const std::vector<int>& widths,
                                       const QString& separator)
    : QFrame(parent, flags)
{
    // x is the left edge of the next widget. For widths 2, 2, 4 the fields are 50, 50 and 82 wide
    // and start at 0, 64 and 128, with separators at 50 and 114, which makes the frame 210 wide.
    int x = 0;
    for (const int digits : widths) {
        if (x > 0) {
            auto* mark = new QLabel(separator, this);
            mark->setTextFormat(Qt::PlainText);
            mark->setAlignment(Qt::AlignCenter);
            SetWgtFontColor(mark, FONT_LABEL, Qt::color0);
            mark->setGeometry(x, 0, SEPARATOR_WIDTH, sim::EDITOR_SIZE.height());
            x += SEPARATOR_WIDTH;
        }
        auto* field = new QLineEdit(this);
        field->setMaxLength(digits);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new DigitsValidator(field));
        field->setGeometry(x, 0, digits * DIGIT_WIDTH + FIELD_PADDING, sim::EDITOR_SIZE.height());
        field->installEventFilter(this);
        // textEdited comes from the user's edits and not from setText, so filling the fields from
        // code moves no focus. A digit inserted before the end leaves the cursor short of it, and
        // the focus stays too.
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            if (text.size() == field->maxLength() && field->cursorPosition() == text.size())
                MoveFocus(field, 1);
        });
        x += field->width();
        m_fields.push_back(field);
    }
    // Needs at least one field, so widths must not be empty.
    setFocusProxy(m_fields.front());
    resize(x, sim::EDITOR_SIZE.height());
}

bool CNumberFieldsFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // A click keeps the cursor where it was put. The filter runs before the field's own focus
    // handling, so the selection is queued to come after it.
    if (field && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        // Keys typed into a field that was reached by the keypad replace what it holds.
        QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (!field || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Selecting all leaves the cursor at the end, so Right leaves a field just reached at once. In
    // the last field the key goes to the field itself.
    if (key == Qt::Key_Right && field->cursorPosition() == field->text().size() && field != m_fields.back()) {
        MoveFocus(field, 1);
        return true;
    }
    if (key == Qt::Key_Left && field->cursorPosition() == 0 && field != m_fields.front()) {
        MoveFocus(field, -1);
        return true;
    }
    return false;
}

void CNumberFieldsFrame::MoveFocus(QLineEdit* from, int step)
{
    // The result is signed, so a step before the first field gives -1 and is refused like one past
    // the last.
    const auto place = std::find(m_fields.begin(), m_fields.end(), from) - m_fields.begin() + step;
    if (place < 0 || place >= static_cast<int>(m_fields.size()))
        return;
    QLineEdit* next = m_fields[place];
    next->setFocus(Qt::OtherFocusReason);
}

DataEditFrame::DataEditFrame(QWidget* parent, Qt::WindowFlags flags)
    : CNumberFieldsFrame(parent, flags, {2, 2, 4}, "/"), m_pEditMonth(Field(0)), m_pEditDay(Field(1)),
      m_pEditYear(Field(2))
{}

TimeEditFrame::TimeEditFrame(QWidget* parent, Qt::WindowFlags flags)
    : CNumberFieldsFrame(parent, flags, {2, 2, 2}, ":"), m_pEditHour(Field(0)), m_pEditMinute(Field(1)),
      m_pEditSecond(Field(2))
{}
