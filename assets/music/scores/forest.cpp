// Forest stages: calm and green. A slow waltz in G major: harp and guitar
// arpeggios, soft strings, a pan flute and an ocarina, a few birds. The
// intro's last bar is the loop's last bar, so the streamed loop joins on the
// same sound it leaves.
namespace music {
// Holds a whole piece as text in one string: parts and drum patterns first, then the sections that
// use them, then the form line that puts the sections in order. Bars line up across the parts, so
// the lines of a section must agree in length: A has eight bars, and its perc line gives 1 + 3 + 1
// + 3. A pattern row has twelve steps, four to each beat of the 3/4 bar. A2 builds on A and writes
// no bass line, so its closing d2 is A's; changing that note or A2's last bar means changing the
// intro's sixth bar too.
extern const char kScoreForest[] = R"score(
title Forest stages
tempo 90
metre 3/4

part panflute pan_flute       vol 100 pan 70 rev 70 vel 84 gate 0.95
part ocarina  ocarina         vol 88  pan 50 rev 70 vel 80 gate 0.95
part harp     harp            vol 90  pan 40 rev 65 vel 72 gate 1.0
part guitar   nylon_guitar    vol 84  pan 88 rev 55 vel 70 gate 1.0
part strings  slow_strings    vol 70  pan 64 rev 80 vel 60 gate 1.0
part bass     fretless_bass   vol 92  pan 64 rev 30 vel 80 gate 0.95
part birds    bird_tweet      vol 46  pan 100 rev 80 vel 60
part perc     kit             vol 60  pan 64 rev 50

pattern shake
  maracas  o.x. o.x. o.x.
pattern shake_tri
  triangle x... .... ....
  maracas  o.x. o.x. o.x.
pattern wood
  wood_lo  x... .... ....
  wood_hi  .... ..o. ..o.
  maracas  o.x. o.x. o.x.
pattern close
  maracas  o.x. o.x. o.o.

section intro
  harp:    g3:8 d4 g4 b4 d5 b4 | c3 g3 b3 e4 g4 e4 | g3 d4 g4 b4 d5 b4 | c3 g3 b3 e4 g4 e4
           | a2 e3 g3 c4 e4 c4 | d3 a3 d4 f#4 a4 f#4
  strings: r:2. | r:2. | <g3 b3 d4>:2. | <g3 b3 e4> | <g3 c4 e4> | <f#3 a3 d4>
  bass:    g2:2. | c2 | g2 | c2 | a2 | d2
  panflute: r:2. | r:2. | r:2. | r:2. | r:2. | a4:2 b4:8 c5
  birds:   r:2. | r:4 g6:8 r:8 b6:8 r:8 | r:2. | r:2. | r:2 e6:8 r:8 | r:2.
  perc:    - - shake shake shake close

section A
  panflute: d5:4 g5:4. a5:8 | b5:2 a5:8 f#5 | e5:2 g5:4 | d5:2.
            | e5:4 g5:4. f#5:8 | e5:2 d5:8 c5 | e5:4. d5:8 c5:4 | d5:2 r:4
  harp:    g3:8 d4 g4 b4 d5 b4 | b2 f#3 b3 d4 f#4 d4 | c3 g3 c4 e4 g4 e4 | g3 d4 g4 b4 d5 b4
           | e3 b3 e4 g4 b4 g4 | a2 e3 g3 c4 e4 c4 | c3 g3 c4 e4 g4 e4 | d3 a3 d4 f#4 a4 f#4
  strings: <g3 b3 d4>:2. | <f#3 b3 d4> | <g3 c4 e4> | <g3 b3 d4> | <g3 b3 e4> | <g3 c4 e4> | <g3 c4 e4> | <f#3 a3 d4>
  bass:    g2:2. | b1 | c2 | g2 | e2 | a2 | c2 | d2
  birds:   r:2. | r:2. | r:2. | r:4 a6:8 r:8 d7:8 r:8 | r:2. | r:2. | r:2. | r:2.
  perc:    shake_tri shake*3 shake_tri shake*3

section B
  ocarina: b4:4 e5 g5 | g5:4. f#5:8 e5:4 | d5:2 b4:4 | a4:2.
           | b4:4 e5 g5 | a5:4. g5:8 e5:4 | g5 e5 c5 | d5:2.
  panflute: r:2. | r:2. | r:2. | r:4 d5:8 e5 f#5 a5 | g5:2. | e5 | c5 | a4:2.
  guitar:  e3:8 b3 e4 g4 b4 g4 | c3 g3 c4 e4 g4 e4 | g2 d3 g3 b3 d4 b3 | d3 a3 d4 f#4 a4 f#4
           | e3 b3 e4 g4 b4 g4 | c3 g3 c4 e4 g4 e4 | a2 e3 g3 c4 e4 c4 | d3 a3 c4 f#4 a4 f#4
  strings: <g3 b3 e4>:2. | <g3 c4 e4> | <g3 b3 d4> | <f#3 a3 d4> | <g3 b3 e4> | <g3 c4 e4> | <g3 c4 e4> | <f#3 a3 c4>
  bass:    e2:2. | c2 | g2 | d2 | e2 | c2 | a2 | d2
  birds:   r:2. | r:2. | r:4 r:8 e7:8 r:8 c7:8 | r:2. | r:2. | r:2. | r:2 g6:8 r:8 | r:2.
  perc:    wood*8

section A2 from A
  panflute: d5:4 g5:4. a5:8 | b5:2 a5:8 f#5 | e5:2 g5:4 | d5:2.
            | e5:4 g5:4. f#5:8 | e5:2 d5:8 c5 | eb5:4. d5:8 c5:4 | a4:2 b4:8 c5
  ocarina: b4:2. | d5:2 c#5:4 | c5:2. | b4:2.
           | b4:2. | c5:2 a4:4 | g4:2. | r:2.
  guitar:  g2:8 d3 g3 b3 d4 b3 | b2 f#3 b3 d4 f#4 d4 | c3 g3 c4 e4 g4 e4 | g2 d3 g3 b3 d4 b3
           | e3 b3 e4 g4 b4 g4 | a2 e3 g3 c4 e4 c4 | c3 g3 c4 eb4 g4 eb4 | r:2.
  harp:    g3:8 d4 g4 b4 d5 b4 | b2 f#3 b3 d4 f#4 d4 | c3 g3 c4 e4 g4 e4 | g3 d4 g4 b4 d5 b4
           | e3 b3 e4 g4 b4 g4 | a2 e3 g3 c4 e4 c4 | c3 g3 c4 eb4 g4 eb4 | d3 a3 d4 f#4 a4 f#4
  strings: <g3 b3 d4>:2. | <f#3 b3 d4> | <g3 c4 e4> | <g3 b3 d4> | <g3 b3 e4> | <g3 c4 e4> | <g3 c4 eb4> | <f#3 a3 d4>
  birds:   r:2. | r:4 g6:8 r:8 b6:8 r:8 | r:2. | r:2. | r:2. | r:2. | r:2. | r:2.
  perc:    shake_tri shake*3 shake_tri shake shake close

form intro loop A B A2
)score";
}  // namespace music
