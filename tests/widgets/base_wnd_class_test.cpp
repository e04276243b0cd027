// The window class "KV_MYBASEWND_Trivo4way": registered by the first object,
// shared by the others, unregistered with the last one.
#include <memory>

#include "support/base_widget_harness.h"
#include "widgets/base_wnd.h"

namespace trivo::widget_test::base {
namespace {

using namespace kvwin;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

bool ClassRegistered(WNDCLASSEXA* out = nullptr) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  const bool found = GetClassInfoExA(nullptr, BaseWnd::kClassName, &wc) != FALSE;
  if (out) *out = wc;
  return found;
}

class BaseWndClassTest : public BaseWidgetTest {
 protected:
  void SetUp() override {
    BaseWidgetTest::SetUp();
    UseModule();
    ASSERT_FALSE(ClassRegistered()) << "a class left over from another test";
  }
  std::unique_ptr<BaseWnd> Make(HWND parent, DWORD style = kChild) {
    return std::make_unique<BaseWnd>(0, RGB(1, 2, 3), style, parent, 0, 0, 20, 20);
  }
};

TEST_F(BaseWndClassTest, FirstObjectRegistersTheClassWithItsProcedureAndTheLastUnregistersIt) {
  auto first = Make(Parent());
  WNDCLASSEXA wc{};
  ASSERT_TRUE(ClassRegistered(&wc));
  EXPECT_EQ(wc.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(wc.lpfnWndProc, &BaseWnd::WindowProc);
  EXPECT_EQ(wc.hInstance, module_.handle());
  EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(wc.hbrBackground, nullptr);
  EXPECT_EQ(wc.cbWndExtra, 0);

  auto second = Make(Parent());
  ASSERT_NE(second->window(), nullptr) << "a second object still gets its window";
  EXPECT_EQ(GetWindowLongPtr(second->window(), GWL_USERDATA), reinterpret_cast<LONG_PTR>(second.get()));

  const HWND first_window = first->window();
  first.reset();
  EXPECT_FALSE(IsWindow(first_window));
  EXPECT_TRUE(ClassRegistered()) << "the class outlives all but the last object";
  EXPECT_TRUE(IsWindow(second->window()));
  second.reset();
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(BaseWndClassTest, ObjectWhoseWindowCouldNotBeMadeStillCounts) {
  // A child window without a parent cannot be created.
  auto windowless = Make(nullptr, kChild);
  EXPECT_EQ(windowless->window(), nullptr);
  auto other = Make(Parent());
  ASSERT_NE(other->window(), nullptr);
  other.reset();
  EXPECT_TRUE(ClassRegistered()) << "the windowless object is still one of the class's objects";
  windowless.reset();
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(BaseWndClassTest, ClassRegisteredBeforehandIsFoundAndUsed) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = BaseWnd::kClassName;
  ASSERT_NE(RegisterClassExA(&wc), 0);
  auto object = Make(Parent());
  EXPECT_NE(object->window(), nullptr);
  object.reset();
  EXPECT_FALSE(ClassRegistered());
}

}  // namespace
}  // namespace trivo::widget_test::base
