/*
 * Draws triangles into colour and depth buffers in memory and hands the picture to the window. A
 * frame runs through Clear, DrawTriangleList and Present, which all stop at the lost flag; only a
 * successful Reset takes that flag down. Clear decides whether the following draws do pixel work,
 * and it may merely note a depth clear, so code touching the depth buffer has to settle that
 * through FillPendingDepth first. Textures own their texels and remember whether they are uniform
 * until writable access is requested.
 */
#include "platform/graphics_device.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/rasterizer.h"

namespace plat {

// ---- textures ---------------------------------------------------------------

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

Texture::Texture(int size) : size_(size < 1 ? 1 : size) {
    size_t bytes = static_cast<size_t>(size_) * static_cast<size_t>(size_) * sizeof(uint32_t);
    // Textures of whole huge pages get fresh memory asked for in huge pages:
    // filling them then takes a page fault every 2 MB instead of every 4 KB.
    // Smaller ones come from calloc. Either way the memory reads as zero and
    // stays untouched until written.
    if (bytes % kHugePage == 0) {
        // The extra huge page leaves room to move the start up to a 2 MB boundary. A texture of
        // size 1024 needs 4 MB, so 6 MB is mapped.
        size_t mapped = bytes + kHugePage;
        void* base = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base != MAP_FAILED) {
            uintptr_t at = (reinterpret_cast<uintptr_t>(base) + kHugePage - 1) & ~(kHugePage - 1);
            madvise(reinterpret_cast<void*>(at), bytes, MADV_HUGEPAGE);  // a hint: without it, small pages
            // The unrounded base and the full length are kept for munmap, because the texels may
            // start inside the mapping.
            mapping_ = base;
            mappedBytes_ = mapped;
            texels_ = reinterpret_cast<uint32_t*>(at);
            return;
        }
    }
    texels_ = static_cast<uint32_t*>(std::calloc(bytes / sizeof(uint32_t), sizeof(uint32_t)));
    if (texels_ == nullptr) std::abort();
}

Texture::~Texture() {
    // A null mapping means the texels came from calloc; each kind of memory must go back the way
    // it was obtained.
    if (mapping_ != nullptr) munmap(mapping_, mappedBytes_);
    else std::free(texels_);
}

bool Texture::IsUniform(uint32_t& value) const {
    if (!uniformKnown_) {
        size_t count = static_cast<size_t>(size_) * static_cast<size_t>(size_);
        // The constructor raises sizes below 1 to 1, so the first texel exists. The scan's answer
        // is reused until the non-const Texels() is called, so a writer must fetch the pointer
        // again after this has run.
        uniformValue_ = texels_[0];
        uniform_ = std::all_of(texels_, texels_ + count, [&](uint32_t t) { return t == uniformValue_; });
        uniformKnown_ = true;
    }
    value = uniformValue_;
    return uniform_;
}

// ---- the system ---------------------------------------------------------------

std::unique_ptr<GraphicsSystem> GraphicsSystem::Create() {
    if (!StartGraphicsSystem()) return nullptr;
    return std::unique_ptr<GraphicsSystem>(new GraphicsSystem());
}

// ---- the device -------------------------------------------------------------

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(WindowHandle window, const PresentParameters& parameters,
                                                       VertexProcessing processing) {
    // The size is tested before the display is asked for a device, so the buffers are only ever
    // allocated with sides from 1 to 8192.
    if (parameters.backBufferWidth < 1 || parameters.backBufferHeight < 1) return nullptr;
    if (parameters.backBufferWidth > 8192 || parameters.backBufferHeight > 8192) return nullptr;
    if (!OpenDisplayDevice(processing)) return nullptr;
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(window, parameters));
}

GraphicsDevice::GraphicsDevice(WindowHandle window, const PresentParameters& parameters)
    : window_(window), parameters_(parameters) {
    Resize(parameters.backBufferWidth, parameters.backBufferHeight);
}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Assigning may move the buffers, so pointers taken from BackBuffer or DepthBuffer must be
    // fetched again after a Reset. Depth starts at the farthest value, which also makes any noted
    // depth clear obsolete.
    color_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    depth_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFF);
    depthPending_ = false;
    viewport_ = Viewport{0, 0, width, height, 0.0f, 1.0f};
    drawPixels_ = DisplayWantsPictures();
    pictureWhole_ = true;
}

DeviceStatus GraphicsDevice::TestStatus() {
    DeviceStatus status = QueryDisplayStatus();
    if (status != DeviceStatus::Ready) lost_ = true;
    else if (lost_) status = DeviceStatus::NeedsReset;  // lost earlier: only a reset brings it back
    return status;
}

bool GraphicsDevice::Reset(const PresentParameters& parameters) {
    if (parameters.backBufferWidth < 1 || parameters.backBufferHeight < 1 || parameters.backBufferWidth > 8192 ||
        parameters.backBufferHeight > 8192) {
        return false;
    }
    // A refused size has already returned above with nothing changed, while a refusal here leaves
    // the device marked as lost.
    if (!ResetDisplay()) {
        lost_ = true;
        return false;
    }
    lost_ = false;
    bool switched = true;
    PresentParameters applied = parameters;
    if (parameters.windowed != parameters_.windowed) {
        switched = SetFullScreen(window_, !parameters.windowed);
        // The mode really in force is recorded, so the next Reset compares against it and can try
        // the switch again. The rest of this reset still goes ahead.
        if (!switched) applied.windowed = parameters_.windowed;
    }
    parameters_ = applied;
    // A reset starts the device afresh: default states, no texture, and a
    // back buffer whose old picture is gone.
    states_ = RenderStates{};
    texture_ = nullptr;
    inScene_ = false;
    Resize(parameters.backBufferWidth, parameters.backBufferHeight);
    return switched;
}

void GraphicsDevice::FillPendingDepth() const {
    if (!depthPending_) return;
    raster::FillDepth(depth_.data(), depth_.size(), pendingDepth_);
    depthPending_ = false;
}

void GraphicsDevice::SetViewport(const Viewport& viewport) { viewport_ = viewport; }

void GraphicsDevice::Clear(uint32_t flags, uint32_t color, float depth) {
    if (lost_) return;
    // The viewport may reach outside the buffer: x = -10 with width 100 clears columns 0 to 89.
    // One lying wholly outside gives an empty range, which returns further down.
    int x0 = std::clamp(viewport_.x, 0, width_), x1 = std::clamp(viewport_.x + viewport_.width, 0, width_);
    int y0 = std::clamp(viewport_.y, 0, height_), y1 = std::clamp(viewport_.y + viewport_.height, 0, height_);
    // A clear of everything a draw reads starts a new picture.
    bool whole = x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_ && (flags & kClearTarget) != 0 &&
                 ((flags & kClearDepth) != 0 || !parameters_.depthBuffer);
    // A partial clear keeps the earlier answer, so pixel work cannot resume halfway through a
    // picture whose beginning was skipped.
    if (whole) drawPixels_ = DisplayWantsPictures();
    if (!drawPixels_) {
        pictureWhole_ = false;
        return;
    }
    if (whole) pictureWhole_ = true;
    if (x0 >= x1 || y0 >= y1) return;
    uint16_t zq = raster::QuantizeDepth(depth);
    if (flags & kClearDepth) {
        bool wholeDepth = x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_;
        if (wholeDepth) {
            // Replaces any clear still pending, since nothing has needed its value. Dropping the
            // flag below keeps the loop from filling the depth buffer after all.
            depthPending_ = true;
            pendingDepth_ = zq;
            flags &= ~kClearDepth;
        } else {
            // Only part of the buffer is about to be overwritten, so an earlier noted clear must
            // first reach the remaining pixels.
            FillPendingDepth();
        }
    }
    // Whole rows are one span.
    bool wholeRows = x0 == 0 && x1 == width_;
    // A full 640 by 480 clear is one span of 307200 pixels; a viewport 100 wide and 50 high takes
    // 50 spans of 100, because its rows are not adjacent in memory.
    size_t span = static_cast<size_t>(x1 - x0) * (wholeRows ? static_cast<size_t>(y1 - y0) : 1);
    for (int y = y0; y < (wholeRows ? y0 + 1 : y1); ++y) {
        size_t at = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x0);
        if (flags & kClearTarget) raster::FillColor(color_.data() + at, span, color | 0xFF000000u);
        if (flags & kClearDepth) raster::FillDepth(depth_.data() + at, span, zq);
    }
}

bool GraphicsDevice::BeginScene() {
    if (inScene_) return false;
    inScene_ = true;
    return true;
}

bool GraphicsDevice::EndScene() {
    if (!inScene_) return false;
    inScene_ = false;
    return true;
}

bool GraphicsDevice::Present() {
    // The display is asked again here, so a loss since the last TestStatus is caught and
    // remembered before anything is shown or counted.
    if (lost_ || QueryDisplayStatus() != DeviceStatus::Ready) {
        lost_ = true;
        return false;
    }
    PresentFrame(pictureWhole_ ? color_.data() : nullptr, width_, height_);
    ++presents_;
    return true;
}

void GraphicsDevice::DrawTriangleList(const ScreenVertex* vertices, int triangleCount) {
    if (lost_ || vertices == nullptr || triangleCount <= 0) return;
    // Counted before the pixel work can be skipped, so these totals do not depend on whether the
    // display wants pictures.
    ++drawCalls_;
    triangles_ += static_cast<uint64_t>(triangleCount);
    if (!drawPixels_) {
        pictureWhole_ = false;
        return;
    }
    raster::DrawContext context;
    context.target.color = color_.data();
    context.target.depth = parameters_.depthBuffer ? depth_.data() : nullptr;
    context.target.width = width_;
    context.target.height = height_;
    // The viewport acts only as a clip rectangle here; vertex positions are passed on without
    // being shifted by its origin.
    context.target.clipX0 = std::clamp(viewport_.x, 0, width_);
    context.target.clipX1 = std::clamp(viewport_.x + viewport_.width, 0, width_);
    context.target.clipY0 = std::clamp(viewport_.y, 0, height_);
    context.target.clipY1 = std::clamp(viewport_.y + viewport_.height, 0, height_);
    context.states = states_;
    // Changes only the copy for this draw, so the caller's depth settings remain in the device.
    if (!parameters_.depthBuffer) context.states.depthTest = context.states.depthWrite = false;
    context.texture = texture_;
    if (context.target.depth != nullptr && depthPending_) {
        // Depth read or written only when a write is on or a depth above 0
        // meets the "less or equal" test; otherwise every pixel passes.
        bool touched = context.states.depthWrite;
        for (int i = 0; i < 3 * triangleCount && !touched && context.states.depthTest; ++i) {
            touched = raster::QuantizeDepth(vertices[i].z) != 0;
        }
        // If depth cannot matter, the draw gets no depth buffer and the noted clear stays pending
        // for a later draw.
        if (touched) FillPendingDepth();
        else context.target.depth = nullptr;
    }
    for (int i = 0; i < triangleCount; ++i) {
        const ScreenVertex* tri = vertices + 3 * i;
        // The fast path looks at this triangle and the next, so the last one of a list cannot
        // start a pair. When it accepts, both are done and the index skips the second. When it
        // refuses, just this triangle takes the general path, and the next may still begin a pair:
        // in a list of three, triangles 1 and 2 can pair after 0 was refused.
        if (fastPaths_ && i + 1 < triangleCount && raster::DrawQuadFast(context, tri)) {
            ++i;
            ++fastQuads_;
            continue;
        }
        raster::DrawTriangle(context, tri[0], tri[1], tri[2]);
    }
}

}  // namespace plat
