/*
 * Stores the motion rows of actor classes and decides which row an actor reads. Rows arrive as 29
 * words each and are copied into a CMotionTable, which marks them as written. A CMotionTableRef
 * looks through the actor's own copies first and then in the shared table, and a row found in
 * neither reads as the one constant held row. Run-time changes go through Writable, so they stay
 * with one actor.
 */
#include "character/motion_table.h"

#include <cassert>
#include <cstddef>
#include <cstring>

namespace {

void DefaultUnwrittenRowHandler(int row) {
    (void)row;
    assert(!"an actor entered a row its motion table does not write");
}

UnwrittenRowHandler g_unwrittenRowHandler = DefaultUnwrittenRowHandler;

}  // namespace

// The cast through uint16_t drops the sign, so a texture of -1 is stored as 65535.
CCharacterMotion::CCharacterMotion(int32_t sheetX, int32_t sheetY, int32_t left, int32_t right, int32_t top,
                                   int32_t bottom, int32_t bodyX1, int32_t bodyX2, int32_t bodyY1, int32_t bodyY2,
                                   int32_t attackX1, int32_t attackX2, int32_t attackY1, int32_t attackY2,
                                   int32_t hurtX1, int32_t hurtX2, int32_t hurtY1, int32_t hurtY2,
                                   int32_t nextMotion, int32_t ticksPerFrame, int32_t nextState,
                                   int32_t stateDuration, int32_t texture)
    : SheetX(sheetX), SheetY(sheetY), SpriteLeft(left), SpriteRight(right), SpriteTop(top), SpriteBottom(bottom),
      BodyBox{bodyX1, bodyX2, bodyY1, bodyY2}, AttackBox{attackX1, attackX2, attackY1, attackY2},
      HurtBox{hurtX1, hurtX2, hurtY1, hurtY2}, NextMotion(nextMotion), NextState(nextState),
      TicksPerFrame(ticksPerFrame), StateDuration(stateDuration),
      Texture(static_cast<int32_t>(static_cast<uint16_t>(texture))) {}

// Relies on the struct being exactly 29 int32_t without padding, in the order of the words. The
// parameter is a reference to an array, so sizeof gives all 116 bytes.
CCharacterMotion::CCharacterMotion(const int32_t (&words)[29]) {
    std::memcpy(static_cast<void*>(this), words, sizeof words);
}

// The index follows the order of declaration: 0 is SheetX, 12 is the first word of BodyBox, 28 is
// Texture.
int32_t CCharacterMotion::Word(int i) const {
    assert(i >= 0 && i < 29);
    int32_t words[29];
    std::memcpy(words, this, sizeof words);
    return words[i];
}

void CCharacterMotion::SetWord(int i, int32_t v) {
    assert(i >= 0 && i < 29);
    int32_t words[29];
    std::memcpy(words, this, sizeof words);
    words[i] = v;
    std::memcpy(static_cast<void*>(this), words, sizeof words);
}

CMotionTable::CMotionTable(int rowCount)
    : m_rows(static_cast<size_t>(rowCount)), m_written(static_cast<size_t>(rowCount), 0) {}

CMotionTable::CMotionTable(int rowCount, const MotionRowSource* rows, int count) : CMotionTable(rowCount) {
    Write(rows, count);
}

CMotionTable::CMotionTable(const MotionTableSource& source) : CMotionTable(source.rowCount, source.rows, source.count) {
    // Only the pointer is kept, so the source has to outlive the table.
    m_source = &source;
}

const CCharacterMotion& CMotionTable::HeldRow() {
    static const CCharacterMotion held;
    return held;
}

const CCharacterMotion& CMotionTable::Row(int row) const {
    if (row < 0 || row >= RowCount() || !m_written[static_cast<size_t>(row)]) return HeldRow();
    return m_rows[static_cast<size_t>(row)];
}

void CMotionTable::Write(int row, const CCharacterMotion& motion) {
    assert(row >= 0 && row < RowCount());
    // Where assertions are compiled out, an index outside the table is ignored here instead of
    // writing past the vector.
    if (row < 0 || row >= RowCount()) return;
    m_rows[static_cast<size_t>(row)] = motion;
    m_written[static_cast<size_t>(row)] = 1;
    // The flag is only ever raised; a later write does not lower it.
    m_hasSolidRows = m_hasSolidRows || motion.HasSolidShape();
}

void CMotionTable::Write(const MotionRowSource* rows, int count) {
    for (int i = 0; i < count; ++i) Write(rows[i].row, CCharacterMotion(rows[i].words));
}

// Null restores the default handler, so the pointer is never empty. The old handler is returned so
// that the caller can put it back.
UnwrittenRowHandler SetUnwrittenRowHandler(UnwrittenRowHandler handler) {
    UnwrittenRowHandler old = g_unwrittenRowHandler;
    g_unwrittenRowHandler = handler ? handler : DefaultUnwrittenRowHandler;
    return old;
}

void ReportUnwrittenRow(int row) { g_unwrittenRowHandler(row); }

bool CMotionTableRef::IsWritten(int row) const {
    for (const auto& own : m_own) {
        if (own.first == row) return true;
    }
    return m_shared && m_shared->IsWritten(row);
}

bool CMotionTableRef::CanBeSolid() const {
    if (m_shared && m_shared->HasSolidRows()) return true;
    for (const auto& own : m_own) {
        if (own.second.HasSolidShape()) return true;
    }
    return false;
}

const CCharacterMotion& CMotionTableRef::RowSlow(int row) const {
    for (const auto& own : m_own) {
        if (own.first == row) return own.second;
    }
    return m_shared ? m_shared->Row(row) : CMotionTable::HeldRow();
}

CCharacterMotion& CMotionTableRef::Writable(int row) {
    for (auto& own : m_own) {
        if (own.first == row) return own.second;
    }
    // The copy starts with the values the actor has been reading, so fields the caller does not
    // set stay the same. Growing the vector may move earlier copies.
    m_own.emplace_back(row, m_shared ? m_shared->Row(row) : CMotionTable::HeldRow());
    return m_own.back().second;
}
