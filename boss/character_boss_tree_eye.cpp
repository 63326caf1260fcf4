/*
 * Serves both the eyes and their pupils, told apart by state and by parent. A hit climbs from an
 * eye through link 0 to the trunk, which calls OnParentHit on both eyes if it survives. An eye
 * makes its pupil on opening and drops it on defeat, holding it in ChildList2 while the main list
 * also carries it.
 */
#include "boss/character_boss_tree_eye.h"

#include <cmath>

#include "boss/boss_rules.h"
#include "boss/character_boss_tree.h"
#include "character/character_factory.h"
#include "character/motion_tables.h"

namespace {

constexpr CharacterKind kKindEye = 0x1021;
constexpr int32_t kRowOpen = 232;
constexpr int32_t kRowPupil = 250;

}  // namespace

const CMotionTable& CCharacterBossTreeEye::SharedMotionTable() {
    static const CMotionTable table(kBossTreeEyeMotionSource);
    return table;
}

CCharacterBossTreeEye::CCharacterBossTreeEye()
    : CCharacterEnemy({0x1020, 65535, 7, 1, 5, 168, 230}, SharedMotionTable()) {
    ScaleX = ScaleY = 2.0;
    NoReactionFlag = 1;
}

void CCharacterBossTreeEye::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    // The parent's position is taken over first, so the angle below is measured from where the
    // pupil is now.
    FollowParent();
    if (State == kRowPupil) {
        if (const CCharacter* h = Heroine()) {
            // With the horizontal distance as first argument, 0 points straight up and a heroine
            // level with the pupil on its right gives a quarter turn.
            Rotation = std::atan2(static_cast<double>(h->X - X), static_cast<double>(Y - h->Y));
        }
    }
    Move(Vx, Vy);
}

void CCharacterBossTreeEye::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    // The cast yields null for a missing parent as well as for an eye, so such hits end here.
    if (auto* trunk = dynamic_cast<CCharacterBossTree*>(Links[0])) {
        trunk->Damage(type, AdjustDamage(type, power), dir, attacker);
    }
}

void CCharacterBossTreeEye::OnParentHit(AttackType type, int32_t power, int32_t, CCharacter*) {
    Hp -= AdjustDamage(type, power);
    BossSurvivedHit(*this, type);
}

void CCharacterBossTreeEye::ChangeState(int32_t state) {
    if (state == kRowOpen) {
        MakePupil();
    } else if (state == STATE_DEFEAT) {
        Rotation = 0.0;
        // The pupil is asked to go before the list is emptied, since Pupil finds it only through
        // that list.
        if (CCharacter* pupil = Pupil()) pupil->ChangeState(STATE_REMOVE);
        if (ChildList2) ChildList2->RemoveAll();
    }
    CCharacter::ChangeState(state);
}

CCharacter* CCharacterBossTreeEye::Pupil() const { return ChildList2 ? ChildList2->GetAt(1) : nullptr; }

void CCharacterBossTreeEye::MakePupil() {
    CCharacter* pupil = CreateCharacter(kKindEye);
    if (!pupil) return;
    // A pupil starts in 250 and not in 232, the state that would make it create a pupil of its
    // own.
    pupil->ChangeState(kRowPupil);
    pupil->SetLink(0, this);
    pupil->AttachOffset[0] = 0;
    pupil->AttachOffset[1] = 80;
    pupil->Facing = Facing;
    pupil->DrawLayer = DrawLayer + 1;
    MainCharacterList().AddTail(pupil);
    ChildList2 = std::make_unique<CCharacterList>();
    ChildList2->AddTail(pupil);
}
