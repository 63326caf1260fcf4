// The software graphics device against SDL2's own software renderer on one
// recorded mix of sprites, plus the cost of one full-screen alpha layer.
//
// The mix is what a busy frame of the game draws: two full-screen layers
// (a 1:1 textured layer with per-texel alpha and a half-transparent veil
// stretched from a small white square), 240 small 1:1 sprites, 40 rotated and
// scaled ones and 40 additive ones. Both renderers get the same triangles:
// the device through DrawTriangleList, SDL through SDL_RenderGeometry on a
// 640x480 ARGB surface (SDL_CreateSoftwareRenderer). SDL's software renderer
// knows no one/one blend factors, so both additive kinds go to SDL_BLENDMODE_ADD
// there. The ratio SDL time / device time is printed at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/headless/headless.h"

namespace {

enum class Blend { Over, Add, AddAlpha };

struct Item {
    int texture;  // index into the texture set
    Blend blend;
    plat::ScreenVertex v[6];
};

struct TextureDef {
    int size;
    uint32_t (*texel)(int x, int y);
};

uint32_t Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}
uint32_t LayerTexel(int x, int y) { return (Hash(x, y) & 0x00FFFFFFu) | ((x + y) % 3 == 0 ? 0x40000000u : 0xFF000000u); }
uint32_t AtlasTexel(int x, int y) { return ((x / 4 + y / 4) % 5 == 0) ? 0u : (Hash(x, y) | 0xFF000000u); }
uint32_t White(int, int) { return 0xFFFFFFFFu; }

const TextureDef kTextures[] = {{1024, LayerTexel}, {256, AtlasTexel}, {8, White}};

// A sprite's two triangles as the game's sprite routine builds them.
Item Sprite(int texture, Blend blend, float x, float y, float sx, float sy, float w, float h, float angle, float scale,
            uint32_t colour) {
    Item it{texture, blend, {}};
    float size = static_cast<float>(kTextures[texture].size);
    float px = x + w / 2, py = y + h / 2;
    float c = std::cos(angle), s = std::sin(angle);
    const float cx[4] = {x, x + w, x + w, x}, cy[4] = {y, y, y + h, y + h};
    const float cu[4] = {sx, sx + w, sx + w, sx}, cv[4] = {sy, sy, sy + h, sy + h};
    plat::ScreenVertex q[4];
    for (int i = 0; i < 4; ++i) {
        float dx = (cx[i] - px) * scale, dy = (cy[i] - py) * scale;
        q[i].x = px + dx * c - dy * s - 0.5f;
        q[i].y = py + dx * s + dy * c - 0.5f;
        q[i].diffuse = colour;
        q[i].u = cu[i] / size;
        q[i].v = cv[i] / size;
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) it.v[i] = q[order[i]];
    return it;
}

Item Veil(uint32_t colour) {
    Item it = Sprite(2, Blend::Over, 0, 0, 0, 0, 8, 8, 0, 1, colour);
    const float x[4] = {-0.5f, 639.5f, 639.5f, -0.5f}, y[4] = {-0.5f, -0.5f, 479.5f, 479.5f};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        it.v[i].x = x[order[i]];
        it.v[i].y = y[order[i]];
    }
    return it;
}

std::vector<Item> RecordedMix() {
    std::vector<Item> mix;
    std::mt19937 rng(2024);
    auto pick = [&](int lo, int hi) { return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(rng)); };
    mix.push_back(Sprite(0, Blend::Over, 0, 0, 0, 0, 640, 480, 0, 1, 0xFFFFFFFFu));
    for (int i = 0; i < 240; ++i) {
        float w = i % 2 ? 32 : 64;
        mix.push_back(Sprite(1, Blend::Over, pick(-16, 620), pick(-16, 460), pick(0, 3) * 64, pick(0, 3) * 64, w, w, 0, 1,
                             i % 5 ? 0xFFFFFFFFu : 0xE0FFFFFFu));
    }
    for (int i = 0; i < 40; ++i) {
        mix.push_back(Sprite(1, Blend::Over, pick(0, 600), pick(0, 440), 0, 64, 64, 64, pick(0, 628) / 100.0f,
                             pick(50, 250) / 100.0f, 0xFFFFFFFFu));
    }
    for (int i = 0; i < 40; ++i) {
        mix.push_back(Sprite(1, i % 2 ? Blend::Add : Blend::AddAlpha, pick(0, 600), pick(0, 440), 128, 128, 64, 64, 0, 1,
                             0xC0FFFFFFu));
    }
    mix.push_back(Veil(0x80000000u));
    return mix;
}

// ---- this device ------------------------------------------------------------

struct DeviceRig {
    std::unique_ptr<plat::GraphicsDevice> device;
    std::vector<std::unique_ptr<plat::Texture>> textures;
    DeviceRig() {
        headless::ResetAll();
        device = plat::GraphicsDevice::Create(0, plat::PresentParameters{}, plat::VertexProcessing::Software);
        for (const TextureDef& def : kTextures) {
            auto t = std::make_unique<plat::Texture>(def.size);
            uint32_t* p = t->Texels();
            for (int y = 0; y < def.size; ++y)
                for (int x = 0; x < def.size; ++x) p[y * def.size + x] = def.texel(x, y);
            textures.push_back(std::move(t));
        }
    }
    void Draw(const std::vector<Item>& items) {
        plat::GraphicsDevice& d = *device;
        d.Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
        for (const Item& it : items) {
            d.SetDepthWrite(false);
            d.SetColorOp(plat::StageOp::Modulate);
            d.SetAlphaOp(plat::StageOp::Modulate);
            d.SetAlphaBlend(true);
            d.SetSourceBlend(it.blend == Blend::Add ? plat::BlendFactor::One : plat::BlendFactor::SourceAlpha);
            d.SetDestBlend(it.blend == Blend::Over ? plat::BlendFactor::InverseSourceAlpha : plat::BlendFactor::One);
            d.SetTexture(textures[static_cast<size_t>(it.texture)].get());
            d.DrawTriangleList(it.v, 2);
            d.SetDepthWrite(true);
            d.SetTexture(nullptr);
        }
    }
};

// ---- SDL2's software renderer -------------------------------------------------

struct SdlRig {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    SdlRig() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) return;
        for (const TextureDef& def : kTextures) {
            SDL_Texture* t =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, def.size, def.size);
            std::vector<uint32_t> px(static_cast<size_t>(def.size) * def.size);
            for (int y = 0; y < def.size; ++y)
                for (int x = 0; x < def.size; ++x) px[static_cast<size_t>(y) * def.size + x] = def.texel(x, y);
            SDL_UpdateTexture(t, nullptr, px.data(), def.size * 4);
            textures.push_back(t);
        }
    }
    ~SdlRig() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Draw(const std::vector<Item>& items) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Vertex v[6];
        for (const Item& it : items) {
            for (int i = 0; i < 6; ++i) {
                const plat::ScreenVertex& s = it.v[i];
                // SDL samples pixel centres at +0.5.
                v[i].position = {s.x + 0.5f, s.y + 0.5f};
                v[i].color = {static_cast<Uint8>(s.diffuse >> 16), static_cast<Uint8>(s.diffuse >> 8),
                              static_cast<Uint8>(s.diffuse), static_cast<Uint8>(s.diffuse >> 24)};
                v[i].tex_coord = {s.u, s.v};
            }
            SDL_Texture* t = textures[static_cast<size_t>(it.texture)];
            SDL_SetTextureBlendMode(t, it.blend == Blend::Over ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
            SDL_RenderGeometry(renderer, t, v, 6, nullptr, 0);
        }
        SDL_RenderFlush(renderer);
    }
};

void BM_MixThisDevice(benchmark::State& state) {
    DeviceRig rig;
    std::vector<Item> mix = RecordedMix();
    for (auto _ : state) {
        rig.Draw(mix);
        benchmark::DoNotOptimize(rig.device->BackBuffer()[0]);
    }
    state.counters["fast_quads_per_frame"] =
        static_cast<double>(rig.device->FastQuads()) / static_cast<double>(state.iterations());
}

void BM_MixSdlSoftware(benchmark::State& state) {
    SdlRig rig;
    if (!rig.renderer) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    std::vector<Item> mix = RecordedMix();
    for (auto _ : state) {
        rig.Draw(mix);
        benchmark::DoNotOptimize(static_cast<uint32_t*>(rig.surface->pixels)[0]);
    }
}

// One full-screen layer over an already drawn picture: 1:1 from a texture
// with per-texel alpha, and a veil of one colour.
void FullScreen(benchmark::State& state, const Item& layer) {
    DeviceRig rig;
    rig.Draw({});
    std::vector<Item> one = {layer};
    plat::GraphicsDevice& d = *rig.device;
    d.SetAlphaBlend(true);
    d.SetSourceBlend(plat::BlendFactor::SourceAlpha);
    d.SetDestBlend(plat::BlendFactor::InverseSourceAlpha);
    d.SetColorOp(plat::StageOp::Modulate);
    d.SetAlphaOp(plat::StageOp::Modulate);
    d.SetDepthWrite(false);  // as every sprite of the game draws
    for (auto _ : state) {
        d.SetTexture(rig.textures[static_cast<size_t>(layer.texture)].get());
        d.DrawTriangleList(layer.v, 2);
        benchmark::DoNotOptimize(d.BackBuffer()[0]);
    }
}
void BM_FullScreenAlphaLayer(benchmark::State& state) {
    FullScreen(state, Sprite(0, Blend::Over, 0, 0, 0, 0, 640, 480, 0, 1, 0xFFFFFFFFu));
}
void BM_FullScreenVeil(benchmark::State& state) { FullScreen(state, Veil(0x80000000u)); }

// Writes the ratio of the two mixes after the usual console table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Single runs, or the median when repetitions are asked.
        for (const Run& r : runs) {
            if (r.aggregate_name.empty() || r.aggregate_name == "median") {
                times_[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto device = times_.find("BM_MixThisDevice"), sdl = times_.find("BM_MixSdlSoftware");
        if (device != times_.end() && sdl != times_.end() && device->second > 0) {
            std::printf("SDL2 software renderer / this device on the mix: %.2f times\n", sdl->second / device->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK(BM_MixThisDevice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixSdlSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullScreenAlphaLayer)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FullScreenVeil)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
