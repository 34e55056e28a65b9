/*
 * Plays candidate plans forward on copies of the game and returns the rollout with the highest
 * value. Decide gathers the plans and passes each to PlayOut, which steps its copy by one runner
 * action a tick, then scores the position reached.
 */
#include "tools/solver/Planner.h"

#include <algorithm>

#include "tools/solver/Evaluation.h"

namespace solver {

Rollout PlayOut(const Simulation& sim, Plan plan, int horizon, PositionMemo* memo) {
  // Copies the plan into the result first, since the runner takes it by move below.
  Rollout rollout{plan, {}, 0};
  Simulation copy = sim;
  PlanRunner runner(std::move(plan), memo);
  for (int t = 0; t < horizon && !LevelOver(copy); ++t) {
    const Action a = runner.Next(copy);
    rollout.actions.push_back(a);
    Step(copy, a);
  }
  rollout.value = memo == nullptr
                      ? Evaluate(copy)
                      : memo->Answer(KeyOf(copy.State), Question::Worth, static_cast<std::uint32_t>(copy.Ticks),
                                     [&copy, memo] { return Evaluate(copy, memo->Searches()); });
  return rollout;
}

Rollout Decide(const Simulation& sim, const std::vector<Action>& kept, const PlannerOptions& options,
               const std::vector<Action>& banned, PositionMemo* memo) {
  const auto isBanned = [&banned](Action a) { return std::find(banned.begin(), banned.end(), a) != banned.end(); };
  std::vector<Plan> plans;
  if (!kept.empty()) plans.push_back(ReplayPlan(kept));
  for (Plan& p : CandidatePlans(sim, options.limits, memo == nullptr ? nullptr : memo->Searches()))
    plans.push_back(std::move(p));
  if (!banned.empty())
    for (Action a : {kWait, kUp, kDown, kLeft, kRight})
      if (!isBanned(a)) plans.push_back(ReplayPlan({a}));
  Rollout best;
  bool any = false;
  for (Plan& p : plans) {
    Rollout r = PlayOut(sim, std::move(p), options.horizon, memo);
    // A plan's first move shows only once played; a level already over gives no actions, so the
    // empty test must precede front().
    if (r.actions.empty() || isBanned(r.actions.front())) continue;
    // Strictly greater, so a tie stays with the earlier plan, and the kept one is played first.
    if (!any || r.value > best.value) {
      best = std::move(r);
      any = true;
    }
  }
  return best;
}

}  // namespace solver
