#pragma once

#include <string>

class TSaison;

namespace testsupport {

// The season written as Save writes it and read back as a reopen reads it,
// compared with the season in memory: for every championship and day, the
// matches in order (teams, scores with the qualified side, attendance), the
// events of every list, the line-ups and ratings, the shoot-outs; then the
// player rankings. One line per disagreement, empty when the two agree.
std::string EcartsRelecture(const TSaison& saison);

} // namespace testsupport
