#pragma once

#include "house/rules/Random.h"
#include "house/rules/ThreeCardRound.h"

/// How house players make up their minds: soundly enough to be worth beating, loosely enough to keep a table lively.
namespace velmora::house::tactics {

/// What a house player knows on its turn.
struct Situation {
  int64_t chips = 0;
  int64_t pot = 0;
  int turnsPlayed = 0;
  /// Roughly the share of hands that its own beats, from 0 to 1. Unknown while it plays blind.
  std::optional<double> strength;
};

double ThreeCardStrength(const Cards& cards, GameMode mode, const Cards& jokers);
double PokerStrength(const Cards& hole, const Cards& board);

struct ThreeCardPlan {
  enum class Step { Play, SeeCards, SideShow };
  Step step = Step::Play;
  PPTurnPlayedModel turn = {};
};

ThreeCardPlan PlanThreeCardTurn(const Situation& now, const ThreeCardOptions& options, Random& random);
bool AcceptsSideShow(double strength, Random& random);
PokerTurnPlayedModel PlanPokerTurn(const Situation& now, const PokerPlayerTurnInfo& options, Random& random);

}  // namespace velmora::house::tactics
