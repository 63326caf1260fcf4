// One libFuzzer executable a target: TQ2_FUZZ_TARGET names its function.
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TQ2_FUZZ_TARGET(data, size);
    return 0;
}
