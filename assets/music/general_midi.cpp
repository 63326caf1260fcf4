/*
 * Maps instrument and percussion names to the General MIDI numbers that a MIDI file carries. A
 * melodic program's number is its position in one table, while a percussion entry stores its key
 * beside its name, so only the first table depends on its order. Both lookups walk their table
 * from the front, hold no state and answer -1 for a name they do not find; the score reader turns
 * that into an error message.
 */
#include "assets/music/general_midi.h"

#include <cstddef>

namespace music {
namespace {

// In program order, eight to a row (one General MIDI family a row).
const char* const kPrograms[128] = {
    "acoustic_grand", "bright_piano", "electric_grand", "honky_tonk",
    "electric_piano1", "electric_piano2", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music_box", "vibraphone",
    "marimba", "xylophone", "tubular_bells", "dulcimer",
    "drawbar_organ", "percussive_organ", "rock_organ", "church_organ",
    "reed_organ", "accordion", "harmonica", "tango_accordion",
    "nylon_guitar", "steel_guitar", "jazz_guitar", "clean_guitar",
    "muted_guitar", "overdrive_guitar", "distortion_guitar", "guitar_harmonics",
    "acoustic_bass", "finger_bass", "pick_bass", "fretless_bass",
    "slap_bass1", "slap_bass2", "synth_bass1", "synth_bass2",
    "violin", "viola", "cello", "contrabass",
    "tremolo_strings", "pizzicato_strings", "harp", "timpani",
    "string_ensemble", "slow_strings", "synth_strings1", "synth_strings2",
    "choir_aahs", "voice_oohs", "synth_voice", "orchestra_hit",
    "trumpet", "trombone", "tuba", "muted_trumpet",
    "french_horn", "brass_section", "synth_brass1", "synth_brass2",
    "soprano_sax", "alto_sax", "tenor_sax", "baritone_sax",
    "oboe", "english_horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan_flute",
    "blown_bottle", "shakuhachi", "whistle", "ocarina",
    "square_lead", "saw_lead", "calliope_lead", "chiff_lead",
    "charang_lead", "voice_lead", "fifths_lead", "bass_lead",
    "new_age_pad", "warm_pad", "polysynth_pad", "choir_pad",
    "bowed_pad", "metallic_pad", "halo_pad", "sweep_pad",
    "rain_fx", "soundtrack_fx", "crystal_fx", "atmosphere_fx",
    "brightness_fx", "goblins_fx", "echoes_fx", "scifi_fx",
    "sitar", "banjo", "shamisen", "koto",
    "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle_bell", "agogo", "steel_drums", "woodblock",
    "taiko", "melodic_tom", "synth_drum", "reverse_cymbal",
    "fret_noise", "breath_noise", "seashore", "bird_tweet",
    "telephone", "helicopter", "applause", "gunshot",
};

// Pairs a name with its key, since the percussion keys begin at 35 and not at 0.
struct DrumName {
    const char* name;
    int key;
};

// The keys run from 35 to 81 without a gap. Rows can be moved freely, because the lookup returns
// the stored key and not the row.
const DrumName kDrums[] = {
    {"kick2", 35},    {"kick", 36},      {"stick", 37},    {"snare", 38},   {"clap", 39},
    {"snare2", 40},   {"tom1", 41},      {"hat", 42},      {"tom2", 43},    {"pedal", 44},
    {"tom3", 45},     {"ohat", 46},      {"tom4", 47},     {"tom5", 48},    {"crash", 49},
    {"tom6", 50},     {"ride", 51},      {"china", 52},    {"bell", 53},    {"tamb", 54},
    {"splash", 55},   {"cowbell", 56},   {"crash2", 57},   {"vibraslap", 58}, {"ride2", 59},
    {"bongo_hi", 60}, {"bongo_lo", 61},  {"conga_mute", 62}, {"conga_hi", 63}, {"conga_lo", 64},
    {"timbale_hi", 65}, {"timbale_lo", 66}, {"agogo_hi", 67}, {"agogo_lo", 68}, {"cabasa", 69},
    {"maracas", 70},  {"whistle_short", 71}, {"whistle_long", 72}, {"guiro_short", 73},
    {"guiro_long", 74}, {"claves", 75},  {"wood_hi", 76},  {"wood_lo", 77},  {"cuica_mute", 78},
    {"cuica_open", 79}, {"triangle_mute", 80}, {"triangle", 81},
};

}  // namespace

// The index is the result, so inserting or moving a name shifts the programs after it. "flute"
// stands at index 73 and gives 73. Program 0 is a valid answer, so callers must test for a
// negative result.
int ProgramByName(const std::string& name) {
    for (int i = 0; i < 128; ++i)
        if (name == kPrograms[i]) return i;
    return -1;
}

// Matches the whole name and its case: "kick" gives 36, "Kick" gives -1.
int DrumKeyByName(const std::string& name) {
    for (const DrumName& d : kDrums)
        if (name == d.name) return d.key;
    return -1;
}

}  // namespace music
