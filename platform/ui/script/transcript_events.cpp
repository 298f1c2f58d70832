/*
 * Builds the transcript's JSON event objects, each starting with its event name from
 * Transcript::event. Events that carry program texts (open and dump, repaint, clipboard, file,
 * folder) use the given run encoding, and the others keep the default UTF-8. A dialog's controls
 * are written into a JSON array by hand and added raw. The name functions map enum values to fixed
 * words and fall back to a default for a value outside the enum.
 */
#include "platform/ui/script/transcript_events.h"

#include "platform/ui/mnemonic.h"
#include "platform/ui/script/transcript.h"

namespace qv::ui::script {

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
      return "static";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Button:
      return "button";
    case ControlKind::Check:
      return "check";
    case ControlKind::Radio:
      return "radio";
    case ControlKind::Group:
      return "group";
    case ControlKind::Combo:
      return "combo";
    case ControlKind::List:
      return "list";
    case ControlKind::Progress:
      return "progress";
    case ControlKind::Icon:
      return "icon";
    case ControlKind::Bitmap:
      return "bitmap";
    case ControlKind::WebView:
      return "webview";
  }
  // Reached only for a value outside the enum.
  return "static";
}

// Members depend on kind: `checked` only for check and radio, `items` and `selected` for combo and
// list, `position` for progress.
void addControlMembers(JsonObject& o, const ControlState& c) {
  o.add("id", c.id()).add("kind", kindName(c.kind())).add("text", c.text);
  o.add("enabled", c.enabled).add("visible", c.visible);
  if (c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio) o.add("checked", c.checked);
  if (c.kind() == ControlKind::Combo || c.kind() == ControlKind::List) {
    o.addStrings("items", c.items).add("selected", c.selected);
  }
  if (c.kind() == ControlKind::Progress) o.add("position", c.position);
}

JsonObject dialogEvent(const char* event, const Dialog& dialog) {
  const TextEncoding texts = dialog.ui().textEncoding();
  JsonObject o = Transcript::event(event, texts);
  o.add("dialog", dialog.name()).add("title", dialog.title());
  o.add("modal", dialog.modal()).add("visible", dialog.isVisible());
  std::string controls = "[";
  for (const ControlState& c : dialog.controls()) {
    // A comma goes before every control but the first, which is detected by the string still being
    // just "["; no controls gives "[]".
    if (controls.size() > 1) controls += ',';
    JsonObject co(texts);
    addControlMembers(co, c);
    controls += co.str();
  }
  controls += ']';
  o.addRaw("controls", controls);
  return o;
}

JsonObject closeEvent(std::string_view dialog, int result) {
  // Uses default UTF-8 texts and takes the name rather than the dialog.
  JsonObject o = Transcript::event("close");
  o.add("dialog", dialog).add("result", result);
  return o;
}

JsonObject showEvent(const Dialog& dialog) {
  JsonObject o = Transcript::event("show");
  o.add("dialog", dialog.name());
  return o;
}

JsonObject repaintEvent(const Dialog& dialog, int id) {
  JsonObject o = Transcript::event("repaint", dialog.ui().textEncoding());
  o.add("dialog", dialog.name());
  // Id 0, or an id no control has, writes only the dialog name.
  if (id != 0) {
    if (const ControlState* c = dialog.find(id)) addControlMembers(o, *c);
  }
  return o;
}

JsonObject progressEvent(const Dialog& dialog, int id) {
  JsonObject o = Transcript::event("progress");
  // Expects `id` to name a control of the dialog.
  o.add("dialog", dialog.name()).add("id", id).add("position", dialog.find(id)->position);
  return o;
}

JsonObject timerEvent(int timerId, int ms) {
  JsonObject o = Transcript::event("timer");
  o.add("id", timerId).add("ms", ms);
  return o;
}

JsonObject killTimerEvent(int timerId) {
  JsonObject o = Transcript::event("kill-timer");
  o.add("id", timerId);
  return o;
}

JsonObject navigateEvent(std::string_view url, std::string_view headers) {
  JsonObject o = Transcript::event("navigate");
  o.add("url", url).add("headers", headers);
  return o;
}

JsonObject sleepEvent(int ms) {
  JsonObject o = Transcript::event("sleep");
  o.add("ms", ms);
  return o;
}

JsonObject clipboardEvent(std::string_view text, TextEncoding texts) {
  JsonObject o = Transcript::event("clipboard", texts);
  o.add("text", text);
  return o;
}

const char* iconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return "warning";
    case MessageIcon::Question:
      return "question";
    case MessageIcon::Information:
      return "information";
    case MessageIcon::Error:
      return "error";
    case MessageIcon::None:
      return "none";
  }
  return "none";
}

// The buttons' word and their answers in button order; a value outside the enum falls back to a
// single OK.
ButtonsInfo buttonsInfo(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {"ok", {{"ok", MessageAnswer::Ok}}};
    case MessageButtons::OkCancel:
      return {"okcancel", {{"ok", MessageAnswer::Ok}, {"cancel", MessageAnswer::Cancel}}};
    case MessageButtons::YesNo:
      return {"yesno", {{"yes", MessageAnswer::Yes}, {"no", MessageAnswer::No}}};
    case MessageButtons::YesNoCancel:
      return {"yesnocancel",
              {{"yes", MessageAnswer::Yes},
               {"no", MessageAnswer::No},
               {"cancel", MessageAnswer::Cancel}}};
  }
  return {"ok", {{"ok", MessageAnswer::Ok}}};
}

JsonObject fileEvent(const OpenFileRequest& request, const std::optional<std::string>& answer,
                     TextEncoding texts) {
  JsonObject o = Transcript::event("file", texts);
  o.add("title", request.title);
  // Each filter becomes a two-string array, for one filter [[description,pattern]].
  std::string filters = "[";
  for (const FileFilter& f : request.filters) {
    if (filters.size() > 1) filters += ',';
    filters += '[';
    appendJsonString(filters, f.description, texts);
    filters += ',';
    appendJsonString(filters, f.pattern, texts);
    filters += ']';
  }
  filters += ']';
  o.addRaw("filters", filters).add("name", request.initialName);
  // A missing folder, like a missing answer below, is written as null, so a cancelled dialog shows
  // as "answer": null.
  if (request.initialFolder) {
    o.add("folder", *request.initialFolder);
  } else {
    o.addNull("folder");
  }
  o.add("pathMustExist", request.pathMustExist);
  if (answer) {
    o.add("answer", *answer);
  } else {
    o.addNull("answer");
  }
  return o;
}

JsonObject folderEvent(std::string_view title, const std::optional<std::string>& answer,
                       TextEncoding texts) {
  JsonObject o = Transcript::event("folder", texts);
  o.add("title", title);
  if (answer) {
    o.add("answer", *answer);
  } else {
    o.addNull("answer");
  }
  return o;
}

std::string shownText(std::string_view text) {
  std::string out;
  forEachLabelChar(text, [&out](char ch, LabelPart part) {
    // Parts marked Dangling are dropped, so "&Save" shows as "Save".
    if (part != LabelPart::Dangling) out += ch;
  });
  return out;
}

}  // namespace qv::ui::script
