/*
 * Checks that structs described by tables of field names and member pointers reach the settings
 * store and come back intact. TEAM describes Team and reuses MEMBER for the leader and for the
 * entries of the list; At and In place the same description under other keys, so that several
 * teams can be stored side by side. The tests go on to defaults, shrinking lists, failed reads and
 * staged writes.
 */
#include "simulator/services/Record.h"
#include "tests/support/Services.h"

#include <list>

namespace {

enum class Ring : int { Soft, Loud };

struct Member
{
    std::string name;
    bool present = true;
};

struct Team
{
    // The initialisers are also the defaults a read falls back on. 7 cannot be mistaken for the 0
    // of a number that failed to parse.
    int delay = 7;
    Ring ring = Ring::Soft;
    Member leader;
    std::list<Member> members;
    std::vector<std::string> numbers;
    // Has no entry in TEAM, so a read must leave it alone: the test below sets 5 and finds 5
    // again.
    int notStored = 0;
};

// Must stay above TEAM, whose initialiser uses it: objects in one file are initialised in the
// order of their definitions.
const sim::Fields<Member> MEMBER = {{"Name", &Member::name}, {"Present", &Member::present}};
const sim::Record<Team> TEAM("Team", {{"Delay", &Team::delay},
                                      {"Ring", &Team::ring},
                                      {"Leader", &Team::leader, MEMBER},
                                      {"Members", &Team::members, MEMBER},
                                      {"Numbers", &Team::numbers}});
// Each stored field differs from its default, so one that is skipped on the way out or back shows
// up.
const Team SALES = {-3, Ring::Loud, {"Zoë", false}, {{"Ann", false}, {"Bob", true}}, {"100", "200"}};

using RecordTest = test::ServiceTest;

TEST_F(RecordTest, IsStoredInOneWriteAndReadBackAfterARestart)
{
    const test::WriteCounter writes;
    ASSERT_TRUE(TEAM.At(2).In("Site").Write(SALES));
    EXPECT_EQ(writes.Count(), 1);
    sim::Store().Reload();
    // Entries count from 1, so Bob, the second member, is entry 2 of team 2 below the prefix Site.
    EXPECT_EQ(sim::Store().Get("Site.Team2.Members.2.Name"), "Bob");

    Team team;
    team.notStored = 5;
    ASSERT_TRUE(TEAM.At(2).In("Site").Read(team));
    EXPECT_EQ(team.delay, -3);
    EXPECT_EQ(team.ring, Ring::Loud);
    EXPECT_EQ(team.leader.name, "Zoë");
    ASSERT_EQ(team.members.size(), 2u);
    EXPECT_FALSE(team.members.front().present);
    EXPECT_EQ(team.members.back().name, "Bob");
    EXPECT_EQ(team.numbers, SALES.numbers);
    EXPECT_EQ(team.notStored, 5);
}

TEST_F(RecordTest, MissingAndMalformedValuesReadAsTheDefaults)
{
    test::Set("Team.Delay", "soon");
    test::Set("Team.Members.Count", -1);
    // Starts from SALES rather than a fresh Team, so that the defaults checked below can only have
    // come from Read.
    Team team = SALES;
    ASSERT_TRUE(TEAM.Read(team));
    EXPECT_EQ(team.delay, 7);
    EXPECT_EQ(team.leader.name, "");
    EXPECT_TRUE(team.leader.present);
    EXPECT_TRUE(team.members.empty());
}

TEST_F(RecordTest, AShorterListLeavesNoEntriesBehindAndSparesItsNeighbours)
{
    const sim::RecordList<std::vector<Member>> guests("Guests", MEMBER);
    test::Set("Guests.Welcome", 1);
    ASSERT_TRUE(guests.Write({{"Ann"}, {"Bob"}}));
    // The shorter list has to remove the keys of the second entry, not just lower the count, while
    // Guests.Welcome, which shares the prefix but is no entry, stays.
    ASSERT_TRUE(guests.Write({{"Cy"}}));
    ASSERT_EQ(guests.Get().size(), 1u);
    EXPECT_EQ(guests.Get().front().name, "Cy");
    EXPECT_EQ(test::SettingsFileText().find("Bob"), std::string::npos);
    EXPECT_EQ(sim::Store().GetInt("Guests.Welcome"), 1);
}

TEST_F(RecordTest, AFailedReadLeavesTheRecordAloneAndHitsOnlyItsPrefix)
{
    ASSERT_TRUE(TEAM.At(1).Write(SALES));
    Team team;
    {
        // Numbers is the last field, so delay staying 7 shows that Read touches the team only once
        // every field has been read. The second failure must not replace the first.
        const test::FailingReads failing("Team1.Numbers");
        const test::FailingReads another("Other");
        EXPECT_FALSE(TEAM.At(1).Read(team));
        EXPECT_EQ(team.delay, 7);
        EXPECT_TRUE(TEAM.At(2).Read(team));
        // Get has no result to report a failure with, and still hands over the fields that could
        // be read.
        EXPECT_EQ(TEAM.At(1).Get().delay, -3);
    }
    EXPECT_TRUE(TEAM.At(1).Read(team));
}

TEST_F(RecordTest, StagedRecordsAreStoredTogetherOrNotAtAll)
{
    sim::RecordWriter writer;
    TEAM.At(1).Stage(writer, SALES);
    TEAM.At(2).Stage(writer, SALES);
    // A failed commit keeps what was staged: the commit after the loop stores both teams without
    // staging them again. With only Team2 refused, Team1 must stay unwritten too and read as the
    // default 7.
    for (const char* prefix : {"Team2", "*"}) {
        const test::FailingWrites failing(prefix);
        EXPECT_FALSE(writer.Commit());
        EXPECT_EQ(TEAM.At(1).Get().delay, 7);
    }
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(TEAM.At(1).Get().delay, -3);
    EXPECT_EQ(TEAM.At(2).Get().delay, -3);
}

} // namespace
