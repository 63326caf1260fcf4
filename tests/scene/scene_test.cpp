// A sandbox: blocks and actors built from kinds, run for some frames and
// drawn through the headless device with the generated art.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/my_input.h"
#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "game/loader_texture_list.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/random.h"

namespace {

class Scene : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        headless::SetNow(1000);
        m_folder = std::filesystem::temp_directory_path() / ("tq2_scene_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        headless::SetFolder(m_folder.string());
        ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
        ASSERT_TRUE(InitGraphics());
        // The sheets the actor tables draw from.
        for (const LoaderTextureEntry& e : LoaderTextureList) {
            bool used = e.slot == 1;
            for (const MotionFamily& f : kMotionFamilies) {
                for (int i = 0; i < f.table->count && !used; ++i) used = f.table->rows[i].words[28] == e.slot;
            }
            if (used) {
                ASSERT_TRUE(LoadTexture(e.slot, e.resourceId, e.size)) << e.slot;
            }
        }
        Game().m_frameCount = 0;
    }
    void TearDown() override {
        Game().m_characters.DeleteAll();
        Game().m_stageControl.SetStage(0);
        ReleaseGraphics();
        std::filesystem::remove_all(m_folder);
    }

    static CGameMain& Game() { return GetGameMain(); }
    CCharacter* Add(CharacterKind kind, int32_t x, int32_t y) {
        CCharacter* a = CreateCharacter(kind);
        EXPECT_NE(a, nullptr) << kind;
        if (!a) return nullptr;
        a->X = x;
        a->Y = y;
        Game().m_characters.AddTail(a);
        a->Update();  // the half-cell kinds settle, as the stage's map building does
        return a;
    }
    // One picture of the main list on black.
    void Draw() {
        g_pD3DDevice->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
        g_pD3DDevice->BeginScene();
        Game().m_characters.DrawAll();
        g_pD3DDevice->EndScene();
        g_pD3DDevice->Present();
    }
    uint32_t Pixel(int x, int y) const {
        return headless::LastFrame()[static_cast<size_t>(y) * headless::LastFrameWidth() + x] & 0xFFFFFFu;
    }
    void Screenshot(const char* name) const {
        const std::string path = std::string(TQ2_SCENE_OUT) + "/scene_" + name + ".png";
        EXPECT_TRUE(plat::WritePngFile(path, headless::LastFrame().data(), headless::LastFrameWidth(),
                                       headless::LastFrameHeight()));
    }

    std::filesystem::path m_folder;
};

// The ground of the plain with its slopes, fortress tiles and a belt; the
// art of every terrain row sits where its solid shape is.
TEST_F(Scene, TerrainPicturesFollowTheirSolidShapes) {
    // Cells centred at x = 320 + 640 c, y 4160 (screen rows 384..447 px).
    const CharacterKind ground[] = {0x4011, 0x4020, 0x4022, 0x4021, 0x4023, 0x4020, 0x4100, 0x4101, 0x4900, 0x4901};
    for (int c = 0; c < 10; ++c) Add(ground[c], 320 + 640 * c, 4160);
    for (int c = 0; c < 10; ++c) Add(c == 2 || c == 4 ? 0x4021 : 0x4010, 320 + 640 * c, 4800);
    Add(0x4024, 320 + 640 * 2, 2880);
    Add(0x4110, 320 + 640 * 7, 2880);
    Add(0x4913, 320 + 640 * 8, 2880);
    Draw();
    Screenshot("terrain");

    // Above every flat or sloped top the picture is empty (black), on and
    // below it filled: a column in the middle of each cell.
    for (int c = 0; c < 6; ++c) {
        const CCharacter* block = Game().m_characters.GetAt(c + 1);
        const CCharacterMotion& r = block->CurrentRow();
        const int32_t p = block->X;  // the cell's centre column
        const int32_t lo = block->X + r.SolidLeft, hi = block->X + r.SolidRight;
        const int32_t top = block->Y + r.SolidTopLeft + (r.SolidTopRight - r.SolidTopLeft) * (p - lo) / (hi - lo);
        const int px = p / 10, surface = top / 10;
        SCOPED_TRACE(testing::Message() << "cell " << c << " surface " << surface);
        EXPECT_EQ(Pixel(px, surface - 1), 0u);
        EXPECT_NE(Pixel(px, surface + 1), 0u);
    }
    // The two belt tiles show one phase: their pixel rows match.
    for (int y = 384; y < 416; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_EQ(Pixel(512 + 16 + x, y), Pixel(576 + 16 + x, y) ) << x << "," << y;
    }
}

// Particles and sparks over the ground after some frames.
TEST_F(Scene, EffectsRunAndDraw) {
    for (int c = 0; c < 10; ++c) Add(0x4010, 320 + 640 * c, 4160);
    CCharacter* spark = Add(0x3002, 1600, 3000);
    for (int32_t state : {430, 440, 450}) {
        CCharacter* boom = CreateCharacter(0x3000);
        boom->ChangeState(state);
        boom->X = 1600 + 1200 * ((state - 420) / 10);
        boom->Y = 2400;
        Game().m_characters.AddTail(boom);
    }
    plat::SeedRandom(5);
    for (int i = 0; i < 12; ++i) SpawnRandomActor4(260 + 10 * (i % 6), 1, 4000, 5000, 2000, 2400, -40, 40, -120, -40);
    for (int frame = 0; frame < 6; ++frame) {
        Game().m_characters.UpdateAll();
        ++Game().m_frameCount;
    }
    Draw();
    Screenshot("effects");
    EXPECT_TRUE(Game().m_characters.Contains(spark));
    // The additive spark brightens the black behind it.
    EXPECT_NE(Pixel(150, 290), 0u);
    for (int frame = 0; frame < 40; ++frame) Game().m_characters.UpdateAll();
    EXPECT_FALSE(Game().m_characters.Contains(spark));
}

// A cell of a stage's placement map: its actor at the cell's centre.
CCharacter* Place(CharacterKind kind, int c, int r, bool halfLower = false) {
    CCharacter* a = CreateCharacter(kind);
    EXPECT_NE(a, nullptr) << std::hex << kind;
    if (!a) return nullptr;
    a->X = c * 640 - 2880;
    a->Y = r * 640 - 2880 + (halfLower ? 320 : 0);
    GetGameMain().m_characters.AddTail(a);
    return a;
}

void ScrollAll(int32_t dx, int32_t dy) {
    for (CCharacterList::Walk w(GetGameMain().m_characters); CCharacter* a = w.Next();) a->ScrollBy(dx, dy);
}

// The plain's boss room with a sun: sky, clouds, mountains, trees over the
// ground; then scrolled as the camera would in a stage part: the sun stays,
// the far layers move less than the ground.
TEST_F(Scene, PlainScenery) {
    for (int c = 0; c < 20; ++c) {
        Place(0x4020, c, 11);
        Place(0x4021, c, 12);
        for (int r = 13; r < 18; ++r) Place(c % 2 && c < 15 && c > 0 ? 0x4011 : 0x4010, c, r);
    }
    Place(0x8020, 0, 0);
    Place(0x8030, 0, 5);
    Place(0x8031, 0, 7);
    Place(0x8040, 0, 8);
    Place(0x8041, 0, 9);
    Place(0x8010, 5, 11);
    CCharacter* tree = Place(0x8010, 14, 11);
    CCharacter* sun = Place(0x8050, 12, 6);
    for (int frame = 0; frame < 100; ++frame) Game().m_characters.UpdateAll();
    Draw();
    Screenshot("plain_scenery");
    // The sun, added to the sky, is brighter than the sky beside it.
    auto brightness = [&](int x, int y) {
        const uint32_t c = Pixel(x, y);
        return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
    };
    EXPECT_GT(brightness(sun->X / 10, sun->Y / 10), brightness(sun->X / 10 + 60, sun->Y / 10) + 60);
    const uint32_t treePixel = Pixel(tree->X / 10, tree->Y / 10 - 100);
    EXPECT_NE(Pixel(320, 20), 0u);  // the sky fills the top
    ScrollAll(1200, 200);
    Draw();
    Screenshot("plain_scenery_scrolled");
    EXPECT_GT(brightness(sun->X / 10, sun->Y / 10), brightness(sun->X / 10 + 60, sun->Y / 10) + 60);
    EXPECT_EQ(sun->X, 12 * 640 - 2880);
    EXPECT_EQ(tree->X, 14 * 640 - 2880 - 1200);  // with the blocks
    EXPECT_EQ(Pixel(tree->X / 10, tree->Y / 10 - 100), treePixel);
}

// The forest's boss room: the four forest layers in their rows, the water in
// front of a figure standing in it; then scrolled.
TEST_F(Scene, ForestScenery) {
    for (int c = 0; c < 20; ++c) {
        Place(0x4050, c, 11);
        for (int r = 12; r < 18; ++r) Place(0x4041, c, r);
    }
    CCharacter* sky = nullptr;
    for (int c : {3, 13}) {
        sky = Place(0x8060, c, 0);
        Place(0x8070, c, 1);
        Place(0x8080, c, 2);
        Place(0x8090, c, 3);
    }
    for (int c = 4; c < 16; ++c) {
        Place(0x8111, c, 12);
        for (int r = 13; r < 18; ++r) Place(0x8112, c, r);
    }
    // A figure at the heroine's layer, half in the front water.
    const CCharacter* tree = CreateCharacter(0x8010);
    const CCharacterMotion& look = tree->CurrentRow();
    CCharacter* figure = Game().m_characters.GetAt(1)->SpawnEffect(
        2600, 4800, 152, 0.0, 1.0, 1.0, 255, 255, 255, 0, 255, 0, 0.0, 0.0, 10000, look.SheetX, look.SheetY,
        look.SpriteLeft, look.SpriteRight, look.SpriteTop, look.SpriteBottom, look.Texture);
    delete tree;
    ASSERT_NE(figure, nullptr);
    for (int frame = 0; frame < 45; ++frame) Game().m_characters.UpdateAll();
    Draw();
    Screenshot("forest_scenery");
    // The four layers read apart down the screen: tree tops, sky, far
    // forest, undergrowth.
    const uint32_t bands[] = {Pixel(100, 40), Pixel(100, 110), Pixel(100, 200), Pixel(100, 340)};
    for (int i = 0; i < 3; ++i) EXPECT_NE(bands[i], bands[i + 1]) << i;
    // The front water covers the figure's lower part at alpha 192: the
    // figure still shows through it.
    EXPECT_NE(Pixel(260, 456), Pixel(100, 456));
    const uint32_t treeTops = Pixel(300, 40);
    ScrollAll(2000, 320);
    Draw();
    Screenshot("forest_scenery_scrolled");
    // The tree tops (layer 0) went 200 px left and 32 up with the ground,
    // the sky (1/8) 4 up.
    EXPECT_EQ(Pixel(100, 8), treeTops);
    EXPECT_EQ(sky->Y, 0 * 640 - 2880 - 40);
}

// The three heroines standing on the ground, and the player base's
// scene rows 810-835 drawn at their anchors (rows 824-827 draw nothing: she
// is inside the hut).
TEST_F(Scene, HeroinesAndTheSceneRows) {
    Game().m_stageControl.SetStage(1);  // her stage's edges hold her
    for (int c = 0; c < 10; ++c) Add(0x4010, 320 + 640 * c, 4480);
    for (int32_t kind = 1; kind <= 3; ++kind) {
        CCharacter* h = Add(kind, 600 + 1500 * kind, 3000);
        ASSERT_NE(h, nullptr);
        for (int frame = 0; frame < 40; ++frame) h->Update();
        EXPECT_EQ(h->State / 10, 23);  // standing (Ironclaw: on to 231)
        EXPECT_EQ(h->Y, 4480 - 320 - 289);
    }
    Draw();
    Screenshot("heroines");
    EXPECT_NE(Pixel(210, 385), 0u);  // Luka's figure, at her waist

    Game().m_characters.DeleteAll();
    int i = 0;
    for (int32_t row = 810; row <= 835; ++row) {
        if (row > 813 && row < 820) continue;
        CCharacter* h = CreateCharacter(1);
        h->State = row;
        h->X = 640 + 1280 * (i % 5);
        h->Y = 640 + 1200 * (i / 5);
        Game().m_characters.AddTail(h);
        ++i;
    }
    Draw();
    Screenshot("scene_rows");
    // A scene row shows its picture around its anchor; the hut rows nothing.
    EXPECT_NE(Pixel(54, 54), 0u);                     // 810 at (640, 640)
    EXPECT_EQ(Pixel(64 + 128 * 3 - 10, 184 - 10), 0u);  // 824 at (4480, 1840)
}

// Ironclaw standing, striking and dashing on the ground, keys through the
// input: her picture carries her state's number, her swing shows over the
// strike and the dash leaves afterimages behind her.
TEST_F(Scene, IronclawStandsStrikesAndDashes) {
    Game().m_stageControl.SetStage(1);
    for (int c = 0; c < 10; ++c) Add(0x4010, 320 + 640 * c, 4480);
    CMyInput& input = GetMyInput();
    input.m_hWnd = g_hWnd;
    CCharacter* h = Add(2, 1600, 3000);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            input.Update();
            Game().m_characters.UpdateAll();
            ++Game().m_frameCount;
        }
    };
    auto key = [&](InputRow row, bool down) { input.m_keyTable[input.m_keyBindings[static_cast<int>(row)]] = down; };
    frames(40);
    ASSERT_EQ(h->State / 10, 23);
    Draw();
    Screenshot("ironclaw_stand");
    EXPECT_NE(Pixel(170, 387), 0u);  // beside her anchor, 29 px above the ground at 416

    key(InputRow::Button2, true);
    frames(3);
    key(InputRow::Button2, false);
    frames(2);  // the swing's picture after its three blank frames
    ASSERT_EQ(h->State / 10, 29);
    Draw();
    Screenshot("ironclaw_attack");

    frames(20);
    key(InputRow::Right, true);
    key(InputRow::Button3, true);
    frames(10);
    ASSERT_EQ(h->State / 2, 382 / 2);
    int afterimages = 0;
    for (CCharacterList::Walk w(Game().m_characters); CCharacter* a = w.Next();) afterimages += a->Kind == 0x3000 && a->State == 160;
    EXPECT_GT(afterimages, 0);
    Draw();
    Screenshot("ironclaw_dash");
    key(InputRow::Right, false);
    key(InputRow::Button3, false);
}

}  // namespace

// --- attack effects -----------------------------------------------------------

class Shots : public Scene {
protected:
    CCharacter* Shot(int32_t state, int32_t x, int32_t y, int32_t vx = 0, int32_t vy = 0, int32_t facing = 1) {
        CCharacter* a = CreateCharacter(0x2000);
        a->X = x;
        a->Y = y;
        a->Vx = vx;
        a->Vy = vy;
        a->Facing = facing;
        a->TeamMask = TEAM_ENEMY;
        Game().m_characters.AddTail(a);
        a->ChangeState(state);
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Game().m_characters.UpdateAll();
            ++Game().m_frameCount;
        }
    }
    void Ground() {
        for (int c = 0; c < 10; ++c) Add(0x4010, 320 + 640 * c, 4480);
    }
};

// The tree's shots: dropping, fruit and its pieces, the seed with its thorn
// and the stalk tiled down to the ground, and the branch arm at scale 2.
TEST_F(Shots, TheTreesShotsInFlight) {
    Ground();
    plat::SeedRandom(3);
    Shot(380, 400, 800);
    CCharacter* fruit = Shot(390, 900, 800);
    for (int i = 0; i < 3; ++i) Shot(393 + i, 700 + 200 * i, 2000, 10 * i - 10, -60);
    CCharacter* seed = Shot(400, 1800, 3000);
    Frames(2);
    seed->ChangeState(402);
    CCharacter* thorn = seed->BackLinks[0];
    ASSERT_NE(thorn, nullptr);
    Frames(10);  // the thorn rises 200 an update
    CCharacter* arm = Shot(410, 5200, 3000);
    arm->ChangeState(413);
    Shot(411, 5200, 1600, 0, 0, -1)->ScaleX = 2.0;
    Frames(1);
    fruit->ColorA = 255;
    Draw();
    Screenshot("shots_tree");
    // The stalk's picture runs unbroken from under the head to the ground.
    const int sx = thorn->X / 10, top = thorn->Y / 10 + 32;
    ASSERT_LT(top, 300);
    for (int y = top; y < 380; y += 7) EXPECT_NE(Pixel(sx, y), 0u) << y;
}

// Arrows (the straight one pointing along its facing, the lobbed one turned
// along its path), spit, the lizardman's weapon, web, the fountain's shots,
// the splash, the fireball and the elf leader's shots.
TEST_F(Shots, TheOtherShotsInFlight) {
    Ground();
    Shot(430, 600, 600, 60, 0, 1);
    Shot(430, 1600, 900, -60, 0, -1);
    Shot(440, 2400, 600, 60, -60);
    Shot(440, 3200, 600, -60, 40);
    Shot(450, 4000, 600, 40, -40);
    Shot(460, 4800, 600, 20, -30);
    Shot(470, 5600, 600);
    Shot(480, 800, 2200);
    Shot(488, 1800, 2200);
    Shot(510, 2800, 2200, 30, 0);
    Shot(520, 4000, 2200);
    Shot(560, 5200, 2200);
    Shot(600, 800, 3600);
    Shot(610, 2000, 3600);
    Shot(630, 3200, 3600, 30, 0);
    Shot(650, 4200, 3400, 40, 40);
    Shot(660, 5000, 3400, -40, -40);
    Shot(670, 5800, 3400, 0, -1);
    Frames(3);
    Draw();
    Screenshot("shots");
}

// The heroines' attack objects on a heroine, each in a row that
// shows its picture, placed by its first update as its owner's state wants.
TEST_F(Shots, TheHeroinesObjectsOnAHeroine) {
    struct Case {
        int32_t row, ownerState;
    } cases[] = {
        {231, 290}, {241, 300}, {251, 310}, {260, 381}, {270, 383}, {280, 385},
        {290, 387}, {300, 401}, {321, 290}, {331, 290}, {341, 300}, {351, 310},
        {361, 381}, {371, 431}, {372, 432}, {373, 433}, {374, 434},
    };
    int i = 0;
    for (const Case& c : cases) {
        CCharacter* her = CreateCharacter(1);
        ASSERT_NE(her, nullptr);
        her->X = 600 + 1000 * (i % 6);
        her->Y = 900 + 1500 * (i / 6);
        her->Vy = -100;  // the climb streak runs along her step
        Game().m_characters.AddTail(her);
        CCharacter* a = CreateCharacter(0x2000);
        a->X = her->X;
        a->Y = her->Y;
        a->Facing = her->Facing;
        a->DrawLayer = her->DrawLayer + 1;
        a->ChildList(1).AddTail(her);
        Game().m_characters.AddTail(a);
        a->ChangeState(c.row);
        her->State = c.ownerState;
        a->Update();
        her->State = 230;  // drawn standing
        EXPECT_EQ(a->X, her->X) << c.row;
        ++i;
    }
    Draw();
    Screenshot("heroine_objects");
}

// --- small enemies --------------------------------------------------------------

namespace {

// The small enemies on the ground and in the air around a heroine:
// waiting, attacking and shooting, hurt, defeated; the pendulum mid-swing and
// the weight mid-drop on its rope.
class Enemies : public Scene {
protected:
    void SetUp() override {
        Scene::SetUp();
        Game().m_stageControl.SetStage(1);
        for (int c = 0; c < 10; ++c) Add(0x4010, 320 + 640 * c, 4480);
        her = Add(1, 3200, 3000);
        Game().m_player = her;
        for (int frame = 0; frame < 30; ++frame) her->Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Game().m_characters.UpdateAll();
            ++Game().m_frameCount;
        }
    }
    // Every enemy of the list, in list order.
    std::vector<CCharacter*> Enemies_() {
        std::vector<CCharacter*> found;
        for (CCharacterList::Walk w(Game().m_characters); CCharacter* a = w.Next();) {
            if (a->TeamMask == TEAM_ENEMY && a->Kind >= 0x1000 && a->Kind != 0x2000) found.push_back(a);
        }
        return found;
    }

    CCharacter* her = nullptr;
};

constexpr int32_t kGroundTop = 4160;

TEST_F(Enemies, OnTheGround) {
    const CharacterKind kinds[] = {0x1041, 0x1042, 0x1111, 0x1115, 0x1123, 0x1125};
    for (int i = 0; i < 6; ++i) Add(kinds[i], 400 + 1100 * i, kGroundTop - 289);
    CCharacter* spikes = Add(0x4920, 2500, kGroundTop - 320);
    Frames(2);
    Draw();
    Screenshot("enemies_ground_waiting");
    EXPECT_EQ(spikes->State, 260);
    EXPECT_NE(Pixel(250, 412), 0u);  // the spikes' strip on the ground

    Frames(44);  // the spitter spits, the walker walks, the dasher charges
    Draw();
    Screenshot("enemies_ground_attacking");

    for (CCharacter* e : Enemies_()) {
        e->InvincibleTimer = 0;
        e->Damage(15, 1, 1, her);
        e->HitStop = 0;
    }
    Frames(1);
    Draw();
    Screenshot("enemies_ground_hurt");

    for (CCharacter* e : Enemies_()) e->ChangeState(STATE_DEFEAT);
    Frames(8);
    Draw();
    Screenshot("enemies_ground_defeated");
}

TEST_F(Enemies, InTheAir) {
    CCharacter* bomber = Add(0x1011, 3200 + 700, 1600);
    Add(0x1012, 400, 1200);
    Add(0x1081, 1600, 1200);
    Add(0x1091, 5200, 2000);
    CCharacter* pivot = Add(0x1142, 4800, 300);
    CCharacter* anchor = Add(0x1151, 6000, 600);
    Frames(2);
    Draw();
    Screenshot("enemies_air_waiting");

    Frames(30);  // the bomber over her drops its bomb; the pendulum swings, the weight drops
    EXPECT_GE(bomber->State, 234);
    Draw();
    Screenshot("enemies_air_attacking");
    // The rope runs from the anchor down to the falling weight.
    CCharacter* weight = anchor->BackLinks[0];
    ASSERT_NE(weight, nullptr);
    EXPECT_GT(weight->Y, anchor->Y + 1000);
    EXPECT_NE(Pixel(600, (anchor->Y + weight->Y) / 20), 0u);
    // The blade's picture is the rod's end, 192 px from the pivot.
    const double r = pivot->Rotation;
    EXPECT_NE(Pixel(480 + static_cast<int>(192 * std::sin(r)), 62 - static_cast<int>(192 * std::cos(r))), 0u);

    Frames(40);  // the diver dives, the spider shoots
    Draw();
    Screenshot("enemies_air_shooting");

    for (CCharacter* e : Enemies_()) {
        if (e->CurrentRow().HurtBox[0] == 0) continue;
        e->InvincibleTimer = 0;
        e->Damage(15, 1, 1, her);
        e->HitStop = 0;
    }
    Frames(1);
    Draw();
    Screenshot("enemies_air_hurt");

    for (CCharacter* e : Enemies_()) {
        if (e != pivot && e != anchor && e != weight && e->Links[0] != pivot) e->ChangeState(STATE_DEFEAT);
    }
    Frames(10);
    Draw();
    Screenshot("enemies_air_defeated");
}

// The stage enemies of the forest and the fortress on the ground around her:
// the four flowers, the two archers and the three lizardmen waiting,
// attacking, hurt and defeated.
TEST_F(Enemies, FlowersArchersAndLizardmen) {
    her->Hp = her->MaxHp = 100000;
    const CharacterKind kinds[] = {0x1001, 0x1002, 0x1003, 0x1004, 0x1031, 0x1032, 0x1051, 0x1052, 0x1053};
    for (int i = 0; i < 9; ++i) {
        const bool flower = kinds[i] < 0x1010;
        Add(kinds[i], 300 + 720 * i + (i >= 4 ? 400 : 0), kGroundTop - (flower ? 180 : 289));
    }
    Frames(2);
    Draw();
    Screenshot("stage_enemies_waiting");
    EXPECT_NE(Pixel(30, 400), 0u);  // the ambush lying on the ground

    Frames(33);  // the archers draw, the lizardmen wind up and swing
    Draw();
    Screenshot("stage_enemies_attacking");

    for (CCharacter* e : Enemies_()) {
        if (e->CurrentRow().HurtBox[0] == 0) continue;
        e->InvincibleTimer = 0;
        e->Damage(15, 1, 1, her);
        e->HitStop = 0;
    }
    Frames(1);
    Draw();
    Screenshot("stage_enemies_hurt");

    int i = 0;
    for (CCharacter* e : Enemies_()) e->Damage(++i % 2 ? 1 : 7, 1000, 1, her);
    Frames(12);
    Draw();
    Screenshot("stage_enemies_defeated");
}

// The hut releasing a lizardman at its door, then destroyed into its ruins
// with debris and the last lizardman in the door; the scene hut and the
// props beside it.
TEST_F(Enemies, TheHouses) {
    her->Hp = her->MaxHp = 100000;
    CCharacter* hut = Add(0x1061, 1400, 0);
    Add(0x1062, 4600, 0);
    Add(0x1063, 6000, 0);
    Add(0x1070, 3100, 0);
    Add(0x1071, 3700, 0);
    Add(0x1072, 6300, 0);
    Frames(104);
    Draw();
    Screenshot("house_releasing");
    EXPECT_EQ(hut->State, 231);
    EXPECT_NE(Pixel(140, 384), 0u);  // the hut stands on the ground

    hut->Damage(1, 800, 1, her);
    Frames(6);
    Draw();
    Screenshot("house_ruins");
    EXPECT_EQ(hut->State, 110);
}

// The capture: the holder and its partner, whose strip reaches down to the
// heroine as the holder lifts her.
TEST_F(Enemies, TheCaptureLift) {
    her->State = 810;  // she hangs where the lift holds her
    CCharacter* holder = CreateCharacter(0x1051);
    Game().m_characters.AddTail(holder);
    holder->ChangeState(310);
    holder->X = 3900;
    holder->Y = 0;
    holder->Facing = -1;
    holder->DropToGround();
    her->Y = holder->Y + 1200;
    Frames(240 + 60);
    Draw();
    Screenshot("capture_lift");
    EXPECT_EQ(her->Y, holder->Y + 1200 - 5 * 61);
    CCharacter* partner = holder->ChildList2->GetAt(1);
    EXPECT_EQ(partner->CurrentRow().SpriteBottom, (her->Y - partner->Y) / 10);
}

}  // namespace

// The elf leader facing a heroine: each attack at its fullest, the defeat's
// hop and the scene poses. Its picture stands at its place.
class ElfLeaderScene : public Enemies {
protected:
    void SetUp() override {
        Enemies::SetUp();
        her->X = 1600;
        leader = Add(0x1130, 5000, kGroundTop - 289);
        Game().m_boss = leader;
        her->BlinkTimer = 100000;  // the shots pass through her
    }
    void Shot(int32_t attack, int frames, const char* name) {
        leader->X = 5000;
        leader->ChangeState(attack);
        Frames(frames);
        Draw();
        Screenshot(name);
        // Its picture (32 x 50 px around its place) is drawn.
        EXPECT_NE(Pixel(leader->X / 10 + 8, leader->Y / 10 + 12), 0u) << name;
    }
    CCharacter* leader = nullptr;
};

TEST_F(ElfLeaderScene, ItsAttacksAndDefeat) {
    Shot(220, 2, "elf_leader_standing");
    Shot(240, 40, "elf_leader_straight_shot");
    Shot(260, 44, "elf_leader_jump");
    Shot(280, 45, "elf_leader_lob");
    Shot(300, 82, "elf_leader_volley");
    Shot(320, 30 + 38 + 6 * 14 + 2, "elf_leader_hover_volley");
    leader->Y = kGroundTop - 289;
    leader->ChangeState(220);
    Frames(2);
    leader->Hp = 1;
    leader->Damage(13, 100, 1, her);
    Frames(54);
    Draw();
    Screenshot("elf_leader_defeat_hop");
    Frames(60);
    EXPECT_EQ(leader->State, 122);
    Shot(124, 5, "elf_leader_scene_speaking");
}
