#include "data/Res.h"

#include <gmock/gmock.h>

#include "app/Failure.h"
#include "support/app/Sketch.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(Res, FailuresNameTheAsset) {
    const Res res({{"assets/A.txt", "<a>"}, {"assets/B.png", imageOf({"r"})->toPng()}});
    EXPECT_THAT([&] { res.getAsset("assets/C"); }, ThrowsMessage<Failure>(StrEq("Res asset not found: assets/C")));
    EXPECT_THAT([&] { res.getText("assets/B.png"); },
                ThrowsMessage<Failure>(StrEq("Res asset is not text: assets/B.png")));
    EXPECT_THAT([&] { res.getImage("assets/A.txt"); },
                ThrowsMessage<Failure>(StrEq("Res asset is not an image: assets/A.txt")));
    EXPECT_THAT([&] { res.getXml("assets/A.txt"); }, ThrowsMessage<Failure>(HasSubstr("assets/A.txt")));
    EXPECT_THAT([] { Res({{"assets/D.png", "junk"}}); }, ThrowsMessage<Failure>(HasSubstr("assets/D.png")));
}

TEST(Res, TheBuiltContentLoadsOnEveryLayoutInEveryLanguage) {
    for (PlatformKind kind : kAllPlatformKinds) {
        TestPlatform device(kind);
        for (const std::string& code : device.disk->getAvailableLanguageCodes()) {
            EXPECT_TRUE(device.res.loadLanguage(code)) << code;
            EXPECT_GT(device.res.getImage("assets/CursorPhantom.png")->width(), 0);
        }
    }
}

}  // namespace
}  // namespace kestrova
