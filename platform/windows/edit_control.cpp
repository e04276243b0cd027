// The built-in single-line "EDIT" class: text, selection and caret, typing
// with WM_CHAR and WM_KEYDOWN, EN_SETFOCUS / EN_KILLFOCUS / EN_CHANGE to the
// parent through WM_COMMAND, and drawing with the font given by WM_SETFONT.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/text_render.h"
#include "platform/windows/builtin_classes.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

constexpr std::size_t kDefaultLimit = 30000;

// Kept in the window's controlState. Both anchor and caret are byte offsets from 0 to text.size(),
// and either may be the larger one; code that shortens the text has to move them too, since Paint
// indexes with them.
struct EditState {
  std::string text;
  std::size_t anchor = 0;  // selection runs from anchor to caret
  std::size_t caret = 0;
  int scroll = 0;
  HFONT font = nullptr;
  bool focused = false;
  std::size_t limit = kDefaultLimit;
};

// Null until WM_NCCREATE has stored the state.
std::shared_ptr<EditState> StateOf(const WindowPtr& w) {
  return w ? std::static_pointer_cast<EditState>(w->controlState) : nullptr;
}

// A handle that is null or does not name a font falls back to the default GUI font, so drawing and
// measuring always have one.
LOGFONTA FontOf(const EditState& s) {
  if (GdiObjectPtr f = FindGdiObject(s.font))
    if (f->kind == GdiKind::Font) return f->font;
  return FindGdiObject(GetStockObject(DEFAULT_GUI_FONT))->font;
}

// The parent runs its handler before this returns, so it may already have changed the control's
// text or selection by then.
void Notify(const WindowPtr& w, WORD code) {
  if (w->parent)
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), code), reinterpret_cast<LPARAM>(w->handle));
}

std::size_t SelectionStart(const EditState& s) { return std::min(s.anchor, s.caret); }
std::size_t SelectionEnd(const EditState& s) { return std::max(s.anchor, s.caret); }

// The selected characters count as free room, since they are about to go. With 8 characters, 3 of
// them selected, and a limit of 10, 5 remain and room is 5, so an insert of 7 is cut to 5. If the
// text already exceeds a lowered limit, room becomes 0 instead of wrapping around. Anchor and
// caret end together after the inserted text.
void ReplaceSelection(EditState& s, const std::string& with) {
  const std::size_t a = SelectionStart(s), b = SelectionEnd(s);
  std::string insert = with;
  const std::size_t room = s.limit > s.text.size() - (b - a) ? s.limit - (s.text.size() - (b - a)) : 0;
  if (insert.size() > room) insert.resize(room);
  s.text.replace(a, b - a, insert);
  s.anchor = s.caret = a + insert.size();
}

void Paint(const WindowPtr& w, EditState& s) {
  PAINTSTRUCT ps;
  BeginPaint(w->handle, &ps);
  const int width = ClientWidth(*w), height = ClientHeight(*w);
  if (width > 0 && height > 0) {
    cairo_t* cr = cairo_create(ClientSurface(*w));
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (w->style & WS_BORDER) {
      cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
      // The half-pixel offset centres the one-pixel line on whole pixels, which keeps it sharp.
      cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    TextRenderer text(cr, FontOf(s));
    const std::vector<int> edges = text.CharacterEdges(s.text);
    // The caret may stand after the last character, so edges needs an entry for that position as
    // well.
    const int caretX = edges[s.caret];
    const int room = std::max(width - 3, 1);
    // Scrolls just far enough to show the caret. In a width of 100, room is 97; a caret edge at
    // 150 moves scroll from 0 to 53, and the caret is drawn at column 1 - 53 + 150 = 98, still
    // inside the border.
    if (caretX - s.scroll > room) s.scroll = caretX - room;
    if (caretX - s.scroll < 0) s.scroll = caretX;
    const int lineHeight = text.LineHeight();
    const int x = 1 - s.scroll, y = (height - lineHeight) / 2;
    const std::string utf8 = Latin1ToUtf8(s.text.data(), s.text.size());
    const COLORREF ink = (w->style & WS_DISABLED) ? RGB(128, 128, 128) : RGB(0, 0, 0);
    text.Draw(x, y, utf8, ink);
    // The whole text is drawn a second time in white, clipped to the selection, so the glyphs keep
    // exactly the positions of the first pass.
    if (s.focused && s.anchor != s.caret) {
      const int a = x + edges[SelectionStart(s)], b = x + edges[SelectionEnd(s)];
      cairo_save(cr);
      cairo_rectangle(cr, a, y, b - a, lineHeight);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, 51 / 255.0, 153 / 255.0, 1.0);
      cairo_paint(cr);
      text.Draw(x, y, utf8, RGB(255, 255, 255));
      cairo_restore(cr);
    }
    if (s.focused) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_rectangle(cr, x + caretX, y, 1, lineHeight);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
  }
  EndPaint(w->handle, &ps);
}

// Reverses the offset used in Paint and takes the nearest character edge. With edges 0, 8, 16 and
// no scroll, x = 6 gives target 5 and position 1. On a tie the strict comparison keeps the left
// edge: x = 5 gives target 4 and position 0.
std::size_t CaretFromX(const EditState& s, int x) {
  TextRenderer text(nullptr, FontOf(s));
  const std::vector<int> edges = text.CharacterEdges(s.text);
  const int target = x - 1 + s.scroll;
  std::size_t best = 0;
  for (std::size_t i = 0; i < edges.size(); ++i)
    if (std::abs(edges[i] - target) < std::abs(edges[best] - target)) best = i;
  return best;
}

void Changed(const WindowPtr& w) {
  InvalidateRect(w->handle, nullptr, FALSE);
  Notify(w, EN_CHANGE);
}

}  // namespace

// The text lives in EditState and not in the window object's own text, so the text and font
// messages must be answered here rather than by the default procedure. The local shared pointers
// keep window and state alive while a parent's notification handler runs, even if it destroys the
// control.
LRESULT EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  if (msg == WM_NCCREATE) {
    auto s = std::make_shared<EditState>();
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    if (cs && cs->lpszName) s->text = cs->lpszName;
    if (s->text.size() > s->limit) s->text.resize(s->limit);
    w->controlState = s;
    return TRUE;
  }
  std::shared_ptr<EditState> s = StateOf(w);
  if (!s) return DefWindowProcA(hwnd, msg, wParam, lParam);
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (msg) {
    case WM_SETTEXT:
      s->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (s->text.size() > s->limit) s->text.resize(s->limit);
      s->anchor = s->caret = 0;
      s->scroll = 0;
      Changed(w);
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      const std::size_t n = std::min<std::size_t>(s->text.size(), wParam - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), s->text.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s->text.size());
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    // A start of -1 drops the selection at the caret, and a negative end means the end of the
    // text, so (0, -1) selects everything. Other values are clamped: in a text of 5, (2, 9) gives
    // anchor 2 and caret 5.
    case EM_SETSEL: {
      const auto start = static_cast<std::intptr_t>(wParam), end = static_cast<std::intptr_t>(lParam);
      const auto size = static_cast<std::intptr_t>(s->text.size());
      if (start == -1) {
        s->anchor = s->caret;
      } else {
        s->anchor = static_cast<std::size_t>(std::clamp<std::intptr_t>(start, 0, size));
        s->caret = static_cast<std::size_t>(end < 0 ? size : std::min(end, size));
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case EM_GETSEL: {
      const DWORD a = static_cast<DWORD>(SelectionStart(*s)), b = static_cast<DWORD>(SelectionEnd(*s));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = a;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = b;
      // The result has only 16 bits for each position; the two output pointers receive the full
      // values.
      return MAKELRESULT(static_cast<WORD>(a), static_cast<WORD>(b));
    }
    case EM_REPLACESEL:
      ReplaceSelection(*s, lParam ? reinterpret_cast<const char*>(lParam) : "");
      Changed(w);
      return 0;
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Text that is already longer stays as it is; the limit
      // acts on later insertions.
      s->limit = wParam ? static_cast<std::size_t>(wParam) : 0x7FFFFFFE;
      return 0;
    case WM_CHAR: {
      // Unsigned, so that Latin-1 letters above 127 pass the test for printable characters instead
      // of turning negative.
      const unsigned char ch = static_cast<unsigned char>(wParam);
      if (w->style & ES_READONLY) return 0;
      if (ch == '\b') {
        // Without a selection, Backspace first selects the character before the caret and then
        // deletes it like any selection. At position 0 nothing is selected, and no EN_CHANGE is
        // sent.
        if (s->anchor == s->caret && s->caret > 0) s->anchor = s->caret - 1;
        if (s->anchor != s->caret) {
          ReplaceSelection(*s, "");
          Changed(w);
        }
      } else if (ch >= 32 && ch != 127) {
        ReplaceSelection(*s, std::string(1, static_cast<char>(ch)));
        Changed(w);
      }
      return 0;
    }
    case WM_KEYDOWN: {
      const std::size_t size = s->text.size();
      std::size_t caret = s->caret;
      switch (static_cast<int>(wParam)) {
        case VK_LEFT: caret = caret > 0 ? caret - 1 : 0; break;
        case VK_RIGHT: caret = std::min(caret + 1, size); break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = size; break;
        case VK_DELETE:
          if (w->style & ES_READONLY) return 0;
          // Delete works like Backspace, but selects the character after the caret.
          if (s->anchor == s->caret && s->caret < size) s->anchor = s->caret + 1;
          if (s->anchor != s->caret) {
            ReplaceSelection(*s, "");
            Changed(w);
          }
          // Leaves before the shared caret update below, whose local caret is out of date once
          // ReplaceSelection has moved the real one.
          return 0;
        default: return 0;
      }
      s->caret = caret;
      // With Shift held the anchor stays: from anchor 2 and caret 4, Shift+Left selects 2 to 3.
      // Otherwise the selection collapses at the new caret.
      if (!shift) s->anchor = caret;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_LBUTTONDOWN:
      // Focus comes first, so the click has the last word over a selection that the parent sets
      // while handling EN_SETFOCUS.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      s->anchor = s->caret = CaretFromX(*s, static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))));
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDBLCLK:
      s->anchor = 0;
      s->caret = s->text.size();
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
      s->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(w, EN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // Paint chooses the ink from WS_DISABLED, so a change of that state needs a redraw.
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_PAINT: Paint(w, *s); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace platform
