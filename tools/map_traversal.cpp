#include "tools/map_traversal.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/my_input.h"
#include "game/game_main.h"
#include "stage/stage_data_control.h"

namespace {

constexpr int32_t kCell = 640;
constexpr int32_t kCellOrigin = 2880;  // as the stage builds: cell (5, 5) has its centre at (320, 320)
constexpr int32_t kScreenWidth = 6400;
constexpr int32_t kHeld = 3200;         // the camera holds her at this screen x
constexpr int32_t kScrollY = 320;       // the camera's height wherever she stands on a part's ground
constexpr int32_t kPitY = 6400;         // screen y of the pit
// The terrain in the solid tests: the cells this far either side of hers,
// more than she can touch in a frame (her body spans 240 x 490, she moves
// less than 200 a frame and a slope reaches into the cell below).
constexpr int32_t kWindowColumns = 2, kWindowRows = 3;
constexpr int32_t kStartX = 600, kStartY = 2000;
constexpr int32_t kJumpLimit = 400;     // frames of one jump before it counts as lost
constexpr int32_t kWalkLimit = 2000;    // frames of one walk
constexpr int32_t kRunUp = 3;           // walking frames before a jump from a walk ..
constexpr int32_t kRunUpDistance = 110; // .. which take her this far (Luka, Mimi)
// The landings from a window's take-off places lie this close together.
constexpr int32_t kSamePlaceX = 400, kSamePlaceY = 320;
// Standing places this close in height lie on the same ground.
constexpr int32_t kSameGround = 120;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

int32_t ColumnOf(int32_t worldX) { return (worldX + kCellOrigin + kCell / 2) / kCell; }
int32_t RowOf(int32_t worldY) { return (worldY + kCellOrigin + kCell / 2) / kCell; }

// --- the world: the part's terrain and one heroine, stepped frame by frame ---

class World {
public:
    World(const StageMaps& maps, int32_t heroine, const TraversalOptions& options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new heroine at (x, y), dropped to the ground, after one frame
    // without input. False when she does not stand there.
    bool Place(int32_t x, int32_t y);
    enum Outcome { Going, Dead, Exit };
    Outcome Step(TraversalInput input);
    bool Standing() const;
    // In a jump or a fall.
    bool Airborne() const { return In(m_her->State, 270, 283); }
    TraversalPlace Where() const { return {m_her->X + m_scrollX, m_her->Y + kScrollY}; }
    int64_t frames = 0;

private:
    enum Role { Solid, Belt, Spikes, ExitBox, Other };
    struct Piece {
        std::unique_ptr<CCharacter> actor;
        int32_t worldX, worldY;
        int32_t row;
        Role role;
    };
    void Follow();
    void SetWindow(bool force);
    void SetInput(TraversalInput input);

    const StageMaps& m_maps;
    int32_t m_kind;
    TraversalOptions m_options;
    int32_t m_width;  // world units
    std::vector<std::vector<Piece>> m_columns;
    std::unique_ptr<CCharacter> m_her;
    int32_t m_scrollX = 0;
    int32_t m_windowLo = -1, m_windowHi = -1, m_rowLo = 0, m_rowHi = -1;
};

World::World(const StageMaps& maps, int32_t heroine, const TraversalOptions& options)
    : m_maps(maps), m_kind(heroine), m_options(options), m_width((maps.terrain.columns - 10) * kCell) {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
    game.m_player = nullptr;
    game.m_stageControl.SetStage(maps.id);
    if (CStageData* stage = game.m_stageControl.GetCurrentStage()) stage->m_scrollY = kScrollY;
    m_columns.resize(maps.terrain.columns);
    // Built as the stage builds: each column bottom-up, one update at once.
    for (int32_t c = 0; c < maps.terrain.columns; ++c) {
        for (int32_t r = maps.terrain.rows - 1; r >= 0; --r) {
            const int32_t cell = maps.terrain.At(c, r);
            if (cell == 0) continue;
            std::unique_ptr<CCharacter> actor(CreateCharacter(cell & kCellKindMask));
            if (!actor) continue;
            const int32_t x = c * kCell - kCellOrigin + ((cell & kCellHalfRight) ? kCell / 2 : 0);
            const int32_t y = r * kCell - kCellOrigin + ((cell & kCellHalfLower) ? kCell / 2 : 0);
            actor->X = x;
            actor->Y = y - kScrollY;
            actor->MapCellX = c;
            actor->MapCellY = r;
            actor->Update();
            const int32_t kind = cell & kCellKindMask;
            Role role = Other;
            if (kind == 0x4920 || kind == 0x4921) role = Spikes;
            else if (In(kind, 0x4800, 0x48FF)) role = ExitBox;
            else if (In(actor->State, 200, 327)) role = Belt;
            else if (actor->CurrentRow().HasSolidShape()) role = Solid;
            m_columns[c].push_back(Piece{std::move(actor), x, y, r, role});
        }
    }
}

World::~World() {
    CGameMain& game = GetGameMain();
    game.m_characters.RemoveAll();
    m_her.reset();
    m_columns.clear();
    game.m_player = nullptr;
    game.m_stageControl.SetStage(0);
}

void World::SetInput(TraversalInput input) {
    CMyInput& in = GetMyInput();
    for (int f = CMyInput::kHistory - 1; f > 0; --f) in.m_rows[4][f] = in.m_rows[4][f - 1];
    in.m_rows[4][0] = input.jump ? (in.m_rows[4][1] != 0 ? in.m_rows[4][1] : 1) : 0;
    in.m_valid = 1;
    in.m_leftActive = input.direction < 0 ? 1 : 0;
    in.m_rightActive = input.direction > 0 ? 1 : 0;
}

// The camera of a part: she is held at screen x 3200 within the stage's ends.
void World::Follow() {
    const int32_t worldX = m_her->X + m_scrollX;
    const int32_t scroll = std::clamp(worldX - kHeld, 0, m_width - kScreenWidth);
    if (scroll == m_scrollX) return;
    m_her->X -= scroll - m_scrollX;
    m_scrollX = scroll;
    if (CStageData* stage = GetGameMain().m_stageControl.GetCurrentStage()) stage->m_scrollX = scroll;
    for (int32_t c = std::max(m_windowLo, 0); c <= m_windowHi; ++c) {
        for (Piece& p : m_columns[c]) p.actor->X = p.worldX - m_scrollX;
    }
}

// The terrain taking part in the solid tests, in the order the stage built it.
void World::SetWindow(bool force) {
    int32_t lo = 0, hi = static_cast<int32_t>(m_columns.size()) - 1;
    int32_t rowLo = 0, rowHi = m_maps.terrain.rows - 1;
    if (m_options.nearTerrainOnly) {
        const int32_t c = ColumnOf(m_her->X + m_scrollX), r = RowOf(m_her->Y + kScrollY);
        lo = std::max(lo, c - kWindowColumns);
        hi = std::min(hi, c + kWindowColumns);
        rowLo = std::max(rowLo, r - kWindowRows);
        rowHi = std::min(rowHi, r + kWindowRows);
    }
    if (!force && lo == m_windowLo && hi == m_windowHi && rowLo == m_rowLo && rowHi == m_rowHi) return;
    CCharacterList& list = GetGameMain().m_characters;
    list.RemoveAll();
    m_windowLo = lo;
    m_windowHi = hi;
    m_rowLo = rowLo;
    m_rowHi = rowHi;
    for (int32_t c = lo; c <= hi; ++c) {
        for (Piece& p : m_columns[c]) {
            p.actor->X = p.worldX - m_scrollX;
            if ((p.role == Solid || p.role == Belt) && In(p.row, rowLo, rowHi)) list.AddTail(p.actor.get());
        }
    }
}

bool World::Place(int32_t x, int32_t y) {
    GetGameMain().m_player = nullptr;
    m_her.reset(CreateCharacter(m_kind));
    if (!m_her) return false;
    GetGameMain().m_player = m_her.get();
    GetMyInput() = CMyInput{};
    m_her->OnStageStart();
    m_her->X = x - m_scrollX;
    m_her->Y = y - kScrollY;
    Follow();
    SetWindow(true);
    // Dropped as DropToGround drops, the terrain around her kept up to date.
    while (m_her->IsInAir() && m_her->Y < kPitY) {
        m_her->Move(0, 100);
        SetWindow(false);
    }
    Step({});
    return Standing();
}

World::Outcome World::Step(TraversalInput input) {
    ++frames;
    Follow();
    SetWindow(false);
    SetInput(input);
    m_her->Update();
    // The terrain's updates follow hers: the belts push her.
    for (int32_t c = m_windowLo; c <= m_windowHi; ++c) {
        for (Piece& p : m_columns[c]) {
            if (p.role == Belt) p.actor->Update();
        }
    }
    ++GetGameMain().m_frameCount;
    if (m_her->Y >= kPitY) return Dead;
    for (int32_t c = m_windowLo; c <= m_windowHi; ++c) {
        for (Piece& p : m_columns[c]) {
            if (p.role == Spikes && p.actor->AttackHits(m_her.get())) return Dead;
            if (p.role == ExitBox && p.actor->State == 20 && p.actor->OverlapsBody(m_her.get())) return Exit;
        }
    }
    return Going;
}

bool World::Standing() const { return In(m_her->State, 230, 269) && !m_her->IsInAir(); }

// --- runs ---------------------------------------------------------------------

// Plays the inputs from where she stands, then holds the last direction
// until she stands again.
TraversalRun Run(World& world, const std::vector<TraversalInput>& inputs, int32_t limit, bool keepPath) {
    TraversalRun run;
    const TraversalInput after{inputs.empty() ? 0 : inputs.back().direction, false};
    for (int32_t f = 0; f < limit; ++f) {
        const bool scripted = f < static_cast<int32_t>(inputs.size());
        const World::Outcome o = world.Step(scripted ? inputs[f] : after);
        run.place = world.Where();
        run.frames = f + 1;
        if (world.Airborne()) run.lastAirFrame = f;
        if (keepPath) run.path.push_back(run.place);
        if (o == World::Dead) {
            run.end = TraversalRun::Dead;
            return run;
        }
        if (o == World::Exit) {
            run.end = TraversalRun::Exit;
            return run;
        }
        if (!scripted && world.Standing()) {
            run.end = TraversalRun::Settled;
            return run;
        }
    }
    run.end = TraversalRun::TimedOut;
    return run;
}

// --- the jumps tried from each take-off place ----------------------------------

struct Jump {
    int32_t runUp;      // direction of a walk before the press (0: from standing)
    int32_t hold;       // frames the button is held
    int32_t direction;  // held in the air ..
    int32_t from;       // .. from this frame after the press on
    int32_t airJump;    // Ironclaw: frame of the second press (0: none)
    int32_t airDirection;
};

std::vector<TraversalInput> InputsOf(const Jump& j) {
    std::vector<TraversalInput> in;
    for (int32_t f = 0; f < (j.runUp != 0 ? kRunUp : 0); ++f) in.push_back({j.runUp, false});
    const int32_t length = std::max({j.hold, j.from + 1, j.airJump + 1});
    for (int32_t f = 0; f < length; ++f) {
        TraversalInput i;
        i.jump = f < j.hold || (j.airJump > 0 && f == j.airJump);
        i.direction = f >= j.from ? j.direction : 0;
        if (j.airJump > 0 && f >= j.airJump) i.direction = j.airDirection;
        in.push_back(i);
    }
    return in;
}

// The jumps without the one in the air, the likeliest first.
std::vector<Jump> GroundJumps(int32_t heroine) {
    std::vector<Jump> jumps;
    if (heroine == 2) {
        // Her arc is fixed: only the side held as she leaves counts.
        for (int32_t d : {1, -1, 0}) jumps.push_back({0, 1, d, 0, 0, 0});
        return jumps;
    }
    for (int32_t hold : {20, 8, 1}) {
        for (int32_t d : {1, -1}) {
            jumps.push_back({d, hold, d, 0, 0, 0});  // from a walk, the side held
            jumps.push_back({0, hold, d, 0, 0, 0});  // from standing
            jumps.push_back({0, hold, d, 8, 0, 0});  // straight up, then steered
        }
        jumps.push_back({0, hold, 0, 0, 0, 0});
    }
    return jumps;
}

// Ironclaw's second jump at each frame of the first one's arc, with each
// side held as she leaves and as she jumps again. The take-off's four still
// frames take no second press.
std::vector<Jump> AirJumps(int32_t arc) {
    std::vector<Jump> jumps;
    for (int32_t f = 4; f < arc; ++f) {
        for (int32_t d : {1, -1, 0}) {
            for (int32_t d2 : {1, -1, 0}) jumps.push_back({0, 1, d, 0, f, d2});
        }
    }
    return jumps;
}

// --- the search -----------------------------------------------------------------

class Search {
public:
    Search(World& world, int32_t heroine, const TraversalOptions& options)
        : m_world(world), m_heroine(heroine), m_step(options.takeOffStep), m_ground(GroundJumps(heroine)) {}

    // From a standing place: true when an exit is reached. Stops at the
    // first exit; otherwise it has tried everything.
    bool From(TraversalPlace start);
    // The standing places furthest right.
    std::vector<TraversalPlace> Furthest() const;
    std::set<int32_t> exitHeights;

private:
    using Key = std::pair<int32_t, int32_t>;  // x bin, height band
    Key KeyOf(TraversalPlace p) const { return {p.x / m_step, p.y / 40}; }
    void Seed(TraversalPlace p);
    void Note(TraversalPlace p) { m_places.emplace(KeyOf(p), p); }
    bool Known(TraversalPlace p) const { return m_places.count(KeyOf(p)) != 0; }
    void Walk(TraversalPlace from, int32_t direction);
    void Explore();
    // A standing place in the bin at about the height of p.
    const TraversalPlace* Near(int32_t bin, TraversalPlace p) const;
    // A window of three take-off places 100 wide around p; false when p
    // has none.
    bool WindowAt(TraversalPlace p, TraversalPlace out[3]) const;
    const TraversalRun& JumpFrom(TraversalPlace at, const Jump& j);
    // Tries the jumps from the window; true when one added a place or
    // reached the exit.
    bool TryJumps(const TraversalPlace window[3], const std::vector<Jump>& jumps);

    World& m_world;
    int32_t m_heroine;
    int32_t m_step;
    std::vector<Jump> m_ground;
    bool m_exit = false;
    std::map<Key, TraversalPlace> m_places;  // every standing place reached, one a bin and band
    std::set<std::tuple<int32_t, int32_t, int32_t>> m_walked;  // bin, band, direction
    std::vector<TraversalPlace> m_seeds;
    std::map<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>, TraversalRun> m_runs;
};

void Search::Seed(TraversalPlace p) {
    if (Known(p)) return;
    Note(p);
    m_seeds.push_back(p);
}

void Search::Walk(TraversalPlace from, int32_t direction) {
    if (m_exit || !m_world.Place(from.x, from.y)) return;
    int32_t still = 0, lastX = m_world.Where().x;
    bool wasStanding = true;
    std::tuple<int32_t, int32_t, int32_t> last{-1, -1, 0};
    for (int32_t f = 0; f < kWalkLimit; ++f) {
        const World::Outcome o = m_world.Step({direction, false});
        const TraversalPlace p = m_world.Where();
        if (o == World::Dead) return;
        if (o == World::Exit) {
            m_exit = true;
            exitHeights.insert(p.y);
            return;
        }
        const bool standing = m_world.Standing();
        if (standing) {
            const auto walked = std::make_tuple(p.x / m_step, p.y / 40, direction);
            if (!wasStanding) Seed(p);  // a landing after a fall
            if (walked != last) {
                // Walked on from here before: the rest is known.
                if (!m_walked.insert(walked).second && f > kRunUp) return;
                last = walked;
            }
            Note(p);
        }
        wasStanding = standing;
        still = p.x == lastX && standing ? still + 1 : 0;
        lastX = p.x;
        if (still >= 10) return;  // against a wall, or at rest
    }
}

void Search::Explore() {
    while (!m_seeds.empty() && !m_exit) {
        const TraversalPlace p = m_seeds.back();
        m_seeds.pop_back();
        for (int32_t d : {1, -1, 0}) Walk(p, d);
    }
}

const TraversalPlace* Search::Near(int32_t bin, TraversalPlace p) const {
    // Her walk may step over a bin (Ironclaw walks 80 a frame): a place in a
    // bin either side will do.
    for (int32_t b : {bin, bin - 1, bin + 1}) {
        for (auto it = m_places.lower_bound({b, p.y / 40 - 4}); it != m_places.end() && it->first.first == b; ++it) {
            if (it->first.second > p.y / 40 + 4) break;
            if (std::abs(it->second.y - p.y) <= kSameGround) return &it->second;
        }
    }
    return nullptr;
}

bool Search::WindowAt(TraversalPlace p, TraversalPlace out[3]) const {
    const int32_t bin = p.x / m_step;
    const int32_t span = std::max(1, 100 / m_step);
    for (int32_t first : {-span, 0, -span / 2 - span % 2}) {
        bool whole = true;
        for (int32_t i = 0; i < 3 && whole; ++i) {
            const int32_t b = bin + first + (i * span + 1) / 2;
            const TraversalPlace* q = b == bin ? &p : Near(b, p);
            if (!q) whole = false;
            else out[i] = {b == bin ? p.x : b * m_step, q->y};
        }
        if (whole) return true;
    }
    return false;
}

const TraversalRun& Search::JumpFrom(TraversalPlace at, const Jump& j) {
    const auto key = std::make_tuple(at.x, at.y, j.runUp, j.hold, j.direction, j.from, j.airJump, j.airDirection);
    auto found = m_runs.find(key);
    if (found != m_runs.end()) return found->second;
    TraversalRun run;
    run.end = TraversalRun::TimedOut;
    // She must stand on the take-off place's ground (not drop off an edge
    // to another below it).
    if (m_world.Place(at.x - j.runUp * kRunUpDistance, at.y) && std::abs(m_world.Where().y - at.y) <= kSameGround) {
        run = Run(m_world, InputsOf(j), kJumpLimit, false);
    }
    return m_runs.emplace(key, run).first->second;
}

bool Search::TryJumps(const TraversalPlace window[3], const std::vector<Jump>& jumps) {
    bool added = false;
    for (const Jump& j : jumps) {
        const TraversalRun* runs[3];
        bool works = true, allExit = true;
        TraversalPlace lo{1 << 30, 1 << 30}, hi{-(1 << 30), -(1 << 30)};
        for (int i = 0; i < 3 && works; ++i) {
            runs[i] = &JumpFrom(window[i], j);
            const TraversalRun& r = *runs[i];
            works = r.end == TraversalRun::Settled || r.end == TraversalRun::Exit;
            // The first take-off lands where she has been: the others land
            // next to it, on ground she has walked.
            if (i == 0 && r.end == TraversalRun::Settled && Known(r.place)) works = false;
            allExit = allExit && r.end == TraversalRun::Exit;
            lo = {std::min(lo.x, r.place.x), std::min(lo.y, r.place.y)};
            hi = {std::max(hi.x, r.place.x), std::max(hi.y, r.place.y)};
        }
        if (!works) continue;
        if (allExit) {
            for (const TraversalRun* r : runs) exitHeights.insert(r->place.y);
            m_exit = true;
            return true;
        }
        // From every take-off place she comes down at one place.
        if (hi.x - lo.x > kSamePlaceX || hi.y - lo.y > kSamePlaceY) continue;
        for (const TraversalRun* r : runs) {
            if (r->end == TraversalRun::Settled && !Known(r->place)) {
                Seed(r->place);
                added = true;
            }
        }
        if (added) return true;  // walk from the new places first
    }
    return added;
}

bool Search::From(TraversalPlace start) {
    Seed(start);
    std::set<Key> tried[2];  // take-off places whose ground jumps, air jumps were tried
    for (;;) {
        Explore();
        if (m_exit) return true;
        // The untried take-off place furthest right, ground jumps before
        // Ironclaw's jumps in the air.
        bool acted = false;
        for (int group = 0; group < (m_heroine == 2 ? 2 : 1) && !acted; ++group) {
            for (auto it = m_places.rbegin(); it != m_places.rend() && !acted; ++it) {
                if (!tried[group].insert(it->first).second) continue;
                TraversalPlace window[3];
                if (!WindowAt(it->second, window)) continue;
                acted = true;
                if (group == 0) {
                    TryJumps(window, m_ground);
                } else {
                    // Her arc: the frames from the press until she is down again.
                    int32_t arc = 0;
                    for (const TraversalPlace& w : window) {
                        for (const Jump& j : m_ground) arc = std::max(arc, JumpFrom(w, j).lastAirFrame + 1);
                    }
                    TryJumps(window, AirJumps(std::min(arc, 60)));
                }
            }
        }
        if (!acted) return m_exit;
    }
}

std::vector<TraversalPlace> Search::Furthest() const {
    std::vector<TraversalPlace> all;
    for (const auto& [key, p] : m_places) all.push_back(p);
    std::sort(all.begin(), all.end(), [](const TraversalPlace& a, const TraversalPlace& b) { return a.x > b.x; });
    std::vector<TraversalPlace> out;
    for (const TraversalPlace& p : all) {
        if (out.size() >= 3) break;
        bool near = false;
        for (const TraversalPlace& q : out) near = near || std::abs(q.y - p.y) < 320;
        if (!near) out.push_back(p);
    }
    return out;
}

int32_t HeightKey(int32_t y) { return y / 10; }

}  // namespace

bool TraversalReport::Passable() const {
    if (starts.empty()) return false;
    for (const TraversalStart& s : starts) {
        if (!s.reachesExit) return false;
    }
    return true;
}

std::string Describe(const TraversalReport& r) {
    static const char* const names[] = {"", "Luka", "Ironclaw", "Mimi"};
    const char* name = r.heroine >= 1 && r.heroine <= 3 ? names[r.heroine] : "?";
    char line[256];
    std::string out;
    for (const TraversalStart& s : r.starts) {
        std::snprintf(line, sizeof line, "stage %d, %s, from the %s at (%d, %d): ", r.stage, name, s.what, s.from.x,
                      s.from.y);
        out += line;
        if (s.reachesExit) {
            out += "reaches the exit\n";
            continue;
        }
        out += "no exit; furthest places reached";
        for (const TraversalPlace& p : s.furthest) {
            std::snprintf(line, sizeof line, " (%d, %d) column %d", p.x, p.y, ColumnOf(p.x));
            out += line;
        }
        out += "\n";
    }
    if (r.starts.empty()) {
        std::snprintf(line, sizeof line, "stage %d, %s: she cannot be put on the part\n", r.stage, name);
        out += line;
    }
    return out;
}

TraversalReport TraversePart(const StageMaps& maps, int32_t heroine, const std::vector<int32_t>& arrivals,
                             const TraversalOptions& options) {
    TraversalReport report;
    report.stage = maps.id;
    report.heroine = heroine;
    World world(maps, heroine, options);
    std::set<int32_t> exits;
    // Where each start leaves her standing; starts that end in the same
    // place share one search.
    std::vector<std::pair<TraversalStart, TraversalPlace>> starts;
    auto put = [&](const char* what, TraversalPlace from) {
        TraversalStart s;
        s.what = what;
        s.from = from;
        if (!world.Place(from.x, from.y)) {
            // She lands on something she cannot stand on (or not at all).
            s.reachesExit = false;
            report.starts.push_back(s);
            return;
        }
        starts.push_back({s, world.Where()});
    };
    put("start", {kStartX, kStartY});
    std::set<int32_t> seen;
    for (int32_t y : arrivals) {
        if (seen.insert(HeightKey(y)).second) put("arrival", {0, y});
    }
    std::map<std::pair<int32_t, int32_t>, std::pair<bool, std::vector<TraversalPlace>>> done;
    for (auto& [s, at] : starts) {
        const auto key = std::make_pair(at.x / 10, at.y / 10);
        auto found = done.find(key);
        if (found == done.end()) {
            Search search(world, heroine, options);
            const bool ok = search.From(at);
            exits.insert(search.exitHeights.begin(), search.exitHeights.end());
            found = done.emplace(key, std::make_pair(ok, ok ? std::vector<TraversalPlace>{} : search.Furthest())).first;
        }
        s.reachesExit = found->second.first;
        s.furthest = found->second.second;
        report.starts.push_back(s);
    }
    report.exitHeights.assign(exits.begin(), exits.end());
    report.framesSimulated = world.frames;
    return report;
}

std::vector<TraversalReport> TraverseAllParts(int32_t heroine, const TraversalOptions& options) {
    std::vector<TraversalReport> reports;
    for (int32_t area = 0; area < 3; ++area) {
        std::vector<int32_t> arrivals;
        for (int32_t part = 1; part <= 4; ++part) {
            const StageMaps* maps = FindStageMaps(16 * area + part);
            if (!maps) continue;
            reports.push_back(TraversePart(*maps, heroine, arrivals, options));
            arrivals = reports.back().exitHeights;
        }
    }
    return reports;
}

TraversalRun SimulateRun(const StageMaps& maps, int32_t heroine, TraversalPlace at,
                         const std::vector<TraversalInput>& inputs, int32_t limit, const TraversalOptions& options) {
    World world(maps, heroine, options);
    TraversalRun run;
    if (!world.Place(at.x, at.y)) {
        run.place = world.Where();
        return run;
    }
    return Run(world, inputs, limit, true);
}
