/*
 * Takes a snapshot of the live widgets as a Screen, and writes it as one line of JSON or saves the
 * picture as a PNG file. ReadScreen() asks the window stack for the top window, page and box, and
 * leaves the rows, line keys and softkeys to helpers that walk the widgets. Nothing is kept
 * between calls, so a snapshot is true only for the moment it was taken. The main window and a top
 * window must exist before it is called. ToJson() needs the Screen alone.
 */
#include "simulator/shell/Screen.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/DsskeyWidgets.h"
#include "platform/SoftKeyBar.h"
#include "platform/SubPage.h"
#include "platform/Widgets.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/Display.h"
#include "simulator/shell/Clock.h"
#include "simulator/shell/MenuWindow.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/PhoneStyle.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>

namespace sim {
namespace {

// A widget of none of the four kinds is read through its direct children, by recursion, and gives
// empty text when it has none. Children at x 0, 40 and 50 that read "10", "." and "5" give "10.5".
QString ValueText(const QWidget* widget)
{
    if (const auto* toggle = qobject_cast<const qCheckBox*>(widget))
        return toggle->GetData() ? "On" : "Off";
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return PhoneStyle::ShownText(edit);
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return ParseLangText(box->currentText());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return ParseLangText(label->text());

    // An editor of several fields reads from left to right.
    QList<QWidget*> parts = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren() follows the order in which the children were added, which need not be their
    // order on the screen.
    std::sort(parts.begin(), parts.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    QString text;
    for (const QWidget* part : qAsConst(parts))
        text += ValueText(part);
    return text;
}

std::vector<ScreenRow> ReadRows()
{
    std::vector<ScreenRow> rows;
    // The page comes first: a menu with a page open beside it is still the top window, but its
    // entries are then left out.
    if (const CDlgBaseSubPage* page = TopPage()) {
        for (const CListItem* item : page->GetFrameList()->GetItems()) {
            const QWidget* value = item->GetValueWidget();
            // A row without an editor shows its note instead, and counts as enabled.
            rows.push_back({ParseLangText(item->GetLabelText()),
                            value ? ValueText(value) : ParseLangText(item->GetNoteText()), item->IsSelected(),
                            !value || value->isEnabled(), value != nullptr});
        }
    } else if (const auto* menu = dynamic_cast<MenuWindow*>(UIManager_GetTopWindow())) {
        for (const MenuEntry& entry : menu->Entries()) {
            // Before the push, the size of rows is the index of this entry. A negative selection
            // matches no entry.
            const bool selected = static_cast<int>(rows.size()) == menu->SelectedEntry();
            rows.push_back({ParseLangText(QString::fromStdString(entry.displayText)), {}, selected});
        }
    }
    return rows;
}

QStringList ReadSoftkeys()
{
    const CDlgBasePopupBox* box = MsgBox_GetTopPopupBox();
    const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList titles;
    // The list gets BUTTON_COUNT titles in any case, so that an index stays a position: a hidden
    // button, or one that the box lacks, gives an empty title.
    for (int position = 0; position < qSoftKeyBar::BUTTON_COUNT; ++position) {
        const qSoftButton* button = bar->GetButton(position);
        const QString onBar = button->isVisible() ? button->GetTitle() : QString();
        titles << ParseLangText(box ? box->GetButtonTitles().value(position) : onBar);
    }
    return titles;
}

QStringList ReadLineKeys()
{
    const CMainWnd* mainWnd = GetMainWndInstance();
    QList<qDsskeyButton*> keys = mainWnd->findChildren<qDsskeyButton*>();
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](const QWidget* key) { return !key->isVisible(); }),
               keys.end());
    // The keys may have different parents, so their places are compared in the main window's
    // coordinates. Pairs compare x before y: (0, 100) comes before (700, 50).
    const auto place = [mainWnd](const QWidget* key) {
        const QPoint at = key->mapTo(mainWnd, QPoint());
        return std::pair(at.x(), at.y());
    };
    std::sort(keys.begin(), keys.end(), [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    QStringList labels;
    for (const qDsskeyButton* key : qAsConst(keys))
        labels << ParseLangText(key->text());
    return labels;
}

QByteArray JsonList(const QStringList& texts)
{
    return QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
}

QByteArray Json(const std::optional<QString>& text)
{
    if (!text)
        return "null";
    // The text goes through an array to get its quotes and escapes from Qt, and the brackets are
    // then cut off: ["a"] becomes "a".
    return QJsonDocument(QJsonArray{*text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

Screen ReadScreen()
{
    Screen screen;
    screen.backlight = BacklightLevel();
    screen.backlightEvents = BacklightEventsOpen();
    screen.window = UIManager_GetTopWindow()->metaObject()->className();
    // Without a page the member stays unset, and ToJson() writes null for it.
    if (const CDlgBaseSubPage* page = TopPage())
        screen.page = page->metaObject()->className();
    const CTitleBar* titleBar = GetMainWndInstance()->GetTitle();
    if (titleBar->isVisible())
        screen.title = ParseLangText(titleBar->GetShownText());
    if (UIManager_IsInIdle() || (titleBar->isVisible() && titleBar->IsClockShown()))
        screen.clock = ClockText();
    if (const CDlgBasePopupBox* box = MsgBox_GetTopPopupBox())
        screen.popup = ParseLangText(box->GetText());
    screen.rows = ReadRows();
    screen.lineKeys = ReadLineKeys();
    screen.softkeys = ReadSoftkeys();
    return screen;
}

// Put together by hand, since QJsonObject would sort the members by name.
QByteArray ToJson(const Screen& screen)
{
    QByteArrayList rows;
    for (const ScreenRow& row : screen.rows) {
        // "enabled" is written only when it is false, so a reader must take its absence as true.
        rows << R"({"label":)" + Json(row.label) + R"(,"value":)" + Json(row.value) + R"(,"selected":)" +
                    (row.selected ? "true" : "false") + (row.enabled ? "}" : R"(,"enabled":false})");
    }
    return R"({"window":)" + Json(screen.window) + R"(,"page":)" + Json(screen.page) + R"(,"title":)" +
           Json(screen.title) + R"(,"clock":)" + Json(screen.clock) + R"(,"popup":)" + Json(screen.popup) +
           R"(,"rows":[)" + rows.join(',') + R"(],"linekeys":)" + JsonList(screen.lineKeys) + R"(,"softkeys":)" +
           JsonList(screen.softkeys) + R"(,"backlight":)" + QByteArray::number(screen.backlight) +
           R"(,"backlightEvents":)" + (screen.backlightEvents ? "true" : "false") + '}';
}

bool SaveScreenshot(const QString& hostFile)
{
    // grab() renders the widgets anew instead of copying the display, so it also works off-screen.
    // The format is PNG whatever the file's suffix.
    return GetMainWndInstance()->grab().save(hostFile, "PNG");
}

} // namespace sim
