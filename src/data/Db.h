#pragma once

#include "data/AtlasLib.h"
#include "data/FontLib.h"
#include "data/facts/FactLib.h"
#include "data/loc/Lang.h"
#include "data/loc/Uppercaser.h"
#include "data/paper/EmblemLib.h"
#include "data/paper/PaperDefLib.h"
#include "data/people/BodyLib.h"
#include "data/people/FaceLib.h"
#include "data/people/SpeechLib.h"
#include "data/script/ErrorLib.h"
#include "data/script/TravelerLib.h"
#include "data/story/DayLib.h"
#include "data/story/EndLib.h"
#include "data/story/EndlessLib.h"
#include "data/story/NewsArticleLib.h"
#include "data/story/NightLib.h"
#include "data/story/PathLib.h"
#include "data/story/TestScenarioLib.h"

namespace kestrova {

class Res;

/// The game database: everything that the data files define, in the language that `res` has loaded.
/// It never changes; a new language means a new database. The registry must outlive it.
class Db {
public:
    /// Throws on the first fault in the data, so there is never a partial database.
    explicit Db(const Res& res);
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    const Res& res;

    // In the order of loading: a library may refer to those above it.
    const Uppercaser uppercaser;
    const Lang lang;
    const ErrorLib errorLib;
    const FactLib factLib;
    const PaperDefLib paperDefLib;
    const EndlessLib endlessLib;
    const EndLib endLib;
    const FaceLib faceLib;
    const EmblemLib emblemLib;
    const DayLib dayLib;
    const DayLib endlessDayLib;
    const PathLib pathLib;
    const BodyLib bodyLib;
    const NewsArticleLib newsArticleLib;
    const NightLib nightLib;
    const FontLib fontLib;
    const SpeechLib speechLib;
    const TravelerLib travelerLib;
    const AtlasLib atlasLib;
    const TestScenarioLib testScenarioLib;
};

}  // namespace kestrova
