/*
 * Passes the stage operations on to one owned stage and swaps that stage for another. Operations
 * run through Forward, which counts those under way, and SetStage reads that count to decide
 * whether the old stage dies at once or waits in m_replaced. A requested switch is carried out at
 * the start of Update, so the frame's own update already reaches the new stage.
 */
#include "stage/stage_data_control.h"

#include "stage/stage_data_table.h"

bool IsStageId(int32_t id) { return FindStageClass(id) != nullptr; }

// Areas lie 16 ids apart: 22 gives 16 * (21 / 16) + 1 = 17.
int32_t AreaStartOf(int32_t id) { return 16 * ((id - 1) / 16) + 1; }

CStageDataControl::CStageDataControl() = default;
CStageDataControl::~CStageDataControl() = default;

template <class Operation>
void CStageDataControl::Forward(Operation op) {
    if (!m_currentStage) return;
    ++m_running;
    op(*m_currentStage);
    // Operations can nest, so replaced stages are freed only when the outermost one has returned.
    if (--m_running == 0) m_replaced.clear();
}

void CStageDataControl::Start() {
    Forward([](CStageData& s) { s.Start(); });
}
void CStageDataControl::Leave() {
    Forward([](CStageData& s) { s.Leave(); });
}
void CStageDataControl::Enter() {
    Forward([](CStageData& s) { s.Enter(); });
}
void CStageDataControl::Clear() {
    Forward([](CStageData& s) { s.Clear(); });
}
void CStageDataControl::Next() {
    Forward([](CStageData& s) { s.Next(); });
}

void CStageDataControl::Update() {
    if (m_requestedStage != 0) {
        // Leave has to reach the old stage while it is still the current one.
        Leave();
        SetStage(m_requestedStage);
        Enter();
        m_requestedStage = 0;
    }
    Forward([](CStageData& s) { s.Update(); });
}

void CStageDataControl::SetStage(int32_t id) {
    std::unique_ptr<CStageData> next(CreateStage(id));
    if (!next && !m_currentStage) return;
    if (m_running > 0 && m_currentStage) m_replaced.push_back(std::move(m_currentStage));
    m_currentStage = std::move(next);
    m_currentStageId = m_currentStage ? id : 0;
}

int32_t CStageDataControl::GetWidth() const { return m_currentStage ? m_currentStage->GetWidth() : 0; }
int32_t CStageDataControl::GetScrollX() const { return m_currentStage ? m_currentStage->GetScrollX() : 0; }
int32_t CStageDataControl::GetScrollY() const { return m_currentStage ? m_currentStage->GetScrollY() : 0; }
