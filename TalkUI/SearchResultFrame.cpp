#include "TalkUI/SearchResultFrame.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/ImageManager/PixmapFile.h"
#include "platform/Log.h"

#include <QPainter>
#include <QStyle>

#include <map>

namespace {

constexpr QRect RECT_PICTURE(6, 7, 39, 39);
constexpr QRect RECT_PRESENCE(37, 38, 16, 16);
constexpr QRect RECT_NUMBER_ALONE(QPoint(58, 0), QPoint(217, 49));
constexpr QRect RECT_NAME(QPoint(58, 9), QPoint(217, 28));
constexpr QRect RECT_NUMBER(QPoint(58, 29), QPoint(217, 48));
constexpr QRect RECT_SEPARATOR_FROM_BOTTOM(5, -2, 260, 1);

constexpr int FIRST_LINE_POINT_SIZE = 16;
constexpr int SECOND_LINE_POINT_SIZE = 14;

} // namespace

QString PresenceTypeToPic(_PRESENCE_TYPE presence)
{
    static const std::map<_PRESENCE_TYPE, const char*> icons = {
        {PT_ONLINE, "common/icon/icon_presence_online.png"}, {PT_FREE_TO_CHAT, "common/icon/icon_presence_online.png"},
        {PT_AWAY, "common/icon/icon_presence_away.png"},     {PT_EXTENDED_AWAY, "common/icon/icon_presence_away.png"},
        {PT_BUSY, "common/icon/icon_presence_busy.png"},     {PT_OFFLINE, "common/icon/icon_presence_offline.png"},
    };
    const auto icon = icons.find(presence);
    return icon == icons.end() ? QString() : QString::fromStdString(ThemePath(icon->second));
}

bool LoadQpixmap(QPixmap& pixmap, const QString& path)
{
    if (!PhoneFileExists(path)) {
        app_log(LOG_PICTURE, LEVEL_ERROR, "File not Exsit!\n");
        return false;
    }
    return ReadPixmapFile(pixmap, path, {"PNG", "JPG", "JPEG", "BMP", "GIF"});
}

CSearchResultFrame::CSearchResultFrame(QWidget* parent) : QFrame(parent) {}

void CSearchResultFrame::SetContactPic(const QString& path)
{
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchResultFrame::SetContactPic[%s]\n", qUtf8Printable(path));
    m_strContactPic = path;
}

void CSearchResultFrame::SetPresencePic(const QString& path)
{
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchResultFrame::SetPresencePic[%s]\n", qUtf8Printable(path));
    m_strPresencePic = path;
}

void CSearchResultFrame::SetDrawShading(bool draw)
{
    if (std::exchange(m_bDrawShading, draw) != draw)
        update();
}

void CSearchResultFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintPictures(painter);

    if (m_strDisplayName == m_strNumber) {
        PaintText(painter, m_strNumber, RECT_NUMBER_ALONE, FIRST_LINE_POINT_SIZE);
    } else {
        PaintText(painter, m_strDisplayName, RECT_NAME, FIRST_LINE_POINT_SIZE);
        PaintText(painter, m_strNumber, RECT_NUMBER, SECOND_LINE_POINT_SIZE);
    }

    if (m_bDrawShading)
        painter.drawPixmap(RECT_SEPARATOR_FROM_BOTTOM.translated(0, height()),
                           ThemeImage("Theme1/dialing_separator.png"));
}

// A contact's picture is part of the theme, a file, or a download named relative to /tmp.
QPixmap CSearchResultFrame::ContactPixmap() const
{
    if (m_strContactPic.isEmpty())
        return ThemeImage("common/contacts/icon/default.png");
    if (const __FastPixmap* themed = GetThemeManager()->FindImage(qUtf8Printable(m_strContactPic)))
        return themed->pixmap;

    QPixmap pixmap;
    if (!PhoneFileExists(m_strContactPic) || !LoadQpixmap(pixmap, m_strContactPic))
        LoadQpixmap(pixmap, "/tmp/" + m_strContactPic);
    return pixmap;
}

void CSearchResultFrame::PaintPictures(QPainter& painter) const
{
    const QPixmap contact = ContactPixmap();
    if (contact.isNull())
        app_log(LOG_SEARCH, LEVEL_WARNING, "ContactPic path is error[%s]\n", qUtf8Printable(m_strContactPic));
    else
        painter.drawPixmap(RECT_PICTURE, contact.scaled(RECT_PICTURE.size()));

    if (m_strPresencePic.isEmpty())
        return;
    const QPixmap& presence = GetThemeManager()->GetImage(qUtf8Printable(m_strPresencePic));
    if (presence.isNull())
        app_log(LOG_SEARCH, LEVEL_WARNING, "PresencePic path is error[%s]\n", qUtf8Printable(m_strPresencePic));
    else
        painter.drawPixmap(RECT_PRESENCE, presence);
}

void CSearchResultFrame::PaintText(QPainter& painter, const QString& text, const QRect& area, int pointSize) const
{
    QFont font = painter.font();
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text,
                          QPalette::Text);
}
