#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Bluetooth.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/pages/device/DlgBluetoothDeviceList.h"
#include "simulator/services/Requests.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/TestLoop.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

using BluetoothRow = test::PhoneTest;
using BluetoothDeviceList = test::PhoneTest;

constexpr int ROW_WIDTH = 536;

// A list that indents its rows.
class Indenting : public IListItemDelegate
{
public:
    explicit Indenting(int left) : m_left(left) {}
    QMargins GetContentMargins() const override { return {m_left, 0, 0, 0}; }
    std::string GetItemClickBG() const override { return {}; }
    bool CanTakeFocus() const override { return true; }
    void OnItemSelect(CListItem* /*item*/) override {}
    void OnItemDrag(int /*rows*/) override {}

private:
    int m_left;
};

// How many of the picture's opaque pixels, drawn into the place, the row shows as they are; and how many there are.
std::pair<int, int> Matching(const QImage& row, const char* picture, const QRect& place)
{
    QImage expected(row.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter(&expected).drawPixmap(place, ThemeImage(picture));
    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb pixel = expected.pixel(x, y);
            if (qAlpha(pixel) != 255)
                continue;
            ++opaque;
            matching += (row.pixel(x, y) & RGB_MASK) == (pixel & RGB_MASK) ? 1 : 0;
        }
    }
    return {matching, opaque};
}

} // namespace

// The device icon stands in the 30 x 30 square 8 pixels below the row's content corner, and a paired device's "more"
// button 50 pixels in from the row's last column, in rows with and without an indent.
TEST_F(BluetoothRow, DrawsTheIconAndTheMoreButtonInTheirPlaces)
{
    const struct
    {
        bool paired;
        bool autoConnect;
        const char* icon;
    } devices[] = {{true, true, "common/blue/auto_blue_icon.png"},
                   {true, false, "common/blue/blue_icon.png"},
                   {false, true, "common/blue/blue_icon.png"}};
    for (const int left : {0, 12}) {
        for (const auto& device : devices) {
            SCOPED_TRACE(testing::Message() << device.icon << ", paired " << device.paired << ", indent " << left);
            BluetoothAddData data;
            data.name = "Car Kit";
            data.address = "02:00:5E:20:00:12";
            data.paired = device.paired;
            data.autoConnect = device.autoConnect;
            QWidgetPair pair;
            pair.itemType = ITEM_BLUETOOTH;
            pair.data = QVariant::fromValue(data);
            Indenting indent(left);
            CSettingBluetoothItem row(nullptr, pair, true);
            row.SetDelegate(&indent);
            row.resize(ROW_WIDTH, CListItem::HEIGHT);
            row.Relayout();
            const QImage shown = row.grab().toImage();

            const auto [iconShown, iconPixels] = Matching(shown, device.icon, QRect(left, 8, 30, 30));
            EXPECT_GT(iconPixels, 50);
            EXPECT_EQ(iconShown, iconPixels);
            const auto [moreShown, morePixels] =
                Matching(shown, "common/blue/blue_more.png", QRect(ROW_WIDTH - 1 - 50, 8, 30, 30));
            EXPECT_GT(morePixels, 50);
            EXPECT_EQ(moreShown == morePixels, device.paired) << moreShown << " of " << morePixels;
        }
    }
}

// A shell that shows the list on its own scans, and then has a "Connect" row for each device that the scan found and
// no Connect key over an empty list.
TEST_F(BluetoothDeviceList, OnItsOwnListsTheFoundDevices)
{
    const std::pair<int, QStringList> cases[] = {{3, {"Meeting Speaker", "Wireless Headset", "Mobile Phone"}}, {0, {}}};
    for (const auto& [nearby, found] : cases) {
        SCOPED_TRACE(nearby);
        test::ResetServices();
        test::Set("Sim.Bluetooth.Nearby.Count", nearby);
        QWidget shell;
        CDlgBluetoothDeviceList page(&shell);
        page.InitData();
        test::Do([&page] { page.SetData(nullptr); });
        ASSERT_EQ(Popup(), "Scaning...");
        ASSERT_TRUE(test::WaitUntil([] { return !sim::IsRequestPending(); }));
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });

        QSignalSpy relaid(&page, &CDlgBluetoothDeviceList::ReLayout);
        page.LoadAllDeviceList(true);
        QStringList rows;
        for (const QWidgetPair& row : page.GetDeviceRows()) {
            const auto device = qvariant_cast<BluetoothAddData>(row.data);
            EXPECT_EQ(row.action, "Connect");
            EXPECT_EQ(row.itemType, ITEM_BLUETOOTH);
            EXPECT_FALSE(device.paired || device.connected || device.autoConnect) << device.name.toStdString();
            rows << device.name;
        }
        EXPECT_EQ(rows, found);
        EXPECT_EQ(relaid.count(), 1);
        std::vector<CSoftKeyBarData> softkeys;
        page.GetSoftkey(softkeys);
        ASSERT_EQ(softkeys.size(), 4U);
        EXPECT_EQ(softkeys[SOFTKEY_DELETE].action, "Refresh");
        EXPECT_EQ(softkeys[SOFTKEY_SAVE].action, found.isEmpty() ? "" : "Connect");
    }
}
