#pragma once
// Motion tables: one row per state of an actor.
//
// A class builds its table once (CMotionTable) and every actor of the class
// shares it through a CMotionTableRef. An actor that rewrites a row at run
// time (an afterimage taking its creator's picture, a particle given its own
// lifetime) gets a private copy of that one row on its first write; the
// shared table is never written after it is built.
//
// A row that the table does not write is never entered by a sound actor. It
// reads as the held row: it stays where it is (next motion and next state -1,
// 999 ticks), has no boxes, no solid shape and draws nothing. Entering one is
// reported through the unwritten-row handler (an assertion failure in debug
// builds).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The 29 words of one row, in row order. Tables in data files are lists of
// { row, the 29 words }.
struct MotionRowSource {
    int32_t row;
    int32_t words[29];
};

// A class's table as data: its rows and how many the table has.
struct MotionTableSource {
    const char* family;         // the actor family, for the generated art and reports
    int rowCount;               // rows of the table
    const MotionRowSource* rows;
    int count;                  // rows written
};

struct CCharacterMotion {
    int32_t SheetX = 0;             // anchor of the sprite in the sheet, px
    int32_t SheetY = 0;
    int32_t SpriteLeft = 0;         // sprite rectangle around the anchor, px,
    int32_t SpriteRight = 0;        // both ends included
    int32_t SpriteTop = 0;
    int32_t SpriteBottom = 0;
    int32_t SolidLeft = 0;          // solid shape (terrain), units
    int32_t SolidRight = 0;
    int32_t SolidTopLeft = 0;
    int32_t SolidTopRight = 0;
    int32_t SolidBottomLeft = 0;
    int32_t SolidBottomRight = 0;
    int32_t BodyBox[4] = {0, 0, 0, 0};    // x1, x2, y1, y2
    int32_t AttackBox[4] = {0, 0, 0, 0};
    int32_t HurtBox[4] = {0, 0, 0, 0};
    int32_t NextMotion = -1;        // row after TicksPerFrame ticks, -1 stay
    int32_t NextState = -1;         // state after StateDuration ticks, -1 none
    int32_t TicksPerFrame = 999;
    int32_t StateDuration = 999;
    int32_t Texture = -1;           // texture slot; -1 only in the held row

    CCharacterMotion() = default;
    // The row initialiser: note that TicksPerFrame comes before NextState
    // here. The solid shape is left empty and only the low 16 bits of the
    // texture are kept.
    CCharacterMotion(int32_t sheetX, int32_t sheetY, int32_t left, int32_t right, int32_t top, int32_t bottom,
                     int32_t bodyX1, int32_t bodyX2, int32_t bodyY1, int32_t bodyY2,
                     int32_t attackX1, int32_t attackX2, int32_t attackY1, int32_t attackY2,
                     int32_t hurtX1, int32_t hurtX2, int32_t hurtY1, int32_t hurtY2,
                     int32_t nextMotion, int32_t ticksPerFrame, int32_t nextState, int32_t stateDuration,
                     int32_t texture);
    explicit CCharacterMotion(const int32_t (&words)[29]);

    int32_t Word(int i) const;
    void SetWord(int i, int32_t v);
    // A solid shape: an x extent and an edge that is not all zero.
    bool HasSolidShape() const {
        return SolidLeft != SolidRight &&
               (SolidTopLeft != 0 || SolidTopRight != 0 || SolidBottomLeft != 0 || SolidBottomRight != 0);
    }
};
static_assert(sizeof(CCharacterMotion) == 29 * sizeof(int32_t));
static_assert(std::is_trivially_copyable_v<CCharacterMotion>);

// The table of one class, built once and then shared read-only.
class CMotionTable {
public:
    explicit CMotionTable(int rowCount);
    CMotionTable(int rowCount, const MotionRowSource* rows, int count);
    // The table of a listed family (motion_tables.h), which it remembers.
    explicit CMotionTable(const MotionTableSource& source);

    // The family's data the table was built from, or null.
    const MotionTableSource* Source() const { return m_source; }

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    bool IsWritten(int row) const { return row >= 0 && row < RowCount() && m_written[row]; }
    // The row, or the held row when it is not written.
    const CCharacterMotion& Row(int row) const;
    // Whether any written row has a solid shape.
    bool HasSolidRows() const { return m_hasSolidRows; }
    void Write(int row, const CCharacterMotion& motion);
    void Write(const MotionRowSource* rows, int count);

    static const CCharacterMotion& HeldRow();

private:
    std::vector<CCharacterMotion> m_rows;
    std::vector<uint8_t> m_written;
    const MotionTableSource* m_source = nullptr;
    bool m_hasSolidRows = false;
};

// Called when an actor enters a row its table does not write. The default
// handler fails an assertion in debug builds and does nothing otherwise;
// tests install their own.
using UnwrittenRowHandler = void (*)(int row);
UnwrittenRowHandler SetUnwrittenRowHandler(UnwrittenRowHandler handler);
void ReportUnwrittenRow(int row);

// An actor's view of its table: the shared rows plus its own copies.
class CMotionTableRef {
public:
    CMotionTableRef() = default;
    explicit CMotionTableRef(const CMotionTable* shared) : m_shared(shared) {}

    bool IsSet() const { return m_shared != nullptr; }
    const CMotionTable* Shared() const { return m_shared; }
    int RowCount() const { return m_shared ? m_shared->RowCount() : 0; }
    bool IsWritten(int row) const;
    // Whether a row the actor can be in has a solid shape.
    bool CanBeSolid() const;

    const CCharacterMotion& Row(int row) const {
        if (m_own.empty()) return m_shared ? m_shared->Row(row) : CMotionTable::HeldRow();
        return RowSlow(row);
    }
    const CCharacterMotion& operator[](int row) const { return Row(row); }
    // The actor's own copy of the row, made on the first write. A row the
    // shared table does not write starts as the held row and counts as
    // written from then on. The reference holds until the next Writable.
    CCharacterMotion& Writable(int row);
    int OwnRowCount() const { return static_cast<int>(m_own.size()); }

private:
    const CCharacterMotion& RowSlow(int row) const;

    const CMotionTable* m_shared = nullptr;
    std::vector<std::pair<int, CCharacterMotion>> m_own;
};
