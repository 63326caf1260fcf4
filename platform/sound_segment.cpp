/*
 * Turns raw bytes into a segment that a performance can play. Bytes starting with MThd become a
 * song plus its merged event list, and anything else must parse as a WAVE and is decoded. The
 * setters then choose where a play starts and what repeats, and a refused range leaves the earlier
 * values standing.
 */
#include "platform/sound_segment.h"

#include <cstring>

#include "platform/midi_file.h"
#include "platform/wave_data.h"

namespace plat {

SoundSegment* SoundSegment::FromMemory(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 4) return nullptr;
    auto* segment = new SoundSegment;
    if (std::memcmp(bytes, "MThd", 4) == 0) {
        auto song = std::make_shared<MidiSong>();
        if (!ReadMidiFile(bytes, size, *song)) {
            delete segment;
            return nullptr;
        }
        segment->m_events = std::make_shared<const std::vector<MidiEvent>>(song->Merged());
        segment->m_length = song->lengthTicks;
        segment->m_song = std::move(song);
    } else {
        WaveView view;
        if (!ParseWave(bytes, size, view)) {
            delete segment;
            return nullptr;
        }
        auto wave = std::make_shared<WaveData>(DecodeWave(view));
        // A data chunk without a single frame passes and gives a segment of length 0, for which
        // SetStartPoint refuses every point.
        if (wave->Frames() == 0 && view.pcmBytes >= view.format.blockAlign) {  // too long to decode
            delete segment;
            return nullptr;
        }
        segment->m_length = static_cast<int64_t>(wave->Frames());
        segment->m_wave = std::move(wave);
    }
    segment->m_loopEnd = segment->m_length;
    return segment;
}

bool SoundSegment::SetStartPoint(int64_t point) {
    if (point < 0 || point >= m_length) return false;
    m_start = point;
    return true;
}

bool SoundSegment::SetLoopPoints(int64_t start, int64_t end) {
    if (start < 0 || start >= end || end > m_length) return false;
    m_loopStart = start;
    m_loopEnd = end;
    return true;
}

}  // namespace plat
