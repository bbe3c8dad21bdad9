#pragma once

namespace kestrova {

/// How many bytes of this process are in physical memory; 0 when the system will not say.
double residentMemory();

}  // namespace kestrova
