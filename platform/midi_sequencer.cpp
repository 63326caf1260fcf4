/*
 * Turns elapsed output frames into music ticks and sends the MIDI events they cover to a sink.
 * Start takes the segment's settings and has Chase set up the channels, then each Advance sends
 * events from a shared index up to the new position. At the loop end, Chase runs again for the
 * loop start and moves the index back. Start must come before playback, and the sink has to stay
 * alive while the sequencer uses it.
 */
#include "platform/midi_sequencer.h"

#include <algorithm>

#include "platform/sound_segment.h"

namespace plat {
namespace {

constexpr uint8_t kAllSoundOff = 120;
constexpr uint8_t kAllNotesOff = 123;
constexpr uint8_t kSustain = 64;
// Controllers sent in this order at the end of a chase: the registered
// parameter number, then its data entry.
constexpr uint8_t kRpnOrder[] = {101, 100, 6, 38};

// Values a chase sends for a controller that the song moves only later than the chased point.
uint8_t DefaultController(int cc) {
    switch (cc) {
        case 7: return 100;   // volume
        case 8:               // balance
        case 10: return 64;   // pan
        case 11: return 127;  // expression
        case 100:
        case 101: return 127;  // no parameter selected
        default: return 0;
    }
}

bool IsRpn(int cc) { return std::find(std::begin(kRpnOrder), std::end(kRpnOrder), cc) != std::end(kRpnOrder); }

}  // namespace

// A segment without events leaves the sequencer stopped and the sink untouched. The reset comes
// before the chase, which would otherwise lose the state it sends.
void MidiSequencer::Start(const SoundSegment& segment, MidiSink& sink) {
    m_events = segment.Events();
    m_sink = &sink;
    m_length = segment.Length();
    m_loopStart = segment.LoopStart();
    m_loopEnd = segment.LoopEnd();
    m_repeatsLeft = segment.Repeats();
    m_playing = m_events != nullptr;
    if (!m_playing) return;
    sink.Reset();
    Chase(segment.StartPoint());
    m_position = static_cast<double>(segment.StartPoint());
}

void MidiSequencer::Stop() {
    if (m_playing && m_sink) {
        for (int ch = 0; ch < 16; ++ch) m_sink->Send(static_cast<uint8_t>(0xB0 | ch), kAllSoundOff, 0);
    }
    m_playing = false;
}

// At 500000 microseconds a quarter, 44100 frames at rate 44100 make 1536 ticks. The tempo held on
// entry converts the whole call, so shorter calls follow tempo changes more closely.
void MidiSequencer::Advance(int frames, int rate, float masterTempo) {
    if (!m_playing || frames <= 0 || rate <= 0) return;
    // Ticks a frame: 768 a quarter, at the song's tempo times the master tempo.
    double ticks = double(frames) * kMusicTicksPerQuarter * 1e6 / double(m_tempo) / rate * masterTempo;
    double target = m_position + ticks;
    for (;;) {
        // Needing an end past the start makes each jump shorten the target, so this loop finishes
        // even when repeating forever. Two repeats play the looped part three times.
        bool loops = m_repeatsLeft > 0 && m_loopEnd > m_loopStart;
        double limit = loops ? double(m_loopEnd) : double(m_length);
        if (target < limit) {
            SendUpTo(target);
            m_position = target;
            return;
        }
        if (!loops) {
            SendUpTo(limit + 1);  // the events on the last tick too
            m_playing = false;
            return;
        }
        // The limit is exclusive, so events on the loop end tick are not sent before a jump.
        SendUpTo(limit);
        if (m_repeatsLeft != kRepeatForever) --m_repeatsLeft;
        // Carries the overshoot into the next pass: with a loop of 768 to 1536, a target of 1600
        // becomes 768 + 64 = 832.
        target = double(m_loopStart) + (target - limit);
        Chase(m_loopStart);
        m_position = double(m_loopStart);
    }
}

void MidiSequencer::SendUpTo(double limit) {
    const std::vector<MidiEvent>& events = *m_events;
    while (m_next < events.size() && double(events[m_next].tick) < limit) SendEvent(events[m_next++]);
}

void MidiSequencer::SendEvent(const MidiEvent& e) {
    if (e.IsTempo()) {
        // At least 1, because Advance divides by the tempo.
        m_tempo = std::max<uint32_t>(e.Tempo(), 1);
    } else if (e.IsChannelMessage()) {
        m_sink->Send(e.status, e.data1, e.data2);
    }
}

// Scans the whole song, which must be ordered by tick. Events before the tick shape the state;
// those on it are left for SendUpTo, starting at m_next.
void MidiSequencer::Chase(int64_t tick) {
    struct Channel {
        int program = 0;
        int bend = 8192;
        uint8_t cc[128];
        bool used = false;
    };
    Channel channels[16];
    bool controllerSeen[16][128] = {};
    for (Channel& c : channels) {
        for (int i = 0; i < 128; ++i) c.cc[i] = DefaultController(i);
    }
    // The state in force at the tick, and every controller the song ever
    // moves (so one moved later in the loop goes back to its value here).
    m_tempo = kDefaultMicrosecondsPerQuarter;
    const std::vector<MidiEvent>& events = *m_events;
    // Stays at the size, meaning nothing is left to send, when no event lies at or after the tick.
    m_next = events.size();
    for (size_t i = 0; i < events.size(); ++i) {
        const MidiEvent& e = events[i];
        bool before = e.tick < tick;
        if (!before && m_next == events.size()) m_next = i;
        if (e.IsTempo()) {
            if (before) m_tempo = std::max<uint32_t>(e.Tempo(), 1);
            continue;
        }
        if (!e.IsChannelMessage()) continue;
        Channel& c = channels[e.Channel()];
        c.used = true;
        switch (e.Kind()) {
            case 0xB0:
                if (e.data1 >= kAllSoundOff) break;  // channel mode messages are not state
                controllerSeen[e.Channel()][e.data1] = true;
                if (before) c.cc[e.data1] = e.data2;
                break;
            case 0xC0:
                if (before) c.program = e.data1;
                break;
            case 0xE0:
                if (before) c.bend = e.data1 | (e.data2 << 7);
                break;
            default: break;
        }
    }
    for (int ch = 0; ch < 16; ++ch) {
        const Channel& c = channels[ch];
        if (!c.used) continue;
        auto cc = [&](int number) { m_sink->Send(static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(number), c.cc[number]); };
        m_sink->Send(static_cast<uint8_t>(0xB0 | ch), kAllNotesOff, 0);
        cc(kSustain);  // a held pedal would keep the released notes sounding
        // Bank select (0 and 32) goes ahead of the program change, which is what makes the chosen
        // bank take effect.
        cc(0);
        cc(32);
        m_sink->Send(static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(c.program), 0);
        for (int number = 1; number < kAllSoundOff; ++number) {
            if (number == 32 || number == kSustain || IsRpn(number) || !controllerSeen[ch][number]) continue;
            cc(number);
        }
        // Data entry applies to the parameter selected at that moment, so the selection has to be
        // sent first.
        for (uint8_t number : kRpnOrder) {
            if (controllerSeen[ch][number]) cc(number);
        }
        // Split into 7-bit halves, low first: the centre, 8192, goes out as 0 and 64.
        m_sink->Send(static_cast<uint8_t>(0xE0 | ch), static_cast<uint8_t>(c.bend & 0x7F), static_cast<uint8_t>(c.bend >> 7));
    }
}

}  // namespace plat
