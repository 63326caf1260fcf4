/*
 * Runs three ground fighters and a two-actor capture from one class, each in its own range of
 * rows. A request goes through ChangeState, which sets speeds, makes shots or turns it into
 * another request before the base gets it. Behave picks the handler of the range, and the handler
 * calls shared steps, passing the row to go to next. A step leaves its row by calling ChangeState
 * again, so entry effects such as the hop belong there. In the capture, holder and partner reach
 * each other and the heroine through child lists.
 */
#include "enemy/character_lizardman.h"

#include <algorithm>

#include "character/character_factory.h"
#include "character/character_list.h"
#include "character/motion_tables.h"
#include "platform/random.h"

namespace {

constexpr CharacterKind kKindA = 0x1051, kKindB = 0x1052, kKindC = 0x1053;
constexpr int32_t kHop = -120;
constexpr int32_t kPartnerRow = 320;

// The table with a variant's own rows laid over it.
const CMotionTable& VariantTable(CharacterKind kind) {
    // Each table is built once, on the first call, and is static because SetKind hands its address
    // to the actors.
    static const CMotionTable a = CCharacterEnemy::WithRows(kLizardmanMotionSource, kLizardmanAMotionSource);
    static const CMotionTable b = CCharacterEnemy::WithRows(kLizardmanMotionSource, kLizardmanBMotionSource);
    static const CMotionTable c = CCharacterEnemy::WithRows(kLizardmanMotionSource, kLizardmanCMotionSource);
    return kind == kKindB ? b : kind == kKindC ? c : a;
}

// The first place in a list is 1. A list that does not exist gives null, which the callers test
// for.
CCharacter* FirstOf(const std::unique_ptr<CCharacterList>& list) { return list ? list->GetAt(1) : nullptr; }

}  // namespace

const CMotionTable& CCharacterLizardman::SharedMotionTable() {
    static const CMotionTable table(kLizardmanMotionSource);
    return table;
}

CCharacterLizardman::CCharacterLizardman() : CCharacterEnemy({0x1050, 100, 10, 1}, SharedMotionTable()) {
    JumpFallCap = 70;
}

void CCharacterLizardman::SetKind(CharacterKind kind) {
    Kind = kind;
    switch (kind) {
        case kKindA: DefaultState = 230; break;
        case kKindB: DefaultState = 250; break;
        case kKindC: DefaultState = 270; break;
        default: return;
    }
    // Kinds other than the three have returned above and keep the constructor's table.
    MotionTable = CMotionTableRef(&VariantTable(kind));
}

void CCharacterLizardman::ChangeState(int32_t state) {
    // Its defeats are 110 and the blown-away 130; every other defeat or pit
    // request is 110, and the wait near the screen is the variant's walk.
    if (state != STATE_DEFEAT_130 && RedirectRequest(state)) return;
    switch (state) {
        case 110:
            Vx = -10 * Facing;
            Vy = -80;
            break;
        case 130:
            Vx = -10 * Facing;
            Vy = -80;
            for (int i = 0; i < 100; ++i)
                SpawnRandomActorTimed(330, Facing, X, X + 30 * Facing, Y - 30, Y - 20, -20, 20, -140, -60, 4, 14);
            SpawnRandomActor4(230, Facing, X, X, Y - 160, Y - 160, -30 * Facing, -30 * Facing, -130, -130);
            break;
        case 230:
            // On false, Decide has already entered 232 through a nested ChangeState; going on to
            // the base would replace the back-off with the walk.
            if (!Decide(1800, 30, 232)) return;
            break;
        case 270:
            if (!Decide(1000, 40, 272)) return;
            break;
        case 232:
            FacePlayer();
            // The speed is against the facing, so it retreats while still looking at her.
            Vx = -30 * Facing;
            break;
        case 272:
            FacePlayer();
            Vx = -40 * Facing;
            break;
        case 234:
        case 235:
        case 252:
        case 253:
        case 274:
        case 275: Vy = kHop; break;
        case 236:
        case 276:
            Vx = 0;
            Vy = 0;
            break;
        case 237:
            if (IsNearScreen()) SpawnShot(0x2000, 460, X + 240 * Facing, Y - 40, 35 * Facing, -170);
            break;
        case 240:
        case 257:
        case 283:
            FacePlayer();
            Vy = kHop;
            break;
        case 250:
            FacePlayer();
            Vx = 40 * Facing;
            Vy = 0;
            break;
        case 310: MakePartner(); break;
        case kPartnerRow: DrawLayer = 136; break;
        case 352:
            if (CCharacter* archer = BackLinks[0]) archer->ChangeState(312);
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

// Asked when the walk row is requested, not on each frame of the walk. With a distance of 1800,
// kind A at 1500 units from her is sent to 232, and at 1800 or more it walks toward her at 30.
// Without a heroine the distance test is false and it walks.
bool CCharacterLizardman::Decide(int32_t distance, int32_t speed, int32_t backOff) {
    FacePlayer();
    if (HeroineWithinX(distance)) {
        ChangeState(backOff);
        return false;
    }
    Vx = speed * Facing;
    return true;
}

// Called as row 310 is requested. This actor's list 2 gets the partner; the partner's list 1 gets
// this actor and its list 2 the heroine. OnStateGrab follows these links from both ends, so the
// list numbers here and there must agree. When the factory gives null, nothing is linked.
void CCharacterLizardman::MakePartner() {
    CCharacter* partner = CreateCharacter(kKindA);
    if (!partner) return;
    MainCharacterList().AddTail(partner);
    partner->Facing = Facing;
    partner->TeamMask = TeamMask;
    partner->ChangeState(kPartnerRow);
    partner->ChildList(1).AddTail(this);
    ChildList(2).AddTail(partner);
    CCharacterList& heroineList = partner->ChildList(2);
    if (CCharacter* h = Heroine()) heroineList.AddTail(h);
}

void CCharacterLizardman::OnWait() {
    if (IsNearScreen()) ChangeState(DefaultState);
    else DropToGround();
}

void CCharacterLizardman::Behave() {
    if (InRange(State, 110, 115)) OnState110();
    else if (InRange(State, 130, 136)) OnState130();
    else if (InRange(State, 230, 240)) OnStateVariantA();
    else if (InRange(State, 250, 259)) OnStateVariantB();
    else if (InRange(State, 270, 283)) OnStateVariantC();
    else if (InRange(State, 310, 317) || State == kPartnerRow) OnStateGrab();
    // 140-142, the scene rows: they only move.
}

void CCharacterLizardman::OnState110() {
    // Rows 111-115 are in the same range but get neither gravity nor removal here.
    if (State != 110) return;
    ApplyGravity();
    if (!IsNearScreen()) ChangeState(STATE_REMOVE);
}

void CCharacterLizardman::OnState130() {
    if (State != 130) return;
    ApplyGravity();
    if (!IsNearScreen()) ChangeState(STATE_REMOVE);
}

void CCharacterLizardman::OnStateVariantA() {
    if (BodyAttackCaptures(29, 100)) return;
    switch (State) {
        case 230:
        case 231: Approach(234); break;
        case 232:
        case 233: BackOff(235); break;
        case 234: Jump(40, 236); break;
        case 235: Jump(-40, 236); break;
        case 236:
        case 237: Brake(); break;
        case 238:
        case 239: WaitInDoor(); break;
        case 240: JumpOut(); break;
        default: break;
    }
}

void CCharacterLizardman::OnStateVariantB() {
    if (BodyAttackCaptures(30, 100)) return;
    switch (State) {
        case 250:
        case 251: Approach(252, 1300); break;
        case 252:
        case 253:
        case 254: Jump(40, 250); break;
        case 255:
        case 256: WaitInDoor(); break;
        case 257: JumpOut(); break;
        default: break;
    }
}

void CCharacterLizardman::OnStateVariantC() {
    if (BodyAttackCaptures(31, 100)) return;
    switch (State) {
        case 270:
        case 271: Approach(274); break;
        case 272:
        case 273: BackOff(275); break;
        case 274: Jump(40, 276); break;
        case 275: Jump(-40, 276); break;
        case 281:
        case 282: WaitInDoor(); break;
        case 283: JumpOut(); break;
        default:
            if (InRange(State, 276, 280)) Brake();
            break;
    }
}

bool CCharacterLizardman::ProbeBlocked() {
    const int32_t x = X, y = Y;
    Move(Vx, Vy);
    // Only an X that did not change at all counts as blocked; a step that was merely shortened
    // does not. The place is put back, so the frame's real move still starts from where the actor
    // stood.
    const bool blocked = X == x;
    X = x;
    Y = y;
    return blocked;
}

void CCharacterLizardman::Approach(int32_t jump, int32_t leapWithin) {
    // True in the air, so walking off an edge turns into the jump that carries it over the gap.
    if (ApplyGravity()) {
        ChangeState(jump);
        return;
    }
    // No return after this request: when B is also within the leap distance, 253 is requested
    // after the jump and has the last word.
    if (ProbeBlocked()) ChangeState(jump);
    if (leapWithin && HeroineWithinX(leapWithin)) ChangeState(253);
    AccelerateXForward(40, 10);
}

void CCharacterLizardman::BackOff(int32_t jump) {
    if (ApplyGravity()) {
        ChangeState(jump);
        return;
    }
    if (ProbeBlocked()) ChangeState(jump);
    AccelerateXForward(-40, 10);
}

// The speed is relative to the facing: 40 hops forward, -40 backward without turning. The first
// false from ApplyGravity is the landing.
void CCharacterLizardman::Jump(int32_t speed, int32_t landing) {
    if (ApplyGravity()) AccelerateXForward(speed, 10);
    else ChangeState(landing);
}

void CCharacterLizardman::Brake() {
    ApplyGravity();
    AccelerateXForward(0, 5);
}

void CCharacterLizardman::WaitInDoor() {
    // At X 1000 facing 1, with her at 800, (1000 - 800) * 1 is positive: she is behind it. The
    // turn also needs a timer above 90, and raising State directly skips the entry work of
    // ChangeState.
    const CCharacter* h = Heroine();
    // It turns to the next row in place when she has passed it.
    if ((State == 238 || State == 255 || State == 281) && StateTimer > 90 && h && (X - h->X) * Facing > 0) ++State;
    Brake();
}

void CCharacterLizardman::JumpOut() {
    // While rising it keeps the layer it had in the door; once falling it takes the constructor's
    // default, so it comes out from behind the building and lands in front.
    if (Vy > 0) DrawLayer = 168;
    if (!ApplyGravity()) ChangeState(STATE_NEUTRAL);
}

void CCharacterLizardman::OnStateGrab() {
    if (State == 315 || State == 316) {
        CCharacter* partner = FirstOf(ChildList2);
        CCharacter* h = partner ? FirstOf(partner->ChildList2) : nullptr;
        if (!h) return;
        // She is lifted 5 units a frame until less than 320 below the holder's Y. With the holder
        // at 1000, she goes from 1320 to 1315, and the next frame ends the lift.
        if (h->Y < Y + 320) {
            ChangeState(317);
            h->ChangeState(811);
        } else {
            h->Y -= 5;
        }
    } else if (State == kPartnerRow) {
        const CCharacter* holder = FirstOf(ChildList1);
        if (!holder) return;
        // Copied before the place is worked out, since the side on which the 590 units are laid
        // depends on it.
        Facing = holder->Facing;
        X = holder->X + 590 * Facing;
        Y = holder->Y - 200;
        if (const CCharacter* h = FirstOf(ChildList2)) {
            // The limit below is read from the shared table because this row is overwritten each
            // frame; taken from the row itself, it could shrink but never grow back. With her 850
            // units below, 850 / 10 gives 85, or the edge if that is less.
            CCharacterMotion& row = OwnRow(kPartnerRow);
            // Down to her, but never past the picture's bottom edge.
            const int32_t edge = SharedMotionTable().Row(kPartnerRow).SpriteBottom;
            row.SpriteBottom = std::min((h->Y - Y) / 10, edge);
        }
    }
}
