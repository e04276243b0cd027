// Window classes: registration, look-up, duplicate refusal and unregistering,
// in the pattern the widgets use (register with the first object, look up when
// already registered, unregister with the last).
#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowClassTest : public WindowTest {};

// A description that can be registered as it stands. The zero initialisation leaves the instance,
// icons, background and menu null, and the tests change single fields to provoke a refusal.
WNDCLASSEXA ClassNamed(const char* name, UINT style) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = RecordingProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return wc;
}

TEST_F(WindowClassTest, SecondRegistrationOfANameFailsAndLookUpFindsTheFirst) {
  WNDCLASSEXA first = ClassNamed("KV_T_CLASS_A", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  ASSERT_NE(RegisterClassExA(&first), 0);
  classes_.push_back("KV_T_CLASS_A");
  // Twelve fields of four bytes make 48; with 8-byte pointers the structure is larger, so the
  // check is limited to 32-bit builds.
  if (sizeof(void*) == 4) {
    EXPECT_EQ(sizeof(WNDCLASSEXA), 48u) << "the structure size the widgets pass";
  }

  // Same name, any case, any other fields: refused.
  WNDCLASSEXA again = ClassNamed("kv_t_class_a", 0);
  EXPECT_EQ(RegisterClassExA(&again), 0);

  WNDCLASSEXA found{};
  ASSERT_TRUE(GetClassInfoExA(nullptr, "KV_T_CLASS_A", &found));
  // The refused call passed style 0, so these flags show that it did not overwrite the first
  // registration.
  EXPECT_EQ(found.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(found.lpfnWndProc, &RecordingProc);
  EXPECT_EQ(found.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_STREQ(found.lpszClassName, "KV_T_CLASS_A");
}

TEST_F(WindowClassTest, InvalidRegistrationsAreRefused) {
  // Each case spoils one field and keeps the others valid, so a refusal can be traced to that
  // field.
  struct Case {
    const char* what;
    UINT cbSize;
    const char* name;
    WNDPROC proc;
  } const cases[] = {
      {"wrong structure size", sizeof(WNDCLASSEXA) - 4, "KV_T_BAD_1", RecordingProc},
      {"no procedure", sizeof(WNDCLASSEXA), "KV_T_BAD_2", nullptr},
      {"empty name", sizeof(WNDCLASSEXA), "", RecordingProc},
      {"built-in name", sizeof(WNDCLASSEXA), "Edit", RecordingProc},
  };
  for (const Case& c : cases) {
    WNDCLASSEXA wc = ClassNamed(c.name, 0);
    wc.cbSize = c.cbSize;
    wc.lpfnWndProc = c.proc;
    EXPECT_EQ(RegisterClassExA(&wc), 0) << c.what;
  }
  WNDCLASSEXA info;
  // A refused registration must leave no class behind. The built-in one is found under "EDIT"
  // although the case above spells it "Edit", as names ignore case.
  EXPECT_FALSE(GetClassInfoExA(nullptr, "KV_T_BAD_1", &info));
  EXPECT_TRUE(GetClassInfoExA(nullptr, "EDIT", &info));
}

TEST_F(WindowClassTest, ClassCountedByItsObjectsIsUnregisteredWithTheLastAndCanBeRegisteredAgain) {
  // The widgets' pattern: the first object registers, later ones find the class.
  int liveObjects = 0;
  auto construct = [&]() -> HWND {
    WNDCLASSEXA wc = ClassNamed("KV_T_COUNTED", CS_DBLCLKS);
    WNDCLASSEXA existing;
    // A refused registration is normal from the second object on; construction gives up only if
    // the look-up fails too.
    if (!RegisterClassExA(&wc) && !GetClassInfoExA(nullptr, "KV_T_COUNTED", &existing)) return nullptr;
    ++liveObjects;
    return CreateWindowExA(0, "KV_T_COUNTED", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  };
  auto destroy = [&](HWND h) {
    DestroyWindow(h);
    // Compares the count from before the decrement: with two objects the first call sees 2 and
    // keeps the class, the second sees 1 and unregisters it. The window must be destroyed first,
    // since a live one blocks unregistering.
    if (liveObjects-- == 1) {
      EXPECT_TRUE(UnregisterClassA("KV_T_COUNTED", nullptr));
    }
  };
  // The first call registers the class; the second is refused and goes through the look-up.
  HWND a = construct(), b = construct();
  ASSERT_TRUE(a && b);
  // A class with live windows cannot be unregistered.
  EXPECT_FALSE(UnregisterClassA("KV_T_COUNTED", nullptr));
  destroy(a);
  WNDCLASSEXA info;
  // One object is still alive, so the class must still be found.
  EXPECT_TRUE(GetClassInfoExA(nullptr, "KV_T_COUNTED", &info));
  destroy(b);
  EXPECT_FALSE(GetClassInfoExA(nullptr, "KV_T_COUNTED", &info));
  // The name is free again, so this registers afresh. The count goes from 0 to 1, and destroying c
  // unregisters the class once more.
  HWND c = construct();
  EXPECT_NE(c, nullptr);
  destroy(c);
}

}  // namespace
}  // namespace platform_test
