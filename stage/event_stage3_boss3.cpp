/*
 * Plays a long scene as one step machine: the shared four defeat lines, a talk between the boss
 * and an archer, the lizardmen's arrival, then the special room with an address that loops. In the
 * switch, break moves to the next step and return stays on the current one, so waits are written
 * as early returns. Actors pass between frames through the handle entries, and entry 0 changes
 * from the archer to the elf leader at step 17. A skip at any step goes straight to the stage's
 * clear.
 */
#include "stage/event_stage3_boss3.h"

#include "character/character_factory.h"
#include "engine/widget_balloon.h"
#include "game/game_main.h"

namespace {

constexpr CharacterKind kArcher = 0x1031, kLizardman = 0x1051, kElfLeader = 0x1130;
constexpr int32_t kBossSpeaks = 124, kBossListens = 123, kBossLaughs = 130, kBossStill = 129;
constexpr int32_t kArcherStill = 270, kArcherSpeaks = 271, kArcherWalks = 273;
constexpr int32_t kLizardmanStill = 330, kLizardmanMoves = 331;
constexpr int32_t kSoundAlarm = 18;
constexpr int32_t kWalkEnd = 5700, kWalkStep = 20, kLizardmanStep = 30;

// Entries of the actors: the speaker (the archer, then the new elf leader),
// the special room's archers, the lizardmen.
constexpr int kSpeaker = 0, kFirstLizardman = 6, kPartnerArcher = 5, kPartnerLizardman = 8;

// The new elf leader's lines, 195-200, each with its pose; the round after
// the first goes on from 196.
constexpr TextId kAddressFirst = 195;
// Indexed by line offset from 195. The first pose equals the elf leader's starting state in the
// cast table, so step 18 sets no pose.
constexpr int32_t kAddressPoses[] = {132, 136, 140, 142, 144, 146};
constexpr int32_t kRoundStep = 19;

struct CastEntry {
    CharacterKind kind;
    int32_t state, x, facing;
};
// The index is the actor entry, so the order matters: entry 0 speaks, and entries 5 and 8 are the
// linked pair.
constexpr CastEntry kSpecialStageCast[CEvent::kActorCount] = {
    {kElfLeader, 132, 3200, 1}, {kArcher, 320, 1100, 1},   {kArcher, 300, 1800, 1},
    {kArcher, 280, 2500, 1},    {kArcher, 290, 3900, 1},   {kArcher, 310, 4600, -1},
    {kLizardman, 330, 400, 1},  {kLizardman, 330, 6000, -1}, {kLizardman, 350, 5300, -1},
};
constexpr int32_t kCastY = 1800;
constexpr int32_t kHeroineX = 3200, kHeroineY = 2000;
constexpr int32_t kLizardmenX[] = {320, 720, 1120};
constexpr int32_t kArcherX = 640, kRoomY = 1000, kBossX = 5200;

}  // namespace

CEventStage3_Boss3& CEventStage3_Boss3::GetInstance() {
    static CEventStage3_Boss3 scene;
    return scene;
}

// Runs once a frame while step 13 lasts. From x 640 the archer passes 5700 on the 254th move,
// stopping at 5720, where he turns back and stands still. Later frames skip the walk and wait for
// his line to end before the boss answers. If the archer is gone, only that wait remains.
void CEventStage3_Boss3::WalkArcherAway() {
    CCharacter* archer = Actor(kSpeaker);
    if (archer && archer->X <= kWalkEnd) {
        archer->X += kWalkStep;
        if (archer->X > kWalkEnd) {
            archer->Facing = -1;
            Pose(archer, kArcherStill);
        }
        // Say placed the balloon once, at the start of the walk, so it has to be moved along here.
        Balloon().PlaceAt(archer->X, archer->Y);
        return;
    }
    if (!BalloonIdle()) return;
    Pose(archer, kArcherStill);
    Pose(Boss(), kBossSpeaks);
    Say(Boss(), 193);
    ++m_step;
}

void CEventStage3_Boss3::PlaceSpecialStageCast() {
    // The room change comes before the cast, because starting a stage empties the character lists.
    // Spawning then overwrites the entries of the earlier archer and lizardmen.
    MoveToSpecialStage();
    if (CCharacter* player = Player()) {
        player->X = kHeroineX;
        player->Y = kHeroineY;
        player->DropToGround();
    }
    for (int entry = 0; entry < kActorCount; ++entry) {
        const CastEntry& cast = kSpecialStageCast[entry];
        Spawn(entry, cast.kind, cast.state, cast.x, kCastY, cast.facing);
    }
    // The lizardman's partner: its first back link names the archer, made
    // from the archer's side so that either deletion clears both.
    CCharacter* archer = Actor(kPartnerArcher);
    CCharacter* lizardman = Actor(kPartnerLizardman);
    if (archer && lizardman) archer->SetLink(1, lizardman);
}

void CEventStage3_Boss3::DoAction() {
    TestSkip();
    if (m_step >= 0 && m_step < kDefeatLines) {
        SayDefeatLine(kBossSpeaks, kBossListens);
        return;
    }
    // Both pointers are fetched anew each frame, since an actor may have been deleted in between
    // and then reads as null.
    CCharacter* boss = Boss();
    CCharacter* a = Actor(kSpeaker);
    switch (m_step) {
        case 4:
            if (!BalloonIdle()) return;
            FadeOut();
            break;
        case 5:
            // The boss is moved while the fade stands at 255, between the fade out and the fade
            // in, so the jump falls outside the visible play.
            if (!FadeDone()) return;
            if (CCharacter* player = Player()) player->ColorA = 0;
            if (boss) {
                boss->X = kBossX;
                boss->Facing = 1;
            }
            FadeIn();
            break;
        case 6:
            if (!FadeDone()) return;
            Say(boss, 186);
            Pose(boss, kBossSpeaks);
            break;
        case 7:
            if (!BalloonIdle()) return;
            // The local pointer was read before this archer existed, so it is assigned here;
            // otherwise the line below would have no speaker.
            a = CreateCharacter(kArcher);
            m_actors[kSpeaker].Reset(a);
            if (a) {
                GetGameMain().m_characters.AddTail(a);
                a->X = kArcherX;
                a->Y = kRoomY;
                a->DropToGround();
                a->ChangeState(kArcherSpeaks);
            }
            Pose(boss, kBossListens);
            Say(a, 187);
            break;
        case 8:
            if (!BalloonIdle()) return;
            if (boss) boss->Facing = -1;
            Pose(a, kArcherStill);
            Pose(boss, kBossSpeaks);
            Say(boss, 188);
            break;
        case 9:
        case 11:
            if (!BalloonIdle()) return;
            Pose(a, kArcherSpeaks);
            Pose(boss, kBossListens);
            Say(a, m_step == 9 ? 189 : 191);
            break;
        case 10:
            if (!BalloonIdle()) return;
            Pose(a, kArcherStill);
            Pose(boss, kBossSpeaks);
            Say(boss, 190);
            break;
        case 12:
            if (!BalloonIdle()) return;
            for (int i = 0; i < 3; ++i) {
                // Facing 0 keeps the lizardmen's own direction, and they go to the head of the
                // list instead of the tail.
                Spawn(kFirstLizardman + i, kLizardman, kLizardmanStill, kLizardmenX[i], kRoomY, 0, true);
            }
            if (a) a->Facing = 1;
            Pose(a, kArcherWalks);
            Pose(boss, kBossListens);
            Say(a, 192);
            break;
        case 13:
            WalkArcherAway();
            return;
        case 14:
            if (!BalloonIdle()) return;
            Pose(a, kArcherStill);
            Pose(boss, kBossLaughs);
            Say(boss, 194);
            break;
        case 15:
            if (!BalloonIdle()) return;
            for (int i = 0; i < 3; ++i) Pose(Actor(kFirstLizardman + i), kLizardmanMoves);
            FadeOut();
            Pose(boss, kBossStill);
            break;
        case 16:
            // The lizardmen advance 30 units a frame for as long as the fade runs, including the
            // frame that finds it done.
            for (int i = 0; i < 3; ++i) {
                if (CCharacter* lizardman = Actor(kFirstLizardman + i)) lizardman->X += kLizardmanStep;
            }
            if (!FadeDone()) return;
            PlaySoundEffect(kSoundAlarm);
            StartWait();
            break;
        case 17:
            if (!WaitDone()) return;
            PlaceSpecialStageCast();
            FadeToDim();
            break;
        case 18:
            if (!FadeDone()) return;
            // Entry 0 was refilled in step 17, so the speaker is now the elf leader.
            Say(a, kAddressFirst);
            break;
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: {
            if (!BalloonIdle()) return;
            // Lines 196-200, then 195 again before the next round.
            const int32_t line = (m_step - 18) % 6;
            if (m_step == 23) PlaySoundEffect(kSoundAlarm);
            Pose(a, kAddressPoses[line]);
            Say(a, kAddressFirst + line);
            // Returning here avoids the increment below, so the next frame is step 19 again. The
            // steps never run past 24, and a skip is the scene's own way out of the loop.
            if (m_step == 24) {
                m_step = kRoundStep;
                return;
            }
            break;
        }
        // Reached with step -1.
        default:
            ClearStage();
            return;
    }
    ++m_step;
}
