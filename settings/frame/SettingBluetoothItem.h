// The row of one Bluetooth device: icon, name over address, a short note, and for a paired device a "more" button that
// reports ITEM_ACTION_DETAIL.
#pragma once

#include "settings/frame/BluetoothAddData.h"
#include "settings/frame/SettingItem.h"

#include <QTimer>

class QStylePainter;

class CSettingBluetoothItem : public CSettingItem
{
    Q_OBJECT
public:
    CSettingBluetoothItem(QWidget* parent, const QWidgetPair& row, bool prefix);
    CSettingBluetoothItem(QWidget* parent, const QString& label, const QString& action, const std::string& address,
                          const std::string& note, const std::string& iconName, const QString& displayName,
                          int dataIndex, bool prefix, bool extra);

    static int GetSettingBluetoothItemType() { return SETTING_ITEM_TYPE | 0x40000; }

    const BluetoothAddData& GetDevice() const { return m_device; }
    void SetNote(const std::string& note);
    void SetAutoConnect(bool autoConnect);
    QString GetLabelText() const override { return m_strDisplayName; }
    QString GetNoteText() const override { return QString::fromStdString(m_device.note); }

    void Relayout() override;

    // The icon path only stands in for a theme without Bluetooth icons. A `right` of 0 means the row's right edge.
    void PaintIcon(QStylePainter& painter, const QRect& rect, const char* iconPath);
    void PaintIcon(QStylePainter& painter, const QPoint& corner, const char* iconPath);
    void PaintDetailButton(QStylePainter& painter, int right);
    void PaintInfo(QStylePainter& painter, const QRect& name, const QRect& address, const QRect& note, int nameFlags,
                   int addressFlags, int noteFlags);
    void PaintInfo(QStylePainter& painter, const QPoint& origin, int width);
    void PaintIconInfo(QStylePainter& painter, const QPoint& origin, int right, const char* iconPath);
    void PaintDefault(QStylePainter& painter, const QPoint& origin, int right, const char* iconPath);
    void PaintDefault(QStylePainter& painter, const QPixmap& icon, const QPoint& origin, int right);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void RemoveNote();

private:
    int RightEdge(int right) const { return right == 0 ? width() - 1 : right; }

    QString m_strDisplayName;
    CButtonWrapper m_detailButton{this};
    BluetoothAddData m_device;
    QTimer m_noteTimer;
};
