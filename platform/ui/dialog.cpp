/*
 * Keeps the state of every control of a dialog built from a template, and tells the attached host
 * about each change the program makes. The constructor copies the template's controls into
 * ControlState records whose tpl points back into the template, so the template must outlive the
 * dialog. Program-facing setters change the model first and then call changed() or a specific host
 * callback. The user* methods apply input the backend already shows: userSetText, userSetCaret and
 * userReplaceSelection tell the host nothing, while userSetSelection and userClickState do report.
 * Unknown ids are ignored by setters and read back as empty, false, -1 or 0.
 */
#include "platform/ui/dialog.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/ui.h"

namespace qv::ui {
namespace {

bool isEdit(const ControlState& c) {
  return c.kind() == ControlKind::Edit;
}
bool isComboWithEdit(const ControlState& c) {
  return c.kind() == ControlKind::Combo && c.has(cs::kDropDownEdit);
}
// Combos and list boxes both keep items and a selected index. A combo without kDropDownEdit has no
// text of its own and reads its text from the selection.
bool isListLike(const ControlState& c) {
  return c.kind() == ControlKind::Combo || c.kind() == ControlKind::List;
}

}  // namespace

Dialog::Dialog(Ui& ui, const DialogTemplate& tpl, DialogProc& proc, Dialog* owner, bool modal)
    : ui_(ui), tpl_(tpl), proc_(proc), owner_(owner), modal_(modal), title_(tpl.title) {
  controls_.reserve(tpl.controls.size());
  for (const ControlTemplate& ct : tpl.controls) {
    ControlState c;
    c.tpl = &ct;
    c.enabled = (ct.style & cs::kDisabled) == 0;
    c.visible = (ct.style & cs::kHidden) == 0;
    // Combos, lists, progress bars and web views take no caption from the template, so their text
    // starts empty.
    const bool hasOwnText = ct.kind != ControlKind::Combo && ct.kind != ControlKind::List &&
                            ct.kind != ControlKind::Progress && ct.kind != ControlKind::WebView;
    if (hasOwnText) c.text = std::string(ct.text);
    // The caret starts at the end of the initial text: "abc" gives selStart = selEnd = 3.
    c.selStart = c.selEnd = c.text.size();
    controls_.push_back(std::move(c));
  }
  visible_ = (tpl.style & ds::kHidden) == 0;
  // The first control that takes the focus with Tab has it at the start.
  for (const ControlState& c : controls_) {
    // A control disabled or hidden by its template style cannot take the first focus. If no
    // control qualifies, focus_ stays 0.
    if (c.has(cs::kTabStop) && c.enabled && c.visible) {
      focus_ = c.id();
      break;
    }
  }
}

Dialog::~Dialog() {
  // The host hears this before the object is gone, so it can drop any reference to it.
  if (host_) host_->closed(*this);
}

ControlState* Dialog::find(int id) {
  for (ControlState& c : controls_) {
    if (c.id() == id) return &c;
  }
  return nullptr;
}

const ControlState* Dialog::find(int id) const {
  for (const ControlState& c : controls_) {
    if (c.id() == id) return &c;
  }
  return nullptr;
}

void Dialog::changed(int id) {
  // Only existing ids are reported. With no host attached, a change stays in the model alone.
  if (host_ && find(id)) host_->controlChanged(*this, id);
}

void Dialog::setTitle(std::string_view title) {
  title_ = std::string(title);
  if (host_) host_->titleChanged(*this);
}

std::string Dialog::text(int id, std::size_t capacity) const {
  const ControlState* c = find(id);
  if (!c) return {};
  std::string value;
  // A list-only control reads as its selected entry, or as empty when nothing is selected. With
  // any capacity other than kUnlimited, the value passes through cutToCapacity.
  if (isListLike(*c) && !isComboWithEdit(*c)) {
    if (c->selected >= 0 && c->selected < static_cast<int>(c->items.size())) {
      value = c->items[static_cast<std::size_t>(c->selected)];
    }
  } else {
    value = c->text;
  }
  return capacity == kUnlimited ? value : cutToCapacity(value, capacity);
}

void Dialog::setText(int id, std::string_view text) {
  ControlState* c = find(id);
  if (!c) return;
  // Text set on a list-only control is ignored, because its text follows the selection. Unlike
  // userSetText, this puts the caret at 0.
  if (isListLike(*c) && !isComboWithEdit(*c)) return;
  c->text = std::string(text);
  c->selStart = c->selEnd = 0;
  changed(id);
}

void Dialog::enable(int id, bool enabled) {
  ControlState* c = find(id);
  // Setting the value a control already has reports nothing; showControl and setChecked follow the
  // same rule.
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  changed(id);
}

bool Dialog::isEnabled(int id) const {
  const ControlState* c = find(id);
  return c && c->enabled;
}

void Dialog::showControl(int id, bool visible) {
  ControlState* c = find(id);
  if (!c || c->visible == visible) return;
  c->visible = visible;
  changed(id);
}

bool Dialog::isControlVisible(int id) const {
  const ControlState* c = find(id);
  return c && c->visible;
}

void Dialog::setChecked(int id, bool checked) {
  ControlState* c = find(id);
  if (!c || c->checked == checked) return;
  // Only this control changes: the other radio buttons of its group keep their state.
  c->checked = checked;
  changed(id);
}

bool Dialog::isChecked(int id) const {
  const ControlState* c = find(id);
  return c && c->checked;
}

void Dialog::clearItems(int id) {
  ControlState* c = find(id);
  if (!c || !isListLike(*c)) return;
  c->items.clear();
  c->selected = -1;
  // A combo's shown text follows its selection, so it is cleared along with the items.
  if (c->kind() == ControlKind::Combo) c->text.clear();
  changed(id);
}

int Dialog::addItem(int id, std::string_view text) {
  ControlState* c = find(id);
  if (!c || !isListLike(*c)) return -1;
  auto pos = c->items.end();
  // In a sorted list the new entry goes before the first item it sorts below, ignoring case. For
  // example, with {"apple", "cherry"}, adding "Banana" lands at index 1. An unsorted list appends
  // at the end.
  if (c->has(cs::kSort)) {
    pos = std::find_if(c->items.begin(), c->items.end(),
                       // Sorted lists order without case; an equal entry goes after those there.
                       [&](const std::string& item) { return lessNoCase(text, item); });
  }
  const int index = static_cast<int>(pos - c->items.begin());
  c->items.insert(pos, std::string(text));
  // This keeps the same entry selected. If "cherry" was selected at index 1 and an item is
  // inserted at 1, the selection moves to 2; a selection of -1 stays -1.
  if (c->selected >= index) ++c->selected;
  changed(id);
  return index;
}

void Dialog::setSelection(int id, int index) {
  ControlState* c = find(id);
  if (!c || !isListLike(*c)) return;
  // Any index below -1 or past the end means no selection: with 5 items, index 5 becomes -1.
  if (index < -1 || index >= static_cast<int>(c->items.size())) index = -1;
  c->selected = index;
  if (c->kind() == ControlKind::Combo) {
    // A combo box shows its selected entry: in its edit field, or as the
    // text of a list-only box.
    c->text = index >= 0 ? c->items[static_cast<std::size_t>(index)] : std::string();
    // The whole shown text becomes selected.
    c->selStart = 0;
    c->selEnd = c->text.size();
  }
  changed(id);
}

int Dialog::selection(int id) const {
  const ControlState* c = find(id);
  return c ? c->selected : -1;
}

std::string Dialog::itemText(int id, int index) const {
  const ControlState* c = find(id);
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
  return c->items[static_cast<std::size_t>(index)];
}

int Dialog::itemCount(int id) const {
  const ControlState* c = find(id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

void Dialog::setEditSelection(int id, std::size_t start, std::size_t end) {
  ControlState* c = find(id);
  if (!c) return;
  // end is never before start, and both stay inside the text. For "hello" (5 bytes), (7, 2) gives
  // start 5 and end 5, and (3, 1) gives 3 and 3.
  c->selStart = std::min(start, c->text.size());
  c->selEnd = std::min(std::max(end, start), c->text.size());
  changed(id);
}

void Dialog::insertAt(std::string& text, std::size_t& start, std::size_t& end,
                      std::string_view insert) {
  // The selection is clamped, replaced by `insert`, and the caret is left just after the inserted
  // text. For "abcdef" with (2, 4) and insert "XY", the result is "abXYef" with the caret at 4.
  start = std::min(start, text.size());
  end = std::min(std::max(end, start), text.size());
  text.replace(start, end - start, insert);
  start = end = start + insert.size();
}

void Dialog::paste(int id) {
  ControlState* c = find(id);
  // Only edit fields and combos with an edit field take a paste, and only when they are not
  // read-only.
  if (!c || !(isEdit(*c) || isComboWithEdit(*c)) || c->has(cs::kReadOnly)) return;
  const std::string clip = ui_.clipboardText();
  insertAt(c->text, c->selStart, c->selEnd, clip);
  changed(id);
}

void Dialog::setProgressRange(int id, int min, int max) {
  ControlState* c = find(id);
  if (!c) return;
  // The current position is not re-clamped to the new range until the next setProgress.
  c->rangeMin = min;
  c->rangeMax = max;
  changed(id);
}

void Dialog::setProgress(int id, int position) {
  ControlState* c = find(id);
  if (!c) return;
  // The position is clamped into the range, and a reversed range collapses to its minimum. With
  // 0..100, 150 becomes 100; with 50..10, any position becomes 50.
  c->position = std::clamp(position, c->rangeMin, std::max(c->rangeMin, c->rangeMax));
  if (host_) host_->progressChanged(*this, id);
}

void Dialog::setFocus(int id) {
  // Focus goes to any existing control, even one that is disabled or hidden.
  if (!find(id)) return;
  focus_ = id;
  if (host_) host_->focusChanged(*this, id);
}

void Dialog::show(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (host_) host_->dialogShown(*this, visible);
}

void Dialog::bringToFront() {
  if (host_) host_->bringToFront(*this);
}

void Dialog::repaint(int id) {
  // Id 0 repaints the whole dialog; any other id must name an existing control.
  if (host_ && (id == 0 || find(id))) host_->repaint(*this, id);
}

void Dialog::setTimer(int timerId, int ms) {
  // Without a host, timers, posted commands and the calls below do nothing.
  if (host_) host_->setTimer(*this, timerId, ms);
}

void Dialog::killTimer(int timerId) {
  if (host_) host_->killTimer(*this, timerId);
}

void Dialog::postCommand(int id) {
  if (host_) host_->postCommand(*this, id);
}

void Dialog::end(int result) {
  // The result is recorded even without a host, so hasEnded() and result() can be read afterwards.
  ended_ = true;
  result_ = result;
  if (host_) host_->ended(*this);
}

void Dialog::navigate(int id, std::string_view url, std::string_view headers) {
  ControlState* c = find(id);
  if (!c || c->kind() != ControlKind::WebView) return;
  // Only web views navigate. The address is stored before the host is asked to load it.
  c->url = std::string(url);
  if (host_) host_->navigate(*this, id, url, headers);
}

void Dialog::stopLoading(int id) {
  if (host_ && find(id)) host_->stopLoading(*this, id);
}

void Dialog::reload(int id) {
  if (host_ && find(id)) host_->reload(*this, id);
}

std::string Dialog::locationUrl(int id) const {
  const ControlState* c = find(id);
  return c ? c->url : std::string();
}

void Dialog::setUrl(int id, std::string url) {
  // The backend records the address here; the host is not told.
  if (ControlState* c = find(id)) c->url = std::move(url);
}

void Dialog::appendSystemMenuItem(std::string_view text, int command) {
  // Items keep call order, and duplicates are kept.
  systemMenu_.push_back({std::string(text), command});
  if (host_) host_->systemMenuChanged(*this);
}

void Dialog::setIcon(std::string_view resource) {
  icon_ = std::string(resource);
  if (host_) host_->iconChanged(*this);
}

int Dialog::defaultButtonId() const {
  for (const ControlState& c : controls_) {
    // The first default button in template order wins.
    if (c.kind() == ControlKind::Button && c.has(cs::kDefault)) return c.id();
  }
  return 0;
}

void Dialog::userSetText(int id, std::string text) {
  ControlState* c = find(id);
  if (!c) return;
  c->text = std::move(text);
  c->selStart = c->selEnd = c->text.size();
}

void Dialog::userSetSelection(int id, int index) {
  setSelection(id, index);
}

void Dialog::userSetCaret(int id, std::size_t start, std::size_t end) {
  ControlState* c = find(id);
  if (!c) return;
  c->selStart = std::min(start, c->text.size());
  // start is clamped first, so end can never fall before the clamped start.
  c->selEnd = std::min(std::max(end, c->selStart), c->text.size());
}

void Dialog::userReplaceSelection(int id, std::string_view text) {
  ControlState* c = find(id);
  if (!c) return;
  insertAt(c->text, c->selStart, c->selEnd, text);
}

void Dialog::userClickState(int id) {
  ControlState* c = find(id);
  if (!c) return;
  if (c->kind() == ControlKind::Check) {
    c->checked = !c->checked;
    changed(id);
  } else if (c->kind() == ControlKind::Radio) {
    // The group runs from the control that starts it to the next one that does.
    const auto self = static_cast<std::size_t>(c - controls_.data());
    std::size_t first = self;
    while (first > 0 && !controls_[first].has(cs::kGroup)) --first;
    for (std::size_t i = first; i < controls_.size(); ++i) {
      if (i > first && controls_[i].has(cs::kGroup)) break;
      ControlState& other = controls_[i];
      // Controls inside the group range that are not radio buttons are skipped without ending the
      // group.
      if (other.kind() != ControlKind::Radio) continue;
      const bool want = i == self;
      // Only radio buttons whose state actually changes are reported.
      if (other.checked != want) {
        other.checked = want;
        changed(other.id());
      }
    }
  }
}

}  // namespace qv::ui
