// The score notation the music is written in.
#include <gtest/gtest.h>

#include "assets/music/score.h"

namespace {

// Feeds short score texts to the parser and checks the notes, metres and loop points it returns,
// or that it refuses the text with an error message. Expected times are written in quarter notes
// through Q, so they hold for any tick resolution.
constexpr int64_t Q = music::kTicksPerQuarter;

TEST(Score, ReadsNotesChordsTiesRepeatsAndTheForm) {
    const char* text = R"(
tempo 120
metre 4/4
part lead flute gate 1.0 vel 80
part drums kit
pattern beat
  kick  x... x... x... x...
section intro metre 3/4
  lead: c4:4 d4 e4      # a comment; f#4 below is a sharp
section A
  lead: f#4:2~ f#4:8 <c4 e4 g4>:8 r:4 | %
  drums: beat*2
form intro loop A
)";
    music::Song song;
    std::string error;
    ASSERT_TRUE(music::ParseScore(text, song, error)) << error;
    // The 3/4 intro lasts three quarters, and the loop is section A with two 4/4 bars, the second
    // made by the % repeat. The metre list therefore changes back at 3 * Q.
    EXPECT_EQ(song.loopStartTick, 3 * Q);
    EXPECT_EQ(song.loopEndTick, 3 * Q + 8 * Q);
    ASSERT_EQ(song.metres.size(), 2u);
    EXPECT_EQ(song.metres[1].tick, 3 * Q);

    std::vector<music::Note> lead, drums;
    for (const music::Note& n : song.notes) (song.parts[n.part].drums ? drums : lead).push_back(n);
    // Intro 3, then per bar: the tied F sharp, a three-note chord.
    ASSERT_EQ(lead.size(), 3u + 2 * 4u);
    const music::Note& tied = lead[3];
    EXPECT_EQ(tied.key, 66);
    EXPECT_EQ(tied.tick, 3 * Q);
    EXPECT_EQ(tied.length, 2 * Q + Q / 2);
    EXPECT_EQ(lead[4].tick, 3 * Q + 2 * Q + Q / 2);
    EXPECT_EQ(lead[7].tick, tied.tick + 4 * Q);  // the repeated bar
    EXPECT_EQ(lead[7].key, 66);
    EXPECT_EQ(drums.size(), 8u);
    EXPECT_EQ(drums[0].key, 36);
}

TEST(Score, RefusesBarsThatDoNotFillTheirMetre) {
    const char* cases[] = {
        "part a flute\nsection A\n  a: c4:4 d4 e4 | c4:1\nform loop A\n",      // short bar
        "part a flute\nsection A\n  a: c4:2 d4 e4\nform loop A\n",            // long last bar
        "part a flute\nsection A\n  a: c4:1\nsection B\n  a: c4:1 | c4\nform loop A B C\n",  // no section C
        "part a nose_flute\nsection A\n  a: c4:1\nform loop A\n",             // unknown instrument
    };
    for (const char* text : cases) {
        music::Song song;
        std::string error;
        EXPECT_FALSE(music::ParseScore(text, song, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
