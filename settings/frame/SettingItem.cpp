#include "settings/frame/SettingItem.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Menu.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/frame/WidgetUtility.h"

#include <QComboBox>
#include <QEvent>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr Qt::GlobalColor SETTING_ITEM_PRESS_COLOR = Qt::white;
constexpr Qt::GlobalColor SETTING_ITEM_NORMAL_COLOR = Qt::black;
constexpr int ROW_POINTS = 16;
constexpr QChar LEFT_TO_RIGHT_MARK(0x200E);
constexpr QChar FIRST_STRONG_ISOLATE(0x2068);
constexpr QChar POP_DIRECTIONAL_ISOLATE(0x2069);

// Edges are inclusive. An "inset" is measured back from the row's width.
constexpr int LABEL_TOP = 11;
constexpr int LABEL_BOTTOM = 34;
constexpr int LABEL_RIGHT = 194;
constexpr int LABEL_INSET = 2;
constexpr int VALUE_LEFT = 205;
constexpr int VALUE_RIGHT = 450;

// Any letter written from right to left, Hebrew as Arabic, Persian or Syriac, as a name from outside may hold.
bool HasRightToLeftLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    });
}

// The arrow of a row that leads on stands near the row's end, and its label or value ends a little before it.
constexpr int ARROW_INSET = 28;
constexpr int MENU_LABEL_INSET = ARROW_INSET + 11;
constexpr int MENU_VALUE_RIGHT = 397;
constexpr int MENU_ALIGNED_RIGHT_INSET = ARROW_INSET + 13;
constexpr int MENU_ALIGNED_LEFT_INSET = MENU_ALIGNED_RIGHT_INSET + 199;
constexpr int MENU_ICON_ADVANCE = 34;
constexpr QSize MENU_ICON_SIZE(29, 26);
constexpr int ARROW_TOP = 15;
constexpr QSize ARROW_SIZE(13, 17);

constexpr QSize RADIO_SIZE(20, 20);
constexpr int RADIO_LABEL_LEFT = 9;
constexpr int RADIO_LABEL_RIGHT = 292;
constexpr int HEADER_LABEL_LEFT = 6;
constexpr int HEADER_LABEL_RIGHT = 465;

void SetColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    widget->setPalette(palette);
}

const QPixmap& MenuIcon(const std::string& name)
{
    return ThemeImage("common/menu/" + name);
}

} // namespace

CSettingItem::CSettingItem(QWidget* parent, IListItemAction* action) : CListItem(SETTING_ITEM_TYPE, parent, action)
{
    SetClickEffect(false);
    qWidgetUtility::setFontStyle(this, ROW_POINTS, QFont::Normal, true);
    Init();
}

CSettingItem::CSettingItem(QWidget* parent, const QWidgetPair& row, bool prefix)
    : CSettingItem(parent, row.label, row.widget, row.action, row.dataIndex, prefix && row.showIndex)
{
    m_bPressEffect = row.pressEffect;
    m_bWhiteWhenSelected = row.whiteWhenSelected;
}

CSettingItem::CSettingItem(QWidget* parent, const QString& label, QWidget* value, const QString& action, int dataIndex,
                           bool prefix)
    : CSettingItem(parent, static_cast<IListItemAction*>(nullptr))
{
    m_pValue = value;
    m_strAction = action;
    m_bPrefix = prefix;
    SetDataIndex(dataIndex);
    SetLabText(label);
    AddIndex();
    if (value) {
        value->setParent(this);
        value->installEventFilter(this);
    }
    CSettingItem::Relayout();
}

void CSettingItem::Init()
{
    m_pLabel = new QLabel(this);
    m_pLabel->setTextFormat(Qt::PlainText);
}

void CSettingItem::SetRowKind(int type)
{
    SetClickEffect(true);
    AddTypeBits(type);
    Relayout();
}

void CSettingItem::SetLabText(const QString& text)
{
    m_strLabel = text;
    m_pLabel->setText(text);
}

void CSettingItem::AddIndex()
{
    if (m_bPrefix && GetDataIndex() >= 0)
        AddIndex(GetDataIndex() + 1);
}

// Before a right-to-left name the number would begin a right-to-left line, and so stand behind the name in a row
// aligned to the right; a left-to-right mark keeps "1." in front. The name is isolated from the number and runs in its
// own direction, so that where a style cuts it, its ellipsis stands at the cut, next to "1.", and not beside its start.
void CSettingItem::AddIndex(int number)
{
    if (number < 0)
        return;
    const QString prefix = QString::number(number) + '.';
    SetLabText(HasRightToLeftLetter(m_strLabel)
                   ? LEFT_TO_RIGHT_MARK + prefix + FIRST_STRONG_ISOLATE + m_strLabel + POP_DIRECTIONAL_ISOLATE
                   : prefix + m_strLabel);
}

void CSettingItem::SetSelectWhiteWord(bool white)
{
    if (std::exchange(m_bShownWhite, white) == white)
        return;
    const QColor color = white ? SETTING_ITEM_PRESS_COLOR : SETTING_ITEM_NORMAL_COLOR;
    SetColor(m_pLabel, {QPalette::WindowText}, color);
    if (m_pValue && !qobject_cast<QComboBox*>(m_pValue) && !qobject_cast<QLineEdit*>(m_pValue))
        SetColor(m_pValue, {QPalette::Text, QPalette::WindowText}, color);
}

void CSettingItem::ChangeStyleByPressAndSelectedState()
{
    SetSelectWhiteWord((m_bPressEffect && IsDown()) || (m_bWhiteWhenSelected && IsSelected()));
}

void CSettingItem::SetDelegate(IListItemDelegate* delegate)
{
    CListItem::SetDelegate(delegate);
    Relayout();
}

void CSettingItem::ClearContent()
{
    SetLabText({});
    m_strAction.clear();
    m_pValue = nullptr;
    CListItem::ClearContent();
}

void CSettingItem::SetSelected(bool selected)
{
    CListItem::SetSelected(selected);
    ChangeStyleByPressAndSelectedState();
    if (!selected || !CanTakeFocus())
        return;
    if (!m_pValue || !m_pValue->isEnabled() || qobject_cast<QLabel*>(m_pValue))
        setFocus(Qt::OtherFocusReason);
    else if (QWidget* field = m_pValue->focusWidget(); field && field->hasFocus())
        return; // An editor of several fields keeps the one that the user has touched.
    else
        m_pValue->setFocus(Qt::OtherFocusReason);
}

bool CSettingItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_pValue && !IsSelected())
        SetSelect(true);
    return false;
}

void CSettingItem::PlaceLabel(int left, int right)
{
    m_pLabel->setGeometry(QRect(QPoint(left, LABEL_TOP), QPoint(right, LABEL_BOTTOM)));
}

void CSettingItem::PlaceValue(int left, int right, int height)
{
    m_pValue->setGeometry(left, (this->height() - m_pValue->height()) / 2, right - left + 1, height);
}

void CSettingItem::Relayout()
{
    const QMargins margins = ContentMargins();
    if (!m_pValue) {
        PlaceLabel(margins.left(), width() - LABEL_INSET - margins.right());
        return;
    }
    PlaceLabel(margins.left(), LABEL_RIGHT);
    PlaceValue(VALUE_LEFT, VALUE_RIGHT, qobject_cast<qCheckBox*>(m_pValue) ? height() : m_pValue->height());
    m_pValue->raise();
}

void CSettingItem::PaintPressedBackground(QPainter& painter) const
{
    PaintDownBg(painter, m_strClickBg.empty() ? nullptr : m_strClickBg.c_str(), QRect());
}

void CSettingItem::paintEvent(QPaintEvent* /*event*/)
{
    ChangeStyleByPressAndSelectedState();
    if (m_bPressEffect && IsDown()) {
        QStylePainter painter(this);
        PaintPressedBackground(painter);
    }
}

void CSettingItem::resizeEvent(QResizeEvent* /*event*/)
{
    Relayout();
}

// The colours are set before the row is painted: set while it is painted, they would have it painted once more.
void CSettingItem::showEvent(QShowEvent* /*event*/)
{
    ChangeStyleByPressAndSelectedState();
    if (m_pValue)
        m_pValue->show();
}

void CSettingItem::hideEvent(QHideEvent* /*event*/)
{
    if (m_pValue)
        m_pValue->hide();
}

CSettingMenuItem::CSettingMenuItem(QWidget* parent, const MenuItemData* data, bool showIcon, int dataIndex, bool prefix,
                                   bool rightAligned)
    : CSettingItem(parent, {}, nullptr, {}, dataIndex, prefix), m_bShowIcon(showIcon), m_bRightAligned(rightAligned)
{
    setData(data, showIcon);
    AddIndex();
    SetRowKind(GetSettingMenuItemType());
}

CSettingMenuItem::CSettingMenuItem(QWidget* parent, const QWidgetPair& row)
    : CSettingItem(parent, row.label, row.widget, row.action, row.dataIndex, row.showIndex), m_bShowIcon(row.showIcon),
      m_bRightAligned(row.rightAligned)
{
    if (m_bShowIcon)
        m_icon = MenuIcon(row.iconName);
    SetRowKind(GetSettingMenuItemType());
}

void CSettingMenuItem::setData(const MenuItemData* data, bool showIcon)
{
    if (!data)
        return;
    if (showIcon)
        m_icon = MenuIcon(data->iconName);
    m_strAction = QString::fromStdString(data->clickAction);
    SetLabText(QString::fromStdString(data->displayText));
}

void CSettingMenuItem::AddIcon(const char* path)
{
    if (!path || !*path)
        return;
    m_icon = GetThemeManager()->GetImage(path);
    if (!m_icon.isNull()) {
        m_bShowIcon = true;
        Relayout();
    }
}

void CSettingMenuItem::Relayout()
{
    m_arrow.SetRect(width() - ARROW_INSET, ARROW_TOP, ARROW_SIZE.width(), ARROW_SIZE.height());
    const int left = ContentMargins().left() + (HasIcon() ? MENU_ICON_ADVANCE : 0);
    PlaceLabel(left, m_pValue ? LABEL_RIGHT : width() - MENU_LABEL_INSET);
    if (!m_pValue)
        return;
    if (!m_bRightAligned) {
        PlaceValue(VALUE_LEFT, MENU_VALUE_RIGHT, m_pValue->height());
        return;
    }
    PlaceValue(width() - MENU_ALIGNED_LEFT_INSET, width() - MENU_ALIGNED_RIGHT_INSET, m_pValue->height());
    if (auto* label = qobject_cast<QLabel*>(m_pValue))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CSettingMenuItem::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    PaintPressedBackground(painter);
    ChangeStyleByPressAndSelectedState();
    if (HasIcon()) {
        const QPoint corner(ContentMargins().left(), (height() - MENU_ICON_SIZE.height()) / 2);
        painter.drawPixmap(QRect(corner, m_icon.size().boundedTo(MENU_ICON_SIZE)), m_icon);
    }
    static const std::string arrow = ThemePath("Theme1/list_item_enter.png");
    m_arrow.PaintButton(painter, arrow.c_str(), arrow.c_str(), arrow.c_str(), QRect());
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, IListItemAction* action) : CSettingItem(parent, action)
{
    Init();
    SetRowKind(GetSettingRadioItemType());
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, const QWidgetPair& row)
    : CSettingRadioItem(parent, row.label, row.action, row.dataIndex, false)
{
    Init();
    CSettingRadioItem::Relayout();
}

CSettingRadioItem::CSettingRadioItem(QWidget* parent, const QString& label, const QString& action, int dataIndex,
                                     bool prefix)
    : CSettingItem(parent, label, nullptr, action, dataIndex, prefix)
{
    SetRowKind(GetSettingRadioItemType());
}

void CSettingRadioItem::Init()
{
    m_pMark = new QLabel(this);
    ShowMark(false);
}

void CSettingRadioItem::ShowMark(bool on)
{
    const std::string picture = ThemePath(on ? "common/widget/radio_on.png" : "common/widget/radio_off.png");
    qWidgetUtility::SetBackGround(m_pMark, picture.c_str(), false);
}

void CSettingRadioItem::SetSelected(bool selected)
{
    CSettingItem::SetSelected(selected);
    if (m_pMark)
        ShowMark(selected);
}

void CSettingRadioItem::Relayout()
{
    if (!m_pMark) {
        CSettingItem::Relayout();
        return;
    }
    const int left = ContentMargins().left();
    m_pMark->setGeometry(QRect(QPoint(left, (height() - RADIO_SIZE.height()) / 2), RADIO_SIZE));
    PlaceLabel(left + RADIO_SIZE.width() + RADIO_LABEL_LEFT, left + RADIO_SIZE.width() + RADIO_LABEL_RIGHT);
}

void CSettingRadioItem::paintEvent(QPaintEvent* /*event*/)
{
    ChangeStyleByPressAndSelectedState();
    QStylePainter painter(this);
    PaintPressedBackground(painter);
}

CSettingBluetoothDeviceListItem::CSettingBluetoothDeviceListItem(QWidget* parent, int dataIndex, bool prefix)
    : CSettingItem(parent, {}, nullptr, {}, dataIndex, prefix)
{
    SetRowKind(GetSettingBluetoothDeviceListItemType());
}

CSettingBluetoothDeviceListItem::CSettingBluetoothDeviceListItem(QWidget* parent, const QWidgetPair& row)
    : CSettingItem(parent, row.label, row.widget, row.action, row.dataIndex, false)
{
    SetRowKind(GetSettingBluetoothDeviceListItemType());
}

void CSettingBluetoothDeviceListItem::Relayout()
{
    const int left = ContentMargins().left();
    PlaceLabel(left + HEADER_LABEL_LEFT, left + HEADER_LABEL_RIGHT);
}

void CSettingBluetoothDeviceListItem::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    PaintPressedBackground(painter);
    ChangeStyleByPressAndSelectedState();
}

CSettingItem* CSettingItemManager::CreateItemByType(int itemType, QWidget* parent, const QWidgetPair& row)
{
    switch (itemType) {
    case ITEM_PLAIN:
        return new CSettingItem(parent, row, true);
    case ITEM_MENU:
        return new CSettingMenuItem(parent, row);
    case ITEM_RADIO:
        return new CSettingRadioItem(parent, row);
    case ITEM_BLUETOOTH:
        return new CSettingBluetoothItem(parent, row, true);
    case ITEM_BLUETOOTH_HEADER:
        return new CSettingBluetoothDeviceListItem(parent, row);
    default:
        return nullptr;
    }
}
