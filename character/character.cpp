// The actor base: construction, the per-frame protocol, the state machine,
// timers, links and the small accessors. Movement, attacks and drawing have
// files of their own (character_move.cpp, character_attack.cpp,
// character_draw.cpp).
#include "character/character.h"

#include <cassert>

#include "game/game_main.h"
#include "game/lifebar_controller.h"

CCharacter::CCharacter() = default;

CCharacter::~CCharacter() {
    if (ChildList1) ChildList1->RemoveAll();
    ChildList1.reset();
    if (ChildList2) ChildList2->RemoveAll();
    ChildList2.reset();
    // A link is recorded on both actors, so both directions are swept: targets forget this actor
    // as a linker, and linkers lose the link that names it. A pointer left on either side would
    // dangle once the actor is deleted.
    for (CCharacter* linked : Links) {
        if (!linked) continue;
        for (CCharacter*& back : linked->BackLinks) {
            if (back == this) back = nullptr;
        }
    }
    for (CCharacter* linker : BackLinks) {
        if (!linker) continue;
        for (CCharacter*& link : linker->Links) {
            if (link == this) link = nullptr;
        }
    }
    // No list may keep a node of a deleted actor, and the game's pointers
    // never name one.
    if (ListMemberships > 0) CCharacterList::ForgetActor(this);
    // An actor destroyed at exit after the game main object has nothing to
    // clear there.
    if (CGameMain* game = LiveGameMain()) {
        if (game->m_player == this) game->m_player = nullptr;
        if (game->m_boss == this) game->m_boss = nullptr;
        CLifebarController::ForgetActor(this);
    }
}

// The slot is emptied before the new link is tried. When the target has no free back link the call
// returns false with the slot null, and the former target is not put back; an index out of range
// changes nothing.
bool CCharacter::SetLink(int i, CCharacter* target) {
    if (i < 0 || i >= kLinkCount) return false;
    if (CCharacter* old = Links[i]) {
        Links[i] = nullptr;
        bool stillLinked = false;
        // One back link serves all slots that name the same target, so it goes only with the last
        // of them. With slots 0 and 3 both on A, clearing slot 0 keeps A's entry and clearing slot
        // 3 frees it.
        for (CCharacter* l : Links) stillLinked = stillLinked || l == old;
        if (!stillLinked) {
            for (CCharacter*& back : old->BackLinks) {
                if (back == this) back = nullptr;
            }
        }
    }
    if (!target) return true;
    bool registered = false;
    for (CCharacter* back : target->BackLinks) registered = registered || back == this;
    if (!registered) {
        CCharacter** free = nullptr;
        for (CCharacter*& back : target->BackLinks) {
            if (!back) {
                free = &back;
                break;
            }
        }
        // A link that cannot be registered on both sides is not made.
        if (!free) return false;
        *free = this;
    }
    Links[i] = target;
    return true;
}

// Any value other than 2 selects the first list.
CCharacterList& CCharacter::ChildList(int which) {
    std::unique_ptr<CCharacterList>& list = which == 2 ? ChildList2 : ChildList1;
    if (!list) list = std::make_unique<CCharacterList>();
    return *list;
}

// --- per frame --------------------------------------------------------------

void CCharacter::Update() {
    // Pending moves are applied ahead of the hit stop test, so a frozen actor can still be pushed.
    // The hit stop then holds back the timers as well as DoAction: with HitStop 2 the next two
    // updates do nothing more and the third acts again.
    X += PendingMoveX;
    Y += PendingMoveY;
    PendingMoveX = 0;
    PendingMoveY = 0;
    if (HitStop > 0) {
        --HitStop;
        return;
    }
    for (int32_t* timer : {&BlinkTimer, &InvincibleTimer, &FlashTimer, &SpareTimer, &DamageCutTimer}) {
        // Only positive timers run down, so one locked at -1 stays locked.
        if (*timer > 0) --*timer;
    }
    CarriedX = 0;
    CarriedY = 0;
    DoAction();
}

void CCharacter::DoAction() {}

void CCharacter::AdvanceMotion() {
    // SetMotion leaves StateTimer alone, so StateDuration measures the time since the last
    // ChangeState across all the motions chained in between. With TicksPerFrame 4 the motion
    // changes on the fourth call.
    ++FrameCounter;
    if (FrameCounter >= CurrentRow().TicksPerFrame) SetMotion(CurrentRow().NextMotion);
    ++StateTimer;
    if (StateTimer >= CurrentRow().StateDuration) ChangeState(CurrentRow().NextState);
}

// Changes the row inside a running state: StateTimer goes on and EntryMark is not set, so no entry
// work follows. Row -1 keeps the row and just restarts its frame count.
void CCharacter::SetMotion(int32_t row) {
    FrameCounter = 0;
    if (row != -1) {
        if (!MotionTable.IsWritten(row)) ReportUnwrittenRow(row);
        State = row;
    }
}

// Starts a state with both counters at 0 and leaves EntryMark for OnStateEntered. State -1 keeps
// the row and restarts StateTimer alone, without new entry work.
void CCharacter::ChangeState(int32_t state) {
    if (state != -1) {
        if (!MotionTable.IsWritten(state)) ReportUnwrittenRow(state);
        State = state;
        EntryMark = state;
        FrameCounter = 0;
    }
    StateTimer = 0;
    // An actor with no Hp left cannot settle in neutral. One launched by its last hit keeps flying
    // with Hp 0 and is turned to defeat here when it asks for neutral. The nested call goes
    // through the virtual method, so a class's own rules apply to it too.
    if (state == STATE_NEUTRAL && Hp < 1) {
        PlaySoundEffect(18);
        ChangeState(STATE_DEFEAT);
    }
}

void CCharacter::OnStateEntered() {
    // The mark is taken and cleared first, so entry work runs once per ChangeState. Removal only
    // clears AliveFlag here; the actor is not deleted by this call.
    int32_t entered = EntryMark;
    EntryMark = -1;
    if (entered == STATE_REMOVE) AliveFlag = 0;
}

bool CCharacter::IsInBaseState() { return false; }
void CCharacter::OnStageStart() {}
void CCharacter::RemoveMinions() {}
void CCharacter::SetForm(int32_t) {}

// --- base state handlers ----------------------------------------------------

void CCharacter::OnState10() {
    ApplyFriction(FrictionStep);
    ApplyGravity();
}
void CCharacter::OnState20() { OnState10(); }
void CCharacter::OnState30() { OnState10(); }
void CCharacter::OnState60() { OnState10(); }

void CCharacter::OnState40() {
    ApplyFriction(10);
    // A launched actor falls like the heroine; without one, by its own
    // gravity.
    if (CCharacter* player = GetGameMain().m_player) ApplyGravityScaled(player->GravityNum, player->GravityDen);
    else ApplyGravity();
}

void CCharacter::OnState50() {
    // Turns round on every tenth tick until ApplyGravity returns false; the neutral request then
    // also catches an actor without Hp.
    if (StateTimer % 10 == 0) Facing = -Facing;
    if (!ApplyGravity()) ChangeState(STATE_NEUTRAL);
}

void CCharacter::OnState70() {}
void CCharacter::OnState80() {}
void CCharacter::OnState90() {}
void CCharacter::OnState100() {}
void CCharacter::OnState110() {}
void CCharacter::OnState120() {}
void CCharacter::OnState130() {}
void CCharacter::OnState140() {}
void CCharacter::OnState150() {}
void CCharacter::OnState160() {}
void CCharacter::OnState170() {}
void CCharacter::OnState180() {}
void CCharacter::OnState190() {}
void CCharacter::OnState200() {}

// --- accessors ----------------------------------------------------------------

void CCharacter::SetPosition(int32_t x, int32_t y) {
    // The old place is kept in PrevX and PrevY. Code that writes X and Y directly skips this.
    PrevX = X;
    PrevY = Y;
    X = x;
    Y = y;
}
int32_t CCharacter::GetX() const { return X; }
int32_t CCharacter::GetY() const { return Y; }
int32_t CCharacter::GetAimX() const { return X; }
int32_t CCharacter::GetAimY() const { return Y; }
bool CCharacter::SetDirection(int32_t facing) {
    Facing = facing;
    return true;
}
int32_t CCharacter::GetDirection() const { return Facing; }
void CCharacter::SetKind(CharacterKind kind) { Kind = kind; }
bool CCharacter::AcceptsHit(int32_t, int32_t) { return true; }

void CCharacter::SetUserValue(int32_t v) { UserValues[0] = v; }
int32_t CCharacter::GetUserValue() const { return UserValues[0]; }
void CCharacter::AddUserValue(int32_t v) { UserValues[0] += v; }
void CCharacter::SetParameter(int32_t) {}
int32_t CCharacter::GetParameter() const { return 0; }
void CCharacter::SetUserValue2(int32_t v) { UserValues[1] = v; }
int32_t CCharacter::GetUserValue2() const { return UserValues[1]; }
void CCharacter::ClearCountdown() {
    UserValues[1] = 0;
    UserValues[2] = 0;
}
void CCharacter::StepCountdown() {
    // With UserValues[2] at 3 the fourth call takes it to -1 and clears both values. At 0 the next
    // call clears at once, so a UserValue2 set without a count is lost then.
    if (--UserValues[2] < 0) ClearCountdown();
}
void CCharacter::SetLifeCounter(int32_t v) { LifeCounter = v; }
int32_t CCharacter::GetLifeCounter() const { return LifeCounter; }
void CCharacter::StepLifeCounter() {
    if (CountingFlag) ++LifeCounter;
    if (LifeCounter > 60000) LifeCounter = 60000;
}
void CCharacter::SetCounting(uint8_t flag) { CountingFlag = flag; }
bool CCharacter::IsCounting() const { return CountingFlag != 0; }
void CCharacter::SetCounter(int32_t v) { Counter = v; }
void CCharacter::IncCounter() { ++Counter; }
int32_t CCharacter::GetCounter() const { return Counter; }
uint8_t CCharacter::GetSpareFlag() const { return SpareFlag; }
void CCharacter::Spare29() {}
void CCharacter::Spare97() {}
void CCharacter::Spare109() {}
void CCharacter::Spare110() {}
void CCharacter::Spare111() {}

// --- timers -------------------------------------------------------------------

namespace {

// v = -1 locks a timer that is not negative; a locked timer ignores every
// raise until it is cleared.
void RaiseTimer(int32_t& timer, int32_t v) {
    // A raise never shortens a timer: at 12, a raise to 5 keeps 12 and a raise to 20 gives 20. The
    // value -1 passes this test from any count and the next line keeps it there.
    if (v != -1 && timer >= v) return;
    if (timer < 0) return;
    timer = v;
}

}  // namespace

void CCharacter::RaiseBlinkTimer(int32_t v) { RaiseTimer(BlinkTimer, v); }
void CCharacter::RaiseInvincibleTimer(int32_t v) { RaiseTimer(InvincibleTimer, v); }
void CCharacter::RaiseFlashTimer(int32_t v) { RaiseTimer(FlashTimer, v); }
void CCharacter::RaiseSpareTimer(int32_t v) { RaiseTimer(SpareTimer, v); }
// A raise keeps the longer hit stop, while Damage assigns the field directly, so a new blow can
// shorten it.
void CCharacter::RaiseHitStop(int32_t v) { RaiseTimer(HitStop, v); }
void CCharacter::ClearBlinkTimer() { BlinkTimer = 0; }
void CCharacter::ClearInvincibleTimer() { InvincibleTimer = 0; }
void CCharacter::ClearFlashTimer() { FlashTimer = 0; }
void CCharacter::ClearSpareTimer() { SpareTimer = 0; }
