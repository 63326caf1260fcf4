/*
 * Captures the game's sprite draws, turns them into text and back, and plays them again. While
 * recording is on, the sprite routine's observer copies each call of a selected frame, with the
 * drawing globals in force, into g_recording. WriteDrawListOutput formats that list into a file
 * after the frame, and it must do so before the next selected frame draws, since only one frame is
 * held. ParseDrawList reads the same text back, and ReplayDrawList sets the globals for each item
 * and calls DrawSprite again.
 */
#include "tools/runner_drawlist.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>

#include "game/game_main.h"
#include "tools/runner_core.h"
#include "tools/runner_state.h"

namespace {

struct Recording {
    FrameSelection frames;
    uint32_t frame = 0;  // the frame `items` belong to
    std::vector<DrawListItem> items;
};
Recording g_recording;

void Observe(int32_t x, int32_t y, TextureSlotId slot, int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
    uint32_t frame = GetGameMain().m_frameCount;
    if (!g_recording.frames.Contains(frame)) return;
    // The first draw of a new selected frame discards the previous one, so memory use is bound to
    // a single frame.
    if (frame != g_recording.frame) {
        g_recording.frame = frame;
        g_recording.items.clear();
    }
    DrawListItem item;
    item.x = x;
    item.y = y;
    item.slot = slot;
    item.srcX = srcX;
    item.srcY = srcY;
    item.w = w;
    item.h = h;
    // The state and offset are copied because they are globals that the game may change before its
    // next draw.
    item.state = g_drawState;
    item.applyOffset = g_applyScreenOffset;
    item.offsetX = g_screenOffsetX;
    item.offsetY = g_screenOffsetY;
    g_recording.items.push_back(item);
}

bool ReadInt(std::istream& in, int32_t& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    // The whole word has to be a number: "12x" leaves `end` at the x and is refused.
    if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool ReadFloat(std::istream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    // strtof is used because it reads the hexadecimal form that %a writes, for example 0x1.8p+1
    // for 3, which restores the exact value.
    out = std::strtof(word.c_str(), &end);
    return *end == '\0';
}

bool ReadColour(std::istream& in, uint32_t& out) {
    std::string word;
    // Exactly eight characters are required, matching %08X, and eight hex digits always fit 32
    // bits.
    if (!(in >> word) || word.size() != 8) return false;
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 16));
    return *end == '\0';
}

}  // namespace

void StartDrawListRecording(const FrameSelection& frames) {
    g_recording = Recording{};
    if (frames.Empty()) return;
    g_recording.frames = frames;
    g_drawSpriteObserver = Observe;
}

void StopDrawListRecording() {
    // An observer installed by someone else is left in place.
    if (g_drawSpriteObserver == Observe) g_drawSpriteObserver = nullptr;
    // Only the selection is cleared. The items stay, so the last recorded frame can still be
    // fetched after the stop.
    g_recording.frames = FrameSelection{};
}

std::vector<DrawListItem> RecordedDrawList(uint32_t frame) {
    // A selected frame that drew nothing never reaches Observe, so the items may still belong to
    // an earlier frame. Comparing the numbers gives an empty list in that case.
    return frame == g_recording.frame ? g_recording.items : std::vector<DrawListItem>{};
}

std::string FormatDrawList(uint32_t frame, const std::vector<DrawListItem>& items) {
    std::string text = "drawlist frame=" + std::to_string(frame) + " sprites=" + std::to_string(items.size()) + "\n";
    char line[512];
    for (const DrawListItem& d : items) {
        const SpriteDrawState& s = d.state;
        // The order here has to match the reads in ParseDrawList. Thirteen integers, seven floats
        // in hexadecimal and two colours stay well within the 512 characters of `line`.
        std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d  %a %a %a %a %a %a %a %d %08X %08X %d %d  %d %d %d\n", d.x,
                      d.y, d.slot, d.srcX, d.srcY, d.w, d.h, static_cast<double>(s.flip), static_cast<double>(s.angle),
                      static_cast<double>(s.pivotX), static_cast<double>(s.pivotY), static_cast<double>(s.scaleX),
                      static_cast<double>(s.scaleY), static_cast<double>(s.z), s.zWrite, s.color, s.textureFactor,
                      s.blendMode, s.colorMode, d.applyOffset, d.offsetX, d.offsetY);
        text += line;
    }
    return text;
}

// On failure `items` may hold the rows read so far, so callers should use it only when the result
// is true. Reading stops after the announced number of rows.
bool ParseDrawList(std::istream& in, uint32_t& frame, std::vector<DrawListItem>& items) {
    items.clear();
    std::string header;
    if (!std::getline(in, header)) return false;
    unsigned long headerFrame = 0, count = 0;
    if (std::sscanf(header.c_str(), "drawlist frame=%lu sprites=%lu", &headerFrame, &count) != 2) return false;
    if (count > 1000000) return false;
    frame = static_cast<uint32_t>(headerFrame);
    for (unsigned long i = 0; i < count; ++i) {
        DrawListItem d;
        SpriteDrawState& s = d.state;
        int32_t zWrite = 0, applyOffset = 0;
        // The && chain reads strictly from left to right and stops at the first bad word, so the
        // order of the calls is the order of the columns.
        bool ok = ReadInt(in, d.x) && ReadInt(in, d.y) && ReadInt(in, d.slot) && ReadInt(in, d.srcX) &&
                  ReadInt(in, d.srcY) && ReadInt(in, d.w) && ReadInt(in, d.h) && ReadFloat(in, s.flip) &&
                  ReadFloat(in, s.angle) && ReadFloat(in, s.pivotX) && ReadFloat(in, s.pivotY) &&
                  ReadFloat(in, s.scaleX) && ReadFloat(in, s.scaleY) && ReadFloat(in, s.z) && ReadInt(in, zWrite) &&
                  ReadColour(in, s.color) && ReadColour(in, s.textureFactor) && ReadInt(in, s.blendMode) &&
                  ReadInt(in, s.colorMode) && ReadInt(in, applyOffset) && ReadInt(in, d.offsetX) &&
                  ReadInt(in, d.offsetY);
        if (!ok) return false;
        s.zWrite = static_cast<uint8_t>(zWrite != 0);
        d.applyOffset = static_cast<uint8_t>(applyOffset != 0);
        items.push_back(d);
    }
    return true;
}

void ReplayDrawList(const std::vector<DrawListItem>& items, std::vector<uint8_t>* drawn) {
    for (const DrawListItem& d : items) {
        g_drawState = d.state;
        g_applyScreenOffset = d.applyOffset;
        g_screenOffsetX = d.offsetX;
        g_screenOffsetY = d.offsetY;
        bool shown = DrawSprite(d.x, d.y, d.slot, d.srcX, d.srcY, d.w, d.h);
        // Results are appended without clearing the vector, so a caller that reuses it over
        // several replays gets them one after another.
        if (drawn) drawn->push_back(shown ? 1 : 0);
    }
    g_drawState = SpriteDrawState{};
    g_applyScreenOffset = 1;
    g_screenOffsetX = g_screenOffsetY = 0;
}

bool WriteDrawListOutput(const FrameContext& context) {
    char name[40];
    std::snprintf(name, sizeof name, "drawlist-%06u.txt", context.frame);
    FILE* file = std::fopen((context.outDir + name).c_str(), "w");
    if (file == nullptr) return false;
    std::string text = FormatDrawList(context.frame, RecordedDrawList(context.frame));
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered text may reach the disk only then.
    return std::fclose(file) == 0 && written;
}
