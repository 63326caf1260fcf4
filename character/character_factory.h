#pragma once
// The one place where actors are made: a kind in, a new actor out (not yet in
// any list), or null for a kind that is not built. The caller places the
// actor and appends it to the main list.
#include "character/character.h"

CCharacter* CreateCharacter(CharacterKind kind);
