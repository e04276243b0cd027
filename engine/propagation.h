// How far a setter carries a change beyond the channel and band it addresses.
#pragma once

namespace trivo {

enum Propagation : unsigned {
  kAlone = 0,
  // Along locked crossover points into the neighbouring bands (the gain and
  // the frequencies; other setters have no walk and ignore it).
  kLockWalk = 1u << 0,
  // To the other channel, while linkChannels is on.
  kLinked = 1u << 1,
  kLockWalkAndLink = kLockWalk | kLinked,
};

}  // namespace trivo
