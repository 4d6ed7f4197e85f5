// Where the pages put their widgets: every editor that a page shows stands in one of its rows, and a page shows no
// widget of its own beside its list but the controls that it is made of.
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/kernel/PageClasses.h"
#include "tests/support/PhoneTest.h"

#include <map>

namespace {

// The controls that pages are made of beside their list, by class.
const std::map<std::string, QStringList> OWN_CONTROLS = {
    {"CDlgDisplayWallpaper", {"QLabel", "qUIPushButton", "qUIPushButton"}},
    {"CDlgResetToFactory", {"qUIPushButton"}},
    {"CDlgRebootPage", {"qUIPushButton"}},
    {"CDlgDsskeyFrame", {"qSettingDsskeyFrame"}},
};

// Stored values with which pages open showing other rows than with the factory settings.
const std::pair<const char*, const char*> OTHER_STATES[] = {
    {"DateTime.Type", "0"},
    {"Network.IPv4.Type", "1"},
    {"Network.IPv4.Type", "2"},
    {"Network.IPv6.Type", "1"},
    {"Network.Dot1x.Mode", "2"},
    {"Network.PcPortMode", "1"},
    {"Network.Router.DhcpServer", "0"},
    {"Bluetooth.Enable", "0"},
    {"Forward.PerLine", "1"},
    {"Dnd.PerLine", "1"},
};

class Layout : public test::PhoneTest
{
protected:
    Layout() { test::Set("CallCenter.ACD", 1); }

    static void Walk(const std::string& context);

    // The classes of the page's visible widgets outside its list.
    static QStringList WidgetsBesideTheList(CDlgBaseSubPage* page)
    {
        QStringList found;
        const QWidget* list = page->GetFrameList();
        for (QWidget* widget : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (widget != list && widget->isVisible())
                found << widget->metaObject()->className();
        }
        return found;
    }
};

} // namespace

// Each page as it opens, and again after each choice and switch of it has been stepped on twice, since pages rebuild
// their rows as these change.
void Layout::Walk(const std::string& context)
{
    std::vector<std::string> pages(std::begin(test::REGISTERED_PAGES), std::end(test::REGISTERED_PAGES));
    pages.push_back("CDlgNetworkPCPort");
    for (const std::string& name : pages) {
        if (name == "CDlgBluetoothDeviceList")
            continue;
        const QStringList controls = OWN_CONTROLS.count(name) ? OWN_CONTROLS.at(name) : QStringList();
        Open(name);
        test::Do(sim::FinishRequests);
        test::Wait(10);
        const size_t rows = Screen().rows.size();
        for (size_t row = 0; row <= rows; ++row) {
            for (int step = 0; step < 2; ++step) {
                CDlgBaseSubPage* page = sim::TopPage();
                if (!page || page->metaObject()->className() != name)
                    break;
                EXPECT_EQ(WidgetsBesideTheList(page), controls)
                    << name << context << ", row " << row + 1 << ", step " << step;
                Keys("Right");
                test::Do(sim::FinishRequests);
                test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
            }
            Keys("Down");
        }
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Home");
    }
}

TEST_F(Layout, NoPageShowsAWidgetThatIsNotInARowOrOneOfItsControls)
{
    Walk("");
}

TEST_F(Layout, NoPageShowsAWidgetThatIsNotInARowOrOneOfItsControlsInOtherStates)
{
    for (const auto& [key, value] : OTHER_STATES) {
        const test::ScopedSetting setting(key, value);
        Walk(std::string(" with ") + key + '=' + value);
    }
}
