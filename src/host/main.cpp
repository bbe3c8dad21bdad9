#include "host/Launch.h"
#include "play/Game.h"

int main(int argc, char** argv) {
    using namespace kestrova;
    return launch({argv, argv + argc}, {.makeGame = [](GameParams& params) { return std::make_unique<Game>(params); }});
}
