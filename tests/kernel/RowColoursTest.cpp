// The text colour of the settings rows: white while a row with the press effect is down, or while a row that asks for
// it is selected, and black otherwise. Editors with a look of their own keep their colours.
#include "settings/frame/BluetoothAddData.h"
#include "settings/frame/SettingItem.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class State { NORMAL, DOWN, SELECTED };

const char* const STATE_NAMES[] = {"normal", "down", "selected"};

struct RowCase
{
    int itemType;
    bool pressEffect;
    bool whiteWhenSelected;
    State state;
};

std::string ColorName(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role).name().toStdString();
}

// A row built as the page base builds it, put into the state, and painted once, as the list would. Only a plain row
// takes its flags from the page's description; the page base can switch the press effect of any row.
class Row
{
public:
    Row(const RowCase& rowCase, QWidget* value, const QString& label = "Name") : m_label(label)
    {
        QWidgetPair pair;
        pair.label = label;
        pair.widget = value;
        pair.itemType = rowCase.itemType;
        pair.pressEffect = rowCase.pressEffect;
        pair.whiteWhenSelected = rowCase.whiteWhenSelected;
        pair.data = QVariant::fromValue(BluetoothAddData{"Headset", "00:11", "note", false, false, false});
        m_item = CSettingItemManager::CreateItemByType(rowCase.itemType, &m_parent, pair);
        m_item->SetHasPressEffect(rowCase.pressEffect);
        m_item->resize(536, CListItem::HEIGHT);
        if (rowCase.state == State::DOWN)
            QTest::mousePress(m_item, Qt::LeftButton, {}, QPoint(100, 20));
        else if (rowCase.state == State::SELECTED)
            m_item->SetSelected(true);
        m_item->grab();
    }

    CSettingItem* Item() const { return m_item; }

    std::string LabelColor() const
    {
        for (const QLabel* label : m_item->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text() == m_label)
                return ColorName(label, QPalette::WindowText);
        }
        ADD_FAILURE() << "no label";
        return {};
    }

private:
    QString m_label;
    QWidget m_parent;
    CSettingItem* m_item = nullptr;
};

std::string Describe(const RowCase& rowCase)
{
    return "item type " + std::to_string(rowCase.itemType) + ", press effect " + std::to_string(rowCase.pressEffect) +
           ", white when selected " + std::to_string(rowCase.whiteWhenSelected) + ", " +
           STATE_NAMES[static_cast<int>(rowCase.state)];
}

// Every row kind in every state, with both flags either way.
std::vector<RowCase> AllCases()
{
    std::vector<RowCase> cases;
    for (const int itemType : {ITEM_PLAIN, ITEM_MENU, ITEM_RADIO, ITEM_BLUETOOTH, ITEM_BLUETOOTH_HEADER}) {
        for (const bool pressEffect : {false, true}) {
            for (const bool whiteWhenSelected : {false, true}) {
                for (const State state : {State::NORMAL, State::DOWN, State::SELECTED})
                    cases.push_back({itemType, pressEffect, whiteWhenSelected, state});
            }
        }
    }
    return cases;
}

std::string ExpectedColor(const RowCase& rowCase)
{
    const bool white =
        (rowCase.pressEffect && rowCase.state == State::DOWN) ||
        (rowCase.itemType == ITEM_PLAIN && rowCase.whiteWhenSelected && rowCase.state == State::SELECTED);
    return white ? "#ffffff" : "#000000";
}

} // namespace

TEST(RowColours, TheLabelTurnsWhiteOnlyWhileItsRowIsPressedOrSelectedAsAsked)
{
    for (const RowCase& rowCase : AllCases()) {
        const Row row(rowCase, nullptr);
        EXPECT_EQ(row.LabelColor(), ExpectedColor(rowCase)) << Describe(rowCase);
    }
}

// A value that is plain text follows the label; an edit or a combo box keeps its own colours.
TEST(RowColours, APlainValueFollowsTheLabelAndAnEditorKeepsItsColours)
{
    const std::string own = "#0a141e";
    const auto withOwnColours = [&](QWidget* editor) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, QColor(own.c_str()));
        palette.setColor(QPalette::WindowText, QColor(own.c_str()));
        editor->setPalette(palette);
        return editor;
    };
    for (const RowCase& rowCase : AllCases()) {
        if (rowCase.itemType != ITEM_PLAIN)
            continue;
        auto* text = new QLabel("Value");
        const Row plain(rowCase, text);
        const std::string expected = ExpectedColor(rowCase);
        EXPECT_EQ(plain.LabelColor(), expected) << Describe(rowCase);
        EXPECT_EQ(ColorName(text, QPalette::WindowText), expected) << Describe(rowCase);
        EXPECT_EQ(ColorName(text, QPalette::Text), expected) << Describe(rowCase);

        for (QWidget* editor : {withOwnColours(new QLineEdit), withOwnColours(new QComboBox)}) {
            const Row edited(rowCase, editor);
            EXPECT_EQ(edited.LabelColor(), expected) << Describe(rowCase);
            EXPECT_EQ(ColorName(editor, QPalette::Text), own) << Describe(rowCase);
            EXPECT_EQ(ColorName(editor, QPalette::WindowText), own) << Describe(rowCase);
        }
    }
}

// The device row draws its texts itself, beside a label that it leaves empty: white on a pressed row, black otherwise.
TEST(RowColours, ABluetoothDeviceIsDrawnInWhiteWhilePressed)
{
    // The lightest and the darkest grey of the device's name and address, drawn on a mid grey.
    const auto textGreys = [](const RowCase& rowCase) {
        const Row row(rowCase, nullptr, "");
        row.Item()->setAutoFillBackground(true);
        QPalette palette = row.Item()->palette();
        palette.setColor(QPalette::Window, Qt::gray);
        row.Item()->setPalette(palette);
        const QImage image = row.Item()->grab().toImage();
        int lightest = 0;
        int darkest = 255;
        for (int y = 6; y < 46; ++y) {
            for (int x = 40; x < 260; ++x) {
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
            }
        }
        return std::make_pair(lightest, darkest);
    };
    const auto [pressedLightest, pressedDarkest] = textGreys({ITEM_BLUETOOTH, true, false, State::DOWN});
    EXPECT_GT(pressedLightest, 240);
    EXPECT_GT(pressedDarkest, 100);
    for (const State state : {State::NORMAL, State::SELECTED}) {
        const auto [lightest, darkest] = textGreys({ITEM_BLUETOOTH, true, false, state});
        EXPECT_LT(lightest, 200) << STATE_NAMES[static_cast<int>(state)];
        EXPECT_LT(darkest, 15) << STATE_NAMES[static_cast<int>(state)];
    }
}
