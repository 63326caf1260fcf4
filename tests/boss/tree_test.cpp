// The tree boss in its room's sandbox: the plain's boss room as the current
// stage with its floor, Ironclaw standing on it, the trunk made where the
// room makes it, the random draws chosen by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "boss/character_boss_tree.h"
#include "boss/character_boss_tree_eye.h"
#include "boss/character_boss_tree_mouth.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/lifebar_controller.h"
#include "platform/headless/headless.h"
#include "tests/character/fixture.h"

namespace {

using fixture::World;

constexpr int32_t kRoom = 5;
constexpr int32_t kFloorTop = 4200;
constexpr double kPi = 3.14159265358979323846;

// A seed whose first draw is `value` modulo `mod`.
void SeedGiving(int mod, int value) {
    for (uint32_t seed = 1;; ++seed) {
        plat::SeedRandom(seed);
        if (plat::Random() % mod == value) {
            plat::SeedRandom(seed);
            return;
        }
    }
}

// A heroine-side attacker that is never in the list: it strikes once, when
// asked, with an attack box of +-reach around its position.
class Striker : public CCharacter {
public:
    explicit Striker(int32_t reach) : m_table(1) {
        m_table.Write(0, CCharacterMotion(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -reach, reach, -reach, reach, 0, 0, 0, 0, -1,
                                          999, -1, 999, 1));
        MotionTable = CMotionTableRef(&m_table);
        TeamMask = TEAM_HEROINE;
    }
    CCharacter* Strike(AttackType type, int32_t power) {
        return AttackTargets(nullptr, TEAM_ENEMY, type, power);
    }

private:
    CMotionTable m_table;
};

// An actor of the trunk's team seen for the first time, as it stood at the
// end of the frame it appeared in.
struct Spawn {
    int32_t frame, state, x, y, facing;
};

class TreeTest : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(kRoom);
        StageFloor(kRoom);
        heroine = AddHeroine(2, 1600, kFloorTop - 289);
        // Shots must not knock her about while the attacks are counted.
        heroine->InvincibleTimer = 1000000;
        trunk = dynamic_cast<CCharacterBossTree*>(Add(0x1020, 3200, 0));
        ASSERT_NE(trunk, nullptr);
    }

    // The intro up to the first pause.
    void ToFight() {
        Frames(240);
        ASSERT_EQ(trunk->State, 240);
    }

    // The intro and the first pause up to its last frame, with the next draw
    // chosen so that the next frame starts `attack`.
    void BeforeAttack(int32_t attack) {
        ToFight();
        Frames(119);
        const int32_t attacks[] = {250, 260, 280, 290, 300, 310, 320};
        SeedGiving(70, static_cast<int>(std::find(std::begin(attacks), std::end(attacks), attack) - attacks) * 10);
    }

    // n frames; the trunk team's actors that appeared meanwhile (the parts
    // and pupils excluded). onFrame runs before each frame with its number.
    std::vector<Spawn> Run(int n, const std::function<void(int)>& onFrame = {}) {
        std::set<CCharacter*> seen;
        auto look = [&](int frame, std::vector<Spawn>* out) {
            std::set<CCharacter*> now;
            for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
                now.insert(a);
                if (out && !seen.count(a) && a->TeamMask == TEAM_ENEMY && !IsTreePart(a))
                    out->push_back({frame, a->State, a->X, a->Y, a->Facing});
            }
            seen = now;
        };
        std::vector<Spawn> spawns;
        look(0, nullptr);
        for (int i = 1; i <= n; ++i) {
            if (onFrame) onFrame(i);
            Frames(1);
            look(i, &spawns);
        }
        return spawns;
    }

    bool IsTreePart(const CCharacter* a) const {
        return a == trunk || dynamic_cast<const CCharacterBossTreeEye*>(a) ||
               dynamic_cast<const CCharacterBossTreeMouth*>(a);
    }

    // Actors of the trunk's team other than the tree itself.
    int Minions() const {
        int n = 0;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) n += a->TeamMask == TEAM_ENEMY && !IsTreePart(a);
        return n;
    }

    // Runs one frame; the actors that appeared in it and match.
    int FreshInFrame(const std::function<bool(const CCharacter*)>& match) {
        std::set<CCharacter*> before;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) before.insert(a);
        Frames(1);
        int fresh = 0;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) fresh += !before.count(a) && match(a);
        return fresh;
    }

    CCharacter* Pupil(CCharacterBossTreeEye* eye) const { return eye ? eye->Pupil() : nullptr; }

    CCharacterPlayer* heroine = nullptr;
    CCharacterBossTree* trunk = nullptr;
};

TEST_F(TreeTest, IntroDropsGrowsItsPartsAndHoldsTheHeroineUntilTheFight) {
    Frames(1);
    EXPECT_EQ(trunk->Y, kFloorTop - 10);  // dropped onto the floor with its small body box
    EXPECT_EQ(heroine->ControlFlag, 0);

    Frames(238);
    ASSERT_NE(trunk->LeftEye(), nullptr);
    ASSERT_NE(trunk->RightEye(), nullptr);
    ASSERT_NE(trunk->MouthPart(), nullptr);
    struct Layout {
        const CCharacter* part;
        int32_t dx, dy, layer, facing;
    };
    const Layout layouts[] = {
        {trunk->LeftEye(), -1120, -1920, 105, 1},
        {trunk->RightEye(), 1120, -1920, 105, -1},
        {trunk->MouthPart(), 0, -1280, 105, 1},
        {Pupil(trunk->LeftEye()), -1120, -1760, 106, 1},
        {Pupil(trunk->RightEye()), 1120, -1760, 106, -1},
    };
    for (const Layout& l : layouts) {
        ASSERT_NE(l.part, nullptr);
        EXPECT_EQ(l.part->X, trunk->X + l.dx);
        EXPECT_EQ(l.part->Y, trunk->Y + l.dy);
        EXPECT_EQ(l.part->DrawLayer, l.layer);
        EXPECT_EQ(l.part->Facing, l.facing);
    }
    EXPECT_EQ(Pupil(trunk->LeftEye())->State, 250);
    // Each part comes after its parent in the list, so it follows it in the
    // same frame.
    std::vector<const CCharacter*> order;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) order.push_back(a);
    auto at = [&](const CCharacter* a) { return std::find(order.begin(), order.end(), a) - order.begin(); };
    EXPECT_LT(at(trunk), at(trunk->LeftEye()));
    EXPECT_LT(at(trunk->LeftEye()), at(Pupil(trunk->LeftEye())));
    EXPECT_LT(at(trunk->RightEye()), at(Pupil(trunk->RightEye())));

    // Frame 239: still held, no fight yet.
    EXPECT_EQ(heroine->ControlFlag, 0);
    EXPECT_NE(PlayingMusicSlot(), 3);
    EXPECT_EQ(CLifebarController::GetInstance().m_bossBar, nullptr);

    Frames(1);  // 240: music, bar and control together
    EXPECT_EQ(heroine->ControlFlag, 1);
    EXPECT_EQ(PlayingMusicSlot(), 3);
    ASSERT_NE(CLifebarController::GetInstance().m_bossBar, nullptr);
    EXPECT_EQ(CLifebarController::GetInstance().m_bossBar->m_target, trunk);
    for (const CCharacter* part : {static_cast<const CCharacter*>(trunk), static_cast<const CCharacter*>(trunk->LeftEye()),
                                   static_cast<const CCharacter*>(trunk->RightEye()),
                                   static_cast<const CCharacter*>(trunk->MouthPart())}) {
        EXPECT_EQ(part->State, 240);
    }

    Frames(119);
    EXPECT_EQ(trunk->State, 240);
    Frames(1);
    EXPECT_NE(trunk->State, 240) << "the first attack 120 frames after the fight begins";
}

TEST_F(TreeTest, ChooseAttackTakesOneOfSevenByTheTensOfItsDraw) {
    ToFight();
    const struct {
        int draw;
        int32_t attack;
    } cases[] = {{0, 250}, {9, 250}, {10, 260}, {29, 280}, {30, 290}, {45, 300}, {59, 310}, {60, 320}, {69, 320}};
    for (const auto& c : cases) {
        trunk->CCharacter::ChangeState(240);
        SeedGiving(70, c.draw);
        trunk->ChooseAttack();
        EXPECT_EQ(trunk->State, c.attack) << "draw " << c.draw;
    }
    // A heroine without hit points gets another pause, whatever the draw.
    heroine->Hp = 0;
    trunk->CCharacter::ChangeState(240);
    SeedGiving(70, 0);
    trunk->ChooseAttack();
    EXPECT_EQ(trunk->State, 240);
    EXPECT_EQ(trunk->StateTimer, 0);
}

// --- the attacks ----------------------------------------------------------------

struct AttackCase {
    const char* name;
    int32_t attack;
    bool weak;
    int frames;  // the chain's length, with the frame of the choice
    std::function<void(const std::vector<Spawn>&, int32_t trunkX, int32_t trunkY)> check;
};

std::vector<int32_t> Xs(const std::vector<Spawn>& spawns, int32_t state) {
    std::vector<int32_t> xs;
    for (const Spawn& s : spawns) {
        if (s.state == state) xs.push_back(s.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

int CountIn(const std::vector<Spawn>& spawns, int32_t state) { return static_cast<int>(Xs(spawns, state).size()); }

// Falling shots of one volley or burst fall at drop positions: within 3000
// of the trunk, 3200 to 3800 above it.
void ExpectDropPositions(const std::vector<Spawn>& spawns, int32_t tx, int32_t ty) {
    for (const Spawn& s : spawns) {
        EXPECT_GE(s.x, tx - 3000);
        EXPECT_LT(s.x, tx + 3000);
        EXPECT_GE(s.y, ty - 3800);
        EXPECT_LT(s.y, ty - 3200);
    }
}

std::function<void(const std::vector<Spawn>&, int32_t, int32_t)> FallingShots(int n) {
    return [n](const std::vector<Spawn>& spawns, int32_t tx, int32_t ty) {
        EXPECT_EQ(CountIn(spawns, 390), n);
        EXPECT_EQ(static_cast<int>(spawns.size()), n);
        ExpectDropPositions(spawns, tx, ty);
    };
}

std::function<void(const std::vector<Spawn>&, int32_t, int32_t)> GroundShotsAt(std::vector<int32_t> xs) {
    std::sort(xs.begin(), xs.end());
    return [xs](const std::vector<Spawn>& spawns, int32_t, int32_t) { EXPECT_EQ(Xs(spawns, 400), xs); };
}

// The heroine stands at x 1600 when an attack begins.
const AttackCase kAttackCases[] = {
    {"Volley", 250, false, 161, FallingShots(4)},
    {"VolleyWeak", 250, true, 161, FallingShots(8)},
    {"Bursts", 280, false, 181, FallingShots(15)},
    {"BurstsWeak", 280, true, 181, FallingShots(24)},
    {"AimedDrops", 260, false, 97,
     [](const std::vector<Spawn>& spawns, int32_t, int32_t) {
         ASSERT_EQ(CountIn(spawns, 390), 16);
         for (const Spawn& s : spawns) {
             EXPECT_GE(s.x, 1600 - 640);
             EXPECT_LT(s.x, 1600 + 640);
         }
         for (size_t i = 1; i < spawns.size(); ++i) EXPECT_EQ(spawns[i].frame - spawns[i - 1].frame, 6);
     }},
    {"GroundRow", 290, false, 141, GroundShotsAt({320, 1280, 2240, 3200, 4160, 5120, 6080})},
    {"GroundRowWeak", 290, true, 141,
     GroundShotsAt({320, 1280, 2240, 3200, 4160, 5120, 6080, 6080, 5120, 4160, 2240, 1280, 320})},
    {"Spreading", 310, false, 111, GroundShotsAt({1600, 1280, 1920, 960, 2240})},
    {"SpreadingWeak", 310, true, 111,
     GroundShotsAt({1600, 1280, 1920, 960, 2240, 640, 2560, 320, 2880, 0, 3200})},
    {"Side", 320, false, 181,
     [](const std::vector<Spawn>& spawns, int32_t, int32_t) {
         ASSERT_EQ(spawns.size(), 1u);
         EXPECT_EQ(spawns[0].state, 410);
         EXPECT_EQ(spawns[0].x, -300 + 60);  // after its first step in
         EXPECT_EQ(spawns[0].y, 3520);
         EXPECT_EQ(spawns[0].facing, 1);
     }},
    {"SideWeak", 320, true, 181,
     [](const std::vector<Spawn>& spawns, int32_t, int32_t) {
         ASSERT_EQ(spawns.size(), 1u);
         EXPECT_EQ(spawns[0].state, 420);
     }},
};

class TreeAttack : public TreeTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(TreeAttack, SpawnsItsShotsAndEndsInTheNextPause) {
    const AttackCase& c = GetParam();
    BeforeAttack(c.attack);
    trunk->Hp = c.weak ? 4000 : 4001;
    const std::vector<Spawn> spawns = Run(c.frames, [&](int frame) {
        if (frame == 2) {
            EXPECT_EQ(trunk->State, c.attack);
        }
    });
    c.check(spawns, trunk->X, trunk->Y);
    for (const Spawn& s : spawns) {
        if (s.state < 410) {
            EXPECT_EQ(s.facing, trunk->Facing);
        }
    }
    // The chain's last row leads through 220 into the next pause in its
    // last frame.
    EXPECT_EQ(trunk->State, 240);
    EXPECT_EQ(trunk->StateTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Attacks, TreeAttack, ::testing::ValuesIn(kAttackCases),
                         [](const ::testing::TestParamInfo<AttackCase>& info) { return info.param.name; });

TEST_F(TreeTest, AimedGroundShotsFollowTheHeroineAndTheSideShotComesFromHerHalf) {
    BeforeAttack(300);
    const std::vector<Spawn> spawns = Run(181, [&](int frame) { heroine->X = 1000 + 10 * frame; });
    int shots = 0;
    for (const Spawn& s : spawns) {
        if (s.state != 400) continue;
        ++shots;
        EXPECT_EQ(s.x, 1000 + 10 * s.frame) << "frame " << s.frame;
    }
    EXPECT_EQ(shots, 6);
    ASSERT_EQ(trunk->State, 240);

    const struct {
        int32_t heroineX, x, facing;
    } sides[] = {{3199, -300, 1}, {3200, 6700, -1}};
    for (const auto& side : sides) {
        trunk->CCharacter::ChangeState(240);
        Frames(119);
        SeedGiving(70, 60);
        const std::vector<Spawn> arm = Run(1, [&](int) { heroine->X = side.heroineX; });
        ASSERT_EQ(arm.size(), 1u);
        EXPECT_EQ(arm[0].x, side.x + 60 * side.facing);
        EXPECT_EQ(arm[0].facing, side.facing);
    }
}

// --- hits -------------------------------------------------------------------------

TEST_F(TreeTest, AHitOnOneEyeCostsTheTrunkOnceAndGuardsBothEyes) {
    ToFight();
    CCharacterBossTreeEye* left = trunk->LeftEye();
    CCharacterBossTreeEye* right = trunk->RightEye();
    // One swing over both eyes: the second is reached already guarded.
    Striker wide(3000);
    wide.X = trunk->X;
    wide.Y = left->Y;
    sounds.clear();
    EXPECT_NE(wide.Strike(1, 100), nullptr);
    EXPECT_EQ(trunk->Hp, 7900);
    EXPECT_EQ(left->InvincibleTimer, 12);
    EXPECT_EQ(right->InvincibleTimer, 12);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 12), 3);  // the trunk's and each eye's
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 5);
    EXPECT_EQ(CEffect::GetInstance().m_shakeSpeedY, 5);
    EXPECT_EQ(wide.Strike(1, 100), nullptr);
    EXPECT_EQ(trunk->Hp, 7900);

    // Neither the pupil nor the mouth passes anything on.
    Pupil(right)->Damage(1, 100, 1, &wide);
    trunk->MouthPart()->Damage(1, 100, 1, &wide);
    EXPECT_EQ(trunk->Hp, 7900);
}

TEST_F(TreeTest, TheEyesTimersGoByTheBlowsTypeAndTheirCutTakesAPartOfARepeat) {
    ToFight();
    CCharacterBossTreeEye* left = trunk->LeftEye();
    Striker striker(100);
    striker.X = left->X;
    striker.Y = left->Y;
    const struct {
        AttackType type;
        int32_t invincible, damageCut;
    } cases[] = {{1, 12, 0}, {2, 1, 0}, {5, 1, 11}, {6, 18, 0}, {9, 2, 0}, {12, 6, 16}, {13, 6, 0}, {14, 22, 0}};
    for (const auto& c : cases) {
        for (CCharacter* eye : {static_cast<CCharacter*>(left), static_cast<CCharacter*>(trunk->RightEye())}) {
            eye->InvincibleTimer = 0;
            eye->DamageCutTimer = 0;
        }
        ASSERT_NE(striker.Strike(c.type, 10), nullptr) << c.type;
        EXPECT_EQ(left->InvincibleTimer, c.invincible) << c.type;
        EXPECT_EQ(trunk->RightEye()->DamageCutTimer, c.damageCut) << c.type;
    }

    // A repeat inside the cut: a tenth of a type-12 blow, a fifth of type 5.
    const struct {
        AttackType type;
        int32_t repeatLoss;
    } repeats[] = {{12, 10}, {5, 20}};
    for (const auto& r : repeats) {
        Frames(30);
        trunk->Hp = 8000;
        ASSERT_NE(striker.Strike(r.type, 100), nullptr);
        EXPECT_EQ(trunk->Hp, 7900);
        while (left->InvincibleTimer > 0) Frames(1);
        ASSERT_GT(left->DamageCutTimer, 0);
        ASSERT_NE(striker.Strike(r.type, 100), nullptr);
        EXPECT_EQ(trunk->Hp, 7900 - r.repeatLoss) << r.type;
    }
}

TEST_F(TreeTest, ThePupilsTurnTowardTheHeroine) {
    ToFight();
    CCharacter* pupil = Pupil(trunk->LeftEye());
    ASSERT_NE(pupil, nullptr);
    const struct {
        int32_t dx, dy;
        double rotation;
    } cases[] = {{0, -1000, 0.0}, {1000, 0, kPi / 2}, {-1000, 0, -kPi / 2}, {0, 1000, kPi}};
    for (const auto& c : cases) {
        heroine->X = pupil->X + c.dx;
        heroine->Y = pupil->Y + c.dy;
        pupil->DoAction();
        EXPECT_NEAR(pupil->Rotation, c.rotation, 1e-9) << c.dx << "," << c.dy;
    }
}

// --- the defeat -------------------------------------------------------------------

TEST_F(TreeTest, TheDefeatSinksBurstsAndClearsTheRoom620FramesAfterTheBlow) {
    // The clear saves the settings files: a folder of this run's own (test
    // runs of other checkouts share the temporary folder).
    const std::string folder = ::testing::TempDir() + "tq2_tree_clear_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    headless::SetFolder(folder);
    ToFight();
    trunk->ChangeState(280);
    Frames(2);
    ASSERT_GT(Minions(), 0);
    CCharacterBossTreeEye* left = trunk->LeftEye();
    CCharacter* leftPupil = Pupil(left);
    Striker striker(100);
    striker.X = left->X;
    striker.Y = left->Y;
    trunk->Hp = 50;
    sounds.clear();
    ASSERT_NE(striker.Strike(1, 100), nullptr);
    EXPECT_EQ(trunk->Hp, 0);
    EXPECT_EQ(trunk->State, 110);
    EXPECT_EQ(trunk->HitStop, 20);
    EXPECT_EQ(sounds, std::vector<int32_t>{18});
    EXPECT_EQ(PlayingMusicSlot(), -1);
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 30);
    EXPECT_EQ(CEffect::GetInstance().m_flashCount, 10);
    EXPECT_EQ(CEffect::GetInstance().m_flashState, 1);
    EXPECT_EQ(left->State, 110);
    EXPECT_EQ(trunk->RightEye()->State, 110);
    EXPECT_EQ(trunk->MouthPart()->State, 110);
    EXPECT_EQ(leftPupil->State, 0);
    // A second blow finds no eye to hit.
    EXPECT_EQ(striker.Strike(1, 100), nullptr);
    Frames(1);
    EXPECT_EQ(Minions(), 0) << "shots and pupils gone in the frame";
    EXPECT_EQ(left->Pupil(), nullptr);

    Frames(138);
    EXPECT_EQ(trunk->State, 110);
    Frames(1);  // 140 frames after the blow: 20 of hit-stop and 120
    EXPECT_EQ(trunk->State, 111);
    EXPECT_DOUBLE_EQ(trunk->Rotation, -0.1 + 0.05);
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 65535);

    // Sinking: a pixel a frame, swaying, 21 pieces of debris a frame, the
    // sound every sixth frame.
    const int32_t y = trunk->Y;
    sounds.clear();
    Frames(60);
    EXPECT_EQ(trunk->Y, y + 600);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 15), 10);
    EXPECT_EQ(FreshInFrame([](const CCharacter* a) { return a->State >= 260 && a->State <= 319; }), 21);
    EXPECT_TRUE(trunk->State == 111 || trunk->State == 112);

    Frames(439 - 201);
    EXPECT_NE(trunk->State, 113);
    // 440: the burst
    EXPECT_EQ(FreshInFrame([](const CCharacter* a) { return a->State == 220 && a->TeamMask == TEAM_NOBODY; }), 2001);
    EXPECT_EQ(trunk->State, 113);
    EXPECT_EQ(trunk->LeftEye(), nullptr) << "the parts are gone";
    EXPECT_EQ(trunk->RightEye(), nullptr);
    EXPECT_EQ(trunk->MouthPart(), nullptr);
    EXPECT_EQ(CEffect::GetInstance().m_flashCount, 1);
    EXPECT_EQ(CEffect::GetInstance().m_flashHold, 30);
    EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 0);

    Frames(179);
    EXPECT_EQ(trunk->State, 113);
    Frames(1);  // 620: the room's clear
    EXPECT_EQ(trunk->State, 114);
    EXPECT_EQ(PlayingMusicSlot(), 5);
    EXPECT_EQ(Game().m_clearFlags[0] & (1 << Game().m_difficulty), 1 << Game().m_difficulty);
    Frames(300);
    EXPECT_EQ(trunk->State, 115);
}

TEST_F(TreeTest, APartThatGoesLeavesNoDanglingLink) {
    ToFight();
    // The left eye and the mouth go in mid-fight; the pupil of the left eye
    // loses its parent.
    CCharacter* orphan = Pupil(trunk->LeftEye());
    trunk->LeftEye()->ChangeState(0);
    trunk->MouthPart()->ChangeState(0);
    Frames(1);
    EXPECT_EQ(trunk->LeftEye(), nullptr);
    EXPECT_EQ(trunk->MouthPart(), nullptr);
    EXPECT_EQ(orphan->Links[0], nullptr);
    orphan->Damage(1, 100, 1, nullptr);
    EXPECT_EQ(trunk->Hp, 8000);

    // The fight and the defeat go on with the right eye alone.
    Striker striker(100);
    striker.X = trunk->RightEye()->X;
    striker.Y = trunk->RightEye()->Y;
    ASSERT_NE(striker.Strike(1, 100), nullptr);
    EXPECT_EQ(trunk->Hp, 7900);
    trunk->Hp = 1;
    Frames(12);
    ASSERT_NE(striker.Strike(1, 100), nullptr);
    EXPECT_EQ(trunk->State, 110);
    Frames(20 + 120 + 300 + 1);
    EXPECT_EQ(trunk->State, 113);
    EXPECT_EQ(trunk->RightEye(), nullptr);
    EXPECT_EQ(Minions(), 0);
}

// --- retries ----------------------------------------------------------------------

class TreeRetry : public TreeTest {
protected:
    // A retry from the room: nothing of the old tree is left, read or drawn
    // (the sanitizer build watches); a tree in the list is the room's new one.
    void RetryAndPlay() {
        Game().m_heroine = 2;
        Game().m_continuePointId = kRoom;
        Game().m_continues = 3;
        Game().RetryStage();
        PlayFrames(3);
        EXPECT_EQ(CLifebarController::GetInstance().m_bossBar, nullptr);
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x1020) {
                EXPECT_TRUE(a->State >= 230 && a->State <= 233 && a->StateTimer <= 3) << a->State;
            }
        }
        DrawFrame();
    }
    static void DrawFrame() { List().DrawAll(); }
};

TEST_F(TreeRetry, InTheMiddleOfAnAttack) {
    BeforeAttack(280);
    Frames(30);
    ASSERT_GT(Minions(), 0);
    RetryAndPlay();
}

TEST_F(TreeRetry, WhileTheTreeSinks) {
    ToFight();
    trunk->Damage(1, trunk->Hp, 1, nullptr);
    Frames(200);
    ASSERT_TRUE(trunk->State == 111 || trunk->State == 112);
    RetryAndPlay();
}

}  // namespace
