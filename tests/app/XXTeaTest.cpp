/*
 * Checks two digests against known values, and a block cipher on 32-bit words whose key is derived
 * from text.
 */
#include "app/XXTea.h"

#include <gmock/gmock.h>

#include "app/Digest.h"

namespace kestrova {
namespace {

TEST(Digest, MatchesTheStandardVectors) {
    EXPECT_EQ(Digest::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::crc32("123456789"), 0xCBF43926);
    // The key is the MD5 digest read as four words, with the first byte highest.
    EXPECT_EQ(XXTea::toKeyArray("abc"), (XXTea::Key{0x90015098, 0x3cd24fb0, 0xd6963f7d, 0x28e17f72}));
}

TEST(XXTea, MatchesThePublishedAlgorithm) {
    std::array<uint32_t, 2> words{};
    XXTea::btea_encode(words, {});
    EXPECT_THAT(words, testing::ElementsAre(0x053704AB, 0x575D8C80));
}

TEST(XXTea, TextComesBackWithItsPadding) {
    const std::string hex = XXTea::encryptString("a€b", "key");
    EXPECT_THAT(hex, testing::MatchesRegex("[0-9A-F]{16}"));
    // a€b is 5 bytes, padded with zeros to 8, and decrypting doesn't remove the padding.
    EXPECT_EQ(XXTea::decryptString(hex, "key"), "a€b" + std::string(3, '\0'));
    EXPECT_NE(XXTea::decryptString(hex, "other"), XXTea::decryptString(hex, "key"));
}

TEST(XXTea, LeavesLooseBytesAndShortDataAlone) {
    std::string bytes = "0123456789";
    XXTea::encryptInPlace(bytes, "key");
    // The 8 bytes that form whole words change; the loose 89 stays.
    EXPECT_THAT(bytes, testing::AllOf(testing::EndsWith("89"), testing::Not(testing::StartsWith("0123"))));
    XXTea::decryptInPlace(bytes, "key");
    EXPECT_EQ(bytes, "0123456789");

    // Seven bytes hold just one whole word and the cipher needs two, so such data is left as it
    // is.
    for (const std::string original : {"", "ab", "abcdefg"}) {
        XXTea::decryptInPlace(bytes = original, "key");
        EXPECT_EQ(bytes, original);
    }
    EXPECT_EQ(XXTea::decryptString("6162636a", "key"), "abcj");
}

}  // namespace
}  // namespace kestrova
