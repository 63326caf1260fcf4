#include "game/game_state_loading.h"

CGameStateLoading& GetGameStateLoading() {
    static CGameStateLoading loading;
    return loading;
}
