#include "settings/frame/MainWnd.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QComboBox>

namespace {

class TestPage : public CDlgBaseSubPage
{
public:
    TestPage() : CDlgBaseSubPage(nullptr) {}

    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return save(); }
    bool OnAction(const QString& action) override
    {
        actions << action;
        return false;
    }
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override
    {
        if (action == ITEM_ACTION_DETAIL)
            actions << "detail";
        CDlgBaseSubPage::OnItemAction(list, item, action);
    }

    std::function<bool()> save;
    QStringList actions;
};

class PageBase : public test::PhoneTest
{
protected:
    void Show()
    {
        rows.Show();
        test::Do([this] { sim::ShowWindow(page); });
    }

    void TapItem(int row, int x) const
    {
        const QPoint point = page->GetFrameList()->GetItems()[row]->mapTo(GetMainWndInstance(), QPoint(x, 20));
        Tap(point.x(), point.y());
    }

    QPointer<TestPage> page = new TestPage;
    PageRows rows{page};
};

} // namespace

TEST_F(PageBase, APageClosedUnderItsOwnWaitBoxLivesUntilItsCallReturns)
{
    bool survived = false;
    page->save = [&] {
        MsgBox_PopupMessageBox("wait", POPUPBOX_WAIT, NO_TIMEOUT);
        MsgBox_PopupMessageBox("again", POPUPBOX_WAIT, NO_TIMEOUT);
        survived = page != nullptr;
        page->BtnBackClick();
        return true;
    };
    Show();
    Keys("F4");
    test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
    test::Wait(10);
    EXPECT_EQ(Popup(), "again");
    Keys("Cancel");
    EXPECT_TRUE(survived);
    EXPECT_TRUE(test::WaitUntil([this] { return page == nullptr; }));
    EXPECT_TRUE(UIManager_IsInIdle());
}

TEST_F(PageBase, AnEditorCanRebuildTheRowsFromItsOwnSignal)
{
    QLineEdit* name = rows.AddEdit("Name", EDIT_NAME, "123");
    QComboBox* type = rows.AddChoice("Type", {{"Short", 0}, {"Long", 1}});
    QLineEdit* extra = rows.CreateEdit(EDIT_NAME, "123");
    QObject::connect(type, qOverload<int>(&QComboBox::currentIndexChanged), page, [&](int index) {
        PageRows rebuilt(page);
        rebuilt.Add("Name", name);
        rebuilt.Add("Type", type);
        if (index == 1)
            rebuilt.Add("Extra", extra);
        rebuilt.Show();
    });
    Show();

    Keys("4 Down Right Down 7 Up");
    EXPECT_EQ(Rows(), QStringList({"1.Name=4", "2.Type=Long", "3.Extra=7"}));
    EXPECT_EQ(Screen().softkeys, QStringList({"Back", "", "Switch", "Save"}));
    Keys("F3");
    EXPECT_TRUE(type->hasFocus());
    EXPECT_FALSE(extra->isVisible());

    TapItem(1, 300);
    EXPECT_EQ(Popup(), "2.Type");
    Keys("Down OK");
    EXPECT_EQ(Rows(), QStringList({"1.Name=4", "2.Type=Long", "3.Extra=7"}));
    EXPECT_TRUE(type->hasFocus());
}

TEST_F(PageBase, TheKeypadScrollsThroughTheRowsAndReachesControls)
{
    for (int row = 0; row < 9; ++row)
        rows.AddLink(QString::number(row));
    auto* button = new qUIPushButton(page);
    QObject::connect(button, &QAbstractButton::clicked, page, [this] { page->actions << "button"; });
    Show();

    Keys("Up OK Up OK");
    EXPECT_EQ(page->actions, QStringList({"button", "enter"}));
    EXPECT_EQ(SelectedLabel(), "9.8");
    EXPECT_FALSE(page->GetFrameList()->GetSelectItem()->visibleRegion().isEmpty());
    TapItem(3, 100);
    EXPECT_EQ(SelectedLabel(), "4.3");
    EXPECT_EQ(page->actions.size(), 3);
}

TEST_F(PageBase, ABluetoothRowHasItsButtonWhenPairedAndItsNoteWhileConnected)
{
    for (const bool paired : {true, false}) {
        QWidgetPair& row = rows.Add("", nullptr);
        row.itemType = ITEM_BLUETOOTH;
        row.action = "Connect";
        row.data = QVariant::fromValue(BluetoothAddData{"Headset", "00:11", "note", paired, paired, false});
    }
    Show();
    TapItem(0, 480);
    TapItem(1, 480);
    EXPECT_EQ(page->actions, QStringList({"detail", "Connect"}));
    EXPECT_TRUE(test::WaitUntil([] { return Rows() == QStringList({"Headset=note", "Headset="}); }));
}

TEST(SettingRows, AreNumberedAndBuiltByType)
{
    QWidget parent;
    QWidgetPair row;
    row.label = "Name";
    EXPECT_EQ(CSettingItemManager::CreateItemByType(ITEM_PLAIN, &parent, row)->GetLabelText(), "Name");
    row.dataIndex = 2;
    EXPECT_EQ(CSettingItemManager::CreateItemByType(ITEM_MENU, &parent, row)->GetLabelText(), "3.Name");
    EXPECT_EQ(CSettingItemManager::CreateItemByType(ITEM_RADIO, &parent, row)->GetType(), 0x4020000);
    EXPECT_FALSE(CSettingItemManager::CreateItemByType(3, &parent, row));

    CSettingRadioItem withoutMark(&parent, "Name", {}, 0, false);
    withoutMark.SetSelected(true);
    EXPECT_TRUE(withoutMark.IsSelected());
}
