// The real machine's audio output: one SDL audio device fed by queueing from
// the main thread.
#include <SDL.h>

#include "platform/audio_out.h"

namespace plat {
namespace {
SDL_AudioDeviceID g_device = 0;
int g_channels = 2;
}  // namespace

bool OpenAudioOut(const AudioFormat& format) {
    if (g_device) return true;
    g_channels = format.channels;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = format.rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = 1024;
    want.callback = nullptr;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!g_device) return false;
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

size_t QueuedAudioFrames() {
    if (!g_device) return 0;
    return SDL_GetQueuedAudioSize(g_device) / (2u * static_cast<unsigned>(g_channels));
}

void QueueAudio(const int16_t* samples, size_t frames) {
    if (!g_device || frames == 0) return;
    SDL_QueueAudio(g_device, samples, static_cast<Uint32>(frames * 2u * static_cast<unsigned>(g_channels)));
}

void CloseAudioOut() {
    if (g_device) SDL_CloseAudioDevice(g_device);
    g_device = 0;
}

}  // namespace plat
