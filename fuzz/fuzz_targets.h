#pragma once
// The fuzzers' targets: each takes one input of any bytes, runs it through a
// reader of outside data and aborts when the result breaks what the reader
// promises. scripts/fuzz.sh runs them under libFuzzer; the corpus test in
// tests/fuzz_corpus/ runs every kept input through them in the normal builds.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// "save" and "keyconfig" loaded at start-up: the first byte gives how many of
// the following bytes are "save"; the rest is "keyconfig".
void Settings(const uint8_t* data, size_t size);
// The headless runner's script reader.
void Script(const uint8_t* data, size_t size);
// The PNG and palette bitmap decoders, and the PNG row reader that decodes
// into a texture square (it must give what the general decoder gives).
void Image(const uint8_t* data, size_t size);
// The RIFF WAVE reader and the sound-effect decoder.
void Wave(const uint8_t* data, size_t size);
// The standard MIDI file reader.
void Midi(const uint8_t* data, size_t size);

struct Target {
    const char* name;
    void (*run)(const uint8_t* data, size_t size);
};
constexpr Target kTargets[] = {
    {"settings", Settings}, {"script", Script}, {"image", Image}, {"wave", Wave}, {"midi", Midi},
};

// Stops the run with a message when a promise is broken.
void Require(bool condition, const char* what);

}  // namespace fuzz
