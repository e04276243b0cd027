// IIR filter objects: one allocation holding the header, the normalised taps
// and the delay line.
#include "engine/primitives/iir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/primitives/object_kind.h"
#include "engine/primitives/status.h"
#include "engine/primitives/variants.h"

namespace trivo {

// Transposed direct form II of order N (see iir.h):
//   y = b0 x + d[0];  d[i] = b[i+1] x - a[i+1] y + d[i+1];  d[N-1] = b[N] x - a[N] y
// b holds b0/a0 .. bN/a0, a holds 1, a1/a0 .. aN/a0, d the N delay values.
struct IirState {
  std::uint32_t kind;
  int order;
  double* b;  // order + 1 values
  double* a;  // order + 1 values, a[0] = 1
  double* d;  // order values
};

namespace {

bool IsIir(const IirState* state) { return HasKind(state, kKindIirState); }

// taps: b0..bN then a0..aN; a0 must be non-zero.
void StoreNormalised(const double* taps, IirState* state) {
  const int n = state->order;
  const double a0 = taps[n + 1];
  for (int i = 0; i <= n; ++i) state->b[i] = taps[i] / a0;
  state->a[0] = 1.0;
  for (int i = 1; i <= n; ++i) state->a[i] = taps[n + 1 + i] / a0;
}

void CopyDelayLine(const double* src, IirState* state) {
  for (int i = 0; i < state->order; ++i) state->d[i] = src == nullptr ? 0.0 : src[i];
}

}  // namespace

int IirInit(IirState** out, const double* taps, int order, const double* delayLine) {
  if (out == nullptr || taps == nullptr) return kStatusNullPointer;
  if (order <= 0) return kStatusBadIirOrder;
  if (taps[order + 1] == 0.0) return kStatusDivisionByZero;
  // Header, then 3N + 2 doubles: b (N + 1), a (N + 1), d (N).
  const std::size_t header = (sizeof(IirState) + alignof(double) - 1) / alignof(double) * alignof(double);
  const std::size_t values = 3 * static_cast<std::size_t>(order) + 2;
  if (values > (SIZE_MAX - header) / sizeof(double)) return kStatusNoMemory;
  void* block = std::malloc(header + values * sizeof(double));
  if (block == nullptr) return kStatusNoMemory;
  IirState* state = new (block) IirState;
  double* storage = reinterpret_cast<double*>(static_cast<unsigned char*>(block) + header);
  state->kind = kKindIirState;
  state->order = order;
  state->b = storage;
  state->a = storage + order + 1;
  state->d = storage + 2 * (order + 1);
  StoreNormalised(taps, state);
  CopyDelayLine(delayLine, state);
  *out = state;
  return kStatusOk;
}

int IirSetTaps(const double* taps, IirState* state) {
  if (taps == nullptr || state == nullptr) return kStatusNullPointer;
  if (!IsIir(state)) return kStatusWrongObject;
  if (taps[state->order + 1] == 0.0) return kStatusDivisionByZero;
  StoreNormalised(taps, state);
  return kStatusOk;
}

int IirSetDelayLine(IirState* state, const double* src) {
  if (state == nullptr) return kStatusNullPointer;
  if (!IsIir(state)) return kStatusWrongObject;
  CopyDelayLine(src, state);
  return kStatusOk;
}

int IirGetDelayLine(const IirState* state, double* dst) {
  if (state == nullptr || dst == nullptr) return kStatusNullPointer;
  if (!IsIir(state)) return kStatusWrongObject;
  for (int i = 0; i < state->order; ++i) dst[i] = state->d[i];
  return kStatusOk;
}

int IirFilterInPlace(double* srcDst, int len, IirState* state) {
  if (srcDst == nullptr || state == nullptr) return kStatusNullPointer;
  if (!IsIir(state)) return kStatusWrongObject;
  if (len <= 0) return kStatusBadLength;
  ActiveKernels().iir.filter(srcDst, len, state->order, state->b, state->a, state->d);
  return kStatusOk;
}

int IirFree(IirState* state) {
  if (state == nullptr) return kStatusNullPointer;
  if (!IsIir(state)) return kStatusWrongObject;
  state->kind = kKindFreed;
  state->~IirState();
  std::free(state);
  return kStatusOk;
}

}  // namespace trivo
