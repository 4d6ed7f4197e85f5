#include "settings/frame/SettingBluetoothItem.h"

#include "UICommon/ImageManager/ImageManager.h"

#include <QMouseEvent>
#include <QStylePainter>

namespace {

constexpr int NOTE_SHOWN_MS = 2000;
constexpr int NAME_POINTS = 16;
constexpr int ADDRESS_POINTS = 13;

constexpr int ICON_TOP = 8;
constexpr int ICON_SIDE = 30;
constexpr int TEXT_INDENT = 10;
constexpr int TEXT_HEIGHT = 30;
constexpr int NAME_TOP = 6;
constexpr int ADDRESS_TOP = 17;
constexpr QRect RECT_NOTE(QPoint(265, 10), QPoint(464, 39));
constexpr int DETAIL_ICON_INSET = 50;
constexpr int DETAIL_TOUCH_INSET = 75;

} // namespace

CSettingBluetoothItem::CSettingBluetoothItem(QWidget* parent, const QWidgetPair& row, bool /*prefix*/)
    : CSettingItem(parent, row.label, row.widget, row.action, row.dataIndex, false),
      m_device(qvariant_cast<BluetoothAddData>(row.data))
{
    m_strDisplayName = m_device.name;
    m_noteTimer.setSingleShot(true);
    connect(&m_noteTimer, &QTimer::timeout, this, &CSettingBluetoothItem::RemoveNote);
    SetRowKind(GetSettingBluetoothItemType());
}

CSettingBluetoothItem::CSettingBluetoothItem(QWidget* parent, const QString& label, const QString& action,
                                             const std::string& address, const std::string& note,
                                             const std::string& /*iconName*/, const QString& displayName, int dataIndex,
                                             bool prefix, bool /*extra*/)
    : CSettingBluetoothItem(parent, QWidgetPair(), false)
{
    m_strAction = action;
    m_strDisplayName = displayName;
    m_device.address = address;
    m_device.note = note;
    SetDataIndex(dataIndex);
    SetLabText(label);
    if (prefix && dataIndex >= 0)
        AddIndex(dataIndex + 1);
}

void CSettingBluetoothItem::SetNote(const std::string& note)
{
    m_device.note = note;
    m_noteTimer.stop();
    update();
}

void CSettingBluetoothItem::RemoveNote()
{
    SetNote({});
}

void CSettingBluetoothItem::SetAutoConnect(bool autoConnect)
{
    m_device.autoConnect = autoConnect;
    update();
}

void CSettingBluetoothItem::Relayout()
{
    m_detailButton.SetRect(width() - 1 - DETAIL_ICON_INSET, ICON_TOP, ICON_SIDE, ICON_SIDE);
}

void CSettingBluetoothItem::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    PaintPressedBackground(painter);
    ChangeStyleByPressAndSelectedState();
    PaintDefault(painter, QPoint(ContentMargins().left(), 0), 0, nullptr);
}

void CSettingBluetoothItem::PaintDefault(QStylePainter& painter, const QPoint& origin, int right, const char* iconPath)
{
    PaintIconInfo(painter, origin, right, iconPath);
}

void CSettingBluetoothItem::PaintDefault(QStylePainter& painter, const QPixmap& icon, const QPoint& origin, int right)
{
    painter.drawPixmap(QRect(origin.x(), origin.y() + ICON_TOP, ICON_SIDE, ICON_SIDE), icon);
    const QPoint text = origin + QPoint(ICON_SIDE - 1, 0);
    PaintInfo(painter, text, RightEdge(right) - text.x());
}

void CSettingBluetoothItem::PaintIconInfo(QStylePainter& painter, const QPoint& origin, int right, const char* iconPath)
{
    PaintIcon(painter, origin + QPoint(0, ICON_TOP), iconPath);
    PaintDetailButton(painter, width() - 1);
    PaintInfo(painter, origin + QPoint(ICON_SIDE, 0), RightEdge(right) - origin.x());
}

void CSettingBluetoothItem::PaintIcon(QStylePainter& painter, const QPoint& corner, const char* iconPath)
{
    PaintIcon(painter, QRect(corner, QSize(ICON_SIDE, ICON_SIDE)), iconPath);
}

void CSettingBluetoothItem::PaintIcon(QStylePainter& painter, const QRect& rect, const char* iconPath)
{
    const char* const automatic = IsDown() ? "common/blue/auto_blue_icon_white.png" : "common/blue/auto_blue_icon.png";
    const char* const ordinary = IsDown() ? "common/blue/blue_icon_white.png" : "common/blue/blue_icon.png";
    const QPixmap& icon = ThemeImage(m_device.paired && m_device.autoConnect ? automatic : ordinary);
    painter.drawPixmap(rect, icon.isNull() ? GetThemeManager()->GetImage(iconPath) : icon);
}

void CSettingBluetoothItem::PaintDetailButton(QStylePainter& painter, int right)
{
    if (!m_device.paired)
        return;
    m_detailButton.SetRect(right - DETAIL_TOUCH_INSET, 0, width() + DETAIL_TOUCH_INSET - right, height());
    const std::string normal = ThemePath(IsDown() ? "common/blue/blue_more_white.png" : "common/blue/blue_more.png");
    m_detailButton.PaintButton(painter, normal.c_str(), ThemePath("common/blue/blue_more_press.png").c_str(), nullptr,
                               QRect(right - DETAIL_ICON_INSET, ICON_TOP, ICON_SIDE, ICON_SIDE));
}

void CSettingBluetoothItem::PaintInfo(QStylePainter& painter, const QPoint& origin, int width)
{
    // A long name ends where the note, or else the button, begins.
    const int limit = m_device.note.empty() ? this->width() - DETAIL_ICON_INSET - TEXT_INDENT : RECT_NOTE.left();
    const int left = origin.x() + TEXT_INDENT;
    const int textWidth = std::min(origin.x() + width, limit) - left;
    // The note keeps its place, but ends before the button, which stands at a distance from the row's end.
    QRect note = RECT_NOTE;
    note.setRight(std::min(note.right(), this->width() - 1 - DETAIL_ICON_INSET - TEXT_INDENT));
    PaintInfo(painter, QRect(left, origin.y() + NAME_TOP, textWidth, TEXT_HEIGHT),
              QRect(left, origin.y() + ADDRESS_TOP, textWidth, TEXT_HEIGHT), note, Qt::AlignTop, Qt::AlignBottom, 0);
}

void CSettingBluetoothItem::PaintInfo(QStylePainter& painter, const QRect& name, const QRect& address,
                                      const QRect& note, int nameFlags, int addressFlags, int noteFlags)
{
    const auto draw = [&](const QString& text, int points, const QRect& rect, int flags) {
        if (rect.width() <= 0)
            return;
        QFont font = painter.font();
        font.setPointSize(points);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawItemText(rect, flags | Qt::AlignLeft | Qt::TextSingleLine, palette(), isEnabled(), text);
    };
    painter.setPen(IsDown() ? Qt::white : Qt::black);
    draw(m_strDisplayName, NAME_POINTS, name, nameFlags);
    draw(QString::fromStdString(m_device.address), ADDRESS_POINTS, address, addressFlags);
    draw(GetNoteText(), NAME_POINTS, note, noteFlags);
    if (!m_device.note.empty() && !m_device.connected && !m_noteTimer.isActive())
        m_noteTimer.start(NOTE_SHOWN_MS);
}

void CSettingBluetoothItem::mousePressEvent(QMouseEvent* event)
{
    if (!m_device.paired || !m_detailButton.ProcessMousePress(event))
        ProcessMousePress(event);
}

void CSettingBluetoothItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_detailButton.ProcessMouseRelease(event))
        DoAction(ITEM_ACTION_DETAIL);
    else if (!ProcessMouseRelease(event, true) && m_detailButton.IsDown())
        m_detailButton.ResetDown();
}
