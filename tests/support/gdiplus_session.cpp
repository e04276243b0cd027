/*
 * The constructor keeps the token that GdiplusStartup fills in, and the destructor hands it back
 * to GdiplusShutdown.
 */
#include "tests/support/gdiplus_session.h"

#include <gtest/gtest.h>

namespace trivo::test_support {

using namespace platform;

GdiplusSession::GdiplusSession() {
  const GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  // A failed start marks the test as failed but does not stop it.
  EXPECT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
}

GdiplusSession::~GdiplusSession() { GdiplusShutdown(token_); }

}  // namespace trivo::test_support
