#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace killtest {

struct KillTestOptions {
    std::filesystem::path campaign;  // the `campaign` program
    std::filesystem::path workFolder;
    std::uint64_t seed = 0;
    int rounds = 100;
    int firstRound = 0;
    int energyPurchases = 200;
};

// Plays the purchase workload in `campaign play` and kills it with SIGKILL at a moment drawn
// from the seed, round after round; after each kill the profile must hold what the game
// reported saved, and no purchase half applied. Returns the number of failed rounds, or -1
// when the test could not be set up.
int runKillTest(const KillTestOptions& options, std::ostream& out);

}  // namespace killtest
