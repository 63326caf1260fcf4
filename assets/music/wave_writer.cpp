/*
 * Converts float samples to 16-bit PCM and wraps such samples in a stereo WAVE file held in
 * memory. ToPcm16 settles the level and limits the range; WriteWaveFile then lays header and
 * samples one after another into a buffer of the final size. FieldWriter keeps the write position,
 * so the order of its calls is the layout of the file.
 */
#include "assets/music/wave_writer.h"

#include <algorithm>
#include <cmath>

#include "assets/music/synth_render.h"

namespace music {
namespace {

// Writes little-endian fields and tags into a buffer sized beforehand.
class FieldWriter {
public:
    explicit FieldWriter(std::vector<uint8_t>& out) : m_out(out) {}
    // The array type admits only literals of four characters and their terminator, which isn't
    // written.
    void Tag(const char (&tag)[5]) {
        for (int i = 0; i < 4; ++i) m_out[m_at++] = static_cast<uint8_t>(tag[i]);
    }
    // Low byte first, whatever the machine's own byte order: 0x1234 is stored as 34 12. Bits above
    // the sixteenth are dropped.
    void Put16(uint32_t v) {
        m_out[m_at++] = static_cast<uint8_t>(v);
        m_out[m_at++] = static_cast<uint8_t>(v >> 8);
    }
    void Put32(uint32_t v) {
        Put16(v & 0xFFFF);
        Put16(v >> 16);
    }

private:
    std::vector<uint8_t>& m_out;
    size_t m_at = 0;
};

}  // namespace

std::vector<uint8_t> WriteWaveFile(const std::vector<int16_t>& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    // The fields below add up to 46 bytes before the samples, so kWaveHeaderBytes must match that
    // sum; the writer itself doesn't check for the buffer's end.
    std::vector<uint8_t> out(kWaveHeaderBytes + static_cast<size_t>(dataBytes));
    FieldWriter w(out);
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence the 8.
    w.Put32(kWaveHeaderBytes - 8 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    // Sixteen bytes of format fields and two for the extra size that follows them.
    w.Put32(18);
    w.Put16(1);  // PCM
    w.Put16(2);  // channels
    w.Put32(kSampleRate);
    w.Put32(kSampleRate * 4);  // average bytes a second
    w.Put16(4);                // block align
    w.Put16(16);               // bits a sample
    w.Put16(0);                // extra size
    w.Tag("data");
    w.Put32(dataBytes);
    // The cast keeps the bit pattern, so -2 becomes 0xFFFE and is stored as FE FF.
    for (int16_t s : pcm) w.Put16(static_cast<uint16_t>(s));
    return out;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& stereo, double peak) {
    float top = 0.0f;
    for (float s : stereo) top = std::max(top, std::fabs(s));
    // Scales the loudest sample to peak. A peak of zero or less leaves the level alone, and near
    // silence isn't scaled either, which avoids dividing by zero or blowing up tiny noise.
    double scale = (peak > 0.0 && top > 1e-6f) ? peak / top : 1.0;
    std::vector<int16_t> out(stereo.size());
    for (size_t i = 0; i < stereo.size(); ++i) {
        // With peak 0.5 and a loudest sample of 0.25 the scale is 2, so -0.25 gives -16383.5 and
        // rounds to -16384. Unscaled input can exceed 1.0: 1.2 would give 39320, which the clamp
        // holds at 32767 instead of letting it wrap to a negative value.
        long v = std::lround(stereo[i] * scale * 32767.0);
        out[i] = static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
    }
    return out;
}

}  // namespace music
