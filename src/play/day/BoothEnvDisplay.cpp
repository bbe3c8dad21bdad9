// The texts and pictures that the environment gives papers to show.

#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/vis/Image.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/BoothEnv.h"
#include "play/day/Day.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/Traveler.h"

namespace kestrova {
namespace {

// Answers what a paper shows: which fact lies behind a mark, and the text, emblem state or picture
// which that fact gives. `getImage` turns first to the traveller for faces and for the photo, and
// otherwise asks `hasImage` before `getUnscaledImage` chooses a picture by fact id or by text.
// Contraband depends on which photo facts are invalid, not on their text. Several picture makers
// are handed the shared `rand`, so the order in which pictures are asked for can affect later
// draws.
constexpr std::string_view kPapersFolder = "assets/papers/";

// Pairs a fact id on the photo with the place name handed to the traveller. An id that is not
// listed here gets no contraband picture, even when its fact is invalid.
constexpr std::pair<std::string_view, std::string_view> kContrabandPlaces[] = {
    {"ContrabandBack", "back"},
    {"ContrabandBackLegL", "legl"},
    {"ContrabandBackLegR", "legr"},
};

// Must name the same four ids as the branches of `getPhotoImage`. `hasImage` trusts this list
// instead of drawing, so an id added only there would be reported as having no picture.
bool isPortraitOnPhoto(std::string_view factId) {
    return factId == "HeadFront" || factId == "HeadBack" || factId == "BodyFront" || factId == "BodyBack";
}

/// The facts that are drawn whatever their text; for any other the text names a picture.
bool isAlwaysDrawn(std::string_view factId) {
    // Each of these has its own branch in `getUnscaledImage`, ahead of the fallback that appends
    // the text to the papers folder. An id listed here without such a branch would ask for the
    // bare folder when its text is empty.
    return factId == "Fingerprints" || factId == "Thumbprint" || factId.starts_with("Criminal") ||
           factId == "SealsCrv" || factId == "SealsTsy";
}

}  // namespace

std::string BoothEnv::getRemappedFactId(std::string_view factId) const {
    // The rules are searched before the news, so an id found in both takes the rule's fact. The
    // result is not looked up a second time.
    for (const StringMap* slots : {&day.rules, &day.news.factIdRemap}) {
        if (const auto found = slots->find(factId); found != slots->end()) return found->second;
    }
    return std::string(factId);
}

std::string BoothEnv::getFactPathForInnerVisual(const PaperDef& paperDef, std::string_view idWithIndex, int pageIndex,
                                                std::string_view markName) const {
    const Mark* mark = PaperInnerVisuals::getMarkFromName(paperDef, pageIndex, markName);
    // A missing mark, one that cannot be inspected and one that is a link all leave `factId`
    // empty, so the selection falls back to the whole paper.
    const auto factId = mark && mark->inspectable && !mark->link ? mark->getProxiedFactId() : std::nullopt;
    if (!factId) return std::string(idWithIndex);
    // A transcript line stands for the fact it is about, which lies under another path, so the id
    // must not be joined to the transcript's own.
    if (paperDef.id == "Transcript") return getTranscriptFactPath(*factId);
    return Fact::join(idWithIndex, getRemappedFactId(*factId));
}

std::string BoothEnv::getLocalizedText(std::string_view paperId, std::string_view factId) const {
    // With the "%" cut off, the rest is a complete path and `paperId` plays no part: "%Day/X"
    // reads "Day/X". Without it, the lookup stays in the booth's own facts, under the paper.
    if (factId.starts_with('%')) return factLib().getLocalized(getFactValueText(factId.substr(1)));
    return facts.getValueLocalizedText(Fact::join(paperId, factId));
}

EmblemStatus BoothEnv::getEmblemStatus(std::string_view paperId, std::string_view factId) const {
    const std::string_view text = facts.viewValueText(Fact::join(paperId, factId));
    // The match is exact, and a text other than these two counts as no emblem.
    if (text == "VALID") return EmblemStatus::VALID;
    return text == "INVALID" ? EmblemStatus::INCORRECT : EmblemStatus::NONE;
}

ImagePtr BoothEnv::getImage(std::string_view paperId, std::string_view factId, double scale, Pixel textColor,
                            Pixel backColor) {
    constexpr double kScaleTolerance = 0.0001;

    // Comes before the photo test and passes the scale on, as the face is drawn at its final size.
    // Both helpers use `traveler` without a check of their own, so these guards must stay.
    if (traveler && factId == "Face") return getFaceImage(paperId, scale, textColor, backColor);
    if (traveler && paperId == "Photo") return getPhotoImage(factId);
    if (!hasImage(paperId, factId)) return nullptr;

    const std::string path = Fact::join(paperId, factId);
    const ImagePtr image = getUnscaledImage(path, facts.getValueText(path), textColor, backColor);
    // A scale within 0.0001 of 1 returns the picture untouched: 0.99995 skips the transformation,
    // 1.001 does not.
    return std::abs(scale - 1) > kScaleTolerance ? image->transformed(0, scale) : image;
}

bool BoothEnv::hasImage(std::string_view paperId, std::string_view factId) const {
    // True even when the paper has no face fact, because `getFaceImage` then gives a plain filled
    // picture rather than null.
    if (traveler && factId == "Face") return true;
    if (traveler && paperId == "Photo") {
        // A mere question must not use up the draws of the day.
        Rand scratch = rand;
        return isPortraitOnPhoto(factId) || getContrabandImage(scratch, factId);
    }
    // The fact must exist in every case. Being unset is forgiven only for the ids that are always
    // drawn.
    const FactValue* value = facts.getValue(Fact::join(paperId, factId));
    // Without its traveller a face is no more than a word.
    return value && factId != "Face" && (value->isSet() || isAlwaysDrawn(factId));
}

ImagePtr BoothEnv::getFaceImage(std::string_view paperId, double scale, Pixel textColor, Pixel backColor) {
    constexpr Pixel kUndefinedFaceColor = 0xFFFF0000;

    const FactValue* value = facts.getValue(Fact::join(paperId, "Face"));
    if (!value) {
        auto image = std::make_shared<Image>(Num::floorToInt(Face::kDocImageDefaultWidth * scale),
                                             Num::floorToInt(Face::kDocImageDefaultHeight * scale));
        image->fill(kUndefinedFaceColor);
        return image;
    }
    // "VALID" stands for the traveller's own document face. Any other text is read as the
    // description of a different face.
    const auto face = value->text == "VALID" ? traveler->docFace
                                             : run.db.faceLib.makeFace(FaceSpec::fromString(rand, value->text), true);
    const bool isReprint = paperId != "Passport";
    return face->getDocImage(rand, scale, isReprint, isReprint, textColor, backColor);
}

ImagePtr BoothEnv::getPhotoImage(std::string_view factId) {
    if (factId == "HeadFront") return traveler->face->getPhotoHeadImage(run.db.faceLib, true);
    if (factId == "HeadBack") return traveler->face->getPhotoHeadImage(run.db.faceLib, false);
    if (factId == "BodyFront") return traveler->bodyFrontImage();
    if (factId == "BodyBack") return traveler->bodyBackImage();
    return getContrabandImage(rand, factId);
}

ImagePtr BoothEnv::getContrabandImage(Rand& generator, std::string_view factId) const {
    for (const auto& [id, place] : kContrabandPlaces) {
        // The picture appears only while the fact is wrong: "Photo/ContrabandBack" must be invalid
        // for "ContrabandBack" to show anything. A valid fact gives null, which `hasImage` reports
        // as no picture.
        if (id == factId && !isValid(Fact::join("Photo", id))) return traveler->getContrabandImage(generator, place);
    }
    return nullptr;
}

ImagePtr BoothEnv::getUnscaledImage(std::string_view path, const std::string& text, Pixel textColor, Pixel backColor) {
    constexpr Pixel kWatermarkTint = 0x80FFFFFF;

    const Db& db = run.db;
    const std::string_view factId = Fact::getFactId(path);
    if (factId == "Fingerprints") {
        const int cellSize = Num::parseInt(factLib().getFactFormat(path, "32").value_or(""));
        return FingerprintCode::fromString(rand, text).getImage(db.res, textColor, true, cellSize);
    }
    if (factId == "Thumbprint") return FingerprintCode::fromString(rand, text).getImage(db.res, textColor, false);
    if (factId.starts_with("Criminal")) {
        // The text, not the number in the fact id, picks the criminal. Empty text becomes -1 and
        // so gets the blank picture, as does an index past the end: with three criminals, "2"
        // shows the last and "3" the blank.
        const int index = text.empty() ? -1 : Num::parseInt(text);
        if (index < 0 || index >= std::ssize(day.criminals)) {
            return db.res.getImage(std::string(kPapersFolder) + "BulletinCriminalBlank.png");
        }
        return day.criminals[index].getFace(db.faceLib).getDocImage(rand, 1, false, true, textColor, backColor);
    }
    if (factId == "SealsCrv") return db.emblemLib.getValidImage("Corvane", backColor);
    if (factId == "SealsTsy") return db.emblemLib.getValidImage("Tessaly", backColor);
    // Here the text decides, whatever the fact id. It must be tested before the fallback, which
    // would take the word for a file name.
    if (text == "BulletinEmblem") {
        const auto emblem = db.emblemLib.getEmblemImage(rand, "Corvane", "", EmblemIndex::at(0));
        emblem->tint(kWatermarkTint);
        return emblem;
    }
    return db.res.getImage(std::string(kPapersFolder) + text);
}

}  // namespace kestrova
