// Heroine selection: light and expectant. Eight bars that turn on a
// suspended dominant, waiting for the player's choice.
namespace music {
// Gives the score text for one silent bar and one eight-bar section, and the form loops that
// section alone. The start mark in the form line comes after the count bar, so dropping the bar
// would shift everything behind it; at tempo 100 its four beats last 2.4 seconds, and the loop's
// 32 beats 19.2. The pizzicato rests for four bars and enters in the second half, where each rest
// and chord pair fills one beat. The drums reach eight bars as 4 + 3 + 1. Text between the
// delimiters belongs to the score, whose own comments start with #, so a C++ comment there would
// become score text.
extern const char kScoreHeroineSelect[] = R"score(
title Heroine selection
tempo 100
level -1.5
metre 4/4

part melody vibraphone  vol 96  pan 76 rev 60 vel 102 gate 0.95
part arp    marimba     vol 84  pan 44 rev 45 vel 90 gate 0.9
part pad    warm_pad    vol 62  pan 64 rev 70 vel 76 gate 1.0
part pizz   pizzicato_strings vol 72 pan 92 rev 50 vel 88
part bass   fretless_bass vol 100 pan 64 rev 25 vel 106 gate 0.92
part drums  kit         vol 78  pan 64 rev 35

pattern light
  kick     x... .... ..x. ....
  stick    .... x... .... x...
  maracas  o.x. o.x. o.x. o.x.
pattern lift
  kick     x... ..x. x... ....
  stick    .... x... .... x..o
  hat      x.x. x.x. x.x. x.xx
  maracas  oxox oxox oxox oxox
pattern wait
  kick     x... .... .... ....
  triangle x... .... x... ....
  maracas  o.o. o.o. oxox xxXX

# Never heard: the game starts one bar in.
section count
  pad: r:1

section theme
  melody: r:8 c5:8 f5 g5 a5:4. g5:8 | e5:4 c5 r:8 e5 g5 a5
          | bb5:4. a5:8 f5:4 d5 | c5:2 r:8 c5 d5 e5
          | f5:4. e5:8 d5:4 a4 | bb4:8 c5 d5 f5 a5:4 g5
          | g5:4. f5:8 d5:4 bb4 | r:8 g4 c5 f5~ f5:2
  arp:    f3:8 a3 c4 e4 a4 e4 c4 a3 | e3 a3 c4 e4 g4 e4 c4 a3
          | f3 bb3 d4 f4 a4 f4 d4 bb3 | f3 g3 bb3 c4 e4 c4 bb3 g3
          | f3 a3 c4 d4 f4 d4 c4 a3 | f3 bb3 d4 f4 a4 f4 d4 bb3
          | f3 g3 bb3 d4 f4 d4 bb3 g3 | f3 g3 c4 f4 g4 f4 c4 g3
  pad:    <f3 a3 c4 e4>:1 | <e3 g3 a3 c4> | <f3 a3 bb3 d4> | <f3 g3 bb3 c4>:2 <e3 g3 bb3 c4>
          | <f3 a3 c4 d4>:1 | <f3 a3 bb3 d4> | <f3 g3 bb3 d4> | <f3 g3 c4>
  pizz:   r:1 | r:1 | r:1 | r:1
          | r:8 <a4 c5>:8' r:8 <a4 c5>:8' r:8 <a4 d5>:8' r:8 <a4 c5>:8'
          | r:8 <bb4 d5>:8' r:8 <bb4 d5>:8' r:8 <a4 d5>:8' r:8 <bb4 f5>:8'
          | r:8 <bb4 d5>:8' r:8 <bb4 d5>:8' r:8 <g4 bb4>:8' r:8 <bb4 d5>:8'
          | r:8 <g4 c5>:8' r:4 r:2
  bass:   f2:4. f2:8 r:8 c3:8 e3:4 | a2:4. a2:8 r:8 e3:8 g3:4
          | bb2:4. bb2:8 r:8 f3:8 a3:4 | c3:4. c3:8 bb2:4 g2:4
          | d3:4. d3:8 r:8 a2:8 c3:4 | bb2:4. bb2:8 r:8 f2:8 a2:4
          | g2:4. g2:8 r:8 d3:8 f3:4 | c3:4. c3:8 r:8 c3:8 d3:8 e3:8
  drums:  light*4 lift*3 wait

form count start loop theme
)score";
}  // namespace music
