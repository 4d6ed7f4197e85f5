/*
 * Ties each kind of edit to a length limit, an input method and a check through one table, and
 * styles the edits. The setters and IsFormatValid() look the type up there, so a rule is changed
 * in its row and not at the callers. Checks by pattern must match the whole text, while checks by
 * refused characters let an empty text through. Styling also gives an edit, once, an event filter
 * that takes over its painting while it is disabled and its text is too wide.
 */
#include "settings/frame/LineEditUtility.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/TextFitting.h"
#include "settings/frame/ScreenLayout.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegExp>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int KEEP_LENGTH = -1;
constexpr int MAX_SERVER_LENGTH = 99;
constexpr int MAX_PORT = 65535;
constexpr int IPV6_FULL_COLON_COUNT = 7;
constexpr QRect EDIT_GEOMETRY(0, 0, 250, 36);
constexpr QColor DISABLED_TEXT_COLOR(128, 128, 128);

// The defaults mean no rule: the edit keeps its length and its input method, and any text is
// valid.
struct EditFormat
{
    EDIT_TYPE type = EDIT_PLAIN;
    int maxLength = KEEP_LENGTH;
    const char* inputMethod = nullptr;
    bool (*isValid)(const std::string&) = nullptr;
};

// Rows are found by type, not by position, so their order is free. One check may serve several
// types with different limits, as for EDIT_NAME with 99 and EDIT_SHORT_NAME with 32.
constexpr EditFormat EDIT_FORMATS[] = {
    {EDIT_NAME, 99, "2aB", qLineEditUtility::IsValidName},
    {EDIT_SERVER_NAME, 99, "123", qLineEditUtility::IsValidServerName},
    {EDIT_PASSWORD, 32, "abc", qLineEditUtility::IsValidPassword},
    {EDIT_PHONE_NUMBER, 15, "123", qLineEditUtility::IsValidPhoneNumber},
    {EDIT_DIAL_NUMBER, 32, "123_Dial", qLineEditUtility::IsValidPhoneNumber},
    {EDIT_IPV4, 99, "123_IP", qLineEditUtility::IsValidIPv4},
    {EDIT_IPV6, KEEP_LENGTH, nullptr, qLineEditUtility::IsValidIPv6},
    {EDIT_PORT, 5, "123", qLineEditUtility::IsValidPort},
    {EDIT_IPV4_MASK, 99, "123_IP", qLineEditUtility::IsValidIPv4NetMask},
    {EDIT_IPV6_PREFIX, KEEP_LENGTH, nullptr, qLineEditUtility::IsValidIPv6NetMask},
    {EDIT_SERVER, MAX_SERVER_LENGTH, "123_IP", qLineEditUtility::IsValidServer},
    {EDIT_DIAL_STRING, 32, "123_Dial", qLineEditUtility::IsValidDial},
    {EDIT_MAIL, 50, "2aB", qLineEditUtility::IsValidMail},
    {EDIT_NUMBER, 3, "123", qLineEditUtility::IsValidNumber},
    {EDIT_DTMF, 32, "123_Dial", qLineEditUtility::IsValidDTMF},
    {EDIT_URL, 511, "abc", qLineEditUtility::IsValidURL},
    {EDIT_AES_KEY, 16, "2aB", qLineEditUtility::IsValidAES},
    {EDIT_PLAIN, KEEP_LENGTH, nullptr, nullptr},
    {EDIT_LONG_SERVER_NAME, 255, nullptr, qLineEditUtility::IsValidServerName},
    {EDIT_TWO_DIGITS, 2, nullptr, nullptr},
    {EDIT_SHORT_NAME, 32, nullptr, qLineEditUtility::IsValidName},
    {EDIT_VOICE_MAIL, KEEP_LENGTH, nullptr, nullptr},
    {EDIT_ON_OFF_CODE, 32, nullptr, qLineEditUtility::IsValidOnOffCode},
    {EDIT_ACCOUNT_NAME, 99, nullptr, qLineEditUtility::IsValidAccountName},
    {EDIT_CONTACT_NAME, 99, nullptr, qLineEditUtility::IsValidContactName},
    {EDIT_CONTACT_NUMBER, 99, nullptr, qLineEditUtility::IsValidContactNumber},
    {EDIT_SIP_SERVER, 255, nullptr, qLineEditUtility::IsValidSipServer},
    {EDIT_BSFT_NAME, KEEP_LENGTH, nullptr, qLineEditUtility::IsValidBSFTName},
    {EDIT_HEBREW, KEEP_LENGTH, "Hebrew", nullptr},
    {EDIT_UNCHECKED_NUMBER, 99, "123", nullptr},
    {EDIT_LONG_NUMBER, 99, nullptr, qLineEditUtility::IsValidNumber},
};

EditFormat FormatOf(EDIT_TYPE type)
{
    for (const EditFormat& format : EDIT_FORMATS) {
        if (format.type == type)
            return format;
    }
    // A type without a row is treated like EDIT_PLAIN.
    return {};
}

// Matching byte by byte keeps "\d" from accepting the digits of other scripts.
bool Matches(const std::string& text, const QString& pattern, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    // Each byte becomes one character, so a letter of two UTF-8 bytes counts as two in a pattern.
    // The match covers the whole text even where the pattern has no anchors.
    return QRegExp(pattern, sensitivity).exactMatch(QString::fromLatin1(QByteArray::fromStdString(text)));
}

bool HasNoneOf(const std::string& text, const char* characters)
{
    // Searching bytes is enough for ASCII characters, because they never occur inside a longer
    // UTF-8 sequence.
    return text.find_first_of(characters) == std::string::npos;
}

// What an edit keeps free around its text inside its contents, as Qt's edit does.
constexpr int TEXT_MARGIN_X = 2;
constexpr int TEXT_MARGIN_Y = 1;
// The property that marks an edit as already having the filter.
constexpr char ELLIPSIS_WHILE_DISABLED[] = "ellipsisWhileDisabled";

// A disabled edit can neither take the focus nor scroll, so the end of a text too long for it could never be read, and
// Qt cuts it wherever the edit ends, mid-letter. Such a text is drawn here ending with an ellipsis instead. Qt's edit
// draws its text itself, past the style, so no shell's style could do it; the text itself stays as it is.
class EllipsisWhileDisabled : public QObject
{
public:
    // The edit is the parent and deletes the filter.
    explicit EllipsisWhileDisabled(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // Returning false leaves the event to Qt. Returning true replaces Qt's painting entirely,
        // so the code below must draw the background as well as the text.
        if (event->type() != QEvent::Paint || !edit || edit->isEnabled())
            return false;
        // The option is filled by hand because QLineEdit's own function for it is protected. It
        // has to describe the same panel, or the frame and the text would move when the edit is
        // disabled.
        QStyleOptionFrame panel;
        panel.initFrom(edit);
        panel.rect = edit->contentsRect();
        panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        if (edit->isReadOnly())
            panel.state |= QStyle::State_ReadOnly;
        panel.features = QStyleOptionFrame::None;

        const QRect contents = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, edit)
                                   .marginsRemoved(edit->textMargins());
        const QFontMetrics metrics = edit->fontMetrics();
        // The displayed text is measured, not the stored one, so a password stays masked.
        const QString text = edit->displayText();
        const int room = contents.width() - 2 * TEXT_MARGIN_X;
        if (metrics.horizontalAdvance(text) <= room)
            return false; // Qt draws a text that fits as well as ever.

        // The line stands where Qt's edit puts it, as high as the tallest of its letters.
        const int height = metrics.height();
        // The added 1 rounds an odd remainder up: a line of 17 in contents of 36 starts 10 down.
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (edit->alignment() & Qt::AlignTop)
            top = contents.y() + TEXT_MARGIN_Y;
        else if (edit->alignment() & Qt::AlignBottom)
            top = contents.bottom() + 1 - height - TEXT_MARGIN_Y;
        const QRect line(contents.x() + TEXT_MARGIN_X, top, room, height);

        // Qt's edit lays its text out in the text's own direction, whatever the edit's layout direction, and so it
        // is laid out here.
        const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        // For text from right to left, AlignLeft turns into AlignRight unless the alignment is
        // absolute.
        const Qt::Alignment horizontal = QStyle::visualAlignment(direction, edit->alignment());
        QTextLayout layout(ElideAtCut(text, metrics, room), edit->font());
        QTextOption option;
        // Without this flag trailing spaces would be missing from the width, and right-aligned or
        // centred text would shift.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        // The line gets no width, so the text is never wrapped.
        const QTextLine shown = layout.createLine();
        layout.endLayout();

        // Where Qt's edit puts the start of a text that fits, counting a pixel for its cursor.
        const int used = qRound(shown.naturalTextWidth()) + 1;
        // With a room of 242 and 200 used, the indent is 41 for right-aligned text and 21 for
        // centred text.
        int indent = 0;
        if (horizontal & Qt::AlignRight)
            indent = room - used - 1;
        else if (horizontal & Qt::AlignHCenter)
            indent = -((used - room) / 2);

        QPainter painter(edit);
        // The panel comes first, since it would cover the text.
        edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, edit);
        painter.setPen(edit->palette().text().color());
        painter.setClipRect(contents);
        // A fallback font can make the laid-out line taller than the edit's font. The difference
        // of the ascents keeps the baseline where the edit's font has it.
        layout.draw(&painter, line.topLeft() + QPoint(indent, metrics.ascent() - qRound(shown.ascent())));
        return true;
    }
};

} // namespace

void qLineEditUtility::SetMaxLength(QLineEdit* edit, const EDIT_TYPE& type)
{
    const int maxLength = FormatOf(type).maxLength;
    // Setting a limit also cuts a text that is already longer.
    if (edit && maxLength != KEEP_LENGTH)
        edit->setMaxLength(maxLength);
}

void qLineEditUtility::SetCurrentInputMethod(QLineEdit* edit, EDIT_TYPE type)
{
    // Types without a method of their own leave the edit's present one alone.
    if (const char* name = FormatOf(type).inputMethod)
        qSetCurrentIME(edit, name);
}

bool qLineEditUtility::IsFormatValid(const QString& text, const EDIT_TYPE& type)
{
    const auto isValid = FormatOf(type).isValid;
    // The check sees the text without surrounding spaces, but the edit keeps them. An empty text
    // is checked too: it fails as a port and passes as a password.
    return !isValid || isValid(text.trimmed().toStdString());
}

void qLineEditUtility::SetLineEditStyle(QLineEdit* edit, const QColor& textColor)
{
    if (!edit)
        return;
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setGeometry(EDIT_GEOMETRY);
    QPalette palette = edit->palette();
    // This sets the text colour for every state, disabled included. SetLineEditStype() must
    // therefore be called after this function for its grey to last.
    palette.setColor(QPalette::Text, textColor);
    palette.setColor(QPalette::Disabled, QPalette::Base, WidgetTransparentColor);
    // The field keeps one background whether or not its window is active: the one the style gave it.
    palette.setBrush(QPalette::Active, QPalette::Base, palette.brush(QPalette::Inactive, QPalette::Base));
    edit->setPalette(palette);
    // The style may be applied repeatedly, and the mark keeps a second filter from being added.
    if (!edit->property(ELLIPSIS_WHILE_DISABLED).toBool()) {
        edit->setProperty(ELLIPSIS_WHILE_DISABLED, true);
        new EllipsisWhileDisabled(edit);
    }
}

void qLineEditUtility::SetLineEditStype(QLineEdit* edit)
{
    if (!edit)
        return;
    QPalette palette = edit->palette();
    // Only the disabled state changes; the colour of an enabled edit stays.
    palette.setColor(QPalette::Disabled, QPalette::Text, DISABLED_TEXT_COLOR);
    edit->setPalette(palette);
}

void qLineEditUtility::SetLineEditTransparent(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setFrame(false);
    QPalette palette = edit->palette();
    // Unlike SetLineEditStyle(), this clears the background in every state.
    palette.setColor(QPalette::Base, WidgetTransparentColor);
    edit->setPalette(palette);
}

// This check and those for phone numbers, dial strings, mail and URLs accept any text, so only the
// length in the table limits them.
bool qLineEditUtility::IsValidName(const std::string&)
{
    return true;
}

bool qLineEditUtility::IsValidPhoneNumber(const std::string&)
{
    return true;
}

bool qLineEditUtility::IsValidDial(const std::string&)
{
    return true;
}

bool qLineEditUtility::IsValidMail(const std::string&)
{
    return true;
}

bool qLineEditUtility::IsValidURL(const std::string&)
{
    return true;
}

bool qLineEditUtility::IsValidServerName(const std::string& text)
{
    // At least one character is needed, and the first must not be a colon: ":5060" fails,
    // "host:5060" passes.
    return Matches(text, "^[^:].*$");
}

bool qLineEditUtility::IsValidServer(const std::string& text)
{
    // The length is counted after decoding, as the edit counts it, and not in bytes.
    return IsValidServerName(text) && QString::fromStdString(text).size() <= MAX_SERVER_LENGTH;
}

bool qLineEditUtility::IsValidSipServer(const std::string& text)
{
    return HasNoneOf(text, "!&");
}

bool qLineEditUtility::IsValidPassword(const std::string& text)
{
    return HasNoneOf(text, "&");
}

bool qLineEditUtility::IsValidOnOffCode(const std::string& text)
{
    return HasNoneOf(text, "&");
}

bool qLineEditUtility::IsValidAES(const std::string& text)
{
    return HasNoneOf(text, ":");
}

bool qLineEditUtility::IsValidNumber(const std::string& text)
{
    // An empty text fails, since one digit is the least.
    return Matches(text, R"(\d+$)");
}

bool qLineEditUtility::IsValidDTMF(const std::string& text)
{
    // Only capital A to D are accepted, and an empty text passes.
    return Matches(text, R"([0-9A-D\*#]*)");
}

bool qLineEditUtility::IsValidIPv4(const std::string& text)
{
    // The three alternatives for a part cover 200 to 249, 250 to 255 and 0 to 199, the last with
    // leading zeros allowed. So 010 passes and 256 does not.
    return Matches(text, R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))");
}

bool qLineEditUtility::IsValidIPv4NetMask(const std::string& text)
{
    return Matches(text, R"((128|192|224|240|248|252|254|255)\.(0\.){2}0|)"
                         R"(255\.(0|128|192|224|240|248|252|254)\.0\.0|)"
                         R"(255\.255\.(0|128|192|224|240|248|252|254)\.0|)"
                         R"(255\.255\.255\.(0|128|192|224|240|248|252|254))");
}

bool qLineEditUtility::IsValidIPv6(const std::string& text)
{
    const QByteArray address = QByteArray::fromStdString(text);
    // The pattern cannot count groups, so the colons are counted first. "1:2:3" would match it but
    // has two colons and no gap, where seven are needed; "1::2::3" has two gaps and fails as well.
    const int colons = address.count(':');
    const int gaps = address.count("::");
    const bool hasEightGroups =
        gaps == 0 ? colons == IPV6_FULL_COLON_COUNT : gaps == 1 && colons <= IPV6_FULL_COLON_COUNT;
    return hasEightGroups && Matches(text, R"((([\da-f]{1,4}(:|::)){1,6}[\da-f]{1,4}|([\da-f]{1,4}:){7}[\da-f]{1,4}))",
                                     Qt::CaseInsensitive);
}

bool qLineEditUtility::IsValidIPv6NetMask(const std::string& text)
{
    // The alternatives cover 0 to 99, 100 to 119 and 120 to 128.
    return Matches(text, R"(\d\d?|1[01]\d|12[0-8])");
}

bool qLineEditUtility::IsValidPort(const std::string& text)
{
    // The pattern must come first: it leaves at most 99999, so the conversion cannot throw. The
    // range then refuses 0 and 65536.
    if (!Matches(text, R"(\d{1,5})"))
        return false;
    const int port = std::stoi(text);
    return port >= 1 && port <= MAX_PORT;
}

bool qLineEditUtility::IsValidContactName(const std::string& text)
{
    // In a raw string the backslash stands for itself, so it is one of the refused characters.
    return HasNoneOf(text, R"(<>'"\)");
}

bool qLineEditUtility::IsValidBSFTName(const std::string& text)
{
    // The same characters as for a contact's name, and the slash.
    return HasNoneOf(text, R"(/<>'"\)");
}

bool qLineEditUtility::IsValidContactNumber(const std::string& text)
{
    // Angle brackets are allowed here, unlike in a contact's name.
    return HasNoneOf(text, R"("'\)");
}

bool qLineEditUtility::IsValidAccountName(const std::string& text)
{
    // The colon is refused at any place, not just at the start as in a server name.
    return HasNoneOf(text, R"(!&:;<>[]?%\)");
}
