#pragma once
// The small score notation the game's music is written in, and the song it
// reads into: notes in music time (768 ticks a quarter note) per part, the
// metre of every bar, and the start and loop points that the form marks.
//
// A score is a text of lines; '#' after a space starts a comment.
//
//   title Plain stages
//   tempo 112                      quarter notes a minute
//   metre 4/4                      the metre of sections that name none
//   level -6                       the song's loudness, in dB on every part
//   part lead flute vol 100 pan 70 rev 50 vel 88 gate 0.9
//   part drums kit vol 90          the kit plays on the drum channel
//
//   pattern beat                   a one-bar drum grid; its steps share the bar
//     kick  x... .... x... ....     X accent, x hit, o ghost, . nothing
//     hat   x.x. x.x. x.x. x.x.     (spaces are only for the eye)
//
//   section A [metre 3/4] [from B] [transpose -2]
//     lead:  d5:4 e5:8 f#5 a5:4. b5:8 | <d4 f#4 a4>:1 |
//     drums: beat*3 fill
//     glock: =lead +12             this section's lead line, an octave up
//
//   form pickup intro loop A A2 B A3      "start" marks the start point,
//                                          "loop" the loop start; the song
//                                          ends, and loops, after the last
// Notes: pitch letter, '#' or 'b', octave (c4 is middle C); ':' and a length
// (1 2 4 8 16 32, '.' dotted, 't' triplet) that holds until the next one;
// 'r' a rest; <..> a chord; suffixes '~' tie into the next note, '!' accent,
// '?' ghost, '\'' staccato; pp p mp mf f ff set the loudness; '%' repeats the
// previous bar; '|' checks that the bar is full. A drum line names one
// pattern per bar ('name*4' four bars, '-' a silent bar).
#include <cstdint>
#include <string>
#include <vector>

namespace music {

constexpr int kTicksPerQuarter = 768;

struct Part {
    std::string name;
    int channel = 0;  // 0-15; 9 is the drum channel
    int program = 0;  // General MIDI program 0-127
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    bool drums = false;
};

struct Note {
    int64_t tick = 0;
    int64_t length = 0;
    int part = 0;  // index into Song::parts
    int key = 60;
    int velocity = 90;
};

struct MetreChange {
    int64_t tick = 0;
    int numerator = 4;
    int denominator = 4;
};

struct Marker {
    int64_t tick = 0;
    std::string text;
};

struct Song {
    std::string title;
    double tempo = 120.0;
    std::vector<Part> parts;
    std::vector<Note> notes;            // ordered by tick
    std::vector<MetreChange> metres;    // one per change, the first at tick 0
    std::vector<Marker> sections;       // where each section of the form begins
    int64_t startTick = 0;
    int64_t loopStartTick = 0;
    int64_t loopEndTick = 0;            // the end of the song
};

// Reads a score. False with a message naming the line on any error,
// including a bar whose notes do not fill its metre.
bool ParseScore(const std::string& text, Song& song, std::string& error);

// Ticks of one bar of a metre.
int64_t BarTicks(int numerator, int denominator);

}  // namespace music
