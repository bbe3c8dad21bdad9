#pragma once

namespace kestrova {

/// Whom a text speaks of. MIXED is a group of both.
enum class Gender { MALE, FEMALE, MIXED };

}  // namespace kestrova
