/*
 * Works the ring tone page: picking, previewing, saving and leaving it. A pick silences the ring
 * that plays and starts the new one after a short delay; F4 stores the pick in Ring.Current. While
 * the page is open key clicks are silent, but the saved Sound.KeypressSound is not touched. The
 * tests therefore look separately at the marked row, the playing ring, the audible clicks and the
 * store.
 */
#include "platform/FileSystem.h"
#include "platform/SubPage.h"
#include "simulator/services/Reset.h"
#include "simulator/services/Sound.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QDir>
#include <QFile>

namespace {

// Has to agree with the delay of the page: the tests wait 100 ms longer to find a ring playing and
// half as long to find silence.
constexpr int PREVIEW_MS = 500;

class Ringtone : public test::PhoneTest
{
protected:
    // The label of the first selected row, or a null string if no row is selected.
    static QString Marked()
    {
        for (const sim::ScreenRow& row : Screen().rows) {
            if (row.selected)
                return row.label;
        }
        return {};
    }
    static std::string Ring(const char* name) { return sim::FACTORY_RING_FOLDER + std::string(name); }
    // The saved setting, unlike sim::KeyClicksSound(), which tells whether clicks are heard at the
    // moment.
    static bool KeypressSound() { return sim::Store().GetInt("Sound.KeypressSound") != 0; }
};

} // namespace

TEST_F(Ringtone, AMoveByKeypadPicksThePlayedAndSavedRing)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Sound");
    Keys("OK");
    Select("Ring Tones");
    Keys("OK");
    EXPECT_EQ(Marked(), "Ring1.wav");
    EXPECT_FALSE(sim::KeyClicksSound());
    // Opening the page already plays the current ring, before any key is pressed.
    ASSERT_TRUE(test::WaitUntil([] { return sim::PlayingRing() == Ring("Ring1.wav"); }));

    Keys("Down");
    // The old ring stops at the move itself, not when the next one starts.
    EXPECT_EQ(sim::PlayingRing(), "");
    test::Wait(PREVIEW_MS + 100);
    EXPECT_EQ(sim::PlayingRing(), Ring("Ring2.wav"));
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::PlayingRing(), "");
    EXPECT_TRUE(sim::KeyClicksSound());

    Restart();
    Open("CDlgRingtone");
    EXPECT_EQ(Marked(), "Ring2.wav");
    TapRow(0, 400);
    test::Wait(PREVIEW_MS + 100);
    EXPECT_EQ(sim::PlayingRing(), Ring("Classic.wav"));
    TapSoftkey(4);
    EXPECT_EQ(sim::Store().Get("Ring.Current"), Ring("Classic.wav"));
}

TEST_F(Ringtone, OnlyTheLastOfQuickPicksPlays)
{
    Open("CDlgRingtone");
    Keys("Down Down Down");
    // Half the delay after the last pick it is still silent. Three moves down from Ring1 end at
    // Ring4; if each pick kept its own timer, Ring2 would be heard first.
    test::Wait(PREVIEW_MS / 2);
    EXPECT_EQ(sim::PlayingRing(), "");
    // The first ring to play, however busy the machine, is the last one picked.
    EXPECT_TRUE(test::WaitUntil([] { return !sim::PlayingRing().empty(); }));
    EXPECT_EQ(sim::PlayingRing(), Ring("Ring4.wav"));
}

// Nothing plays once the page has gone, and the keypress sound is as it was.
TEST_F(Ringtone, LeavingStopsEverything)
{
    Open("CDlgRingtone");
    Keys("Down Cancel");
    EXPECT_EQ(Page(), "");
    // Long enough for the preview of the last move to come due, had leaving the page not called it
    // off.
    test::Wait(PREVIEW_MS + 100);
    EXPECT_EQ(sim::PlayingRing(), "");
    EXPECT_TRUE(sim::KeyClicksSound());
    EXPECT_EQ(sim::Store().Get("Ring.Current"), Ring("Ring1.wav"));

    // The second round starts with clicks saved as off: leaving must bring back the saved state,
    // not simply switch them on.
    test::Set("Sound.KeypressSound", 0);
    Open("CDlgRingtone");
    Keys("Cancel");
    EXPECT_FALSE(KeypressSound());
    EXPECT_FALSE(sim::KeyClicksSound());
}

// The page silences key clicks without storing anything, so a power cut on it, or a setting that cannot be read,
// leaves the keypress sound as the user saved it.
TEST_F(Ringtone, APowerCutOnThePageKeepsTheSavedKeypressSound)
{
    for (const bool saved : {true, false}) {
        for (const char* failingReads : {"", "Sound"}) {
            SCOPED_TRACE(std::string(saved ? "on" : "off") + ", failing reads: " + failingReads);
            test::Set("Sound.KeypressSound", saved ? 1 : 0);
            // Created after the Set above, so that only writes made by the page and the reset are
            // counted.
            const test::WriteCounter writes("Sound");
            {
                // Reads fail only while the page opens, when it might want to note the saved
                // value. It must not store a guess in its place.
                const test::FailingReads failing(failingReads);
                Open("CDlgRingtone");
            }
            EXPECT_FALSE(sim::KeyClicksSound());
            // Comes while the page is still open, so nothing it might do on closing can help.
            sim::ResetServices(); // all that is not in the settings file is gone
            EXPECT_EQ(KeypressSound(), saved);
            EXPECT_EQ(writes.Count(), 0);
            Restart();
            EXPECT_EQ(KeypressSound(), saved);
            EXPECT_EQ(sim::KeyClicksSound(), saved);
        }
    }
}

TEST_F(Ringtone, ALoadRebuildsTheRowsFromTheList)
{
    ASSERT_TRUE(QDir().mkpath(MapPhonePath(sim::USER_RING_FOLDER)));
    // A copy of a factory ring, so that the user's folder holds a real sound file to list.
    ASSERT_TRUE(QFile::copy(MapPhonePath(QString::fromStdString(Ring("Ring3.wav"))),
                            MapPhonePath(QString(sim::USER_RING_FOLDER) + "Mine.wav")));
    test::Set("Ring.Current", std::string(sim::USER_RING_FOLDER) + "Mine.wav");
    Open("CDlgRingtone");
    const int rows = Screen().rows.size();
    EXPECT_EQ(Marked(), "Mine.wav");
    // A second load onto the same page: rows that were added without clearing the old ones would
    // double the count. The mark still equals the stored ring, so nothing counts as changed.
    EXPECT_TRUE(sim::TopPage()->LoadPageData());
    EXPECT_EQ(Screen().rows.size(), rows);
    EXPECT_EQ(Marked(), "Mine.wav");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
}

TEST_F(Ringtone, ARingThatCannotBeStoredKeepsThePage)
{
    Open("CDlgRingtone");
    const test::FailingWrites failing("Ring");
    Keys("Down F4");
    EXPECT_EQ(Popup(), "Set failly!");
    Keys("OK");
    // The pick stays marked so that it can be saved again, while the store keeps Ring1.
    EXPECT_EQ(Marked(), "Ring2.wav");
    EXPECT_EQ(sim::Store().Get("Ring.Current"), Ring("Ring1.wav"));
}

TEST_F(Ringtone, TheVolumeBarRunsToFifteen)
{
    Open("CDlgRingtone");
    int type = 0;
    int minimum = -1;
    int maximum = 0;
    // The first three variables start with values the page must replace, giving 1, 0 and 15. The
    // rectangle and the background start with recognisable ones that it must leave as they are.
    QRect rect(1, 2, 3, 4);
    std::string background = "kept";
    EXPECT_TRUE(sim::TopPage()->IsShowVolumeBar(type, minimum, maximum, rect, background));
    EXPECT_EQ(std::tuple(type, minimum, maximum, rect, background), std::tuple(1, 0, 15, QRect(1, 2, 3, 4), "kept"));
}
