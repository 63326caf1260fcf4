#pragma once
// What a request for a scenery state sets up, kept with the scenery's motion
// table (character_background_motion.cpp). States without a look (the later
// rows of an animation, the bush, the back water) keep what they have.
#include <cstdint>

struct BackgroundLook {
    int32_t state;
    int32_t drawLayer;
    int32_t parallaxLayer;
    double scale;  // both axes
    int32_t alpha;
    int32_t blendMode;
};

extern const BackgroundLook kBackgroundLooks[];
extern const int kBackgroundLookCount;

// The look set up by a request for the state, or null.
inline const BackgroundLook* BackgroundLookOf(int32_t state) {
    for (int i = 0; i < kBackgroundLookCount; ++i) {
        if (kBackgroundLooks[i].state == state) return &kBackgroundLooks[i];
    }
    return nullptr;
}

// The draw layer a row is seen on: its own look's, else that of the row that
// begins its animation (the state's tens), else the constructor's 120.
inline int32_t BackgroundDrawLayerOf(int32_t row) {
    const BackgroundLook* look = BackgroundLookOf(row);
    if (!look) look = BackgroundLookOf(row / 10 * 10);
    return look ? look->drawLayer : 120;
}
