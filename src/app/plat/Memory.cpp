/*
 * Multiplies the resident page count, the second field of Linux's /proc/self/statm, by the page
 * size; an unreadable file leaves zero pages.
 */
#include "app/plat/Memory.h"

#include <unistd.h>

#include <fstream>

namespace kestrova {

double residentMemory() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace kestrova
