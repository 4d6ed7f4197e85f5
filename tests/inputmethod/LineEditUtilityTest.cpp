/*
 * Checks the rules that a kind of line edit brings with it: the texts it accepts, the maximum
 * length and input method it sets, and the colours the style functions give an edit. The first two
 * tests walk a table and pass the kind along with the case, so a new kind is covered by adding a
 * row. The style tests build a QLineEdit, style it and read the result back from its palette or
 * from its painted pixels. The tests share no state.
 */
#include "settings/frame/LineEditUtility.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "settings/frame/ScreenLayout.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(LineEditUtilityTest, EachKindAcceptsItsOwnTexts)
{
    const struct
    {
        EDIT_TYPE type;
        QStringList valid;
        QStringList invalid;
    } cases[] = {
        {EDIT_IPV4, {" 192.168.1.10 ", "010.001.000.009"}, {"", "192.168.1.256", "192.168.1", "1.2.3.4.5"}},
        {EDIT_IPV4_MASK,
         {"255.255.255.254", "128.0.0.0", "255.255.0.0"},
         {"", "255.255.255.255", "0.0.0.0", "255.0.255.0"}},
        {EDIT_IPV6,
         {"fe80::1", "FE80::1", "1:2:3:4:5:6:7:8", "1::3:4:5:6:7:8"},
         {"", "::1", "fe80::", "abcd", "1:2", "1::2::3", "1:::2", "1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9",
          "1::2:3:4:5:6:7:8", "g::1"}},
        {EDIT_IPV6_PREFIX, {"0", "05", "64", "109", "119", "128"}, {"", "129", "200", "064"}},
        {EDIT_PORT, {"1", "080", "10080", "65535"}, {"", "0", "00000", "65536", "000080", "80a", "+80"}},
        {EDIT_NUMBER, {"0", "007"}, {"", "  ", "-1", "1 2", "٣"}},
        {EDIT_SERVER_NAME, {"host:5060"}, {"", ":5060"}},
        {EDIT_SERVER, {QString(99, 'a')}, {"", QString(100, 'a')}},
        {EDIT_SIP_SERVER, {"", "[fe80::1]"}, {"a!", "a&b"}},
        {EDIT_DTMF, {"", "12AB*#"}, {"12ab", "E", "\\"}},
        {EDIT_PASSWORD, {"", "p:ä!"}, {"a&b"}},
        {EDIT_ON_OFF_CODE, {"", "*72#"}, {"&"}},
        {EDIT_AES_KEY, {"", "a&b"}, {"a:b"}},
        {EDIT_ACCOUNT_NAME, {"", "jo.é@x"}, {"!", "&", ":", ";", "<", ">", "[", "]", "?", "%", "\\"}},
        {EDIT_CONTACT_NAME, {"", "a/b"}, {"<", ">", "'", "\"", "\\"}},
        {EDIT_BSFT_NAME, {"", "a b"}, {"/", "<", ">", "'", "\"", "\\"}},
        {EDIT_CONTACT_NUMBER, {"", "<1>"}, {"'", "\"", "\\"}},
        {EDIT_URL, {"", "&:"}, {}},
        {EDIT_UNCHECKED_NUMBER, {"", "x"}, {}},
        {EDIT_TYPE(-1), {"", "&"}, {}},
    };
    for (const auto& [type, valid, invalid] : cases) {
        for (const QString& text : valid)
            EXPECT_TRUE(qLineEditUtility::IsFormatValid(text, type)) << type << ": " << text.toStdString();
        // Both loops go on after a mismatch, and the message names kind and text, so one run
        // reports the failing pairs of the whole table.
        for (const QString& text : invalid)
            EXPECT_FALSE(qLineEditUtility::IsFormatValid(text, type)) << type << ": " << text.toStdString();
    }
}

TEST(LineEditUtilityTest, AKindChangesOnlyTheSettingsThatItHas)
{
    // Where a row expects 7 and "ABC", the two calls must leave the edit as the loop set it up.
    // EDIT_TWO_DIGITS has a length of its own but no input method, so it ends with 2 and still
    // "ABC".
    const std::tuple<EDIT_TYPE, int, const char*> cases[] = {
        {EDIT_URL, 511, "abc"},  {EDIT_DIAL_NUMBER, 32, "123_Dial"}, {EDIT_TWO_DIGITS, 2, "ABC"}, {EDIT_IPV6, 7, "ABC"},
        {EDIT_HEBREW, 7, "ABC"}, {EDIT_TYPE(50), 7, "ABC"},
    };
    for (const auto& [type, maxLength, inputMethod] : cases) {
        QLineEdit edit;
        edit.setMaxLength(7);
        // The methods have to be installed before one can be made current. "abc" and "123_Dial"
        // are not first in the list, so finding them current later shows that the kind chose them.
        qInstallIME(&edit, "ABC,123_Dial,abc,2aB");
        qLineEditUtility::SetMaxLength(&edit, type);
        qLineEditUtility::SetCurrentInputMethod(&edit, type);
        EXPECT_EQ(edit.maxLength(), maxLength) << type;
        EXPECT_STREQ(qGetCurrentIMEName(&edit).c_str(), inputMethod) << type;
    }
}

TEST(LineEditUtilityTest, StylesTouchTheirOwnColourGroupsAndIgnoreNull)
{
    QLineEdit edit;
    // The cast gives both list elements the same type, without which the range would not compile.
    // The second pass passes null and succeeds by not crashing; the colours checked below come
    // from the first.
    for (QLineEdit* target : {&edit, static_cast<QLineEdit*>(nullptr)}) {
        qLineEditUtility::SetLineEditTransparent(target);
        qLineEditUtility::SetLineEditStyle(target, Qt::blue);
        qLineEditUtility::SetLineEditStype(target);
    }
    // The three calls work on one palette, so these are combined results: the blue given to the
    // second call must still be there after the third.
    EXPECT_EQ(edit.palette().color(QPalette::Inactive, QPalette::Text), Qt::blue);
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    EXPECT_EQ(edit.palette().color(QPalette::Inactive, QPalette::Base), WidgetTransparentColor);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), WidgetTransparentColor);
}

// In a stock style the field is painted with the palette's Base, so a styled edit must look the same in an active
// window as in an inactive one, and light under its black text.
TEST(LineEditUtilityTest, AStyledFieldIsLightInAnActiveWindowUnderAStockStyle)
{
    // A widget does not take ownership of a style set on it. The style is declared before the edit
    // and therefore outlives it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_TRUE(fusion);
    QLineEdit edit;
    edit.setStyle(fusion.get());
    edit.setPalette(fusion->standardPalette());
    // Read before styling, as the value that both colour groups must show afterwards.
    const QColor inactiveBase = edit.palette().color(QPalette::Inactive, QPalette::Base);
    qLineEditUtility::SetLineEditStyle(&edit, Qt::black);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), inactiveBase);
    EXPECT_EQ(edit.palette().color(QPalette::Inactive, QPalette::Base), inactiveBase);

    // The edit is empty, so its middle pixel shows the field's background and no glyph.
    const auto fieldColour = [&] { return edit.grab().toImage().pixelColor(edit.width() / 2, edit.height() / 2); };
    edit.show();
    QApplication::setActiveWindow(&edit);
    // Activation arrives through events, so the pixel may be sampled only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    const QColor active = fieldColour();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Without this check both samples could come from an active window, and comparing them would
    // prove nothing.
    ASSERT_FALSE(edit.isActiveWindow());
    EXPECT_EQ(active, fieldColour());
    EXPECT_EQ(active, inactiveBase);
    EXPECT_GT(active.lightness(), 200);
}

} // namespace
