/*
 * Decodes arbitrary bytes as a sound, and takes an Error as refusal.
 */
#include "engine/audio/Sound.h"
#include "engine/base/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        vorpel::Sound::Decode({data, size});
    } catch (const vorpel::Error&) {
    }
    return 0;
}
