/*
 * Opens each page or popup that has a secret field, types the same text into it and checks that
 * the row shows just stars. A table lists the targets, the keys that reveal the field and the
 * labels to try, so a new secret field needs only another line there.
 */
#include "platform/IdleScreen.h"
#include "tests/support/PhoneTest.h"

namespace {

class MaskedFields : public test::PhoneTest
{
protected:
    // The value that the row whose label ends in the text shows, or a note that there is no such row.
    static QString ShownValue(const QString& label)
    {
        for (const QString& row : Rows()) {
            const int equals = row.indexOf('=');
            // Row labels begin with a number, as in "1.Common", so just the end is compared. The
            // first match wins: a plain "Password" would also find "Current Password".
            if (row.left(equals).endsWith(label))
                return row.mid(equals + 1);
        }
        return "(no row " + label + ")";
    }
};

} // namespace

TEST_F(MaskedFields, EveryPasswordPinAndKeyShowsOnlyDots)
{
    const struct
    {
        const char* target;
        QString keys; // what makes the field show
        QStringList labels;
    } cases[] = {
        {"CDlgSetPassword", "", {"Current Password", "New Password", "Confirm Password"}},
        {"CDlgUnlockPIN", "", {"Current PIN", "New PIN", "Confirm PIN"}},
        {"CDlgSetAESKey", "", {"Common", "MAC-Oriented"}},
        {"CDlgAuthority", "", {"Password"}},
        {"CDlgAutoProvision", "", {"Password"}},
        {"CDlgAutoPCodeAuthorized", "", {"Password"}},
        {"CDlgAskPassword", "", {"Password"}},
        {"CDlgHotelingLogin", "", {"Password"}},
        {"CDlgAccount", "", {"Password"}},
        {"CDlgNetworkX_Mode", "Right", {"Password"}},
        {"CDlgWanPortOption", "Down OK Right", {"PPPoE PWD"}},
        {"hot_desking", "", {"Password"}},
    };
    for (const auto& [target, keys, labels] : cases) {
        // Converted to std::string because == on two char pointers would compare addresses. This
        // target is a popup of the idle screen, not a page that Open can reach.
        if (std::string(target) == "hot_desking")
            test::Do([] { GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_HOT_DESKING); });
        else
            Open(target);
        if (!keys.isEmpty())
            Keys(keys);
        for (const QString& label : labels) {
            Select(label);
            Type("s3cret");
            // The six characters of s3cret must give exactly six stars.
            EXPECT_EQ(ShownValue(label), "******") << target << " " << label.toStdString();
        }
        // Leaves the target so that the next one starts from the idle screen.
        Keys("Home");
    }
}
