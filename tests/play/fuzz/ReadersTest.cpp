// The short form of scripts/fuzz: seeded mutations without any guidance.

#include "Readers.h"

#include <random>

#include <gtest/gtest.h>

#include "app/Failure.h"
#include "app/Trace.h"

namespace kestrova {
namespace {

constexpr int kMutations = 1500;

// Makes one to four edits and stops early once nothing is left, because a position is taken modulo
// the size. An erase or substr that runs past the end is cut short by std::string.
std::string mutate(std::string bytes, std::mt19937& random) {
    for (int edits = 1 + random() % 4; edits > 0 && !bytes.empty(); --edits) {
        const size_t at = random() % bytes.size();
        const size_t length = random() % 12;
        switch (random() % 5) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(random() % bytes.size(), bytes.substr(at, length)); break;
            // One more than the largest 32-bit int, or minus one, to upset counts and lengths.
            case 3: bytes.insert(at, length % 2 ? "2147483648" : "-1"); break;
            default: bytes.resize(at);
        }
    }
    return bytes;
}

TEST(Readers, AcceptTheirSampleAndFailCleanlyOnItsMutations) {
    Trace::init([](const std::string&) {});
    // The fixed seed repeats the same run, but readers share the generator, so a longer sample
    // changes the mutations of those after it.
    std::mt19937 random(1);
    for (const Reader& reader : allReaders()) {
        SCOPED_TRACE(reader.name);
        ASSERT_NO_THROW(reader.read(reader.sample));
        for (int i = 0; i < kMutations; ++i) {
            // Any other exception escapes and fails the test.
            try {
                reader.read(mutate(reader.sample, random));
            } catch (const Failure&) {
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
