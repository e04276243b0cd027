// The plain processor variants must run on any processor of the target,
// also one without AVX: no function of the effect library outside the
// variant namespaces of other instruction sets (trivo::avx2, trivo::avx512,
// ...) may contain a VEX- or EVEX-encoded instruction. Such a function is
// what the linker keeps when code compiled with -mavx2 and plain code share
// an inline or template function (one copy survives, maybe the AVX one).
//
// The library is disassembled with objdump (binutils, beside the compiler);
// each function's instructions are classified by mnemonic.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace shell_test {
namespace {

// Mnemonics that only exist VEX- or EVEX-encoded: every AVX, AVX2, AVX-512,
// FMA and F16C instruction begins with "v" (the two protected-mode "verr"
// and "verw" are not); the AVX-512 mask instructions begin with "k"; the
// BMI1/BMI2 general-purpose ones are listed.
bool VexEncoded(const std::string& mnemonic) {
  if (mnemonic.empty()) return false;
  if (mnemonic[0] == 'v') return mnemonic != "verr" && mnemonic != "verw";
  if (mnemonic[0] == 'k') {
    for (const char* mask :
         {"kmov", "kand", "kor", "kxor", "kxnor", "knot", "kshift", "ktest", "kunpck", "kadd"}) {
      if (mnemonic.compare(0, std::strlen(mask), mask) == 0) return true;
    }
    return false;
  }
  static const std::set<std::string> bmi = {"andn", "bextr", "blsi", "blsmsk", "blsr",
                                            "bzhi", "mulx",  "pdep", "pext",   "rorx",
                                            "sarx", "shlx",  "shrx"};
  return bmi.count(mnemonic) != 0;
}

// A variant namespace: a namespace named after an instruction set with
// vector extensions, e.g. trivo::avx2, trivo::avx512 or the helpers' own
// trivo::isa_avx2 (engine/primitives/isa_namespace.h).
bool InVariantNamespace(const std::string& function) {
  static const std::regex variant("(^|::)(isa_)?avx[0-9a-z_]*::");
  return std::regex_search(function, variant);
}

struct Finding {
  std::string function;
  std::string instruction;
};

// Functions outside the variant namespaces with a VEX-encoded instruction,
// and the number of functions seen in total.
std::vector<Finding> FindVexOutsideVariants(const std::string& library, int* functions,
                                            int* variantFunctionsWithVex) {
  const std::string command = "objdump -d -C -w --no-show-raw-insn '" + library + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<Finding> findings;
  *functions = 0;
  *variantFunctionsWithVex = 0;
  if (!pipe) return findings;
  std::string function;
  bool reported = false;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && std::isxdigit(static_cast<unsigned char>(text[0]))) {
      // "0000000000012340 <name>:" opens a function.
      const std::size_t open = text.find(" <");
      if (open == std::string::npos || text.size() < open + 4 ||
          text.compare(text.size() - 2, 2, ">:") != 0)
        continue;
      function = text.substr(open + 2, text.size() - open - 4);
      reported = false;
      ++*functions;
      continue;
    }
    // "   12345:\tmnemonic operands" is one instruction.
    const std::size_t tab = text.find(":\t");
    if (reported || text.empty() || text[0] != ' ' || tab == std::string::npos) continue;
    const std::size_t start = tab + 2;
    std::size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    if (!VexEncoded(text.substr(start, end - start))) continue;
    reported = true;
    if (InVariantNamespace(function)) {
      ++*variantFunctionsWithVex;
    } else {
      findings.push_back({function, text});
    }
  }
  return findings;
}

TEST(InstructionSetIsolation, ClassifiesMnemonics) {
  for (const char* vex : {"vmovsd", "vaddpd", "vzeroupper", "vfmadd231pd", "vpbroadcastq", "kmovw",
                          "kortestb", "shlx", "andn"}) {
    EXPECT_TRUE(VexEncoded(vex)) << vex;
  }
  for (const char* plain : {"movsd", "addpd", "mulsd", "verw", "call", "and", "shl", "kill"}) {
    EXPECT_FALSE(VexEncoded(plain)) << plain;
  }
  EXPECT_TRUE(InVariantNamespace("trivo::avx2::(anonymous namespace)::Butterfly(x)"));
  EXPECT_TRUE(InVariantNamespace("trivo::avx512::VecAdd(double const*)"));
  EXPECT_TRUE(InVariantNamespace("trivo::isa_avx2::(anonymous namespace)::SplitPair(double)"));
  EXPECT_FALSE(InVariantNamespace("trivo::isa_plain::(anonymous namespace)::SplitPair(double)"));
  EXPECT_FALSE(InVariantNamespace("trivo::Radix4Butterfly(double const*)"));
  EXPECT_FALSE(InVariantNamespace("double const& std::max<double>(double const&, double const&)"));
}

TEST(InstructionSetIsolation, EffectLibraryHasVexOnlyInsideVariantNamespaces) {
  int functions = 0;
  int variantFunctions = 0;
  const std::vector<Finding> findings =
      FindVexOutsideVariants(TRIVO4WAY_LIBRARY_PATH, &functions, &variantFunctions);
  ASSERT_GT(functions, 100) << "objdump read no functions from " << TRIVO4WAY_LIBRARY_PATH;
  // The AVX2 kernels are in the library, so the classification sees them.
  EXPECT_GT(variantFunctions, 0);
  for (const Finding& f : findings) {
    ADD_FAILURE() << "VEX-encoded instruction outside a variant namespace in " << f.function
                  << ":\n  " << f.instruction;
  }
}

}  // namespace
}  // namespace shell_test
