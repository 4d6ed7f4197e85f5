// The phone fixture, with calls that wait in a box while the test goes on.
#pragma once

#include "settings/frame/MsgBox.h"
#include "tests/support/PhoneTest.h"

#include <QAbstractButton>

#include <memory>

// A popup call returns only once its box has ended, so a test begins it with Start(), works the
// box with keys or taps and then asks Result() for the answer.
class BoxTest : public test::PhoneTest
{
protected:
    static constexpr int NEVER_RETURNED = -1;
    // A time that no test waits for.
    static constexpr int LONG_MS = 600000;

    // What a call has returned, once it has.
    using Call = std::shared_ptr<std::optional<int>>;

    // The running function holds its own copy of the shared pointer, so a test may drop the
    // returned Call while the box is still open.
    static Call Start(const std::function<int()>& function)
    {
        auto call = std::make_shared<std::optional<int>>();
        test::Do([call, function] { *call = function(); });
        return call;
    }

    static Call StartMessage(const QString& text, POPUPBOX_TYPE type, int timeMs = NO_TIMEOUT)
    {
        return Start([=] { return MsgBox_PopupMessageBox(text, type, timeMs); });
    }

    static int Result(const Call& call)
    {
        return test::WaitUntil([call] { return call->has_value(); }) ? **call : NEVER_RETURNED;
    }

    static int RemoveTop(POPUPBOX_RESULT result)
    {
        return Result(Start([=] { return MsgBox_RemoveTopPopupBox(result); }));
    }

    static void TapOn(const QWidget* widget)
    {
        const QPoint centre = widget->mapTo(widget->window(), widget->rect().center());
        Tap(centre.x(), centre.y());
    }

    // Compares only the end of the button's text, and the first match wins. A failed ASSERT leaves
    // just this helper: the calling test goes on without a tap.
    static void TapButton(const QString& title)
    {
        const auto buttons = MsgBox_GetTopPopupBox()->findChildren<QAbstractButton*>();
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const QAbstractButton* button) { return button->text().endsWith(title); });
        ASSERT_NE(found, buttons.end()) << title.toStdString();
        TapOn(*found);
    }
};
