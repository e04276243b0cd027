// The copy past the cache gives the bytes of the source, whatever the
// destination's alignment and the count, and writes nothing beside them.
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
