#pragma once
// The motion tables of the actor classes as data, one per class. The classes
// build their shared tables from these, and the image generator draws each
// row's sprite rectangle into that row's texture slot, so the pictures and
// the code always agree.
#include "character/motion_table.h"

struct MotionTableSource {
    const char* family;         // the actor family, for the generated art
    int rowCount;               // rows of the table
    const MotionRowSource* rows;
    int count;                  // rows written
};

extern const MotionTableSource kBlockMotionSource;
extern const MotionTableSource kEffectMotionSource;
