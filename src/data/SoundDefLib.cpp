/*
 * Reads Sounds.xml once into a map by id, then gives out each sound's settings and picks the file
 * to play next. Picking advances a shared generator or the sound's own order. The fixed seed makes
 * the same calls give the same picks on each run.
 */
#include "data/SoundDefLib.h"

#include "app/Failure.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

constexpr int kVariantSeed = 23;

SoundDef readSoundDef(const Xml& element) {
    SoundDef def;
    def.id = element.att("id");
    def.loop = element.attBool("loop", def.loop);
    def.volScale = element.attFloat("vol", def.volScale);
    def.hasFade = element.has("fade");
    def.fade = element.attFloat("fade", def.fade);
    def.room = element.get("room");
    return def;
}

}  // namespace

SoundDefLib::SoundDefLib(const Res& res) : rand_(kVariantSeed) {
    const Xml root = readXmlRoot(res, "assets/data/Sounds.xml");
    for (const Xml* element : root.elementsNamed("sound")) {
        const std::string& id = element->att("id");
        // Tested before the next step, because operator[] would create the entry.
        if (sounds_.contains(id)) throw Failure("Sound already exists: " + id);

        Sound& sound = sounds_[id];
        sound.def = readSoundDef(*element);
        // Without a file attribute, a sound with id "door" plays "door.wav".
        sound.filenames =
            element->has("file") ? StringUtil::split(element->att("file"), " ") : std::vector{id + ".wav"};
        const int count = static_cast<int>(sound.filenames.size());
        if (count >= 3) sound.order = ShuffledSequence::makeBasic(count, rand_.nextInt());
    }
}

const SoundDef* SoundDefLib::get(std::string_view id) const {
    const auto found = sounds_.find(id);
    return found == sounds_.end() ? nullptr : &found->second.def;
}

const std::string& SoundDefLib::nextFilename(const SoundDef& def) {
    // Throws std::out_of_range for a definition whose id is not in this library.
    Sound& sound = sounds_.at(def.id);
    if (sound.order) return sound.filenames[sound.order->getNext()];
    return sound.filenames[sound.filenames.size() == 2 ? rand_.below(2) : 0];
}

}  // namespace kestrova
