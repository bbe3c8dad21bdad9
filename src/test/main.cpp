/*
 * Hands the command line, program name included, to the soak run and returns its result as the
 * exit status.
 */
#include <iostream>

#include "test/Soak.h"

int main(int argc, char** argv) {
    return kestrova::runSoak({argv, argv + argc}, std::cout, std::cerr);
}
