// Fortress stages: dark and marching. D minor over a low string ostinato and
// a rudimental snare, a horn theme with a Phrygian E flat, the strings'
// answer, a full verse with choir and tolling bells, and a thinning close
// whose last bar is the intro's last bar, so the streamed loop joins on the
// same sound it leaves.
namespace music {
// Spells out a four-bar intro and a loop of four eight-bar sections, 32 bars or 128 beats, as
// score text. A length stays in force until another is written, even over a bar line: tuba bars
// such as d2 r a1 r count as quarters because of the :4 in the line's first bar. Each bar must
// still add up, as in d4:4. d4:8 f4:4 a4, which is 1.5 + 0.5 + 1 + 1 beats. The % sign stands for
// the bar before it. Section D's eighth bar repeats the intro's fourth in horn, trombone, cello,
// tuba, timpani and drums, so edit both together.
extern const char kScoreFortress[] = R"score(
title Fortress stages
tempo 118.4
metre 4/4

part horn     french_horn      vol 104 pan 56 rev 60 vel 90 gate 0.95
part strings  string_ensemble  vol 88  pan 76 rev 65 vel 84 gate 0.97
part choir    choir_aahs       vol 74  pan 64 rev 80 vel 70 gate 1.0
part trombone trombone         vol 80  pan 40 rev 55 vel 78 gate 0.97
part bells    tubular_bells    vol 70  pan 84 rev 80 vel 80
part cello    cello            vol 92  pan 48 rev 40 vel 86 gate 0.55
part tuba     tuba             vol 96  pan 60 rev 35 vel 88 gate 0.8
part timp     timpani          vol 92  pan 52 rev 60 vel 96
part drums    kit              vol 84  pan 64 rev 45

pattern march
  kick   x... .... x... ....
  snare  X.ox x.ox X.ox xxxx
pattern march_crash
  crash  x... .... .... ....
  kick   x... .... x... ....
  snare  X.ox x.ox X.ox xxxx
pattern march_soft
  kick   x... .... x... ....
  snare  o..o o... o..o o.oo
pattern march_turn
  kick   x... .... x... x...
  snare  X.ox x.ox xxxx XXXX
pattern roll_in
  kick   x... x... x... x...
  snare  oooo oooo xxxx XXXX

section intro
  cello:    d3:8 d3 a2 d3 f3 d3 a2 d3 | % | bb2 bb2 f3 bb2 d3 bb2 f3 bb2 | a2 a2 e3 a2 c#3 a2 e3 a2
  tuba:     d2:4 r a1 r | d2 r a1 r | bb1 r f2 r | a1 r a1 r
  bells:    d5:1 | r:1 | r:1 | r:1
  timp:     d3:4 r:2. | r:1 | r:1 | a2:16 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2
  horn:     r:1 | r:1 | r:1 | c#4:2 e4
  trombone: r:1 | r:1 | r:1 | <a2 e3 c#4>:1
  drums:    march_soft*3 roll_in

section A
  horn:     d4:4. d4:8 f4:4 a4 | d5:2 c5:4 a4 | bb4:4. a4:8 g4:4 bb4 | a4:2 f4:4 d4
            | f4:4. g4:8 a4:4 bb4 | d5:4. c5:8 bb4:4 g4 | g4 bb4 eb5 d5:8 c5 | c#5:2 a4
  cello:    d3:8 d3 a2 d3 f3 d3 a2 d3 | % | g2 g2 d3 g2 bb2 g2 d3 g2 | d3 d3 a2 d3 f3 d3 a2 d3
            | bb2 bb2 f3 bb2 d3 bb2 f3 bb2 | g2 g2 d3 g2 bb2 g2 d3 g2 | eb3 eb3 bb2 eb3 g3 eb3 bb2 eb3
            | a2 a2 e3 a2 c#3 a2 e3 a2
  tuba:     d2:4 r a1 r | d2 r a1 r | g1 r d2 r | d2 r a1 r | bb1 r f2 r | g1 r d2 r | eb2 r bb1 r | a1 r e2 r
  trombone: <d3 f3 a3>:1 | r:1 | <d3 g3 bb3> | r:1 | <d3 f3 bb3> | r:1 | <eb3 g3 bb3> | <c#3 e3 a3>
  bells:    d5:1 | r:1 | r:1 | r:1 | r:1 | r:1 | r:1 | r:1
  timp:     d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | r:1 | a2:16 a2 a2 a2 a2 a2 a2 a2 a2:4 a2
  drums:    march_crash march*6 march_turn

section B
  strings:  g4:4. a4:8 bb4:4 d5 | a4:2 f4 | g4:4. bb4:8 eb5:4 d5 | d5:2 a4
            | bb4:4. c5:8 d5:4 g5 | f5:4 e5:8 d5 a4:2 | bb4:4 d5 c5 e5 | c#5:1
  horn:     <g3 d4>:1 | <a3 d4> | <bb3 eb4> | <a3 d4> | <bb3 d4> | <a3 d4> | <bb3 d4>:2 <c4 e4> | <a3 c#4>:1
  cello:    g2:8 g2 d3 g2 bb2 g2 d3 g2 | d3 d3 a2 d3 f3 d3 a2 d3 | eb3 eb3 bb2 eb3 g3 eb3 bb2 eb3 | d3 d3 a2 d3 f3 d3 a2 d3
            | g2 g2 d3 g2 bb2 g2 d3 g2 | d3 d3 a2 d3 f3 d3 a2 d3 | bb2 bb2 f3 bb2 c3 c3 g2 c3 | a2 a2 e3 a2 c#3 a2 e3 a2
  tuba:     g1:4 r d2 r | d2 r a1 r | eb2 r bb1 r | d2 r a1 r | g1 r d2 r | d2 r a1 r | bb1 r c2 r | a1 r e2 r
  timp:     r:1 | d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | a2:16 a2 a2 a2 a2 a2 a2 a2 a2:4 a2
  bells:    g4:1 | r:1 | r:1 | r:1 | r:1 | r:1 | r:1 | r:1
  drums:    march_crash march*6 march_turn

section C
  horn:     d4:4. d4:8 f4:4 a4 | c5:2 a4:4 f4 | d5:4. c5:8 bb4:4 g4 | f5:2 d5
            | d5:4. c5:8 bb4:4 d5 | eb5:4. d5:8 c5:4 bb4 | a4:2 d5 | c#5 e5
  strings:  a4:1 | a4 | bb4 | bb4 | g4:2 bb4 | g4 eb5 | d5 e5 | e5 c#5
  choir:    <d4 f4 a4>:1 | <c4 f4 a4> | <d4 g4 bb4> | <d4 f4 bb4> | <d4 g4 bb4> | <eb4 g4 bb4> | <d4 e4 a4> | <c#4 e4 a4>
  trombone: <d3 f3 a3>:1 | <c3 f3 a3> | <d3 g3 bb3> | <d3 f3 bb3> | <d3 g3 bb3> | <eb3 g3 bb3> | <d3 e3 a3> | <c#3 e3 a3>
  cello:    d3:8 d3 a2 d3 f3 d3 a2 d3 | f2 f2 c3 f2 a2 f2 c3 f2 | g2 g2 d3 g2 bb2 g2 d3 g2 | bb2 bb2 f3 bb2 d3 bb2 f3 bb2
            | g2 g2 d3 g2 bb2 g2 d3 g2 | eb3 eb3 bb2 eb3 g3 eb3 bb2 eb3 | a2 a2 e3 a2 d3 a2 e3 a2 | a2 a2 e3 a2 c#3 a2 e3 a2
  tuba:     d2:4 r a1 r | f1 r c2 r | g1 r d2 r | bb1 r f2 r | g1 r d2 r | eb2 r bb1 r | a1 r e2 r | a1 r e2 r
  bells:    d5:1 | r:1 | r:1 | r:1 | g4:1 | r:1 | r:1 | r:1
  timp:     d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | d3:4 r a2 r | r:1 | a2:4 r a2 r | a2:16 a2 a2 a2 a2 a2 a2 a2 a2:4 a2
  drums:    march_crash march*6 roll_in

section D
  horn:     r:1 | d4:4. d4:8 f4:4 a4 | r:1 | bb3:4. bb3:8 d4:4 f4 | g4:2 bb4 | eb4 g4 | f4 d4 | c#4 e4
  trombone: <d3 f3 a3>:1 | r:1 | <d3 f3 bb3> | r:1 | <d3 g3 bb3> | <eb3 g3 bb3> | <d3 f3 a3> | <a2 e3 c#4>
  cello:    d3:8 d3 a2 d3 f3 d3 a2 d3 | % | bb2 bb2 f3 bb2 d3 bb2 f3 bb2 | %
            | g2 g2 d3 g2 bb2 g2 d3 g2 | eb3 eb3 bb2 eb3 g3 eb3 bb2 eb3 | d3 d3 a2 d3 f3 d3 a2 d3 | a2 a2 e3 a2 c#3 a2 e3 a2
  tuba:     d2:4 r a1 r | d2 r a1 r | bb1 r f2 r | bb1 r f2 r | g1 r d2 r | eb2 r bb1 r | d2 r a1 r | a1 r a1 r
  timp:     d3:4 r:2. | r:1 | r:1 | r:1 | d3:4 r:2. | r:1 | r:1 | a2:16 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2 a2
  drums:    march_soft*7 roll_in

form intro loop A B C D
)score";
}  // namespace music
