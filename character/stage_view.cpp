/*
 * Holds one shared StageViewStandIn, built on the first call.
 */
#include "character/stage_view.h"

StageViewStandIn& StageView() {
    static StageViewStandIn view;
    return view;
}
