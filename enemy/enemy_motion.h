#pragma once
// What the enemies' motion tables share: the removal row 0, the hurt rows
// 10-60 and the wait row 220 that every small enemy writes alike, built from
// the class's pictures and the body box of its hurt rows. The data files of
// the enemy tables use it; like them it depends on nothing but the motion
// table types (the image generator compiles them). The tables themselves are
// listed with every family in character/motion_tables.h.
//
// A data file lists its own rows and joins the standard ones:
//   constexpr MotionRowSource kOwnRows[] = {...};
//   constexpr auto kRows = JoinRows(kOwnRows, EnemyStandardRows(kHurt, kNoBody, kWait));
#include <array>
#include <cstddef>

#include "character/motion_tables.h"

// A picture of a sheet: texture slot, the anchor in the sheet and the sprite
// rectangle around it (pixels, both ends included).
struct SheetPicture {
    int32_t texture;
    int32_t sheetX, sheetY;
    int32_t left, right, top, bottom;
};

struct Box {
    int32_t x1, x2, y1, y2;
};

constexpr Box kNoBox{0, 0, 0, 0};

// One row from its parts; next motion -1 and ticks 999 for a still row,
// next state -1 and duration 999 for a row without a time limit.
constexpr MotionRowSource EnemyRow(int32_t row, const SheetPicture& p, const Box& body, const Box& attack,
                                   const Box& hurt, int32_t nextMotion, int32_t ticks, int32_t nextState,
                                   int32_t duration) {
    return {row,
            {p.sheetX, p.sheetY, p.left, p.right, p.top, p.bottom, 0, 0, 0, 0, 0, 0, body.x1, body.x2, body.y1,
             body.y2, attack.x1, attack.x2, attack.y1, attack.y2, hurt.x1, hurt.x2, hurt.y1, hurt.y2, nextMotion,
             nextState, ticks, duration, p.texture}};
}

// The removal row: one frame, then 0 again; it draws the blank slot 1.
constexpr SheetPicture kRemovalPicture{1, 16, 16, -16, 15, -16, 15};

// Rows 0, 10, 20, 30, 40, 50, 60 and 220. The hurt rows show `hurt` with
// the class's `hurtBody` and lead back to 220 after 10, 15, 20, 10, - and 10
// frames (50 ends by landing); 10-30 cannot be hit, 40-60 can (hurt box
// +-170). The wait row shows `wait` with no body box, an attack box of
// +-160 that no wait uses and the hurt box +-170.
constexpr std::array<MotionRowSource, 8> EnemyStandardRows(const SheetPicture& hurt, const Box& hurtBody,
                                                          const SheetPicture& wait) {
    constexpr Box kHurtBox{-170, 170, -170, 170};
    constexpr Box kWaitAttack{-160, 160, -160, 160};
    return {{
        EnemyRow(0, kRemovalPicture, kNoBox, kNoBox, kNoBox, -1, 1, 0, 1),
        EnemyRow(10, hurt, hurtBody, kNoBox, kNoBox, -1, 999, 220, 10),
        EnemyRow(20, hurt, hurtBody, kNoBox, kNoBox, -1, 999, 220, 15),
        EnemyRow(30, hurt, hurtBody, kNoBox, kNoBox, -1, 999, 220, 20),
        EnemyRow(40, hurt, hurtBody, kNoBox, kHurtBox, -1, 999, 220, 10),
        EnemyRow(50, hurt, hurtBody, kNoBox, kHurtBox, -1, 999, -1, 999),
        EnemyRow(60, hurt, hurtBody, kNoBox, kHurtBox, -1, 999, 220, 10),
        EnemyRow(220, wait, kNoBox, kWaitAttack, kHurtBox, -1, 999, -1, 999),
    }};
}

// A class's own rows followed by the standard ones, as one array.
template <size_t N, size_t M>
constexpr std::array<MotionRowSource, N + M> JoinRows(const MotionRowSource (&own)[N],
                                                      const std::array<MotionRowSource, M>& standard) {
    std::array<MotionRowSource, N + M> all{};
    for (size_t i = 0; i < N; ++i) all[i] = own[i];
    for (size_t i = 0; i < M; ++i) all[N + i] = standard[i];
    return all;
}

