#pragma once
// The heroines' and bosses' faces, painted from shapes so one drawing serves
// the large selection portraits and the small life-bar icons.
#include "assets/screens/canvas.h"

enum class Heroine { Luka, Ironclaw, Mimi };
enum class Boss { Tree, Fountain, ElfLeader };

// A half-length portrait: the head's centre at (cx, cy), radius r; the body
// reaches down to bottom. Clipped to the rectangle.
void PaintHeroineBust(Canvas& c, Heroine h, float cx, float cy, float r, float bottom, int clipX0, int clipY0,
                      int clipX1, int clipY1);
// A head in a round frame, for the life-bar panels.
void PaintHeroineIcon(Canvas& c, Heroine h, float cx, float cy, float r);
void PaintBossIcon(Canvas& c, Boss b, float cx, float cy, float r);
