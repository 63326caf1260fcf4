// Attacks and damage: attack boxes against hurt boxes, the damage actually
// taken, and the base reaction to a hit by attack type.
#include "character/character.h"
#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_main.h"

namespace {

constexpr int32_t kSoundHit = 12;
constexpr int32_t kSoundDefeat = 18;
constexpr CharacterKind kKindHitSpark = 0x3002;

// An attack or hurt box is empty when both x values or both y values are 0.
bool BoxEmpty(const int32_t* b) { return (b[0] == 0 && b[1] == 0) || (b[2] == 0 && b[3] == 0); }

// A box in place: its x values mirrored by the facing, both ranges sorted.
struct PlacedBox {
    int32_t x1, x2, y1, y2;
};

// Sorting is needed because a facing of -1 swaps the ends, and IntervalsOverlap expects the lower
// end first. With X 1000 and facing -1, a box from 100 to 300 gives 900 and 700, stored as 700 to
// 900.
PlacedBox Place(const CCharacter& c, const int32_t* box) {
    int32_t xa = box[0] * c.Facing + c.X, xb = box[1] * c.Facing + c.X;
    int32_t ya = box[2] + c.Y, yb = box[3] + c.Y;
    return {xa < xb ? xa : xb, xa < xb ? xb : xa, ya < yb ? ya : yb, ya < yb ? yb : ya};
}

bool Meet(const PlacedBox& a, const PlacedBox& b) {
    return IntervalsOverlap(a.y1, a.y2, b.y1, b.y2) && IntervalsOverlap(a.x1, a.x2, b.x1, b.x2);
}

// The screen shake of a type-6 blow.
void StartBlowShake(int32_t frames) { CEffect::GetInstance().StartShake(0, 0, 0, 4, 0, 2, frames); }

}  // namespace

// Tests geometry alone; teams and protection timers are the business of AttackTargets. Emptiness
// is read from the raw boxes, because once X and Y are added a pair of zeros can no longer be told
// apart.
bool CCharacter::AttackHits(const CCharacter* other) const {
    if (!other || other == this) return false;
    const int32_t* attack = CurrentRow().AttackBox;
    const int32_t* hurt = other->CurrentRow().HurtBox;
    if (BoxEmpty(attack) || BoxEmpty(hurt)) return false;
    return Meet(Place(*this, attack), Place(*other, hurt));
}

CCharacter* CCharacter::AttackTargets(CCharacterList*, int32_t mask, AttackType type, int32_t power) {
    CCharacter* result = nullptr;
    // Each walk keeps its own place: a target's damage may walk the list
    // again or append actors without disturbing this one. The attack box is
    // read again after every hit, since a hit may change this actor too.
    for (CCharacterList::Walk w(MainCharacterList()); CCharacter* a = w.Next();) {
        // An actor whose TeamMask is 0 shares no bit with any mask and is passed over. A mask of
        // ~TEAM_HEROINE still has the enemy bit, so it reaches enemies and spares heroines.
        if ((a->TeamMask & mask) == 0 || a == this) continue;
        // The test is for not zero, so a timer locked at -1 protects as well as a running one.
        if (a->BlinkTimer != 0 || a->InvincibleTimer != 0 || a->FlashTimer != 0) continue;
        if (!AttackHits(a)) continue;
        // The attacker's facing becomes dir. In most reactions the target turns to -dir, which is
        // back toward the attacker's side, and is pushed along dir.
        a->Damage(type, power, Facing, this);
        result = a;
    }
    return result;
}

// Damage calls this before it changes the state, so State is still the one from before the hit:
// the first launch takes full power and a repeat on a launched actor a tenth. Power 100 becomes 10
// for type 12 and 20 for type 5; integer division makes a type-12 power below 10 count as 0.
int32_t CCharacter::AdjustDamage(AttackType type, int32_t power) {
    if (type == 12 && (State == STATE_LAUNCH || DamageCutTimer != 0)) return power / 10;
    if (type == 5 && (State == STATE_HURT_60 || DamageCutTimer != 0)) return power / 5;
    return power;
}

void CCharacter::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    // The attacker's position places the spark; a hit from nowhere sparks here.
    if (!attacker) attacker = this;
    const bool react = NoReactionFlag == 0;
    // The spark sits halfway between the two actors: X values of 1000 and 2000 put it at 1500.
    // When none can be created the hit goes on without it.
    auto spark = [&] {
        CCharacter* s = CreateCharacter(kKindHitSpark);
        if (!s) return;
        MainCharacterList().AddTail(s);
        s->X = (attacker->X + X) / 2;
        s->Y = (attacker->Y + Y) / 2;
        s->Facing = Facing;
    };
    auto launchReaction = [&] {  // type 12
        PlaySoundEffect(kSoundHit);
        HitStop = 6;
        // Here the side comes from positions, not from dir. An attacker to the left gives Facing 1
        // and Vx -150, so the actor flies back toward the attacker's side, rising 10 faster than
        // the attacker moves.
        Facing = attacker->X < X ? 1 : -1;
        Vx = Facing * -150;
        Vy = attacker->Vy - 10;
        spark();
    };

    // The Hp left decides between two sets of reactions. A set NoReactionFlag suppresses sound,
    // push and spark, but the loss of Hp and the change of state still happen.
    Hp -= AdjustDamage(type, power);
    if (Hp >= 1) {
        switch (type) {
            case 2:
                // For a survivor the state changes first, so speeds and facing written afterwards
                // stand even if a class's ChangeState sets its own. Defeats other than type 12 do
                // it the other way round.
                ChangeState(STATE_HURT_60);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    HitStop = 1;
                    Vy = -20;
                    Facing = -dir;
                    Vx = dir * 10;
                }
                break;
            case 5:
                ChangeState(STATE_HURT_60);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    Vx = 0;
                    Facing = -dir;
                    HitStop = 1;
                    Vy = -10;
                }
                break;
            case 6:
                ChangeState(STATE_HURT_10);
                // Hit stop and shake lie outside the react test, so a survivor that shows no
                // reaction still freezes for 8 updates. In the defeat case below, both depend on
                // it.
                HitStop = 8;
                StartBlowShake(8);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    Vy = 0;
                    Facing = -dir;
                    Vx = dir * 10;
                }
                break;
            case 9:
                ChangeState(STATE_HURT_30);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    Facing = -dir;
                    Vx = dir * 110;
                    HitStop = 2;
                    Vy = 0;
                    spark();
                }
                break;
            case 10:
            case 11:
                // Vx is not touched here or for type 14, so the actor keeps the sideways speed it
                // had.
                ChangeState(STATE_HURT_10);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    HitStop = 2;
                    Facing = -dir;
                    Vy = 0;
                    spark();
                }
                break;
            case 12:
                ChangeState(STATE_LAUNCH);
                if (react) launchReaction();
                break;
            case 13:
                ChangeState(STATE_BOUNCE);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    HitStop = 20;
                    // The actor turns to face the attacker by position and goes straight up after
                    // the hit stop; OnState50 then handles the fall.
                    Facing = attacker->X < X ? -1 : 1;
                    Vx = 0;
                    Vy = -120;
                    spark();
                }
                break;
            case 14:
                ChangeState(STATE_HURT_30);
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    Facing = -dir;
                    HitStop = 2;
                    Vy = 0;
                    spark();
                }
                break;
            default:
                ChangeState(STATE_HURT_10);
                // Set even without a reaction, and AttackTargets skips the actor until it has run
                // out. The timer waits during the hit stop of 2, so it reaches 0 on the fourteenth
                // update if nothing else changes it.
                InvincibleTimer = 12;
                if (react) {
                    PlaySoundEffect(kSoundHit);
                    HitStop = 2;
                    Vy = 0;
                    Facing = -dir;
                    Vx = dir * 10;
                }
                break;
        }
        return;
    }

    // Overkill is cut to exactly 0. The attack effects test Hp == 0 after a hit to see whether it
    // defeated the heroine, and a negative rest would fail that test.
    Hp = 0;
    switch (type) {
        case 1:
        case 3:
        case 4:
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                Facing = -dir;
                HitStop = 2;
                spark();
            }
            ChangeState(STATE_DEFEAT_130);
            break;
        case 2:
        case 5:
        case 13:
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                HitStop = 20;
                Facing = -dir;
                spark();
            }
            ChangeState(STATE_DEFEAT_140);
            break;
        case 6:
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                StartBlowShake(20);
                HitStop = 20;
                Facing = -dir;
                spark();
            }
            ChangeState(STATE_DEFEAT_130);
            break;
        case 12:
            // A defeated actor is still thrown. With Hp at 0 its later request for neutral becomes
            // defeat in ChangeState.
            ChangeState(STATE_LAUNCH);
            if (react) launchReaction();
            break;
        default:
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                Facing = -dir;
                spark();
            }
            ChangeState(STATE_DEFEAT);
            break;
    }
}
