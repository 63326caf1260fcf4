// Plain stages: bright, at a walking pace. D major with a walking bass; the
// flute's theme, the clarinet taking it over, a warmer middle part, a bridge
// in the relative minor's colours, the theme with bells, and a descant.
namespace music {
// Sets out a one-bar pickup, a six-bar intro and a loop of 52 bars: six sections of eight and a
// four-bar turn. The pickup has its own 3/4 metre, so its drum pattern has twelve steps where the
// others have sixteen. Sections made from an earlier one write only the lines that differ: A2
// hands the flute's theme to the clarinet with =flute, gives the flute half notes instead, and
// keeps A's piano, pad and bass. The turn's last bar matches the intro's last bar in flute, piano,
// pad, bass and drums, so A is entered the same way from both.
extern const char kScorePlain[] = R"score(
title Plain stages
tempo 112
level -0.3
metre 4/4

part flute    flute            vol 100 pan 72 rev 50 vel 86 gate 0.92
part clarinet clarinet         vol 92  pan 46 rev 50 vel 82 gate 0.95
part glock    glockenspiel     vol 66  pan 88 rev 60 vel 74
part piano    acoustic_grand   vol 78  pan 56 rev 40 vel 70 gate 0.9
part pad      string_ensemble  vol 62  pan 64 rev 70 vel 58 gate 1.0
part bass     acoustic_bass    vol 104 pan 64 rev 20 vel 92 gate 0.85
part drums    kit              vol 82  pan 64 rev 30

pattern walk
  kick   x... .... x... ....
  stick  .... x... .... x...
  hat    x.o. x.o. x.o. x.o.
pattern walk_soft
  kick   x... .... .... ....
  stick  .... x... .... x...
  ride   x... x..o x... x..o
pattern walk_tamb
  kick   x... .... x.x. ....
  snare  .... x... .... x...
  hat    x.o. x.o. x.o. x.o.
  tamb   .... x... .... x...
pattern walk_crash
  crash  x... .... .... ....
  kick   x... .... x.x. ....
  snare  .... x... .... x...
  hat    ..o. x.o. x.o. x.o.
  tamb   .... x... .... x...
pattern fill
  kick   x... .... x... ....
  snare  .... x.ox x.xx xXxX
  hat    x.x. .... .... ....
pattern pickup
  kick   x... .... ....
  snare  .... x.x. xxxX

section pickup metre 3/4
  flute: r:4 a4:8 b4 c#5 e5
  bass:  a2:4 b2 c#3
  drums: pickup

section intro
  glock: a5:4 f#5:8 a5 d6:2 | d6:4 b5:8 g5 b5:2 | a5:4 f#5:8 a5 d6:2 | g5:4 b5 d6 b5 | r:1 | r:1
  flute: r:1 | r:1 | r:1 | r:1 | e5:4 g5 b5 d6 | e5:8 f#5 g5 a5 c#5:4 e5
  piano: r:4 <d4 f#4 a4>' r <d4 f#4 a4>' | r <d4 g4 b4>' r <d4 g4 b4>' | r <d4 f#4 a4>' r <d4 f#4 a4>'
         | r <d4 g4 b4>' r <d4 g4 b4>' | r <d4 g4 b4>' r <d4 g4 b4>' | r <c#4 g4 a4>' r <c#4 g4 a4>'
  pad:   <f#3 a3 d4>:1 | <g3 b3 d4> | <f#3 a3 d4> | <g3 b3 d4> | <e3 g3 b3 d4> | <e3 g3 a3 c#4>
  bass:  d2:4 e2 f#2 a2 | g2 a2 b2 d3 | d2 e2 f#2 a2 | g2 f#2 e2 d2 | e2 g2 b2 g2 | a2 g2 e2 c#2
  drums: walk_soft*4 walk fill

section A
  flute: a4:4 d5:8 e5 f#5:4 a5 | g5:8 f#5 e5:4 c#5:2 | b4:4 d5:8 e5 g5:4. f#5:8 | e5:2. r:4
         | f#5:4 b5:8 a5 f#5:4 d5 | e5:8 f#5 g5:4 b4 d5 | e5 g5 c#5 e5 | d5:2. r:4
  piano: r:4 <d4 f#4 a4>' r <d4 f#4 a4>' | r <c#4 e4 a4>' r <c#4 e4 a4>' | r <d4 g4 b4>' r <d4 g4 b4>'
         | r <c#4 e4 a4>' r <c#4 e4 a4>' | r <d4 f#4 b4>' r <d4 f#4 b4>' | r <d4 g4 b4>' r <d4 g4 b4>'
         | r <d4 g4 b4>' r <c#4 g4 a4>' | r <d4 f#4 a4>' r <d4 f#4 a4>'
  pad:   <f#3 a3 d4>:1 | <e3 a3 c#4> | <g3 b3 d4> | <e3 a3 c#4> | <f#3 b3 d4> | <g3 b3 d4>
         | <e3 g3 b3 d4>:2 <e3 g3 a3 c#4> | <f#3 a3 d4>:1
  bass:  d2:4 e2 f#2 a2 | f#2 a2 c#3 a2 | g2 a2 b2 d3 | a2 b2 c#3 a2
         | b1 d2 f#2 a2 | g2 f#2 e2 d2 | e2 g2 a2 c#3 | d2 a2 f#2 a2
  drums: walk*7 fill

section A2 from A
  clarinet: =flute
  flute: f#5:2 a5 | e5 c#5 | d5 g5 | e5:1 | d5:2 f#5 | g5 d5 | b4 c#5 | d5:1
  drums: walk_crash walk_tamb*6 fill

section B
  flute: b5:4. a5:8 g5:4 d5 | c#5 e5 a5:2 | a5:4. g5:8 f#5:4 c#5 | d5:2. b4:4
         | g5:4. f#5:8 e5:4 b4 | c#5 e5:8 g5 a5:2 | f#5:4 d5 g5 b5 | a5:2. r:4
  clarinet: d4:1 | e4 | c#4 | d4 | e4 | c#4 | d4:2 d4 | c#4:1
  piano: r:4 <d4 g4 b4>' r <d4 g4 b4>' | r <c#4 e4 a4>' r <c#4 e4 a4>' | r <c#4 f#4 a4>' r <c#4 f#4 a4>'
         | r <d4 f#4 b4>' r <d4 f#4 b4>' | r <e4 g4 b4>' r <e4 g4 b4>' | r <c#4 e4 a4>' r <c#4 e4 a4>'
         | r <d4 f#4 a4>' r <d4 g4 b4>' | r <c#4 e4 a4>' r <c#4 e4 a4>'
  pad:   <g3 b3 d4>:1 | <a3 c#4 e4> | <f#3 a3 c#4> | <f#3 b3 d4> | <g3 b3 e4> | <a3 c#4 e4>
         | <f#3 a3 d4>:2 <g3 b3 d4> | <a3 c#4 e4>:1
  bass:  g2:4 b2 d3 b2 | a2 c#3 e3 c#3 | f#2 a2 c#3 a2 | b1 c#2 d2 f#2
         | e2 g2 b2 g2 | a2 b2 c#3 e3 | f#2 a2 g2 b2 | a2 g2 f#2 e2
  drums: walk_crash walk_tamb*6 fill

section C
  clarinet: g4:4 b4:8 e5 d5:4 b4 | c5:4. b4:8 a4:4 g4 | b4 d5:8 g5 f#5:4 d5 | a4:2. r:4
            | g4:4 b4:8 e5 g5:4 f#5:8 e5 | e5:4. d5:8 c5:4 e5 | d5:2 e5 | c#5:4 e5 g5 e5
  piano: r:4 <e4 g4 b4>' r <e4 g4 b4>' | r <e4 g4 c5>' r <e4 g4 c5>' | r <d4 g4 b4>' r <d4 g4 b4>'
         | r <d4 f#4 a4>' r <d4 f#4 a4>' | r <e4 g4 b4>' r <e4 g4 b4>' | r <e4 g4 c5>' r <e4 g4 c5>'
         | r <d4 e4 a4>' r <d4 e4 a4>' | r <c#4 g4 a4>' r <c#4 g4 a4>'
  pad:   <e3 g3 b3>:1 | <e3 g3 c4> | <d3 g3 b3> | <d3 f#3 a3> | <e3 g3 b3> | <e3 g3 c4> | <d3 e3 a3> | <c#3 e3 g3 a3>
  bass:  e2:4 g2 b2 g2 | c2 e2 g2 e2 | g2 a2 b2 d3 | d2 f#2 a2 f#2
         | e2 f#2 g2 b2 | c2 d2 e2 g2 | a2 d3 e3 d3 | a2 g2 e2 c#2
  drums: walk_soft*7 fill

section A3 from A
  glock: =flute
  clarinet: f#4:2 a4 | e4 c#4 | d4 g4 | e4:1 | d4:2 f#4 | g4 d4 | b3 c#4 | d4:1
  drums: walk_crash walk_tamb*6 fill

section D from B
  clarinet: =flute -12
  flute: d6:2 b5 | c#6 a5 | c#6 a5 | d6 b5 | b5 g5 | c#6 e6 | d6 b5 | c#6:1
  drums: walk_crash walk_tamb*6 fill

section turn
  flute: e5:4 d5 b4 g4 | a4:2 c#5:4 e5 | f#5:2 d5 | e5:8 f#5 g5 a5 c#5:4 e5
  glock: r:1 | r:1 | a5:4 f#5:8 a5 d6:2 | r:1
  piano: r:4 <d4 g4 b4>' r <d4 g4 b4>' | r <c#4 g4 a4>' r <c#4 g4 a4>' | r <d4 f#4 a4>' r <d4 f#4 a4>'
         | r <c#4 g4 a4>' r <c#4 g4 a4>'
  pad:   <e3 g3 b3 d4>:1 | <e3 g3 a3 c#4> | <f#3 a3 d4> | <e3 g3 a3 c#4>
  bass:  e2:4 g2 b2 g2 | a2 c#3 e3 c#3 | d2 e2 f#2 a2 | a2 g2 e2 c#2
  drums: walk*3 fill

form pickup intro loop A A2 B C A3 D turn
)score";
}  // namespace music
