/*
 * Ticks are saved up and written only before the next key or at the end: wait, wait, up, wait
 * gives "ticks 2", the key line, "ticks 2".
 */
#include "tools/solver/Script.h"

#include <ostream>

namespace solver {

namespace {

void WriteTicks(std::ostream& out, int ticks) {
  if (ticks == 1) out << "tick\n";
  if (ticks > 1) out << "ticks " << ticks << '\n';
}

}  // namespace

void WriteScript(std::ostream& out, const std::vector<Action>& actions) {
  int pending = 0;  // ticks not yet written
  for (Action a : actions) {
    if (a != kWait) {
      WriteTicks(out, pending);
      pending = 0;
      out << "key " << static_cast<int>(a) << '\n';
    }
    ++pending;
  }
  WriteTicks(out, pending);
}

}  // namespace solver
