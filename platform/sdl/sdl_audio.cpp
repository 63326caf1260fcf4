// The real machine's audio output: one SDL audio device fed by queueing from
// the main thread. When no device opens, the stream drops what it is given at
// the clock's pace, so the feeder neither fails nor spins.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include "platform/audio_out.h"
#include "platform/clock.h"

namespace plat {
namespace {
SDL_AudioDeviceID g_device = 0;
int g_channels = 2;

// The dropped stream: frames handed over since it opened, consumed at the
// stream's rate by the clock.
bool g_dropping = false;
int g_rate = 44100;
uint64_t g_dropQueued = 0;
uint64_t g_dropConsumed = 0;
uint32_t g_dropLastMs = 0;

// The sound library reports a missing card with lines on standard error;
// the game runs silent then and writes nothing.
void IgnoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

void AdvanceDropped() {
    uint32_t now = TimeMs();
    g_dropConsumed += static_cast<uint64_t>(static_cast<uint32_t>(now - g_dropLastMs)) * static_cast<uint64_t>(g_rate) / 1000u;
    g_dropLastMs = now;
    if (g_dropConsumed > g_dropQueued) g_dropConsumed = g_dropQueued;  // an underrun is silence
}
}  // namespace

bool OpenAudioOut(const AudioFormat& format) {
    if (g_device) return true;
    g_channels = format.channels;
    g_rate = format.rate > 0 ? format.rate : 44100;
    g_dropping = false;
    snd_lib_error_set_handler(IgnoreSoundLibraryMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = format.rate;
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(format.channels);
        want.samples = 1024;
        want.callback = nullptr;
        g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (!g_device) {
        g_dropping = true;
        g_dropQueued = g_dropConsumed = 0;
        g_dropLastMs = TimeMs();
        return false;
    }
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

size_t QueuedAudioFrames() {
    if (g_dropping) {
        AdvanceDropped();
        return static_cast<size_t>(g_dropQueued - g_dropConsumed);
    }
    if (!g_device) return 0;
    return SDL_GetQueuedAudioSize(g_device) / (2u * static_cast<unsigned>(g_channels));
}

void QueueAudio(const int16_t* samples, size_t frames) {
    if (g_dropping) {
        AdvanceDropped();
        g_dropQueued += frames;
        return;
    }
    if (!g_device || frames == 0) return;
    SDL_QueueAudio(g_device, samples, static_cast<Uint32>(frames * 2u * static_cast<unsigned>(g_channels)));
}

bool AudioOutHeard() { return g_device != 0; }

void CloseAudioOut() {
    if (g_device) SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_dropping = false;
}

}  // namespace plat
