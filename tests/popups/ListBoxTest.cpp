/*
 * Drives the boxes that offer rows to choose from: selection, image, title menu and Bluetooth. The
 * first three take their entries from one delegate, which also records what was picked, so a test
 * can compare the picks with the result of the waiting call. The two can differ, since a box may
 * report a pick and stay open, or be closed from inside the delegate. The Bluetooth box has no
 * delegate and tells the chosen row by its result alone.
 */
#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/frame/SettingItem.h"
#include "tests/popups/BoxTest.h"

namespace {

// Serves list and menu boxes alike: a list row's action is passed on as its data index to
// OnMenuEntry(), so picks from both kinds end up in the same vector.
class Choices : public IFrameListDelegate, public IPopupMenuDelegate
{
public:
    static constexpr int COUNT = 8;

    void OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/) override
    {
        for (int index = 0; index < COUNT; ++index)
            list->AddItem(new CSettingRadioItem(list, QString::number(index), {}, index, false));
    }
    void OnItemAction(CFrameListBase* /*list*/, CListItem* item, int /*action*/) override
    {
        OnMenuEntry(item->GetDataIndex());
    }
    void OnFrameListAttach(CFrameListBase* /*list*/) override { attached = true; }
    void OnFrameListDetach(CFrameListBase* /*list*/) override { attached = false; }

    QStringList GetMenuEntries() const override { return {"All", "Missed", "Placed"}; }
    void OnMenuEntry(int index) override
    {
        picked.push_back(index);
        onPick();
    }

    std::vector<int> picked;
    // Runs inside the box's own callback, after the pick is recorded, which lets a test close or
    // open boxes at that very moment.
    std::function<void()> onPick = [] {};
    bool attached = false;
};

class ListBoxTest : public BoxTest
{
protected:
    // The boxes use the delegate while they close.
    void TearDown() override
    {
        // The delegate is a member of the fixture and is destroyed after TearDown(), so boxes that
        // a failed test left open have to go here.
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
    }

    Call StartSelection(int selected, int exitTime = NO_TIMEOUT)
    {
        return Start(
            [=] { return MsgBox_PopupSelectBox(POPUPBOX_CONFIRM, selected, &m_choices, "Pick", exitTime, "Use", {}); });
    }

    static CListItem* Row(int index) { return MsgBox_GetTopPopupBox()->findChild<CFrameList*>()->GetItems().at(index); }

    Choices m_choices;
};

TEST_F(ListBoxTest, ASelectionIsMadeByKeysOrByTouchAndCancelledWithoutOne)
{
    Call call = StartSelection(6);
    EXPECT_EQ(Popup(), "Pick");
    EXPECT_EQ(Screen().softkeys.join(','), "Cancel,,,Use");
    // From row 6 the keys lead to 7, round the end to 0, on to 1 and back to 0, so OK picks 0.
    Keys("Down Down Down Up OK");
    EXPECT_EQ(Result(call), POPUPBOX_OK);

    // The list opens scrolled to its selection.
    call = StartSelection(7);
    TapOn(Row(6));
    EXPECT_EQ(Result(call), POPUPBOX_OK);

    call = StartSelection(2);
    EXPECT_TRUE(m_choices.attached);
    Keys("Down Cancel");
    EXPECT_EQ(Result(call), POPUPBOX_CANCEL);
    EXPECT_EQ(Result(StartSelection(2, 1)), POPUPBOX_NONE);
    // Only the OK and the tap picked something; the cancelled box and the one that timed out add
    // nothing.
    EXPECT_EQ(m_choices.picked, (std::vector{0, 6}));
    EXPECT_FALSE(m_choices.attached);
}

TEST_F(ListBoxTest, ASelectionBoxSurvivesBeingClosedWhileItsDelegateWaits)
{
    // Closes the box whose pick is being handled, then waits in a new one, so the selection box's
    // code still has to be returned to after its box has gone.
    m_choices.onPick = [] {
        MsgBox_RemoveAllPopupBox(POPUPBOX_NONE);
        MsgBox_PopupMessageBox("Applying", POPUPBOX_WAIT, NO_TIMEOUT);
    };
    const Call call = StartSelection(0);
    TapOn(Row(1));
    EXPECT_EQ(Popup(), "Applying");
    // Lets pending events run while the delegate still waits: a selection box deleted too early
    // would be gone before its code resumes.
    test::Wait(10);
    Keys("Cancel");
    EXPECT_EQ(Result(call), POPUPBOX_NONE);
}

TEST_F(ListBoxTest, TheImageBoxStaysUntilItIsRemovedOrCancelled)
{
    const auto popup = [this] { return MsgBox_PopupImageBox(3, &m_choices); };
    Call call = Start(popup);
    Keys("OK");
    EXPECT_EQ(m_choices.picked, std::vector{3});
    // The pick did not end the box, so there is still one to remove.
    EXPECT_EQ(RemoveTop(POPUPBOX_OK), 1);
    EXPECT_EQ(Result(call), POPUPBOX_OK);

    call = Start(popup);
    Keys("Cancel");
    EXPECT_EQ(Result(call), POPUPBOX_CANCEL);
    EXPECT_EQ(MsgBox_GetTopPopupBox(), nullptr);
}

TEST_F(ListBoxTest, TheTitleMenuOpensAtItsPointButStaysOnTheScreen)
{
    const Call call = Start([this] { return MsgBox_PopupTitleMenuBox(&m_choices, {790, 43}); });
    // The right edge of a QRect is its last pixel, so 799 is the last column of a screen 800 wide:
    // the box asked for at x 790 is moved left and keeps its y of 43.
    EXPECT_EQ(MsgBox_GetTopPopupBox()->geometry().topRight(), QPoint(799, 43));
    TapOn(Row(2));
    EXPECT_EQ(Result(call), POPUPBOX_OK);
    EXPECT_EQ(m_choices.picked, std::vector{2});
}

TEST_F(ListBoxTest, TheBluetoothBoxEndsWithTheChosenOperation)
{
    const struct
    {
        bool autoConnect;
        int row;
        const char* label;
        POPUPBOX_RESULT result;
    } cases[] = {
        {false, 0, "Enable Auto Connect", POPUPBOX_BT_AUTO_CONNECT_ON},
        {true, 0, "Disable Auto Connect", POPUPBOX_BT_AUTO_CONNECT_OFF},
        {true, 1, "Move Up", POPUPBOX_BT_MOVE_UP},
        {true, 2, "Move Down", POPUPBOX_BT_MOVE_DOWN},
        {true, 3, "Delete", POPUPBOX_BT_DELETE},
    };
    for (const auto& c : cases) {
        const Call call =
            Start([c] { return MsgBox_PopupBluetoothBox(POPUPBOX_BLUETOOTH, "More", c.autoConnect, NO_TIMEOUT); });
        EXPECT_EQ(ParseLangText(Row(c.row)->GetLabelText()), c.label);
        // Row 0 needs no Down, row 2 gives "Down Down F4".
        Keys(QString("Down ").repeated(c.row) + "F4");
        EXPECT_EQ(Result(call), c.result);
    }
}

} // namespace
