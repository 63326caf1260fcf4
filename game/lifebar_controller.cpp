#include "game/lifebar_controller.h"

// STAND-IN
CLifebarController& CLifebarController::GetInstance() {
    static CLifebarController controller;
    return controller;
}
