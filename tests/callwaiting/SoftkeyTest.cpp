#include "platform/SoftKeyBar.h"
#include "settings/frame/MainWnd.h"
#include "simulator/services/SettingsStore.h"
#include "tests/support/PhoneTest.h"

#include <QEvent>

#include <set>

namespace {

using Softkeys = test::PhoneTest;

// Counts, for each softkey, the checks that the bar queues for it whenever it is handed a title or an icon.
class HandedKeys : public QObject
{
public:
    HandedKeys()
    {
        const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
        for (int position = 0; position < qSoftKeyBar::BUTTON_COUNT; ++position)
            bar->GetButton(position)->installEventFilter(this);
    }

    bool eventFilter(QObject* button, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            handed.insert(button);
        return false;
    }

    std::set<QObject*> handed;
};

} // namespace

// Each move of the focus asks for the softkeys again: the bar is handed only the keys that changed, and shows the
// titles of the row, of its input method, and of the page that comes next.
TEST_F(Softkeys, FollowTheFocusAndOnlyChangedOnesAreHandedToTheBar)
{
    const struct
    {
        const char* keys;
        QStringList softkeys;
        size_t handed;
    } steps[] = {
        {"Down", {"Back", "", "", "Save"}, 0},        {"Down", {"Back", "123", "Delete", "Save"}, 2},
        {"F2", {"Back", "abc", "Delete", "Save"}, 1}, {"Down", {"Back", "123", "Delete", "Save"}, 1},
        {"Down", {"Back", "", "", "Save"}, 2},        {"Down Down", {"Back", "abc", "Delete", "Save"}, 2},
        {"Up Up", {"Back", "", "", "Save"}, 2},
    };
    Open("CDlgCallWaiting");
    EXPECT_EQ(Screen().softkeys, QStringList({"Back", "", "", "Save"}));
    for (const auto& step : steps) {
        const HandedKeys watch;
        Keys(step.keys);
        EXPECT_EQ(Screen().softkeys, step.softkeys) << step.keys << " to " << SelectedLabel().toStdString();
        EXPECT_EQ(watch.handed.size(), step.handed) << step.keys << " to " << SelectedLabel().toStdString();
    }

    Keys("Right F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("CallWaiting.Enabled"), 0);
}
