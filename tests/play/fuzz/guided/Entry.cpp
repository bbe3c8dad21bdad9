// The libFuzzer entry that scripts/fuzz builds. An input's first byte picks the reader.

#include <cstdint>
#include <filesystem>

#include "../Readers.h"
#include "app/Failure.h"
#include "app/Trace.h"
#include "app/plat/Files.h"

using namespace kestrova;

/// Puts the samples into the corpus, which is the first argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Trace::init([](const std::string&) {});
    if (*argc < 2 || !std::filesystem::is_directory((*argv)[1])) return 0;
    char index = 0;
    for (const Reader& reader : allReaders())
        files::replace(std::filesystem::path((*argv)[1]) / reader.name, index++ + reader.sample);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || data[0] >= allReaders().size()) return 0;
    try {
        allReaders()[data[0]].read({reinterpret_cast<const char*>(data) + 1, size - 1});
    } catch (const Failure&) {
    }
    return 0;
}
