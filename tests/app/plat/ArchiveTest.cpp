/*
 * Packs and unpacks asset archives in memory and damages them on purpose. An archive holds a
 * two-byte index size, low byte first, then the index of names and sizes, then the files' bytes
 * back to back, all encrypted under one key. Intact bytes have to give back the same files, and
 * damaged ones have to end in a Failure.
 */
#include "app/plat/Archive.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Failure.h"
#include "app/XXTea.h"

namespace kestrova {
namespace {

using namespace testing;

constexpr std::string_view kKey = "0123456789abcdef";

/// An archive put together by hand, so that it can say what the packer never would.
std::string handMade(const std::string& index, const std::string& body, int extraIndexSize = 0) {
    // A nonzero extra makes the header claim more index than there is.
    const int size = static_cast<int>(index.size()) + extraIndexSize;
    std::string bytes = std::string{static_cast<char>(size), static_cast<char>(size >> 8)} + index + body;
    XXTea::encryptInPlace(bytes, kKey);
    return bytes;
}

TEST(Archive, ReadsTheStoredFormat) {
    // c has a size of -4: it is left out and takes no bytes, so d starts right after "hi". The %2F
    // in the first name is read as a slash.
    const auto files =
        Archive::unpack(handMade("aoy4:namey5:a%2Fby4:sizei2goR2i-4R0y1:cgoR0y1:dR2i3gh", "hiyou"), kKey);
    EXPECT_THAT(files, ElementsAre(Archive::File{"a/b", "hi"}, Archive::File{"d", "you"}));
}

TEST(Archive, RefusesSizesThatPointOutsideIt) {
    const std::string index = "aoy4:namey1:ay4:sizei5gh";
    // A body one byte short, an index size 100 too large, one with its top bit set, an entry
    // without a size, an entry that is no object, and input too short for a header.
    for (const std::string& bytes :
         {handMade(index, "four"), handMade(index, "fiver", 100), handMade(index, "fiver", 0x8000),
          handMade("aoy4:namey1:agh", ""), handMade("ai1h", "body"), std::string("x"), std::string()}) {
        EXPECT_THAT([&] { Archive::unpack(bytes, kKey); }, ThrowsMessage<Failure>(HasSubstr("Art.dat is damaged")));
    }
}

TEST(Archive, NoticesDamageToAnyByteAndAWrongKey) {
    // The length is given because the literal would otherwise end at its NUL byte.
    const std::vector<Archive::File> files = {{"assets/A.txt", std::string("a\0b", 3)}, {"assets/B.txt", "Bee"}};
    const std::string bytes = Archive::pack(files, kKey);
    EXPECT_EQ(Archive::unpack(bytes, kKey), files);

    EXPECT_THROW(Archive::unpack(bytes, "fedcba9876543210"), Failure);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] ^= 1;
        EXPECT_THROW(Archive::unpack(damaged, kKey), Failure) << "byte " << at;
    }
}

TEST(Archive, PacksNoMoreThanItsIndexCanHold) {
    std::vector<Archive::File> files;
    const auto fillTo = [&](std::size_t count) {
        while (files.size() < count)
            files.push_back({fmt::format("assets/papers/Picture{:04}.png", files.size()), "x"});
    };
    fillTo(720);
    EXPECT_EQ(Archive::unpack(Archive::pack(files, kKey), kKey), files);
    fillTo(760);
    // 32767 is the largest value of a signed 16-bit size; the index of 720 files stays within it,
    // that of 760 does not.
    EXPECT_THAT([&] { Archive::pack(files, kKey); }, ThrowsMessage<Failure>(HasSubstr("32767")));
}

}  // namespace
}  // namespace kestrova
