/*
 * Rebuilds the editor with three different rectangles, one of them only 100 by 60 and one far
 * larger at 900 by 700, and checks that the client area measures 513 by 365 each time.
 */
#include <gtest/gtest.h>

#include "support/editor_rig.h"

namespace editor_test {
namespace {

class EditorLayoutTest : public EditorTest {};

TEST_F(EditorLayoutTest, ClientAreaIsTheBackgroundWhateverTheRectangle) {
  for (const platform::RECT& rect :
       {platform::RECT{0, 0, 519, 391}, platform::RECT{40, 30, 140, 90}, platform::RECT{0, 0, 900, 700}}) {
    Build(kRate, rect);
    platform::RECT client{};
    platform::GetClientRect(EditorWindow(), &client);
    EXPECT_EQ(client.right - client.left, 513) << rect.right;
    EXPECT_EQ(client.bottom - client.top, 365) << rect.right;
  }
}

}  // namespace
}  // namespace editor_test
