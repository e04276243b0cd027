// The kernel tables and the one-time choice among them.
#include "engine/primitives/avx2_kernels.h"
#include "engine/primitives/plain_kernels.h"
#include "engine/primitives/variants.h"

namespace trivo {

const PrimitiveKernels& PlainKernels() {
  static const PrimitiveKernels kPlain = {
      "plain",
      {plain::Set, plain::MulConst, plain::AddConst, plain::Add, plain::Mul},
      {plain::IirFilter},
      {plain::Radix4First, plain::Radix16First, plain::Radix16, plain::Radix2Last, plain::SplitReal,
       plain::Radix16LastSplit},
  };
  return kPlain;
}

const PrimitiveKernels* Avx2Kernels() {
  // Filtering stays plain: each sample waits on the previous output, so wider
  // registers do not shorten the chain.
  static const PrimitiveKernels kAvx2 = {
      "avx2",
      {avx2::Set, avx2::MulConst, avx2::AddConst, avx2::Add, avx2::Mul},
      {plain::IirFilter},
      {avx2::Radix4First, avx2::Radix16First, avx2::Radix16, avx2::Radix2Last, avx2::SplitReal,
       avx2::Radix16LastSplit},
  };
  return &kAvx2;
}

bool ProcessorHasAvx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

namespace {

const PrimitiveKernels& ChooseKernels() {
  const PrimitiveKernels* avx2 = Avx2Kernels();
  if (avx2 != nullptr && ProcessorHasAvx2()) return *avx2;
  return PlainKernels();
}

}  // namespace

const PrimitiveKernels& ActiveKernels() {
  static const PrimitiveKernels& chosen = ChooseKernels();
  return chosen;
}

}  // namespace trivo
