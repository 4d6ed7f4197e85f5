#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/FrameList.h"
#include "settings/frame/BaseDialog.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"
#include "tests/support/PhoneTest.h"

#include <QMap>

namespace {

constexpr int ROW_PIXELS = 16;

class GermanMenus : public test::PhoneTest
{
protected:
    GermanMenus()
    {
        test::Set("LanguageGuiLang", "German");
        Restart();
    }

    // What each entry of the open menu is drawn as, and at which size, the entries scrolled to one after another.
    static QMap<QString, sim::DrawnText> DrawnEntries()
    {
        QMap<QString, sim::DrawnText> drawn;
        for (size_t entry = 0; entry < Screen().rows.size(); ++entry) {
            for (CListItem* row : UIManager_GetTopWindow()->findChildren<CListItem*>()) {
                if (!row->isVisible())
                    continue;
                sim::TakeSmallestTextDrawn();
                row->grab();
                drawn.insert(ParseLangText(row->GetLabelText()), sim::TakeSmallestTextDrawn());
            }
            Keys("Down");
        }
        return drawn;
    }
};

// German names are long; beside the arrow, each entry has room to be drawn whole and as large as the others.
TEST_F(GermanMenus, DrawEachEntryWholeAtTheSizeOfTheOthers)
{
    for (const char* menu : {"OpenMenu(call_feature_list.xml)", "OpenMenu(call_center_list.xml)",
                             "OpenMenu(basic_list.xml)", "OpenMenu(advanced_list.xml)"}) {
        Open(menu);
        const QMap<QString, sim::DrawnText> drawn = DrawnEntries();
        EXPECT_EQ(drawn.size(), Screen().rows.size()) << menu;
        for (auto entry = drawn.cbegin(); entry != drawn.cend(); ++entry) {
            EXPECT_EQ(entry->text, entry.key()) << menu;
            EXPECT_EQ(entry->pixels, ROW_PIXELS) << entry.key().toStdString();
        }
        Keys("Home");
    }
}

} // namespace
