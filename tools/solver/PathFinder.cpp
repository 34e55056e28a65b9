#include "tools/solver/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tools/solver/RouteCache.h"

namespace solver {

namespace {

constexpr int kSide = DistanceMap::kSide;
constexpr int kMaxKeys = 2;  // more keys in hand than this change no way worth telling apart
constexpr int kLayers = kMaxKeys + 1;

// Cells are told by their place in the grid's array, so that a step is an
// addition; the search keeps to the cells the player can stand on.
constexpr int kRow = rules::Grid::kSide;
constexpr int kCells = kRow * kRow;
constexpr std::uint16_t At(int x, int y) {
  return static_cast<std::uint16_t>((x - rules::Grid::kLow) * kRow + (y - rules::Grid::kLow));
}
constexpr std::array<bool, kCells> kInLevel = [] {
  std::array<bool, kCells> inside{};
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) inside[At(x, y)] = true;
  return inside;
}();

// Kept small: a search over the whole level with keys to pick up pushes
// several thousand of them.
struct Node {
  int cost;
  int next;  // the node below it in its bucket, -1 at the bottom
  std::uint16_t at;
  std::uint8_t keys;
  std::uint8_t first;  // the first move, as its place in kMoves
};

// The moves in the order of kMoves, as steps.
constexpr int kDx[] = {0, 0, -1, 1};
constexpr int kDy[] = {-1, 1, 0, 0};

// Dijkstra's queue for small step costs: one bucket for each cost still to
// come, used round, since no step costs as much as the number of buckets.
// Each bucket is a stack threaded through one pool, which lives on the
// stack as far as it goes: fresh heap for every search costs more in page
// faults than the search itself.
class BucketQueue {
 public:
  BucketQueue() { heads_.fill(-1); }
  void Push(Node n) {
    int& head = heads_[static_cast<std::size_t>(n.cost) % kBuckets];
    n.next = head;
    head = size_++;
    if (static_cast<std::size_t>(head) < kOnStack)
      stack_[static_cast<std::size_t>(head)] = n;
    else
      heap_.push_back(n);
    ++waiting_;
  }
  bool Pop(Node& n) {
    if (waiting_ == 0) return false;
    while (heads_[static_cast<std::size_t>(current_) % kBuckets] < 0) ++current_;
    int& head = heads_[static_cast<std::size_t>(current_) % kBuckets];
    n = Get(head);
    head = n.next;
    --waiting_;
    return true;
  }

 private:
  static constexpr std::size_t kBuckets = 32;
  static constexpr std::size_t kOnStack = 8192;
  const Node& Get(int i) const {
    const auto at = static_cast<std::size_t>(i);
    return at < kOnStack ? stack_[at] : heap_[at - kOnStack];
  }
  std::array<int, kBuckets> heads_;
  std::array<Node, kOnStack> stack_;
  std::vector<Node> heap_;
  int size_ = 0;  // nodes ever pushed
  int current_ = 0;
  std::size_t waiting_ = 0;
};

// The cost of a step and the keys in hand after it; a cost below 0 means
// the step is refused.
struct StepResult {
  int cost;
  int keys;
};

struct Search {
  Search(const rules::GameState& s, const PathCosts& c, bool keys)
      : state(s),
        costs(c),
        pickUpKeys(keys),
        top(keys ? kMaxKeys : std::min<int>(s.KeysHeld, kMaxKeys)),
        cells(s.Grid.cells.data()),
        player(At(s.PlayerX, s.PlayerY)) {
    for (std::size_t i = 0; i < kCells; ++i) inLevel[i] = kInLevel[i] ? cells[i] : std::uint8_t{rules::Wall};
    std::fill_n(best.begin(), static_cast<std::size_t>((top + 1) * kCells), kUnreachable);
  }
  const rules::GameState& state;
  const PathCosts costs;
  bool pickUpKeys;  // false: only the keys in hand open doors, which keeps the search to one layer
  // The most keys the search can have in hand: the layers above stay unused.
  int top;
  const std::uint8_t* cells;
  // The cells as a step sees them: walls all round the level, which spares
  // every step a test of its own.
  std::array<std::uint8_t, kCells> inLevel;
  int player;
  // A search that never came to a key, or never to a door it could not
  // open, would go to the same cells picking keys up.
  bool metKey = false;
  bool metLockedDoor = false;
  bool KeysWouldHelp() const { return metKey && metLockedDoor; }
  std::array<int, static_cast<std::size_t>(kCells* kLayers)> best;
  BucketQueue open;

  static std::size_t Index(int at, int keys) { return static_cast<std::size_t>(keys * kCells + at); }

  // Stepping into the cell `to` by a move of `step` in the array, with `keys` in hand.
  [[gnu::always_inline]] StepResult StepInto(int to, int step, int keys) {
    const std::uint8_t code = inLevel[static_cast<std::size_t>(to)];
    // Most of any level is open ground.
    if (code == rules::Empty) return {costs.step, keys};
    switch (code) {
      case rules::Snail: return {costs.snail < 0 ? -1 : costs.step + costs.snail, keys};
      case rules::Wall:
      case rules::SheepGenerator: return {-1, keys};
      case rules::Door:
        if (keys < 1) {
          metLockedDoor = true;
          return {-1, keys};
        }
        return {costs.step + costs.door, keys - 1};
      case rules::Key: metKey = true; return {costs.step, pickUpKeys ? std::min(keys + 1, kMaxKeys) : keys};
      case rules::PushableBlock: {
        // The player's own cell is empty by the time a push further on comes.
        const std::uint8_t b1 = cells[to + step];
        const std::uint8_t b2 = cells[to + 2 * step];
        if (b1 == rules::Empty || (b1 == rules::Player && to + step == player) ||
            (b1 == rules::Snail && b2 == rules::Wall))
          return {costs.step + costs.block, keys};
        return {-1, keys};
      }
      default: return {costs.step, keys};
    }
  }

  // A way that gets to a cell no cheaper and with no more keys than one
  // already found is no use.
  void Push(int cost, int at, int keys, int first) {
    // kUnreachable, taken without a sign, is above every cost.
    static_assert(kUnreachable == -1);
    for (int k = keys; k <= top; ++k)
      if (static_cast<unsigned>(best[Index(at, k)]) <= static_cast<unsigned>(cost)) return;
    best[Index(at, keys)] = cost;
    open.Push(
        {cost, -1, static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(keys), static_cast<std::uint8_t>(first)});
  }

  void Start() {
    const int px = state.PlayerX;
    const int py = state.PlayerY;
    const int keys = std::min<int>(state.KeysHeld, kMaxKeys);
    // The first steps are the player's own and follow its own test exactly.
    for (std::size_t m = 0; m < std::size(kMoves); ++m) {
      const Cell to{px + kDx[m], py + kDy[m]};
      if (!rules::CanEnter(state, static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y))) {
        metLockedDoor = metLockedDoor || state.Grid(to.x, to.y) == rules::Door;
        continue;
      }
      const int step = kDx[m] * kRow + kDy[m];
      const StepResult r = StepInto(player + step, step, keys);
      if (r.cost >= 0) Push(r.cost, player + step, r.keys, static_cast<int>(m));
    }
  }

  // Pops the next cheapest node that is still current; false when none is left.
  bool Next(Node& n) {
    while (open.Pop(n))
      if (best[Index(n.at, n.keys)] == n.cost) return true;
    return false;
  }

  // The moves in the order of kMoves, each with its step known to the
  // compiler: this is where a search spends its time.
  void Expand(const Node& n) {
    StepFrom<-1>(n);
    StepFrom<1>(n);
    StepFrom<-kRow>(n);
    StepFrom<kRow>(n);
  }

  template <int step>
  [[gnu::always_inline]] void StepFrom(const Node& n) {
    const int to = n.at + step;
    const StepResult r = StepInto(to, step, n.keys);
    if (r.cost >= 0) Push(n.cost + r.cost, to, r.keys, n.first);
  }
};

}  // namespace

namespace {

// What a step reads of a cell is the kind of cell it takes it for; the
// rules' own test of the player's first steps, and a push, read codes.
enum ReadKind : std::uint8_t { kOpenGround, kSnailKind, kBarrier, kDoorKind, kKeyKind, kBlockKind };
constexpr std::array<std::uint8_t, 256> kReadKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  kinds[rules::Snail] = kSnailKind;
  kinds[rules::Wall] = kBarrier;
  kinds[rules::SheepGenerator] = kBarrier;
  kinds[rules::Door] = kDoorKind;
  kinds[rules::Key] = kKeyKind;
  kinds[rules::PushableBlock] = kBlockKind;
  return kinds;
}();

// Whether the player's first steps read the same in `now` as in `then`:
// the rules' test of a step goes by the same kinds of cell as the search,
// and reads the two cells beyond a block by their codes.
bool FirstStepsReadSame(const std::uint8_t* now, const std::uint8_t* then, int player) {
  for (const int step : {-1, 1, -kRow, kRow}) {
    const int to = player + step;
    if (now[to] != then[to] && kReadKinds[now[to]] != kReadKinds[then[to]]) return false;
    if (then[to] == rules::PushableBlock &&
        (now[to + step] != then[to + step] || now[to + 2 * step] != then[to + 2 * step]))
      return false;
  }
  return true;
}

constexpr std::uint16_t kNotStepped = 0xffff;
constexpr std::size_t kAllGood = std::numeric_limits<std::size_t>::max();

// The first of the kept search's steps, counted by the cell it stepped
// from, that reads differently in `now`; kAllGood when none does. The cells
// that differ are few, so the level is compared eight cells at a time.
std::size_t FirstChangedStep(const std::uint8_t* now, const RouteCache::Kept& kept) {
  const std::uint8_t* then = kept.grid.data();
  const std::uint16_t* stepped = kept.firstStep.data();
  std::size_t first = kAllGood;
  const auto steppedFrom = [&](int at) {
    if (at >= 0 && at < kCells && stepped[at] != kNotStepped) first = std::min<std::size_t>(first, stepped[at]);
  };
  const auto changed = [&](int at) {
    if (kInLevel[static_cast<std::size_t>(at)] && kReadKinds[now[at]] != kReadKinds[then[at]])
      for (const int step : {-1, 1, -kRow, kRow}) steppedFrom(at + step);
    // A push reads the two cells beyond the block by their codes.
    for (const int step : {-1, 1, -kRow, kRow})
      for (const int beyond : {1, 2}) {
        const int block = at - beyond * step;
        if (block >= 0 && block < kCells && kInLevel[static_cast<std::size_t>(block)] &&
            then[block] == rules::PushableBlock)
          steppedFrom(block - step);
      }
  };
  int at = 0;
  for (; at + 8 <= kCells; at += 8) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, now + at, 8);
    std::memcpy(&b, then + at, 8);
    if (a == b) continue;
    for (int i = at; i < at + 8; ++i)
      if (now[i] != then[i]) changed(i);
  }
  for (; at < kCells; ++at)
    if (now[at] != then[at]) changed(at);
  return first;
}

// The search's question, all it goes by besides the cells it reads.
std::uint64_t QuestionOf(const rules::GameState& state, const PathCosts& costs, bool pickUpKeys) {
  const auto byte = [](int v) { return std::uint64_t{static_cast<std::uint8_t>(v)}; };
  return std::uint64_t{At(state.PlayerX, state.PlayerY)} | byte(state.KeysHeld) << 16 |
         std::uint64_t{pickUpKeys} << 24 | byte(costs.step) << 32 | byte(costs.door) << 40 | byte(costs.block) << 48 |
         byte(costs.snail) << 56;
}

// A question tells costs apart only as far as a step may cost.
bool Askable(const PathCosts& costs) {
  const auto fits = [](int cost) { return cost >= -1 && cost < 32; };
  return fits(costs.step) && fits(costs.door) && fits(costs.block) && fits(costs.snail);
}

// Forgetting costs only time.
constexpr std::size_t kMostBytesHeld = std::size_t{96} << 20;

std::size_t BytesOf(const RouteCache::Kept& kept) {
  return kept.grid.size() + kept.firstStep.size() * sizeof(std::uint16_t) + kept.pops.size() * sizeof(RouteCache::Pop);
}

// Shows `ask` the cells a search comes to, in its order, each with the first
// move and cost of the way to it there, until `ask` wants no more. With a
// cache, what the kept search came to while it read the same is shown
// without a search. Returns whether picking keys up could take the search
// further, told only when it came to every cell it could.
template <typename Asker>
bool Traced(const rules::GameState& state, const PathCosts& costs, bool pickUpKeys, RouteCache* cache, Asker& ask) {
  const std::uint8_t* cells = state.Grid.cells.data();
  RouteCache::Kept* kept = cache != nullptr && Askable(costs) ? &cache->kept[QuestionOf(state, costs, pickUpKeys)]
                                                              : nullptr;
  std::size_t shown = 0;
  if (kept != nullptr && !kept->grid.empty() &&
      FirstStepsReadSame(cells, kept->grid.data(), At(state.PlayerX, state.PlayerY))) {
    // Each cell comes by the steps from those before it.
    const std::size_t changed = FirstChangedStep(cells, *kept);
    const std::vector<RouteCache::Pop>& pops = kept->pops;
    const std::size_t good = changed == kAllGood ? pops.size() : std::min(pops.size(), changed + 1);
    for (; shown < good; ++shown)
      if (!ask(pops[shown], cells)) return false;
    if (changed == kAllGood && kept->complete) return kept->keysWouldHelp;
  }
  // The search comes to the cells shown again, the same way.
  std::vector<RouteCache::Pop>* pops = kept != nullptr ? &cache->pops : nullptr;
  if (pops != nullptr) pops->clear();
  Search search(state, costs, pickUpKeys);
  search.Start();
  Node n{};
  bool stopped = false;
  for (std::size_t i = 0; search.Next(n); ++i) {
    // Field by field: a copy of the whole would wait on the stores of its parts.
    RouteCache::Pop here;
    RouteCache::Pop& pop = pops != nullptr ? pops->emplace_back() : here;
    pop.at = n.at;
    pop.first = n.first;
    pop.cost = n.cost;
    if (i >= shown && !ask(pop, cells)) {
      stopped = true;
      break;
    }
    search.Expand(n);
  }
  if (kept != nullptr) {
    cache->bytes -= BytesOf(*kept);
    kept->grid.assign(cells, cells + kCells);
    kept->pops.swap(*pops);
    kept->complete = !stopped;
    kept->firstStep.assign(kCells, kNotStepped);
    const std::size_t steps = stopped ? kept->pops.size() - 1 : kept->pops.size();
    for (std::size_t i = steps; i-- > 0;) kept->firstStep[kept->pops[i].at] = static_cast<std::uint16_t>(i);
    kept->keysWouldHelp = search.KeysWouldHelp();
    cache->bytes += BytesOf(*kept);
    if (cache->bytes > kMostBytesHeld) {
      cache->kept.clear();
      cache->bytes = 0;
    }
  }
  return search.KeysWouldHelp();
}

Cell CellAt(int at) { return {at / kRow + rules::Grid::kLow, at % kRow + rules::Grid::kLow}; }

}  // namespace

namespace {

// What a search that found no goal tells of the level: whether picking keys
// up could take a search further, and where a search for another goal, the
// first cell it came to that passes another test, would have ended.
struct Sweep {
  bool keysWouldHelp = false;
  Route other;
};

// Goal tests: a cell holding a code, read straight from the grid, or any
// test of a cell.
struct HoldsCode {
  std::uint8_t code;
  bool operator()(const rules::GameState& s, Cell c) const { return s.Grid(c.x, c.y) == code; }
  bool operator()(const std::uint8_t* cells, int at) const { return cells[at] == code; }
};
struct IsCell {
  Cell goal;
  std::uint16_t at;
  explicit IsCell(Cell c) : goal(c), at(At(c.x, c.y)) {}
  bool operator()(const rules::GameState&, Cell c) const { return c == goal; }
  bool operator()(const std::uint8_t*, int cell) const { return cell == at; }
};
struct PassesTest {
  const GoalTest& test;
  bool operator()(const rules::GameState&, Cell c) const { return test(c); }
  bool operator()(const std::uint8_t*, int at) const { return test(CellAt(at)); }
};

Route RouteOf(const RouteCache::Pop& pop) { return {true, kMoves[pop.first], pop.cost, CellAt(pop.at)}; }

template <typename Goal>
Route FirstRoute(const rules::GameState& state, const Goal& isGoal, const PathCosts& costs, bool pickUpKeys,
                 bool& keysWouldHelp, RouteCache* cache) {
  Route found;
  // A sheep is eaten on entering its cell, so a way through it is a way like any other.
  const auto ask = [&](const RouteCache::Pop& pop, const std::uint8_t* cells) {
    if (!isGoal(cells, pop.at)) return true;
    found = RouteOf(pop);
    return false;
  };
  const bool wouldHelp = Traced(state, costs, pickUpKeys, cache, ask);
  if (!found.found) keysWouldHelp = wouldHelp;
  return found;
}

// Most goals are in reach with the keys in hand; only when none is does
// the search pick up keys on the way, which costs it a layer a key.
template <typename Goal>
Route RouteTo(const rules::GameState& state, const Goal& isGoal, const PathCosts& costs, RouteCache* cache = nullptr) {
  const Cell player{state.PlayerX, state.PlayerY};
  if (isGoal(state, player)) return {true, kWait, 0, player};
  bool keysWouldHelp = false;
  const Route r = FirstRoute(state, isGoal, costs, false, keysWouldHelp, cache);
  return r.found || !keysWouldHelp ? r : FirstRoute(state, isGoal, costs, true, keysWouldHelp, cache);
}

template <typename Goal, typename Other>
std::vector<Route> Routes(const rules::GameState& state, const Goal& isGoal, int most, int slack, int dearest,
                          const PathCosts& costs, bool pickUpKeys, const Other* other, Sweep& sweep,
                          RouteCache* cache) {
  std::vector<Route> routes;
  if (most <= 0) {
    // No way is wanted: the search only starts.
    Search search(state, costs, pickUpKeys);
    search.Start();
    sweep.keysWouldHelp = search.KeysWouldHelp();
    return routes;
  }
  const auto ask = [&](const RouteCache::Pop& pop, const std::uint8_t* cells) {
    if (!routes.empty() && (pop.cost > routes.front().cost + slack || pop.cost > dearest)) return false;
    if (isGoal(cells, pop.at)) {
      const Cell at = CellAt(pop.at);
      if (std::none_of(routes.begin(), routes.end(), [at](const Route& r) { return r.goal == at; }))
        routes.push_back(RouteOf(pop));
    }
    if (other != nullptr && !sweep.other.found && (*other)(cells, pop.at)) sweep.other = RouteOf(pop);
    return static_cast<int>(routes.size()) < most;
  };
  // Found ways or not, the search came to every cell it could.
  sweep.keysWouldHelp = Traced(state, costs, pickUpKeys, cache, ask);
  return routes;
}

template <typename Goal>
bool AnyInLevel(const rules::GameState& state, const Goal& isGoal) {
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (isGoal(state, Cell{x, y})) return true;
  return false;
}

bool AnyInLevel(const rules::GameState& state, const HoldsCode& holds) {
  for (int x = 0; x < kSide; ++x)
    if (std::memchr(&state.Grid.cells[At(x, 0)], holds.code, kSide) != nullptr) return true;
  return false;
}

template <typename Goal, typename Other>
RoutesElse RoutesOrOther(const rules::GameState& state, const Goal& isGoal, int most, int slack, int dearest,
                         const Other* other, const PathCosts& costs, RouteCache* cache) {
  const Cell player{state.PlayerX, state.PlayerY};
  const Route here{true, kWait, 0, player};
  if (isGoal(state, player)) return {{here}, {}};
  // No search finds a goal the level does not hold, nor picking keys up.
  if (!AnyInLevel(state, isGoal)) {
    if (other == nullptr || !AnyInLevel(state, *other)) return {};
    return {{}, RouteTo(state, *other, costs, cache)};
  }
  Sweep inHand;
  std::vector<Route> routes = Routes(state, isGoal, most, slack, dearest, costs, false, other, inHand, cache);
  if (!routes.empty()) return {routes, {}};
  Sweep pickingUp = inHand;
  if (inHand.keysWouldHelp) routes = Routes(state, isGoal, most, slack, dearest, costs, true, other, pickingUp, cache);
  if (!routes.empty() || other == nullptr) return {routes, {}};
  if ((*other)(state, player)) return {{}, here};
  return {{}, inHand.other.found ? inHand.other : pickingUp.other};
}

}  // namespace

Route FindRoute(const rules::GameState& state, const GoalTest& isGoal, const PathCosts& costs) {
  return RouteTo(state, PassesTest{isGoal}, costs);
}

Route FindRoute(const rules::GameState& state, Cell goal, const PathCosts& costs, RouteCache* cache) {
  // No way leads out of the level, nor into a wall.
  if (goal.x < 0 || goal.y < 0 || goal.x >= kSide || goal.y >= kSide) return {};
  const std::uint8_t code = state.Grid(goal.x, goal.y);
  if (code == rules::Wall || code == rules::SheepGenerator) return {};
  return RouteTo(state, IsCell{goal}, costs, cache);
}

Route FindRoute(const rules::GameState& state, std::uint8_t goal, const PathCosts& costs) {
  return RouteTo(state, HoldsCode{goal}, costs);
}

std::vector<Route> FindRoutes(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                              const PathCosts& costs) {
  return RoutesOrOther(state, PassesTest{isGoal}, most, slack, std::numeric_limits<int>::max(),
                       static_cast<const PassesTest*>(nullptr), costs, nullptr)
      .routes;
}

RoutesElse FindRoutesElse(const rules::GameState& state, std::uint8_t goal, int most, int slack, int dearest,
                          std::uint8_t other, const PathCosts& costs, RouteCache* cache) {
  const HoldsCode otherTest{other};
  return RoutesOrOther(state, HoldsCode{goal}, most, slack, dearest, &otherTest, costs, cache);
}

// The queue never goes back to a cheaper bucket, so the first time the
// search comes to a cell is by its cheapest way.
void VisitByCost(const rules::GameState& state, const CellVisitor& visit, const PathCosts& costs, RouteCache* cache) {
  std::array<bool, kCells> seen{};
  if (state.PlayerX < kSide && state.PlayerY < kSide) {
    seen[At(state.PlayerX, state.PlayerY)] = true;
    if (!visit({state.PlayerX, state.PlayerY}, 0)) return;
  }
  const auto ask = [&](const RouteCache::Pop& pop, const std::uint8_t*) {
    bool& first = seen[pop.at];
    if (first) return true;
    first = true;
    return visit(CellAt(pop.at), pop.cost);
  };
  Traced(state, costs, true, cache, ask);
}

DistanceMap AllDistances(const rules::GameState& state, const PathCosts& costs, RouteCache* cache) {
  DistanceMap map;
  map.cost.fill(kUnreachable);
  VisitByCost(
      state,
      [&map](Cell c, int cost) {
        map.cost[static_cast<std::size_t>(c.x * kSide + c.y)] = cost;
        return true;
      },
      costs, cache);
  return map;
}

}  // namespace solver
