#pragma once
// The eighteen stages as one class driven by a table: each row names the
// stage's class, its area and its role, and the role picks the procedures of
// its start, leave, enter, clear and next.
#include <cstdint>

#include "stage/stage_data.h"

enum class StageRole {
    FirstPart,  // an area's first part: no exit leads here
    Part,       // parts 2-4
    BossRoom,
    House,      // the lizardman houses: entered by the heroine's scripts only
    Room,       // the special room after the fortress boss: entered by the scenes only
};

struct StageClassInfo {
    int32_t id;
    const char* className;
    int32_t area;  // 0 plain, 1 forest, 2 fortress
    StageRole role;
};

// The row of an id; null for an id outside the table.
const StageClassInfo* FindStageClass(int32_t id);
// A new stage of the id, not started or entered; null for an id outside the table.
CStageData* CreateStage(int32_t id);

class CStageDataTable : public CStageData {
public:
    explicit CStageDataTable(const StageClassInfo& info);

    void Start() override;
    void Leave() override;
    void Enter() override;
    void Clear() override;
    void Next() override;

    const StageClassInfo& Info() const { return m_info; }

private:
    void AreaStart();
    void AreaLeave();
    void AreaEnter();
    void BossStart();
    void BossEnter();
    void AreaClear();
    void HouseEnter();
    void RoomEnter();
    // The boss of the room; entering the fortress room skips the heroine's part.
    void PlaceBoss(bool entering);
    void SetStageIds() const;

    const StageClassInfo& m_info;
};
