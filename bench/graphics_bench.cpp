// The software graphics device against SDL2's own software renderer, on the
// frames the game really draws.
//
// Each recording in bench/data (made by record_drawlists, the same lines the
// runner's --drawlist output writes) is one frame's sprite draws. This device
// replays it through the game's own sprite routine with the game's own
// textures; SDL2 (SDL_CreateSoftwareRenderer on a 640x480 ARGB surface, the
// same textures) replays it with its best call for each sprite:
// - a sprite of a texture of one colour, unrotated: a blended fill;
// - an unrotated, unmirrored sprite: SDL_RenderCopy (SDL_RenderCopyF when
//   scaled), a source running past the texture's edge split into pieces
//   (SDL does not wrap);
// - mirrored or rotated: SDL_RenderCopyExF about the same pivot;
// - the colour and alpha: SDL's colour and alpha modulation; the silhouette
//   and texture-factor colour modes, and the one/one additive blend (which
//   SDL's renderer does not have), from textures prepared for them before
//   timing;
// - sprites the game culls, or that the device's winding test removes, are
//   not drawn.
// SDL's calls are prepared before the timing; both sides clear first. After
// the times, how far the two pictures differ: the share of pixels whose
// colour differs and the mean difference of a channel over all pixels.
//
// A synthetic busy frame (the game's textures; 1:1 sprites with and without
// alpha, tinted, scaled, rotated and additive ones, a full-screen layer and
// a veil) stands for play until stages draw their actors. Two micro
// benchmarks time one full-screen layer alone: 1:1 with per-texel alpha, and
// a veil of one colour.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/pixel_ops.h"
#include "platform/rasterizer.h"
#include "tools/runner_drawlist.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// ---- the game's graphics ------------------------------------------------------

bool StartGameGraphics() {
    static bool started = false, ok = false;
    if (started) return ok;
    started = true;
    headless::ResetAll();
    headless::SetFolder(std::filesystem::temp_directory_path().string() + "/");
    ok = CreateGameWindow(plat::CurrentInstance(), 1) && InitGraphics();
    if (ok) GetGameMain().Init();  // every texture, as the game loads them
    return ok;
}

// Draws one frame's list through DrawSprite; `drawn` gets each call's result.
void ReplayOnDevice(const std::vector<DrawListItem>& items, std::vector<uint8_t>* drawn) {
    plat::GraphicsDevice& device = *g_pD3DDevice;
    device.Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
    device.BeginScene();
    ReplayDrawList(items, drawn);
    device.EndScene();
}

// ---- SDL2's software renderer -------------------------------------------------

enum class Blend { Over, Add, AddAlpha };

// How a texture is prepared for SDL: as it is, as a white silhouette, mixed
// with a colour by the texture factor, and (for the one/one blend) opaque.
struct Variant {
    TextureSlotId slot;
    int colorMode;  // 0, 1 or 2
    uint32_t color, factor;  // colour mode 2 only
    bool opaque;
    auto Key() const { return std::tuple(slot, colorMode, color, factor, opaque); }
    bool operator<(const Variant& o) const { return Key() < o.Key(); }
};

struct SdlCall {
    enum class Kind { Copy, CopyF, CopyEx, Fill } kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dstI{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

plat::RenderStates StatesFor(int colorMode, uint32_t factor) {
    plat::RenderStates s;
    s.alphaOp = plat::StageOp::Modulate;
    s.colorOp = colorMode == 1 ? plat::StageOp::SelectArg2
                : colorMode == 2 ? plat::StageOp::BlendFactorAlpha
                                 : plat::StageOp::Modulate;
    s.textureFactor = factor;
    return s;
}

struct SdlRig {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<Variant, SDL_Texture*> textures;

    SdlRig() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~SdlRig() {
        for (auto& [variant, t] : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    SDL_Texture* TextureOf(const Variant& v) {
        auto found = textures.find(v);
        if (found != textures.end()) return found->second;
        const plat::Texture* source = g_textureTable[v.slot].texture;
        int size = source->Size();
        std::vector<uint32_t> px(source->Texels(), source->Texels() + static_cast<size_t>(size) * size);
        if (v.colorMode != 0) {
            plat::RenderStates s = StatesFor(v.colorMode, v.factor);
            uint32_t diffuse = v.colorMode == 1 ? 0xFFFFFFFFu : v.color;
            for (uint32_t& t : px) t = plat::pixel::StageOutput(s, t, diffuse);
        }
        if (v.opaque) {
            for (uint32_t& t : px) t |= 0xFF000000u;
        }
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
        SDL_UpdateTexture(t, nullptr, px.data(), size * 4);
        textures[v] = t;
        return t;
    }

    // SDL's calls for one frame's list; `drawn` says what the game drew.
    std::vector<SdlCall> Prepare(const std::vector<DrawListItem>& items, const std::vector<uint8_t>& drawn) {
        std::vector<SdlCall> calls;
        int colorMode = 0;
        Blend blend = Blend::Over;
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawListItem& d = items[i];
            const SpriteDrawState& s = d.state;
            // Modes beyond the known ones keep the previous sprite's.
            if (s.colorMode >= 0 && s.colorMode <= 2) colorMode = s.colorMode;
            if (s.blendMode >= 0 && s.blendMode <= 2) blend = static_cast<Blend>(s.blendMode);
            if (!drawn[i] || d.slot < 0 || d.slot >= kTextureSlots) continue;
            const plat::Texture* texture = g_textureTable[d.slot].texture;
            if (texture == nullptr) continue;  // the device samples transparent black
            AddCalls(d, texture, colorMode, blend, calls);
        }
        return calls;
    }

    void AddCalls(const DrawListItem& d, const plat::Texture* texture, int colorMode, Blend blend,
                  std::vector<SdlCall>& calls) {
        const SpriteDrawState& s = d.state;
        float fx = static_cast<float>(d.x + (d.applyOffset ? d.offsetX : 0));
        float fy = static_cast<float>(d.y + (d.applyOffset ? d.offsetY : 0));
        float fw = static_cast<float>(d.w), fh = static_cast<float>(d.h);
        if (s.scaleX == 0 || s.scaleY == 0 || (s.scaleX < 0) != (s.scaleY < 0)) return;  // nothing to see
        bool mirrored = s.flip == -1.0f;
        float pivotX = mirrored ? fx + fw - s.pivotX : fx + s.pivotX, pivotY = fy + s.pivotY;
        float x0 = pivotX + (fx - pivotX) * s.scaleX, x1 = pivotX + (fx + fw - pivotX) * s.scaleX;
        float y0 = pivotY + (fy - pivotY) * s.scaleY, y1 = pivotY + (fy + fh - pivotY) * s.scaleY;
        bool turned = s.scaleX < 0;  // both negative: half a turn
        SdlCall call;
        call.dst = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        call.angle = static_cast<double>(s.angle) * 180.0 / M_PI;
        call.centre = {pivotX - call.dst.x, pivotY - call.dst.y};
        int flip = (mirrored != turned ? SDL_FLIP_HORIZONTAL : 0) | (turned ? SDL_FLIP_VERTICAL : 0);
        call.flip = static_cast<SDL_RendererFlip>(flip);
        call.blend = blend == Blend::Over ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;

        uint32_t uniform = 0;
        if (texture->IsUniform(uniform) && s.angle == 0) {
            uint32_t c = plat::pixel::StageOutput(StatesFor(colorMode, s.textureFactor), uniform, s.color);
            if (blend == Blend::Add) c |= 0xFF000000u;
            if ((c >> 24) == 0) return;
            call.kind = SdlCall::Kind::Fill;
            call.r = static_cast<uint8_t>(c >> 16), call.g = static_cast<uint8_t>(c >> 8);
            call.b = static_cast<uint8_t>(c), call.a = static_cast<uint8_t>(c >> 24);
            calls.push_back(call);
            return;
        }
        Variant v{d.slot, colorMode, colorMode == 2 ? s.color : 0, colorMode == 2 ? s.textureFactor : 0,
                  blend == Blend::Add};
        call.texture = TextureOf(v);
        if (colorMode != 2) {
            call.r = static_cast<uint8_t>(s.color >> 16), call.g = static_cast<uint8_t>(s.color >> 8);
            call.b = static_cast<uint8_t>(s.color);
            call.a = blend == Blend::Add ? 255 : static_cast<uint8_t>(s.color >> 24);
        }
        bool plain = s.angle == 0 && flip == SDL_FLIP_NONE;
        bool unscaled = s.scaleX == 1 && s.scaleY == 1 && call.dst.x == std::floor(call.dst.x) &&
                        call.dst.y == std::floor(call.dst.y);
        // The source split where it runs past the texture's edges.
        int size = texture->Size();
        auto wrap = [size](int v) { return ((v % size) + size) % size; };
        if (s.angle != 0) {
            call.kind = SdlCall::Kind::CopyEx;
            call.src = {wrap(d.srcX), wrap(d.srcY), std::min(d.w, size), std::min(d.h, size)};
            calls.push_back(call);
            return;
        }
        float scaleW = call.dst.w / fw, scaleH = call.dst.h / fh;
        for (int sy = 0; sy < d.h;) {
            int ty = wrap(d.srcY + sy), ph = std::min(d.h - sy, size - ty);
            for (int sx = 0; sx < d.w;) {
                int tx = wrap(d.srcX + sx), pw = std::min(d.w - sx, size - tx);
                SdlCall piece = call;
                piece.src = {tx, ty, pw, ph};
                // Pieces of a mirrored or turned sprite land from the other side.
                float ox = (flip & SDL_FLIP_HORIZONTAL) ? static_cast<float>(d.w - sx - pw) : static_cast<float>(sx);
                float oy = (flip & SDL_FLIP_VERTICAL) ? static_cast<float>(d.h - sy - ph) : static_cast<float>(sy);
                piece.dst = {call.dst.x + ox * scaleW, call.dst.y + oy * scaleH, pw * scaleW, ph * scaleH};
                if (plain && unscaled) {
                    piece.kind = SdlCall::Kind::Copy;
                    piece.dstI = {static_cast<int>(piece.dst.x), static_cast<int>(piece.dst.y), pw, ph};
                } else {
                    piece.kind = plain ? SdlCall::Kind::CopyF : SdlCall::Kind::CopyEx;
                    piece.angle = 0;
                }
                calls.push_back(piece);
                sx += pw;
            }
            sy += ph;
        }
    }

    void Draw(const std::vector<SdlCall>& calls) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer);
        for (const SdlCall& c : calls) {
            if (c.kind == SdlCall::Kind::Fill) {
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderFillRectF(renderer, &c.dst);
                continue;
            }
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            switch (c.kind) {
                case SdlCall::Kind::Copy: SDL_RenderCopy(renderer, c.texture, &c.src, &c.dstI); break;
                case SdlCall::Kind::CopyF: SDL_RenderCopyF(renderer, c.texture, &c.src, &c.dst); break;
                default: SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip); break;
            }
        }
        SDL_RenderFlush(renderer);
    }
};

SdlRig& Sdl() {
    static SdlRig rig;
    return rig;
}

// ---- the frames -----------------------------------------------------------

struct Frame {
    std::string name;
    std::vector<DrawListItem> items;
    std::vector<uint8_t> drawn;
    std::vector<SdlCall> sdlCalls;
    double differing = 0, meanDifference = 0;  // of the two pictures
    int unlikeReference = 0;  // pixels of the device's picture unlike its general path's
};

// A busy frame of play from the game's own textures, made up while no
// stage draws its actors.
std::vector<DrawListItem> SyntheticBusyFrame() {
    std::vector<DrawListItem> items;
    std::mt19937 rng(2024);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto sprite = [&](TextureSlotId slot, int x, int y, int sx, int sy, int w, int h) {
        DrawListItem d;
        d.slot = slot;
        d.x = x, d.y = y, d.srcX = sx, d.srcY = sy, d.w = w, d.h = h;
        return d;
    };
    items.push_back(sprite(582, 0, 0, 0, 0, 640, 480));  // the tiled background
    for (int i = 0; i < 160; ++i) {                      // 1:1 sprites, some tinted, some mirrored
        DrawListItem d = sprite(i % 2 ? 14 : 124, pick(-16, 600), pick(-16, 440), 0, 64 * pick(0, 5), 64, 64);
        if (i % 5 == 0) d.state.color = 0xE0FFC0C0u;
        if (i % 3 == 0) d.state.flip = -1.0f;
        items.push_back(d);
    }
    for (int i = 0; i < 40; ++i) {  // rotated and scaled about their centres
        DrawListItem d = sprite(226, pick(0, 600), pick(0, 440), 0, 64 * pick(0, 5), 64, 64);
        d.state.pivotX = d.state.pivotY = 32;
        d.state.angle = static_cast<float>(pick(0, 628)) / 100.0f;
        d.state.scaleX = d.state.scaleY = static_cast<float>(pick(50, 250)) / 100.0f;
        items.push_back(d);
    }
    for (int i = 0; i < 40; ++i) {  // scaled, unrotated
        DrawListItem d = sprite(14, pick(0, 600), pick(0, 440), 0, 0, 64, 64);
        d.state.scaleX = d.state.scaleY = static_cast<float>(pick(50, 250)) / 100.0f;
        items.push_back(d);
    }
    for (int i = 0; i < 40; ++i) {  // additive sparks
        DrawListItem d = sprite(124, pick(0, 600), pick(0, 440), 0, 0, 64, 64);
        d.state.blendMode = i % 2 ? 1 : 2;
        d.state.color = 0xC0FFFFFFu;
        items.push_back(d);
    }
    DrawListItem veil = sprite(8, 0, 0, 0, 0, 640, 480);  // a fade over everything, from the white square
    veil.state.color = 0x80000000u;
    items.push_back(veil);
    return items;
}

std::vector<Frame>& Frames() {
    static std::vector<Frame> frames;
    return frames;
}

void ComparePictures(Frame& f) {
    const uint32_t* ours = g_pD3DDevice->BackBuffer();
    SDL_Surface* surface = Sdl().surface;
    size_t differing = 0;
    double total = 0;
    for (int y = 0; y < kHeight; ++y) {
        const uint32_t* theirs =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kWidth; ++x) {
            uint32_t a = ours[y * kWidth + x], b = theirs[x];
            if (((a ^ b) & 0x00FFFFFFu) == 0) continue;
            ++differing;
            for (int shift = 0; shift < 24; shift += 8) {
                total += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            }
        }
    }
    f.differing = 100.0 * static_cast<double>(differing) / (kWidth * kHeight);
    f.meanDifference = total / (3.0 * kWidth * kHeight);
}

// TQ2_BENCH_PICTURES=DIR: both pictures of each frame as DIR/NAME-device.png
// and DIR/NAME-sdl2.png, to look at.
void SavePictures(const Frame& f, const std::string& dir) {
    std::vector<uint32_t> theirs(static_cast<size_t>(kWidth) * kHeight);
    SDL_Surface* surface = Sdl().surface;
    for (int y = 0; y < kHeight; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy_n(reinterpret_cast<const uint32_t*>(row), kWidth, theirs.data() + static_cast<size_t>(y) * kWidth);
    }
    for (uint32_t& p : theirs) p |= 0xFF000000u;
    plat::WritePngFile(dir + "/" + f.name + "-device.png", g_pD3DDevice->BackBuffer(), kWidth, kHeight);
    plat::WritePngFile(dir + "/" + f.name + "-sdl2.png", theirs.data(), kWidth, kHeight);
}

bool LoadFrames() {
    if (!StartGameGraphics() || Sdl().renderer == nullptr) return false;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TQ2_BENCH_DATA)) {
        if (entry.path().extension() == ".drawlist") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        Frame f;
        f.name = path.stem().string();
        std::ifstream in(path);
        uint32_t frame = 0;
        if (!ParseDrawList(in, frame, f.items)) {
            std::fprintf(stderr, "graphics_bench: cannot read %s\n", path.c_str());
            return false;
        }
        Frames().push_back(std::move(f));
    }
    Frame synthetic;
    synthetic.name = "synthetic_busy";
    synthetic.items = SyntheticBusyFrame();
    Frames().push_back(std::move(synthetic));
    for (Frame& f : Frames()) {
        // The general path with the per-pixel formulas alone first: the
        // fast paths and the vector loops must give the same picture.
        g_pD3DDevice->SetFastPaths(false);
        plat::raster::SetVectorLevel(0);
        ReplayOnDevice(f.items, nullptr);
        std::vector<uint32_t> reference(g_pD3DDevice->BackBuffer(), g_pD3DDevice->BackBuffer() + kWidth * kHeight);
        g_pD3DDevice->SetFastPaths(true);
        plat::raster::SetVectorLevel(plat::raster::MaxVectorLevel());
        ReplayOnDevice(f.items, &f.drawn);
        for (int i = 0; i < kWidth * kHeight; ++i) f.unlikeReference += reference[i] != g_pD3DDevice->BackBuffer()[i];
        f.sdlCalls = Sdl().Prepare(f.items, f.drawn);
        Sdl().Draw(f.sdlCalls);
        ComparePictures(f);
        if (const char* dir = std::getenv("TQ2_BENCH_PICTURES")) SavePictures(f, dir);
    }
    return true;
}

void BM_Device(benchmark::State& state, const Frame* f) {
    for (auto _ : state) {
        ReplayOnDevice(f->items, nullptr);
        benchmark::DoNotOptimize(g_pD3DDevice->BackBuffer()[0]);
    }
    state.counters["sprites"] = static_cast<double>(f->items.size());
}

void BM_Sdl(benchmark::State& state, const Frame* f) {
    for (auto _ : state) {
        Sdl().Draw(f->sdlCalls);
        benchmark::DoNotOptimize(static_cast<uint32_t*>(Sdl().surface->pixels)[0]);
    }
    state.counters["sdl_calls"] = static_cast<double>(f->sdlCalls.size());
}

// ---- one full-screen layer ------------------------------------------------------

// Two triangles covering the screen, 1:1 from the texel (0, 0) of a texture
// of `size` texels.
void ScreenQuad(plat::ScreenVertex (&v)[6], int size, uint32_t colour) {
    const float x[4] = {-0.5f, 639.5f, 639.5f, -0.5f}, y[4] = {-0.5f, -0.5f, 479.5f, 479.5f};
    const float u[4] = {0, 640, 640, 0}, w[4] = {0, 0, 480, 480};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        v[i] = plat::ScreenVertex{};
        v[i].x = x[k], v[i].y = y[k], v[i].diffuse = colour;
        v[i].u = u[k] / static_cast<float>(size), v[i].v = w[k] / static_cast<float>(size);
    }
}

uint32_t Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// One layer drawn over an already drawn picture, as every sprite draws:
// alpha blending, modulate, no depth writes.
void FullScreen(benchmark::State& state, bool veil) {
    auto device = plat::GraphicsDevice::Create(0, plat::PresentParameters{}, plat::VertexProcessing::Software);
    int size = veil ? 8 : 1024;
    plat::Texture texture(size);
    uint32_t* p = texture.Texels();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            p[y * size + x] = veil ? 0xFFFFFFFFu
                                   : (Hash(x, y) & 0x00FFFFFFu) | ((x + y) % 3 == 0 ? 0x40000000u : 0xFF000000u);
        }
    }
    plat::ScreenVertex quad[6];
    ScreenQuad(quad, size, veil ? 0x80000000u : 0xFFFFFFFFu);
    if (veil) {  // stretched from the small square
        for (plat::ScreenVertex& v : quad) v.u = v.u * 8 / 640, v.v = v.v * 8 / 480;
    }
    device->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF203040u, 1.0f);
    device->SetAlphaBlend(true);
    device->SetSourceBlend(plat::BlendFactor::SourceAlpha);
    device->SetDestBlend(plat::BlendFactor::InverseSourceAlpha);
    device->SetColorOp(plat::StageOp::Modulate);
    device->SetAlphaOp(plat::StageOp::Modulate);
    device->SetDepthWrite(false);
    device->SetTexture(&texture);
    for (auto _ : state) {
        device->DrawTriangleList(quad, 2);
        benchmark::DoNotOptimize(device->BackBuffer()[0]);
    }
}
void BM_FullScreenAlphaLayer(benchmark::State& state) { FullScreen(state, false); }
void BM_FullScreenVeil(benchmark::State& state) { FullScreen(state, true); }

// After the usual table, one line per frame: both times, their ratio and the
// difference of the pictures.
class FrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.aggregate_name.empty() || r.aggregate_name == "median") {
                times_[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %12s %12s %8s %14s %10s %10s\n", "frame", "device us", "SDL2 us", "SDL2/dev",
                    "pixels differ", "mean diff", "exact");
        for (const Frame& f : Frames()) {
            auto device = times_.find("Device/" + f.name), sdl = times_.find("SDL2/" + f.name);
            if (device == times_.end() || sdl == times_.end() || device->second <= 0) continue;
            std::printf("%-26s %12.1f %12.1f %7.2fx %13.1f%% %10.2f %10s\n", f.name.c_str(), device->second,
                        sdl->second, sdl->second / device->second, f.differing, f.meanDifference,
                        f.unlikeReference == 0 ? "yes" : "NO");
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!LoadFrames()) {
        std::fprintf(stderr, "graphics_bench: no game graphics or no SDL software renderer\n");
        return 1;
    }
    for (const Frame& f : Frames()) {
        benchmark::RegisterBenchmark(("Device/" + f.name).c_str(), BM_Device, &f)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("SDL2/" + f.name).c_str(), BM_Sdl, &f)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("FullScreenAlphaLayer", BM_FullScreenAlphaLayer)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("FullScreenVeil", BM_FullScreenVeil)->Unit(benchmark::kMicrosecond)->UseRealTime();
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
