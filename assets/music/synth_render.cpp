/*
 * Plays a list of timed events through a FluidSynth instance and returns the sound as interleaved
 * floats. AddSongEvents turns parts and notes into events and may be called several times on one
 * list, since RenderEvents sorts it afterwards. The renderer then alternates between writing audio
 * up to an event's block and sending the event, so the position in the output serves as the clock.
 * An empty soundfont path, as FindSoundFont returns when it finds none, ends in a false result and
 * a silent buffer.
 */
#include "assets/music/synth_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>

namespace music {
namespace {

constexpr int kBlock = 64;  // FluidSynth's internal block

}  // namespace

std::string FindSoundFont() {
    // The order is the preference: the first path that is a regular file wins.
    static const char* const kPlaces[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    for (const char* p : kPlaces) {
        // The error_code overload makes a missing or unreadable path count as a miss instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return "";
}

void AddSongEvents(const Song& song, int64_t fromTick, int64_t toTick,
                   const std::function<int64_t(int64_t)>& frameOf, std::vector<SynthEvent>& events) {
    // Set-up has order 1, so on a shared frame it comes after the note ends and before the note
    // starts, and the first notes already sound with the right program. Controllers 7, 10, 91 and
    // 93 are MIDI volume, pan, reverb send and chorus send.
    int64_t setup = frameOf(fromTick);
    for (const Part& p : song.parts) {
        events.push_back({setup, 1, p.channel, SynthEvent::Program, p.program, 0});
        events.push_back({setup, 1, p.channel, SynthEvent::Control, 7, p.volume});
        events.push_back({setup, 1, p.channel, SynthEvent::Control, 10, p.pan});
        events.push_back({setup, 1, p.channel, SynthEvent::Control, 91, p.reverb});
        events.push_back({setup, 1, p.channel, SynthEvent::Control, 93, p.chorus});
    }
    for (const Note& n : song.notes) {
        // Leaving out toTick keeps a note on the border from being added by two adjoining ranges.
        if (n.tick < fromTick || n.tick >= toTick) continue;
        int ch = song.parts[n.part].channel;
        // Cuts a note that would ring past the loop end, so its release falls there and not inside
        // the next pass.
        int64_t end = std::min(n.tick + n.length, song.loopEndTick);
        // The start has order 2 and the end order 0: when a key is repeated without a gap, the old
        // note's end must go first, or it would stop the new note.
        events.push_back({frameOf(n.tick), 2, ch, SynthEvent::NoteOn, n.key, n.velocity});
        events.push_back({frameOf(end), 0, ch, SynthEvent::NoteOff, n.key, 0});
    }
}

// Takes the events by value because it sorts them. The output gets its full length before anything
// can fail, so a caller that receives false still holds silence of the right size.
bool RenderEvents(const std::string& soundfont, std::vector<SynthEvent> events, int64_t origin, int64_t frames,
                  std::vector<float>& stereo) {
    stereo.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (soundfont.empty()) return false;
    // A null handler mutes that log level; errors are still reported.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    // Must be the rate the event frames were counted in, or the notes would drift against the
    // output.
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_synth_t* synth = new_fluid_synth(settings);
    bool ok = synth && fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED;
    if (ok) {
        // Group -1 applies the value to all effect groups.
        fluid_synth_set_reverb_group_roomsize(synth, -1, 0.55);
        fluid_synth_set_reverb_group_damp(synth, -1, 0.35);
        fluid_synth_set_reverb_group_width(synth, -1, 0.9);
        fluid_synth_set_reverb_group_level(synth, -1, 0.7);
        // Stability matters for events with equal frame and order: a part's program change stays
        // ahead of its controllers, as they were added.
        std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
            return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
        });
        std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
        int64_t done = 0;
        // Moves the output forward to a frame and does nothing when it is already there, so events
        // on one block are sent with no audio between them. Pieces of 4096 frames are 64 whole
        // blocks, so splitting a long stretch leaves the block grid alone.
        auto renderTo = [&](int64_t to) {
            to = std::min(to, frames);
            while (done < to) {
                int n = static_cast<int>(std::min<int64_t>(to - done, 4096));
                fluid_synth_write_float(synth, n, left.data() + done, 0, 1, right.data() + done, 0, 1);
                done += n;
            }
        };
        for (const SynthEvent& e : events) {
            int64_t at = e.frame - origin;
            // The list is sorted, so all later events lie past the end as well.
            if (at >= frames) break;
            // Rounds up to a block: 64 stays 64, while 65 becomes 128. Events before the origin
            // are sent at once.
            at = at <= 0 ? 0 : (at + kBlock - 1) / kBlock * kBlock;
            renderTo(at);
            switch (e.kind) {
                case SynthEvent::NoteOn: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
                case SynthEvent::NoteOff: fluid_synth_noteoff(synth, e.channel, e.a); break;
                case SynthEvent::Control: fluid_synth_cc(synth, e.channel, e.a, e.b); break;
                case SynthEvent::Program: fluid_synth_program_change(synth, e.channel, e.a); break;
            }
        }
        // Renders what is left after the last event, so that releases and reverb can ring out.
        renderTo(frames);
        for (int64_t i = 0; i < frames; ++i) {
            stereo[2 * i] = left[i];
            stereo[2 * i + 1] = right[i];
        }
    }
    // The synth uses the settings, so it has to be deleted first.
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}

}  // namespace music
