/*
 * Cuts text to a pixel width, or counts how many letters fit, using the font metrics passed in.
 * CutOffText() searches for the cut itself, while ElideAtCut() leaves that to Qt and adds an
 * invisible direction mark. CountMaxCharInCtrl() measures growing pieces of a shared test text,
 * which it has filled first.
 */
#include "UICommon/UIKernel/TextFitting.h"

#include <QFontMetrics>

namespace {

constexpr int TEST_TEXT_LENGTH = 256;
constexpr char ELLIPSIS[] = "...";
constexpr QChar LEFT_TO_RIGHT_MARK(0x200E);
constexpr QChar RIGHT_TO_LEFT_MARK(0x200F);

} // namespace

QString g_strTranTestText;

QString CutOffText(const QString& text, const QFontMetrics& metrics, int width)
{
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return text;
    const int room = width - metrics.horizontalAdvance(ELLIPSIS);
    if (room < 1)
        return text;

    const auto widthOfFirst = [&](int count) { return metrics.horizontalAdvance(text.left(count)); };
    int low = 0;
    int high = text.length() - 1;
    // Halving leaves only a few candidates; the loop after it steps down to the longest beginning
    // that is narrower than the room.
    for (int middle = high / 2; high > middle + 2; middle = (low + high) / 2) {
        if (room < widthOfFirst(middle))
            high = middle - 1;
        else
            low = middle;
    }
    while (high >= low && widthOfFirst(high) >= room)
        --high;

    // A cut between the two halves of a surrogate pair would leave a broken character, so the
    // whole pair goes.
    if (high > 0 && text[high].isLowSurrogate())
        --high;
    return text.left(high) + ELLIPSIS;
}

QString ElideAtCut(const QString& text, const QFontMetrics& metrics, int width)
{
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    if (shown == text)
        return shown;
    // Searching from the end finds the letter nearest the cut; the ellipsis, spaces and digits do
    // not decide.
    for (auto letter = shown.crbegin(); letter != shown.crend(); ++letter) {
        switch (letter->direction()) {
        case QChar::DirL:
            return shown + LEFT_TO_RIGHT_MARK;
        case QChar::DirR:
        case QChar::DirAL:
            return shown + RIGHT_TO_LEFT_MARK;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return shown; // The cut is inside an isolate, whose own direction the ellipsis takes.
        default:
            break;
        }
    }
    return shown;
}

int CountMaxCharInCtrl(const QFontMetrics& metrics, int width)
{
    InitTranTestText();
    if (width < 1)
        return 0;
    int count = 0;
    while (count < TEST_TEXT_LENGTH && metrics.horizontalAdvance(g_strTranTestText.left(count + 1)) <= width)
        ++count;
    return count;
}

void InitTranTestText()
{
    static bool bInited = false;
    if (!bInited)
        g_strTranTestText.fill('a', TEST_TEXT_LENGTH);
    bInited = true;
}
