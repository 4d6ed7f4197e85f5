// One row of the search table: a contact's picture, presence, name and number.
#pragma once

#include "platform/Search.h"

#include <QFrame>
#include <QTableWidgetItem>

// The theme picture of a presence state; empty when the state has none.
QString PresenceTypeToPic(_PRESENCE_TYPE presence);

// Loads a file whose suffix may not tell its format.
bool LoadQpixmap(QPixmap& pixmap, const QString& path);

class CSearchResultFrame : public QFrame, public QTableWidgetItem
{
    Q_OBJECT

public:
    explicit CSearchResultFrame(QWidget* parent = nullptr);

    // These do not repaint: call update() when the row is filled.
    void SetDisplayName(const QString& name) { m_strDisplayName = name; }
    void SetNumber(const QString& number) { m_strNumber = number; }
    void SetContactPic(const QString& path);
    void SetPresencePic(const QString& path);

    // Draws a separator along the bottom edge.
    void SetDrawShading(bool draw);

    QString GetDisplayName() const { return m_strDisplayName; }
    QString GetNumber() const { return m_strNumber; }

    QVariant m_varData; // Handed back to the table's owner when the row is picked.

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap ContactPixmap() const;
    void PaintPictures(QPainter& painter) const;
    void PaintText(QPainter& painter, const QString& text, const QRect& area, int pointSize) const;

    QString m_strDisplayName;
    QString m_strNumber;
    QString m_strContactPic;
    QString m_strPresencePic;
    bool m_bDrawShading = false;
};
