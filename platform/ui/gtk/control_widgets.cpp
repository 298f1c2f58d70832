// The controls of a dialog window: one GTK widget per control kind, the
// model copied to it, and its signals turned into user input on the model.
#include <algorithm>
#include <cstring>

#include "platform/ui/gtk/art.h"
#include "platform/ui/gtk/dialog_window.h"
#include "platform/ui/gtk/fixed_size_bin.h"
#include "platform/ui/gtk/widget_text.h"
#include "platform/ui/script/transcript_events.h"

namespace qv::ui::gtk {
namespace {

bool isMultiLine(const ControlWidget& w) {
  return w.kind == ControlKind::Edit && (w.style & cs::kMultiLine) != 0;
}

GtkTextBuffer* bufferOf(const ControlWidget& w) {
  return gtk_text_view_get_buffer(GTK_TEXT_VIEW(w.inner));
}

// The widget's text as the model holds it: CR LF, in the run's encoding (a
// typed character the code page cannot hold is "?").
std::string widgetText(const ControlWidget& w) {
  if (isMultiLine(w)) {
    GtkTextBuffer* b = bufferOf(w);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(b, &start, &end);
    gchar* text = gtk_text_buffer_get_text(b, &start, &end, FALSE);
    std::string out = fromUtf8(toCrLf(text), w.owner->texts());
    g_free(text);
    return out;
  }
  GtkWidget* entry = w.entry ? w.entry : w.inner;
  return fromUtf8(gtk_entry_get_text(GTK_ENTRY(entry)), w.owner->texts());
}

// Model bytes to widget characters: the model holds CR LF in the run's
// encoding, the widget what toUtf8(toLf(...)) made of it.
int widgetOffset(const std::string& model, std::size_t bytes, TextEncoding texts) {
  return static_cast<int>(charsBefore(
      toUtf8(toLf(model.substr(0, std::min(bytes, model.size()))), texts), std::string::npos));
}

// A drop-down list shows at least a few entries, whatever its template.
constexpr int kMinDropHeightPx = 60;

// The gap between a multi-line field's frame and its text, in pixels.
constexpr int kInnerMarginPx = 3;

void setInnerMargin(GtkTextView* view) {
  gtk_text_view_set_left_margin(view, kInnerMarginPx);
  gtk_text_view_set_right_margin(view, kInnerMarginPx);
  gtk_text_view_set_top_margin(view, kInnerMarginPx);
  gtk_text_view_set_bottom_margin(view, kInnerMarginPx);
}

// A scroll bar the style asks for is always there (as a field's bars are,
// greyed while there is nothing to scroll); without one, an auto-scrolling
// field still scrolls to its caret, and a field without either wraps.
GtkPolicyType scrollPolicy(std::uint32_t style, std::uint32_t bar, std::uint32_t autoScroll) {
  if (style & bar) return GTK_POLICY_ALWAYS;
  return (style & autoScroll) ? GTK_POLICY_EXTERNAL : GTK_POLICY_NEVER;
}

GtkWidget* scrolledFor(GtkWidget* view, std::uint32_t style) {
  GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
  // Overlay bars show only while the pointer is over them; these are real.
  gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroll), FALSE);
  // Text lines are never cut: a field that does not scroll sideways wraps.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll),
                                 scrollPolicy(style, cs::kHScroll, cs::kAutoHScroll),
                                 (style & cs::kVScroll) ? GTK_POLICY_ALWAYS : GTK_POLICY_EXTERNAL);
  gtk_container_add(GTK_CONTAINER(scroll), view);
  return scroll;
}

// A drop-down list opens as a list below the box, not as a menu that may
// fill the screen; its height is set when it opens (onComboPopup).
void dropAsList(GtkWidget* combo) {
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, "combobox { -GtkComboBox-appears-as-list: true; }", -1,
                                  nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(combo), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

}  // namespace

ControlWidget& DialogWindow::create(const ControlState& c, const BaseUnits& units) {
  auto w = std::make_unique<ControlWidget>();
  w->owner = this;
  w->id = c.id();
  w->kind = c.kind();
  w->style = c.tpl->style;
  w->width = units.toPixelsX(c.tpl->w);
  w->height = units.toPixelsY(c.tpl->h);
  switch (c.kind()) {
    case ControlKind::Static: {
      GtkWidget* label = gtk_label_new(nullptr);
      gtk_label_set_xalign(GTK_LABEL(label),
                           c.has(cs::kRight) ? 1.0f : (c.has(cs::kCenter) ? 0.5f : 0.0f));
      gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
      gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
      gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
      // The template's width, not the text's unwrapped length, sizes it.
      gtk_label_set_max_width_chars(GTK_LABEL(label), std::max(1, w->width / units.x));
      // A wrapping label with no width in characters measures its narrowest
      // shape at width 0, a line per word, and Pango shapes the rest of the
      // text again for every line: a paragraph costs quadratic time each
      // time the dialog is sized. A width one character short of the box
      // gives the same size (the box's own is larger) at a fraction of it.
      if (units.labelChar > 0) {
        const int chars = w->width * PANGO_SCALE / units.labelChar - 1;
        if (chars > 0) gtk_label_set_width_chars(GTK_LABEL(label), chars);
      }
      if (c.has(cs::kCenter)) gtk_label_set_justify(GTK_LABEL(label), GTK_JUSTIFY_CENTER);
      if (c.has(cs::kRight)) gtk_label_set_justify(GTK_LABEL(label), GTK_JUSTIFY_RIGHT);
      w->outer = w->inner = label;
      break;
    }
    case ControlKind::Edit:
      if (c.has(cs::kMultiLine)) {
        GtkWidget* view = gtk_text_view_new();
        const bool scrollsSideways = c.has(cs::kHScroll) || c.has(cs::kAutoHScroll);
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view),
                                    scrollsSideways ? GTK_WRAP_NONE : GTK_WRAP_WORD_CHAR);
        gtk_text_view_set_editable(GTK_TEXT_VIEW(view), !c.has(cs::kReadOnly));
        // A read-only field shows its text, not a place to type.
        gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), !c.has(cs::kReadOnly));
        setInnerMargin(GTK_TEXT_VIEW(view));
        w->outer = scrolledFor(view, c.tpl->style);
        w->inner = view;
      } else {
        GtkWidget* entry = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
        if (c.has(cs::kPassword)) gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
        if (c.has(cs::kReadOnly)) gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
        if (c.has(cs::kNumber))
          gtk_entry_set_input_purpose(GTK_ENTRY(entry), GTK_INPUT_PURPOSE_DIGITS);
        w->outer = w->inner = entry;
      }
      break;
    case ControlKind::Button:
      w->outer = w->inner = gtk_button_new_with_mnemonic("");
      break;
    case ControlKind::Check:
      w->outer = w->inner = gtk_check_button_new_with_mnemonic("");
      if (c.has(cs::kPushLike)) gtk_toggle_button_set_mode(GTK_TOGGLE_BUTTON(w->inner), FALSE);
      break;
    case ControlKind::Radio: {
      // A group runs from the control that starts one to the next that does;
      // its unplaced extra member stands for "none checked".
      const auto& all = dialog_.controls();
      std::size_t self = 0;
      while (all[self].id() != c.id()) ++self;
      std::size_t first = self;
      while (first > 0 && !all[first].has(cs::kGroup)) --first;
      GtkWidget* none = nullptr;
      for (const auto& other : controls_) {
        for (std::size_t i = first; i < self; ++i) {
          if (all[i].id() == other->id && other->noneRadio) none = other->noneRadio;
        }
      }
      if (!none) {
        none = gtk_radio_button_new(nullptr);
        g_object_ref_sink(none);
        noneRadios_.push_back(none);
      }
      w->noneRadio = none;
      w->outer = w->inner =
          gtk_radio_button_new_with_mnemonic_from_widget(GTK_RADIO_BUTTON(none), "");
      if (c.has(cs::kPushLike)) gtk_toggle_button_set_mode(GTK_TOGGLE_BUTTON(w->inner), FALSE);
      break;
    }
    case ControlKind::Group:
      w->outer = w->inner = gtk_frame_new(nullptr);
      break;
    case ControlKind::Combo:
      if (c.has(cs::kDropDownEdit)) {
        w->inner = gtk_combo_box_text_new_with_entry();
        w->entry = gtk_bin_get_child(GTK_BIN(w->inner));
        gtk_entry_set_width_chars(GTK_ENTRY(w->entry), 1);
      } else {
        w->inner = gtk_combo_box_text_new();
      }
      // Long entries are cut with an ellipsis in the closed box, so the box
      // keeps its template width instead of growing to its longest entry.
      if (GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(w->inner))) {
        for (GList* cell = cells; cell != nullptr; cell = cell->next) {
          g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, "width-chars", 1, nullptr);
        }
        g_list_free(cells);
      }
      w->outer = w->inner;
      // The template's height includes the drop-down list.
      w->dropHeight = w->height;
      w->height = -1;
      dropAsList(w->inner);
      break;
    case ControlKind::List: {
      w->store = gtk_list_store_new(1, G_TYPE_STRING);
      GtkWidget* tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(w->store));
      gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), FALSE);
      gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "",
                                                  gtk_cell_renderer_text_new(), "text", 0, nullptr);
      GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
      // A list longer than its box shows its scroll bar, not only under the
      // pointer.
      gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroll), FALSE);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER,
                                     GTK_POLICY_AUTOMATIC);
      gtk_container_add(GTK_CONTAINER(scroll), tree);
      w->outer = scroll;
      w->inner = tree;
      break;
    }
    case ControlKind::Progress:
      w->outer = w->inner = gtk_progress_bar_new();
      gtk_widget_set_valign(w->inner, GTK_ALIGN_CENTER);
      break;
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
      w->outer = w->inner = gtk_image_new();
      const PictureKind kind =
          c.kind() == ControlKind::Icon ? PictureKind::Icon : PictureKind::Bitmap;
      int pw = 0, ph = 0;
      pictureSize(kind, c.tpl->text, pw, ph);
      // Icons keep their own size, as the window system shows them.
      if (kind == PictureKind::Icon || w->width <= 0 || w->height <= 0 || c.has(cs::kNaturalSize)) {
        // A banner that keeps its own size spans the dialog.
        if (kind == PictureKind::Bitmap && w->width <= 0) {
          pw = units.toPixelsX(dialog_.tpl().w);
        }
        w->width = pw;
        w->height = ph;
      }
      break;
    }
    case ControlKind::WebView:
      w->web = createWebView(*this, c.id());
      // Without WebKit the page stays blank; the dialog works on.
      w->inner = w->web ? w->web->widget() : gtk_label_new("");
      w->outer = fixedSizeBin(w->inner);
      break;
  }
  gtk_widget_set_size_request(w->outer, w->width, w->height);
  gtk_widget_show_all(w->outer);
  controls_.push_back(std::move(w));
  return *controls_.back();
}

void DialogWindow::connectSignals(ControlWidget& w) {
  gpointer data = &w;
  g_signal_connect(w.inner, "focus-in-event", G_CALLBACK(onFocusIn), data);
  switch (w.kind) {
    case ControlKind::Edit:
      if (isMultiLine(w)) {
        g_signal_connect(bufferOf(w), "changed", G_CALLBACK(onBufferChanged), data);
        g_signal_connect(bufferOf(w), "mark-set", G_CALLBACK(onBufferMark), data);
      } else {
        g_signal_connect(w.inner, "changed", G_CALLBACK(onEntryChanged), data);
        g_signal_connect(w.inner, "notify::cursor-position", G_CALLBACK(onEntryCaret), data);
        g_signal_connect(w.inner, "notify::selection-bound", G_CALLBACK(onEntryCaret), data);
        if (w.style & cs::kNumber) {
          g_signal_connect(w.inner, "key-press-event", G_CALLBACK(onNumberKey), data);
          g_signal_connect(w.inner, "insert-text", G_CALLBACK(onEntryInsert), data);
        }
      }
      break;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      g_signal_connect(w.inner, "clicked", G_CALLBACK(onClicked), data);
      break;
    case ControlKind::Combo:
      g_signal_connect(w.inner, "changed", G_CALLBACK(onComboChanged), data);
      g_signal_connect(w.inner, "notify::popup-shown", G_CALLBACK(onComboPopup), data);
      g_signal_connect_after(w.inner, "size-allocate", G_CALLBACK(onComboAllocated), data);
      if (w.entry) {
        g_signal_connect(w.entry, "changed", G_CALLBACK(onEntryChanged), data);
        g_signal_connect(w.entry, "notify::cursor-position", G_CALLBACK(onEntryCaret), data);
        g_signal_connect(w.entry, "notify::selection-bound", G_CALLBACK(onEntryCaret), data);
        g_signal_connect(w.entry, "focus-in-event", G_CALLBACK(onFocusIn), data);
      }
      break;
    case ControlKind::List:
      g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(w.inner)), "changed",
                       G_CALLBACK(onListChanged), data);
      break;
    default:
      break;
  }
}

void DialogWindow::syncControl(int id) {
  ControlWidget* w = widget(id);
  const ControlState* c = dialog_.find(id);
  if (!w || !c) return;
  ++muted_;
  gtk_widget_set_sensitive(w->outer, c->enabled);
  gtk_widget_set_visible(w->outer, c->visible);
  switch (w->kind) {
    case ControlKind::Static:
      gtk_label_set_text_with_mnemonic(GTK_LABEL(w->inner), toMnemonic(c->text, texts()).c_str());
      break;
    case ControlKind::Edit:
      if (isMultiLine(*w)) {
        GtkTextBuffer* b = bufferOf(*w);
        if (widgetText(*w) != c->text) {
          const std::string shown = toUtf8(toLf(c->text), texts());
          gtk_text_buffer_set_text(b, shown.c_str(), -1);
        }
        GtkTextIter start, end;
        gtk_text_buffer_get_iter_at_offset(b, &start, widgetOffset(c->text, c->selStart, texts()));
        gtk_text_buffer_get_iter_at_offset(b, &end, widgetOffset(c->text, c->selEnd, texts()));
        gtk_text_buffer_select_range(b, &end, &start);
      } else {
        if (widgetText(*w) != c->text) {
          gtk_entry_set_text(GTK_ENTRY(w->inner), toUtf8(c->text, texts()).c_str());
        }
        gtk_editable_select_region(GTK_EDITABLE(w->inner),
                                   widgetOffset(c->text, c->selStart, texts()),
                                   widgetOffset(c->text, c->selEnd, texts()));
      }
      break;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      gtk_button_set_label(GTK_BUTTON(w->inner), toMnemonic(c->text, texts()).c_str());
      if (w->kind == ControlKind::Check) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w->inner), c->checked);
      } else if (w->kind == ControlKind::Radio) {
        if (c->checked) {
          gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w->inner), TRUE);
        } else if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w->inner))) {
          gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w->noneRadio), TRUE);
        }
      }
      break;
    case ControlKind::Group:
      gtk_frame_set_label(
          GTK_FRAME(w->inner),
          c->text.empty() ? nullptr : toUtf8(script::shownText(c->text), texts()).c_str());
      break;
    case ControlKind::Combo: {
      auto* combo = GTK_COMBO_BOX_TEXT(w->inner);
      if (w->shownItems != c->items) {
        gtk_combo_box_text_remove_all(combo);
        for (const std::string& item : c->items) {
          gtk_combo_box_text_append_text(combo, toUtf8(item, texts()).c_str());
        }
        w->shownItems = c->items;
      }
      if (gtk_combo_box_get_active(GTK_COMBO_BOX(combo)) != c->selected) {
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), c->selected);
      }
      if (w->entry) {
        if (widgetText(*w) != c->text) {
          gtk_entry_set_text(GTK_ENTRY(w->entry), toUtf8(c->text, texts()).c_str());
        }
      }
      break;
    }
    case ControlKind::List: {
      if (w->shownItems != c->items) {
        gtk_list_store_clear(w->store);
        for (const std::string& item : c->items) {
          GtkTreeIter it;
          gtk_list_store_append(w->store, &it);
          gtk_list_store_set(w->store, &it, 0, toUtf8(item, texts()).c_str(), -1);
        }
        w->shownItems = c->items;
      }
      GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(w->inner));
      if (c->selected >= 0) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(c->selected, -1);
        gtk_tree_selection_select_path(sel, path);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(w->inner), path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
      } else {
        gtk_tree_selection_unselect_all(sel);
      }
      break;
    }
    case ControlKind::Progress: {
      const int span = c->rangeMax - c->rangeMin;
      const double fraction =
          span > 0 ? static_cast<double>(c->position - c->rangeMin) / span : 0.0;
      gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(w->inner), std::clamp(fraction, 0.0, 1.0));
      break;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
      GdkPixbuf* picture =
          drawPicture(w->kind == ControlKind::Icon ? PictureKind::Icon : PictureKind::Bitmap,
                      c->text, w->width, w->height);
      gtk_image_set_from_pixbuf(GTK_IMAGE(w->inner), picture);
      g_object_unref(picture);
      break;
    }
    case ControlKind::WebView:
      break;
  }
  --muted_;
}

// --- widget signals: user input on the model ---

void DialogWindow::onEntryChanged(GtkEditable*, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_) return;
    w->owner->dialog_.userSetText(w->id, widgetText(*w));
  });
}

void DialogWindow::onEntryInsert(GtkEditable* editable, gchar* text, gint length, gpointer,
                                 gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  if (w->owner->muted_ || w->typedByScript) return;
  // Digits only when typed; a paste is not filtered.
  const std::string_view typed(text, length < 0 ? std::strlen(text) : std::size_t(length));
  if (typed.find_first_not_of("0123456789") != std::string_view::npos) {
    g_signal_stop_emission_by_name(editable, "insert-text");
    gtk_widget_error_bell(GTK_WIDGET(editable));
  }
}

gboolean DialogWindow::onNumberKey(GtkWidget* entry, GdkEventKey* event, gpointer) {
  // A typed letter is refused before the entry replaces its selection with
  // it: text and selection stay as they are.
  const gunichar typed = gdk_keyval_to_unicode(event->keyval);
  const bool command = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
  if (command || typed == 0 || !g_unichar_isprint(typed) || g_unichar_isdigit(typed)) return FALSE;
  gtk_widget_error_bell(entry);
  return TRUE;
}

void DialogWindow::onEntryCaret(GObject*, GParamSpec*, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_) return;
    GtkEditable* e = GTK_EDITABLE(w->entry ? w->entry : w->inner);
    int start = 0, end = 0;
    if (!gtk_editable_get_selection_bounds(e, &start, &end)) {
      start = end = gtk_editable_get_position(e);
    }
    // Characters of the widget's UTF-8 to bytes of the model's encoding.
    const std::string shown = gtk_entry_get_text(GTK_ENTRY(e));
    const TextEncoding texts = w->owner->texts();
    auto modelBytes = [&](int chars) {
      return fromUtf8(std::string_view(shown).substr(0, bytesBefore(shown, chars)), texts).size();
    };
    w->owner->dialog_.userSetCaret(w->id, modelBytes(start), modelBytes(end));
  });
}

void DialogWindow::onBufferChanged(GtkTextBuffer*, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_) return;
    w->owner->dialog_.userSetText(w->id, widgetText(*w));
  });
}

void DialogWindow::onBufferMark(GtkTextBuffer* b, GtkTextIter*, GtkTextMark* mark, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_ || mark != gtk_text_buffer_get_insert(b)) return;
    GtkTextIter start, end, first;
    gtk_text_buffer_get_selection_bounds(b, &start, &end);
    gtk_text_buffer_get_start_iter(b, &first);
    auto modelBytes = [&](const GtkTextIter& at) {
      gchar* before = gtk_text_buffer_get_text(b, &first, &at, FALSE);
      const std::size_t n = fromUtf8(toCrLf(before), w->owner->texts()).size();
      g_free(before);
      return n;
    };
    w->owner->dialog_.userSetCaret(w->id, modelBytes(start), modelBytes(end));
  });
}

void DialogWindow::onClicked(GtkButton* button, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    DialogWindow& self = *w->owner;
    if (self.muted_) return;
    // A radio button released by its group is clicked too; only the one
    // that the user clicked counts.
    if (w->kind == ControlKind::Radio && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button))) {
      return;
    }
    Dialog& dialog = self.dialog_;
    dialog.userFocus(w->id);
    dialog.userClickState(w->id);
    self.syncControl(w->id);
    dialog.proc().onCommand(dialog, w->id);
  });
}

void DialogWindow::onComboChanged(GtkComboBox* combo, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_) return;
    const int index = gtk_combo_box_get_active(combo);
    // Typing into the edit field leaves the list's selection alone.
    if (index < 0 && w->entry) return;
    w->owner->dialog_.userSetSelection(w->id, index);
  });
}

void DialogWindow::onComboPopup(GObject* combo, GParamSpec*, gpointer data) {
  gboolean shown = FALSE;
  g_object_get(combo, "popup-shown", &shown, nullptr);
  if (shown) placeDropList(*static_cast<ControlWidget*>(data));
}

void DialogWindow::onComboAllocated(GtkWidget* combo, GdkRectangle*, gpointer data) {
  // GTK places its list again whenever the box is laid out; ours wins.
  gboolean shown = FALSE;
  g_object_get(combo, "popup-shown", &shown, nullptr);
  if (shown) placeDropList(*static_cast<ControlWidget*>(data));
}

void DialogWindow::placeDropList(ControlWidget& w) {
  // The list (a tree view in a scrolled window in a popup window) takes
  // what the template gives below the box, with a scroll bar for the rest.
  AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(w.inner));
  GtkWidget* list = accessible ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) : nullptr;
  GtkWidget* scroll = list ? gtk_widget_get_parent(list) : nullptr;
  GtkWidget* popup = list ? gtk_widget_get_toplevel(list) : nullptr;
  if (!GTK_IS_TREE_VIEW(list) || !GTK_IS_SCROLLED_WINDOW(scroll) || !GTK_IS_WINDOW(popup)) return;
  GtkAllocation box;
  gtk_widget_get_allocation(w.inner, &box);
  int natural = 0;
  gtk_widget_get_preferred_height(list, nullptr, &natural);
  const int height = std::min(std::max(w.dropHeight - box.height, kMinDropHeightPx), natural + 4);
  gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroll), FALSE);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER,
                                 GTK_POLICY_AUTOMATIC);
  // The list shows its entries in the dialog's font, as the box does.
  if (!g_object_get_data(G_OBJECT(popup), "qv-dialog-font")) {
    w.owner->useDialogFont(popup);
    g_object_set_data(G_OBJECT(popup), "qv-dialog-font", w.owner);
  }
  gtk_widget_set_size_request(popup, box.width, height);
  gtk_window_resize(GTK_WINDOW(popup), box.width, height);
  // Below the box, or above it where the screen ends.
  GdkWindow* boxWindow = gtk_widget_get_window(w.inner);
  int x = 0, y = 0;
  gdk_window_get_root_coords(boxWindow, box.x, box.y, &x, &y);
  GdkRectangle area{0, 0, 0, 0};
  if (GdkMonitor* monitor =
          gdk_display_get_monitor_at_window(gtk_widget_get_display(w.inner), boxWindow)) {
    gdk_monitor_get_workarea(monitor, &area);
  }
  const bool fitsBelow = area.height == 0 || y + box.height + height <= area.y + area.height;
  gtk_window_move(GTK_WINDOW(popup), x, fitsBelow ? y + box.height : y - height);
}

void DialogWindow::onListChanged(GtkTreeSelection* selection, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (w->owner->muted_) return;
    GtkTreeModel* model = nullptr;
    GtkTreeIter it;
    int index = -1;
    if (gtk_tree_selection_get_selected(selection, &model, &it)) {
      GtkTreePath* path = gtk_tree_model_get_path(model, &it);
      index = gtk_tree_path_get_indices(path)[0];
      gtk_tree_path_free(path);
    }
    w->owner->dialog_.userSetSelection(w->id, index);
  });
}

gboolean DialogWindow::onFocusIn(GtkWidget*, GdkEvent*, gpointer data) {
  auto* w = static_cast<ControlWidget*>(data);
  w->owner->tunnel_.shielded([&] {
    if (!w->owner->muted_) w->owner->dialog_.userFocus(w->id);
  });
  return FALSE;
}

}  // namespace qv::ui::gtk
