// A start-up session of the anti-aliased drawing interface for the tests
// that draw: started (and checked) on construction, shut down on destruction.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace trivo::test_support {

class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;

 private:
  platform::ULONG_PTR token_ = 0;
};

}  // namespace trivo::test_support
