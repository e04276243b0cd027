// An analog low-pass prototype (cutoff near 1 rad/s) held as its real factors
// before they are multiplied out: the form from which a band's running
// sections are made, each factor mapped to the z-plane on its own.
//
//   degree 1:  c0 s + c1
//   degree 2:  c0 s^2 + c1 s + c2     (a complex pole pair)
//
// The prototype is 1 / (F_0(s) F_1(s) ...), descending powers of s.
#pragma once

namespace trivo {

constexpr int kMaxPrototypeFactors = 4;

struct AnalogFactor {
  int degree = 0;
  double c[3] = {0, 0, 0};
};

struct PrototypeFactors {
  int count = 0;
  AnalogFactor factors[kMaxPrototypeFactors];

  void AddLinear(double c0, double c1) { Add(AnalogFactor{1, {c0, c1, 0.0}}); }
  void AddQuadratic(double c0, double c1, double c2) { Add(AnalogFactor{2, {c0, c1, c2}}); }
  void Add(const AnalogFactor& f) {
    if (count < kMaxPrototypeFactors) factors[count++] = f;
  }
};

}  // namespace trivo
