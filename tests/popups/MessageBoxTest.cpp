/*
 * Checks how message boxes end and what they leave behind: by key, touch, time-out, removal or
 * their owner. Each test starts one or more waiting calls, ends their boxes in a certain way and
 * compares the results. Boxes share one mask and one keypad focus, so several tests stack two
 * boxes and check that the upper hides the lower, and that mask, focus and softkeys go back only
 * with the last one.
 */
#include "settings/frame/MainWnd.h"
#include "settings/frame/PopupBoxManager.h"
#include "settings/pages/common/OwnedBox.h"
#include "tests/popups/BoxTest.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using MessageBoxTest = BoxTest;

// The mask is a single frame of the main window, so it tells whether any box still holds it, not
// which one.
bool IsMaskShown()
{
    return GetMainWndInstance()->GetMaskFrame()->isVisible();
}

TEST_F(MessageBoxTest, EachKindAnswersItsOwnKeysAndSwallowsTheRest)
{
    const struct
    {
        POPUPBOX_TYPE type;
        // The time also decides which keys count: a wait box without one ignores OK, while one
        // with a time ends on OK with POPUPBOX_NONE. LONG_MS makes a box timed without letting the
        // time run out during the test.
        int timeMs;
        const char* softkeys;
        const char* ignoredKeys;
        const char* key;
        POPUPBOX_RESULT result;
    } cases[] = {
        {POPUPBOX_CONFIRM, NO_TIMEOUT, "Cancel,,,OK", "F2 F3 Down 5 History Home", "OK", POPUPBOX_OK},
        {POPUPBOX_CONFIRM, NO_TIMEOUT, "Cancel,,,OK", "F2", "F4", POPUPBOX_OK},
        {POPUPBOX_CONFIRM, NO_TIMEOUT, "Cancel,,,OK", "F2", "F1", POPUPBOX_CANCEL},
        {POPUPBOX_WAIT, NO_TIMEOUT, "Cancel,,,", "OK F4", "Cancel", POPUPBOX_CANCEL},
        {POPUPBOX_WAIT, LONG_MS, "Cancel,,,", "F4", "OK", POPUPBOX_NONE},
        {POPUPBOX_NOTE, LONG_MS, ",,,", "F1 F4", "OK", POPUPBOX_NONE},
        {POPUPBOX_NOTE, LONG_MS, ",,,", "F1 F4", "Cancel", POPUPBOX_CANCEL},
    };
    // Keys such as Home and History would change the window if the box let them through to the
    // page beneath.
    const QString window = Screen().window;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", key " << c.key);
        const Call call = StartMessage("Text", c.type, c.timeMs);
        EXPECT_EQ(Screen().softkeys.join(','), c.softkeys);
        Keys(c.ignoredKeys);
        ASSERT_EQ(Popup(), "Text");
        Keys(c.key);
        EXPECT_EQ(Result(call), c.result);
        EXPECT_EQ(Screen().window, window);
    }
}

TEST_F(MessageBoxTest, RenamedButtonsAndTheThirdOneWorkByTouch)
{
    for (const auto& [title, result] :
         {std::pair{"Yes", POPUPBOX_OK}, {"No", POPUPBOX_CANCEL}, {"Later", POPUPBOX_OTHER}}) {
        const Call call =
            Start([] { return MsgBox_PopupMessageBox("Go?", POPUPBOX_CONFIRM, NO_TIMEOUT, "Yes", "No", "Later"); });
        // The titles are given as OK, cancel and third button, but stand on the fourth, first and
        // second softkey.
        EXPECT_EQ(Screen().softkeys.join(','), "No,Later,,Yes");
        // A tap in the corner must not end a question; TapButton() needs the box to be still
        // there.
        Tap(5, 5);
        TapButton(title);
        EXPECT_EQ(Result(call), result);
    }
}

TEST_F(MessageBoxTest, OnlyATimedNoteGivesWayToTheUser)
{
    const Call untimed = StartMessage("Saving", POPUPBOX_NOTE);
    // With so long a time, only the tap below can be what ends this note.
    const Call timed = StartMessage("Saved", POPUPBOX_NOTE, LONG_MS);
    Tap(5, 5);
    EXPECT_EQ(Result(timed), POPUPBOX_NONE);

    Tap(5, 5);
    Keys("OK Cancel F1");
    EXPECT_EQ(Popup(), "Saving");
    EXPECT_EQ(RemoveTop(POPUPBOX_OK), 1);
    EXPECT_EQ(Result(untimed), POPUPBOX_OK);
    // Nothing is left to remove, so the result is 0 instead of 1.
    EXPECT_EQ(RemoveTop(POPUPBOX_OK), 0);
}

TEST_F(MessageBoxTest, ATimeOutGivesNoneOnTopAndCancelUnderAnotherBox)
{
    EXPECT_EQ(Result(StartMessage("Alone", POPUPBOX_WAIT, 1)), POPUPBOX_NONE);

    const Call covered = Start([] {
        // The timer fires once the covered note is waiting, so the question opens inside that
        // wait, and the note's call cannot return before the question's does.
        QTimer::singleShot(0, [] { MsgBox_PopupMessageBox("Question", POPUPBOX_CONFIRM, NO_TIMEOUT); });
        return MsgBox_PopupMessageBox("Covered", POPUPBOX_NOTE, 50);
    });
    // One box left, and it is the question: the note's 50 ms have run out beneath it.
    ASSERT_TRUE(test::WaitUntil([] { return MsgBox_GetPopupBoxCount() == 1 && Popup() == "Question"; }));
    // Time for a box that was released too early to be deleted under its own Popup().
    test::Wait(10);
    // The note that timed out must not take the mask away from the question.
    EXPECT_TRUE(IsMaskShown());
    Keys("OK");
    EXPECT_EQ(Result(covered), POPUPBOX_CANCEL);
}

TEST_F(MessageBoxTest, OnlyTheTopBoxShowsAndTheLastOneGivesBackMaskAndFocus)
{
    Open("CDlgCallWaiting");
    Select("On Code");
    const QWidget* field = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<const QLineEdit*>(field));

    // The result is not needed here, so the Call is dropped; the box stays open all the same.
    StartMessage("Lower", POPUPBOX_WAIT);
    // The QPointer turns null when the box is deleted, which the last line of the test waits for.
    const QPointer<CDlgBasePopupBox> lower = MsgBox_GetTopPopupBox();
    StartMessage("Upper", POPUPBOX_CONFIRM);
    EXPECT_FALSE(lower->isVisible());
    Keys("Cancel");
    EXPECT_TRUE(lower->isVisible());
    EXPECT_TRUE(lower->hasFocus());
    Keys("Cancel");
    EXPECT_FALSE(IsMaskShown());
    EXPECT_EQ(QApplication::focusWidget(), field);
    // "Delete" is a softkey of the edit field, so its return shows that the field, not just the
    // page, is active again.
    EXPECT_EQ(Screen().softkeys[2], "Delete");
    EXPECT_TRUE(test::WaitUntil([&] { return lower.isNull(); }));
}

// However the boxes over a page end, and in whichever order, the field beneath has the keypad and its softkeys again as
// soon as the last one has gone, before any key is pressed.
TEST_F(MessageBoxTest, TheLastBoxToGoGivesTheFieldBeneathItsFocusAndSoftkeys)
{
    // The two times lie 200 ms apart so that the boxes run out in the intended order although they
    // are opened one after the other.
    constexpr int SHORT_MS = 100;
    constexpr int LATER_MS = 300;
    const struct
    {
        const char* order;
        int lowerMs; // how long each box stays by itself; NO_TIMEOUT: until it is removed
        int upperMs;
        // What the test itself does to end the boxes; it is empty where they time out.
        std::function<void(CDlgBasePopupBox* lower)> end;
    } orders[] = {
        {"each times out, the upper first", LATER_MS, SHORT_MS, [](CDlgBasePopupBox*) {}},
        {"each times out, the lower first", SHORT_MS, LATER_MS, [](CDlgBasePopupBox*) {}},
        {"each removed from the top", NO_TIMEOUT, NO_TIMEOUT,
         [](CDlgBasePopupBox*) {
             RemoveTop(POPUPBOX_CANCEL);
             RemoveTop(POPUPBOX_CANCEL);
         }},
        {"the lower removed first", NO_TIMEOUT, NO_TIMEOUT,
         [](CDlgBasePopupBox* lower) {
             // Removes the covered box by its pointer, since RemoveTop() would reach the upper one
             // first.
             test::Do([lower] { GetPopupBoxManagerInstance()->RemovePopupBox(POPUPBOX_CANCEL, lower); });
             RemoveTop(POPUPBOX_CANCEL);
         }},
        {"all removed at once", NO_TIMEOUT, NO_TIMEOUT,
         [](CDlgBasePopupBox*) { test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_CANCEL); }); }},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.order);
        Open("CDlgCallWaiting");
        Select("On Code");
        const QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<const QLineEdit*>(field));

        StartMessage("Lower", POPUPBOX_NOTE, order.lowerMs);
        CDlgBasePopupBox* lower = MsgBox_GetTopPopupBox();
        StartMessage("Upper", POPUPBOX_NOTE, order.upperMs);
        order.end(lower);
        ASSERT_TRUE(test::WaitUntil([] { return MsgBox_GetPopupBoxCount() == 0; }));
        // Lets events that are still queued when the count reaches 0 run, so that the focus is
        // checked in its final state.
        test::Wait(10);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(Screen().softkeys, QStringList({"Back", "123", "Delete", "Save"}));
        // Leaves the page, so that the next order starts with a newly opened one.
        Keys("Home");
    }
}

TEST_F(MessageBoxTest, RemoveAllEndsEveryWaitingCall)
{
    const Call calls[] = {StartMessage("1", POPUPBOX_NOTE), StartMessage("2", POPUPBOX_WAIT),
                          Start(MsgBox_PopupUnlockBox)};
    const auto removeAll = [] { return MsgBox_RemoveAllPopupBox(POPUPBOX_OTHER); };
    // The 1 says that boxes were removed, not how many: three were open. With none open it is 0.
    EXPECT_EQ(Result(Start(removeAll)), 1);
    for (const Call& call : calls)
        EXPECT_EQ(Result(call), POPUPBOX_OTHER);
    EXPECT_FALSE(IsMaskShown());
    EXPECT_EQ(Result(Start(removeAll)), 0);
}

TEST_F(MessageBoxTest, AnOwnerClosesItsOwnBoxAndNoOther)
{
    OwnedBox box;
    const Call wait = Start([&] { return box.Show("Loading", POPUPBOX_WAIT); });
    const Call question = StartMessage("Delete all?", POPUPBOX_CONFIRM);
    EXPECT_TRUE(box.IsOpen());
    // The second Close() finds the owner's box already gone and must not take the question that is
    // now on top.
    for (int answer = 0; answer < 2; ++answer)
        test::Do([&] { box.Close(POPUPBOX_OK); });
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(Popup(), "Delete all?");

    Keys("Cancel");
    EXPECT_EQ(Result(question), POPUPBOX_CANCEL);
    EXPECT_EQ(Result(wait), POPUPBOX_OK);

    const Call first = Start([&] { return box.Show("Loading", POPUPBOX_WAIT); });
    // Showing again replaces the owner's open box: the count stays 1, and the first call ends with
    // POPUPBOX_NONE, not with the POPUPBOX_OK of the later Close().
    Start([&] { return box.Show("Saving", POPUPBOX_WAIT); });
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
    test::Do([&] { box.Close(POPUPBOX_OK); });
    EXPECT_EQ(Result(first), POPUPBOX_NONE);
}

TEST_F(MessageBoxTest, ABoxOutsideTheStackShowsUntilItIsDestroyedOrDone)
{
    test::Do([] {
        {
            // Built directly on the mask frame instead of through a MsgBox_ call, so it is not
            // counted among the popup boxes. The end of the block destroys it, and that alone has
            // to hide the mask.
            CSPDlgMessageBox note(GetMainWndInstance()->GetMaskFrame());
            note.SetMessageBoxType("Resetting", POPUPBOX_NOTE, nullptr, NO_TIMEOUT);
            note.ShowPopBox();
            EXPECT_TRUE(note.isVisible());
            EXPECT_EQ(MsgBox_GetPopupBoxCount(), 0);
        }
        EXPECT_FALSE(IsMaskShown());

        CSPDlgMessageBox ended(GetMainWndInstance()->GetMaskFrame());
        // Ended before it is ever run: Popup() then has to return this result at once, as no key
        // or timer would come to end the wait.
        ended.done(POPUPBOX_OTHER);
        EXPECT_EQ(ended.Popup(), POPUPBOX_OTHER);
        EXPECT_FALSE(IsMaskShown());
    });
}

} // namespace
