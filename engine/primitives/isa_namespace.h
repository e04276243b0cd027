// The namespace that inline helpers shared by the processor variants live in,
// named after the instruction set the including file is compiled for. Code
// built with -mavx2 and plain code then get different functions from one
// header (trivo::isa_avx2::..., trivo::isa_plain::...), never one copy that
// the linker picks for both, which could put AVX instructions on the plain
// path. Use it as an inline namespace:
//   namespace trivo { inline namespace TRIVO_ISA_NAMESPACE { ... } }
#pragma once

#if defined(__AVX512F__)
#define TRIVO_ISA_NAMESPACE isa_avx512
#elif defined(__AVX2__)
#define TRIVO_ISA_NAMESPACE isa_avx2
#elif defined(__AVX__)
#define TRIVO_ISA_NAMESPACE isa_avx
#else
#define TRIVO_ISA_NAMESPACE isa_plain
#endif
