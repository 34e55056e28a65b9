#include "tools/solver/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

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
  Action First() const { return kMoves[first]; }
  Cell Where() const { return {at / kRow + rules::Grid::kLow, at % kRow + rules::Grid::kLow}; }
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

// What a search that found no goal tells of the level: whether picking keys
// up could take a search further, and where a search for another goal, the
// first cell it came to that passes another test, would have ended.
struct Sweep {
  bool keysWouldHelp = false;
  Route other;
};

// Goal tests: a cell holding a code, read straight from the search's grid,
// or any test of a cell.
struct HoldsCode {
  std::uint8_t code;
  bool operator()(const rules::GameState& s, Cell c) const { return s.Grid(c.x, c.y) == code; }
  bool operator()(const Search& search, const Node& n) const { return search.cells[n.at] == code; }
};
struct IsCell {
  Cell goal;
  std::uint16_t at;
  explicit IsCell(Cell c) : goal(c), at(At(c.x, c.y)) {}
  bool operator()(const rules::GameState&, Cell c) const { return c == goal; }
  bool operator()(const Search&, const Node& n) const { return n.at == at; }
};
struct PassesTest {
  const GoalTest& test;
  bool operator()(const rules::GameState&, Cell c) const { return test(c); }
  bool operator()(const Search&, const Node& n) const { return test(n.Where()); }
};

template <typename Goal>
Route FirstRoute(const rules::GameState& state, const Goal& isGoal, const PathCosts& costs, bool pickUpKeys,
                 bool& keysWouldHelp) {
  Search search(state, costs, pickUpKeys);
  search.Start();
  Node n{};
  while (search.Next(n)) {
    if (isGoal(search, n)) return {true, n.First(), n.cost, n.Where()};
    // A sheep is eaten on entering its cell, so a way through it is a way like any other.
    search.Expand(n);
  }
  keysWouldHelp = search.KeysWouldHelp();
  return {};
}

// Most goals are in reach with the keys in hand; only when none is does
// the search pick up keys on the way, which costs it a layer a key.
template <typename Goal>
Route RouteTo(const rules::GameState& state, const Goal& isGoal, const PathCosts& costs) {
  const Cell player{state.PlayerX, state.PlayerY};
  if (isGoal(state, player)) return {true, kWait, 0, player};
  bool keysWouldHelp = false;
  const Route r = FirstRoute(state, isGoal, costs, false, keysWouldHelp);
  return r.found || !keysWouldHelp ? r : FirstRoute(state, isGoal, costs, true, keysWouldHelp);
}

template <typename Goal, typename Other>
std::vector<Route> Routes(const rules::GameState& state, const Goal& isGoal, int most, int slack, int dearest,
                          const PathCosts& costs, bool pickUpKeys, const Other* other, Sweep& sweep) {
  std::vector<Route> routes;
  Search search(state, costs, pickUpKeys);
  search.Start();
  Node n{};
  while (static_cast<int>(routes.size()) < most && search.Next(n)) {
    if (!routes.empty() && (n.cost > routes.front().cost + slack || n.cost > dearest)) break;
    if (isGoal(search, n)) {
      const Cell at = n.Where();
      if (std::none_of(routes.begin(), routes.end(), [at](const Route& r) { return r.goal == at; }))
        routes.push_back({true, n.First(), n.cost, at});
    }
    if (other != nullptr && !sweep.other.found && (*other)(search, n))
      sweep.other = {true, n.First(), n.cost, n.Where()};
    search.Expand(n);
  }
  sweep.keysWouldHelp = search.KeysWouldHelp();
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
                         const Other* other, const PathCosts& costs) {
  const Cell player{state.PlayerX, state.PlayerY};
  const Route here{true, kWait, 0, player};
  if (isGoal(state, player)) return {{here}, {}};
  // No search finds a goal the level does not hold, nor picking keys up.
  if (!AnyInLevel(state, isGoal)) {
    if (other == nullptr || !AnyInLevel(state, *other)) return {};
    return {{}, RouteTo(state, *other, costs)};
  }
  Sweep inHand;
  std::vector<Route> routes = Routes(state, isGoal, most, slack, dearest, costs, false, other, inHand);
  if (!routes.empty()) return {routes, {}};
  Sweep pickingUp = inHand;
  if (inHand.keysWouldHelp) routes = Routes(state, isGoal, most, slack, dearest, costs, true, other, pickingUp);
  if (!routes.empty() || other == nullptr) return {routes, {}};
  if ((*other)(state, player)) return {{}, here};
  return {{}, inHand.other.found ? inHand.other : pickingUp.other};
}

}  // namespace

Route FindRoute(const rules::GameState& state, const GoalTest& isGoal, const PathCosts& costs) {
  return RouteTo(state, PassesTest{isGoal}, costs);
}

Route FindRoute(const rules::GameState& state, Cell goal, const PathCosts& costs) {
  // No way leads out of the level, nor into a wall.
  if (goal.x < 0 || goal.y < 0 || goal.x >= kSide || goal.y >= kSide) return {};
  const std::uint8_t code = state.Grid(goal.x, goal.y);
  if (code == rules::Wall || code == rules::SheepGenerator) return {};
  return RouteTo(state, IsCell{goal}, costs);
}

Route FindRoute(const rules::GameState& state, std::uint8_t goal, const PathCosts& costs) {
  return RouteTo(state, HoldsCode{goal}, costs);
}

std::vector<Route> FindRoutes(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                              const PathCosts& costs) {
  return RoutesOrOther(state, PassesTest{isGoal}, most, slack, std::numeric_limits<int>::max(),
                       static_cast<const PassesTest*>(nullptr), costs)
      .routes;
}

RoutesElse FindRoutesElse(const rules::GameState& state, std::uint8_t goal, int most, int slack, int dearest,
                          std::uint8_t other, const PathCosts& costs) {
  const HoldsCode otherTest{other};
  return RoutesOrOther(state, HoldsCode{goal}, most, slack, dearest, &otherTest, costs);
}

// The queue never goes back to a cheaper bucket, so the first time the
// search comes to a cell is by its cheapest way.
void VisitByCost(const rules::GameState& state, const CellVisitor& visit, const PathCosts& costs) {
  std::array<bool, kCells> seen{};
  if (state.PlayerX < kSide && state.PlayerY < kSide) {
    seen[At(state.PlayerX, state.PlayerY)] = true;
    if (!visit({state.PlayerX, state.PlayerY}, 0)) return;
  }
  Search search(state, costs, true);
  search.Start();
  Node n{};
  while (search.Next(n)) {
    bool& first = seen[n.at];
    if (!first) {
      first = true;
      if (!visit(n.Where(), n.cost)) return;
    }
    search.Expand(n);
  }
}

DistanceMap AllDistances(const rules::GameState& state, const PathCosts& costs) {
  DistanceMap map;
  map.cost.fill(kUnreachable);
  VisitByCost(
      state,
      [&map](Cell c, int cost) {
        map.cost[static_cast<std::size_t>(c.x * kSide + c.y)] = cost;
        return true;
      },
      costs);
  return map;
}

}  // namespace solver
