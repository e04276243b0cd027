#include "host/section_factoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace trivo {
namespace {

using Real = long double;
using Complex = std::complex<long double>;

// The degree of p: its highest nonzero coefficient.
int Degree(const Real p[5]) {
  int d = 4;
  while (d > 0 && p[d] == 0) --d;
  return d;
}

Complex Evaluate(const Real p[5], int degree, Complex x) {
  Complex v = p[degree];
  for (int k = degree - 1; k >= 0; --k) v = v * x + p[k];
  return v;
}

// The roots of p (coefficients from x^0 up), by Durand-Kerner iteration.
std::vector<Complex> Roots(const Real p[5], int degree) {
  std::vector<Complex> roots;
  if (degree == 0) return roots;
  Real monic[5];
  for (int k = 0; k <= degree; ++k) monic[k] = p[k] / p[degree];
  const Complex seed(0.4L, 0.9L);
  Complex power = 1;
  for (int k = 0; k < degree; ++k) {
    roots.push_back(power);
    power *= seed;
  }
  for (int iteration = 0; iteration < 2000; ++iteration) {
    Real change = 0;
    for (int i = 0; i < degree; ++i) {
      Complex denominator = 1;
      for (int j = 0; j < degree; ++j) {
        if (j != i) denominator *= roots[i] - roots[j];
      }
      if (std::abs(denominator) == 0) denominator = Complex(1e-30L, 0);
      const Complex step = Evaluate(monic, degree, roots[i]) / denominator;
      roots[i] -= step;
      change = std::max(change, std::abs(step) / std::max<Real>(1, std::abs(roots[i])));
    }
    if (change < 1e-24L) break;
  }
  return roots;
}

// The coefficients of prod (x - r), from x^0 up, real parts.
void Expand(const std::vector<Complex>& roots, Real p[5]) {
  Complex c[5] = {1, 0, 0, 0, 0};
  int degree = 0;
  for (const Complex& r : roots) {
    for (int k = degree + 1; k > 0; --k) c[k] = c[k - 1] - r * c[k];
    c[0] = -r * c[0];
    ++degree;
  }
  for (int k = 0; k < 5; ++k) p[k] = k <= degree ? c[k].real() : 0;
}

// Roots that lie within tolerance of each other are taken as one multiple
// root and replaced by their mean.
std::vector<Complex> MergeClusters(std::vector<Complex> roots, Real tolerance) {
  std::vector<bool> done(roots.size(), false);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (done[i]) continue;
    std::vector<std::size_t> cluster = {i};
    for (std::size_t j = i + 1; j < roots.size(); ++j) {
      if (!done[j] && std::abs(roots[j] - roots[i]) <= tolerance * std::max<Real>(1, std::abs(roots[i]))) {
        cluster.push_back(j);
      }
    }
    Complex mean = 0;
    for (std::size_t k : cluster) mean += roots[k];
    mean /= static_cast<Real>(cluster.size());
    for (std::size_t k : cluster) {
      roots[k] = mean;
      done[k] = true;
    }
  }
  return roots;
}

std::vector<Complex> BestOfRest(const Real p[5], int degree);

// Divides p (of the degree) by (x - r) in place; returns the remainder.
Real Deflate(Real p[5], int degree, Real r) {
  Real carry = p[degree];
  for (int k = degree - 1; k >= 0; --k) {
    const Real next = p[k] + carry * r;
    p[k + 1] = carry;
    carry = next;
  }
  // p[1..degree] hold the quotient; shift it down.
  for (int k = 0; k < degree; ++k) p[k] = p[k + 1];
  p[degree] = 0;
  return carry;
}

// The roots of p that rebuild it best. Roots at exactly -1 and +1 (the
// zeros of low, high and band passes, often several together, where an
// iteration is least accurate) are divided out first; of the rest, the
// roots as found or with clusters merged at the tolerance that gives the
// smallest coefficient error.
std::vector<Complex> BestRoots(const Real original[5], int originalDegree) {
  Real p[5];
  std::copy(original, original + 5, p);
  int degree = originalDegree;
  std::vector<Complex> exact;
  Real size = 0;
  for (int k = 0; k <= degree; ++k) size += std::fabs(p[k]);
  for (bool divided = true; divided && degree > 0;) {
    divided = false;
    for (Real r : {-1.0L, 1.0L}) {
      if (degree > 0 && std::abs(Evaluate(p, degree, Complex(r, 0))) <= 1e-13L * size) {
        Real trial[5];
        std::copy(p, p + 5, trial);
        Deflate(trial, degree, r);
        std::copy(trial, trial + 5, p);
        --degree;
        exact.push_back(Complex(r, 0));
        divided = true;
      }
    }
  }
  std::vector<Complex> rest = BestOfRest(p, degree);
  exact.insert(exact.end(), rest.begin(), rest.end());
  return exact;
}

std::vector<Complex> BestOfRest(const Real p[5], int degree) {
  const std::vector<Complex> found = Roots(p, degree);
  std::vector<Complex> best = found;
  Real bestError = -1;
  for (Real tolerance : {0.0L, 1e-9L, 1e-7L, 1e-6L, 1e-5L, 1e-4L, 1e-3L}) {
    const std::vector<Complex> candidate = MergeClusters(found, tolerance);
    Real rebuilt[5];
    Expand(candidate, rebuilt);
    Real error = 0, size = 0;
    for (int k = 0; k <= degree; ++k) {
      error = std::max(error, std::fabs(rebuilt[k] * p[degree] - p[k]));
      size = std::max(size, std::fabs(p[k]));
    }
    error /= size;
    if (bestError < 0 || error < bestError) {
      bestError = error;
      best = candidate;
    }
  }
  return best;
}

// Real quadratic (or linear) factors prod (x - r): {c0, c1, c2} with c2 = 1
// (or c1 = 1, c2 = 0), conjugate roots together, real roots in pairs. A root
// within 1e-7 of the real axis is real (a double real root comes out of the
// iteration as a pair just off the axis); a complex root whose conjugate is
// not there is taken as real too.
std::vector<std::array<Real, 3>> RealFactors(const std::vector<Complex>& roots) {
  std::vector<std::array<Real, 3>> factors;
  std::vector<Real> reals;
  auto isReal = [](const Complex& r) {
    return std::fabs(r.imag()) <= 1e-7L * std::max<Real>(1, std::abs(r));
  };
  std::vector<bool> used(roots.size(), false);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    if (isReal(roots[i])) {
      reals.push_back(roots[i].real());
      continue;
    }
    // Its partner: the unused complex root nearest its conjugate.
    std::size_t partner = roots.size();
    Real nearest = -1;
    for (std::size_t j = 0; j < roots.size(); ++j) {
      if (used[j] || isReal(roots[j])) continue;
      const Real d = std::abs(roots[j] - std::conj(roots[i]));
      if (nearest < 0 || d < nearest) {
        nearest = d;
        partner = j;
      }
    }
    if (partner == roots.size()) {
      reals.push_back(roots[i].real());
      continue;
    }
    used[partner] = true;
    const Complex r = (roots[i] + std::conj(roots[partner])) / 2.0L;  // symmetric
    factors.push_back({std::norm(r), -2 * r.real(), 1});
  }
  std::sort(reals.begin(), reals.end());
  for (std::size_t k = 0; k + 1 < reals.size(); k += 2) {
    factors.push_back({reals[k] * reals[k + 1], -(reals[k] + reals[k + 1]), 1});
  }
  if (reals.size() % 2 == 1) factors.push_back({-reals.back(), 1, 0});
  return factors;
}

}  // namespace

bool FactorSection(const double b[5], const double a[5], std::vector<SecondOrderSection>* out,
                   double* gain) {
  if (a[0] == 0) return false;
  Real p[5], q[5];
  for (int k = 0; k < 5; ++k) {
    p[k] = static_cast<Real>(b[k]) / a[0];
    q[k] = static_cast<Real>(a[k]) / a[0];
  }
  const int dn = Degree(p), dd = Degree(q);
  if (dn == 0 && dd == 0) {
    *gain *= static_cast<double>(p[0]);
    return true;
  }
  // Numerator factors are monic: the product is p / p[dn]. Denominator
  // factors are 1 at x = 0: the product is q, since q(0) = 1.
  const auto numerators = RealFactors(BestRoots(p, dn));
  const auto denominators = RealFactors(BestRoots(q, dd));
  const std::size_t count = std::max(numerators.size(), denominators.size());
  const Real share = std::pow(std::fabs(p[dn]), 1.0L / static_cast<Real>(count));
  for (std::size_t s = 0; s < count; ++s) {
    Real n[3] = {1, 0, 0};
    if (s < numerators.size()) std::copy(numerators[s].begin(), numerators[s].end(), n);
    Real d[3] = {1, 0, 0};
    if (s < denominators.size()) {
      const Real c0 = denominators[s][0];
      for (int k = 0; k < 3; ++k) d[k] = denominators[s][k] / c0;
    }
    const Real k = share * (s == 0 && p[dn] < 0 ? -1 : 1);
    SecondOrderSection section;
    section.b0 = static_cast<double>(k * n[0]);
    section.b1 = static_cast<double>(k * n[1]);
    section.b2 = static_cast<double>(k * n[2]);
    section.a1 = static_cast<double>(d[1]);
    section.a2 = static_cast<double>(d[2]);
    out->push_back(section);
  }
  return true;
}

}  // namespace trivo
