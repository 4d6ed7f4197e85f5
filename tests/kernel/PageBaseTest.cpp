#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Menu.h"
#include "settings/frame/BluetoothAddData.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QComboBox>
#include <QImage>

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
        const QPoint point = ItemPoint(row, x);
        Tap(point.x(), point.y());
    }

    QPoint ItemPoint(int row, int x, int y = 20) const
    {
        return page->GetFrameList()->GetItems()[row]->mapTo(GetMainWndInstance(), QPoint(x, y));
    }

    QPointer<TestPage> page = new TestPage;
    PageRows rows{page};
};

using Notes = test::PhoneTest;

} // namespace

TEST_F(Notes, OfFailureAreKnownAsSuchAndOfASaveOnlyWhenOnlyASaveShowsThem)
{
    InputDataErrorInfo info;
    EXPECT_FALSE(Refuse(info, "A refused text!", nullptr));
    std::optional<bool> answers;
    test::Do([&] {
        const bool failed = ShowSaveFailure("A failed save!", 1) || ShowFailure("A failed load!", 1);
        ShowNote("A saved text!", 1);
        answers = failed;
    });
    ASSERT_TRUE(test::WaitUntil([&] { return answers.has_value(); }));
    EXPECT_FALSE(*answers);
    const struct
    {
        const char* text;
        bool failure;
        bool ofASave;
    } notes[] = {{"A refused text!", true, false},
                 {"A failed save!", true, true},
                 {"A failed load!", true, false},
                 {"A saved text!", false, false}};
    for (const auto& note : notes) {
        for (const QString& shown : {QString(note.text), TranslateText(note.text)}) {
            EXPECT_EQ(IsFailureNote(shown), note.failure) << note.text;
            EXPECT_EQ(IsFailureNote(shown, true), note.ofASave) << note.text;
        }
    }
}

TEST_F(PageBase, APageClosedUnderItsOwnWaitBoxLivesUntilItsCallReturns)
{
    bool survived = false;
    POPUPBOX_RESULT again = POPUPBOX_OK;
    page->save = [&] {
        MsgBox_PopupMessageBox("wait", POPUPBOX_WAIT, NO_TIMEOUT);
        again = MsgBox_PopupMessageBox("again", POPUPBOX_WAIT, NO_TIMEOUT);
        survived = page != nullptr;
        page->BtnBackClick();
        return true;
    };
    Show();
    Keys("F4");
    test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
    test::Wait(10);
    // What the closed page's code opens on its way back goes with the page, and never stands over the idle screen.
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(again, POPUPBOX_CANCEL);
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

// Every row kind looks pressed while a finger is on it, and only then: a plain row only with its press effect on.
TEST_F(PageBase, EveryKindOfRowLooksPressedWhileTouched)
{
    const struct
    {
        int itemType;
        bool pressEffect;
        bool looksPressed;
    } kinds[] = {
        {ITEM_PLAIN, true, true},
        {ITEM_PLAIN, false, false},
        {ITEM_MENU, true, true},
        {ITEM_MENU, false, true},
        {ITEM_RADIO, true, true},
        {ITEM_BLUETOOTH, true, true},
        {ITEM_BLUETOOTH_HEADER, true, true},
        {ITEM_BLUETOOTH, false, true},
    };
    Show();
    // Above the texts, away from icons and buttons, where only the row's background shows.
    const auto background = [this] {
        const QPoint point = ItemPoint(0, 320, 4);
        return GetMainWndInstance()->grab().toImage().pixel(point);
    };
    for (const auto& kind : kinds) {
        const std::string context =
            "item type " + std::to_string(kind.itemType) + ", press effect " + std::to_string(kind.pressEffect);
        PageRows built(page);
        QWidgetPair& row = built.Add("Name", nullptr);
        row.itemType = kind.itemType;
        row.pressEffect = kind.pressEffect;
        row.data = QVariant::fromValue(BluetoothAddData{"Headset", "00:11", "", false, false, false});
        built.AddLink("Other");
        built.Show();
        page->SetCurrentIndex(1);
        const QRgb untouched = background();
        const QPoint point = ItemPoint(0, 320);
        test::Do([point] { sim::SendTouch(point, true); });
        const QRgb pressed = background();
        test::Do([point] { sim::SendTouch(point, false); });
        page->SetCurrentIndex(1);
        if (kind.looksPressed)
            EXPECT_GT(std::abs(qGray(pressed) - qGray(untouched)), 20) << context;
        else
            EXPECT_EQ(pressed, untouched) << context;
        EXPECT_EQ(background(), untouched) << context << ", released";
    }
}

// Which rows put their number before the label: each way of building a row, with the prefix asked for or not, for
// a row whose data index is 2.
TEST(SettingRows, PutTheirNumberBeforeTheLabelAsEachWayOfBuildingThemSays)
{
    QWidget parent;
    QWidgetPair pair;
    pair.label = "Name";
    pair.dataIndex = 2;
    const MenuItemData menu{"Name", "", "enter"};
    // The rows built for an action interface get their label and index later, as a list fills them.
    const auto filledLater = [](CSettingItem* row) {
        row->SetDataIndex(2);
        row->SetLabText("Name");
        row->AddIndex();
        return row;
    };
    const struct
    {
        const char* how;
        std::function<CSettingItem*(bool prefix)> build;
        bool prefixed;        // when the prefix is asked for
        bool askedFor = true; // else the row always has the prefix on
    } ways[] = {
        {"plain row for an action interface", [&](bool) { return filledLater(new CSettingItem(&parent, nullptr)); },
         true, false},
        {"plain row from a pair, prefix argument", [&](bool prefix) { return new CSettingItem(&parent, pair, prefix); },
         true},
        {"plain row from a pair, its show-index flag",
         [&](bool prefix) {
             QWidgetPair row = pair;
             row.showIndex = prefix;
             return CSettingItemManager::CreateItemByType(ITEM_PLAIN, &parent, row);
         },
         true},
        {"plain row from values",
         [&](bool prefix) { return new CSettingItem(&parent, "Name", nullptr, {}, 2, prefix); }, true},
        {"menu row from a menu record",
         [&](bool prefix) { return new CSettingMenuItem(&parent, &menu, false, 2, prefix, false); }, true},
        {"menu row from a pair",
         [&](bool prefix) {
             QWidgetPair row = pair;
             row.showIndex = prefix;
             return new CSettingMenuItem(&parent, row);
         },
         true},
        {"radio row for an action interface",
         [&](bool) { return filledLater(new CSettingRadioItem(&parent, nullptr)); }, true, false},
        {"radio row from a pair",
         [&](bool prefix) {
             QWidgetPair row = pair;
             row.showIndex = prefix;
             return new CSettingRadioItem(&parent, row);
         },
         false},
        {"radio row from values", [&](bool prefix) { return new CSettingRadioItem(&parent, "Name", {}, 2, prefix); },
         true},
        {"device list header from values",
         [&](bool prefix) {
             auto* row = new CSettingBluetoothDeviceListItem(&parent, 2, prefix);
             row->SetLabText("Name");
             row->AddIndex();
             return row;
         },
         true},
        {"device list header from a pair",
         [&](bool prefix) {
             QWidgetPair row = pair;
             row.showIndex = prefix;
             return new CSettingBluetoothDeviceListItem(&parent, row);
         },
         false},
    };
    for (const auto& way : ways) {
        for (const bool prefix : {true, false}) {
            const bool prefixed = way.prefixed && (prefix || !way.askedFor);
            EXPECT_EQ(way.build(prefix)->GetLabelText(), prefixed ? "3.Name" : "Name")
                << way.how << ", prefix " << prefix;
        }
    }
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
