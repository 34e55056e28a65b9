#include "tools/solver/PathFinder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace solver {

namespace {

constexpr int kSide = DistanceMap::kSide;
constexpr int kMaxKeys = 2;  // more keys in hand than this change no way worth telling apart
constexpr int kLayers = kMaxKeys + 1;

// Kept small: a search over the whole level with keys to pick up pushes
// several thousand of them.
struct Node {
  int cost;
  int next;  // the node below it in its bucket, -1 at the bottom
  std::uint8_t x;
  std::uint8_t y;
  std::uint8_t keys;
  std::uint8_t first;  // the first move, as its place in kMoves
  Action First() const { return kMoves[first]; }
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
    n = At(head);
    head = n.next;
    --waiting_;
    return true;
  }

 private:
  static constexpr std::size_t kBuckets = 32;
  static constexpr std::size_t kOnStack = 8192;
  const Node& At(int i) const {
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

// Cells in reach lie within 0..49, keys within 0..kMaxKeys.
Node NodeAt(int cost, int x, int y, int keys, std::size_t first) {
  return {cost,
          -1,
          static_cast<std::uint8_t>(x),
          static_cast<std::uint8_t>(y),
          static_cast<std::uint8_t>(keys),
          static_cast<std::uint8_t>(first)};
}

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
        cells(s.Grid.cells.data()) {
    std::fill_n(best.begin(), static_cast<std::size_t>((top + 1) * kSide * kSide), kUnreachable);
  }
  const rules::GameState& state;
  const PathCosts& costs;
  bool pickUpKeys;  // false: only the keys in hand open doors, which keeps the search to one layer
  // The most keys the search can have in hand: the layers above stay unused.
  int top;
  const std::uint8_t* cells;
  // A search that never came to a key, or never to a door it could not
  // open, would go to the same cells picking keys up.
  bool metKey = false;
  bool metLockedDoor = false;
  bool KeysWouldHelp() const { return metKey && metLockedDoor; }
  std::array<int, static_cast<std::size_t>(kSide* kSide* kLayers)> best;
  BucketQueue open;

  static std::size_t Index(int x, int y, int keys) {
    return static_cast<std::size_t>(keys * kSide * kSide + x * kSide + y);
  }
  std::uint8_t Code(int x, int y) const {
    return cells[static_cast<std::size_t>((x - rules::Grid::kLow) * rules::Grid::kSide + (y - rules::Grid::kLow))];
  }

  // Stepping into (x, y) by the move (dx, dy) with `keys` in hand.
  [[gnu::always_inline]] StepResult StepInto(int x, int y, int dx, int dy, int keys) {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return {-1, keys};
    switch (Code(x, y)) {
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
        const std::uint8_t b1 = Code(x + dx, y + dy);
        const std::uint8_t b2 = Code(x + 2 * dx, y + 2 * dy);
        if (b1 == rules::Empty || (b1 == rules::Player && Cell{x + dx, y + dy} == Cell{state.PlayerX, state.PlayerY}) ||
            (b1 == rules::Snail && b2 == rules::Wall))
          return {costs.step + costs.block, keys};
        return {-1, keys};
      }
      default: return {costs.step, keys};
    }
  }

  // A way that gets to a cell no cheaper and with no more keys than one
  // already found is no use.
  void Push(const Node& n) {
    for (int k = n.keys; k <= top; ++k) {
      const int b = best[Index(n.x, n.y, k)];
      if (b != kUnreachable && b <= n.cost) return;
    }
    best[Index(n.x, n.y, n.keys)] = n.cost;
    open.Push(n);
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
      const StepResult r = StepInto(to.x, to.y, kDx[m], kDy[m], keys);
      if (r.cost >= 0) Push(NodeAt(r.cost, to.x, to.y, r.keys, m));
    }
  }

  // Pops the next cheapest node that is still current; false when none is left.
  bool Next(Node& n) {
    while (open.Pop(n))
      if (best[Index(n.x, n.y, n.keys)] == n.cost) return true;
    return false;
  }

  // The moves in the order of kMoves, each with its own steps known to the
  // compiler: this is where a search spends its time.
  void Expand(const Node& n) {
    StepFrom<0, -1>(n);
    StepFrom<0, 1>(n);
    StepFrom<-1, 0>(n);
    StepFrom<1, 0>(n);
  }

  template <int dx, int dy>
  [[gnu::always_inline]] void StepFrom(const Node& n) {
    const int x = n.x + dx;
    const int y = n.y + dy;
    const StepResult r = StepInto(x, y, dx, dy, n.keys);
    if (r.cost >= 0) Push(NodeAt(n.cost + r.cost, x, y, r.keys, n.first));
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

Route FirstRoute(const rules::GameState& state, const GoalTest& isGoal, const PathCosts& costs, bool pickUpKeys,
                 bool& keysWouldHelp) {
  Search search(state, costs, pickUpKeys);
  search.Start();
  Node n{};
  while (search.Next(n)) {
    if (isGoal({n.x, n.y})) return {true, n.First(), n.cost, {n.x, n.y}};
    // A sheep is eaten on entering its cell, so a way through it is a way like any other.
    search.Expand(n);
  }
  keysWouldHelp = search.KeysWouldHelp();
  return {};
}

std::vector<Route> Routes(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                          const PathCosts& costs, bool pickUpKeys, const GoalTest* other, Sweep& sweep) {
  std::vector<Route> routes;
  Search search(state, costs, pickUpKeys);
  search.Start();
  Node n{};
  while (static_cast<int>(routes.size()) < most && search.Next(n)) {
    if (!routes.empty() && n.cost > routes.front().cost + slack) break;
    const Cell at{n.x, n.y};
    const bool seen = std::any_of(routes.begin(), routes.end(), [at](const Route& r) { return r.goal == at; });
    if (isGoal(at) && !seen) routes.push_back({true, n.First(), n.cost, at});
    if (other != nullptr && !sweep.other.found && (*other)(at)) sweep.other = {true, n.First(), n.cost, at};
    search.Expand(n);
  }
  sweep.keysWouldHelp = search.KeysWouldHelp();
  return routes;
}

}  // namespace

// Most goals are in reach with the keys in hand; only when none is does
// the search pick up keys on the way, which costs it a layer a key.
Route FindRoute(const rules::GameState& state, const GoalTest& isGoal, const PathCosts& costs) {
  if (isGoal({state.PlayerX, state.PlayerY})) return {true, kWait, 0, {state.PlayerX, state.PlayerY}};
  bool keysWouldHelp = false;
  const Route r = FirstRoute(state, isGoal, costs, false, keysWouldHelp);
  return r.found || !keysWouldHelp ? r : FirstRoute(state, isGoal, costs, true, keysWouldHelp);
}

std::vector<Route> FindRoutes(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                              const PathCosts& costs) {
  return FindRoutesElse(state, isGoal, most, slack, nullptr, costs).routes;
}

RoutesElse FindRoutesElse(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                          const GoalTest* other, const PathCosts& costs) {
  const Cell player{state.PlayerX, state.PlayerY};
  const Route here{true, kWait, 0, player};
  if (isGoal(player)) return {{here}, {}};
  Sweep inHand;
  std::vector<Route> routes = Routes(state, isGoal, most, slack, costs, false, other, inHand);
  if (!routes.empty()) return {routes, {}};
  Sweep pickingUp = inHand;
  if (inHand.keysWouldHelp) routes = Routes(state, isGoal, most, slack, costs, true, other, pickingUp);
  if (!routes.empty() || other == nullptr) return {routes, {}};
  if ((*other)(player)) return {{}, here};
  return {{}, inHand.other.found ? inHand.other : pickingUp.other};
}

// The queue never goes back to a cheaper bucket, so the first time the
// search comes to a cell is by its cheapest way.
void VisitByCost(const rules::GameState& state, const CellVisitor& visit, const PathCosts& costs) {
  std::array<bool, static_cast<std::size_t>(kSide * kSide)> seen{};
  if (state.PlayerX < kSide && state.PlayerY < kSide) {
    seen[static_cast<std::size_t>(state.PlayerX * kSide + state.PlayerY)] = true;
    if (!visit({state.PlayerX, state.PlayerY}, 0)) return;
  }
  Search search(state, costs, true);
  search.Start();
  Node n{};
  while (search.Next(n)) {
    bool& first = seen[static_cast<std::size_t>(n.x * kSide + n.y)];
    if (!first) {
      first = true;
      if (!visit({n.x, n.y}, n.cost)) return;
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
