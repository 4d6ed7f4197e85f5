#include "platform/Config.h"
#include "platform/FileSystem.h"
#include "tests/support/Services.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

using SettingKeysTest = test::ServiceTest;

struct SettingCase
{
    const char* key;
    const char* value;
    const char* problem; // a part of the message; empty when the setting is taken
};

TEST_F(SettingKeysTest, TakesTheKeysOfTheDefaultsAndOfTheirFamiliesWithValuesOfTheirKind)
{
    const SettingCase cases[] = {
        {"Account1.Active", "0", ""},
        {"Account16.Label", "Front desk", ""},
        {"Account1.RegisterName", "alice", ""}, // digits in the defaults, but a text
        {"Contacts.8.Name", "Zoë", ""},         // one default is digits, the others are not
        {"Contacts.9.Number", "+49 151", ""},   // an entry beyond the list's count
        {"Sim.Account16.State", "", ""},        // a number that may be empty
        {"Sim.Account2.State", "3", ""},
        {"Sim.FailReads", "CallWaiting,Account2.", ""}, // a list in one value
        {"Hotline.Number", "", ""},
        {"Network.Dot1x.Mode", "-1", ""},
        {"DateTime.NtpServer2", "ntp.example.org", ""}, // a number in a name that is no family
        {"Module6.Key40.Type", "2", ""},
        {"LineKey29.Label", "Reception", ""},
        {"PagingGroup10.Label", "Yard", ""},
        {"Sim.Xsi.Account16.Anywhere.10000.Number", "5551234", ""},
        {"Foo.Bar", "1", "no key \"Foo.Bar\""},
        {"Account1.Colour", "red", "no key"},
        {"Network.IPv5.Type", "0", "no key"},
        {"Account17.Label", "x", "no Account17: the accounts are Account1 to Account16"},
        {"Account0.Label", "x", "no Account0"},
        {"Account01.Label", "x", "no Account01"},
        {"Sim.Xsi.Account17.Mobility.Active", "1", "no Account17"},
        {"Contacts.0.Name", "x", "no entry 0: the entries of a list are 1 to 10000"},
        {"Contacts.10001.Name", "x", "no entry 10001"},
        {"Module7.Key1.Type", "1", "no Module7"},
        {"Module1.Key41.Type", "1", "no Key41"},
        {"LineKey30.Type", "1", "no LineKey30"},
        {"PagingGroup11.Label", "x", "no PagingGroup11"},
        {"Account1.Active", "banana", "Account1.Active takes a whole number, not \"banana\""},
        {"Account1.Active", "", "takes a whole number"},
        {"Sim.ReplyDelay", "1.5", "takes a whole number"},
        {"Sim.Account1.State", "soon", "takes a whole number"},
        {"Sim.ExpansionModules", "0", ""},
        {"Sim.ExpansionModules", "6", ""},
        {"Sim.ExpansionModules", "7", "Sim.ExpansionModules takes a number from 0 to 6, not 7"},
        {"Sim.ExpansionModules", "99", "from 0 to 6"},
        {"Sim.ExpansionModules", "-1", "from 0 to 6"},
    };
    const sim::SettingKeys& keys = sim::Store().Keys();
    for (const SettingCase& setting : cases) {
        const std::string problem = keys.Check(setting.key, setting.value);
        if (*setting.problem == '\0')
            EXPECT_EQ(problem, "") << setting.key << '=' << setting.value;
        else
            EXPECT_NE(problem.find(setting.problem), std::string::npos) << setting.key << " gives: " << problem;
    }
}

// A key given twice leaves the reader to guess which value is in use: within a file the last wins, across files the
// first read.
TEST_F(SettingKeysTest, TheDefaultsGiveEachKeyOnce)
{
    std::map<QString, QString> files; // by key, the file that gives it
    const QDir folder(MapPhonePath("/phone/factory/defaults"));
    const QStringList names = folder.entryList({"*.ini"}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().isEmpty() || line.startsWith('#'))
                continue;
            const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
            const auto [first, added] = files.emplace(key, name);
            EXPECT_TRUE(added) << key.toStdString() << " in " << name.toStdString() << " and "
                               << first->second.toStdString();
        }
    }
}

TEST_F(SettingKeysTest, AReadOfAKeyWithoutADefaultIsReportedOnce)
{
    const test::LogCapture log;
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(configParser_GetConfigInt("Foo.Bar"), 0);
        EXPECT_EQ(configParser_GetConfigString("Account5.StunServer"), "");
    }
    EXPECT_EQ(log.Text().find("Account5"), std::string::npos) << log.Text();
    EXPECT_TRUE(log.Contains("reads Foo.Bar, which has no default")) << log.Text();
    EXPECT_EQ(log.Text().find("Foo.Bar"), log.Text().rfind("Foo.Bar")) << log.Text();
}

} // namespace
