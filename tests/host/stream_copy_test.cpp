// The copies past the cache give the bytes of the source (or of its scaled
// cast to float), whatever the destination's alignment and the count, and
// write nothing beside them.
#include "host/stream_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

TEST(StreamCopy, GivesTheSourceBytesAndNothingBeside) {
  const std::size_t counts[] = {0, 1, 2, 3, 4, 5, 7, 8, 511, 512, 513};
  const double guard = -1234.5;
  for (std::size_t count : counts) {
    for (std::size_t shift : {0, 1}) {
      std::vector<double> from(count + 1);
      for (std::size_t i = 0; i < count; ++i) from[i] = std::sin(0.1 * static_cast<double>(i)) * 1e5;
      if (count > 2) {
        from[1] = std::numeric_limits<double>::quiet_NaN();
        from[2] = -0.0;
      }
      // Guard words around the destination, which starts between two 16-byte
      // boundaries (shift 0) or on one (shift 1).
      alignas(16) static double to[520 + 4];
      for (double& v : to) v = guard;
      double* at = to + 1 + shift;
      trivo::StreamCopy(from.data(), count, at);
      EXPECT_EQ(count == 0 ? 0 : std::memcmp(at, from.data(), count * sizeof(double)), 0)
          << count << " " << shift;
      for (double* p = to; p < at; ++p) EXPECT_EQ(*p, guard) << count << " " << shift;
      for (double* p = at + count; p < to + 524; ++p) EXPECT_EQ(*p, guard) << count << " " << shift;
    }
  }
}

// The float copy rounds as a cast of the scaled sample does, bit for bit
// (halfway cases, NaN, -0, results below the floats' normal range and past
// their largest), at every alignment of the destination.
TEST(StreamCopy, ToFloatsGivesTheCastOfEachScaledSampleAndNothingBeside) {
  std::vector<double> from;
  for (int i = 0; i < 600; ++i) from.push_back(std::sin(0.37 * i) * std::pow(10.0, i % 13 - 6));
  from[3] = std::numeric_limits<double>::quiet_NaN();
  from[4] = -0.0;
  from[5] = 1.0 + std::ldexp(1.0, -24);    // halfway between two floats: to even
  from[6] = 1.0 + 3 * std::ldexp(1.0, -24);
  from[7] = 1e-42;                          // a float denormal
  from[8] = 1e300;                          // past the floats' range
  from[9] = -std::numeric_limits<double>::infinity();
  const float guard = -1234.5f;
  for (double factor : {1.0, 1.0 / 32768.0}) {
    for (std::size_t count : {0, 1, 3, 4, 5, 7, 8, 9, 511, 512, 513}) {
      for (std::size_t shift = 0; shift < 4; ++shift) {
        alignas(16) static float to[520 + 8];
        for (float& v : to) v = guard;
        float* at = to + 4 + shift;
        trivo::StreamToFloats(from.data(), count, factor, at);
        for (std::size_t i = 0; i < count; ++i) {
          const float expected = static_cast<float>(from[i] * factor);
          EXPECT_EQ(std::memcmp(&at[i], &expected, sizeof(float)), 0)
              << "sample " << i << " of " << count << " shift " << shift << " factor " << factor;
        }
        for (float* p = to; p < at; ++p) EXPECT_EQ(*p, guard) << count << " " << shift;
        for (float* p = at + count; p < to + 528; ++p) EXPECT_EQ(*p, guard) << count << " " << shift;
      }
    }
  }
}
