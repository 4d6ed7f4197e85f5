// The rows of a settings list: a label with the page's editor beside it, a link, a radio choice, a list header.
#pragma once

#include "platform/FrameList.h"
#include "platform/Widgets.h"
#include "settings/frame/WidgetPair.h"

#include <QPointer>

#include <optional>

struct MenuItemData;

class CSettingItem : public CListItem
{
    Q_OBJECT
public:
    CSettingItem(QWidget* parent, IListItemAction* action);
    CSettingItem(QWidget* parent, const QWidgetPair& row, bool prefix);
    CSettingItem(QWidget* parent, const QString& label, QWidget* value, const QString& action, int dataIndex,
                 bool prefix);

    QString GetLabelText() const override { return m_strLabel; }
    QWidget* GetValueWidget() const override { return m_pValue; }
    QString GetAction() const override { return m_strAction; }

    void SetLabText(const QString& text);
    // Both put a number before the label: the data index plus one, if the prefix is on, or the given number.
    void AddIndex();
    void AddIndex(int number);
    void SetHasPressEffect(bool effect) { m_bPressEffect = effect; }
    void SetClickBg(const std::string& picture) { m_strClickBg = picture; }
    void SetClickEffect(bool effect) { SetNeedDrawClickBG(effect); }
    void SetSelectWhiteWord(bool white);

    void SetDelegate(IListItemDelegate* delegate) override;
    void ClearContent() override;
    void SetSelected(bool selected) override;
    virtual void Relayout();
    virtual void ChangeStyleByPressAndSelectedState();
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    static constexpr int SETTING_ITEM_TYPE = 0x4000000;

    // The last step of building a row of a derived class.
    void SetRowKind(int type);
    void PaintPressedBackground(QPainter& painter) const;
    void PlaceLabel(int left, int right);
    void PlaceValue(int left, int right, int height);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QPointer<QWidget> m_pValue;
    QString m_strAction;

private:
    void Init();

    QString m_strLabel;
    QLabel* m_pLabel = nullptr;
    bool m_bPrefix = true;
    bool m_bPressEffect = true;
    bool m_bWhiteWhenSelected = false;
    std::optional<bool> m_bShownWhite;
    std::string m_strClickBg;
};

class CSettingMenuItem : public CSettingItem
{
public:
    CSettingMenuItem(QWidget* parent, const MenuItemData* data, bool showIcon, int dataIndex, bool prefix,
                     bool rightAligned);
    CSettingMenuItem(QWidget* parent, const QWidgetPair& row);

    static int GetSettingMenuItemType() { return SETTING_ITEM_TYPE | 0x10000; }

    void setData(const MenuItemData* data, bool showIcon);
    void AddIcon(const char* path);
    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasIcon() const { return m_bShowIcon && !m_icon.isNull(); }

    CButtonWrapper m_arrow{this};
    QPixmap m_icon;
    bool m_bShowIcon;
    bool m_bRightAligned;
};

class CSettingRadioItem : public CSettingItem
{
public:
    CSettingRadioItem(QWidget* parent, IListItemAction* action);
    CSettingRadioItem(QWidget* parent, const QWidgetPair& row);
    // This one has no radio mark.
    CSettingRadioItem(QWidget* parent, const QString& label, const QString& action, int dataIndex, bool prefix);

    static int GetSettingRadioItemType() { return SETTING_ITEM_TYPE | 0x20000; }

    void SetSelected(bool selected) override;
    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
    void ShowMark(bool on);

    QLabel* m_pMark = nullptr;
};

// The header above the Bluetooth devices.
class CSettingBluetoothDeviceListItem : public CSettingItem
{
public:
    CSettingBluetoothDeviceListItem(QWidget* parent, int dataIndex, bool prefix);
    CSettingBluetoothDeviceListItem(QWidget* parent, const QWidgetPair& row);

    static int GetSettingBluetoothDeviceListItemType() { return SETTING_ITEM_TYPE | 0x50000; }

    void Relayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CSettingItemManager
{
public:
    // There is no manager object; the factory needs none.
    static CSettingItemManager* GetInstance() { return nullptr; }
    // A new row of the class that the ITEM_TYPE names, or null.
    static CSettingItem* CreateItemByType(int itemType, QWidget* parent, const QWidgetPair& row);
};
