// Boss fight: fast and tense. A string ostinato and chugging guitar in E
// minor with a Phrygian F, a dark horn theme, a synth line a fourth higher,
// a half-time breakdown with choir, and the theme again at full force.
namespace music {
// Holds one whole piece of music as a single text constant in the notation that ParseScore reads
// into a Song. Part lines set up the instruments, pattern lines name one-bar drum grids, and
// sections give each part its bars, with drum lines calling the grids by name. Sections C and E
// borrow B's lines and replace or add some of their own. The form line at the end puts the
// sections in playing order and marks the start and the loop. The extern matters: a const at
// namespace scope would otherwise be visible in this source file alone.
extern const char kScoreBoss[] = R"score(
title Boss fight
tempo 168
level -6
metre 4/4

part horn    french_horn        vol 104 pan 54 rev 55 vel 92 gate 0.95
part synth   saw_lead           vol 72  pan 74 rev 45 vel 90 gate 0.85
part brass   brass_section      vol 92  pan 80 rev 50 vel 96
part strings string_ensemble    vol 86  pan 36 rev 45 vel 82 gate 0.5
part trem    tremolo_strings    vol 78  pan 64 rev 60 vel 80 gate 1.0
part choir   choir_aahs         vol 80  pan 64 rev 70 vel 78 gate 1.0
part guitar  distortion_guitar  vol 70  pan 92 rev 25 vel 96 gate 0.85
part bass    pick_bass          vol 104 pan 60 rev 15 vel 96 gate 0.8
part timp    timpani            vol 100 pan 48 rev 60 vel 104
part drums   kit                vol 96  pan 64 rev 30

pattern drive
  kick   x.x. ..x. x.x. ..x.
  snare  .... X... .... X...
  hat    x.x. x.x. x.x. x.x.
pattern drive_crash
  crash  X... .... .... ....
  kick   x.x. ..x. x.x. ..x.
  snare  .... X... .... X...
  hat    ..x. x.x. x.x. x.x.
pattern double
  kick   xxxx xxxx xxxx xxxx
  snare  .... X... .... X...
  ride   x.x. x.x. x.x. x.x.
pattern double_crash
  crash  X... .... .... ....
  kick   xxxx xxxx xxxx xxxx
  snare  .... X... .... X...
  ride   ..x. x.x. x.x. x.x.
pattern fill_snare
  kick   x.x. ..x. x... ....
  snare  .... X... xxxx XXXX
  hat    x.x. x.x. .... ....
pattern fill_toms
  kick   x... .... x... ....
  snare  X.xx .... .... ....
  tom6   .... XxXx .... ....
  tom4   .... .... XxXx ....
  tom2   .... .... .... XxXX
pattern half
  kick   x... .... ..x. ....
  snare  .... .... X... ....
  hat    x.x. x.x. x.x. x.x.
pattern half_crash
  crash  X... .... .... ....
  kick   x... .... ..x. ....
  snare  .... .... X... ....
  hat    ..x. x.x. x.x. x.x.
pattern build
  kick   x... x... x... x...
  snare  x.x. x.x. x.x. x.x.
pattern build2
  kick   x... x... x... x...
  snare  xxxx xxxx XXXX XXXX
pattern rolling
  kick   x... .... .... ....
  snare  oooo oooo xxxx xxxx
pattern stabs
  crash  X... .... .... ....
  kick   X... X... X... X...
  snare  X... X... X... X...

# Never heard: the game starts one bar in.
section count
  horn: r:1

section intro
  trem:    <e3 e4>:1 | <e3 e4> | <b2 b3>
  timp:    p e2:16 e2 e2 e2 mp e2 e2 e2 e2 mf e2 e2 e2 e2 f e2 e2 e2 e2 | ff e2:4 f2 f#2 g2 | b2:4 r:2.
  brass:   r:1 | <e4 b4>:4! <f4 c5>! <f#4 c#5>! <g4 d5>! | <b3 d#4 f#4 b4>:2! r:2
  guitar:  r:1 | <e3 b3>:4! <f3 c4>! <f#3 c#4>! <g3 d4>! | <b2 f#3>:8 <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3>
  bass:    e2:1 | e2:4 f2 f#2 g2 | b1:8 b1 b1 b1 b1 b1 b1 b1
  strings: r:1 | r:1 | d#4:8 d#4 b4 d#4 f#4 d#4 b4 d#4
  drums:   rolling stabs fill_toms

section A
  strings: e4:8 e4 b4 e4 c5 e4 b4 e4 | % | f4 f4 c5 f4 d5 f4 c5 f4 | e4 e4 b4 e4 c5 e4 b4 e4
           | % | % | f4 f4 c5 f4 d5 f4 c5 f4 | d#4 d#4 b4 d#4 f#4 d#4 b4 d#4
  guitar:  <e3 b3>:4. <e3 b3> <e3 b3>:4 | % | <f3 c4>:4. <f3 c4> <f3 c4>:4 | <e3 b3>:4. <e3 b3> <e3 b3>:4
           | % | % | <f3 c4>:4. <f3 c4> <f3 c4>:4 | <b2 f#3>:4. <b2 f#3> <b2 f#3>:4
  bass:    e2:8 e2 e2 e2 e2 e2 e2 e2 | % | f2 f2 f2 f2 f2 f2 f2 f2 | e2 e2 e2 e2 e2 e2 e2 e2
           | % | % | f2 f2 f2 f2 f2 f2 f2 f2 | b1 b1 b1 b1 b1 b1 b1 b1
  brass:   r:1 | r:1 | r:1 | r:2 <e4 g4 b4>:8! r:8 <e4 g4 b4>:4!
           | r:1 | r:1 | r:1 | <d#4 f#4 b4>:4! r:4 <d#4 f#4 b4>:4! <f#4 a4 b4 d#5>:4!
  timp:    e2:4 r:2. | r:1 | f2:4 r:2. | r:2 e2:8 r:8 e2:4 | e2:4 r:2. | r:1 | f2:4 r:2. | b2:4 r:4 b2:4 b2:4
  drums:   drive_crash drive*6 fill_toms

section B
  horn:    e4:2 g4:4 b4 | a4:4. g4:8 f#4:2 | f4:2 a4:4 c5 | b4:1
           | c5:2 e5:4 c5 | d5:2 f#5:4 d5 | b4:4. c5:8 b4:4 a4 | d#5:2 b4
  strings: e4:8 e4 b4 e4 c5 e4 b4 e4 | % | f4 f4 c5 f4 d5 f4 c5 f4 | e4 e4 b4 e4 c5 e4 b4 e4
           | e4 e4 c5 e4 g4 e4 c5 e4 | d4 d4 a4 d4 f#4 d4 a4 d4 | d#4 d#4 b4 d#4 f#4 d#4 b4 d#4 | %
  guitar:  <e3 b3>:4. <e3 b3> <e3 b3>:4 | % | <f3 c4>:4. <f3 c4> <f3 c4>:4 | <e3 b3>:4. <e3 b3> <e3 b3>:4
           | <c3 g3>:4. <c3 g3> <c3 g3>:4 | <d3 a3>:4. <d3 a3> <d3 a3>:4 | <b2 f#3>:4. <b2 f#3> <b2 f#3>:4 | %
  bass:    e2:8 e2 e2 e2 e2 e2 e2 e2 | % | f2 f2 f2 f2 f2 f2 f2 f2 | e2 e2 e2 e2 e2 e2 e2 e2
           | c2 c2 c2 c2 c2 c2 c2 c2 | d2 d2 d2 d2 d2 d2 d2 d2 | b1 b1 b1 b1 b1 b1 b1 b1 | %
  timp:    e2:4 r:2. | r:1 | f2:4 r:2. | r:1 | c3:4 r:2. | d3:4 r:2. | b2:4 r:2. | b2:4 r:4 b2:4 b2:4
  drums:   drive_crash drive*6 fill_snare

section C from B transpose 5
  synth:   a4:8 b4 c5 e5 a5:4 g5:8 e5 | f5:8 e5 d5 c5 b4:4 c5:8 d5 | d5:4 f5:8 bb5 a5:4 f5 | e5:2. r:4
           | c5:8 d5 f5 a5 c6:4 a5 | b5:8 a5 g5 f5 d5:4 b4 | e5:8 f5 g#5 b5 d6:4. c6:8 | b5:2 g#5:4 e5
  horn:    <a3 e4>:1 | <a3 e4> | <bb3 f4> | <a3 e4> | <a3 f4> | <b3 g4> | <b3 g#4> | <b3 e4 g#4>
  drums:   double_crash double*6 fill_toms

section D
  choir:   <e4 g4 b4>:1 | <e4 g4 c5> | <e4 a4 c5> | <d#4 f#4 b4> | <e4 g4 b4> | <e4 g4 c5> | <f4 a4 c5> | <d#4 f#4 b4>
  trem:    <e3 b3>:1 | <c3 g3> | <a2 e3> | <b2 f#3> | <e3 b3> | <c3 g3> | <f3 c4> | <b2 f#3>
  horn:    r:1 | r:1 | e4:2 c4 | b3:1 | r:1 | r:1 | f4:2 a4 | b4:1
  bass:    e2:1 | c2 | a1 | b1 | e2 | c2 | f2:8 f2 f2 f2 f2 f2 f2 f2 | b1 b1 b1 b1 b1 b1 b1 b1
  guitar:  r:1 | r:1 | r:1 | r:1 | r:1 | r:1
           | <f3 c4>:8 <f3 c4> <f3 c4> <f3 c4> <f3 c4> <f3 c4> <f3 c4> <f3 c4>
           | <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3> <b2 f#3>
  strings: r:1 | r:1 | r:1 | r:1 | r:1 | r:1 | r:1 | d#4:8 d#4 b4 d#4 f#4 d#4 b4 d#4
  timp:    e2:4 r:2. | c3:4 r:2. | a2:4 r:2. | b2:4 r:2. | e2:4 r:2. | c3:4 r:2.
           | f2:8 f2 f2 f2 f2 f2 f2 f2 | b2:16 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2
  drums:   half_crash half*5 build build2

section E from B
  brass:   =horn +12
  choir:   <e4 g4 b4>:1 | <e4 g4 b4> | <f4 a4 c5> | <e4 g4 b4> | <e4 g4 c5> | <d4 f#4 a4> | <d#4 f#4 b4> | <d#4 f#4 b4>
  drums:   double_crash double*6 fill_toms

form count start intro loop A B C D E
)score";
}  // namespace music
