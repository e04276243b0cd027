// The window class "KV_MYBASEWND_Trivo4way": registered by the first object,
// shared by the others, unregistered with the last one.
#include <memory>

#include "platform/resources/resources.h"
#include "resources/library_module.h"
#include "support/base_widget_harness.h"
#include "widgets/base_wnd.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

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
    // The tests below treat the next object as the first one, which holds only if no earlier test
    // left the class registered.
    ASSERT_FALSE(ClassRegistered()) << "a class left over from another test";
  }
  std::unique_ptr<BaseWnd> Make(HWND parent, DWORD style = kChild) {
    return std::make_unique<BaseWnd>(0, RGB(1, 2, 3), style, parent, 0, 0, 20, 20);
  }
};

// Follows the class through two objects: the first registers it, the second shares it, and it goes
// when both have gone, whichever of them registered it.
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
  // The window's user data holds the address of its object, which links a window handle back to
  // its C++ object.
  EXPECT_EQ(GetWindowLongPtr(second->window(), GWL_USERDATA), reinterpret_cast<LONG_PTR>(second.get()));

  // The handle is copied out first, because the object cannot be asked for it after reset.
  const HWND first_window = first->window();
  first.reset();
  EXPECT_FALSE(IsWindow(first_window));
  EXPECT_TRUE(ClassRegistered()) << "the class outlives all but the last object";
  EXPECT_TRUE(IsWindow(second->window()));
  second.reset();
  EXPECT_FALSE(ClassRegistered());
}

// The class is counted by objects, not by windows. Here two objects have one window between them;
// after other goes, one object is left and the class must stay.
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

// The class is registered by the test itself, with DefWindowProcA as its procedure. An object
// still gets its window from it, and the last object unregisters it although no object registered
// it.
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

// An opaque colour that differs at each position: x goes to green and y to blue, so (2, 3) gives
// 0xFF001018. Up to coordinate 31 the products stay within a byte (31 * 8 = 248).
ARGB IconPixel(int x, int y) { return 0xFF000000u | static_cast<ARGB>(x * 8) << 8 | static_cast<ARGB>(y * 8); }

// A module holding only icon group 5 with one 32 x 32 PNG image.
class IconModule {
 public:
  IconModule() : png_(PngBytes(32, 32, IconPixel)) {
    // The words are little-endian. After the header come width and height 32, one plane, 32 bits
    // per pixel, the PNG's size in four bytes and the image id. The top size byte is a fixed 0, so
    // the PNG must stay below 16 MiB.
    const BYTE directory[] = {0, 0, 1, 0, 1, 0,  // reserved, type icon, one image
                              32, 32, 0, 0, 1, 0, 32, 0,
                              static_cast<BYTE>(png_.size()), static_cast<BYTE>(png_.size() >> 8),
                              static_cast<BYTE>(png_.size() >> 16), 0, 1, 0};  // image id 1
    group_.assign(directory, directory + sizeof(directory));
    // The entries point into group_ and png_ and own nothing. The destructor unregisters them
    // before those vectors are destroyed. Id 1 in the second entry must match the image id in the
    // directory above.
    entries_[0] = ResourceEntry{RT_GROUP_ICON_ID, nullptr, 5, nullptr, group_.data(), static_cast<DWORD>(group_.size())};
    entries_[1] = ResourceEntry{RT_ICON_ID, nullptr, 1, nullptr, png_.data(), static_cast<DWORD>(png_.size())};
    registered_ = RegisterModuleResources(handle(), entries_, 2) != FALSE;
  }
  ~IconModule() {
    if (registered_) UnregisterModuleResources(handle());
  }
  // The address of a member serves as a handle that is unique while the object lives; no loaded
  // module stands behind it.
  HINSTANCE handle() { return reinterpret_cast<HINSTANCE>(&anchor_); }
  bool registered() const { return registered_; }

 private:
  std::vector<BYTE> png_;
  std::vector<BYTE> group_;
  ResourceEntry entries_[2];
  char anchor_ = 0;
  bool registered_ = false;
};

class BaseWndIconTest : public BaseWidgetTest {};

TEST_F(BaseWndIconTest, ClassIconIsTheLibrarysIconGroupFive) {
  IconModule icons;
  ASSERT_TRUE(icons.registered());
  // The handle must be set before the first BaseWnd is made, because that object registers the
  // class and its icon with it.
  SetLibraryModuleHandle(icons.handle());
  {
    // The inner scope ends the object, and the class with it, before the module handle is reset
    // and the icon resources are unregistered.
    BaseWnd w(0, 0, kChild, Parent(), 0, 0, 10, 10);
    WNDCLASSEXA wc{};
    ASSERT_TRUE(ClassRegistered(&wc));
    EXPECT_NE(wc.hIcon, nullptr);
    // LoadIconA gives shared icons, so loading the same resource again yields the same handle and
    // the two can be compared.
    EXPECT_EQ(wc.hIcon, LoadIconA(icons.handle(), MAKEINTRESOURCE(5)));
    EXPECT_EQ(wc.hIconSm, nullptr);
  }
  SetLibraryModuleHandle(nullptr);
}

}  // namespace
}  // namespace trivo::widget_test::base
