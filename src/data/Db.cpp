/*
 * Builds the whole database in one constructor, passing earlier libraries to those that need them.
 */
#include "data/Db.h"

namespace kestrova {

// Members are built in the order of their declaration, whatever the order here.
Db::Db(const Res& res)
    : res(res),
      uppercaser(res),
      lang(res, uppercaser),
      errorLib(res),
      factLib(res),
      paperDefLib(res, factLib),
      endlessLib(res),
      endLib(res),
      faceLib(res),
      emblemLib(res),
      dayLib(res, false),
      endlessDayLib(res, true),
      pathLib(res),
      bodyLib(res),
      newsArticleLib(res),
      nightLib(res),
      fontLib(res, lang),
      speechLib(res),
      travelerLib(res),
      atlasLib(res),
      testScenarioLib(res) {}

}  // namespace kestrova
