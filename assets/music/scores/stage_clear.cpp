// Stage clear: a triumphant fanfare, then a sixteen-bar march of victory
// that turns back on the fanfare's own pickup.
namespace music {
// Writes a silent count bar, a two-bar fanfare and a loop of two eight-bar sections as score text.
// The form's start mark follows the count, so the fanfare is heard once and only A and B repeat,
// 64 beats or 32 seconds at tempo 120. B's last bar ends with the six triplet eighths f5 e5 d5 b4
// c5 d5 that also end the fanfare; six of them fill two beats, so with the c6:2 before them the
// bar is full. Both places lead into A and should change together. The fanfare's timpani climb
// from p to ff over sixteen sixteenths into the second bar.
extern const char kScoreStageClear[] = R"score(
title Stage clear
tempo 120
level -2.5
metre 4/4

part lead    trumpet          vol 110 pan 60 rev 50 vel 96 gate 0.9
part horns   french_horn      vol 92  pan 40 rev 60 vel 80 gate 0.97
part brass   brass_section    vol 84  pan 84 rev 50 vel 86
part strings string_ensemble  vol 80  pan 70 rev 70 vel 70 gate 1.0
part glock   glockenspiel     vol 70  pan 90 rev 60 vel 76
part tuba    tuba             vol 108 pan 58 rev 30 vel 92 gate 0.8
part timp    timpani          vol 96  pan 50 rev 60 vel 92
part drums   kit              vol 88  pan 64 rev 40

pattern march
  kick   x... .... x... ....
  snare  ..o. x.o. ..o. x.ox
pattern march_crash
  crash  X... .... .... ....
  kick   x... .... x... ....
  snare  ..o. x.o. ..o. x.ox
pattern fill
  kick   x... .... x... ....
  snare  ..x. x.x. xxxx XXXX
pattern rollup
  snare  oooo oooo xxxx xxxX

section count
  lead: r:1

section fanfare
  lead:    g4:8t g4 g4 c5:4 e5 g5 | g5:2 f5:8t e5 d5 b4 c5 d5
  horns:   <c4 e4>:2. <e4 g4>:4 | <d4 g4>:2 <d4 f4>
  brass:   r:1 | <g3 b3 d4 g4>:2! r:2
  strings: <c4 e4 g4>:1 | <b3 d4 f4 g4>
  tuba:    c2:1 | g2:2 g2
  timp:    p g2:16 g2 g2 g2 mp g2 g2 g2 g2 mf g2 g2 g2 g2 f g2 g2 g2 g2
           | ff c3:4 r g2:8 g2 g2:4
  drums:   rollup fill

section A
  lead:    e5:4. d5:8 c5:4 g4 | a4 c5:8 f5 e5:4 c5 | d5:4. e5:8 f5:4 d5 | e5 g5 c6:2
           | a5:4. g5:8 e5:4 c5 | f5:4. e5:8 d5:4 c5 | d5 f#5 g5:4. f5:8 | e5:2 r:8 g4 a4 b4
  horns:   g4:2 e4 | f4 e4 | d4 g4 | e4 g4 | e4 a4 | a4 f4 | f#4 g4 | g4 f4
  brass:   r:4 <e4 g4 c5>:4' r <e4 g4 c5>' | r <f4 a4 c5>' r <e4 g4 c5>'
           | r <d4 g4 b4>' r <d4 g4 b4>' | r <e4 g4 c5>' r <e4 g4 c5>'
           | r <e4 a4 c5>' r <e4 a4 c5>' | r <f4 a4 c5>' r <f4 a4 c5>'
           | r <f#4 a4 c5>' r <d4 g4 b4>' | r <e4 g4 c5>' r <f4 g4 b4>'
  strings: <c4 e4 g4 c5>:1 | <c4 f4 a4>:2 <c4 e4 g4> | <b3 d4 g4>:1 | <c4 e4 g4 c5>
           | <c4 e4 a4> | <c4 f4 a4> | <c4 f#4 a4>:2 <b3 d4 g4> | <c4 e4 g4> <b3 f4 g4>
  tuba:    c2:4 r g2 r | f2 r c2 r | g2 r d2 r | c2 r g2 r
           | a2 r e2 r | f2 r c2 r | d2 r g2 r | c2 r g2 r
  timp:    c3:4 r g2 r | c3 r c3 r | g2 r g2 r | c3 r g2 r
           | r:1 | c3:4 r c3 r | r:2 g2:4 g2 | c3 r g2:16 g2 g2 g2 g2 g2 g2 g2
  drums:   march_crash march*6 fill

section B
  lead:    c5:4 f5 a5:4. g5:8 | g5:4. f5:8 e5:4 d5 | e5 g5 a5 c6 | d6:4. c6:8 b5:4 g5
           | e5 g5:8 c6 a5:4 f5 | f#5 a5 g5:2 | a5:4 f5 g5 b5 | c6:2 f5:8t e5 d5 b4 c5 d5
  glock:   =lead
  horns:   a4:2 c5 | b4 g4 | g4 e4 | f4 d4 | g4 a4 | a4 b4 | c5 d5 | e5 d5
  brass:   r:4 <f4 a4 c5>:4' r <f4 a4 c5>' | r <d4 g4 b4>' r <d4 g4 b4>'
           | r <e4 g4 b4>' r <e4 a4 c5>' | r <d4 f4 a4>' r <d4 g4 b4>'
           | r <e4 g4 c5>' r <f4 a4 c5>' | r <f#4 a4 c5>' r <d4 g4 b4>'
           | r <f4 a4 c5>' r <d4 g4 b4>' | r <e4 g4 c5>' r <f4 g4 b4>'
  strings: <c4 f4 a4>:1 | <b3 d4 g4> | <b3 e4 g4>:2 <c4 e4 a4> | <d4 f4 a4> <b3 d4 g4>
           | <c4 e4 g4> <c4 f4 a4> | <c4 f#4 a4> <b3 d4 g4> | <c4 f4 a4> <b3 d4 g4>
           | <c4 e4 g4 c5> <b3 d4 f4 g4>
  tuba:    f2:4 r c2 r | g2 r d2 r | e2 r a2 r | d2 r g2 r
           | e2 r f2 r | f#2 r g2 r | f2 r g2 r | c2 r g2 r
  timp:    c3:4 r c3 r | g2 r g2 r | r:1 | r:2 g2:4 g2
           | c3 r c3 r | r:2 g2:4 g2 | c3 r g2 r | c3 r g2:16 g2 g2 g2 g2 g2 g2 g2
  drums:   march_crash march*6 fill

form count start fanfare loop A B
)score";
}  // namespace music
