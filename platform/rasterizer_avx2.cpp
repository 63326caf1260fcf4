// The span loops of span_kernel.h for machines with AVX2: eight pixels at a
// time. The rasterizer asks the processor once whether it may call them.
#include <cstdint>

#include "platform/span_setup.h"

#if defined(__x86_64__)
// Everything after this line may use AVX2; only intrinsics and the kernel's
// own internal functions follow (no library templates that another file
// could share in their AVX2 form).
#pragma GCC target("avx2")
#include <immintrin.h>

namespace plat::raster::avx2 {
namespace {

struct Vector256 {
    using T = __m256i;
    static constexpr int kPixels = 8;
    static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static T Zero() { return _mm256_setzero_si256(); }
    static T Set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static T Set16(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static T Set64(uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
        return _mm256_set1_epi64x(static_cast<long long>(static_cast<uint64_t>(b) | static_cast<uint64_t>(g) << 16 |
                                                         static_cast<uint64_t>(r) << 32 | static_cast<uint64_t>(a) << 48));
    }
    static T Unpack8Lo(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
    static T Unpack8Hi(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
    static T Pack16(T a, T b) { return _mm256_packus_epi16(a, b); }
    static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
    static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
    static T MulLo16(T a, T b) { return _mm256_mullo_epi16(a, b); }
    static T MulHi16(T a, T b) { return _mm256_mulhi_epu16(a, b); }
    static T AddSat8(T a, T b) { return _mm256_adds_epu8(a, b); }
    static T Or(T a, T b) { return _mm256_or_si256(a, b); }
    // Each pixel's alpha (16-bit lane 3 of 4) in all four of its lanes.
    static T AlphaLanes(T v) {
        const T pick = _mm256_set_epi64x(0x0F0E0F0E0F0E0F0ELL, 0x0706070607060706LL, 0x0F0E0F0E0F0E0F0ELL,
                                         0x0706070607060706LL);
        return _mm256_shuffle_epi8(v, pick);
    }
    static bool AllAlphaZero(T v) { return _mm256_testz_si256(v, Set32(0xFF000000u)) != 0; }
    static bool AllAlphaFull(T v) { return _mm256_testc_si256(v, Set32(0xFF000000u)) != 0; }
};

}  // namespace
}  // namespace plat::raster::avx2

#define SPAN_VECTOR Vector256
#define SPAN_NAMESPACE avx2
#include "platform/span_kernel.h"

#endif
